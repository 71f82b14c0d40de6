// The hub's one multi-content panel, the main layer's return, and the back key that opens the quit
// question.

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
#include "game/hub/Skills.h"
#include "game/ui/CharacterCanvas.h"
#include "game/ui/Languages.h"

namespace game {

using nodes::SetScale;
using namespace tween;

namespace {

using C = CharacterCanvas;

constexpr float kShowMainLayerDelay = 1.0f;
constexpr float kPageNavigationDelay = 0.25f;
/// The multi-content panel counts as open above this scale, and as out of the way below the other.
constexpr float kPanelOpen = 0.95f;
constexpr float kPanelAway = 0.1f;
/// From this main tutorial step on (she has entered the first mirror) the hub's panels are the player's
/// again, exits and all: a magnet's gathering hides the exit, and only the panel's opening brings it back.
constexpr int kPanelsHandedBack = 45;
constexpr engine::Vec4 kSkillsTint{0.9411765f, 0.9411765f, 0.9411765f, 1.0f};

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

}  // namespace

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
    // Refused too while a reward is on its way (a purchase among them: the panel would stay chosen yet
    // never show) and while the path-finding panel is out or growing (it would stop part-way, its mirrors
    // live), its first step of growth included, which it begins with no size yet.
    if (multiContentPanelMode != PanelMode::None || attributes->selectedTeleportDestination ||
        attributes->characterTeleportingToTargetMirror || HubRewardBusy() ||
        tweenState == TweenState::PathfindingPanelExpanding ||
        characterCanvas->pathFindingLayerTransform->localScale().x > 0.0f)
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
    if (attributes->characterTeleportingToTargetMirror || HubRewardBusy()) {
        // A hub panel chosen as a reward set off does not open, nor may it stay chosen: every panel, path
        // finding and the back key would be refused from then on. The contact, shop and quit panels come
        // after the hub's interface has gone, so they wait for the reward instead.
        if (OpensFromButton(multiContentPanelMode))
            multiContentPanelMode = PanelMode::None;
        else if (ContentFor(multiContentPanelMode))
            multiContentPanelWaiting = true;
        return;
    }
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
        if (attributes->firstTimePlay == 0 || attributes->tutorialProgressId >= kPanelsHandedBack) {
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
            // The shop and the skills open on their first page, wherever their list was left.
            if (multiContentPanelMode == PanelMode::Shop || multiContentPanelMode == PanelMode::Skills)
                After(kPageNavigationDelay, &Tween::LateStartPageNavigation);
            return;
        }
        panel.SetLocalScale(panel.localScale() + scaleValue);
    } else {
        panel.SetLocalScale(panel.localScale() - scaleValue);
    }
    if (travels) panel.SetPosition(panel.position() + movingDirection);
    const float scale = panel.localScale().x;
    // A wrap that began on a panel already (nearly) shut passes below nothing: it has ended all the same,
    // or the one screen animation would shrink it for ever and no panel could open again.
    if (!expanding && scale <= kShutSnap) {
        MultiContentPanelWrapEnded();
        tweenState = TweenState::Idle;
    }
}

void Tween::LateStartPageNavigation() {
    if (multiContentPanelMode == PanelMode::Skills && skills) skills->startPageNavigation = true;
    if (multiContentPanelMode == PanelMode::Shop && shop) shop->startPageNavigation = true;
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
    if (!OpensFromButton(multiContentPanelMode)) After(kShowMainLayerDelay, &Tween::LateShowMainLayer);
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
    // the end of the wrap, for ever, or wrap the next panel chosen before it has even shown.
    if (tweenState != TweenState::Idle || multiContentPanelMode == PanelMode::None ||
        characterCanvas->multiContentPanelTransform->localScale().x <= kPanelOpen)
        return;
    tweenState = TweenState::MultiContentPanelWrapping;
}

void Tween::LateShowMainLayer() {
    // A panel chosen while the hub's controls were still away (the back key's quit panel) keeps its mode:
    // clearing it would leave that panel on screen with buttons that no longer answer. Its own wrap brings
    // the controls back.
    if (multiContentPanelMode != PanelMode::None) return;
    ShowMainLayer();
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
    // A path-finding panel caught growing or shrinking is hidden for good: its step would grow it back
    // from nothing beside the quit panel, and a mirror chosen there would take the screen animation from
    // the quit panel part-way through its opening.
    if (tweenState == TweenState::PathfindingPanelExpanding ||
        tweenState == TweenState::PathfindingPanelWrapping)
        tweenState = TweenState::Idle;
    SetScale(c.mainLayerTransform, 0);
    if (controller->agent) controller->agent->SetEnabled(false);
    if (controller->characterSounds) controller->characterSounds->Stop();
    attributes->characterActionLocked = true;
    multiContentPanelMode = PanelMode::Quit;
    ShowMultiContentPanel();
}

}  // namespace game
