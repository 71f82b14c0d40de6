// The start of a mirror-world course on the hub's salt flat, drawn offscreen to build/shots/mirror-course.png
// for a person to look at: the big mirror down the middle, the girl on the left and her see-through twin at
// her mirror image on the right, the side rails, and the first energies and carriers of level 3.

#include <gtest/gtest.h>

#include <string>

#include "content/hub/EnergyTemplates.h"
#include "content/hub/Hub.h"
#include "content/hub/HubParts.h"
#include "content/level/LevelTemplates.h"
#include "engine/render/gl/Context.h"
#include "engine/render/gl/EffectsPass.h"
#include "engine/render/gl/Png.h"
#include "engine/render/gl/Renderer.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/levels/framework/LevelObjectManager.h"
#include "game/levels/illusion/ZevoraDuVuzovoroLevelData.h"

namespace {

using namespace engine;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

TEST(MirrorCourse, TheTwinWalksBesideHerAcrossTheBigMirror) {
    gl::OffscreenContext context{kWidth, kHeight};
    World world;
    content::BuildHubWorld(world);
    Object& scripts = world.Create("Scripts");
    scripts.SetActive(false);
    scripts.Add<game::Attributes>().gameState = game::GameState::IllusionLevel;
    auto& registry = scripts.Add<game::GameObjectManager>();
    registry.characterTransform = &world.Find("Character").transform();
    registry.characterCameraTransform = &world.Find("CharacterCamera").transform();
    content::RegisterLevelTemplates(world);
    content::BuildLevelPools(world);
    content::BuildLevelEnergyTemplates(world);
    content::hub::BuildTwin(world);
    auto& manager = world.Create("LevelScripts").Add<game::LevelObjectManager>();
    manager.InitializeLevelAttributes();
    manager.GenerateLevelObjects();
    auto& layout = world.Create("CourseScripts").Add<game::ZevoraDuVuzovoroLevelDataOne>();
    layout.levelObjectManager = &manager;
    layout.GenerateLevelObjects(3);

    Transform& girl = world.Find("Character").transform();
    Transform& twin = world.Find("TransparentCharacter").transform();
    girl.SetPosition({96, 0, 27});
    girl.SetEuler({0, 20, 0});
    twin.SetPosition({104, 0, 27});
    twin.SetEuler({0, -20, 0});
    Transform& camera = world.Find("CharacterCamera").transform();
    const Quat turn = FromEuler(24, 0, 0);
    const Vec3 target{100, 1, 33};
    gl::Renderer renderer{world};
    renderer.AddPass(gl::MakeEffectsPass(world));
    for (int i = 0; i < 90; ++i) {
        world.Step();
        camera.SetRotation(turn);
        camera.SetPosition(target - turn * kForward * 15.0f);
        renderer.CaptureStep();
    }
    renderer.Draw(kWidth, kHeight, 1.0f);
    auto pixels = renderer.ReadPixels(kWidth, kHeight);
    gl::SavePng(std::string(HALVANE_BINARY_DIR) + "/shots/mirror-course.png", kWidth, kHeight, pixels);
    ASSERT_EQ(pixels.size(), std::size_t(kWidth) * kHeight * 4);
}

}  // namespace
