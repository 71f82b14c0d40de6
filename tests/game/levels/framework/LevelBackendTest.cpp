// The level run controller in the real game through the playtest driver: the HUD stars, the end of a
// walking level with its stored result and the unlocking of the next level (boss levels by edition), the
// page a list opens on and the world its heading names, and the finish panel's sequence up to its buttons.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "LevelPlay.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/levels/framework/HourglassTimer.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/levels/introspection/VaveroRoZavizadedovozGameLogicOne.h"
#include "game/ui/CharacterCanvas.h"

namespace {

struct LevelRun : fixture::ScenePlay {
    explicit LevelRun(int edition = 1) : ScenePlay(Options(edition)) {
        Run("pref FirstTimePlay 0\npref VaveroRoZavizadedovozTutorialProgressId 26");
    }
    static playtest::Options Options(int edition) {
        playtest::Options o;
        o.edition = edition;
        return o;
    }
    int Stored(const std::string& key) { return driver.preferences().GetInt(key, -100); }
    /// Opens Introspection levels 1 to `last` as finished without stars.
    void OpenLevels(int last) {
        for (int level = 1; level <= last; ++level)
            Run("pref IntrospectionLevel" + std::to_string(level) + " 0");
    }
    /// The HUD stars of a level script's calls, one call per id in a frame, then `frames` frames. The level's
    /// own script is stopped first, or its live stars would answer the count, which stays at zero here.
    void Stars(std::initializer_list<int> ids, int frames) {
        auto& levelScripts = driver.world().Find("LevelScripts");
        if (auto* script = levelScripts.TryGet<game::VaveroRoZavizadedovozGameLogicOne>())
            script->SetEnabled(false);
        for (int id : ids) backend().PlayLevelStarAnimation(id);
        driver.Step(frames);
    }
    /// Walks her onto the level's destination: the real finish test ends the level.
    void ReachGoal() {
        Run("show OtherLevelObjects/Destination");
        const auto at = Last()["position"];
        Run("put " + std::to_string(double(at[0])) + " 0 " + std::to_string(double(at[2])) + "\nstep 2");
    }
};

// Enough frames for a star to grow or shrink through its 16 steps.
constexpr int kStarFrames = 20;

TEST(LevelBackend, HudStarsFollowTheNewestRequestAndNeverKeepAStarThatWasLost) {
    LevelRun run;
    run.Run("hub\nenter introspection 1");
    game::LevelBackend& backend = run.backend();
    engine::Transform& first = *run.canvas().levelEvluationStarOneTransform;

    // Shown, then lost and earned again in one frame: the newer request wins instead of both stalling.
    run.Stars({1}, kStarFrames);
    ASSERT_EQ(backend.starValue, 1);
    run.Stars({4, 1}, kStarFrames);
    EXPECT_EQ(backend.starValue, 1);
    EXPECT_EQ(first.localScale().x, 1.0f);
    EXPECT_FALSE(backend.showFirstStar || backend.hideFirstStar) << "no request is left pending";

    // Two stars lost together finish in the same frame: none is left, whatever the order of the hides.
    run.Stars({2}, kStarFrames);
    ASSERT_EQ(backend.starValue, 2);
    run.Stars({4, 5}, kStarFrames);
    EXPECT_EQ(backend.starValue, 0);
    EXPECT_EQ(first.localScale().x, 0.0f);
}

TEST(LevelBackend, AFinishStoresTheBetterResultAndOpensTheNextLevel) {
    const struct {
        int stored;  // the level's stored stars before the run
        int earned;
        int expected;
    } cases[] = {{3, 1, 3}, {1, 2, 2}, {0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("stored " + std::to_string(c.stored) + ", earned " + std::to_string(c.earned));
        LevelRun run;
        run.Run("pref IntrospectionLevel1 " + std::to_string(c.stored) + "\nhub\nenter introspection 1");
        for (int star = 1; star <= c.earned; ++star) run.Stars({star}, kStarFrames);
        run.ReachGoal();
        EXPECT_FALSE(run.backend().levelStarted);
        run.Run("wait 3");
        EXPECT_EQ(run.Stored("IntrospectionLevel1"), c.expected);
        EXPECT_EQ(run.Stored("IntrospectionLevel2"), 0) << "the next level is open";
        EXPECT_TRUE(run.canvas().finishedNextButton->object().activeSelf());
        EXPECT_EQ(run.backend().numberOfAvailableIntrospectionLevels, 2);
        // Two of thirty levels open: the mirror's share, whole percent, stored and kept for its banner.
        EXPECT_EQ(run.driver.preferences().GetFloat("VaveroRoZavizadedovozProgress", -1), 6.0f);
        EXPECT_EQ(run.scripts().Get<game::Attributes>().vaveroRoZavizadedovozProgress, 6.0f);
    }
}

TEST(LevelBackend, ATimeOutStillStoresTheStarsAndOpensTheNextLevel) {
    LevelRun run;
    run.Run("hub\nenter introspection 1");
    run.Stars({1}, kStarFrames);
    run.Run("until outcome timeout 200\nwait 3");
    EXPECT_EQ(run.Stored("IntrospectionLevel1"), 1);
    EXPECT_EQ(run.Stored("IntrospectionLevel2"), 0);
    EXPECT_EQ(run.Stored("IntrospectionLevel1Record"), -100) << "no record is taken when the time ran out";
}

TEST(LevelBackend, BossLevelOpensOnlyAtTheCharacterLevelOfTheEdition) {
    // She enters one level short of the boss level's condition and may grow during level 9, as its
    // energy would make her.
    const struct {
        int edition;
        int characterLevel;  // at the finish
        bool opens;
    } cases[] = {{1, 9, false}, {1, 10, true}, {2, 5, true}, {2, 4, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("edition " + std::to_string(c.edition) + ", character level " +
                     std::to_string(c.characterLevel));
        LevelRun run(c.edition);
        run.OpenLevels(9);
        const int required = c.edition == 1 ? 10 : 5;
        run.Run("pref CharacterLevel " + std::to_string(required - 1) + "\nhub\nenter introspection 9");
        run.scripts().Get<game::Attributes>().characterLevel = c.characterLevel;
        run.ReachGoal();
        run.Run("wait 3");
        EXPECT_EQ(run.Stored("IntrospectionLevel10"), c.opens ? 0 : -100);
        EXPECT_EQ(run.canvas().finishedNextButton->object().activeSelf(), c.opens);
        EXPECT_EQ(run.canvas().mirrorOfIntrospctionLevel10ConditionText->object().activeSelf(), !c.opens);
    }
}

TEST(LevelBackend, AClosedBossLevelOpensOnTheNextEntryOnceTheCharacterHasGrown) {
    LevelRun run;
    run.OpenLevels(9);
    run.Run(
        "pref CharacterLevel 10\nhub\ntap MainLayer/PathfindingButton\nwait 1\ntap "
        "VaveroRoZavizadedovozButton\n"
        "until gameState 4 60");
    EXPECT_EQ(run.Stored("IntrospectionLevel10"), 0);
    EXPECT_EQ(run.backend().numberOfAvailableIntrospectionLevels, 10);
    EXPECT_EQ(run.canvas().mirrorOfIntrospctionLevel10ConditionText->text(), "Unlock: Your character Lv.10");
}

TEST(LevelBackend, AListOpensOnThePageOfItsHighestOpenLevel) {
    // A full walk into the world: ten open levels put the boss level, alone on page 2, in view.
    LevelRun run;
    run.OpenLevels(10);
    run.Run(
        "hub\ntap MainLayer/PathfindingButton\nwait 1\ntap VaveroRoZavizadedovozButton\nuntil gameState 4 "
        "60\n"
        "wait 4");
    game::LevelBackend& backend = run.backend();
    EXPECT_EQ(backend.currentPageId, 2);
    // The glide ends with the page exactly in the middle, and so does the snap after a drag toward page 1.
    engine::Transform& content = *run.canvas().mirrorLevelScrollViewContentTransform;
    EXPECT_FLOAT_EQ(content.localPosition().x, -1366.0f);
    std::string drag = "touch 1 down 300 400\n";
    for (int x = 340; x <= 500; x += 40) drag += "step 1\ntouch 1 move " + std::to_string(x) + " 400\n";
    run.Run(drag + "step 1\ntouch 1 up 500 400\nstep 1");
    EXPECT_GT(content.localPosition().x, -1366.0f + 100.0f) << "the drag did not move the list";
    run.Run("wait 6");
    EXPECT_EQ(backend.currentPageId, 1);
    EXPECT_FLOAT_EQ(content.localPosition().x, 0.0f);

    const struct {
        int open;
        int page;
    } pages[] = {{1, 1}, {9, 1}, {10, 2}, {11, 3}, {19, 3}, {20, 4}, {21, 5}, {29, 5}, {30, 6}};
    for (const auto& p : pages) {
        backend.numberOfAvailableIntrospectionLevels = p.open;
        backend.CalculateSuitablePageId();
        EXPECT_EQ(backend.currentPageId, p.page) << p.open << " open levels";
    }
    run.scripts().Get<game::Attributes>().gameState = game::GameState::FreedomLevelList;
    for (const auto& [open, page] : {std::pair{9, 1}, std::pair{10, 2}}) {
        backend.numberOfAvailableFreedomLevels = open;
        backend.CalculateSuitablePageId();
        EXPECT_EQ(backend.mirrorOfFreedomCurrentPageId, page);
    }
}

TEST(LevelBackend, TheStarsWonOnAListButtonStandCentredUnderItsNumber) {
    LevelRun run;
    run.Run("hub\nenter introspection 1");  // the list's buttons are wired with the level scene
    ASSERT_GT(run.backend().vaveroRoZavizadedovozLevelButtons.size(), 5u);
    engine::Object& button = run.backend().vaveroRoZavizadedovozLevelButtons[5]->object();
    // Each state after another, so that a star left where an earlier state put it shows.
    for (int won : {3, 1, 2, 0, 3, 2}) {
        run.backend().UpdateLevelButtonStateImage(1, 5, won);
        std::vector<float> xs;
        for (engine::Object* child : button.children())
            if (child->name == "Star" && child->transform().localScale().x > 0)
                xs.push_back(child->transform().localPosition().x);
        ASSERT_EQ(static_cast<int>(xs.size()), won);
        float sum = 0;
        for (float x : xs) sum += x;
        EXPECT_NEAR(sum, 0.0f, 0.01f) << won << " stars lean to one side";
        for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], 30.0f, 0.01f) << won;
    }
}

TEST(LevelBackend, EachListIsHeadedByItsWorldsName) {
    LevelRun run;
    run.Run("pref LanguageId 4\nhub");
    game::CharacterCanvas& canvas = run.canvas();
    const struct {
        game::GameState state;
        const char* walking;  // the heading of the walking worlds' list
    } lists[] = {{game::GameState::EnteringIntrospection, "Vavero ro Zavizadedovoz"},
                 {game::GameState::IntrospectionLevel, "Vavero ro Zavizadedovoz"},
                 {game::GameState::EnteringIllusion, "Zevora du Vuzovoro"},
                 {game::GameState::IllusionLevelList, "Zevora du Vuzovoro"}};
    for (const auto& l : lists) {
        run.scripts().Get<game::Attributes>().gameState = l.state;
        run.backend().ShowLevelSelectionPanel();
        EXPECT_EQ(canvas.levelSelectionTitle->text(), l.walking) << static_cast<int>(l.state);
        EXPECT_EQ(canvas.mirrorOfFreedomLevelSelectionTitle->text(), "Zevire di Vuvovaz");
    }
}

TEST(LevelBackend, TheFinishPanelReachesItsButtons) {
    const struct {
        int stars;
        bool reward;  // the reward panel and the record follow
    } cases[] = {{0, false}, {1, false}, {3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.stars) + " stars");
        LevelRun run;
        // Some seconds into the level: the sand runs once the hourglass has turned upright.
        run.Run("pref IntrospectionLevel1Record 5\nhub\nenter introspection 1\nwait 4");
        for (int star = 1; star <= c.stars; ++star) run.Stars({star}, kStarFrames);
        run.ReachGoal();
        const float left = run.scripts().Get<game::HourglassTimer>().remainingTime;
        run.Run("wait 14");
        game::CharacterCanvas& canvas = run.canvas();
        EXPECT_EQ(canvas.levelSelectionLayerTransform->localScale().x, 1.0f);
        EXPECT_EQ(canvas.finishedListButtonCanvasGroup->opacity(), 1.0f);
        EXPECT_EQ(canvas.finishedNextButtonCanvasGroup->opacity(), 1.0f);
        EXPECT_EQ(canvas.finishedStarThreeTransform->localScale().x, c.stars == 3 ? 1.0f : 0.0f);
        EXPECT_EQ(canvas.remainingTimeRewardPanelTransform->object().activeSelf(), c.reward);
        EXPECT_EQ(canvas.recordContentCanvasGroup->opacity(), c.reward ? 1.0f : 0.0f);
        EXPECT_EQ(run.Stored("IntrospectionLevel1Record"), c.reward ? static_cast<int>(left) : 5);
        // The row of stars, each on its place: over the reward panel when it comes, else midway between
        // the title and the buttons' backdrop, with no empty band under it.
        engine::World& world = run.driver.world();
        const std::string panel =
            "CharacterCanvas/CharacterCanvasTotalLayer/NoneOpeningLayer/LevelSelectionLayer/";
        const auto bounds = [&](const std::string& path) {
            return world.Find(panel + path).Get<engine::Rect>().WorldBounds();
        };
        float rowTop = -1e9f, rowBottom = 1e9f;
        for (const engine::Transform* star :
             {canvas.finishedStarOneTransform.raw(), canvas.finishedStarTwoTransform.raw(),
              canvas.finishedStarThreeTransform.raw()}) {
            const std::string place =
                "LevelBackendContent/GameFinishContent/FinishStarPlaces/" + star->object().name + "Place";
            EXPECT_LT(glm::distance(star->position(), world.Find(panel + place).transform().position()),
                      0.01f);
            rowTop = std::max(rowTop, bounds(place).w);
            rowBottom = std::min(rowBottom, bounds(place).y);
        }
        const float titleBottom = bounds("LevelBackendContent/LevelBackendTitle").y;
        const float wellTop = bounds("LevelBackendContent/LevelBackendPanel").w;
        if (c.reward) {
            EXPECT_GT(rowBottom,
                      canvas.remainingTimeRewardPanelTransform->object().Get<engine::Rect>().WorldBounds().w);
        } else {
            EXPECT_NEAR(titleBottom - rowTop, rowBottom - wellTop, 12.0f) << "the row stands midway";
        }
        if (c.reward) {
            const engine::Transform& panel = *canvas.remainingTimeRewardPanelTransform;
            EXPECT_EQ(panel.localScale().x, 1.0f) << "the reward panel is in view";
            EXPECT_LT(glm::distance(panel.position(), run.backend().remainingTimeRewardPanelOriginalPosition),
                      2.5f);
            EXPECT_TRUE(canvas.newRecord->activeSelf());
            EXPECT_EQ(canvas.remainingTimeRewardText->text(), "00:00");
            const game::LevelBackend& b = run.backend();
            EXPECT_TRUE(b.playedFirstTierSound && b.playedSecondTierSound && b.playedThirdTierSound)
                << "more than 40 s left pays all three tiers";
        }

        // Restart closes the panel and rebuilds the level behind the white.
        run.Run("tap FinishedRestartButton\nwait 4");
        EXPECT_EQ(canvas.levelSelectionLayerTransform->localScale().x, 0.0f);
        EXPECT_TRUE(run.backend().levelStarted);
        EXPECT_EQ(run.backend().selectedLevelId, 1);
    }
}

