// The puzzle panel's way in and out: the switch locks her and fades the panel in, a level that ends drops
// it, and on success the stamp comes down and the panel fades out again.

#include "game/levels/framework/UnlockPuzzle.h"

#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/Controller.h"
#include "game/core/GameObjectManager.h"
#include "game/core/InterfaceSounds.h"
#include "game/core/Joystick.h"
#include "game/core/ParticleSounds.h"
#include "game/hub/Calendar.h"
#include "game/levels/framework/HourglassTimer.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/ui/CharacterCanvas.h"

namespace game {

namespace {

// Added per step, not per second. Going in, 27 steps give 0.945 and the 28th, 0.98, passes 0.95;
// going out, the 28th leaves 0.02, below 0.05.
constexpr float kFadeStep = 0.035f;
constexpr float kHiddenBelow = 0.05f;
constexpr float kPanelDelay = 1.0f;
constexpr float kArrowDelay = 1.0f;
constexpr float kFadeOutDelay = 2.5f;
constexpr int kStampLastFrame = 11;
constexpr int kStampSound = 4;
constexpr int kSuccessSound = 1;

}  // namespace

// ---- the switch locks her and opens the panel ----

void UnlockPuzzle::LockCharacterControl() {
    generatedPattern = false;
    // Lets the delayed LatePlayUnlockPuzzlePanelTween go ahead; CancelPuzzle takes it back if the
    // level ends in between.
    panelArmed = true;
    if (controller && controller->targetCameraRotationTransform &&
        gameObjectManager->characterCameraReferencePointTransform)
        controller->targetCameraRotationTransform->SetRotation(
            gameObjectManager->characterCameraReferencePointTransform->rotation());
    // Holds until the fade-out is complete, where UnlockPuzzlePanelTween lifts it together with
    // the camera's lock.
    attributes->characterActionLocked = true;
    if (controller) {
        controller->SetRun(false);
        controller->StopFootsteps();
        controller->cameraControl = false;
    }
    if (joystick) {
        // The stick is let go and its knob centred before it is hidden, or it would come back
        // still pushed to one side.
        joystick->isMoving = false;
        if (joystick->joystickControllerTransform && joystick->joystickBackgroundTransform) {
            const engine::Vec3 base = joystick->joystickBackgroundTransform->position();
            joystick->joystickControllerTransform->SetPosition({base.x, base.y, 0});
        }
        joystick->object().SetActive(false);
    }
}

void UnlockPuzzle::LatePlayUnlockPuzzlePanelTween() {
    // The switch asks a moment after she reached it; the level may have ended meanwhile.
    if (!panelArmed) return;
    CharacterCanvas& c = *characterCanvas;
    // The layer is active at full scale but transparent for the next second. The halos already
    // pulse in that time, while strokes are still refused because `panelShown` is false.
    if (c.unlockPuzzleLayerCanvasGroup) c.unlockPuzzleLayerCanvasGroup->SetOpacity(0);
    c.unlockPuzzleLayerTransform->SetLocalScale(engine::Vec3{1});
    c.unlockPuzzleLayerTransform->object().SetActive(true);
    After(kPanelDelay, &UnlockPuzzle::LateStartPlayingUnlockPuzzlePanelTween);
}

void UnlockPuzzle::LateStartPlayingUnlockPuzzlePanelTween() {
    CharacterCanvas& c = *characterCanvas;
    if (c.energyBarLayerTransform) c.energyBarLayerTransform->object().SetActive(false);
    if (c.levelSelectionLayerTransform) c.levelSelectionLayerTransform->SetLocalScale(engine::Vec3{0});
    if (c.levelLayerTransform) c.levelLayerTransform->SetLocalScale(engine::Vec3{0});
    // Only starts the fade; Step carries it on from here.
    unlockPuzzlePanelTweenStates = 1;
}

void UnlockPuzzle::CancelPuzzle() {
    // Each of the panel's delayed calls has to be listed here. One left pending would act on the
    // dropped puzzle: the fade-in call, for example, would set the tween to 1 again.
    Cancel(&UnlockPuzzle::LatePlayUnlockPuzzlePanelTween);
    Cancel(&UnlockPuzzle::LateStartPlayingUnlockPuzzlePanelTween);
    Cancel(&UnlockPuzzle::LateEnableAssistantAnimation);
    Cancel(&UnlockPuzzle::LateStartPlayingUnlockSuccessAnimation);
    Cancel(&UnlockPuzzle::LateFadeUnlockPuzzlePanelTween);
    Cancel(&UnlockPuzzle::LateStartPlayingFadeUnlockPuzzlePanelTween);
    unlockPuzzlePanelTweenStates = 0;
    panelShown = false;
    // Turns away a request for the panel that arrives after this point.
    panelArmed = false;
    enablePuzzle = false;
    enableAssistantAnimation = false;
    startDrawingLine = false;
    startPlayingUnlockSuccessAnimation = false;
    CharacterCanvas& c = *characterCanvas;
    if (c.unlockPuzzleLayerCanvasGroup) c.unlockPuzzleLayerCanvasGroup->SetOpacity(0);
    c.unlockPuzzleLayerTransform->SetLocalScale(engine::Vec3{0});
    c.unlockPuzzleLayerTransform->object().SetActive(false);
    if (c.energyBarLayerTransform) c.energyBarLayerTransform->object().SetActive(true);
    if (joystick) joystick->object().SetActive(true);
}

// Runs one step of the fade and returns to state 0 at its end. Without a canvas group the state
// does not advance, so the panel would not count as shown.
void UnlockPuzzle::UnlockPuzzlePanelTween() {
    CharacterCanvas& c = *characterCanvas;
    if (!c.unlockPuzzleLayerCanvasGroup) return;
    engine::Group& panel = *c.unlockPuzzleLayerCanvasGroup;
    if (unlockPuzzlePanelTweenStates == 1) {
        panel.SetOpacity(panel.opacity() + kFadeStep);
        if (panel.opacity() <= kShownAbove) return;
        panel.SetOpacity(1);
        After(kArrowDelay, &UnlockPuzzle::LateEnableAssistantAnimation);
        // The hourglass flag is cleared only when the panel is fully in and set again when it is
        // fully out, so it is untouched while the panel fades in.
        if (hourglassTimer) hourglassTimer->startHourglassTimer = false;
        panelShown = true;
        unlockPuzzlePanelTweenStates = 0;
    } else if (unlockPuzzlePanelTweenStates == 2) {
        panel.SetOpacity(panel.opacity() - kFadeStep);
        if (panel.opacity() >= kHiddenBelow) return;
        attributes->characterActionLocked = false;
        if (controller) controller->cameraControl = true;
        if (joystick) joystick->object().SetActive(true);
        if (c.energyBarLayerTransform) c.energyBarLayerTransform->object().SetActive(true);
        if (c.levelLayerTransform) c.levelLayerTransform->SetLocalScale(engine::Vec3{1});
        if (levelBackend) levelBackend->clickedPauseButton = false;
        // Out of sight by scale, with the object left active; the scale is also what stops the
        // halo pulse. The next opening sets it back to 1.
        c.unlockPuzzleLayerTransform->SetLocalScale(engine::Vec3{0});
        panel.SetOpacity(0);
        if (hourglassTimer) hourglassTimer->startHourglassTimer = true;
        // Stays silent when the panel closes on an unfinished figure.
        if (unlockSuccess && particleSounds) particleSounds->PlaySound(kSuccessSound);
        unlockPuzzlePanelTweenStates = 0;
    }
}

void UnlockPuzzle::LateEnableAssistantAnimation() {
    // Brings the arrow in from its parking place before it is enabled, or it would glide in from
    // off the screen. It goes to the current point, as she may have traced some segments during
    // the delay.
    if (characterCanvas->assistantArrowTransform && lineProgressId < static_cast<int>(pointTransform.size()))
        characterCanvas->assistantArrowTransform->SetPosition(
            pointTransform[static_cast<std::size_t>(lineProgressId)]->position());
    enableAssistantAnimation = true;
}

bool UnlockPuzzle::Shown() const {
    const engine::Transform& layer = *characterCanvas->unlockPuzzleLayerTransform;
    // `panelShown` alone covers the fades; the other two tests also refuse a layer that was
    // switched off or scaled away while the flag is still set.
    return panelShown && layer.object().activeInHierarchy() && layer.localScale().x > kShownAbove;
}

// ---- the stamp, and the panel out ----

void UnlockPuzzle::LateStartPlayingUnlockSuccessAnimation() {
    if (interfaceSounds) interfaceSounds->PlaySound(kStampSound);
    if (characterCanvas->unlockSuccessImage) characterCanvas->unlockSuccessImage->object().SetActive(true);
    startPlayingUnlockSuccessAnimation = true;
}

void UnlockPuzzle::UnlockSuccessAnimation() {
    if (!startPlayingUnlockSuccessAnimation) return;
    CharacterCanvas& c = *characterCanvas;
    // Shows one picture per step, 0 to 11, and the thirteenth step goes on to the fade-out. With
    // fewer pictures the last one stays while the count runs on, so the timing does not change.
    if (successImageIndex <= kStampLastFrame) {
        if (c.unlockSuccessImage && calendar &&
            successImageIndex < static_cast<int>(calendar->finishSigningImages.size()))
            c.unlockSuccessImage->sprite =
                calendar->finishSigningImages[static_cast<std::size_t>(successImageIndex)];
        ++successImageIndex;
        return;
    }
    if (c.exitUnlockPuzzleButton) c.exitUnlockPuzzleButton->object().SetActive(false);
    After(kFadeOutDelay, &UnlockPuzzle::LateStartPlayingFadeUnlockPuzzlePanelTween);
    successImageIndex = 0;
    startPlayingUnlockSuccessAnimation = false;
}

// The way out without a stamp: the same fade-out, one second after the call.
void UnlockPuzzle::LateFadeUnlockPuzzlePanelTween() {
    After(kPanelDelay, &UnlockPuzzle::LateStartPlayingFadeUnlockPuzzlePanelTween);
}

void UnlockPuzzle::LateStartPlayingFadeUnlockPuzzlePanelTween() {
    // Success is judged by progress alone, whichever way the fade-out was started: 5 of 5 segments
    // set the flag, 3 of 5 leave it as it is. It is set as the fade begins, before she can move
    // again.
    if (lineProgressId >= lineMaxNumber) unlockSuccess = true;
    panelShown = false;
    panelArmed = false;
    unlockPuzzlePanelTweenStates = 2;
}

}  // namespace game
