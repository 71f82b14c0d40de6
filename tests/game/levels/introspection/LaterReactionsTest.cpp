// What the switches and the ice cubes of levels 11-30 set going, run frame by frame on the real level:
// spinning groups, the cubes' gifts wherever they melt, walls, bridges and camera zones they open.

#include <gtest/gtest.h>

#include "LaterScriptFixture.h"

namespace {

using namespace game::behaviours;
using engine::Vec3;
using fixture::LaterLevel;

TEST_F(LaterLevel, ASpinningSwitchSwingsItsGroupBackAndForth) {
    Play(29);
    BuildUpTo(4);
    auto yaw = [&] { return engine::ToEuler(Listed(manager->emptyGroupTransfrom, 0).localRotation()).y; };
    auto& first = *manager->advancedSwitchScript.at(0);
    auto& second = *manager->advancedSwitchScript.at(1);
    struct Case {
        bool first, second;
        float yaw;
    };
    for (const Case c :
         {Case{true, false, 270}, Case{true, true, 180}, Case{false, true, 90}, Case{false, false, 0}}) {
        first.switchState = c.first;
        second.switchState = c.second;
        Put({40, 0, 40});
        Tick(240);
        EXPECT_NEAR(engine::WrapDegrees(yaw() - c.yaw + 180) - 180, 0, 1) << c.first << c.second;
    }
}

TEST_F(LaterLevel, GiftCubesAlwaysEndUpGivingTheirSwitches) {
    Play(28);
    BuildUpTo(4);
    draw = 5.5f;  // never a switch by the draw
    const std::size_t before = manager->simpleSwitchScript.size();
    for (int cube = 7; cube <= 12; ++cube) {
        Melt(cube);
        Tick();
        // The fifth cube gives the second switch, the sixth the first.
        EXPECT_EQ(manager->simpleSwitchScript.size() - before, cube < 11 ? 0u : cube == 11 ? 1u : 2u) << cube;
    }
    EXPECT_TRUE(manager->iceCubeBooleanAttribute[7] && manager->iceCubeBooleanAttribute[8]);
}

TEST_F(LaterLevel, TheBossCameraZoneWaitsForBothCubeSwitches) {
    Play(30);
    Put({21, 0, 46});
    cameraState = 1;
    Melt(0);
    Tick();
    Switch(3).switchState = true;
    Tick();
    EXPECT_EQ(cameraState, 1);  // one cube's switch is not enough
    Melt(1);
    Tick();
    EXPECT_EQ(cameraState, 3);
    EXPECT_EQ(Listed(manager->emptyGroupTransfrom, 0).localPosition(), Vec3(-500, -500, -500));
}

TEST_F(LaterLevel, OnceTheSecondArmHasDrawnInItsInnerWallNoLongerShutsHerIn) {
    Play(20);
    engine::Transform& arm = Listed(manager->dynamicObjectTransfrom, 7);
    engine::Transform& wall = Listed(manager->dynamicObjectTransfrom, 9);
    Switch(2).switchState = true;
    Switch(3).switchState = true;
    Tick(300);
    ASSERT_LT(arm.localPosition().x, 8.03f);
    // Left standing at the middle of the arm, the wall would close her in on its outer half.
    EXPECT_FALSE(wall.object().activeSelf());
}

TEST_F(LaterLevel, TheExitBridgeRisesWhicheverCubeSwitchOfLevel25ComesFirst) {
    Play(25);
    BuildUpTo(4);
    engine::Transform& bridge = Listed(manager->lightBridgeGroupTransfrom, 0);
    Melt(9);  // the stack's cube before the slope's
    Tick();
    ASSERT_EQ(manager->simpleSwitchScript.size(), 1u);
    Switch(0).switchState = true;
    Tick(300);
    EXPECT_NEAR(glm::distance(bridge.position(), Vec3(29, 2.75f, 130)), 0, 0.01f);
}

TEST_F(LaterLevel, ACubeMeltedBeforeItLandsGivesItsContentWhereItMelted) {
    Play(25);
    Build(2);
    engine::Transform& cube = Listed(manager->iceCubeTransfrom, 3);
    const Vec3 inTheAir = cube.position();
    ASSERT_FALSE(cube.object().Get<game::IceCube>().frozePosition);
    Melt(3);
    Tick();
    ASSERT_EQ(manager->simpleSwitchTransfrom.size(), 1u);
    const Vec3 given = manager->simpleSwitchTransfrom[0]->position();
    EXPECT_NEAR(given.x, inTheAir.x, 0.01f);
    EXPECT_NEAR(given.z, inTheAir.z, 0.01f);
}

TEST_F(LaterLevel, WhereALevel26SwitchFloatedTellsWhichBlocksItMoves) {
    struct Case {
        int cube;  // -1: the layout's own switch beyond z 130
        int moved;
    };
    for (const Case c : {Case{0, 5}, Case{1, 6}, Case{-1, 3}}) {
        Play(26);
        BuildUpTo(3);
        int index = 0;
        if (c.cube >= 0) {
            Melt(c.cube);
            Tick();
            index = static_cast<int>(manager->simpleSwitchScript.size()) - 1;
        } else {
            // Blocks 5 and 6 out of the way first, so that block 3 is not held in the middle.
            Listed(manager->dynamicObjectTransfrom, 6).SetLocalPosition({24, 8, 131});
            Listed(manager->dynamicObjectTransfrom, 5).SetLocalPosition({18, 8, 140});
        }
        std::array<Vec3, 7> before{};
        for (int k = 3; k <= 6; ++k)
            before[static_cast<std::size_t>(k)] = Listed(manager->dynamicObjectTransfrom, k).localPosition();
        Switch(index).switchState = true;
        Tick(5);
        for (int k = 3; k <= 6; ++k) {
            const bool moved = Listed(manager->dynamicObjectTransfrom, k).localPosition() !=
                               before[static_cast<std::size_t>(k)];
            EXPECT_EQ(moved, k == c.moved || (c.moved == 3 && k == 4))
                << "switch of cube " << c.cube << ", block " << k;
        }
    }
}

}  // namespace
