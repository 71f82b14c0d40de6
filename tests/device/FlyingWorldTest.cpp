// The flying world drawn offscreen for a person to look at: the girl in flight wearing each of the six
// pairs of wings over the sea of clouds (build/shots/flying-wings.png), and each of the 21 formations as
// the flyer meets it (build/shots/flying-formations.png).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/figures/Wings.h"
#include "content/hub/Hub.h"
#include "content/level/LevelScene.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/render/gl/Context.h"
#include "engine/render/gl/EffectsPass.h"
#include "engine/render/gl/Png.h"
#include "engine/render/gl/Renderer.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/core/LevelAssetManager.h"
#include "game/flying/FlyingSystemObjectManager.h"
#include "game/levels/framework/LevelObjectManager.h"
#include "game/levels/introspection/VaveroRoZavizadedovozGameLogicOne.h"

namespace {

using namespace engine;

// The contexts, Shoot and Paste all share this tile size, so a tile is always 480 * 270 * 4 =
// 518400 bytes.
constexpr int kTileWidth = 480;
constexpr int kTileHeight = 270;

// The pointers refer to objects that `world` owns, so they are good only as long as the scene
// lives.
struct FlyingScene {
    World world;
    game::LevelObjectManager* m = nullptr;
    game::FlyingSystemObjectManager* course = nullptr;
    Transform* root = nullptr;
    Object* girl = nullptr;

