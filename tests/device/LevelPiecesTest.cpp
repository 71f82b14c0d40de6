// A short course of every level piece on the hub's salt flat, drawn offscreen to build/shots/level-pieces.png
// for a person to look at: rails doubled by the water, a bridge of light, a pad, switches, a sign, the goal's
// column, and a beam that a mirror turns into a door and an ice cube.

#include <gtest/gtest.h>

#include <string>

#include "content/hub/Hub.h"
#include "content/level/LevelTemplates.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/Sky.h"
#include "engine/render/gl/Context.h"
#include "engine/render/gl/EffectsPass.h"
#include "engine/render/gl/Png.h"
#include "engine/render/gl/Renderer.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/levels/framework/LevelObjectManager.h"

namespace {

using namespace engine;
using game::InPartition;
using game::LightColor;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// m points to a component on an object that world owns, so it is good only while world lives.
struct Course {
    World world;
    game::LevelObjectManager* m = nullptr;

    Course() {
        content::BuildHubWorld(world);
        Object& scripts = world.Create("Scripts");
        scripts.SetActive(false);
        scripts.Add<game::Attributes>().gameState = game::GameState::IntrospectionLevel;
        auto& registry = scripts.Add<game::GameObjectManager>();  // filled by hand: Scripts stays asleep
        // The transforms are looked up by name among the hub's objects, so BuildHubWorld has to
        // come first.
        registry.characterTransform = &world.Find("Character").transform();
        registry.characterCameraTransform = &world.Find("CharacterCamera").transform();
        registry.characterCameraReferencePointTransform =
            &world.Find("CharacterCameraReferencePoint").transform();
        content::RegisterLevelTemplates(world);
        content::BuildLevelPools(world);
        m = &world.Create("LevelScripts").Add<game::LevelObjectManager>();
        m->InitializeLevelAttributes();
        m->GenerateLevelObjects();
        // Partitions come before Lay, because each piece it generates names InPartition(0) as its
        // parent. Nothing is laid in partition 1.
        m->InitializePartitions(2);
        m->PreparePartitions();
        Lay();
    }

    // The long rows stand at x 96 and 103. Halfway between them, 99.5 is the centre line for the
    // pad, the hourglass, the bridge, the goal and the camera's target, so moving a row means
    // moving these too.
    void Lay() {
        // Two rows of rails leading away from her, one strung with stars, and a crossing of the other kind.
        m->GenerateObstacleObject(
            {.position = {96, 0.7f, 90}, .scale = {1, 1, 14}, .parent = InPartition(0)});
        m->GenerateObstacleWithStarOneObject(
            {.position = {103, 0.7f, 90}, .scale = {1, 1, 14}, .parent = InPartition(0)});
        // A yaw of 90 degrees turns the piece's z side onto x. Its length of 7 matches the gap
        // between the rows (103 - 96), and its z of 104 is the rows' 90 plus their length of 14.
        m->GenerateObstacleWithStarTwoObject({.position = {96, 0.7f, 104},
                                              .rotation = FromEuler(0, 90, 0),
                                              .scale = {1, 1, 7},
                                              .parent = InPartition(0)});
        m->GenerateTransparentObstacleObject({.position = {101.5f, 0.5f, 95}, .parent = InPartition(0)});
        m->GenerateOrganObstacleObject({.position = {97.5f, 0.5f, 99}, .parent = InPartition(0)});
        m->GenerateTeleportObject({.position = {99.5f, 0, 93}, .parent = InPartition(0)});
        m->GenerateSimpleSwitchObject({.position = {98, 1, 96}, .parent = InPartition(0)});
        m->GenerateAdvancedSwitchObject({.position = {101, 1, 98}, .parent = InPartition(0)});
        m->GenerateExtraTimeHourglassObject({.position = {99.5f, 1, 100}, .parent = InPartition(0)});
        m->GenerateDirectionSignObject(
            {.position = {100.5f, 0, 91}, .rotation = FromEuler(0, 90, 0), .parent = InPartition(0)});
        m->GenerateLightBridgeObject(
            {.position = {99.5f, 0.3f, 106}, .rotation = FromEuler(90, 0, 0), .parent = InPartition(0)});
        // Emitter and mirror share z 97, two units apart along x; mirror and door share x 94, six
        // units apart along z. Shifting one sideways takes it off that line.
        m->GenerateLightBeamEmitter({.color = LightColor::Red,
                                     .position = {92, 1.5f, 97},
                                     .rotation = FromEuler(0, 90, 0),
                                     .parent = InPartition(0)});
        m->GenerateReflectionMirror({.color = LightColor::Green,
                                     .position = {94, 0, 97},
                                     .rotation = FromEuler(0, 225, 0),
                                     .parent = InPartition(0)});
        m->GenerateObstacleDoor({.color = LightColor::Green,
                                 .position = {94, 1.5f, 103},
                                 .rotation = FromEuler(90, 0, 0),
                                 .scale = {0.3f, 1, 0.3f},
                                 .parent = InPartition(0)});
        m->GenerateIceCube({.color = LightColor::Blue,
                            .content = game::CubeContent::LargePositive,
                            .position = {105, 1, 100},
                            .parent = InPartition(0)});
        // The goal is moved, not generated, so destinationTransform must already be set when Lay
        // runs.
        m->destinationTransform->SetPosition({99.5f, 0, 110});
    }
};

TEST(LevelPieces, ACourseOfEveryPieceOnTheFlat) {
    // Declared first so that it is destroyed last: the renderer goes before the world it draws,
    // and both before the GL context.
    gl::OffscreenContext context{kWidth, kHeight};
    Course course;
    gl::Renderer renderer{course.world};
    renderer.AddPass(gl::MakeEffectsPass(course.world));
    Transform& camera = course.world.Find("CharacterCamera").transform();
    const Quat turn = FromEuler(28, 0, 0);
    camera.SetRotation(turn);
    camera.SetPosition(Vec3{99.5f, 1, 97} - turn * kForward * 14.0f);
    for (int i = 0; i < 240; ++i) {
        course.world.Step();
        // Placed again after Step, to override whatever the step did to the camera, and before
        // CaptureStep, so that the fixed pose is the one captured. It stands 14 * sin 28 = 6.6
        // above the target and 14 * cos 28 = 12.4 behind it, near (99.5, 7.6, 84.6).
        camera.SetRotation(turn);
        camera.SetPosition(Vec3{99.5f, 1, 97} - turn * kForward * 14.0f);
        renderer.CaptureStep();
    }
    renderer.Draw(kWidth, kHeight, 1.0f);
    auto pixels = renderer.ReadPixels(kWidth, kHeight);
    gl::SavePng(std::string(HALVANE_BINARY_DIR) + "/shots/level-pieces.png", kWidth, kHeight, pixels);
    // Checked after saving, so a failure here does not keep the file from being written. Four
    // bytes a pixel make 1280 * 720 * 4 = 3,686,400.
    ASSERT_EQ(pixels.size(), std::size_t(kWidth) * kHeight * 4);
}

}  // namespace
