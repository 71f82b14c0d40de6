// Turning a reflection mirror during a level run, on the real scenes: confirm and cancel, and an
// adjustment cut off by the end of the time.

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/levels/framework/HourglassTimer.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/ui/CharacterCanvas.h"

namespace {

using fixture::LevelPlay;

// Enters the adjustment by calling the backend directly, so the state that a nearby mirror would
// have set up is first put in place by hand. The end of the time and the Restart tap then go
// through the running game.
TEST(LevelRun, ATimeOutDuringAMirrorAdjustmentLeavesNothingBrokenAfterARestart) {
    LevelPlay run(1);
    game::LevelBackend& backend = run.backend();
    game::CharacterCanvas& canvas = run.canvas();
    // She stands by a mirror (the wall-side pause and skill buttons go, as a mirror does) and turns it.
    engine::Object& mirror = run.driver.world().Create("TestMirror");
    mirror.transform().SetPosition(run.girl().position() + engine::Vec3{0, 0, 1.5f});
    backend.nearestReflectionMirrorTransform = &mirror.transform();
    // Hidden here so that the checks after the restart mean something: if these two were still
    // active, they would pass even when the rebuild restored nothing.
    canvas.pauseButton->object().SetActive(false);
    canvas.mysteriousProtectionButton->object().SetActive(false);
    canvas.mirrorAdjustmentButtonTransform->SetLocalScale(engine::Vec3{1});
    backend.EnterMirrorAdjustmentState();
    ASSERT_TRUE(backend.adjustingMirror);
    // She is hidden by a scale of 0, so a restart that forgot to restore the scale would leave her
    // invisible in the new run.
    ASSERT_EQ(run.girl().localScale().x, 0.0f);

    // The time runs out in the middle of it; the finish panel's Restart builds the level again.
    run.hourglass().remainingTime = 0;
    // Started by hand because the hourglass has not yet turned when the constructor returns. With
    // 0 left, the next one-second tick ends the level, well inside the 3 seconds allowed.
    run.hourglass().startHourglassTimer = true;
    ASSERT_TRUE(run.StepUntil(3, [&] { return !backend.levelStarted; }));
    // Tap fails on a widget that has no place on the screen, and the opacity shows that the button
    // has finished fading in.
    ASSERT_TRUE(run.StepUntil(15, [&] {
        return run.driver.Locate(canvas.finishedRestartButton->object()).has_value() &&
               canvas.finishedRestartButtonCanvasGroup->opacity() > 0.99f;
    }));
    run.Tap(canvas.finishedRestartButton->object());
    // levelStarted was seen false above, so true here comes from the rebuild; the lock must also
    // be off, since control returns later than the build.
    ASSERT_TRUE(run.StepUntil(20, [&] {
        return backend.levelStarted && !run.attributes().characterActionLocked &&
               backend.pausePanelButtonId == game::PauseButton::Restart;
    }));

    EXPECT_FALSE(backend.adjustingMirror);
    EXPECT_EQ(run.attributes().cameraMode, game::CameraMode::Introspection);
    EXPECT_EQ(run.girl().localScale().x, 1.0f);
    EXPECT_TRUE(run.body().useGravity);
    EXPECT_TRUE(canvas.pauseButton->object().activeSelf()) << "no pause for the rest of the run";
    EXPECT_TRUE(canvas.mysteriousProtectionButton->object().activeSelf());
    EXPECT_EQ(canvas.mirrorAdjustmentButtonTransform->localScale().x, 0.0f);
    EXPECT_EQ(canvas.confirmAdjustingMirrorButtonTransform->localScale().x, 0.0f);
    // And a mirror can be adjusted again.
    backend.EnterMirrorAdjustmentState();
    // The flag was false just before, so this shows a fresh entry and not one left over from the
    // interrupted adjustment.
    EXPECT_TRUE(backend.adjustingMirror);
}

TEST(LevelRun, AMirrorAdjustmentEndsWhereConfirmOrCancelSays) {
    for (const bool confirm : {true, false}) {
        LevelPlay run(1);
        game::LevelBackend& backend = run.backend();
        engine::Object& mirror = run.driver.world().Create("TestMirror");
        mirror.transform().SetPosition({23, 0, 14});
        mirror.transform().SetEuler({0, 90, 0});
        const engine::Vec3 stood = run.girl().position();
        // The rotation that cancel returns to, saved at 90 degrees before any turning. Had the
        // second Enter saved again, cancel would end at 130.
        backend.previousReflectionMirrorQuaternion = mirror.transform().localRotation();
        backend.nearestReflectionMirrorTransform = &mirror.transform();
        backend.EnterMirrorAdjustmentState();
        EXPECT_EQ(run.attributes().cameraMode, game::CameraMode::MirrorAdjustment);
        // As a child of the mirror, the hold pose swings round with each turn.
        EXPECT_EQ(run.registry().characterHoldPoseTransform->parent(), &mirror.transform());
        // Turned twice while adjusting; the second Enter changes nothing.
        mirror.transform().SetEuler({0, 130, 0});
        backend.EnterMirrorAdjustmentState();
        mirror.transform().SetEuler({0, 155, 0});
        confirm ? backend.ConfirmAdjustingMirror() : backend.CancelAdjustingMirror();
        run.driver.Step();
        EXPECT_FALSE(backend.adjustingMirror);
        EXPECT_EQ(run.girl().localScale().x, 1.0f);
        EXPECT_EQ(run.attributes().cameraMode, game::CameraMode::Introspection);
        // Back at 1 here, unlike after a restart, where it must be 0.
        EXPECT_EQ(run.canvas().mirrorAdjustmentButtonTransform->localScale().x, 1.0f);
        EXPECT_EQ(run.canvas().confirmAdjustingMirrorButtonTransform->localScale().x, 0.0f);
        if (confirm) {
            EXPECT_NEAR(mirror.transform().euler().y, 155.0f, 0.01f) << "the mirror keeps its turn";
            // Taken from the forward after the turn. Between 90 and 155 degrees the spot 1.5
            // behind the mirror moves by about 1.6, far more than the 0.05 allowed, so a position
            // kept from the old angle fails.
            const engine::Vec3 behind = mirror.transform().position() - 1.5f * mirror.transform().forward();
            EXPECT_NEAR(run.girl().position().x, behind.x, 0.05f);
            EXPECT_NEAR(run.girl().position().z, behind.z, 0.05f);
        } else {
            EXPECT_NEAR(mirror.transform().euler().y, 90.0f, 0.01f) << "back exactly as it stood";
            // Cancel puts her where she stood before entering, not behind the mirror.
            EXPECT_NEAR(run.girl().position().x, stood.x, 0.05f);
            EXPECT_NEAR(run.girl().position().z, stood.z, 0.05f);
        }
    }
}

}  // namespace
