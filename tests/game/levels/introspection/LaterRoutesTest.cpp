// Levels 11-30 can be finished: each route (tests/routes/introspection-NN.route) plays its level from the
// moment she has control to the goal, with the player's input only, on the real scenes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "Driver.h"
#include "HalvaneSetup.h"

namespace {

constexpr int kBossLevels[] = {20, 30};
/// The levels whose routes have been written so far.
constexpr int kRouted[] = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};

std::string RoutePath(int level) {
    char name[64];
    std::snprintf(name, sizeof name, "/tests/routes/introspection-%02d.route", level);
    return std::string(HALVANE_SOURCE_DIR) + name;
}

class LaterRoute : public ::testing::TestWithParam<int> {};

TEST_P(LaterRoute, ReachesTheGoal) {
    const int level = GetParam();
    std::ifstream route(RoutePath(level));
    ASSERT_TRUE(route) << "no route for level " << level;

    std::ostringstream out;
    playtest::Driver driver(playtest::Options{}, std::make_unique<playtest::HalvaneSetup>());
    driver.SetOutput(out);
    driver.Execute("pref FirstTimePlay 0");
    driver.Execute("pref VaveroRoZavizadedovozTutorialProgressId 26");
    // A boss level opens once the nine before it are done and she has grown to its level.
    const bool boss =
        std::find(std::begin(kBossLevels), std::end(kBossLevels), level) != std::end(kBossLevels);
    for (int open = boss ? level - 9 : level; open <= level; ++open)
        driver.Execute("pref IntrospectionLevel" + std::to_string(open) + " 0");
    if (boss) driver.Execute("pref CharacterLevel " + std::to_string(level));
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

INSTANTIATE_TEST_SUITE_P(Later, LaterRoute, ::testing::ValuesIn(kRouted),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
