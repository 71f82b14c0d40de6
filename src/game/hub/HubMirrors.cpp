// The shared body of the hub's seven mirrors (the row that sets each one apart is in HubMirrorRows.cpp).

#include "game/hub/HubMirrors.h"

#include <cmath>

#include "engine/audio/SoundSource.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/NavAgent.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/Controller.h"
#include "game/core/EulerMemo.h"
#include "game/core/GameObjectManager.h"
#include "game/core/Joystick.h"
#include "game/core/Transitions.h"
#include "game/core/Tween.h"
#include "game/hub/Calendar.h"
#include "game/hub/Magnet.h"
#include "game/hub/Shop.h"
#include "game/ui/CharacterCanvas.h"

namespace game {

namespace {

// 2.25 squared is 5.0625: both radii are kept squared because they are compared with
// SquareDistance, so a new radius must be squared too.
constexpr float kBannerRadiusSquared = 64.0f;  // 8 units
constexpr float kFireRadiusSquared = 5.0625f;  // 2.25 units from the front point
constexpr float kNearbyTargetDistance = 2.0f;  // a tap-to-go target this close re-arms the mirror
constexpr std::int64_t kRearmEveryFrames = 30;
// Added or taken once a step, so a full fade between 0 and 1 takes 20 steps.
constexpr float kBannerFadePerFrame = 0.05f;
constexpr float kPurificationWaitingTimeDelay = 1.0f;
constexpr float kFirstEditionCooldown = 600.0f;
constexpr float kLaterEditionCooldown = 300.0f;
constexpr float kFullProgress = 100.0f;

// Hides a layer by scale alone: the object stays active and its components keep running, and it
// stays unseen until something sets its scale back. An empty reference is skipped.
void ShrinkAway(engine::Ref<engine::Transform>& node) {
    if (node) node->SetLocalScale(engine::Vec3{0});
}

}  // namespace

// Calendar, magnet and shop are fetched with TryGet and may be null, which is why HubBusy tests
// each before reading it. The other scripts are fetched with Get and used as present.
void HubMirrorBehaviour::Started() {
    engine::Object& scripts = world().Find("Scripts");
    attributes = &scripts.Get<Attributes>();
    gameObjectManager = &scripts.Get<GameObjectManager>();
    characterCanvas = &scripts.Get<CharacterCanvas>();
    controller = &scripts.Get<Controller>();
    calendar = scripts.TryGet<Calendar>();
    magnet = scripts.TryGet<Magnet>();
    shop = scripts.TryGet<Shop>();
    transitions = &scripts.Get<Transitions>();
    tween = &scripts.Get<Tween>();
    joystick =
        &world().Find("CharacterCanvas/CharacterCanvasTotalLayer/NoneOpeningLayer/Joystick").Get<Joystick>();
    // A slot stays null when the row names no particle, the child is absent or it has no emitter;
    // PlayParticles skips such slots.
    for (std::size_t i = 0; i < emitters_.size(); ++i)
        if (const char* name = row().particles[i])
            if (engine::Object* holder = object().TryFind(name))
                emitters_[i] = holder->TryGet<engine::ParticleEmitter>();
    After(row().bannerDelay, &HubMirrorBehaviour::LateInitializeBanner);
}

// The order matters: UpdatePositionAndRotation decides showBanner, and BannerAnimation fades by it
// in the same step. CheckDistance runs before the turn, so its front point uses the new height but
// the rotation of the step before.
void HubMirrorBehaviour::Step() {
    FloatingMovement();
    CheckDistance();
    UpdatePositionAndRotation();
    BannerAnimation();
}

bool HubMirrorBehaviour::GateOpen() const {
    switch (row().gate) {
        case MirrorGate::Open:
            return true;
        case MirrorGate::MainTutorialDone:
            // While firstTimePlay is 1 the gate opens past step 43: step 43 is still shut, step 44
            // is open.
            return attributes->firstTimePlay == 0 ||
                   (attributes->firstTimePlay == 1 && attributes->tutorialProgressId > 43);
        case MirrorGate::Available:
            // The cast is unchecked, so only a mirror that really is a MirrorOfPurification may
            // have this gate in its row. On any other mirror it would read a field that is not
            // there.
            return static_cast<const MirrorOfPurification*>(this)->available;
        case MirrorGate::DizurevoUnlocked:
            return attributes->zevoraDuVuzovoroState == 1;
        case MirrorGate::FreedomUnlocked:
            return attributes->mirrorOfFreedomState == 1;
    }
    return false;
}

// A row that does not hold its particles shows them even with its gate shut, as the Introspection
// mirror does before its tutorial step is reached.
bool HubMirrorBehaviour::ParticlesAllowed() const {
    return !row().gateHoldsParticles || GateOpen();
}

// Moves by floatingSpeed once a step and turns round after reaching or passing a limit, so the
// height may overshoot by up to one step. The mirror must start between its limits: from further
// outside than one step, the sign would flip every step and it would never get back.
void HubMirrorBehaviour::FloatingMovement() {
    // A locked level mirror rests at its scene height.
    if (row().gateHoldsParticles && row().gate != MirrorGate::Available && !GateOpen()) return;
    engine::Transform& t = transform();
    engine::Vec3 p = t.position();
    p.y += floatingSpeed;
    t.SetPosition(p);
    if (p.y >= row().highest || p.y <= row().lowest) floatingSpeed = -floatingSpeed;
}

// Both ends of the range let her in: with 64 to 69, step 63 waits, 64 and 69 pass, 70 waits. A
// range of 1 to 0 holds no step, so that mirror waits for as long as firstTimePlay is 1.
bool HubMirrorBehaviour::WaitsForTheTutorial() const {
    const int step = attributes->tutorialProgressId;
    return attributes->firstTimePlay == 1 &&
           (step < row().firstPlaySteps.first || step > row().firstPlaySteps.last);
}

bool HubMirrorBehaviour::HubBusy() const {
    // The back key's question keeps the game in the hub, yet a mirror must not take her from under it.
    return attributes->characterTeleportingToTargetMirror || (calendar && calendar->addingBonus) ||
           (calendar && calendar->startPlayingBonusTween) || (magnet && magnet->usingMagnet) ||
           (shop && shop->purchaseProcessing) || controller->pathfindingProcessing ||
           (tween && tween->multiContentPanelMode == PanelMode::Quit);
}

void HubMirrorBehaviour::CheckDistance() {
    if (attributes->gameState != GameState::Hub || !gameObjectManager->characterTransform) return;
    const engine::Vec3 character = gameObjectManager->characterTransform->position();
    // One unit from the mirror on the side its forward points away from. Firing within 2.25 of
    // this point puts her less than 3.25 from the mirror itself, below the smallest rearmDistance
    // of 4, so standing where it fired cannot re-arm it by distance.
    const engine::Vec3 front = transform().position() - transform().forward();
    if (GateOpen() && !WaitsForTheTutorial() && !HubBusy() && !panelOpened &&
        engine::SquareDistance(character, front) < kFireRadiusSquared)
        Fire();
    if (world().frame() % kRearmEveryFrames == 0) Rearm();
}

// Takes control from her at once, then leaves the visible part to a delayed call. The new game
// state also stops CheckDistance in every other mirror, so no second one can fire during the
// delay.
void HubMirrorBehaviour::Fire() {
    CharacterCanvas& c = *characterCanvas;
    const bool walksIn = row().action == MirrorAction::WalkIn;
    // The latch that keeps the mirror from firing again when the game returns to the hub with her
    // still in front of it; Rearm clears it.
    panelOpened = true;
    // A tap target left within 2 units of the mirror would make Rearm clear the latch while she
    // still stands there.
    controller->destination = attributes->invisiblePosition;
    joystick->isMoving = false;
    ShrinkAway(c.joystickTransform);
    ShrinkAway(c.energyBarLayerTransform);
    if (row().mirror != HubMirror::Trade) ShrinkAway(c.pathFindingLayerTransform);
    ShrinkAway(c.mainLayerTransform);
    if (controller->agent) controller->agent->SetEnabled(false);
    attributes->characterActionLocked = true;
    if (controller->characterSounds) controller->characterSounds->Stop();
    // Only mirrors she walks into read turnId; the zero in the panel rows is never used.
    if (walksIn) {
        controller->CalculateTargetRotation(row().turnId);
        controller->rotateCharacter = 1;
    }
    attributes->gameState = row().state;
    if (walksIn) {
        GameObjectManager& g = *gameObjectManager;
        for (engine::Ref<engine::Object>* group :
             {&g.bonusSmallPositiveEnergyGroup, &g.bonusMediumPositiveEnergyGroup, &g.christmasGiftGroup})
            if (*group) (*group)->SetActive(false);
    }
    switch (row().action) {
        case MirrorAction::WalkIn:
            After(row().actionDelay, &HubMirrorBehaviour::LatePlayMirrorAnimation);
            break;
        case MirrorAction::LanguagePanel:
            After(row().actionDelay, &HubMirrorBehaviour::LateOpenLanguageSelectionPanel);
            break;
        case MirrorAction::ShopPanel:
            After(row().actionDelay, &HubMirrorBehaviour::LateOpenShopPanel);
            break;
        case MirrorAction::ContactPanel:
            After(row().actionDelay, &HubMirrorBehaviour::LateOpenContactPanel);
            break;
    }
}

// Two ways to use a mirror again: walk beyond its rearmDistance, or choose a target within 2 units
// of it while still close. CheckDistance has already made sure that characterTransform is set, and
// calls this once in 30 frames, so the release may lag by that much.
void HubMirrorBehaviour::Rearm() {
    const engine::Vec3 mirror = transform().position();
    const float fromCharacter = glm::distance(gameObjectManager->characterTransform->position(), mirror);
    const float fromTarget = glm::distance(mirror, controller->destination);
    if (fromCharacter > row().rearmDistance || fromTarget < kNearbyTargetDistance) panelOpened = false;
}

void HubMirrorBehaviour::UpdatePositionAndRotation() {
    if (!object().activeInHierarchy() || !gameObjectManager->characterTransform) return;
    // The seven mirrors turn to the same camera each step: the angle conversions are remembered.
    static EulerMemo cameraAngles;
    static YawTurnMemo turn;
    // Only the yaw of the camera is used, so the mirrors stay upright however far it tilts.
    if (gameObjectManager->characterCameraTransform)
        transform().SetRotation(
            turn.Of(cameraAngles.Of(gameObjectManager->characterCameraTransform->rotation()).y));
    const float s =
        engine::SquareDistance(transform().position(), gameObjectManager->characterTransform->position());
    // The radius is squared to match s: 27 compares with 729. A radius of 0 can never pass, so
    // that row plays nothing.
    PlayParticles(s < row().particleRadius * row().particleRadius && ParticlesAllowed());
    // On the title screen the mirrors still turn and play their particles, but showBanner and the
    // banner's place are left alone.
    if (attributes->gameState == GameState::Title) return;
    // Out of range the banner is no longer placed: it fades out where it last stood.
    if (s >= kBannerRadiusSquared) {
        showBanner = false;
        return;
    }
    showBanner = true;
    engine::Ref<engine::Transform>& banner = gameObjectManager->mirror(row().mirror).bannerTransform;
    if (!banner) return;
    // No rotation, kept for the top-down camera. In third person the banner takes the mirror's own
    // turn, and in other modes it is left where it is.
    engine::Quat facing{1, 0, 0, 0};
    if (attributes->cameraMode == CameraMode::ThirdPerson)
        facing = transform().rotation();
    else if (attributes->cameraMode != CameraMode::TopDown)
        return;
    PlaceBanner(*banner, facing);
}

// Called every step, so the isPlaying tests let Play, Stop and Clear run only when the wanted
// state changes.
void HubMirrorBehaviour::PlayParticles(bool on) {
    for (engine::ParticleEmitter* e : emitters_) {
        if (!e) continue;
        if (on && !e->isPlaying()) e->Play();
        if (!on && e->isPlaying()) {
            e->Stop();
            e->Clear();
        }
    }
}

void HubMirrorBehaviour::BannerAnimation() {
    if (attributes->gameState == GameState::Splash || attributes->gameState == GameState::Title) return;
    engine::Ref<engine::Group>& group = gameObjectManager->mirror(row().mirror).bannerCanvasGroup;
    if (!group) return;
    const float step = showBanner ? kBannerFadePerFrame : -kBannerFadePerFrame;
    group->SetOpacity(group->opacity() + step);  // the group clamps at both ends
}

void HubMirrorBehaviour::LateInitializeBanner() {
    engine::Ref<engine::Transform>& banner = gameObjectManager->mirror(row().mirror).bannerTransform;
    if (!banner) return;
    engine::Object& root = banner->object();
    // The authored scale has to be read before PlaceBanner writes it multiplied by growth, or that
    // growth would be counted twice.
    bannerScale = banner->localScale().x;
    if (const auto* rect = root.TryGet<engine::Rect>()) bannerHalfWidth = 0.5f * rect->size().x;
    const auto find = [&root](const char* name) { return root.FindInTree(name); };
    const auto drop = [this](engine::Object* o) {
        if (o) world().Destroy(*o);
    };
    switch (row().banner) {
        case BannerSetup::LevelProgress:
        case BannerSetup::Cooldown:
            drop(find("BannerLock"));
            if (engine::Object* text = find("BannerProgressText"))
                bannerProgressText = text->TryGet<engine::TextWidget>();
            if (engine::Object* bar = find("BannerProgressBar"))
                bannerProgressBar = bar->TryGet<engine::Slider>();
            break;
        // Text and bar start hidden behind the lock, and their pointers are kept so that an unlock
        // can show them.
        case BannerSetup::LockedProgress:
            bannerLock = find("BannerLock");
            if (engine::Object* text = find("BannerProgressText")) {
                bannerProgressText = text->TryGet<engine::TextWidget>();
                text->SetActive(false);
            }
            if (engine::Object* bar = find("BannerProgressBar")) {
                bannerProgressBar = bar->TryGet<engine::Slider>();
                bar->SetActive(false);
            }
            // Unlocked before the banner existed (a stored unlock): show the progress now.
            if (GateOpen()) {
                if (bannerLock) bannerLock->SetActive(false);
                if (bannerProgressText) bannerProgressText->object().SetActive(true);
                if (bannerProgressBar) bannerProgressBar->object().SetActive(true);
            }
            break;
        case BannerSetup::DropFirstStateBar:
            drop(find("BannerStateBar"));
            drop(find("BannerLock"));
            break;
        case BannerSetup::DropEveryStateBar:
            // The destroyed test ends the loop should a search return a bar already dropped,
            // instead of going round for ever.
            for (engine::Object* o = find("BannerStateBar"); o && !o->destroyed();
                 o = find("BannerStateBar")) {
                o->SetActive(false);  // out of the walk, so the next search finds the next one
                drop(o);
            }
            drop(find("BannerLock"));
            break;
    }
    // The two dropping setups have just removed the badge, so there is none to make room for.
    // Without bannerBadge, StackBanner does nothing for them either.
    if (row().banner != BannerSetup::DropFirstStateBar && row().banner != BannerSetup::DropEveryStateBar)
        CentreBannerWithBadge(root);
    // Kept now because CentreLoneBadgeText later overwrites the text's height and needs this value
    // to put it back over the bar. The centring above moved parts sideways only, so the height is
    // still the authored one.
    if (bannerProgressText)
        if (const auto* rect = bannerProgressText->object().TryGet<engine::Rect>())
            bannerTextOffsetY = rect->offset().y;
    if (row().banner == BannerSetup::LevelProgress || row().banner == BannerSetup::LockedProgress) {
        // Anything but the first two mirrors falls through to the Freedom progress, so a new row
        // with one of these setups needs its own case here.
        const float progress = row().mirror == HubMirror::Introspection
                                   ? attributes->vaveroRoZavizadedovozProgress
                               : row().mirror == HubMirror::Dizurevo ? attributes->zevoraDuVuzovoroProgress
                                                                     : attributes->mirrorOfFreedomProgress;
        ShowProgress(progress);
    }
}

// The text rounds down while the bar keeps the fraction: 99.9 reads "99%" with the bar at 0.999,
// so "100%" appears only when it is reached.
void HubMirrorBehaviour::ShowProgress(float percent) {
    if (bannerProgressText)
        bannerProgressText->SetText(std::to_string(static_cast<int>(std::floor(percent))) + "%");
    // The bar runs from 0 to 1: a hundred percent fills it.
    if (bannerProgressBar) bannerProgressBar->SetValue(percent / kFullProgress);
}

void HubMirrorBehaviour::LatePlayMirrorAnimation() {
    transitions->transitionStates = row().walkIn;
}

void HubMirrorBehaviour::LateOpenLanguageSelectionPanel() {
    CharacterCanvas& c = *characterCanvas;
    attributes->selectedTeleportDestination = false;
    // The glass is set one screen width right of the middle, at x 1920 on a screen 1280 wide, and
    // the panel is made transparent at its resting place. Both must be ready before the tween
    // state below starts the slide.
    if (c.frostedGlassLayerTransform) {
        c.frostedGlassLayerTransform->SetPosition(
            {1.5f * attributes->screenWidth, 0.5f * attributes->screenHeight, 0.0f});
        c.frostedGlassLayerTransform->SetLocalScale(engine::Vec3{1});
    }
    if (c.languageSelectionPanelTransform)
        c.languageSelectionPanelTransform->SetPosition(tween->languageSelectionPanelOriginalPosition);
    if (c.languageSelectionPanelCanvasGroup) c.languageSelectionPanelCanvasGroup->SetOpacity(0.0f);
    tween->tweenState = TweenState::FrostedGlassMovingIn;
}

void HubMirrorBehaviour::LateOpenShopPanel() {
    // ShowMultiContentPanel takes no argument, so the mode has to be set before the call.
    tween->multiContentPanelMode = PanelMode::Shop;
    tween->ShowMultiContentPanel();
}

void HubMirrorBehaviour::LateOpenContactPanel() {
    tween->multiContentPanelMode = PanelMode::Contact;
    tween->ShowMultiContentPanel();
}

// ---- the Mirror of Purification's cooldown ----

void MirrorOfPurification::Started() {
    // The base must run first: it fills in attributes, which SetWaitingTime reads when its delay
    // ends.
    HubMirrorBehaviour::Started();
    After(kPurificationWaitingTimeDelay, &MirrorOfPurification::SetWaitingTime);
}

// Mode 1 waits 600 and modes from 2 up wait 300; for zero or less both times keep the values they
// had. The remaining and the total time start equal, so the cooldown begins at its full length.
void MirrorOfPurification::SetWaitingTime() {
    if (attributes->platformMode == 1) {
        waitingTime = totalWaitingTime = kFirstEditionCooldown;
    } else if (attributes->platformMode >= 2) {
        waitingTime = totalWaitingTime = kLaterEditionCooldown;
    }
}

}  // namespace game
