// Every lesson of the three mirror tutorials, seen in play: from a store that has seen none of them, each
// world's first levels are played by their routes, one launch a level as a player comes back to them,
// and every card that comes up is read and answered with Yes. Each lesson must show once, at its level,
// with the level's controls put away (or the flight paused) under the whole card, and play must go on
// after it: the interrupted input is given again and the level reaches its goal.

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Driver.h"
#include "HalvaneSetup.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/ui/CharacterCanvas.h"

namespace {

/// The three progress ids, in the order of `lessonIds`.
enum Machine { Introspection, Dizurevo, Freedom };

constexpr int kLessonLength = 5;
constexpr int kYesWait = 3;
/// A card takes three fades of 20 frames; this is ample for one to come up or go away.
constexpr int kCardPatience = 150;
/// Seconds from the goal until the finish panel is up with its stars.
constexpr int kResultShown = 4;

struct Seen {
    Machine machine;
    int firstId;
    int level;
    bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Seen& s) {
    return os << "{machine " << s.machine << ", lesson at id " << s.firstId << ", level " << s.level << "}";
}

/// One level played in its own launch: the world's word for `enter` and the level.
struct Visit {
    const char* world;
    int level;
};

struct Tutorial {
    const char* name;
    Machine machine;
    /// Preferences that open the world and its levels; the lessons' keys are left unset.
    std::vector<std::string> opening;
    std::vector<Visit> visits;
    std::vector<Seen> lessons;
    int finishedId;
};

void PrintTo(const Tutorial& t, std::ostream* os) {
    *os << t.name;
}

std::string RoutePath(const Visit& v) {
    char name[64];
    std::snprintf(name, sizeof name, "/tests/routes/%s-%02d.route", v.world, v.level);
    return std::string(HALVANE_SOURCE_DIR) + name;
}

class Launch {
  public:
    explicit Launch(const std::string& store)
        : driver(Options(store), std::make_unique<playtest::HalvaneSetup>()) {
        driver.SetOutput(out);
    }
    game::Attributes& attributes() { return scripts().Get<game::Attributes>(); }
    game::CharacterCanvas& canvas() { return scripts().Get<game::CharacterCanvas>(); }
    std::array<int, 3> ids() {
        const game::Attributes& a = attributes();
        return {a.vaveroRoZavizadedovozTutorialProgressId, a.zevoraDuVuzovoroTutorialProgressId,
                a.mirrorOfFreedomTutorialProgressId};
    }
    /// The machine whose lesson is under way (past its trigger, not yet closed), or -1.
    int Running() {
        const auto now = ids();
        for (int m = 0; m < 3; ++m) {
            const int phase = (now[m] - 1) % kLessonLength;
            if (now[m] >= 1 && phase >= 1 && LessonEnds(m, now[m])) return m;
        }
        return -1;
    }
    void StepUntil(const std::function<bool()>& done) {
        for (int i = 0; i < kCardPatience && !done(); ++i) driver.Step();
    }

    std::ostringstream out;
    playtest::Driver driver;

  private:
    static playtest::Options Options(const std::string& store) {
        playtest::Options o;
        o.store = store;
        return o;
    }
    static bool LessonEnds(int machine, int id) {
        constexpr std::array<int, 3> kLastId{25, 15, 10};
        return id <= kLastId[static_cast<std::size_t>(machine)];
    }
    engine::Object& scripts() { return driver.world().Find("Scripts"); }
};

/// The card under way: waits for its Yes, checks what the player sees, answers it and waits for play to
/// come back.
void AnswerLesson(Launch& play, int machine, std::vector<Seen>& seen) {
    game::Attributes& a = play.attributes();
    game::CharacterCanvas& c = play.canvas();
    const int firstId = play.ids()[static_cast<std::size_t>(machine)] -
                        (play.ids()[static_cast<std::size_t>(machine)] - 1) % kLessonLength;
    const auto id = [&] { return play.ids()[static_cast<std::size_t>(machine)]; };
    play.StepUntil([&] { return id() == firstId + kYesWait; });
    ASSERT_EQ(id(), firstId + kYesWait) << "the card never offered its Yes";
    const int level = play.driver.world().Find("Scripts").Get<game::LevelBackend>().selectedLevelId;
    seen.push_back({static_cast<Machine>(machine), firstId, level});
    EXPECT_FLOAT_EQ(c.tutorialLayerTransform->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(c.tutorialLayerCanvasGroup->opacity(), 1.0f) << "the card is not fully shown";
    EXPECT_TRUE(c.tutorialYesButton->object().activeInHierarchy());
    if (machine == Freedom)
        EXPECT_TRUE(a.timePaused) << "the flight goes on under the card";
    else
        EXPECT_FALSE(c.noneOpeningLayerTransform->object().activeInHierarchy())
            << "the stick is there to move her";

    play.driver.Execute("tap TutorialYesButton");
    play.StepUntil([&] { return id() == firstId + kLessonLength; });
    ASSERT_EQ(id(), firstId + kLessonLength) << "the card did not close after Yes";
    EXPECT_FLOAT_EQ(c.tutorialLayerTransform->localScale().x, 0.0f);
    if (machine == Freedom)
        EXPECT_FALSE(a.timePaused) << "the flight stays paused";
    else
        EXPECT_FALSE(a.characterActionLocked) << "she stays held";
    EXPECT_TRUE(c.noneOpeningLayerTransform->object().activeInHierarchy()) << "the interface stays away";
}

/// Plays one route line as a player would with the cards: a lesson that comes up during it is read and
/// answered, then what was interrupted (a walk or a flight cut short, a wait that the card outlasted) is
/// done again.
void PlayLine(Launch& play, const std::string& line, int number, std::vector<Seen>& seen) {
    const bool resumable = line.rfind("walk ", 0) == 0 || line.rfind("fly ", 0) == 0;
    for (int attempt = 0;; ++attempt) {
        std::string failure;
        try {
            play.driver.Execute(line, number);
        } catch (const playtest::CommandError& e) {
            failure = e.what();
        }
        const int machine = play.Running();
        if (machine < 0) {
            ASSERT_TRUE(failure.empty()) << "line " << number << " (" << line << "): " << failure;
            return;
        }
        AnswerLesson(play, machine, seen);
        if (::testing::Test::HasFatalFailure()) return;
        if (failure.empty() && !resumable) return;
        ASSERT_LT(attempt, 3) << "line " << number << " (" << line << ") keeps being interrupted";
    }
}

std::string FreshStore(const std::string& name) {
    const std::string path =
        (std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()) + ".db")).string();
    std::filesystem::remove(path);
    return path;
}

