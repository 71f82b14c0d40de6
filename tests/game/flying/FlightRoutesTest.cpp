// Every flight of the Zevire di Vuvovaz can be finished: its route (tests/routes/freedom-NN.route) flies
// it from the hub with the player's input only, on the real scenes, to the finish panel; and a flight lost
// to a flat battery can be tried again.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "Driver.h"
#include "HalvaneSetup.h"
#include "engine/scene/World.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/TextWidget.h"
#include "game/core/CharacterSpecialEffects.h"
#include "game/flying/FlyingSystem.h"
#include "game/flying/FlyingSystemObjectManager.h"
#include "game/flying/MirrorOfFreedomLevelGameLogic.h"
#include "game/ui/CharacterCanvas.h"

namespace {

constexpr int kBossFlight = 10;
// Every wing set is open from this character level in the first edition, and the last flight opens at 25.
constexpr int kAllWingsLevel = 12;
constexpr int kBossFlightLevel = 25;
constexpr const char* kHud = "CharacterCanvas/CharacterCanvasTotalLayer/NoneOpeningLayer/";

std::string RoutePath(int level) {
    char name[64];
    std::snprintf(name, sizeof name, "/tests/routes/freedom-%02d.route", level);
    return std::string(HALVANE_SOURCE_DIR) + name;
}

/// A fresh game with the flights' world open and its lessons seen, driven by the playtest tool.
struct OpenFlights {
    std::ostringstream out;
    playtest::Driver driver{playtest::Options{}, std::make_unique<playtest::HalvaneSetup>()};
    OpenFlights() { driver.SetOutput(out); }
    /// Runs the lines after the world's preferences; the test stops at the first that fails.
    void Run(std::initializer_list<const char*> lines) {
        for (const char* line : {"pref FirstTimePlay 0", "pref MirrorOfFreedomState 1",
                                 "pref MirrorOfFreedomTutorialProgressId 11"})
            ASSERT_NO_THROW(driver.Execute(line)) << line;
        for (const char* line : lines) ASSERT_NO_THROW(driver.Execute(line)) << line;
    }
};

class FreedomRoute : public ::testing::TestWithParam<int> {};

TEST_P(FreedomRoute, ReachesTheFinish) {
    const int level = GetParam();
    std::ifstream route(RoutePath(level));
    ASSERT_TRUE(route) << "no route for flight " << level;

    std::ostringstream out;
    playtest::Driver driver(playtest::Options{}, std::make_unique<playtest::HalvaneSetup>());
    driver.SetOutput(out);
    // The world open and the flight open, as a player who has come this far has them; the last flight
    // opens only once the nine before it are flown and she has grown far enough.
    driver.Execute("pref FirstTimePlay 0");
    driver.Execute("pref MirrorOfFreedomState 1");
    driver.Execute("pref MirrorOfFreedomTutorialProgressId 11");  // its lessons seen
    if (level == kBossFlight) {
        for (int done = 1; done < kBossFlight; ++done)
            driver.Execute("pref FreedomLevel" + std::to_string(done) + " 1");
        driver.Execute("pref CharacterLevel " + std::to_string(kBossFlightLevel));
    } else {
        driver.Execute("pref FreedomLevel" + std::to_string(level) + " 0");
        driver.Execute("pref CharacterLevel " + std::to_string(kAllWingsLevel));
    }
    driver.Execute("hub");

    std::string line;
    for (int number = 1; std::getline(route, line); ++number) {
        try {
            driver.Execute(line, number);
        } catch (const playtest::CommandError& e) {
            FAIL() << "flight " << level << ", line " << number << " (" << line << "): " << e.what();
        }
    }
    EXPECT_EQ(driver.game()->State(driver.world())["outcome"], "goal");
}

// A player who keeps to a corner of the flying space misses the batteries and runs the wings flat: the
// attempt ends, the flying list comes back over the clouds without the flight's HUD behind it, and the
// same flight chosen again from it can be flown to the finish.
TEST(FreedomRetry, AFlatBatteryBringsTheListBackAndTheNextAttemptFinishes) {
    std::ostringstream out;
    playtest::Driver driver(playtest::Options{}, std::make_unique<playtest::HalvaneSetup>());
    driver.SetOutput(out);
    const auto run = [&](std::initializer_list<const char*> lines) {
        for (const char* line : lines) {
            try {
                driver.Execute(line);
            } catch (const playtest::CommandError& e) {
                ADD_FAILURE() << line << ": " << e.what();
                return false;
            }
        }
        return true;
    };
    ASSERT_TRUE(run({"pref FirstTimePlay 0", "pref MirrorOfFreedomState 1",
                     "pref MirrorOfFreedomTutorialProgressId 11", "hub", "enter freedom 1", "stick -1 -1",
                     "until outcome battery 150", "stick off", "until cameraMode 12 10", "wait 2"}));
    for (const char* layer : {"Joystick", "EnergyBarLayer", "LevelLayer"}) {
        const engine::Object& o = driver.world().Find(std::string(kHud) + layer);
        EXPECT_EQ(o.transform().localScale().x, 0) << layer << " is still up behind the list";
    }
    ASSERT_TRUE(run({"enter freedom 1", "fly 600", "until outcome goal 20"}));
    EXPECT_EQ(driver.game()->State(driver.world())["outcome"], "goal");
}

// Hit just before her wings run flat, she does not carry the dark glow of that hit back to the list: the
// attempt's energy is reset with the rest of it behind the white.
TEST(FreedomRetry, AFlatBatteryLeavesNoHitOnHerForTheList) {
    OpenFlights game;
    ASSERT_NO_FATAL_FAILURE(game.Run({"hub", "enter freedom 1", "wait 3"}));
    playtest::Driver& driver = game.driver;
    engine::Object& scripts = driver.world().Find("Scripts");
    auto& effects = scripts.Get<game::CharacterSpecialEffects>();
    effects.ShowCharacterNegativeEnergyParticle();
    scripts.Get<game::FlyingSystem>().wingsBattery = 3.1f;  // a few frames from flat
    for (const char* line : {"until outcome battery 5", "until cameraMode 12 10", "wait 2"})
        ASSERT_NO_THROW(driver.Execute(line)) << line;
    EXPECT_FALSE(effects.showCharacterNegativeEnergyParticle);
}

// Paused in flight, the panel's progress is the share of the course's formations already behind her,
// shown with one decimal.
TEST(FreedomPause, TheProgressIsTheShareOfFormationsPassed) {
    OpenFlights game;
    ASSERT_NO_FATAL_FAILURE(game.Run({"hub", "enter freedom 1", "fly 40", "tap PauseButton", "wait 1"}));
    playtest::Driver& driver = game.driver;
    const auto& course = driver.world().Find("LevelScripts").Get<game::FlyingSystemObjectManager>();
    ASSERT_GT(course.energyAIProgress, 0);
    const int total = static_cast<int>(course.negativeEnergyAIObjectList.size());
    const std::string progress =
        std::string(kHud) + "LevelSelectionLayer/LevelBackendContent/GamePauseContent/";
    const auto& bar = driver.world().Find(progress + "LevelProgressBar").Get<engine::Slider>();
    EXPECT_FLOAT_EQ(bar.value(), static_cast<float>(course.energyAIProgress) / total);
    EXPECT_EQ(driver.world().Find(progress + "LevelProgressText").Get<engine::TextWidget>().text(),
              std::to_string(course.energyAIProgress * 100 / total) + ".0%");
}

// The finish panel is shared with the walking levels: a flight's finish starts from three stars at scale 0,
// whatever an earlier finish left them at, so that only the stars this flight earns grow.
TEST(FreedomFinish, ThePanelOpensWithNoStarLeftFromAnEarlierFinish) {
    OpenFlights game;
    ASSERT_NO_FATAL_FAILURE(game.Run({"hub", "enter freedom 1", "wait 1"}));
    playtest::Driver& driver = game.driver;
    const auto& canvas = driver.world().Find("Scripts").Get<game::CharacterCanvas>();
    engine::Transform* stars[] = {canvas.finishedStarOneTransform.raw(),
                                  canvas.finishedStarTwoTransform.raw(),
                                  canvas.finishedStarThreeTransform.raw()};
    for (engine::Transform* star : stars) {
        ASSERT_NE(star, nullptr);
        star->SetLocalScale(engine::Vec3{1});
    }
    driver.world().Find("LevelScripts").Get<game::MirrorOfFreedomLevelGameLogic>().LateShowFinishLevelPanel();
    for (const engine::Transform* star : stars)
        EXPECT_EQ(star->localScale(), engine::Vec3{0}) << star->object().name;
}

INSTANTIATE_TEST_SUITE_P(TheTen, FreedomRoute, ::testing::Range(1, 11),
                         [](const auto& info) { return "Flight" + std::to_string(info.param); });

}  // namespace
