// Three of levels 11-30 built by their layout components on the hub's flat and drawn offscreen to
// build/shots/level-NN-*.png for a person to look at: the turning bridges of level 14, the platforms of
// level 20, the sliding cubes of level 25's first beam room, and the whole arena of level 30.

#include <gtest/gtest.h>

#include <string>

#include "content/hub/Hub.h"
#include "content/level/LevelTemplates.h"
#include "engine/render/gl/Context.h"
#include "engine/render/gl/EffectsPass.h"
#include "engine/render/gl/Png.h"
#include "engine/render/gl/Renderer.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/levels/framework/LevelObjectManager.h"
#include "game/levels/introspection/VaveroRoZavizadedovozLaterLevelData.h"

namespace {

using namespace engine;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

struct BuiltLevel {
    World world;
    game::LevelObjectManager* m = nullptr;

    /// Level `id` with partitions 2 to `lastBuilt` built, as she would find it on reaching them.
    BuiltLevel(int id, int lastBuilt) {
        content::BuildHubWorld(world);
        Object& scripts = world.Create("Scripts");
        scripts.SetActive(false);
        auto& attributes = scripts.Add<game::Attributes>();
        attributes.gameState = game::GameState::IntrospectionLevel;
        auto& registry = scripts.Add<game::GameObjectManager>();  // filled by hand: Scripts stays asleep
        registry.characterTransform = &world.Find("Character").transform();
        registry.characterCameraTransform = &world.Find("CharacterCamera").transform();
        registry.characterCameraReferencePointTransform =
            &world.Find("CharacterCameraReferencePoint").transform();
        content::RegisterLevelTemplates(world);
        content::BuildLevelPools(world);
        Object& levelScripts = world.Create("LevelScripts");
        m = &levelScripts.Add<game::LevelObjectManager>();
        m->InitializeLevelAttributes();
        m->GenerateLevelObjects();
        auto& two = levelScripts.Add<game::VaveroRoZavizadedovozLevelDataTwo>();
        auto& three = levelScripts.Add<game::VaveroRoZavizadedovozLevelDataThree>();
        two.levelObjectManager = three.levelObjectManager = m;
        two.attributes = three.attributes = &attributes;
        if (id <= 20) {
            two.GenerateLevelObjects(id);
            for (int p = 2; p <= lastBuilt; ++p) two.BuildPartition(p);
        } else {
            three.GenerateLevelObjects(id);
            for (int p = 2; p <= lastBuilt; ++p) three.BuildPartition(p);
        }
        world.Find("Character").transform().SetPosition({-200, 0, -200});  // out of the picture
    }
};

void Draw(BuiltLevel& level, Vec3 target, Quat turn, float distance, const std::string& name) {
    gl::OffscreenContext context{kWidth, kHeight};
    gl::Renderer renderer{level.world};
    renderer.AddPass(gl::MakeEffectsPass(level.world));
    Transform& camera = level.world.Find("CharacterCamera").transform();
    for (int i = 0; i < 120; ++i) {
        level.world.Step();
        camera.SetRotation(turn);
        camera.SetPosition(target - turn * kForward * distance);
        renderer.CaptureStep();
    }
    renderer.Draw(kWidth, kHeight, 1.0f);
    auto pixels = renderer.ReadPixels(kWidth, kHeight);
    gl::SavePng(std::string(HALVANE_BINARY_DIR) + "/shots/" + name + ".png", kWidth, kHeight, pixels);
    ASSERT_EQ(pixels.size(), std::size_t(kWidth) * kHeight * 4);
}

TEST(LaterLevelsPicture, LevelFourteenTurningBridges) {
    BuiltLevel level(14, 2);
    Draw(level, {21, 6, 60}, FromEuler(35, 0, 0), 26, "level-14-bridges");
}

TEST(LaterLevelsPicture, LevelTwentyFiveFirstBeamRoom) {
    BuiltLevel level(25, 2);
    for (int i = 0; i < 60; ++i) level.world.Step();  // the slope's cubes settle
    Draw(level, {21, 2, 64}, FromEuler(40, 0, 0), 24, "level-25-room");
}

TEST(LaterLevelsPicture, LevelTwentyPlatforms) {
    BuiltLevel level(20, 1);
    Draw(level, {40, 14, 100}, FromEuler(40, 0, 0), 60, "level-20-platforms");
}

TEST(LaterLevelsPicture, LevelThirtyArena) {
    BuiltLevel level(30, 1);
    Draw(level, {37, 3, 58}, FromEuler(50, 0, 0), 48, "level-30-arena");
}

}  // namespace
