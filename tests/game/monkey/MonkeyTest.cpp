// A restless player in every edition and world, and in a first play's later lessons: seeded random taps,
// drags and pinches for a few thousand steps must neither crash the game nor leave a value that is not a
// number, and from wherever they stop a player finds the way back to walking in the hub, or the first
// play's tutorial goes on.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "Driver.h"
#include "FirstPlayRoute.h"
#include "HalvaneSetup.h"

namespace {

constexpr int kSteps = 2500;

struct Start {
    const char* name;
    int edition;
    std::uint64_t seed;
    std::vector<std::string> lines;  // up to the moment the monkey starts
    // Or the new player's route, played up to the first of its lines that begins with this.
    const char* routeUpTo = nullptr;
};

const Start kStarts[] = {
    {"FirstPlay", 1, 11, {"hub"}},
    {"FirstPlayLessons", 2, 17, {}, "until tutorialProgressId 71 30"},  // back from the fountains
    {"LaterHub", 2, 12, {"pref FirstTimePlay 0", "pref CharacterLevel 9", "hub"}},
    {"Introspection",
     3,
     13,
     {"pref FirstTimePlay 0", "pref VaveroRoZavizadedovozTutorialProgressId 26", "pref IntrospectionLevel4 0",
      "hub", "enter introspection 4"}},
    {"IntrospectionLessons", 1, 14, {"pref FirstTimePlay 0", "hub", "enter introspection 1"}},
    {"Illusion",
     2,
     15,
     {"pref FirstTimePlay 0", "pref ZevoraDuVuzovoroState 1", "pref ZevoraDuVuzovoroTutorialProgressId 16",
      "pref IllusionLevel3 0", "hub", "enter illusion 3"}},
    {"Freedom",
     3,
     16,
     {"pref FirstTimePlay 0", "pref MirrorOfFreedomState 1", "pref MirrorOfFreedomTutorialProgressId 11",
      "pref FreedomLevel2 0", "pref CharacterLevel 12", "hub", "enter freedom 2"}},
};

class Monkey : public ::testing::TestWithParam<Start> {};

TEST_P(Monkey, NeverStuckAndEveryValueANumber) {
    const Start& start = GetParam();
    playtest::Options options;
    options.edition = start.edition;
    options.seed = start.seed;
    std::ostringstream out;
    playtest::Driver driver(options, std::make_unique<playtest::HalvaneSetup>());
    driver.SetOutput(out);
    for (const std::string& line : start.lines) ASSERT_NO_THROW(driver.Execute(line)) << line;
    if (start.routeUpTo) {
        bool there = false;
        ASSERT_NO_THROW(there = first_play::PlayUpTo(driver, start.routeUpTo, false));
        ASSERT_TRUE(there) << "the route has no line " << start.routeUpTo;
    }
    try {
        driver.Execute("monkey " + std::to_string(kSteps));
        driver.Execute("recover 180");
    } catch (const playtest::CommandError& e) {
        FAIL() << e.what();
    }
    EXPECT_NE(out.str().find("\"recovered\""), std::string::npos) << out.str();
}

INSTANTIATE_TEST_SUITE_P(Everywhere, Monkey, ::testing::ValuesIn(kStarts),
                         [](const auto& info) { return std::string(info.param.name); });

// The same seed plays the same game: a fault the monkey finds can be played again.
TEST(MonkeyRun, IsItsSeedsAlone) {
    const auto play = [](std::uint64_t seed) {
        playtest::Options options;
        options.seed = seed;
        std::ostringstream out;
        playtest::Driver driver(options, std::make_unique<playtest::HalvaneSetup>());
        driver.SetOutput(out);
        for (const char* line : {"pref FirstTimePlay 0", "hub", "monkey 600", "state"}) driver.Execute(line);
        return out.str();
    };
    EXPECT_EQ(play(5), play(5));
    EXPECT_NE(play(5), play(6));
}

// Tracing shows the gestures and the flow from the step asked for and leaves the dice alone, so that a
// traced run is the run that failed.
TEST(MonkeyRun, TraceStartsAtItsStepAndPlaysTheSameGame) {
    struct Run {
        std::vector<playtest::Json> lines;
        std::string end;
    };
    const auto play = [](bool trace) {
        playtest::Options options;
        options.seed = 5;
        options.platform = engine::RunningPlatform::Android;
        std::ostringstream out;
        playtest::Driver driver(options, std::make_unique<playtest::HalvaneSetup>());
        driver.SetOutput(out);
        driver.Execute("pref FirstTimePlay 0");
        driver.Execute("hub");
        const std::int64_t from = driver.world().frame() + 300;
        driver.Execute("monkey 600" + (trace ? " trace " + std::to_string(from) : std::string()));
        Run run;
        std::istringstream printed(out.str());
        for (std::string line; std::getline(printed, line);) {
            run.lines.push_back(playtest::Json::parse(line));
            EXPECT_GE(run.lines.back()["step"].get<std::int64_t>(), from) << line;
        }
        out.str("");
        driver.Execute("state");
        run.end = out.str();
        return run;
    };
    const Run quiet = play(false);
    const Run traced = play(true);
    EXPECT_TRUE(quiet.lines.empty());
    EXPECT_EQ(traced.end, quiet.end);
    const auto has = [&](const char* field) {
        return std::any_of(traced.lines.begin(), traced.lines.end(),
                           [&](const playtest::Json& line) { return line.contains(field); });
    };
    EXPECT_TRUE(has("gesture"));
    EXPECT_TRUE(has("tween"));
}

}  // namespace
