#pragma once
// A bare level scene: the ground, the girl as a capsule of radius 0.35 and height 1.4, the camera, the
// level's pools and templates, and the building interface with its pools filled. "Scripts" stays inactive
// and only holds the shared state and the registry, filled by hand.

#include <memory>

#include "content/level/LevelTemplates.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Input.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/levels/framework/LevelObjectManager.h"

namespace fixture {

inline constexpr float kGirlRadius = 0.35f;
inline constexpr float kGirlHeight = 1.4f;

struct LevelWorld {
    engine::World world;
    engine::Object* character = nullptr;
    engine::Object* camera = nullptr;
    engine::Object* scripts = nullptr;
    game::Attributes* attributes = nullptr;
    game::GameObjectManager* registry = nullptr;
    game::LevelObjectManager* manager = nullptr;

    LevelWorld() {
        world.AddService<engine::Input>(world);
        world.AdoptService<engine::Platform>(std::make_unique<engine::HeadlessPlatform>(
            world, engine::HeadlessOptions{}, std::make_shared<engine::MemoryPreferences>()));
        engine::physics::Install(world);

        auto& ground = world.Create("Ground");
        ground.tag = "Ground";
        ground.Add<engine::physics::GroundPlane>();
        // Far from every piece the tests place, until a test walks her somewhere.
        character = &world.Create("Character");
        character->tag = "Character";
        character->transform().SetPosition({200, 0, 200});
        character->Add<engine::physics::CapsuleCollider>(kGirlRadius, kGirlHeight,
                                                         engine::Vec3{0, kGirlHeight / 2, 0});
        character->Add<engine::physics::Body>();
        camera = &world.Create("CharacterCamera");
        world.Create("EmptyGameObject");

        scripts = &world.Create("Scripts");
        scripts->SetActive(false);
        attributes = &scripts->Add<game::Attributes>();
        attributes->gameState = game::GameState::IntrospectionLevel;
        registry = &scripts->Add<game::GameObjectManager>();
        registry->characterTransform = &character->transform();
        registry->characterCameraTransform = &camera->transform();

        content::RegisterLevelTemplates(world);
        content::BuildLevelPools(world);
        manager = &world.Create("LevelScripts").Add<game::LevelObjectManager>();
        manager->InitializeLevelAttributes();
        manager->GenerateLevelObjects();
        Step();
    }

    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) world.Step();
    }
    /// Steps until the frame count is a multiple of `every`, the frame on which beams, doors and mirrors
    /// wake.
    void StepToWake(int every = 180) {
        do Step();
        while (world.frame() % every != 0);
    }
    /// A level of `partitions` partitions with 0 and 1 in place.
    void BuildLevel(int partitions) {
        manager->InitializePartitions(partitions);
        manager->PreparePartitions();
    }
};

}  // namespace fixture
