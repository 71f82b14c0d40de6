// A level of the Vavero ro Zavizadedovoz on the real scenes, entered from the hub through the path-finding
// panel, the mirror, the list and the level's button: the build behind the white, the banner, the
// countdown and the unlock puzzle; with the faults of a pause before the hourglass has turned, a puzzle
// traced while hidden or opened after the end, a rebuild or exit in the middle of a pad flight, and a HUD
// that showed through the pause panel or stayed hidden after it. The turning of a reflection mirror is in
// LevelRunMirrorPlayTest.cpp.

#include <gtest/gtest.h>

#include <sstream>

#include "Driver.h"
#include "HalvaneSetup.h"
#include "LevelPlay.h"
#include "engine/audio/SoundSource.h"
#include "engine/particles/Trail.h"
#include "engine/physics/Colliders.h"
#include "engine/platform/Input.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/core/LevelOpeningAnimation.h"
#include "game/core/Music.h"
#include "game/core/Teleport.h"
#include "game/core/Tween.h"
#include "game/levels/framework/HourglassTimer.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/levels/framework/LevelObjectManager.h"
#include "game/levels/framework/UnlockPuzzle.h"
#include "game/ui/CharacterCanvas.h"

namespace {

using fixture::LevelPlay;
using game::GameState;

TEST(LevelRun, EnteringLevelOneBuildsItBannersItAndStartsItsHourglass) {
    LevelPlay run(1);
    EXPECT_EQ(run.attributes().gameState, GameState::IntrospectionLevel);
    EXPECT_EQ(run.attributes().cameraMode, game::CameraMode::Introspection);
    // Level 1's own setup: two and a half minutes, thresholds 5, 11 and 17.
    EXPECT_EQ(run.hourglass().remainingTime, 150.0f);
    EXPECT_EQ(run.canvas().hourglassTimerText->text(), "02:30");
    EXPECT_EQ(run.backend().oneStarValue, 5);
    EXPECT_EQ(run.backend().threeStarValue, 17);
    EXPECT_TRUE(run.backend().levelStarted);
    // The world's own slow music took over from the hub's water drops as she came out of the mirror.
    const game::Music& music = run.scripts().Get<game::Music>();
    ASSERT_TRUE(music.changeAudioClip);
    EXPECT_EQ(music.sceneAudioSource->clip, music.changeAudioClip);
    const auto& airWall =
        run.driver.world().Find("LevelScripts").Get<game::LevelObjectManager>().airWallTransform;
    EXPECT_NEAR(run.backend().totalLevelDistance,
                glm::distance(airWall->position(), run.registry().destinationTransform->position()), 1e-3f);
    // The banner said "Go" and went: control is hers, the banner layer is gone, the HUD is up.
    EXPECT_EQ(run.canvas().levelInformationText->text(), "Go");
    EXPECT_EQ(run.canvas().levelAnimationLayerTransform->localScale().x, 0.0f);
    EXPECT_EQ(run.canvas().levelLayerTransform->localScale().x, 1.0f);
    EXPECT_TRUE(run.scripts().Get<game::LevelOpeningAnimation>().vaveroRoZavizadedovozPlayedOnce);
    // Never in the frame control is given: the hourglass turns a second later, then the sand runs.
    EXPECT_FALSE(run.hourglass().startHourglassTimer);
    ASSERT_TRUE(run.StepUntil(5, [&] { return run.hourglass().startHourglassTimer; }));
    EXPECT_NEAR(run.canvas().hourglassTransform->euler().z, 0.0f, 2.5f);
    run.Wait(2.1f);
    EXPECT_EQ(run.hourglass().remainingTime, 148.0f);
    EXPECT_EQ(run.canvas().hourglassTimerText->text(), "02:28");

    // The shortcut builds the next partition as a checkpoint would: two in place at most.
    auto& partitions =
        run.driver.world().Find("LevelScripts").Get<game::LevelObjectManager>().partitionTransform;
    ASSERT_EQ(partitions.size(), 6u);
    EXPECT_LT(partitions[2]->localPosition().y, -10.0f);
    run.Do("partition 2");
    EXPECT_GT(partitions[2]->localPosition().y, -10.0f);
    EXPECT_LT(partitions[0]->localPosition().y, -10.0f);
    EXPECT_THROW(run.Do("partition 6"), playtest::CommandError);
}

TEST(LevelRun, TheEnergyShePicksUpInALevelCountsTowardItsStars) {
    LevelPlay run(1);
    const float bar = run.attributes().characterEnergyBarValue;
    run.Do("walk 21 45");
    run.Wait(2);
    EXPECT_GT(run.backend().collectedEnergyInThisLevel, 0);
    EXPECT_NE(run.attributes().characterEnergyBarValue, bar) << "the bar takes it too";
}

TEST(LevelRun, TimeRunsOutOneSecondAfterZeroTickingTheLastSeconds) {
    LevelPlay run(1);
    ASSERT_TRUE(run.StepUntil(5, [&] { return run.hourglass().startHourglassTimer; }));
    run.hourglass().remainingTime = 11;
    ASSERT_TRUE(run.StepUntil(2, [&] { return run.hourglass().remainingTime == 9; }));
    run.driver.Step();
    EXPECT_TRUE(run.hourglass().hourglassSounds->isPlaying()) << "ticks from 9 s left";
    ASSERT_TRUE(run.StepUntil(10, [&] { return run.canvas().hourglassTimerText->text() == "00:00"; }));
    EXPECT_FALSE(run.hourglass().hourglassSounds->isPlaying()) << "silent at 0";
    EXPECT_FALSE(run.hourglass().timeOver);
    int steps = 0;
    while (!run.hourglass().timeOver && steps < 60) {
        run.driver.Step();
        ++steps;
    }
    EXPECT_EQ(steps, 30) << "the tick that finds nothing left ends the level";
    run.driver.Step();
    EXPECT_FALSE(run.backend().levelStarted);
    run.Do("state");
    EXPECT_NE(run.out.str().find("\"outcome\":\"timeout\""), std::string::npos);
}

TEST(LevelRun, AnExtraTimeHourglassFloatsAndGivesFifteenSecondsOnce) {
    LevelPlay run(1);
    ASSERT_TRUE(run.StepUntil(5, [&] { return run.hourglass().startHourglassTimer; }));
    auto& manager = run.driver.world().Find("LevelScripts").Get<game::LevelObjectManager>();
    manager.GenerateExtraTimeHourglassObject({.position = {21, 1.2f, 16}, .parent = game::InPartition(0)});
    engine::Object* pickUp = nullptr;
    for (engine::Object* child : manager.partitionTransform[0]->object().children())
        if (child->TryGet<game::ExtraTimeHourglass>()) pickUp = child;
    ASSERT_NE(pickUp, nullptr);
    run.Wait(0.5f);
    const float restingHeight = pickUp->Get<game::ExtraTimeHourglass>().yValue;
    EXPECT_NEAR(restingHeight, 1.2f, 1e-4f);
    run.Wait(0.5f);
    EXPECT_GT(pickUp->transform().localPosition().y, restingHeight) << "it floats above its resting height";

    const float before = run.hourglass().remainingTime;
    run.Do("put 21 0 15");
    run.Wait(1.5f);
    EXPECT_NEAR(run.hourglass().remainingTime, before + 15 - 1, 1.0f)
        << "15 s more, less the second that passed";
    EXPECT_LT(pickUp->transform().position().y, -1.0f) << "parked below the level";
    const float after = run.hourglass().remainingTime;
    run.Wait(2);
    EXPECT_NEAR(run.hourglass().remainingTime, after - 2, 1.0f) << "it gives its time once";
}

TEST(LevelRun, TheGoalsColumnRisesAtTheFinishAndStandsAgainAfterARestart) {
    LevelPlay run(1);
    game::CharacterCanvas& canvas = run.canvas();
    engine::Transform& column = *run.registry().lightColumnParticleTransform;
    const engine::Vec3 goal = run.registry().destinationTransform->position();
    run.girl().SetPosition(goal);
    ASSERT_TRUE(run.StepUntil(2, [&] { return run.backend().playLightColumnParticleAnimation; }));
    run.Wait(1);
    EXPECT_GT(column.localPosition().y, 5.0f) << "rises 10 a second";
    EXPECT_NEAR(column.localScale().x, 0.05f, 1e-6f);
    run.Do("state");
    EXPECT_NE(run.out.str().find("\"outcome\":\"goal\""), std::string::npos);

    ASSERT_TRUE(run.StepUntil(15, [&] {
        return run.driver.Locate(canvas.finishedRestartButton->object()).has_value() &&
               canvas.finishedRestartButtonCanvasGroup->opacity() > 0.99f;
    }));
    run.Tap(canvas.finishedRestartButton->object());
    ASSERT_TRUE(run.StepUntil(20, [&] { return run.backend().levelStarted; }));
    EXPECT_FALSE(run.backend().playLightColumnParticleAnimation);
    EXPECT_EQ(column.localPosition(), engine::Vec3(0));
    EXPECT_EQ(column.localScale(), engine::Vec3(1));
}

TEST(LevelRun, PausingBeforeTheHourglassHasTurnedHoldsTheSand) {
    LevelPlay run(1);
    // The pause comes before the hourglass has turned upright; the panel stays open for a long while.
    run.Tap(run.canvas().pauseButton->object());
    ASSERT_TRUE(run.StepUntil(2, [&] { return run.backend().clickedPauseButton; }));
    run.Wait(10);
    EXPECT_FALSE(run.hourglass().startHourglassTimer) << "the sand ran under the pause panel";
    EXPECT_EQ(run.hourglass().remainingTime, 150.0f);
    // Continue: the hourglass finishes its turn and the countdown starts.
    run.Tap(run.canvas().continueButton->object());
    ASSERT_TRUE(run.StepUntil(5, [&] { return run.hourglass().startHourglassTimer; }));
    run.Wait(1.2f);
    EXPECT_EQ(run.hourglass().remainingTime, 149.0f);
}

TEST(LevelRun, ThePuzzleTakesStrokesOnlyWhileShownAndNeverOpensAfterTheEnd) {
    LevelPlay run(1);
    game::UnlockPuzzle& puzzle = run.puzzle();
    const engine::Vec3 points[] = {{400, 300, 0}, {700, 300, 0}, {700, 500, 0}};
    const auto layOut = [&] {
        puzzle.ResetAll();
        puzzle.lineMaxNumber = 2;
        for (int i = 0; i < 3; ++i) puzzle.ActiveOnePoint(i, points[i]);
        puzzle.generatedPattern = true;
    };
    const auto trace = [&](engine::Vec3 from, engine::Vec3 to) {
        run.driver.input().Push(
            {.kind = engine::InputEvent::Kind::Down, .id = 0, .position = {from.x, from.y}});
        run.driver.Step();
        for (int s = 1; s <= 5; ++s) {
            const engine::Vec3 at = from + (to - from) * (s / 5.0f);
            run.driver.input().Push(
                {.kind = engine::InputEvent::Kind::Move, .id = 0, .position = {at.x, at.y}});
            run.driver.Step();
        }
        run.driver.input().Push({.kind = engine::InputEvent::Kind::Up, .id = 0, .position = {to.x, to.y}});
        run.driver.Step();
    };

    // The switch locks her; before its panel has come up, strokes over the figure do nothing.
    puzzle.LockCharacterControl();
    layOut();
    trace(points[0], points[1]);
    trace(points[1], points[2]);
    EXPECT_EQ(puzzle.lineProgressId, 0) << "traced while hidden";
    run.Wait(0.5f);
    EXPECT_FALSE(puzzle.unlockSuccess);

    // Shown: the same strokes solve it and the countdown stops while it is up.
    puzzle.LatePlayUnlockPuzzlePanelTween();
    ASSERT_TRUE(run.StepUntil(4, [&] { return puzzle.panelShown; }));
    EXPECT_FALSE(run.hourglass().startHourglassTimer);
    trace(points[0], points[1]);
    trace(points[1], points[2]);
    EXPECT_EQ(puzzle.lineProgressId, 2);
    ASSERT_TRUE(
        run.StepUntil(12, [&] { return puzzle.unlockSuccess && !run.attributes().characterActionLocked; }));
    EXPECT_TRUE(run.hourglass().startHourglassTimer);

    // A time-out just after reaching a switch: the switch's call comes after the finish and is refused.
    puzzle.LockCharacterControl();
    run.hourglass().remainingTime = 0;
    ASSERT_TRUE(run.StepUntil(2, [&] { return !run.backend().levelStarted; }));
    puzzle.LatePlayUnlockPuzzlePanelTween();
    run.Wait(3);
    EXPECT_FALSE(run.canvas().unlockPuzzleLayerTransform->object().activeSelf()) << "opened over the finish";
    EXPECT_FALSE(puzzle.panelShown);
}

TEST(LevelRun, ThePuzzleHalosPulseWhileItsPanelIsUpAndHoldWhileItIsHidden) {
    LevelPlay run(1);
    game::UnlockPuzzle& puzzle = run.puzzle();
    engine::Transform& layer = *run.canvas().unlockPuzzleLayerTransform;
    puzzle.ResetAll();
    puzzle.lineMaxNumber = 2;
    puzzle.ActiveOnePointBackgroung(0, {400, 300, 0});
    engine::Transform& halo = *puzzle.pointBackgroundTransform[0];
    ASSERT_TRUE(halo.object().activeSelf());

    // Hidden at its full scale (as it waits between puzzles): the halo keeps the scale it has.
    layer.object().SetActive(false);
    layer.SetLocalScale(engine::Vec3{1});
    const float hidden = halo.localScale().x;
    run.Wait(1);
    EXPECT_EQ(halo.localScale().x, hidden);

    // Shown: it swells toward 0.7 and then shrinks back toward 0.5, over and over.
    puzzle.LockCharacterControl();
    puzzle.LatePlayUnlockPuzzlePanelTween();
    ASSERT_TRUE(run.StepUntil(4, [&] { return puzzle.panelShown; }));
    float smallest = 1, largest = 0;
    for (int s = 0; s < 150; ++s) {
        run.driver.Step();
        smallest = std::min(smallest, halo.localScale().x);
        largest = std::max(largest, halo.localScale().x);
    }
    EXPECT_NEAR(largest, 0.695f, 0.01f);
    EXPECT_NEAR(smallest, 0.505f, 0.01f);
}

// Her trail and the twin's wait switched off until a flight and are on for it; hers draws the ribbon of
// light she leaves (the twin stays put in this level).
TEST(LevelRun, APadFlightLeavesARibbonBehindHer) {
    LevelPlay run(1);
    const engine::Trail* trails[] = {run.registry().teleportTrailRenderer,
                                     run.registry().transparentCharacterTeleportTrailRenderer};
    for (const engine::Trail* trail : trails) {
        ASSERT_NE(trail, nullptr);
        EXPECT_FALSE(trail->enabled()) << trail->object().name << " before any flight";
    }
    run.Fly(run.girl().position() + engine::Vec3{200, 0, 0});
    run.driver.Step(10);
    ASSERT_TRUE(run.teleport().startTeleport);
    for (const engine::Trail* trail : trails) EXPECT_TRUE(trail->enabled()) << trail->object().name;
    EXPECT_GE(trails[0]->points().size(), 2u) << "she leaves no ribbon";
}

TEST(LevelRun, ARebuildOrAnExitInTheMiddleOfAPadFlightLandsHerFirst) {
    struct Case {
        const char* name;
        game::PauseButton choice;
    };
    for (const Case& c :
         {Case{"restart", game::PauseButton::Restart}, Case{"exit", game::PauseButton::ExitMirror}}) {
        LevelPlay run(1);
        // In the air, she pauses and chooses at once: the white comes before the flight would end. (Sideways,
        // clear of the level's pads, which would take the flight over on the way.)
        run.Fly(run.girl().position() + engine::Vec3{200, 0, 0});
        run.driver.Step(3);
        ASSERT_TRUE(run.teleport().startTeleport) << c.name;
        ASSERT_TRUE(run.body().isKinematic) << c.name;
        run.Tap(run.canvas().pauseButton->object());
        ASSERT_TRUE(run.StepUntil(3, [&] {
            return run.backend().clickedPauseButton &&
                   run.driver.Locate(run.canvas().restartButton->object()).has_value() &&
                   run.canvas().levelSelectionLayerTransform->localScale().x > 0.99f;
        })) << c.name;
        run.Tap(c.choice == game::PauseButton::Restart ? run.canvas().restartButton->object()
                                                       : run.canvas().exitMirrorButton->object());
        ASSERT_TRUE(run.StepUntil(3, [&] { return run.tween().tweenState == game::TweenState::WhiteFadeIn; }))
            << c.name;
        ASSERT_TRUE(run.teleport().startTeleport) << c.name << ": the flight ended before the white";
        // Right behind the white the flight is over and she is a solid figure again.
        ASSERT_TRUE(run.StepUntil(3, [&] { return run.tween().tweenState != game::TweenState::WhiteFadeIn; }))
            << c.name;
        EXPECT_FALSE(run.teleport().startTeleport) << c.name << ": still flying behind the white";
        EXPECT_FALSE(run.body().isKinematic) << c.name << ": left kinematic";
        const GameState settled =
            c.choice == game::PauseButton::Restart ? GameState::IntrospectionLevel : GameState::Hub;
        ASSERT_TRUE(run.StepUntil(30,
                                  [&] {
                                      return run.attributes().gameState == settled &&
                                             run.tween().tweenState == game::TweenState::Idle &&
                                             !run.attributes().characterActionLocked;
                                  }))
            << c.name << " gameState " << static_cast<int>(run.attributes().gameState);
        EXPECT_FALSE(run.teleport().startTeleport) << c.name;
        EXPECT_FALSE(run.body().isKinematic) << c.name << ": she would float through the level";
        EXPECT_EQ(run.girl().localScale().x, 1.0f) << c.name;
        if (c.choice == game::PauseButton::ExitMirror) {
            // The hub's walls hang from its ground: the world's stretched ground must not come back with her.
            const engine::Vec3 ground = run.registry().groundTransform->localScale();
            EXPECT_EQ(ground, run.tween().hubGroundScale);
            EXPECT_LT(ground.x, 78000.0f);
        }
        if (c.choice == game::PauseButton::Restart) {
            EXPECT_TRUE(run.body().useGravity) << c.name;
            EXPECT_EQ(run.canvas().mysteriousProtectionButton->transform().localScale().x, 1.0f) << c.name;
        }
    }
}

TEST(LevelRun, TheHudFadesUnderThePausePanelAndIsBackWhenSheNextPlays) {
    // The hourglass, the stars and the buttons showed through the frosted panel; each way out of the
    // panel must give them back once she plays again.
    struct Case {
        const char* name;
        game::PauseButton choice;
    };
    for (const Case& c :
         {Case{"continue", game::PauseButton::Continue}, Case{"restart", game::PauseButton::Restart},
          Case{"list", game::PauseButton::List}, Case{"exit", game::PauseButton::ExitMirror}}) {
        LevelPlay run(1);
        engine::Object& hud = run.canvas().levelLayerTransform->object();
        ASSERT_EQ(hud.Get<engine::Group>().opacity(), 1.0f) << c.name;
        run.Tap(run.canvas().pauseButton->object());
        ASSERT_TRUE(run.StepUntil(3, [&] {
            return run.backend().pauseAnimationState == 0 &&
                   run.canvas().levelSelectionLayerTransform->localScale().x > 0.99f;
        })) << c.name;
        EXPECT_EQ(hud.Get<engine::Group>().opacity(), 0.0f) << c.name << ": the HUD shows through the panel";
        const game::CharacterCanvas& canvas = run.canvas();
        engine::Object& button = c.choice == game::PauseButton::Continue  ? canvas.continueButton->object()
                                 : c.choice == game::PauseButton::Restart ? canvas.restartButton->object()
                                 : c.choice == game::PauseButton::List    ? canvas.listButton->object()
                                                                          : canvas.exitMirrorButton->object();
        run.Tap(button);
        if (c.choice == game::PauseButton::List) {
            // The list opens over the level she left, and its first button builds that level again.
            run.Wait(6);
            run.Tap(run.backend().vaveroRoZavizadedovozLevelButtons[1]->object());
        } else if (c.choice == game::PauseButton::ExitMirror) {
            ASSERT_TRUE(run.StepUntil(30, [&] {
                return run.attributes().gameState == GameState::Hub &&
                       run.tween().tweenState == game::TweenState::Idle;
            })) << c.name;
            run.Do("enter introspection 1");
        }
        ASSERT_TRUE(run.StepUntil(30, [&] {
            return run.attributes().gameState == GameState::IntrospectionLevel &&
                   run.tween().tweenState == game::TweenState::Idle &&
                   !run.attributes().characterActionLocked &&
                   run.canvas().levelSelectionLayerTransform->localScale().x == 0.0f;
        })) << c.name;
        EXPECT_EQ(hud.Get<engine::Group>().opacity(), 1.0f) << c.name << ": the HUD stayed hidden";
        EXPECT_EQ(hud.transform().localScale().x, 1.0f) << c.name;
    }
}

}  // namespace