TEST(LevelBackend, ThePausePanelHoldsTheLevelUntilContinueHasClosedIt) {
    LevelRun run;
    run.Run("hub\nenter introspection 1\nwait 4");
    game::LevelBackend& backend = run.backend();
    game::HourglassTimer& hourglass = run.scripts().Get<game::HourglassTimer>();
    engine::Transform& layer = *run.canvas().levelSelectionLayerTransform;

    run.Run("tap PauseButton\nstep 3");
    ASSERT_TRUE(backend.clickedPauseButton);
    backend.LateShowPausePanel();  // a second press while the panel is on its way
    run.Run("wait 1");
    EXPECT_EQ(layer.localScale().x, 1.0f);
    EXPECT_FALSE(hourglass.startHourglassTimer);
    const float paused = hourglass.remainingTime;
    run.Run("wait 3");
    EXPECT_EQ(hourglass.remainingTime, paused) << "the sand stands while the panel is up";

    run.Run("tap ContinueButton\nstep 20");
    EXPECT_FALSE(hourglass.startHourglassTimer) << "the countdown waits for the panel to close";
    run.Run("wait 1");
    EXPECT_EQ(layer.localScale().x, 0.0f);
    EXPECT_TRUE(hourglass.startHourglassTimer);
    EXPECT_FALSE(run.scripts().Get<game::Attributes>().characterActionLocked);

    // While a Restart is pending the pause button does nothing.
    run.Run("tap PauseButton\nwait 1.5\ntap RestartButton\nstep 2");
    ASSERT_TRUE(backend.levelResetting);
    backend.clickedPauseButton = false;
    backend.LateShowPausePanel();
    EXPECT_FALSE(backend.clickedPauseButton);
}

TEST(LevelBackend, ExitMirrorLeavesTheWorldThroughTheWhite) {
    LevelRun run;
    run.Run("hub\nenter introspection 1\nwait 4\ntap PauseButton\nwait 1.5\ntap ExitMirrorButton\nstep 2");
    EXPECT_EQ(run.scripts().Get<game::Attributes>().gameState, game::GameState::LeavingIntrospection);
    EXPECT_EQ(run.backend().selectedLevelId, 0);
    EXPECT_EQ(run.backend().pausePanelButtonId, game::PauseButton::None);
    run.Run("until gameState 2 30");
}

}  // namespace
