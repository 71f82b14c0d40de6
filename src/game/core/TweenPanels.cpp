// The hub's screen panels: the path-finding panel, the language panel on its frosted glass, the one
// multi-content panel, and the back key that opens the quit question.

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
#include "game/core/Tween.h"
#include "game/hub/Calendar.h"
#include "game/hub/Magnet.h"
#include "game/hub/Shop.h"
#include "game/ui/CharacterCanvas.h"
#include "game/ui/Languages.h"

namespace game {

namespace {

using C = CharacterCanvas;

constexpr float kLateDelay = 0.5f;
constexpr float kShowMainLayerDelay = 1.0f;
constexpr float kLateStartTutorialDelay = 1.0f;
/// A panel snaps open once its scale passes this, and shut once it falls to the other.
constexpr float kOpenSnap = 0.875f;
constexpr float kShutSnap = 0.125f;
/// The multi-content panel counts as open above this scale, and as out of the way below the other.
constexpr float kPanelOpen = 0.95f;
constexpr float kPanelAway = 0.1f;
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
constexpr const char* kLanguagePanelReturnTitle = "What is your language ?";
constexpr engine::Vec4 kSkillsTint{0.9411765f, 0.9411765f, 0.9411765f, 1.0f};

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

/// What the multi-content panel shows in each mode.
struct PanelContent {
    PanelMode mode;
    /// The game state set on opening; the mode's own state is kept where there is none.
    bool setsState;
    GameState state;
    std::string Languages::*title;
    /// Grows at the screen centre at half the speed, rather than out of its hub button.
    bool atCentre;
    engine::Ref<engine::Transform> C::*content;
    const char* background;
};

const PanelContent kPanelContents[] = {
    {PanelMode::Contact, false, GameState::ContactPanel, &Languages::contactUsString, true,
     &C::contactContentTransform, "Sprites/ContactPanelBackground"},
    {PanelMode::Calendar, true, GameState::CalendarPanel, &Languages::dailyRewardsString, false,
     &C::calendarContentTransform, "Sprites/LevelSelectionBackground"},
    {PanelMode::Settings, true, GameState::SettingsPanel, &Languages::settingsString, false,
     &C::settingContentTransform, "Sprites/LevelSelectionBackground"},
    {PanelMode::Magnet, true, GameState::MagnetPanel, &Languages::magnetString, false,
     &C::magnetContentTransform, "Sprites/LevelSelectionBackground"},
    {PanelMode::Shop, true, GameState::ShopPanel, &Languages::shopString, true, &C::shopContentTransform,
     "Sprites/LevelSelectionBackground"},
    {PanelMode::Quit, false, GameState::Hub, &Languages::quitString, true, &C::exitContentTransform,
     "Sprites/LevelSelectionBackground"},
    {PanelMode::Skills, true, GameState::SkillsPanel, &Languages::skillsString, false,
     &C::skillsContentTransform, "Sprites/LevelSelectionBackground"},
};

const PanelContent* ContentFor(PanelMode mode) {
    for (const PanelContent& content : kPanelContents)
        if (content.mode == mode) return &content;
    return nullptr;
}

/// The calendar, settings, magnet and skills panels travel between their hub button and the centre.
bool OpensFromButton(PanelMode mode) {
    return mode == PanelMode::Calendar || mode == PanelMode::Settings || mode == PanelMode::Magnet ||
           mode == PanelMode::Skills;
}

void SetScale(engine::Ref<engine::Transform>& node, float scale) {
    if (node) node->SetLocalScale(engine::Vec3{scale});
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
    if (tweenState != TweenState::Idle) return;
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
    if (attributes->selectedTeleportDestination) return;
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

// ---- multi-content panel ----

void Tween::ExpandCalendarPanel() {
    ExpandFromButton(PanelMode::Calendar, characterCanvas->calendarButton->transform(), true);
}

void Tween::ExpandSettingsPanel() {
    ExpandFromButton(PanelMode::Settings, characterCanvas->settingsButton->transform(), true);
}

void Tween::ExpandSkillsPanel() {
    ExpandFromButton(PanelMode::Skills, characterCanvas->skillsButton->transform(), true);
}

void Tween::ExpandMagnetPanel() {
    // The magnet's button leaves a running animation alone.
    ExpandFromButton(PanelMode::Magnet, characterCanvas->magnetButton->transform(), false);
}

void Tween::ExpandFromButton(PanelMode mode, engine::Transform& button, bool clearTween) {
    // These panels belong to the hub: opened elsewhere (a mirror's walk-in has begun), their game state
    // would replace the world's and the white fade would never know what to do.
    if (attributes->gameState != GameState::Hub) return;
    if (multiContentPanelMode != PanelMode::None || attributes->selectedTeleportDestination ||
        attributes->characterTeleportingToTargetMirror || (calendar && calendar->startPlayingBonusTween) ||
        (calendar && calendar->addingBonus) || (magnet && magnet->usingMagnet))
        return;
    if (clearTween) tweenState = TweenState::Idle;
    controller->StopPathfinding();
    multiContentPanelMode = mode;
    characterCanvas->multiContentPanelTransform->SetPosition(button.position());
    movingDirection = (attributes->screenCenter - button.position()) / times;
    After(kLateDelay, &Tween::ShowMultiContentPanel);
}

void Tween::ShowMultiContentPanel() {
    C& c = *characterCanvas;
    if (attributes->characterTeleportingToTargetMirror || HubRewardBusy()) return;
    const PanelMode mode = multiContentPanelMode;
    const PanelContent* content = ContentFor(mode);
    const bool refused = !content || attributes->characterTeleportingToTargetMirror ||
                         tweenState != TweenState::Idle ||
                         (OpensFromButton(mode) && attributes->gameState != GameState::Hub);
    multiContentPanelWaiting = false;
    if (refused) {
        // A panel that was refused must not stay chosen: the hub's panels are given up, and the contact,
        // shop and quit panels (whose callers have already hidden the hub's interface) open once the
        // machine is idle.
        if (OpensFromButton(mode))
            multiContentPanelMode = PanelMode::None;
        else if (content)
            multiContentPanelWaiting = true;
    } else {
        engine::Transform& panel = *c.multiContentPanelTransform;
        panel.SetLocalScale(engine::Vec3{0});
        // Shown at full size too: the skills panel hides it by scale while it closes itself.
        if (attributes->firstTimePlay == 0) {
            c.exitContactButton->object().SetActive(true);
            c.exitContactButton->transform().SetLocalScale(engine::Vec3{1});
        }
        c.contactBackground->color = engine::Vec4{1};
        c.contactBackground->sprite = nullptr;

        if (mode == PanelMode::Contact || mode == PanelMode::Shop)
            attributes->selectedTeleportDestination = false;
        if (content->setsState) attributes->gameState = content->state;
        c.multiContentPanelTitle->SetText(languages->*content->title);
        scaleValue = engine::Vec3{content->atCentre ? 1.0f / (2.0f * times) : 1.0f / times};
        if (mode == PanelMode::Quit) c.exitContactButton->object().SetActive(false);
        for (const PanelContent& other : kPanelContents)
            SetScale(c.*other.content, other.mode == mode ? 1.0f : 0.0f);
        if (content->atCentre) panel.SetPosition(attributes->screenCenter);
        c.contactBackground->sprite = world().resources().Get<engine::Sprite>(content->background);
        if (mode == PanelMode::Skills) c.contactBackground->color = kSkillsTint;
        tweenState = TweenState::MultiContentPanelExpanding;
    }
    if (shop) shop->playPurchaseFailAnimation = false;
    if (c.shopScrollBarCanvasGroup) c.shopScrollBarCanvasGroup->SetOpacity(1.0f);
    if (c.purchaseInformationTextCanvasGroup) c.purchaseInformationTextCanvasGroup->SetOpacity(0.0f);
}

void Tween::MultiContentPanelStep(bool expanding) {
    engine::Transform& panel = *characterCanvas->multiContentPanelTransform;
    const bool travels = OpensFromButton(multiContentPanelMode);
    if (expanding) {
        if (panel.localScale().x >= kOpenSnap) {
            panel.SetLocalScale(engine::Vec3{1});
            panel.SetPosition(attributes->screenCenter);
            tweenState = TweenState::Idle;
            return;
        }
        panel.SetLocalScale(panel.localScale() + scaleValue);
    } else {
        panel.SetLocalScale(panel.localScale() - scaleValue);
    }
    if (travels) panel.SetPosition(panel.position() + movingDirection);
    const float scale = panel.localScale().x;
    if (!expanding && scale > 0.0f && scale <= kShutSnap) {
        MultiContentPanelWrapEnded();
        tweenState = TweenState::Idle;
    }
}

void Tween::MultiContentPanelWrapEnded() {
    // The two hub rewards that wait for the panel to be out of the way.
    if (calendar && calendar->addingBonus) {
        calendar->addingBonus = false;
        calendar->startPlayingBonusTween = true;
    }
    engine::Transform& panel = *characterCanvas->multiContentPanelTransform;
    panel.SetLocalScale(engine::Vec3{0});
    panel.SetPosition(characterCanvas->calendarButton->transform().position());
    if (magnet && magnet->usingMagnet) {
        magnet->collectingEnergy = true;
        if (magnet->attractorParticleTransform) magnet->attractorParticleTransform->object().SetActive(true);
    }
    if (!OpensFromButton(multiContentPanelMode)) After(kShowMainLayerDelay, &Tween::ShowMainLayer);
    multiContentPanelMode = PanelMode::None;
    if (attributes->gameState != GameState::IntrospectionLevel &&
        attributes->gameState != GameState::IllusionLevel)
        attributes->gameState = GameState::Hub;
}

void Tween::WrapMultiContentPanel() {
    C& c = *characterCanvas;
    switch (multiContentPanelMode) {
        case PanelMode::Calendar:
            WrapCalendarPanel();
            break;
        case PanelMode::Settings:
            WrapSettingsPanel();
            break;
        case PanelMode::Magnet:
            WrapMagnetPanel();
            break;
        case PanelMode::Skills:
            WrapSkillsPanel();
            break;
        default:
            break;  // the centre panels shrink in place, with the step they opened with
    }
    if (shop) shop->playPurchaseFailAnimation = false;
    if (c.shopScrollBarCanvasGroup) c.shopScrollBarCanvasGroup->SetOpacity(1.0f);
    if (c.purchaseInformationTextCanvasGroup) c.purchaseInformationTextCanvasGroup->SetOpacity(0.0f);
    if (c.multiContentPanelTransform->localScale().x > kPanelOpen)
        After(kLateDelay, &Tween::LateWrapContactPanel);
}

void Tween::WrapCalendarPanel() {
    WrapToButton(characterCanvas->calendarButton->transform());
}
void Tween::WrapSettingsPanel() {
    WrapToButton(characterCanvas->settingsButton->transform());
}
void Tween::WrapMagnetPanel() {
    WrapToButton(characterCanvas->magnetButton->transform());
}
void Tween::WrapSkillsPanel() {
    WrapToButton(characterCanvas->skillsButton->transform());
}

void Tween::WrapToButton(engine::Transform& button) {
    scaleValue = engine::Vec3{1.0f / times};
    characterCanvas->multiContentPanelTransform->SetPosition(attributes->screenCenter);
    movingDirection = (button.position() - attributes->screenCenter) / times;
}

void Tween::LateWrapContactPanel() {
    // Only an open panel shrinks: a second exit tap would otherwise shrink a closed panel from nothing, past
    // the end of the wrap, for ever.
    if (tweenState != TweenState::Idle || multiContentPanelMode == PanelMode::None) return;
    tweenState = TweenState::MultiContentPanelWrapping;
}

void Tween::ShowMainLayer() {
    C& c = *characterCanvas;
    multiContentPanelMode = PanelMode::None;
    c.exitContactButton->object().SetActive(true);
    SetScale(c.joystickTransform, 1);
    SetScale(c.energyBarLayerTransform, 1);
    c.mainLayerTransform->object().SetActive(true);
    SetScale(c.mainLayerTransform, 1);
    c.pathFindingLayerTransform->object().SetActive(true);
    SetScale(c.pathFindingLayerTransform, 0);
    if (controller->agent) controller->agent->SetEnabled(true);
    if (gameObjectManager->characterShadowProjector)
        gameObjectManager->characterShadowProjector->SetActive(true);
    attributes->characterActionLocked = false;
}

bool Tween::HubRewardBusy() const {
    return (calendar && (calendar->addingBonus || calendar->startPlayingBonusTween)) ||
           (magnet && magnet->usingMagnet) || (shop && shop->purchaseProcessing);
}

// ---- back key ----

void Tween::CheckBackKey() {
    C& c = *characterCanvas;
    if (attributes->firstTimePlay != 0 || attributes->gameState != GameState::Hub) return;
    if (attributes->selectedTeleportDestination || attributes->characterTeleportingToTargetMirror) return;
    if (HubRewardBusy()) return;
    if (multiContentPanelMode != PanelMode::None ||
        c.multiContentPanelTransform->localScale().x >= kPanelAway)
        return;
    if (world().Service<engine::Platform>().runningPlatform() != engine::RunningPlatform::Android) return;
    if (!world().Service<engine::Input>().keyDown(engine::Key::Back)) return;
    joystick->isMoving = false;
    SetScale(c.joystickTransform, 0);
    SetScale(c.energyBarLayerTransform, 0);
    SetScale(c.pathFindingLayerTransform, 0);
    SetScale(c.mainLayerTransform, 0);
    if (controller->agent) controller->agent->SetEnabled(false);
    if (controller->characterSounds) controller->characterSounds->Stop();
    attributes->characterActionLocked = true;
    multiContentPanelMode = PanelMode::Quit;
    ShowMultiContentPanel();
}

}  // namespace game
