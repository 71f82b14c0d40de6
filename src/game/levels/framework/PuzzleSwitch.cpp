#include "game/levels/framework/PuzzleSwitch.h"

#include <cmath>

#include "engine/math/Math.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/levels/framework/UnlockPuzzle.h"

namespace game {

void PuzzleSwitch::Started() {
    FindReferences();
    unlockPuzzle = world().Find("Scripts").TryGet<UnlockPuzzle>();
    After(kBaseHeightDelay, &PuzzleSwitch::LateSetYValue);
}

void PuzzleSwitch::LateSetYValue() {
    yValue = transform().localPosition().y;
}

void PuzzleSwitch::Step() {
    if (!unlockPuzzle) return;
    CheckDistance();
    PuzzleAnimation();
    ResetCorrectAngle();
    CheckResult();
}

void PuzzleSwitch::CheckDistance() {
    // Before its base height is known, and once used up, it neither bobs nor triggers.
    if (yValue <= 0) return;
    const float distance = CharacterDistance();
    if (distance < kTouchSquared) {
        // Only in a running level, and not while a pad flight or a panel already holds her: she is then
        // still "close", and triggers as soon as she is free.
        if (away && attributes->gameState == GameState::IntrospectionLevel &&
            !attributes->characterActionLocked) {
            unlockPuzzle->LockCharacterControl();
            startPlayingAnimation = true;
            After(kStopDelay, &PuzzleSwitch::LateStopAnimation);
            away = false;
        }
        return;
    }
    if (distance > kAwaySquared) away = true;
    // Between 2 and 3 after a trigger it holds still, so that it does not bob into her again.
    if (!away) return;
    Bob();
    if (attributes->gameState == GameState::IntrospectionLevel && !startPlayingAnimation &&
        !resetCorrectAngle)
        FaceCamera();
}

void PuzzleSwitch::PuzzleAnimation() {
    if (startPlayingAnimation) Spin();
}

void PuzzleSwitch::ResetCorrectAngle() {
    if (!resetCorrectAngle) return;
    if (!gameObjectManager || !gameObjectManager->characterCameraTransform) {
        resetCorrectAngle = false;
        return;
    }
    const float yaw = transform().euler().y;
    const float cameraYaw = gameObjectManager->characterCameraTransform->euler().y;
    if (std::abs(yaw - cameraYaw) >= kFacingTolerance) {
        // A plain blend of the two angles: from just below 360 to just above 0 it turns the long way round.
        transform().SetRotation(engine::FromEuler(0, yaw + (cameraYaw - yaw) * kTurnBackShare, 0));
    } else {
        resetCorrectAngle = false;
    }
}

void PuzzleSwitch::CheckResult() {
    if (!unlockPuzzle->unlockSuccess) return;
    yValue = kUsedUpY;
    transform().SetPosition({0, kUsedUpY, 0});
}

void PuzzleSwitch::LateStopAnimation() {
    PlaySwitchSound();
    if (unlockPuzzle) unlockPuzzle->LatePlayUnlockPuzzlePanelTween();
    startPlayingAnimation = false;
    After(kTurnBackDelay, &PuzzleSwitch::LateResetCorrectAngle);
}

void PuzzleSwitch::LateResetCorrectAngle() {
    resetCorrectAngle = true;
}

}  // namespace game