    // The hub comes first because it holds the Character that the registry, and later the flight,
    // refer to. The level scene follows, since LevelScripts and FlyingSystemRoot are looked up
    // after it is built.
    FlyingScene() {
        world.AdoptService<Platform>(std::make_unique<HeadlessPlatform>(
            world, HeadlessOptions{}, std::make_shared<MemoryPreferences>()));
        content::BuildHubWorld(world);
        Object& scripts = world.Create("Scripts");
        // Switched off before anything is added, so the object is never active while it holds
        // these components.
        scripts.SetActive(false);
        scripts.Add<game::Attributes>().gameState = game::GameState::FreedomLevel;
        auto& registry = scripts.Add<game::GameObjectManager>();
        registry.characterTransform = &world.Find("Character").transform();
        content::BuildLevelScene(world);
        // No game flow here to wire the level scene.
        world.Find("LevelScripts").Get<game::LevelAssetManager>().SetEnabled(false);
        // Nor a level run for the walking levels' logic to follow.
        world.Find("LevelScripts").Get<game::VaveroRoZavizadedovozGameLogicOne>().SetEnabled(false);
        m = &world.Create("Builder").Add<game::LevelObjectManager>();
        m->InitializeLevelAttributes();
        m->GenerateLevelObjects();
        course = &world.Find("LevelScripts").Get<game::FlyingSystemObjectManager>();
        // Builder and course each hold a pointer to the other, and both links are made by hand
        // here.
        course->levelObjectManager = m;
        m->flyingSystemObjectManager = course;
        root = &world.Find("FlyingSystemRoot").transform();
        // Measured from the girl's place below, (100, 505, 50), the cloud is 455 lower and 1500
        // ahead.
        world.Find("FlyingSystemRoot/Cloud").transform().SetLocalPosition({100, 50, 50 + 1500});
        // She flies: under the flying world at the flying centre, leaning into the flight.
        girl = &world.Find("Character");
        // The local position is set after the change of parent, so it counts from the flying root
        // wherever she stood before.
        girl->SetParent(&root->object());
        girl->transform().SetLocalPosition({100, 505, 50});
        // The lean goes on the inner Girl object, which also carries the wing pivots: the wings
        // tilt with her body while Character itself is not turned.
        girl->Find("Girl").transform().SetLocalEuler({60, 0, 0});
    }
};

/// Copies a tile into a picture of `columns` tiles across.
void Paste(std::vector<std::uint8_t>& sheet, int columns, int index, const std::vector<std::uint8_t>& tile) {
    const int sheetWidth = columns * kTileWidth;
    // Tiles fill the sheet row by row: index 4 with 3 columns is column 1, row 1, so its corner is
    // at x0 = 480, y0 = 270.
    const int x0 = (index % columns) * kTileWidth, y0 = (index / columns) * kTileHeight;
    for (int y = 0; y < kTileHeight; ++y)
        std::copy_n(&tile[std::size_t(y) * kTileWidth * 4], kTileWidth * 4,
                    &sheet[(std::size_t(y0 + y) * sheetWidth + x0) * 4]);
}

// Runs the world for `steps` steps with the camera held at `eye`, then draws and returns one tile
// as RGBA bytes. At least one step is needed, as the camera is placed inside the loop.
std::vector<std::uint8_t> Shoot(FlyingScene& s, gl::Renderer& renderer, Vec3 eye, Vec3 target, int steps) {
    Transform& camera = s.world.Find("CharacterCamera").transform();
    for (int i = 0; i < steps; ++i) {
        s.world.Step();
        // Placed after the step and before the capture, so whatever a step does to the camera does
        // not reach the picture.
        camera.SetPosition(eye);
        camera.LookAt(target);
        renderer.CaptureStep();
    }
    renderer.Draw(kTileWidth, kTileHeight, 1.0f);
    return renderer.ReadPixels(kTileWidth, kTileHeight);
}

TEST(FlyingWorld, TheGirlWearingEachPairOfWingsOverTheClouds) {
    // Declared first and so destroyed last, after the renderer that draws with it.
    gl::OffscreenContext context{kTileWidth, kTileHeight};
    FlyingScene s;
    gl::Renderer renderer{s.world};
    renderer.AddPass(gl::MakeEffectsPass(s.world));
    const char* sets[] = {"Butterfly", "Pigeon", "Eagle", "Wyvern", "Phoenix", "Angel"};
    // One offset for each name above, in the same order. The right wing takes it as written and
    // the left with x negated: Eagle's wings sit at 1.1 and -1.1, both 0.6 up.
    const Vec2 offsets[] = {{0.85f, 0},    {0.95f, 0.5f}, {1.1f, 0.6f},
                            {1.35f, 0.8f}, {1.6f, 0.7f},  {1.35f, -0.5f}};
    Object& leftPivot = s.girl->Find("Girl/CharacterLeftWingPivot");
    Object& rightPivot = s.girl->Find("Girl/CharacterRightWingPivot");
    std::vector<std::uint8_t> sheet(std::size_t(3 * kTileWidth) * 2 * kTileHeight * 4);
    s.world.Find("FlyingSystemRoot/WingSets").SetActive(true);
    for (int i = 0; i < 6; ++i) {
        // For the first set this gives FlyingSystemRoot/WingSets/ButterflyWingSet/Butterfly, to
        // which the wing's own ending is added.
        const std::string set = std::string("FlyingSystemRoot/WingSets/") + sets[i] + "WingSet/" + sets[i];
        Object& left = s.world.Find(set + "LeftWingParticle");
        Object& right = s.world.Find(set + "RightWingParticle");
        left.SetParent(&leftPivot, false);
        right.SetParent(&rightPivot, false);
        left.transform().SetLocalPosition({-offsets[i].x, offsets[i].y, 0});
        right.transform().SetLocalPosition({offsets[i].x, offsets[i].y, 0});
        // The identity rotation, with w given first.
        left.transform().SetLocalRotation(Quat{1, 0, 0, 0});
        right.transform().SetLocalRotation(Quat{1, 0, 0, 0});
        // Set again for every pair, because Shoot has stepped the world 20 times since the last
        // one.
        rightPivot.transform().SetLocalEuler({0, 20, 0});
        leftPivot.transform().SetLocalEuler({0, -20, 0});
        const Vec3 her = s.girl->transform().position() + Vec3{0, 0.6f, 0};
        // The eye is to her right, above and behind, about 4.35 units from the point it looks at.
        Paste(sheet, 3, i, Shoot(s, renderer, her + Vec3{2.0f, 1.4f, -3.6f}, her, 20));
        // The wings stay attached to the pivots after their shot, so left active they would show
        // in the next tile too.
        left.SetActive(false);
        right.SetActive(false);
    }
    gl::SavePng(std::string(HALVANE_BINARY_DIR) + "/shots/flying-wings.png", 3 * kTileWidth, 2 * kTileHeight,
                sheet);
}

TEST(FlyingWorld, EachFormationAsTheFlyerMeetsIt) {
    gl::OffscreenContext context{kTileWidth, kTileHeight};
    FlyingScene s;
    gl::Renderer renderer{s.world};
    renderer.AddPass(gl::MakeEffectsPass(s.world));
    // The eye takes her exact place in this test, so her body would be in the way.
    s.girl->SetActive(false);
    constexpr int kColumns = 7;
    // Seven columns by three rows hold the 21 types exactly, in a sheet of 3360 by 810 pixels.
    std::vector<std::uint8_t> sheet(std::size_t(kColumns * kTileWidth) * 3 * kTileHeight * 4);
    for (int type = 0; type < 21; ++type) {
        // Clears course and builder before each type, so a tile does not show the formation before
        // it.
        s.course->ResetAllObjects();
        s.m->RecycleAllObjects();
        s.m->InitializePartitions(1);
        // Passes the difference to 64, so that the starting position and the added amount always
        // come to 64, whatever the start is set to.
        s.course->AddNewEnergyAIObjectPositionZ(64 - s.course->energyAIObjectsStartingPositionZ);
        // Types 0 and 1 are given 4 for the argument that is 0 for all the others.
        s.course->GenerateEnergyAIObject(type, false, -5, 5, -3, 3, Vec3{0}, Quat{1, 0, 0, 0}, Vec3{1},
                                         type <= 1 ? 4 : 0, true, 0);
        s.course->FillEnergyAIObject(0);
        // Converts the girl's place under the flying root to world coordinates, as Shoot sets the
        // camera in world space.
        const Vec3 eye = s.root->TransformPoint({100, 505, 50});
        Paste(sheet, kColumns, type, Shoot(s, renderer, eye, eye + Vec3{0, 0, 20}, 12));
    }
    gl::SavePng(std::string(HALVANE_BINARY_DIR) + "/shots/flying-formations.png", kColumns * kTileWidth,
                3 * kTileHeight, sheet);
}

}  // namespace