class MirrorLessons : public ::testing::TestWithParam<Tutorial> {};

TEST_P(MirrorLessons, EachShowsOnceAndPlayGoesOn) {
    const Tutorial& t = GetParam();
    const std::string store = FreshStore(std::string("lessons-") + t.name);
    std::vector<Seen> seen;
    for (const Visit& visit : t.visits) {
        SCOPED_TRACE(std::string(visit.world) + " " + std::to_string(visit.level));
        Launch play(store);
        for (const std::string& pref : t.opening) play.driver.Execute(pref);
        play.driver.Execute("hub");
        // A flight's route enters with the wings it flies on.
        if (t.machine != Freedom)
            PlayLine(play, std::string("enter ") + visit.world + " " + std::to_string(visit.level), 0, seen);
        std::ifstream route(RoutePath(visit));
        ASSERT_TRUE(route) << RoutePath(visit);
        std::string line;
        for (int number = 1; std::getline(route, line); ++number) {
            PlayLine(play, line, number, seen);
            if (HasFatalFailure()) return;
        }
        EXPECT_EQ(play.driver.game()->State(play.driver.world())["outcome"], "goal");
        // The result is shown (and the next level opened) before she leaves.
        play.driver.Execute("wait " + std::to_string(kResultShown));
    }
    EXPECT_EQ(seen, t.lessons);
    Launch later(store);
    later.driver.Execute("hub");
    EXPECT_EQ(later.ids()[static_cast<std::size_t>(t.machine)], t.finishedId) << "the last close is stored";
    std::filesystem::remove(store);
}

// The wing set 4 of flight 5's route opens at character level 12 (first edition).
INSTANTIATE_TEST_SUITE_P(
    Worlds, MirrorLessons,
    ::testing::Values(
        Tutorial{"Introspection",
                 Introspection,
                 {"pref FirstTimePlay 0"},
                 {{"introspection", 1}, {"introspection", 2}, {"introspection", 3}, {"introspection", 4}},
                 {{Introspection, 1, 1},
                  {Introspection, 6, 2},
                  {Introspection, 11, 2},
                  {Introspection, 16, 3},
                  {Introspection, 21, 4}},
                 26},
        Tutorial{"Dizurevo",
                 Dizurevo,
                 {"pref FirstTimePlay 0", "pref ZevoraDuVuzovoroState 1", "pref IllusionLevel1 0",
                  "pref IllusionLevel11 0", "pref IllusionLevel14 0"},
                 {{"illusion", 1}, {"illusion", 11}, {"illusion", 14}},
                 {{Dizurevo, 1, 1}, {Dizurevo, 6, 11}, {Dizurevo, 11, 14}},
                 16},
        Tutorial{"Freedom",
                 Freedom,
                 {"pref FirstTimePlay 0", "pref MirrorOfFreedomState 1", "pref FreedomLevel1 0",
                  "pref FreedomLevel5 0", "pref CharacterLevel 12"},
                 {{"freedom", 1}, {"freedom", 5}},
                 {{Freedom, 1, 1}, {Freedom, 6, 5}},
                 11}),
    [](const auto& info) { return std::string(info.param.name); });

// A lesson broken off by quitting has stored nothing: the next launch shows it again from its trigger,
// and only its close stores the next lesson's id.
TEST(MirrorLessonsQuit, ALessonLeftOpenShowsAgainAtTheNextLaunch) {
    const std::string store = FreshStore("lessons-quit");
    // Her first steps in the first level cross the line where the lesson comes up.
    const std::vector<std::string> opening{"pref FirstTimePlay 0",  "pref ZevoraDuVuzovoroState 1",
                                           "pref IllusionLevel1 0", "hub",
                                           "enter illusion 1",      "walk 99 33"};
    {
        Launch play(store);
        for (const std::string& line : opening) play.driver.Execute(line);
        play.StepUntil([&] { return play.ids()[Dizurevo] == 1 + kYesWait; });
        ASSERT_EQ(play.ids()[Dizurevo], 1 + kYesWait) << "the first mirror-world lesson did not come up";
        EXPECT_EQ(play.driver.preferences().GetInt("ZevoraDuVuzovoroTutorialProgressId", 1), 1);
    }
    Launch again(store);
    std::vector<Seen> seen;
    for (const std::string& line : opening) PlayLine(again, line, 0, seen);
    EXPECT_EQ(seen, (std::vector<Seen>{{Dizurevo, 1, 1}}));
    EXPECT_EQ(again.driver.preferences().GetInt("ZevoraDuVuzovoroTutorialProgressId", 1), 6);
    std::filesystem::remove(store);
}

}  // namespace
