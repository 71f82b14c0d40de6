// The level opening's first half: the banner's places recorded, the girl's turn toward the level before
// the white, and the banner sliding in. LevelOpeningHandOver.cpp has the rest.

#include "game/core/LevelOpeningAnimation.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/CameraRig.h"
#include "game/core/Controller.h"
#include "game/core/GameObjectManager.h"
#include "game/core/LevelOpeningBanner.h"
#include "game/core/SceneNodes.h"
#include "game/core/Tween.h"
#include "game/levels/framework/HourglassTimer.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/ui/CharacterCanvas.h"

namespace game {

using nodes::SetScale;
using namespace opening;

namespace {

constexpr float kTitleDrift = 15.0f;
/// The girl turns toward the level until her yaw is at most 50°, then the white comes.
constexpr float kTurnRate = 6.43f;
// Added to kFacingYaw this gives the 50° limit: at a yaw of 51° the difference is 6 and the turn
// goes on, at 50° it is 5 and the turn ends.
constexpr float kFacingSlack = 5.0f;
constexpr float kFacingYaw = 45.0f;
constexpr float kTwinFacingYaw = 10.0f;
// Degrees per second, unlike kTurnRate, which is a share of the remaining turn per second. At 60
// frames a second this is 3° a frame.
constexpr float kTwinTurnRate = 180.0f;
constexpr float kWhiteDelay = 0.02f;
// The Freedom panel has no title to swap for "Go", so this longer pause, followed by kTitleDelay
// in the next step, is the time it stays fully visible: about 0.81 s.
constexpr float kFreedomTitleDelay = 0.75f;

}  // namespace

// TryGet leaves a pointer null when "Scripts" lacks the component. Later code tests levelBackend,
// cameraRig and hourglassTimer before use, but dereferences the others directly, so those must be
// present before any step flag is raised.
void LevelOpeningAnimation::Created() {
    engine::Object& scripts = world().Find("Scripts");
    attributes = scripts.TryGet<Attributes>();
    characterCanvas = scripts.TryGet<CharacterCanvas>();
    controller = scripts.TryGet<Controller>();
    tween = scripts.TryGet<Tween>();
    gameObjectManager = scripts.TryGet<GameObjectManager>();
    cameraRig = scripts.TryGet<CameraRig>();
    levelBackend = scripts.TryGet<LevelBackend>();
    hourglassTimer = scripts.TryGet<HourglassTimer>();
}

// Each of the four returns at once unless its own flag is up. A finished step clears its flag and
// schedules the call that leads to the next one, so the order of an opening comes from those
// delayed calls and not from the order here.
void LevelOpeningAnimation::Step() {
    RotateCharacter();
    PlayLevelOpeningAnimation();
    OpeningAnimationDuration();
    FadeOpeningAnimation();
}

// Takes the bars' current places as their resting places and then moves them off screen, so a
// second run would record the off-screen places as targets. On a screen 1920 wide the horizontal
// bar's target would slip 960 pixels to the left.
void LevelOpeningAnimation::InitializeAttributes() {
    CharacterCanvas& c = *characterCanvas;
    engine::Transform& layer = *c.levelAnimationLayerTransform;
    // The layer has to be at full scale while positions are read and written, because a layer
    // scaled to 0 collapses its children onto one point.
    layer.object().SetActive(true);
    layer.SetLocalScale(engine::Vec3{1});
    const float width = attributes->screenWidth;
    const float height = attributes->screenHeight;

    horizontalBarTargetPosition = c.horizontalBarTransform->position();
    horizontalBarOriginalPosition = horizontalBarTargetPosition - engine::Vec3{width * 0.5f, 0, 0};
    verticalBarTargetPosition = c.verticalBarTransform->position();
    verticalBarOriginalPosition = verticalBarTargetPosition + engine::Vec3{0, height * 0.5f, 0};
    // These distances become the divisors that turn a bar's remaining way into an opacity, both
    // sliding in and sliding out. Each is half the screen's width or height.
    horizontalTotalDistance = glm::distance(horizontalBarOriginalPosition, horizontalBarTargetPosition);
    verticalTotalDistance = glm::distance(verticalBarOriginalPosition, verticalBarTargetPosition);
    c.horizontalBarTransform->SetPosition(horizontalBarOriginalPosition);
    c.verticalBarTransform->SetPosition(verticalBarOriginalPosition);

    levelInformationTextOriginalPosition = c.levelInformationTextTransform->position();
    levelInformationTextTargetPosition =
        levelInformationTextOriginalPosition - engine::Vec3{kTitleDrift, 0, 0};

    mediumBarTargetPosition = c.mediumBarTransform->position();
    mediumBarOriginalPosition = mediumBarTargetPosition + engine::Vec3{0, height * 0.5f, 0};
    mediumTotalDistance = glm::distance(mediumBarOriginalPosition, mediumBarTargetPosition);
    c.mediumBarTransform->SetPosition(mediumBarOriginalPosition);

    levelInformationTextLeftOriginalPosition = c.levelInformationTextLeftTransform->position();
    levelInformationTextLeftTargetPosition =
        levelInformationTextLeftOriginalPosition - engine::Vec3{kTitleDrift, 0, 0};
    levelInformationTextRightOriginalPosition = c.levelInformationTextRightTransform->position();
    levelInformationTextRightTargetPosition =
        levelInformationTextRightOriginalPosition + engine::Vec3{kTitleDrift, 0, 0};

    layer.SetLocalScale(engine::Vec3{0});
    layer.object().SetActive(false);
}

// Resets opacities and bar places only. The titles' text and positions stay as the previous
// opening left them, so the text has to be set separately.
void LevelOpeningAnimation::PrepareAnimationElements() {
    CharacterCanvas& c = *characterCanvas;
    // Scaled up just for the placing below, for the same reason as in InitializeAttributes, and
    // hidden again at the end.
    SetScale(c.levelAnimationLayerTransform, 1);
    for (engine::Ref<engine::Group>* g :
         {&c.levelShadowCanvasGroup, &c.horizontalBarCanvasGroup, &c.verticalBarCanvasGroup,
          &c.levelInformationTextCanvasGroup, &c.levelShadowTwoCanvasGroup, &c.mediumBarCanvasGroup,
          &c.levelInformationTextLeftCanvasGroup, &c.levelInformationTextRightCanvasGroup,
          &c.flyingOpeningComponentCanvasGroup})
        SetOpacity(*g, 0);
    c.horizontalBarTransform->SetPosition(horizontalBarOriginalPosition);
    c.verticalBarTransform->SetPosition(verticalBarOriginalPosition);
    c.mediumBarTransform->SetPosition(mediumBarOriginalPosition);
    SetScale(c.levelAnimationLayerTransform, 0);
}

// ---- the turn before the white ----

void LevelOpeningAnimation::RotateCharacter() {
    // While the girl is still turning, the branches below return early and leave the flag up. Only
    // the frame that finishes the turn reaches the end of the method, so the white is scheduled
    // once.
    if (!startRotating) return;
    engine::Transform& girl = *gameObjectManager->characterTransform;
    const float yaw = girl.euler().y;
    switch (attributes->gameState) {
        case GameState::IntrospectionLevel:
        case GameState::FreedomLevel:
            if (yaw - kFacingYaw > kFacingSlack) {
                // The clamp keeps a long frame from turning past the goal. At 60 frames a second
                // the share is about 0.11 of what remains, so the turn slows as it nears its end.
                const float share = std::clamp(world().dt() * kTurnRate, 0.0f, 1.0f);
                girl.SetRotation(engine::Nlerp(girl.rotation(), engine::Quat(1, 0, 0, 0), share));
                return;
            }
            break;
        case GameState::IllusionLevel: {
            engine::Ref<engine::Transform>& twin = gameObjectManager->transparentCharacterTransform;
            // Here the turn has constant speed, and the twin mirrors it with the opposite sign.
            // From a yaw of 100° it takes about 30 frames at 60 a second.
            if (yaw > kTwinFacingYaw) {
                const float turn = kTwinTurnRate * world().dt();
                girl.SetRotation(girl.rotation() * engine::FromEuler(0, -turn, 0));
                if (twin) twin->SetRotation(twin->rotation() * engine::FromEuler(0, turn, 0));
                return;
            }
            // The last 10° or less are dropped in one go so that both stand exactly at the
            // identity rotation. The other two worlds keep whatever yaw ended their turn.
            girl.SetRotation(engine::Quat(1, 0, 0, 0));
            if (twin) twin->SetRotation(engine::Quat(1, 0, 0, 0));
            // Stays in force until FadeOpeningAnimation switches the camera to IllusionLevel.
            attributes->cameraMode = CameraMode::IllusionOpening;
            break;
        }
        default:
            // Any other state leaves the flag up, so the turn waits until one of the three level
            // states is current. The later steps treat their flags the same way.
            return;
    }
    After(kWhiteDelay, &LevelOpeningAnimation::ShowGradientWhitePanelTween);
    startRotating = false;
}

// A delayed call names a method of this component, hence this small forwarder to the tween.
void LevelOpeningAnimation::ShowGradientWhitePanelTween() {
    tween->ShowGradientWhitePanelTween();
}

// ---- the banner in ----

void LevelOpeningAnimation::PlayLevelOpeningAnimation() {
    if (!playOpeningAnimation) return;
    CharacterCanvas& c = *characterCanvas;
    // An exponential ease: at 60 frames a second a bar covers about 14% of its remaining way per
    // frame, so 960 pixels shrink to the 3-pixel snap in about 38 frames. The clamp stops a long
    // frame from overshooting.
    const float share = std::clamp(world().dt() * kSlideRate, 0.0f, 1.0f);
    const auto slide = [&](engine::Transform& bar, engine::Vec3 to) {
        bar.SetPosition(bar.position() + (to - bar.position()) * share);
    };
    switch (attributes->gameState) {
        case GameState::FreedomLevel:
            SetScale(c.levelAnimationLayerTransform, 1);
            // Opacity moves by a fixed step per frame, not by time: 20 frames from 0 to 1, a third
            // of a second at 60 frames a second.
            if (OpacityOf(c.flyingOpeningComponentCanvasGroup) < 1.0f) {
                SetOpacity(c.flyingOpeningComponentCanvasGroup,
                           OpacityOf(c.flyingOpeningComponentCanvasGroup) + kOpacityStep);
                return;
            }
            SetOpacity(c.flyingOpeningComponentCanvasGroup, 1);
            After(kFreedomTitleDelay, &LevelOpeningAnimation::LateOpeningAnimationDuration);
            break;
        case GameState::IllusionLevel: {
            SetScale(c.levelAnimationLayerTransform, 1);
            engine::Transform& bar = *c.mediumBarTransform;
            const float distance = glm::distance(bar.position(), mediumBarTargetPosition);
            if (distance > kSnapDistance) {
                // Opacity follows the way covered: 0 at the off-screen start, 0.5 halfway, nearly
                // 1 at the snap.
                SetOpacity(c.mediumBarCanvasGroup, 1 - distance / mediumTotalDistance);
                SetOpacity(c.levelShadowTwoCanvasGroup, 1 - distance / mediumTotalDistance);
                slide(bar, mediumBarTargetPosition);
                return;
            }
            SetOpacity(c.mediumBarCanvasGroup, 1);
            bar.SetPosition(mediumBarTargetPosition);
            // The left title's opacity drives both, so the two stay in step. The limit sits a
            // little below 1 so that rounding in the repeated additions cannot cost an extra
            // frame.
            if (OpacityOf(c.levelInformationTextLeftCanvasGroup) < kNearlyOpaque) {
                const float o = OpacityOf(c.levelInformationTextLeftCanvasGroup) + kOpacityStep;
                SetOpacity(c.levelInformationTextLeftCanvasGroup, o);
                SetOpacity(c.levelInformationTextRightCanvasGroup, o);
                return;
            }
            SetOpacity(c.levelInformationTextLeftCanvasGroup, 1);
            SetOpacity(c.levelInformationTextRightCanvasGroup, 1);
            After(kTitleDelay, &LevelOpeningAnimation::LateOpeningAnimationDuration);
            break;
        }
        case GameState::IntrospectionLevel: {
            SetScale(c.levelAnimationLayerTransform, 1);
            engine::Transform& horizontal = *c.horizontalBarTransform;
            engine::Transform& vertical = *c.verticalBarTransform;
            const float distance = glm::distance(horizontal.position(), horizontalBarTargetPosition);
            // The horizontal bar alone decides when the slide ends. Both bars use the same share,
            // so they cover equal fractions: with 3 of 960 pixels left, a vertical bar with a way
            // of 540 has about 1.7 left, which the snap below removes.
            if (distance > kSnapDistance) {
                const float verticalDistance = glm::distance(vertical.position(), verticalBarTargetPosition);
                SetOpacity(c.horizontalBarCanvasGroup, 1 - distance / horizontalTotalDistance);
                SetOpacity(c.verticalBarCanvasGroup, 1 - verticalDistance / verticalTotalDistance);
                SetOpacity(c.levelShadowCanvasGroup, 1 - distance / horizontalTotalDistance);
                slide(horizontal, horizontalBarTargetPosition);
                slide(vertical, verticalBarTargetPosition);
                return;
            }
            SetOpacity(c.horizontalBarCanvasGroup, 1);
            SetOpacity(c.verticalBarCanvasGroup, 1);
            horizontal.SetPosition(horizontalBarTargetPosition);
            vertical.SetPosition(verticalBarTargetPosition);
            if (OpacityOf(c.levelInformationTextCanvasGroup) < kNearlyOpaque) {
                SetOpacity(c.levelInformationTextCanvasGroup,
                           OpacityOf(c.levelInformationTextCanvasGroup) + kOpacityStep);
                return;
            }
            SetOpacity(c.levelInformationTextCanvasGroup, 1);
            After(kTitleDelay, &LevelOpeningAnimation::LateOpeningAnimationDuration);
            break;
        }
        default:
            return;
    }
    // Reached only by the frame that completes the banner, so LateOpeningAnimationDuration is
    // scheduled once per opening.
    playOpeningAnimation = false;
}

void LevelOpeningAnimation::LateOpeningAnimationDuration() {
    // The previous opening ended with this false. Without the reset the next one would skip fading
    // its title out and never change it to "Go".
    durationOne = true;
    playOpeningAnimationDuration = true;
}

}  // namespace game
