// The level opening's second half: the title gives way to "Go", the banner slides out, and the level is
// hers; a moment later the hourglass turns over, or in the flying levels the flight's panel comes up.

#include <algorithm>

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/CameraRig.h"
#include "game/core/Controller.h"
#include "game/core/GameObjectManager.h"
#include "game/core/LevelOpeningAnimation.h"
#include "game/core/LevelOpeningBanner.h"
#include "game/core/SceneNodes.h"
#include "game/flying/FlyingSystem.h"
#include "game/flying/RandomWindSystem.h"
#include "game/levels/framework/HourglassTimer.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/ui/CharacterCanvas.h"

namespace game {

using nodes::SetScale;
using namespace opening;

namespace {

// The title counts as gone at this opacity, so its text can change without a visible jump.
constexpr float kNearlyClear = 0.05f;
constexpr float kFlyingUiDelay = 0.5f;
constexpr float kHourglassDelay = 1.0f;
constexpr float kIllusionBackwardDistance = 7.0f;
constexpr const char* kGo = "Go";

}  // namespace

// ---- the title gives way to "Go" ----

void LevelOpeningAnimation::OpeningAnimationDuration() {
    // Runs in two phases told apart by durationOne: the title fades out while drifting aside, then
    // the same text objects fade back in as "Go" while drifting home.
    if (!playOpeningAnimationDuration) return;
    CharacterCanvas& c = *characterCanvas;
    const float share = std::clamp(world().dt() * kSlideRate, 0.0f, 1.0f);
    // The drift depends on frame time but the fade on frame count, so the fade decides when a
    // phase ends. At 60 frames a second a title covers about 14 of its 15 pixels before it is
    // gone.
    const auto drift = [&](engine::Ref<engine::Transform>& title, engine::Vec3 to) {
        if (title) title->SetPosition(title->position() + (to - title->position()) * share);
    };
    switch (attributes->gameState) {
        case GameState::FreedomLevel:
            // No title here, so the step lasts a single frame and only adds its pause before the
            // panel fades.
            After(kTitleDelay, &LevelOpeningAnimation::LateFadeOpeningAnimation);
            break;
        case GameState::IntrospectionLevel: {
            // Read once per frame, before either phase changes it. The frame that swaps the text
            // therefore only swaps, and the fade-in starts on the next one.
            const float o = OpacityOf(c.levelInformationTextCanvasGroup);
            if (durationOne) {
                if (o > kNearlyClear) {
                    SetOpacity(c.levelInformationTextCanvasGroup, o - kOpacityStep);
                    drift(c.levelInformationTextTransform, levelInformationTextTargetPosition);
                } else {
                    // The text stays "Go" after the opening, since PrepareAnimationElements does
                    // not touch it.
                    if (c.levelInformationText) c.levelInformationText->SetText(kGo);
                    durationOne = false;
                }
                return;
            }
            if (o < kNearlyOpaque) {
                SetOpacity(c.levelInformationTextCanvasGroup, o + kOpacityStep);
                drift(c.levelInformationTextTransform, levelInformationTextOriginalPosition);
                return;
            }
            SetOpacity(c.levelInformationTextCanvasGroup, 1);
            c.changingExposure = 2;
            After(kTitleDelay, &LevelOpeningAnimation::LateFadeOpeningAnimation);
            break;
        }
        case GameState::IllusionLevel: {
            // The left title again stands for both. The right one is given the left one's new
            // value instead of stepping its own, so the pair cannot drift apart in opacity.
            const float o = OpacityOf(c.levelInformationTextLeftCanvasGroup);
            if (durationOne) {
                if (o > kNearlyClear) {
                    SetOpacity(c.levelInformationTextLeftCanvasGroup, o - kOpacityStep);
                    SetOpacity(c.levelInformationTextRightCanvasGroup, o - kOpacityStep);
                    // The two titles drift in opposite directions, left and right, away from each
                    // other, and return the same way in the second phase.
                    drift(c.levelInformationTextLeftTransform, levelInformationTextLeftTargetPosition);
                    drift(c.levelInformationTextRightTransform, levelInformationTextRightTargetPosition);
                } else {
                    if (c.levelInformationTextLeft) c.levelInformationTextLeft->SetText(kGo);
                    if (c.levelInformationTextRight) c.levelInformationTextRight->SetText(kGo);
                    durationOne = false;
                }
                return;
            }
            if (o < kNearlyOpaque) {
                SetOpacity(c.levelInformationTextLeftCanvasGroup, o + kOpacityStep);
                SetOpacity(c.levelInformationTextRightCanvasGroup, o + kOpacityStep);
                drift(c.levelInformationTextLeftTransform, levelInformationTextLeftOriginalPosition);
                drift(c.levelInformationTextRightTransform, levelInformationTextRightOriginalPosition);
                return;
            }
            SetOpacity(c.levelInformationTextLeftCanvasGroup, 1);
            SetOpacity(c.levelInformationTextRightCanvasGroup, 1);
            After(kTitleDelay, &LevelOpeningAnimation::LateFadeOpeningAnimation);
            break;
        }
        default:
            return;
    }
    // Clearing the flag in the frame that schedules the call keeps later frames from scheduling it
    // again.
    playOpeningAnimationDuration = false;
}

// Separate from the step above so that "Go" stands fully visible for kTitleDelay before the banner
// starts to leave.
void LevelOpeningAnimation::LateFadeOpeningAnimation() {
    fadeOpeningAnimation = true;
}

// ---- the banner out, and the level is hers ----

void LevelOpeningAnimation::FadeOpeningAnimation() {
    // The slide-in run backwards, toward the Original places. Control is handed over only in the
    // frame in which the banner has gone, after which the flag drops.
    if (!fadeOpeningAnimation) return;
    CharacterCanvas& c = *characterCanvas;
    const float share = std::clamp(world().dt() * kSlideRate, 0.0f, 1.0f);
    const auto slide = [&](engine::Transform& bar, engine::Vec3 to) {
        bar.SetPosition(bar.position() + (to - bar.position()) * share);
    };
    switch (attributes->gameState) {
        case GameState::FreedomLevel:
            // The opposite of the panel's fade-in, again 0.05 a frame. Rounding may carry the last
            // step slightly past 0, which the line after the block corrects.
            if (OpacityOf(c.flyingOpeningComponentCanvasGroup) > 0.0f) {
                SetOpacity(c.flyingOpeningComponentCanvasGroup,
                           OpacityOf(c.flyingOpeningComponentCanvasGroup) - kOpacityStep);
                return;
            }
            SetOpacity(c.flyingOpeningComponentCanvasGroup, 0);
            SetScale(c.levelAnimationLayerTransform, 0);
            // This branch does not call GiveControl, so the action lock, joystick and energy bar
            // stay as they are. What follows for the flight is started by LateShowFlyingUI.
            After(kFlyingUiDelay, &LevelOpeningAnimation::LateShowFlyingUI);
            break;
        case GameState::IllusionLevel: {
            engine::Transform& bar = *c.mediumBarTransform;
            const float distance = glm::distance(bar.position(), mediumBarOriginalPosition);
            if (distance > kSnapDistance) {
                // The bar starts at its resting place, a full mediumTotalDistance away, so the
                // opacity begins at 1 and falls with the way left: 270 of 540 pixels gives 0.5.
                // Shadow and titles fade with it.
                const float o = distance / mediumTotalDistance;
                for (engine::Ref<engine::Group>* g :
                     {&c.mediumBarCanvasGroup, &c.levelShadowTwoCanvasGroup,
                      &c.levelInformationTextLeftCanvasGroup, &c.levelInformationTextRightCanvasGroup})
                    SetOpacity(*g, o);
                slide(bar, mediumBarOriginalPosition);
                return;
            }
            // The last sliding frame leaves a small remainder, since its opacity was worked out
            // before the bar moved, so the pieces are cleared outright.
            for (engine::Ref<engine::Group>* g :
                 {&c.mediumBarCanvasGroup, &c.levelShadowTwoCanvasGroup,
                  &c.levelInformationTextLeftCanvasGroup, &c.levelInformationTextRightCanvasGroup})
                SetOpacity(*g, 0);
            // Set while the layer still has its full scale. The layer is scaled to 0 only further
            // down, after the bar is back where the next slide-in starts.
            bar.SetPosition(mediumBarOriginalPosition);
            GiveControl();
            if (levelBackend) levelBackend->enabledSwipe = true;
            if (cameraRig) cameraRig->backwardDistance = kIllusionBackwardDistance;
            SetScale(c.tutorialLayerTransform, 0);
            zevoraDuVuzovoroPlayedOnce = true;
            SetScale(c.levelAnimationLayerTransform, 0);
            controller->cameraControl = true;
            // Ends the IllusionOpening mode that RotateCharacter set when the girl finished her
            // turn.
            attributes->cameraMode = CameraMode::IllusionLevel;
            After(kHourglassDelay, &LevelOpeningAnimation::LateStartHourglassTimerAnimation);
            break;
        }
        case GameState::IntrospectionLevel: {
            engine::Transform& horizontal = *c.horizontalBarTransform;
            engine::Transform& vertical = *c.verticalBarTransform;
            // As on the way in, the horizontal bar decides when the slide is over, while the
            // vertical one takes its opacity from its own distance. Both are then put exactly on
            // their starts.
            const float distance = glm::distance(horizontal.position(), horizontalBarOriginalPosition);
            if (distance > kSnapDistance) {
                const float o = distance / horizontalTotalDistance;
                SetOpacity(c.horizontalBarCanvasGroup, o);
                SetOpacity(
                    c.verticalBarCanvasGroup,
                    glm::distance(vertical.position(), verticalBarOriginalPosition) / verticalTotalDistance);
                SetOpacity(c.levelShadowCanvasGroup, o);
                SetOpacity(c.levelInformationTextCanvasGroup, o);
                slide(horizontal, horizontalBarOriginalPosition);
                slide(vertical, verticalBarOriginalPosition);
                return;
            }
            SetOpacity(c.horizontalBarCanvasGroup, 0);
            SetOpacity(c.verticalBarCanvasGroup, 0);
            SetOpacity(c.levelInformationTextCanvasGroup, 0);
            horizontal.SetPosition(horizontalBarOriginalPosition);
            vertical.SetPosition(verticalBarOriginalPosition);
            // Unlike the Illusion branch, this one leaves the camera mode, the swipe and the
            // backward distance alone.
            GiveControl();
            SetScale(c.tutorialLayerTransform, 0);
            vaveroRoZavizadedovozPlayedOnce = true;
            SetScale(c.levelAnimationLayerTransform, 0);
            controller->cameraControl = true;
            // The level is already playable during this second, as GiveControl has run. Only the
            // hourglass waits.
            After(kHourglassDelay, &LevelOpeningAnimation::LateStartHourglassTimerAnimation);
            break;
        }
        default:
            return;
    }
    fadeOpeningAnimation = false;
}

// Shared by the two worlds played on foot. The layers are shown by scale, not by activation, so
// this has an effect only if their objects are already active.
void LevelOpeningAnimation::GiveControl() {
    CharacterCanvas& c = *characterCanvas;
    attributes->characterActionLocked = false;
    SetScale(c.energyBarLayerTransform, 1);
    SetScale(c.joystickTransform, 1);
    SetScale(c.levelLayerTransform, 1);
}

void LevelOpeningAnimation::LateShowFlyingUI() {
    // FlyingSystem and RandomWindSystem are looked up on this component's own object at the moment
    // of the call, so they must sit beside it. If either is absent its part is skipped.
    engine::Object& scripts = object();
    if (auto* flight = scripts.TryGet<FlyingSystem>()) flight->ShowFlyingUI();
    if (auto* wind = scripts.TryGet<RandomWindSystem>()) wind->windState = RandomWindSystem::kBetweenGusts;
    if (cameraRig) cameraRig->cameraEffectState = 1;
    // gameObjectManager itself has to exist here; only the particle emitter is optional.
    if (gameObjectManager->cloudParticle) gameObjectManager->cloudParticle->Play();
}

// Only raises the timer's flag. A scene without an HourglassTimer simply opens without this last
// step.
void LevelOpeningAnimation::LateStartHourglassTimerAnimation() {
    if (hourglassTimer) hourglassTimer->startHourglassTimerAnimation = true;
}

}  // namespace game
