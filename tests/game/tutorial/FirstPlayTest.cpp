// The first play from an empty store to the end of the main tutorial, on the real scenes and by the
// player's input alone (tests/routes/first-play.route); and the same after quitting at one stage or
// another, since every launch before the end plays the tutorial again from its start.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "Driver.h"
#include "FirstPlayRoute.h"
#include "HalvaneSetup.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"

namespace {

/// The device a play runs on: the edition and the screen.
struct Device {
    const char* name;
    int edition = 1;
    int width = playtest::Options{}.width;
    int height = playtest::Options{}.height;
};

struct Launch {
    std::ostringstream out;
    playtest::Driver driver;
    explicit Launch(const std::string& store, const Device& device = {"default"})
        : driver(Options(store, device), std::make_unique<playtest::HalvaneSetup>()) {
        driver.SetOutput(out);
    }
    static playtest::Options Options(const std::string& store, const Device& device) {
        playtest::Options o;
        o.offline = true;
        o.store = store;
        o.edition = device.edition;
        o.width = device.width;
        o.height = device.height;
        return o;
    }
    game::Attributes& attributes() { return driver.world().Find("Scripts").Get<game::Attributes>(); }
};

/// A store of this test's own: the tests may run side by side in several processes.
std::string FreshStore(const std::string& name) {
    const std::string path =
        (std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()) + ".db")).string();
    std::filesystem::remove(path);
    return path;
}

/// Plays the whole route, failing at the first line that fails.
void PlayRoute(Launch& play) {
    int number = 0;
    for (const std::string& line : first_play::Route()) {
        try {
            play.driver.Execute(line, ++number);
        } catch (const playtest::CommandError& e) {
            FAIL() << "line " << number << " (" << line << "): " << e.what();
        }
    }
}

TEST(FirstPlay, ReachesTheEndOfTheMainTutorialFromAnEmptyStore) {
    const std::string store = FreshStore("first-play");
    {
        Launch play(store);
        PlayRoute(play);
        EXPECT_EQ(play.attributes().firstTimePlay, 0);
        EXPECT_EQ(play.attributes().tutorialProgressId, 93);
        // The first level's lesson came up once on the way and its close stored the next lesson.
        EXPECT_EQ(play.attributes().vaveroRoZavizadedovozTutorialProgressId, 6);
    }
    Launch later(store);
    later.driver.Execute("hub");
    EXPECT_EQ(later.attributes().firstTimePlay, 0) << "the end is stored";
    EXPECT_EQ(later.attributes().tutorialProgressId, 0);
    std::filesystem::remove(store);
}

// The same route holds on the other editions and on screens of other shapes, where every panel, the
// puzzle's figure and the stick stand elsewhere.
class FirstPlayOn : public ::testing::TestWithParam<Device> {};

TEST_P(FirstPlayOn, ReachesTheEnd) {
    const std::string store = FreshStore(std::string("first-play-") + GetParam().name);
    Launch play(store, GetParam());
    PlayRoute(play);
    EXPECT_EQ(play.attributes().firstTimePlay, 0);
    std::filesystem::remove(store);
}

INSTANTIATE_TEST_SUITE_P(Devices, FirstPlayOn,
                         ::testing::Values(Device{"Edition2", 2}, Device{"Edition3", 3},
                                           Device{"Screen1024x768", 1, 1024, 768},
                                           Device{"Screen2340x1080", 1, 2340, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

// Quitting at any stage leaves "FirstTimePlay" at 1, and the next launch leads to the end again, with
// what the first launch stored on the way: the first lesson passed, the level finished, the fountains
// visited, the mirror unlocked, the skill upgraded.
class QuitAndReplay : public ::testing::TestWithParam<int> {};

TEST_P(QuitAndReplay, StillReachesTheEnd) {
    const int quitAt = GetParam();
    const std::string store = FreshStore("first-play-replay-" + std::to_string(quitAt));
    {
        Launch play(store);
        for (const std::string& line : first_play::Route()) {
            play.driver.Execute(line);
            if (play.attributes().tutorialProgressId >= quitAt) break;
        }
        ASSERT_GE(play.attributes().tutorialProgressId, quitAt);
    }
    Launch again(store);
    for (const std::string& line : first_play::Route()) {
        try {
            again.driver.Execute(line);
        } catch (const playtest::CommandError& e) {
            // What was done before may be done already (an upgrade taken, a mirror unlocked): a tap or
            // walk that finds nothing to do is passed over; the waits still hold the play to its steps.
            const bool optional = line.rfind("tap ", 0) == 0 || line.rfind("walk ", 0) == 0;
            ASSERT_TRUE(optional) << line << ": " << e.what();
        }
    }
    EXPECT_EQ(again.attributes().firstTimePlay, 0);
    std::filesystem::remove(store);
}

INSTANTIATE_TEST_SUITE_P(Stages, QuitAndReplay, ::testing::Values(26, 50, 69, 89),
                         [](const auto& info) { return "AtStep" + std::to_string(info.param); });

}  // namespace
