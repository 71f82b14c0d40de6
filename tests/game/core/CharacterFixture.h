/*
 * Builds a world in which the character's components can run without a window or the full hub. The
 * constructor adds the services, then the scene objects, then a registry pointing at them, and
 * last the components on "Scripts", which share that registry. "Scripts" stays inactive, so a test
 * can change attributes or add components before it calls Start. After that, Hold and Release work
 * the stick and Step advances time.
 */
#pragma once
// A small hub for the character's components: the character with her agent, the camera and its reference
// objects, the seven mirrors, the stick, and "Scripts" with the shared state. The registry is filled by
// hand on an inactive holder, so that it does not look for the whole hub scene.

#include <memory>

#include "engine/audio/SoundSource.h"
#include "engine/physics/NavAgent.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Input.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/core/CameraRig.h"
#include "game/core/Controller.h"
#include "game/core/GameObjectManager.h"
#include "game/core/Joystick.h"
#include "game/core/Teleport.h"
#include "game/core/Transitions.h"

namespace fixture {

// The order is the mirror index used throughout: entry i becomes the object "Mirror" + i and the
// registry's `mirrors[i]`.
inline constexpr engine::Vec3 kMirrorPositions[game::kHubMirrorCount] = {
    {104.57f, 1.7f, 90.53f}, {96.90742f, 1.9f, 93.83f}, {88, 2, 94},       {79, 1.8f, 94},
    {70.17f, 1.74f, 94},     {61.3f, 1.8f, 94},         {52.4f, 1.8f, 94},
};
// The stick's knob and background are both placed here, and Hold adds its offset to it, so an
// offset of {0, 0} is the stick at rest.
inline constexpr engine::Vec2 kStickBase{250, 147};

struct CharacterWorld {
    // The world owns every object and component. The pointers below only refer into it and hold
    // for as long as this struct lives.
    engine::World world;
    engine::Input* input = nullptr;
    engine::Object* character = nullptr;
    engine::physics::NavAgent* agent = nullptr;
    engine::Object* camera = nullptr;
    engine::Object* referencePoint = nullptr;
    engine::Object* scripts = nullptr;
    game::GameObjectManager* registry = nullptr;
    game::Attributes* attributes = nullptr;
    game::Joystick* joystick = nullptr;
    game::Controller* controller = nullptr;
    game::Teleport* teleport = nullptr;
    game::CameraRig* rig = nullptr;
    game::Transitions* transitions = nullptr;

    // The screen size matters to tests that tell the left half of the screen from the right; they
    // pass their own.
    explicit CharacterWorld(int screenWidth = 1366, int screenHeight = 768) {
        input = &world.AddService<engine::Input>(world);
        engine::HeadlessOptions options;
        options.screenWidth = screenWidth;
        options.screenHeight = screenHeight;
        // The platform keeps its preferences in memory, and each fixture makes a new set, so
        // nothing saved in one test is found by the next.
        world.AdoptService<engine::Platform>(std::make_unique<engine::HeadlessPlatform>(
            world, options, std::make_shared<engine::MemoryPreferences>()));
        // Physics is installed before the first NavAgent is added.
        engine::physics::Install(world);

        character = &world.Create("Character");
        character->transform().SetPosition({99.5f, 0, 89});
        agent = &character->Add<engine::physics::NavAgent>();
        agent->speed = 3.75f;
        // The agent may stop up to half a unit short of its goal, so tests of a walk must allow
        // for that much.
        agent->stoppingDistance = 0.5f;
        // A child of the character, because the registry entry below finds it by name under her.
        world.Create("BlobShadowProjector", character);
        camera = &world.Create("CharacterCamera");
        // This is the top-down pose already: 6 above her, 4 behind, pitched 40. In the default
        // view the camera therefore starts at rest.
        camera->transform().SetPosition({99.5f, 6, 85});
        camera->transform().SetEuler({40, 0, 0});
        auto& reference = world.Create("ReferenceObject");
        auto& sub = world.Create("SubReferenceObject", &reference);
        referencePoint = &world.Create("CharacterCameraReferencePoint");
        auto& mirrors = world.Create("Mirrors");
        world.Create("EmptyGameObject");
        auto& trail = world.Create("TeleportTrail");

        auto& stick = world.Create("Joystick");
        // Both children exist before the Joystick component is added to their parent.
        world.Create("JoystickController", &stick).transform().SetPosition({kStickBase, 0});
        world.Create("JoystickBackground", &stick).transform().SetPosition({kStickBase, 0});
        joystick = &stick.Add<game::Joystick>();

        auto& holder = world.Create("Registry");
        // The holder is switched off before the component goes on; in the other order the registry
        // would be added to an active object.
        holder.SetActive(false);
        registry = &holder.Add<game::GameObjectManager>();
        registry->characterTransform = &character->transform();
        registry->referenceTransform = &reference.transform();
        registry->subReferenceTransform = &sub.transform();
        registry->characterCameraTransform = &camera->transform();
        registry->characterCameraReferencePointTransform = &referencePoint->transform();
        registry->characterShadowProjector = &character->Find("BlobShadowProjector");
        registry->teleportTrailTransform = &trail.transform();
        for (int i = 0; i < game::kHubMirrorCount; ++i) {
            auto& m = world.Create("Mirror" + std::to_string(i), &mirrors);
            m.transform().SetPosition(kMirrorPositions[i]);
            registry->mirrors[i].transform = &m.transform();
            // The position is held twice, here and in the mirror's transform. A test that moves a
            // mirror has to change both.
            registry->mirrors[i].position = kMirrorPositions[i];
        }
        // Child 4 is "Mirror4", the one at x = 70.17, since the loop above added the mirrors in
        // index order. This line has to stay after the loop.
        auto& freedomPoint = world.Create("MirrorOfFreedomReferencePoint", mirrors.child(4));
        registry->mirrorOfFreedomReferencePointTransform = &freedomPoint.transform();

        scripts = &world.Create("Scripts");
        // Off before any component is added, so that none of them starts until the test calls
        // Start.
        scripts->SetActive(false);
        attributes = &scripts->Add<game::Attributes>();
        // Hub and top-down are only defaults. A test that needs another state from the first frame
        // sets it before Start.
        attributes->gameState = game::GameState::Hub;
        attributes->cameraMode = game::CameraMode::TopDown;
        controller = &scripts->Add<game::Controller>();
        // The components find the registry and the stick through these pointers, so one added by a
        // test needs its own `gameObjectManager` set as well.
        controller->gameObjectManager = registry;
        controller->joystick = joystick;
        rig = &scripts->Add<game::CameraRig>();
        rig->gameObjectManager = registry;
        rig->joystick = joystick;
        transitions = &scripts->Add<game::Transitions>();
        transitions->gameObjectManager = registry;
        teleport = &scripts->Add<game::Teleport>();
        teleport->gameObjectManager = registry;
    }

    /// Brings "Scripts" to life once a test has added what it needs.
    void Start() { scripts->SetActive(true); }

    // Each step is one frame of 1/30 second, so Step(30) is a second of game time.
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) world.Step();
    }
    /// Holds the stick at an offset in pixels from its base.
    void Hold(engine::Vec2 offset) { joystick->Drag(kStickBase + offset); }
    // Ends the drag that Hold began. Until then the stick stays where it was put, over any number
    // of steps.
    void Release() { joystick->EndDrag(); }
    engine::Vec3 Position() const { return character->transform().position(); }
};

}  // namespace fixture
