// The tween machine's step, the start-up chain and the two ends of the white fade.

#include "game/core/Tween.h"

#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/CameraRig.h"
#include "game/core/Controller.h"
#include "game/core/GameObjectManager.h"
#include "game/core/Joystick.h"
#include "game/core/LevelOpeningAnimation.h"
#include "game/core/Music.h"
#include "game/core/Transitions.h"
#include "game/flying/FlyingSystem.h"
#include "game/hub/Calendar.h"
#include "game/hub/EnergyManager.h"
#include "game/hub/Magnet.h"
#include "game/hub/Purification.h"
#include "game/hub/Shop.h"
#include "game/hub/Skills.h"
#include "game/levels/framework/HourglassTimer.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/levels/framework/UnlockPuzzle.h"
#include "game/ui/CharacterCanvas.h"
#include "game/ui/Languages.h"

namespace game {

namespace {

// Runs the screen as a state machine: each Step advances the animation that tweenState selects,
// then opens a waiting panel if the machine is idle, then looks at the back key. Start-up is a
// chain of delayed calls that runs from Enabled through the black splash and a white fade-out to
// the title's pulse. A white fade-in ends in FullWhite and a fade-out in FadeOutEnded. Both choose
// their work by attributes->gameState at that moment, so the game state has to be right before the
// opacity reaches its end.
constexpr float kWingCarouselX = 100, kWingSetSpacing = 7;
const engine::Vec3 kWingSelectionView{100, 502, 6};

constexpr float kSplashDelay = 2.0f;
/// The black splash fades in at 0.025 opacity per 0.035 s.
constexpr float kSplashFadeRate = 0.025f / 0.035f;
/// The white fades at 0.048 opacity per 0.035 s, at the splash's rate while the game is still on the splash.
constexpr float kWhiteFadeRate = 0.048f / 0.035f;
// About 0.71 opacity per second: the first fade-out from full white takes about 1.4 s, against
// about 0.73 s at kWhiteFadeRate.
constexpr float kFirstWhiteFadeRate = kSplashFadeRate;
constexpr float kAfterSplashDelay = 0.5f;
// How long the white stays full after the work behind it, before the fade-out begins.
constexpr float kFadeOutDelay = 1.0f;
/// The subheading's pulse is tuned per 0.035 s and bounces between these opacities.
constexpr float kPulseTick = 0.035f;
constexpr float kPulseLow = 0.48f;
constexpr float kPulseHigh = 0.92f;
// Music tracks.
constexpr int kHubTrack = 1;
constexpr int kIntrospectionTrack = 2;
constexpr int kIllusionTrack = 3;
constexpr int kFreedomTrack = 4;

/// What the end of a fade-out starts as the character comes out of a mirror (no music change: 0).
struct WalkOut {
    GameState state;
    int track;
    TransitionState transition;
};

// FadeOutEnded searches this table by game state. Each state has one row, so at most one walk-out
// starts per fade.
constexpr WalkOut kWalkOuts[] = {
    {GameState::EnteringIntrospection, kIntrospectionTrack, TransitionState::EmergeInIntrospection},
    {GameState::LeavingIntrospection, kHubTrack, TransitionState::BackFromIntrospection},
    {GameState::PurificationFinished, 0, TransitionState::BackFromPurification},
    {GameState::EnteringIllusion, kIllusionTrack, TransitionState::EmergeInIllusion},
    {GameState::LeavingIllusion, kHubTrack, TransitionState::BackFromIllusion},
    {GameState::EnteringFreedom, kFreedomTrack, TransitionState::EmergeInFreedom},
    {GameState::LeavingFreedom, kHubTrack, TransitionState::BackFromFreedom},
};

}  // namespace

// Collects the components this class works with, all but the joystick from "Scripts", and starts
// the start-up chain. Nothing moves until the first delayed call, since tweenState begins as Idle.
void Tween::Enabled() {
    engine::Object& scripts = world().Find("Scripts");
    attributes = &scripts.Get<Attributes>();
    characterCanvas = &scripts.Get<CharacterCanvas>();
    gameObjectManager = &scripts.Get<GameObjectManager>();
    languages = &scripts.Get<Languages>();
    controller = &scripts.Get<Controller>();
    music = &scripts.Get<Music>();
    transitions = &scripts.Get<Transitions>();
    // From here to unlockPuzzle the lookups are optional: a pointer is null where the scene lacks
    // the component.
    calendar = scripts.TryGet<Calendar>();
    magnet = scripts.TryGet<Magnet>();
    shop = scripts.TryGet<Shop>();
    purification = scripts.TryGet<Purification>();
    cameraRig = scripts.TryGet<CameraRig>();
    energyManager = scripts.TryGet<EnergyManager>();
    skills = scripts.TryGet<Skills>();
    levelBackend = scripts.TryGet<LevelBackend>();
    hourglassTimer = scripts.TryGet<HourglassTimer>();
    levelOpeningAnimation = scripts.TryGet<LevelOpeningAnimation>();
    unlockPuzzle = scripts.TryGet<UnlockPuzzle>();
    joystick =
        &world().Find("CharacterCanvas/CharacterCanvasTotalLayer/NoneOpeningLayer/Joystick").Get<Joystick>();

    // The screen size is taken here and not followed in Step. A 1920 x 1080 screen gives the
    // centre {960, 540, 0}.
    const engine::Platform& platform = world().Service<engine::Platform>();
    attributes->screenWidth = static_cast<float>(platform.screenWidth());
    attributes->screenHeight = static_cast<float>(platform.screenHeight());
    attributes->screenCenter = {attributes->screenWidth * 0.5f, attributes->screenHeight * 0.5f, 0.0f};

    After(kSplashDelay, &Tween::LateFadeSplashLayer);
}

// One handler runs per step. When it changes tweenState, the new animation gets its first step in
// the next call, but the idle check below already sees the change, so a waiting panel can open in
// the step that ended an animation.
void Tween::Step() {
    switch (tweenState) {
        case TweenState::SplashFadeIn:
            SplashFadeInStep();
            break;
        case TweenState::Idle:
            break;
        case TweenState::PathfindingPanelExpanding:
            PathfindingPanelStep(true);
            break;
        case TweenState::PathfindingPanelWrapping:
            PathfindingPanelStep(false);
            break;
        case TweenState::MarkerToIntrospection:
        case TweenState::MarkerToIllusion:
        case TweenState::MarkerToPurification:
        case TweenState::MarkerToTrade:
        case TweenState::MarkerToFreedom:
        case TweenState::MarkerToContact:
        case TweenState::MarkerToLanguage:
            MarkerStep();
            break;
        case TweenState::FrostedGlassMovingIn:
            FrostedGlassMovingInStep();
            break;
        case TweenState::LanguagePanelMovingIn:
            LanguagePanelMovingInStep();
            break;
        case TweenState::FrostedGlassMovingOut:
            FrostedGlassMovingOutStep();
            break;
        case TweenState::MultiContentPanelExpanding:
            MultiContentPanelStep(true);
            break;
        case TweenState::MultiContentPanelWrapping:
            MultiContentPanelStep(false);
            break;
        case TweenState::WhiteFadeIn:
            WhiteFadeInStep();
            break;
        case TweenState::WhiteFadeOut:
            WhiteFadeOutStep();
            break;
        case TweenState::HeadingPulse:
            HeadingPulseStep();
            break;
    }
    // A contact, shop or quit panel that found another animation running opens once the machine is idle.
    if (multiContentPanelWaiting && tweenState == TweenState::Idle) ShowMultiContentPanel();
    CheckBackKey();
}

// ---- the start-up chain ----

void Tween::LateFadeSplashLayer() {
    tweenState = TweenState::SplashFadeIn;
}

// Adds opacity in proportion to dt, so the duration doesn't depend on the frame rate: at dt 0.02 a
// step adds about 0.014, and a fade from 0 takes about 70 steps.
void Tween::SplashFadeInStep() {
    engine::Ref<engine::Group>& splash = characterCanvas->splashBlackPanelCanvasGroup;
    if (!splash) return;
    splash->SetOpacity(splash->opacity() + kSplashFadeRate * world().dt());
    if (splash->opacity() < 1.0f) return;
    splash->SetOpacity(1.0f);
    After(kAfterSplashDelay, &Tween::LateDestroySplashLayer);
    After(kAfterSplashDelay, &Tween::FadeGradientWhitePanelTween);
    // Leaving the splash state at once keeps the next step from scheduling the two delayed calls
    // again during the wait.
    tweenState = TweenState::Idle;
}

// Gives the white panel its full scale before the black splash goes. The opacity is not touched,
// so the fade-out starts from whatever value the panel has.
void Tween::LateDestroySplashLayer() {
    music->PlayAudio(kHubTrack);
    characterCanvas->whitePanelTransform->SetLocalScale(engine::Vec3{1});
    if (characterCanvas->splashLayer) world().Destroy(*characterCanvas->splashLayer);
    // With both references emptied, the guard at the top of SplashFadeInStep stops any later
    // splash step.
    characterCanvas->splashLayer.reset();
    characterCanvas->splashBlackPanelCanvasGroup.reset();
}

// Moves the opacity at changingAlphaValue / 0.035, about 0.43 per second for 0.015, so one sweep
// from 0.48 to 0.92 takes about a second. The sign of changingAlphaValue holds the direction. The
// pulse goes on until something else sets tweenState, and a waiting panel stays closed meanwhile
// because the machine is not idle.
void Tween::HeadingPulseStep() {
    engine::Ref<engine::Group>& subheading = characterCanvas->subheadingCanvasGroup;
    if (!subheading) return;
    subheading->SetOpacity(subheading->opacity() + changingAlphaValue / kPulseTick * world().dt());
    if (subheading->opacity() <= kPulseLow || subheading->opacity() >= kPulseHigh)
        changingAlphaValue = -changingAlphaValue;
}

// Runs half a second after a flying level's fade-out when StartFlyingLevel found no pause-panel
// choice.
void Tween::LateChangeCameraMode() {
    attributes->cameraMode = CameraMode::WingSelection;
    // The carousel opens on the set chosen last, in front of the camera.
    auto* flight = object().TryGet<FlyingSystem>();
    // Without a FlyingSystem on this object only the camera mode changes.
    if (!flight) return;
    if (flight->hud.wingsSelectionLayer) flight->hud.wingsSelectionLayer->SetActive(true);
    // Shifts the row of wing sets by 7 per index, so the chosen one comes to x 100, the x of
    // kWingSelectionView. Index 0 gives 100, index 3 gives 100 - 21 = 79.
    flight->targetWingSetPositionX =
        kWingCarouselX - kWingSetSpacing * static_cast<float>(flight->wingSetIndex);
    flight->UpdateWingSetInformation();
    if (gameObjectManager->characterCameraTransform) {
        gameObjectManager->characterCameraTransform->SetLocalPosition(kWingSelectionView);
        gameObjectManager->characterCameraTransform->SetLocalRotation(engine::Quat{1, 0, 0, 0});
    }
}

void Tween::LateStartTutorial() {
    attributes->tutorialProgressId = 1;
}

// ---- the white fade ----

void Tween::ShowGradientWhitePanelTween() {
    // WhiteFadeOutStep leaves the panel at scale 0, so without this line the opacity would rise
    // unseen. The fade carries on from the present opacity.
    characterCanvas->whitePanelTransform->SetLocalScale(engine::Vec3{1});
    tweenState = TweenState::WhiteFadeIn;
}

// Changes the state only. The panel must already have scale 1, from ShowGradientWhitePanelTween or
// LateDestroySplashLayer.
void Tween::FadeGradientWhitePanelTween() {
    tweenState = TweenState::WhiteFadeOut;
}

void Tween::WhiteFadeInStep() {
    engine::Group& white = *characterCanvas->whitePanelCanvasGroup;
    if (white.opacity() < 1.0f) {
        // Cleared while the white is still rising and left alone once it is full, so the flag can
        // mark the work as done on the repeated steps at full white.
        handleResourcesOnce = false;
        white.SetOpacity(white.opacity() + kWhiteFadeRate * world().dt());
    }
    if (white.opacity() < 1.0f) return;
    // An overshoot is cut back to exactly 1: 0.98 plus 0.027 would give 1.007. Later steps then
    // skip the block above.
    white.SetOpacity(1.0f);
    FullWhite();
}

// Called on each step in which the white is full and tweenState is still WhiteFadeIn, so a case
// that must act once either sets another state or relies on handleResourcesOnce.
void Tween::FullWhite() {
    switch (attributes->gameState) {
        case GameState::Title:
            // No fade-out is scheduled here: the white stays up until another caller starts it.
            tweenState = TweenState::Idle;
            break;
        case GameState::EnteringIntrospection:
        case GameState::EnteringPurification:
        case GameState::EnteringIllusion:
        case GameState::EnteringFreedom:
            // The white stays up until the world is in place; its entry schedules the fade-out.
            HandleResources();
            break;
        case GameState::IntrospectionLevel:
        case GameState::LeavingIntrospection:
        case GameState::PurificationFinished:
        case GameState::IllusionLevel:
        case GameState::LeavingIllusion:
        case GameState::FreedomLevel:
        case GameState::LeavingFreedom:
            HandleResources();
            After(kFadeOutDelay, &Tween::FadeGradientWhitePanelTween);
            // Going idle ends the calls from WhiteFadeInStep. Otherwise each step would schedule
            // one more fade-out.
            tweenState = TweenState::Idle;
            break;
        default:
            break;
    }
}

void Tween::WhiteFadeOutStep() {
    engine::Group& white = *characterCanvas->whitePanelCanvasGroup;
    if (white.opacity() > 0.0f) {
        // Clears the flag set at full white, so that FadeOutEnded can have HandleResources work a
        // second time for the level states.
        handleResourcesOnce = false;
        const float rate = attributes->gameState == GameState::Splash ? kFirstWhiteFadeRate : kWhiteFadeRate;
        white.SetOpacity(white.opacity() - rate * world().dt());
    }
    if (white.opacity() > 0.0f) return;
    // The panel is scaled away as well as made transparent, and the next fade-in has to restore
    // its scale.
    characterCanvas->whitePanelTransform->SetLocalScale(engine::Vec3{0});
    white.SetOpacity(0.0f);
    FadeOutEnded();
}

// Picks what follows once the white is gone. Cases that leave tweenState at WhiteFadeOut are
// entered again on the next step, with whatever game state they set.
void Tween::FadeOutEnded() {
    switch (attributes->gameState) {
        case GameState::Splash:
            attributes->gameState = GameState::Title;
            tweenState = TweenState::HeadingPulse;
            break;
        // Levels call HandleResources at both ends of the fade: from FullWhite while the screen is
        // covered and from here once it is visible.
        case GameState::IntrospectionLevel:
        case GameState::IllusionLevel:
        case GameState::FreedomLevel:
            HandleResources();
            tweenState = TweenState::Idle;
            break;
        case GameState::EnteringPurification:
            // The area stays visible: each further step only holds the white panel at nothing.
            attributes->gameState = GameState::PurificationActive;
            characterCanvas->energyBarLayerTransform->SetLocalScale(engine::Vec3{1});
            // The joystick appears only when firstTimePlay is 0; for other values its scale is
            // left alone.
            if (attributes->firstTimePlay == 0)
                characterCanvas->joystickTransform->SetLocalScale(engine::Vec3{1});
            attributes->characterActionLocked = false;
            break;
        default:
            // A game state without a row, such as PurificationActive on the steps after the case
            // above, changes nothing.
            for (const WalkOut& walk : kWalkOuts) {
                if (walk.state != attributes->gameState) continue;
                if (walk.track != 0) music->PlayAudio(walk.track);
                transitions->transitionStates = walk.transition;
                tweenState = TweenState::Idle;
            }
            break;
    }
}

}  // namespace game
