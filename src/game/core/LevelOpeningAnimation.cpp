#include "game/core/LevelOpeningAnimation.h"

#include <algorithm>

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/CameraRig.h"
#include "game/core/Controller.h"
#include "game/core/GameObjectManager.h"
#include "game/core/SceneNodes.h"
#include "game/core/Tween.h"
#include "game/flying/FlyingSystem.h"
#include "game/flying/RandomWindSystem.h"
#include "game/levels/framework/HourglassTimer.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/ui/CharacterCanvas.h"

namespace game {

using nodes::SetScale;

namespace {

/// Opacity change of the fading pieces per frame.
constexpr float kOpacityStep = 0.05f;
constexpr float kNearlyOpaque = 0.985f;
constexpr float kNearlyClear = 0.05f;
/// The bars ease toward their places by this share of frame time and snap within `kSnapDistance` pixels.
constexpr float kSlideRate = 8.57f;
constexpr float kSnapDistance = 3.0f;
constexpr float kTitleDrift = 15.0f;
/// The girl turns toward the level until her yaw is at most 50°, then the white comes.
constexpr float kTurnRate = 6.43f;
constexpr float kFacingSlack = 5.0f;
constexpr float kFacingYaw = 45.0f;
constexpr float kTwinFacingYaw = 10.0f;
constexpr float kTwinTurnRate = 180.0f;
constexpr float kWhiteDelay = 0.02f;
constexpr float kTitleDelay = 0.0625f;
constexpr float kFreedomTitleDelay = 0.75f;
constexpr float kFlyingUiDelay = 0.5f;
constexpr float kHourglassDelay = 1.0f;
constexpr float kIllusionBackwardDistance = 7.0f;
constexpr const char* kGo = "Go";

void SetOpacity(engine::Ref<engine::Group>& group, float opacity) {
    if (group) group->SetOpacity(opacity);
}
float OpacityOf(const engine::Ref<engine::Group>& group) {
    return group ? group->opacity() : 0.0f;
}

}  // namespace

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

void LevelOpeningAnimation::Step() {
    RotateCharacter();
    PlayLevelOpeningAnimation();
    OpeningAnimationDuration();
    FadeOpeningAnimation();
}

void LevelOpeningAnimation::InitializeAttributes() {
    CharacterCanvas& c = *characterCanvas;
    engine::Transform& layer = *c.levelAnimationLayerTransform;
    layer.object().SetActive(true);
    layer.SetLocalScale(engine::Vec3{1});
    const float width = attributes->screenWidth;
    const float height = attributes->screenHeight;

    horizontalBarTargetPosition = c.horizontalBarTransform->position();
    horizontalBarOriginalPosition = horizontalBarTargetPosition - engine::Vec3{width * 0.5f, 0, 0};
    verticalBarTargetPosition = c.verticalBarTransform->position();
    verticalBarOriginalPosition = verticalBarTargetPosition + engine::Vec3{0, height * 0.5f, 0};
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

void LevelOpeningAnimation::PrepareAnimationElements() {
    CharacterCanvas& c = *characterCanvas;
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
    if (!startRotating) return;
    engine::Transform& girl = *gameObjectManager->characterTransform;
    const float yaw = girl.euler().y;
    switch (attributes->gameState) {
        case GameState::IntrospectionLevel:
        case GameState::FreedomLevel:
            if (yaw - kFacingYaw > kFacingSlack) {
                const float share = std::clamp(world().dt() * kTurnRate, 0.0f, 1.0f);
                girl.SetRotation(engine::Nlerp(girl.rotation(), engine::Quat(1, 0, 0, 0), share));
                return;
            }
            break;
        case GameState::IllusionLevel: {
            engine::Ref<engine::Transform>& twin = gameObjectManager->transparentCharacterTransform;
            if (yaw > kTwinFacingYaw) {
                const float turn = kTwinTurnRate * world().dt();
                girl.SetRotation(girl.rotation() * engine::FromEuler(0, -turn, 0));
                if (twin) twin->SetRotation(twin->rotation() * engine::FromEuler(0, turn, 0));
                return;
            }
            girl.SetRotation(engine::Quat(1, 0, 0, 0));
            if (twin) twin->SetRotation(engine::Quat(1, 0, 0, 0));
            attributes->cameraMode = CameraMode::IllusionOpening;
            break;
        }
        default:
            return;
    }
    After(kWhiteDelay, &LevelOpeningAnimation::ShowGradientWhitePanelTween);
    startRotating = false;
}

void LevelOpeningAnimation::ShowGradientWhitePanelTween() {
    tween->ShowGradientWhitePanelTween();
}

// ---- the banner in ----

void LevelOpeningAnimation::PlayLevelOpeningAnimation() {
    if (!playOpeningAnimation) return;
    CharacterCanvas& c = *characterCanvas;
    const float share = std::clamp(world().dt() * kSlideRate, 0.0f, 1.0f);
    const auto slide = [&](engine::Transform& bar, engine::Vec3 to) {
        bar.SetPosition(bar.position() + (to - bar.position()) * share);
    };
    switch (attributes->gameState) {
        case GameState::FreedomLevel:
            SetScale(c.levelAnimationLayerTransform, 1);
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
                SetOpacity(c.mediumBarCanvasGroup, 1 - distance / mediumTotalDistance);
                SetOpacity(c.levelShadowTwoCanvasGroup, 1 - distance / mediumTotalDistance);
                slide(bar, mediumBarTargetPosition);
                return;
            }
            SetOpacity(c.mediumBarCanvasGroup, 1);
            bar.SetPosition(mediumBarTargetPosition);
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
    playOpeningAnimation = false;
}

void LevelOpeningAnimation::LateOpeningAnimationDuration() {
    durationOne = true;
    playOpeningAnimationDuration = true;
}

// ---- the title gives way to "Go" ----

void LevelOpeningAnimation::OpeningAnimationDuration() {
    if (!playOpeningAnimationDuration) return;
    CharacterCanvas& c = *characterCanvas;
    const float share = std::clamp(world().dt() * kSlideRate, 0.0f, 1.0f);
    const auto drift = [&](engine::Ref<engine::Transform>& title, engine::Vec3 to) {
        if (title) title->SetPosition(title->position() + (to - title->position()) * share);
    };
    switch (attributes->gameState) {
        case GameState::FreedomLevel:
            After(kTitleDelay, &LevelOpeningAnimation::LateFadeOpeningAnimation);
            break;
        case GameState::IntrospectionLevel: {
            const float o = OpacityOf(c.levelInformationTextCanvasGroup);
            if (durationOne) {
                if (o > kNearlyClear) {
                    SetOpacity(c.levelInformationTextCanvasGroup, o - kOpacityStep);
                    drift(c.levelInformationTextTransform, levelInformationTextTargetPosition);
                } else {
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
            const float o = OpacityOf(c.levelInformationTextLeftCanvasGroup);
            if (durationOne) {
                if (o > kNearlyClear) {
                    SetOpacity(c.levelInformationTextLeftCanvasGroup, o - kOpacityStep);
                    SetOpacity(c.levelInformationTextRightCanvasGroup, o - kOpacityStep);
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
    playOpeningAnimationDuration = false;
}

void LevelOpeningAnimation::LateFadeOpeningAnimation() {
    fadeOpeningAnimation = true;
}

// ---- the banner out, and the level is hers ----

void LevelOpeningAnimation::FadeOpeningAnimation() {
    if (!fadeOpeningAnimation) return;
    CharacterCanvas& c = *characterCanvas;
    const float share = std::clamp(world().dt() * kSlideRate, 0.0f, 1.0f);
    const auto slide = [&](engine::Transform& bar, engine::Vec3 to) {
        bar.SetPosition(bar.position() + (to - bar.position()) * share);
    };
    switch (attributes->gameState) {
        case GameState::FreedomLevel:
            if (OpacityOf(c.flyingOpeningComponentCanvasGroup) > 0.0f) {
                SetOpacity(c.flyingOpeningComponentCanvasGroup,
                           OpacityOf(c.flyingOpeningComponentCanvasGroup) - kOpacityStep);
                return;
            }
            SetOpacity(c.flyingOpeningComponentCanvasGroup, 0);
            SetScale(c.levelAnimationLayerTransform, 0);
            After(kFlyingUiDelay, &LevelOpeningAnimation::LateShowFlyingUI);
            break;
        case GameState::IllusionLevel: {
            engine::Transform& bar = *c.mediumBarTransform;
            const float distance = glm::distance(bar.position(), mediumBarOriginalPosition);
            if (distance > kSnapDistance) {
                const float o = distance / mediumTotalDistance;
                for (engine::Ref<engine::Group>* g :
                     {&c.mediumBarCanvasGroup, &c.levelShadowTwoCanvasGroup,
                      &c.levelInformationTextLeftCanvasGroup, &c.levelInformationTextRightCanvasGroup})
                    SetOpacity(*g, o);
                slide(bar, mediumBarOriginalPosition);
                return;
            }
            for (engine::Ref<engine::Group>* g :
                 {&c.mediumBarCanvasGroup, &c.levelShadowTwoCanvasGroup,
                  &c.levelInformationTextLeftCanvasGroup, &c.levelInformationTextRightCanvasGroup})
                SetOpacity(*g, 0);
            bar.SetPosition(mediumBarOriginalPosition);
            GiveControl();
            if (levelBackend) levelBackend->enabledSwipe = true;
            if (cameraRig) cameraRig->backwardDistance = kIllusionBackwardDistance;
            SetScale(c.tutorialLayerTransform, 0);
            zevoraDuVuzovoroPlayedOnce = true;
            SetScale(c.levelAnimationLayerTransform, 0);
            controller->cameraControl = true;
            attributes->cameraMode = CameraMode::IllusionLevel;
            After(kHourglassDelay, &LevelOpeningAnimation::LateStartHourglassTimerAnimation);
            break;
        }
        case GameState::IntrospectionLevel: {
            engine::Transform& horizontal = *c.horizontalBarTransform;
            engine::Transform& vertical = *c.verticalBarTransform;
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
            GiveControl();
            SetScale(c.tutorialLayerTransform, 0);
            vaveroRoZavizadedovozPlayedOnce = true;
            SetScale(c.levelAnimationLayerTransform, 0);
            controller->cameraControl = true;
            After(kHourglassDelay, &LevelOpeningAnimation::LateStartHourglassTimerAnimation);
            break;
        }
        default:
            return;
    }
    fadeOpeningAnimation = false;
}

void LevelOpeningAnimation::GiveControl() {
    CharacterCanvas& c = *characterCanvas;
    attributes->characterActionLocked = false;
    SetScale(c.energyBarLayerTransform, 1);
    SetScale(c.joystickTransform, 1);
    SetScale(c.levelLayerTransform, 1);
}

void LevelOpeningAnimation::LateShowFlyingUI() {
    engine::Object& scripts = object();
    if (auto* flight = scripts.TryGet<FlyingSystem>()) flight->ShowFlyingUI();
    if (auto* wind = scripts.TryGet<RandomWindSystem>()) wind->windState = RandomWindSystem::kBetweenGusts;
    if (cameraRig) cameraRig->cameraEffectState = 1;
    if (gameObjectManager->cloudParticle) gameObjectManager->cloudParticle->Play();
}

void LevelOpeningAnimation::LateStartHourglassTimerAnimation() {
    if (hourglassTimer) hourglassTimer->startHourglassTimerAnimation = true;
}

}  // namespace game
