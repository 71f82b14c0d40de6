// Every level can be finished: its route (tests/routes/introspection-NN.route, illusion-NN.route) plays it
// from the moment she has control to the goal, with the player's input only, on the real scenes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Driver.h"
#include "HalvaneSetup.h"

namespace {

constexpr int kBossLevels[] = {10, 20, 30};

/// From a store set up by `setup`, into level `level` of `world`, and then its route line by line: the
/// level ends at its goal. `seed` seeds the game's random numbers.
void PlayRoute(const char* world, int level, const std::vector<std::string>& setup, std::uint64_t seed = 1) {
    char name[64];
    std::snprintf(name, sizeof name, "/tests/routes/%s-%02d.route", world, level);
    std::ifstream route(std::string(HALVANE_SOURCE_DIR) + name);
    ASSERT_TRUE(route) << "no route for level " << level;

    std::ostringstream out;
    playtest::Options options;
    options.seed = seed;
    playtest::Driver driver(options, std::make_unique<playtest::HalvaneSetup>());
    driver.SetOutput(out);
    driver.Execute("pref FirstTimePlay 0");
    for (const std::string& line : setup) driver.Execute(line);
    driver.Execute("hub");
    driver.Execute(std::string("enter ") + world + " " + std::to_string(level));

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

std::string LevelName(const ::testing::TestParamInfo<int>& info) {
    return "Level" + std::to_string(info.param);
}

class IntrospectionRoute : public ::testing::TestWithParam<int> {};

TEST_P(IntrospectionRoute, ReachesTheGoal) {
    const int level = GetParam();
    // The tutorials done and the level open, as a player who has come this far has them. A boss level
    // opens once the nine before it are done and she has grown to its level.
    std::vector<std::string> setup{"pref VaveroRoZavizadedovozTutorialProgressId 26"};
    const bool boss =
        std::find(std::begin(kBossLevels), std::end(kBossLevels), level) != std::end(kBossLevels);
    for (int open = boss ? level - 9 : level; open <= level; ++open)
        setup.push_back("pref IntrospectionLevel" + std::to_string(open) + " 0");
    if (boss) setup.push_back("pref CharacterLevel " + std::to_string(level));
    PlayRoute("introspection", level, setup);
}

INSTANTIATE_TEST_SUITE_P(AllThirty, IntrospectionRoute, ::testing::Range(1, 31), LevelName);

// The gifts of level 29's cubes are drawn at random, and the switch that lets her out of the first room is
// sure to come only from the last of its six cubes: all six can be melted, whatever the draws.
TEST(IntrospectionGifts, Level29ReachesTheGoalWhateverItsCubesGive) {
    for (std::uint64_t seed = 2; seed <= 13; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        PlayRoute("introspection", 29,
                  {"pref VaveroRoZavizadedovozTutorialProgressId 26", "pref IntrospectionLevel29 0"}, seed);
    }
}

class IllusionRoute : public ::testing::TestWithParam<int> {};

TEST_P(IllusionRoute, ReachesTheGoal) {
    const int level = GetParam();
    // The tutorials done, the mirror world bought and the level open.
    PlayRoute("illusion", level,
              {"pref ZevoraDuVuzovoroTutorialProgressId 16", "pref ZevoraDuVuzovoroState 1",
               "pref IllusionLevel" + std::to_string(level) + " 0"});
}

INSTANTIATE_TEST_SUITE_P(MirrorWorld, IllusionRoute, ::testing::Range(1, 31), LevelName);

}  // namespace
