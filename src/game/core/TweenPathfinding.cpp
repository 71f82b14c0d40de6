// The hub's path-finding panel, and the language panel on its frosted glass.

#include <algorithm>

#include "engine/audio/SoundSource.h"
#include "engine/physics/NavAgent.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/Controller.h"
#include "game/core/GameObjectManager.h"
#include "game/core/Joystick.h"
#include "game/core/SceneNodes.h"
#include "game/core/Tween.h"
#include "game/core/TweenShared.h"
#include "game/hub/Calendar.h"
#include "game/hub/Magnet.h"
#include "game/hub/Shop.h"
#include "game/ui/CharacterCanvas.h"
#include "game/ui/Languages.h"

namespace game {

using nodes::SetScale;
using namespace tween;

namespace {

using C = CharacterCanvas;

constexpr float kLateStartTutorialDelay = 1.0f;
/// The energy bar layer counts as shown above this scale.
constexpr float kEnergyBarShown = 0.9f;
/// Shares per second of the remaining distance that the marker, the glass and the language panel cover.
constexpr float kMarkerShare = 7.14f;
constexpr float kGlassShare = 7.14f;
constexpr float kLanguagePanelShare = 2.86f;
constexpr float kMarkerArrived = 0.1f;
constexpr float kMarkerFadeDistance = 0.4f;
constexpr float kMarkerChosenOpacity = 0.6f;
constexpr float kGlassArrived = 0.01f;
constexpr float kGlassGone = 0.5f;
constexpr float kLanguagePanelArrived = 0.4f;
/// How far beyond the right edge the glass rests, in screen widths.
constexpr float kGlassRestX = 1.5f;
/// The language panel takes a choice once it shows at least this much.
constexpr float kLanguagePanelChoosable = 0.5f;
constexpr const char* kLanguagePanelReturnTitle = "What is your language ?";

float Share(float perSecond, float dt) {
    return std::clamp(perSecond * dt, 0.0f, 1.0f);
}

/// Moves a node toward a point by a share of the way and returns the distance left.
float MoveToward(engine::Transform& node, engine::Vec3 target, float share) {
    const engine::Vec3 at = node.position();
    node.SetPosition(at + (target - at) * share);
    return glm::distance(node.position(), target);
}

/// One mirror of the path-finding panel.
struct MirrorChoice {
    HubMirror mirror;
    engine::Ref<engine::Transform> C::*button;
    /// How far from the mirror, along the line to the character, a third-person walk ends.
    float approach;
    TweenState marker;
};

constexpr MirrorChoice kMirrorChoices[kHubMirrorCount] = {
    {HubMirror::Introspection, &C::vaveroRoZavizadedovozButtonTransform, 0.95f,
     TweenState::MarkerToIntrospection},
    {HubMirror::Dizurevo, &C::zevoraDuVuzovoroButtonTransform, 0.95f, TweenState::MarkerToIllusion},
    {HubMirror::Purification, &C::mirrorOfPurificationButtonTransform, -0.5f,
     TweenState::MarkerToPurification},
    {HubMirror::Trade, &C::mirrorOfTradeButtonTransform, -0.5f, TweenState::MarkerToTrade},
    {HubMirror::Freedom, &C::mirrorOfFreedomButtonTransform, -0.5f, TweenState::MarkerToFreedom},
    {HubMirror::Contact, &C::mirrorOfContactButtonTransform, -0.5f, TweenState::MarkerToContact},
    {HubMirror::Language, &C::mirrorOfLanguageButtonTransform, -0.5f, TweenState::MarkerToLanguage},
};

const MirrorChoice& ChoiceFor(TweenState marker) {
    return kMirrorChoices[static_cast<int>(marker) - static_cast<int>(TweenState::MarkerToIntrospection)];
}

}  // namespace

// ---- path-finding panel ----

void Tween::ExpandPathfindingPanel() {
    // A panel chosen a moment ago is still to open: two panels would share the one screen animation.
    if (attributes->gameState != GameState::Hub || attributes->selectedTeleportDestination ||
        attributes->characterTeleportingToTargetMirror || HubRewardBusy() ||
        multiContentPanelMode != PanelMode::None)
        return;
    if (characterCanvas->energyBarLayerTransform->localScale().x <= kEnergyBarShown) return;
    controller->StopPathfinding();
    After(kLateDelay, &Tween::LateExpandPathfindingPanel);
}

void Tween::LateExpandPathfindingPanel() {
    // A hub panel chosen during the delay has the screen animation, and a mirror she walked into during it
    // opens its own panel a moment later: opening this one too would leave both half open.
    if (tweenState != TweenState::Idle || multiContentPanelMode != PanelMode::None ||
        attributes->gameState != GameState::Hub)
        return;
    const engine::Vec3 button = characterCanvas->pathfindingButtonTransform->position();
    scaleValue = engine::Vec3{1.0f / times};
    characterCanvas->pathFindingLayerTransform->SetPosition(button);
    movingDirection = (attributes->screenCenter - button) / times;
    tweenState = TweenState::PathfindingPanelExpanding;
}

void Tween::WrapPathfindingPanel() {
    After(kLateDelay, &Tween::LateWrapPathfindingPanel);
}

void Tween::LateWrapPathfindingPanel() {
    if (tweenState != TweenState::Idle) return;
    const engine::Vec3 button = characterCanvas->pathfindingButtonTransform->position();
    scaleValue = engine::Vec3{1.0f / times};
    characterCanvas->pathFindingLayerTransform->SetPosition(attributes->screenCenter);
    movingDirection = (button - attributes->screenCenter) / times;
    tweenState = TweenState::PathfindingPanelWrapping;
}

void Tween::PathfindingPanelStep(bool expanding) {
    engine::Transform& panel = *characterCanvas->pathFindingLayerTransform;
    const float scale = panel.localScale().x;
    if (expanding && scale >= kOpenSnap) {
        panel.SetLocalScale(engine::Vec3{1});
        panel.SetPosition(attributes->screenCenter);
        tweenState = TweenState::Idle;
        return;
    }
    if (!expanding && scale <= kShutSnap) {
        panel.SetLocalScale(engine::Vec3{0});
        panel.SetPosition(characterCanvas->pathfindingButtonTransform->position());
        tweenState = TweenState::Idle;
        return;
    }
    panel.SetLocalScale(expanding ? panel.localScale() + scaleValue : panel.localScale() - scaleValue);
    panel.SetPosition(panel.position() + movingDirection);
}

void Tween::MoveToVaveroRoZavizadedovoz() {
    ChooseMirror(0);
}
void Tween::MoveToZevoraDuVuzovoroButton() {
    ChooseMirror(1);
}
void Tween::MoveToMirrorOfPurificationButton() {
    ChooseMirror(2);
}
void Tween::MoveToMirrorOfTradeButton() {
    ChooseMirror(3);
}
void Tween::MoveToMirrorOfFreedomButton() {
    ChooseMirror(4);
}
void Tween::MoveToMirrorOfContactButton() {
    ChooseMirror(5);
}
void Tween::MoveToMirrorOfLanguageButton() {
    ChooseMirror(6);
}

void Tween::ChooseMirror(int choice) {
    // The Mirror of Trade leaves the list out when it takes her in; its mirrors are for the hub only, or one
    // would take the screen animation from the shop's panel as it opens.
    if (attributes->selectedTeleportDestination || attributes->gameState != GameState::Hub) return;
    attributes->selectedTeleportDestination = true;
    const MirrorChoice& row = kMirrorChoices[choice];
    // The mirrors that can be locked keep the lock they have where they are open.
    switch (row.mirror) {
        case HubMirror::Dizurevo:
            if (attributes->zevoraDuVuzovoroState != 1) attributes->targetMirrorLocked = true;
            break;
        case HubMirror::Purification:
            break;
        case HubMirror::Freedom:
            attributes->targetMirrorLocked = attributes->mirrorOfFreedomState != 1;
            break;
        default:
            attributes->targetMirrorLocked = false;
            break;
    }
    characterCanvas->selectedAreaCanvasGroup->SetOpacity(kMarkerChosenOpacity);
    const engine::Transform& mirror = *gameObjectManager->mirror(row.mirror).transform;
    const engine::Vec3 m = mirror.position();
    if (attributes->cameraMode == CameraMode::TopDown) {
        targetPosition = m - mirror.forward();
    } else if (attributes->cameraMode == CameraMode::ThirdPerson) {
        const engine::Vec3 c = gameObjectManager->characterTransform->position();
        targetPosition = m + row.approach * engine::SafeNormalize(c - m);
    }
    tweenState = row.marker;
}

void Tween::MarkerStep() {
    const engine::Vec3 button = (characterCanvas->*ChoiceFor(tweenState).button)->position();
    engine::Transform& marker = *characterCanvas->selectedAreaTransform;
    const float d = glm::distance(marker.position(), button);
    if (d <= kMarkerArrived) {
        WrapPathfindingPanel();
        After(kLateDelay, &Tween::LateStartPathFinding);
        tweenState = TweenState::Idle;
        return;
    }
    if (d <= kMarkerFadeDistance) characterCanvas->selectedAreaCanvasGroup->SetOpacity(1.0f - d);
    MoveToward(marker, button, Share(kMarkerShare, world().dt()));
}

void Tween::LateStartPathFinding() {
    controller->Arrive(targetPosition);
}

// ---- language panel ----

void Tween::SelectLanguage(int languageId) {
    // Unseen, the panel takes no choice: its buttons sweep across the screen with the glass before it shows,
    // and a panel chosen then is left at the screen's centre, unseen and answering, when the glass goes.
    if (characterCanvas->languageSelectionPanelCanvasGroup->opacity() < kLanguagePanelChoosable) return;
    attributes->languageId = languageId;
    languages->SetLanguage(languageId);
    After(kLateDelay, &Tween::FrostedGlassLayerMovingOut);
}

void Tween::FrostedGlassLayerMovingOut() {
    tweenState = TweenState::FrostedGlassMovingOut;
}

void Tween::FrostedGlassLayerMovingIn() {
    tweenState = TweenState::FrostedGlassMovingIn;
}

void Tween::FrostedGlassMovingInStep() {
    engine::Transform& glass = *characterCanvas->frostedGlassLayerTransform;
    if (MoveToward(glass, attributes->screenCenter, Share(kGlassShare, world().dt())) >= kGlassArrived)
        return;
    if (attributes->firstTimePlay == 1) {
        tweenState = TweenState::LanguagePanelMovingIn;
    } else if (attributes->gameState == GameState::LanguagePanel) {
        characterCanvas->languageSelectionTitleText->SetText(kLanguagePanelReturnTitle);
        tweenState = TweenState::LanguagePanelMovingIn;
    }
}

void Tween::LanguagePanelMovingInStep() {
    const float d = MoveToward(*characterCanvas->languageSelectionPanelTransform, attributes->screenCenter,
                               Share(kLanguagePanelShare, world().dt()));
    characterCanvas->languageSelectionPanelCanvasGroup->SetOpacity(1.0f -
                                                                   d / (0.5f * attributes->screenHeight));
    if (d < kLanguagePanelArrived) tweenState = TweenState::Idle;
}

void Tween::FrostedGlassMovingOutStep() {
    const engine::Vec3 rest{kGlassRestX * attributes->screenWidth, 0.5f * attributes->screenHeight, 0.0f};
    if (MoveToward(*characterCanvas->frostedGlassLayerTransform, rest, Share(kGlassShare, world().dt())) >=
        kGlassGone)
        return;
    C& c = *characterCanvas;
    // A later play goes back to the hub even where the state has moved on meanwhile: only a first play has
    // the main tutorial to hand over to.
    if (attributes->gameState == GameState::LanguagePanel || attributes->firstTimePlay == 0) {
        SetScale(c.mainLayerTransform, 1);
        SetScale(c.energyBarLayerTransform, 1);
        SetScale(c.joystickTransform, 1);
        ShowMainLayer();
        attributes->gameState = GameState::Hub;
    } else {
        // First play: the main tutorial takes over.
        c.tutorialLayerCanvasGroup->SetOpacity(0.0f);
        c.mainTutorialContentRoot->transform().SetLocalScale(engine::Vec3{1});
        c.vaveroRoZavizadedovozTutorialContentRoot->transform().SetLocalScale(engine::Vec3{0});
        c.zevoraDuVuzovoroTutorialContentRoot->transform().SetLocalScale(engine::Vec3{0});
        SetScale(c.tutorialLayerTransform, 1);
        After(kLateStartTutorialDelay, &Tween::LateStartTutorial);
    }
    tweenState = TweenState::Idle;
}

}  // namespace game
