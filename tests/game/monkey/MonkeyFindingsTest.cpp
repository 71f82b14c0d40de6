// What the monkey found, each played again the shortest way a player could come upon it.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Driver.h"
#include "FirstPlayRoute.h"
#include "HalvaneSetup.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "game/core/States.h"
#include "game/core/Tween.h"
#include "game/hub/Calendar.h"

namespace {

constexpr const char* kPanel = "CharacterCanvas/CharacterCanvasTotalLayer/NoneOpeningLayer/MultiContentPanel";

struct Play {
    std::ostringstream out;
    playtest::Driver driver;

    explicit Play(std::initializer_list<const char*> lines, playtest::Options options = {})
        : driver(options, std::make_unique<playtest::HalvaneSetup>()) {
        driver.SetOutput(out);
        for (const char* line : lines) driver.Execute(line);
    }
    float Scale(const char* object) { return driver.Find(object).transform().localScale().x; }
};

playtest::Options Offline() {
    playtest::Options options;
    options.offline = true;
    return options;
}

// Puts her on the ground at a mirror's front point, where it takes her in.
void PutAtFront(playtest::Driver& driver, const char* mirrorPath) {
    const engine::Transform& mirror = driver.world().Find(mirrorPath).transform();
    const engine::Vec3 front = mirror.position() - mirror.forward();
    driver.Execute("put " + std::to_string(front.x) + " 0 " + std::to_string(front.z));
}

// Plays a monkey's run again from its seed: any command that fails (`recover` finding no way back) fails
// the test with its message.
void Replay(unsigned seed, int edition, engine::RunningPlatform platform,
            std::initializer_list<const char*> lines) {
    playtest::Options options;
    options.seed = seed;
    options.edition = edition;
    options.platform = platform;
    std::ostringstream out;
    playtest::Driver driver(options, std::make_unique<playtest::HalvaneSetup>());
    driver.SetOutput(out);
    try {
        for (const char* line : lines) driver.Execute(line);
    } catch (const std::exception& e) {
        FAIL() << e.what();
    }
}

// The last upgrade on offer closes the skills panel by itself, its exit hidden meanwhile; the next panel
// must come with its exit again, or the player cannot leave it.
TEST(MonkeyFindings, APanelAfterTheSkillsPanelClosedItselfHasItsExit) {
    Play play{"pref FirstTimePlay 0",
              "pref CharacterLevel 2",
              "hub",
              "wait 3",
              "tap SkillsButton",
              "wait 2",
              "tap MysteriousProtectionUpgradeButton",
              "wait 6"};
    ASSERT_EQ(play.driver.game()->State(play.driver.world())["gameState"], 2) << "the skills panel stayed";
    for (const char* panel : {"SettingsButton", "SkillsButton"}) {
        play.driver.Execute(std::string("tap ") + panel);
        play.driver.Execute("wait 2");
        EXPECT_EQ(play.Scale("ExitContactButton"), 1.0f) << panel;
        play.driver.Execute("tap ExitContactButton");
        play.driver.Execute("wait 2");
        EXPECT_EQ(play.driver.game()->State(play.driver.world())["gameState"], 2) << panel;
    }
}

// The path-finding button tapped while a panel chosen a moment before is on its way: the two panels must
// not both open, as closing one takes the one screen animation from the other, which then stops half
// open with its exit off the screen.
TEST(MonkeyFindings, PathFindingWaitsForAPanelOnItsWay) {
    Play play{"pref FirstTimePlay 0",  "hub",   "wait 3", "tap MagnetButton", "step 8",
              "tap PathfindingButton", "wait 3"};
    EXPECT_EQ(play.Scale("MultiContentPanel"), 1.0f);
    EXPECT_EQ(play.Scale("PathFindingLayer"), 0.0f);
    play.driver.Execute("tap PathfindingBackgroungButton");
    play.driver.Execute("wait 3");
    EXPECT_EQ(play.Scale("MultiContentPanel"), 1.0f);
    play.driver.Execute("tap ExitContactButton");
    play.driver.Execute("wait 3");
    EXPECT_EQ(play.Scale("MultiContentPanel"), 0.0f);
    EXPECT_EQ(play.driver.game()->State(play.driver.world())["gameState"], 2);
}

// A later play's language panel that the game had already left for the hub when its glass moved away
// took the first play's way out, into the main tutorial's content, which a later play no longer has:
// the game stopped. Played again from the run where the monkey found it.
TEST(MonkeyFindings, TheLanguagePanelOfALaterPlayLeavesForTheHub) {
    Replay(119, 2, engine::RunningPlatform::Desktop,
           {"pref FirstTimePlay 0", "pref CharacterLevel 30", "hub", "monkey 19700"});
}

// A panel's wrap that began as the panel had just shut went on below nothing (its scale fell to -7 within
// two seconds), for ever, and no panel could open again. Played again from the run where the monkey
// found it.
TEST(MonkeyFindings, AWrapEndsEvenBelowNothing) {
    Replay(104, 2, engine::RunningPlatform::Android,
           {"pref FirstTimePlay 0", "pref CharacterLevel 15", "hub", "monkey 5811", "recover 60"});
}

// The back key's quit panel, opened in the second after another centre panel shut, lost its mode to that
// panel's late return of the hub's controls: it stayed on screen and its No no longer closed it.
TEST(MonkeyFindings, AQuitPanelOpenedAsTheLastPanelLeftStillCloses) {
    playtest::Options android;
    android.platform = engine::RunningPlatform::Android;
    Play play{{"pref FirstTimePlay 0", "hub", "wait 3", "key back", "wait 2", "tap NoExitButton", "wait 0.95",
               "key back", "wait 2"},
              android};
    ASSERT_EQ(play.Scale(kPanel), 1.0f) << "the quit panel did not open again";
    play.driver.Execute("tap NoExitButton");
    play.driver.Execute("wait 2");
    EXPECT_EQ(play.Scale(kPanel), 0.0f);
}

// A hub panel chosen while the path-finding panel waited to open: both took the one screen animation in
// turn and the chosen panel stopped part-way, its exit off the screen.
TEST(MonkeyFindings, APanelChosenWhileThePathFindingPanelWaitsOpensWhole) {
    Play play{"pref FirstTimePlay 0", "hub",   "wait 3", "tap PathfindingButton", "wait 0.2",
              "tap CalendarButton",   "wait 3"};
    EXPECT_EQ(play.Scale(kPanel), 1.0f);
    EXPECT_EQ(play.Scale("PathFindingLayer"), 0.0f);
}

// The first play's lessons show some widgets they do not want tapped yet (the magnet's button once the
// magnet has gathered, while the lesson points at path finding). Tapped all the same, the magnet's panel
// opened without its exit, and path finding waited for that panel to close: nothing answered any more.
TEST(MonkeyFindings, AWidgetTheLessonOnlyShowsTakesNoTouch) {
    Play play({}, Offline());
    playtest::Driver& driver = play.driver;
    // The new player's route up to the lesson on path finding.
    const bool there = first_play::PlayUpTo(driver, "until tutorialProgressId 39", true);
    ASSERT_TRUE(there) << "the route no longer waits for the lesson on path finding";
    for (const char* line : {"wait 3", "tap MagnetButton", "wait 2"}) driver.Execute(line);
    EXPECT_EQ(driver.game()->State(driver.world())["gameState"], 2) << "the magnet's panel opened";
    EXPECT_EQ(driver.Find("MultiContentPanel").transform().localScale().x, 0.0f);
    driver.Execute("tap PathfindingButton");
    EXPECT_NO_THROW(driver.Execute("until tutorialProgressId 42 20"));
}

// A second tap on a panel's exit left a late wrap behind; a panel chosen just after the first wrap ended
// was wrapped by it before it could show, and the next one chosen opened without a mode, so that its exit
// no longer closed it.
TEST(MonkeyFindings, ALateWrapLeavesTheNextPanelAlone) {
    Play play{"pref FirstTimePlay 0",
              "hub",
              "wait 3",
              "tap SettingsButton",
              "wait 2",
              "tap ExitContactButton",
              "step 8",
              "tap ExitContactButton",
              "step 11",
              "tap SkillsButton",
              "step 3",
              "tap MagnetButton",
              "wait 3",
              "tap ExitContactButton",
              "wait 3"};
    EXPECT_EQ(play.driver.game()->State(play.driver.world())["gameState"], 2);
    EXPECT_EQ(play.Scale(kPanel), 0.0f);
}

// Sent from afar to the Mirror of Purification in the view from behind her while the mirror rode high:
// the flight aims a little above the mirror, and on the hub's ground she never came near enough to land.
// She hung there unseen for ever, and nothing answered.
TEST(MonkeyFindings, AFlightToAMirrorRidingHighLands) {
    Play play{"pref FirstTimePlay 0",
              "hub",
              "wait 3",
              "tap CameraSwitchingButton",
              "wait 5",
              "tap PathfindingButton",
              "wait 2",
              "tap MirrorOfPurificationButton",
              "wait 12"};
    EXPECT_EQ(play.Scale("Character"), 1.0f);
    EXPECT_EQ(play.driver.game()->State(play.driver.world())["gameState"], 13) << "not at the fountains";
}

// A hub panel chosen while bought energies were still on their way to the bar was never shown, yet it
// stayed chosen: no hub panel opened again.
TEST(MonkeyFindings, APanelChosenDuringAPurchaseDoesNotBlockTheNext) {
    playtest::Options options;
    options.edition = 3;
    Play play{
        {"pref FirstTimePlay 0", "hub", "wait 3", "tap PathfindingButton", "wait 2",
         "tap MirrorOfTradeButton", "wait 8", "tap PositiveEnergy30BuyButton", "wait 0.3",
         "tap ExitContactButton", "wait 3", "tap SettingsButton", "wait 15", "tap SettingsButton", "wait 2"},
        options};
    EXPECT_EQ(play.Scale(kPanel), 1.0f);
    EXPECT_EQ(play.driver.game()->State(play.driver.world())["gameState"], 10);
}

// A hub panel chosen just as the path-finding panel began to grow stopped it part-way, yet its mirrors
// still answered: a mirror chosen there sent her off behind the hub panel, and the walk given up on the
// way left the mirror chosen, the stick waiting for it and every panel refused.
TEST(MonkeyFindings, AHubPanelWaitsForThePathFindingPanelOnItsWay) {
    Play play{"pref FirstTimePlay 0", "hub",   "wait 3", "tap PathfindingButton", "step 16",
              "tap SettingsButton",   "wait 2"};
    EXPECT_EQ(play.Scale("PathFindingLayer"), 1.0f);
    EXPECT_EQ(play.Scale(kPanel), 0.0f);
    EXPECT_EQ(play.driver.game()->State(play.driver.world())["gameState"], 2);
}

// A tap at the screen's edge as the language panel's glass swept in, before the panel showed, chose a
// language: the glass left with the panel unseen at the screen's centre, where its buttons went on
// answering every tap in the hub and closed the hub's panels under the player's finger.
TEST(MonkeyFindings, TheLanguagePanelAnswersOnceItShows) {
    Play play{"pref FirstTimePlay 0",  "hub",     "wait 3",
              "tap PathfindingButton", "wait 2",  "tap MirrorOfLanguageButton",
              "until gameState 8 10",  "step 42", "touch 5 down 50 460",
              "touch 5 up 50 460",     "wait 4"};
    EXPECT_EQ(play.driver.game()->State(play.driver.world())["gameState"], 8) << "chosen before it showed";
    EXPECT_GT(play.driver.Find("LanguageSelectionPanel").Get<engine::Group>().opacity(), 0.9f);
    play.driver.Execute("tap EnglishButton");
    play.driver.Execute("wait 3");
    EXPECT_EQ(play.driver.game()->State(play.driver.world())["gameState"], 2);
}

// In a first play past the first mirror, a use of the magnet hid the panels' exit and no panel brought it
// back: the calendar opened with no way to close it. Played again from the run where the monkey found it.
TEST(MonkeyFindings, AFirstPlaysPanelsKeepTheirExitAfterTheMagnet) {
    Replay(4031, 2, engine::RunningPlatform::Desktop, {"hub", "monkey 25000", "recover 180"});
}

// The back key pressed while the path-finding panel grew hid it, yet it went on growing from nothing and
// opened beside the quit panel; a mirror chosen there took the one screen animation from the quit panel,
// which stopped part-way with the hub's controls away and its No (that answers only on an open panel)
// dead. Found by seed 3036 (edition 1, android, after Introspection 4) at step 8430; these are its inputs.
TEST(MonkeyFindings, BackKeyWhileThePathFindingPanelGrowsOpensTheWholeQuitPanel) {
    playtest::Options android;
    android.platform = engine::RunningPlatform::Android;
    Play play{{"pref FirstTimePlay 0", "hub", "wait 3", "tap PathfindingButton", "step 17", "key back",
               "step 13", "tap MirrorOfFreedomButton", "wait 3"},
              android};
    EXPECT_EQ(play.Scale("PathFindingLayer"), 0.0f);
    ASSERT_EQ(play.Scale(kPanel), 1.0f) << "the quit panel stopped part-way";
    play.driver.Execute("tap NoExitButton");
    play.driver.Execute("wait 3");
    EXPECT_EQ(play.Scale(kPanel), 0.0f);
    EXPECT_EQ(play.Scale("MainLayer"), 1.0f);
    EXPECT_EQ(play.driver.game()->State(play.driver.world())["locked"], false);
}

// A signing tapped just after the calendar's exit: the panel shut while the stamp played, and the bonus
// then waited for a closing that had come and gone, while every panel, path finding and the back key
// waited for the bonus. The calendar chosen again meanwhile stayed chosen, unseen. Found by seed 9068.
TEST(MonkeyFindings, ASigningJustAfterTheCalendarsExitPaysAndLetsThePanelsOpen) {
    struct Case {
        const char* name;
        std::vector<const char*> meanwhile;
    };
    const Case cases[] = {
        {"left alone", {}},
        {"calendar chosen again", {"step 9", "tap CalendarButton"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play play{"pref FirstTimePlay 0",  "hub",     "wait 3",           "tap CalendarButton", "wait 2",
                  "tap ExitContactButton", "step 11", "tap SigningButton"};
        for (const char* line : c.meanwhile) play.driver.Execute(line);
        play.driver.Execute("wait 10");
        play.driver.Execute("tap SettingsButton");
        play.driver.Execute("wait 2");
        EXPECT_EQ(play.Scale(kPanel), 1.0f);
        EXPECT_EQ(play.driver.game()->State(play.driver.world())["gameState"], 10);
    }
}

// The list's exit, not yet faded in, answers while the list grows on the way into a mirror world; tapped
// then, it closed the list in the world's entering state, which leads nowhere: nothing answered any more.
// Found by seed 9064, where `recover` tapped it.
TEST(MonkeyFindings, TheListsExitTappedWhileTheListGrowsLeavesItOpen) {
    Play play{"pref FirstTimePlay 0",
              "pref ZevoraDuVuzovoroState 1",
              "hub",
              "wait 3",
              "tap PathfindingButton",
              "wait 2",
              "tap ZevoraDuVuzovoroButton",
              "until gameState 16 30"};
    // Tapped a step before the list is whole: earlier, the growing list carries the exit away from under
    // the finger before it lifts.
    constexpr int kPatience = 900;  // steps of the walk-in
    constexpr float kNearlyWhole = 0.8f;
    for (int i = 0; i < kPatience && play.Scale("LevelSelectionLayer") < kNearlyWhole; ++i)
        play.driver.Step();
    ASSERT_GE(play.Scale("LevelSelectionLayer"), kNearlyWhole) << "the list never showed";
    ASSERT_EQ(play.driver.game()->State(play.driver.world())["gameState"], 16);
    play.driver.Execute("tap ExitLevelSelectionButton");
    play.driver.Execute("wait 3");
    EXPECT_EQ(play.driver.game()->State(play.driver.world())["gameState"], 17);
    EXPECT_EQ(play.Scale("LevelSelectionLayer"), 1.0f);
    play.driver.Execute("tap ExitLevelSelectionButton");
    EXPECT_NO_THROW(play.driver.Execute("until gameState 2 20"));
}

// The new player's first level, its time run out: the lesson waited for the column that only a level
// won in time raises, so that nothing pointed at the finish panel's list; left through the list, the
// first play had nothing more to say, and at the fountains no stick to walk away. Found by seed 20000.
TEST(MonkeyFindings, TheFirstLevelsTimeRunOutStillLeadsTheLessonOn) {
    Play play({}, Offline());
    playtest::Driver& driver = play.driver;
    // The new player's route up to the walk through the first level, which is left undone.
    const bool there = first_play::PlayUpTo(driver, "walk 55 203", false);
    ASSERT_TRUE(there) << "the route no longer walks through the first level";
    driver.Execute("wait 170");
    ASSERT_EQ(driver.game()->State(driver.world())["outcome"], "timeout");
    EXPECT_NO_THROW(driver.Execute("until tutorialProgressId 52 10"));
    driver.Execute("tap FinishedListButton");
    EXPECT_NO_THROW(driver.Execute("until tutorialProgressId 55 30"));
}

// The energy bar's lesson waits for a tap on the bar, which only its clear button over the picture takes:
// `recover` must tap that, or a run left at the lesson is reported stuck though a player goes on at once.
TEST(MonkeyFindings, RecoverGoesOnWithTheEnergyBarsLesson) {
    Play play({}, Offline());
    playtest::Driver& driver = play.driver;
    const bool there = first_play::PlayUpTo(driver, "until tutorialProgressId 37", true);
    ASSERT_TRUE(there) << "the route no longer waits for the energy bar's lesson";
    try {
        driver.Execute("recover 20");
    } catch (const std::exception& e) {
        FAIL() << e.what();
    }
    EXPECT_NE(driver.game()->State(driver.world())["tutorialProgressId"], 37);
}

// The wing carousel has no way back, and a locked set shows no select button: a player swipes back to the
// first set, which is never locked, and leaves by the flight it leads to.
TEST(MonkeyFindings, AWingCarouselLeftOnALockedSetIsLeftByTheFirstSet) {
    playtest::Options options;
    options.seed = 9126;
    options.edition = 3;
    Play play({"pref FirstTimePlay 0", "pref ZevoraDuVuzovoroState 1", "pref IllusionLevel1 0", "hub",
               "enter illusion 1", "monkey 20000"},
              options);
    auto& world = play.driver.world();
    ASSERT_EQ(play.driver.game()->State(world)["cameraMode"], 13) << "the run no longer ends in the carousel";
    play.driver.Execute("recover 180");
    EXPECT_EQ(play.driver.game()->State(world)["gameState"], 2);
}

// The path-finding panel begins to grow a step after its delay has run out, with no size yet in that step: a
// hub panel chosen then was taken all the same. The list opened over it, a mirror chosen there took the one
// screen animation from it, and the game stayed in the hub panel's state with no panel to be seen, the
// stick and every button dead. Found by seed 23041 (edition 2, after Illusion 2).
TEST(MonkeyFindings, AHubPanelChosenAsThePathFindingPanelBeginsToGrowIsRefused) {
    Play play{"pref FirstTimePlay 0", "hub", "wait 3", "tap PathfindingButton"};
    playtest::Driver& driver = play.driver;
    const auto magnet = driver.Locate(driver.Find("MagnetButton"));
    ASSERT_TRUE(magnet);
    const std::string at = std::to_string(magnet->x) + " " + std::to_string(magnet->y);
    // Held down until the growth is due, let go in the step where it starts.
    driver.Execute("touch 5 down " + at);
    const auto& tween = driver.world().Find("Scripts").Get<game::Tween>();
    for (int i = 0; i < 30 && tween.tweenState != game::TweenState::PathfindingPanelExpanding; ++i)
        driver.Step();
    ASSERT_EQ(play.Scale("PathFindingLayer"), 0.0f) << "not the step before the panel grows";
    driver.Execute("touch 5 up " + at);
    driver.Execute("wait 1");
    EXPECT_EQ(play.Scale("PathFindingLayer"), 1.0f);
    driver.Execute("tap MirrorOfLanguageButton");
    driver.Execute("wait 4");
    EXPECT_EQ(driver.game()->State(driver.world())["gameState"], 8) << "not at the language panel";
}

// The back key's question leaves the game in the hub, and a mirror she stood in reach of (a floating mirror
// bobs into reach of one who stands still) took her in under it: the question stayed over the fountains
// with its answers dead. Found by seed 26100 (edition 1, android, after Illusion 1).
TEST(MonkeyFindings, AMirrorWaitsForTheQuitQuestionToGo) {
    playtest::Options android;
    android.platform = engine::RunningPlatform::Android;
    Play play{{"pref FirstTimePlay 0", "hub", "wait 3", "key back", "wait 2"}, android};
    playtest::Driver& driver = play.driver;
    ASSERT_EQ(play.Scale(kPanel), 1.0f) << "the quit panel did not open";
    PutAtFront(driver, "Mirrors/VaveroRoZavizadedovoz");
    driver.Execute("wait 1");
    EXPECT_EQ(driver.game()->State(driver.world())["gameState"], 2) << "taken in under the question";
    driver.Execute("tap NoExitButton");
    driver.Execute("wait 2");
    EXPECT_EQ(play.Scale(kPanel), 0.0f);
    EXPECT_EQ(driver.game()->State(driver.world())["gameState"], 3) << "not taken in once it had gone";
}

// The Mirror of Trade leaves the path-finding list where it is when it takes her in, and the list's mirrors
// went on answering: one chosen while the shop's panel grew took the screen animation from it, and the panel
// stopped short of open, where its exit does not answer. Found by seed 50087 (edition 3, after Illusion 3).
TEST(MonkeyFindings, TheListsMirrorsAnswerOnlyInTheHub) {
    Play play{"pref FirstTimePlay 0", "hub", "wait 3", "tap PathfindingButton", "wait 2"};
    playtest::Driver& driver = play.driver;
    ASSERT_EQ(play.Scale("PathFindingLayer"), 1.0f);
    PutAtFront(driver, "Mirrors/MirrorOfTrade");
    const auto& tween = driver.world().Find("Scripts").Get<game::Tween>();
    for (int i = 0; i < 90 && tween.tweenState != game::TweenState::MultiContentPanelExpanding; ++i)
        driver.Step();
    ASSERT_EQ(tween.tweenState, game::TweenState::MultiContentPanelExpanding)
        << "the shop's panel did not open";
    driver.Execute("tap MirrorOfPurificationButton");
    driver.Execute("wait 3");
    EXPECT_EQ(play.Scale(kPanel), 1.0f) << "the shop's panel stopped part-way";
    driver.Execute("tap ExitContactButton");
    driver.Execute("wait 3");
    EXPECT_EQ(driver.game()->State(driver.world())["gameState"], 2);
}

// A run that ended as a flight's lesson came up: the lesson hides the pause button until its card is
// answered, and the way back must answer the card first. Played again from the run where the monkey found
// it.
TEST(MonkeyFindings, AFlightsLessonIsAnsweredOnTheWayBack) {
    Replay(52155, 2, engine::RunningPlatform::Desktop,
           {"pref FirstTimePlay 0", "pref CharacterLevel 16", "hub", "monkey 30000", "recover 180"});
}

// A first play's lessons hold the screen, and a hub mirror walked into away from the lesson that leads there
// opened what the player could not leave: the fountains with no stick, the shop with no exit, the contact
// and language panels under the lesson's layer. Found by seed 53182 (edition 2, first play): on the way to
// the first mirror she walked into the fountains and, once they waited, into the shop.
TEST(MonkeyFindings, AFirstPlaysMirrorsWaitForTheirLessons) {
    struct Case {
        const char* stop;  // the route's line she stops at, and whether it is played
        bool played;
        float wait;  // seconds more, for the fountains' cooldown
        const char* mirror;
    };
    const Case cases[] = {
        {"until tutorialProgressId 48 60", false, 0, "Mirrors/MirrorOfPurification"},  // to the first mirror
        {"until tutorialProgressId 48 60", false, 0, "Mirrors/MirrorOfTrade"},
        {"until tutorialProgressId 48 60", false, 0, "Mirrors/MirrorOfLanguage"},
        {"until tutorialProgressId 71 30", false, 0, "Mirrors/MirrorOfContact"},  // back from the fountains
        {"until tutorialProgressId 85 20", true, 0, "Mirrors/MirrorOfLanguage"},  // the skills' lesson
        {"until tutorialProgressId 85 20", true, 600, "Mirrors/MirrorOfPurification"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stop) + ", " + c.mirror);
        Play play{{}, Offline()};
        playtest::Driver& driver = play.driver;
        ASSERT_TRUE(first_play::PlayUpTo(driver, c.stop, c.played));
        driver.Execute("wait " + std::to_string(1 + c.wait));
        PutAtFront(driver, c.mirror);
        driver.Execute("wait 3");
        EXPECT_NO_THROW(driver.Execute("recover 120"));
    }
}

// The calendar's bonus show, once its last icon has flown, hands the game back to the hub: it did so even
// with the calendar opened again meanwhile, and a mirror then took her in from under the open panel, which
// hid the mirror world's walk. Found by seed 58195 (edition 1, just after the first play).
TEST(MonkeyFindings, TheCalendarOpenedAgainDuringItsBonusKeepsItsState) {
    Play play{"pref FirstTimePlay 0", "hub", "wait 3", "tap CalendarButton", "wait 2", "tap SigningButton"};
    playtest::Driver& driver = play.driver;
    const auto& calendar = driver.world().Find("Scripts").Get<game::Calendar>();
    for (int i = 0; i < 600 && !calendar.startPlayingBonusTween; ++i) driver.Step();
    ASSERT_TRUE(calendar.startPlayingBonusTween) << "the bonus did not start";
    // The last icon has flown: the panels answer again, a second before the show hands the hub back.
    for (int i = 0; i < 600 && calendar.startPlayingBonusTween; ++i) driver.Step();
    driver.Execute("tap CalendarButton");
    for (int i = 0; i < 600 && calendar.startPlayingCalendarButtonTween; ++i) {
        driver.Step();
        if (play.Scale(kPanel) == 1.0f) {
            ASSERT_EQ(driver.game()->State(driver.world())["gameState"], 9) << "step " << i;
        }
    }
    EXPECT_FALSE(calendar.startPlayingCalendarButtonTween) << "the bonus did not end";
}

// The first level's lesson card, closing after the step that had shown the main tutorial's layer again, hid
// the layer by its scale (as each start of a level does), and the main tutorial's later fades brought back
// only its opacity: at the fountains its text and its Yes stayed unseen, and the stick waits for that Yes.
// Played again from the run where the monkey found it, a first play joined on the way to the first mirror.
TEST(MonkeyFindings, TheMainTutorialsFadesShowItsLayerAgain) {
    playtest::Options options;
    options.seed = 60104;
    options.edition = 3;
    options.platform = engine::RunningPlatform::Android;
    Play play{{}, options};
    ASSERT_TRUE(first_play::PlayUpTo(play.driver, "until tutorialProgressId 48 60", false));
    play.driver.Execute("monkey 20000");
    EXPECT_NO_THROW(play.driver.Execute("recover 180"));
}

// The pause button answered under the pause panel. Tapped as the panel went back into it after Continue,
// it opened the panel again without holding the button, and the button answered on. Tapped then and followed
// at once by the way out of the mirror world, it began the panel's growth half a second later against the
// panel's closing on the way out, and both stopped part-way, in the leaving state with nothing answering.
// Found by seed 59161 (edition 3, in Illusion 5).
TEST(MonkeyFindings, ThePauseButtonWaitsForItsPanelToGo) {
    Play play{"pref FirstTimePlay 0",
              "pref ZevoraDuVuzovoroState 1",
              "pref IllusionLevel5 0",
              "pref ZevoraDuVuzovoroTutorialProgressId 16",
              "hub",
              "enter illusion 5",
              "wait 2",
              "tap PauseButton",
              "wait 2",
              "tap ContinueButton",
              "wait 0.6",
              "tap PauseButton",
              "wait 1.5"};
    EXPECT_EQ(play.Scale("LevelSelectionLayer"), 0.0f) << "the pause panel came back";
    for (const char* line :
         {"tap PauseButton", "tap ExitMirrorButton", "wait 2", "tap ExitMirrorButton", "wait 8"})
        play.driver.Execute(line);
    EXPECT_EQ(play.driver.game()->State(play.driver.world())["gameState"], 2) << "not back in the hub";
}

}  // namespace
