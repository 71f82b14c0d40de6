// Every level of the first ten can be finished: its route (tests/routes/introspection-NN.route) plays it
// from the moment she has control to the goal, with the player's input only, on the real scenes; so can
// every level of the mirror world (tests/routes/illusion-NN.route).

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "Driver.h"
#include "HalvaneSetup.h"

namespace {

constexpr int kBossLevel = 10;

std::string RoutePath(int level) {
    char name[64];
    std::snprintf(name, sizeof name, "/tests/routes/introspection-%02d.route", level);
    return std::string(HALVANE_SOURCE_DIR) + name;
}

class IntrospectionRoute : public ::testing::TestWithParam<int> {};

TEST_P(IntrospectionRoute, ReachesTheGoal) {
    const int level = GetParam();
    std::ifstream route(RoutePath(level));
    ASSERT_TRUE(route) << "no route for level " << level;

    std::ostringstream out;
    playtest::Driver driver(playtest::Options{}, std::make_unique<playtest::HalvaneSetup>());
    driver.SetOutput(out);
    // The tutorials done and the level open, as a player who has come this far has them.
    driver.Execute("pref FirstTimePlay 0");
    driver.Execute("pref VaveroRoZavizadedovozTutorialProgressId 26");
    // The boss level opens once the nine before it are done and she has grown to level 10 (first edition).
    for (int open = level == kBossLevel ? 1 : level; open <= level; ++open)
        driver.Execute("pref IntrospectionLevel" + std::to_string(open) + " 0");
    if (level == kBossLevel) driver.Execute("pref CharacterLevel 10");
    driver.Execute("hub");
    driver.Execute("enter introspection " + std::to_string(level));

    std::string line;
    for (int number = 1; std::getline(route, line); ++number) {
        try {
            driver.Execute(line, number);
        } catch (const playtest::CommandError& e) {
            FAIL() << "level " << level << ", line " << number << " (" << line << "): " << e.what();
        }
    }
    EXPECT_EQ(driver.game()->State(driver.world())["outcome"], "goal");
}

INSTANTIATE_TEST_SUITE_P(FirstTen, IntrospectionRoute, ::testing::Range(1, 11),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

class IllusionRoute : public ::testing::TestWithParam<int> {};

TEST_P(IllusionRoute, ReachesTheGoal) {
    const int level = GetParam();
    char name[64];
    std::snprintf(name, sizeof name, "/tests/routes/illusion-%02d.route", level);
    std::ifstream route(std::string(HALVANE_SOURCE_DIR) + name);
    ASSERT_TRUE(route) << "no route for level " << level;

    std::ostringstream out;
    playtest::Driver driver(playtest::Options{}, std::make_unique<playtest::HalvaneSetup>());
    driver.SetOutput(out);
    // The tutorials done, the mirror world bought and the level open.
    driver.Execute("pref FirstTimePlay 0");
    driver.Execute("pref ZevoraDuVuzovoroTutorialProgressId 16");
    driver.Execute("pref ZevoraDuVuzovoroState 1");
    driver.Execute("pref IllusionLevel" + std::to_string(level) + " 0");
    driver.Execute("hub");
    driver.Execute("enter illusion " + std::to_string(level));

    std::string line;
    for (int number = 1; std::getline(route, line); ++number) {
        try {
            driver.Execute(line, number);
        } catch (const playtest::CommandError& e) {
            FAIL() << "level " << level << ", line " << number << " (" << line << "): " << e.what();
        }
    }
    EXPECT_EQ(driver.game()->State(driver.world())["outcome"], "goal");
}

INSTANTIATE_TEST_SUITE_P(MirrorWorld, IllusionRoute, ::testing::Range(1, 31),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
