// Switches placed through the building interface and touched by walking the girl (or her twin) onto them.

#include <gtest/gtest.h>

#include <algorithm>

#include "LevelFixture.h"
#include "game/levels/framework/Switches.h"

namespace {

using engine::Vec3;

class Switches : public ::testing::Test {
  protected:
    fixture::LevelWorld level;
    game::LevelObjectManager& m = *level.manager;
    const Vec3 at{0, 1, 0};
    const Vec3 away{0, 0, 10};

    void SetUp() override { level.BuildLevel(2); }
    void Walk(Vec3 to) { level.character->transform().SetPosition(to); }
};

TEST_F(Switches, ASimpleSwitchGoesOffOnceInALevelAndNeverOutsideOne) {
    struct Case {
        game::GameState state;
        bool byTwin;
        bool goesOff;
    };
    const Case cases[] = {
        {game::GameState::IntrospectionLevel, false, true},
        {game::GameState::IllusionLevel, true, true},
        {game::GameState::IntrospectionLevelList, false, false},
    };
    for (const Case& c : cases) {
        fixture::LevelWorld w;
        w.BuildLevel(2);
        w.attributes->gameState = c.state;
        auto& twin = w.world.Create("TransparentCharacter");
        twin.transform().SetPosition({50, 0, 50});
        w.registry->transparentCharacterTransform = &twin.transform();
        w.manager->GenerateSimpleSwitchObject({.position = at, .parent = game::InPartition(0)});
        game::SimpleSwitch& simple = *w.manager->simpleSwitchScript[0];
        w.Step(10);
        EXPECT_GT(simple.yValue, 0);
        (c.byTwin ? twin : *w.character).transform().SetPosition({0, 0, 0.5f});
        w.Step();
        EXPECT_TRUE(simple.startPlayingAnimation);
        EXPECT_EQ(simple.triggered, c.goesOff);
        w.Step(40);  // past 1.25 s
        EXPECT_EQ(simple.switchState, c.goesOff);
        EXPECT_EQ(simple.transform().position().y == game::FloatingSwitch::kUsedUpY, c.goesOff);
    }
}

// Fault: a spin that began at a yaw between 175 and 185 never ended, and one that began between 185 and
// 350 stopped after half a turn. A spin is now one full turn whatever yaw it starts at.
TEST_F(Switches, AnAdvancedSwitchTurnsOnceAroundAndFlipsWhateverItsStartingYaw) {
    for (float startYaw : {0.0f, 90.0f, 175.5f, 180.0f, 184.0f, 200.0f, 300.0f, 349.0f}) {
        fixture::LevelWorld w;
        w.BuildLevel(2);
        w.camera->transform().SetEuler({0, startYaw, 0});
        w.manager->GenerateAdvancedSwitchObject({.position = at, .parent = game::InPartition(0)});
        game::AdvancedSwitch& advanced = *w.manager->advancedSwitchScript[0];
        w.Step(10);
        ASSERT_TRUE(advanced.advancedSwitchOn);
        EXPECT_FALSE(advanced.advancedSwitchOn->activeSelf());

        w.character->transform().SetPosition({0, 0, 0.5f});
        int spinning = 0;
        bool shownOnMidway = false;
        for (int frame = 0; frame < 150 && (frame == 0 || advanced.startPlayingAnimation); ++frame) {
            w.Step();
            if (advanced.startPlayingAnimation) ++spinning;
            shownOnMidway =
                shownOnMidway || (advanced.startPlayingAnimation && advanced.advancedSwitchOn->activeSelf());
        }
        // 350 degrees at 225 a second is 47 frames.
        EXPECT_NEAR(spinning, 47, 2) << "starting yaw " << startYaw;
        EXPECT_TRUE(advanced.switchState) << startYaw;
        EXPECT_TRUE(shownOnMidway) << startYaw;
        // Standing on it does not start another spin; walking away and back does.
        w.Step(30);
        EXPECT_TRUE(advanced.switchState);
        w.character->transform().SetPosition(away);
        w.Step();
        w.character->transform().SetPosition({0, 0, 0.5f});
        w.Step(60);
        EXPECT_FALSE(advanced.switchState) << startYaw;
        EXPECT_FALSE(advanced.advancedSwitchOn->activeSelf());
    }
}

TEST_F(Switches, SwitchesBobBetweenTheirBaseAndThreeQuartersAbove) {
    m.GenerateAdvancedSwitchObject({.position = at, .parent = game::InPartition(0)});
    level.Step(10);
    float low = 100, high = -100;
    for (int i = 0; i < 300; ++i) {
        level.Step();
        const float y = m.advancedSwitchTransfrom[0]->localPosition().y;
        low = std::min(low, y);
        high = std::max(high, y);
    }
    // The base is read a quarter second after start, after a few frames of drifting.
    EXPECT_NEAR(low, 1.0f, 0.1f);
    EXPECT_NEAR(high - low, 0.75f, 0.03f);
}

}  // namespace
