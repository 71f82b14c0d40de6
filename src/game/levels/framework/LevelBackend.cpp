// The level backend's result side: choosing a level, the pause and finish panel buttons, the HUD stars,
// the end of a walking level, the stored result of every level with the unlocking of the next one, the
// remaining-time reward and the record.

#include "game/levels/framework/LevelBackend.h"

#include <algorithm>

#include "engine/audio/SoundSource.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/CameraRig.h"
#include "game/core/Controller.h"
#include "game/core/GameObjectManager.h"
#include "game/core/InterfaceSounds.h"
#include "game/core/Joystick.h"
#include "game/core/LevelOpeningAnimation.h"
#include "game/core/SceneNodes.h"
#include "game/core/Tween.h"
#include "game/hub/EnergyManager.h"
#include "game/hub/HubMirrors.h"
#include "game/hub/PositiveEnergyManager.h"
#include "game/levels/framework/BossLevelData.h"
#include "game/levels/framework/HourglassTimer.h"
#include "game/levels/framework/LevelBackendMirrors.h"
#include "game/levels/framework/UnlockPuzzle.h"
#include "game/ui/CharacterCanvas.h"
#include "game/ui/Languages.h"

namespace game {

using nodes::SetActive;
using nodes::SetScale;

namespace {

using namespace level_mirrors;

constexpr float kLateDelay = 0.5f;
constexpr float kShowResultDelay = 2.5f;
constexpr float kLightColumnDelay = 0.25f;
/// A walking level ends this near its destination.
constexpr float kIntrospectionFinishDistance = 2.1f;
constexpr float kDizurevoFinishDistance = 2.25f;
constexpr engine::Vec3 kDizurevoParkedCharacter{95, 0, 20};
constexpr engine::Vec3 kDizurevoParkedTwin{105, 0, 20};
constexpr engine::Vec3 kIntrospectionParkedCharacter{21, 0, 9};
// The HUD stars grow to full once past this scale and vanish once below its opposite.
constexpr float kStarFullSnap = 0.875f;
constexpr float kStarGoneSnap = 0.125f;
// Remaining-time reward tiers: seconds left and the bar's target.
constexpr struct {
    float seconds;
    float target;
} kRewardTiers[] = {{40, 1.0f}, {20, 0.6f}, {10, 0.1f}};
constexpr int kNoRecord = -1;
constexpr int kShownWhenNoRecord = 999;

bool ReadsRightToLeft(int languageId) {
    return languageId == 1 || languageId == 12;
}

bool IsLevelState(GameState s) {
    return s == GameState::IntrospectionLevel || s == GameState::IllusionLevel ||
           s == GameState::FreedomLevel;
}

/// The state a list state becomes once a level is chosen in it.
GameState ChosenState(GameState s) {
    switch (s) {
        case GameState::IntrospectionLevelList:
            return GameState::IntrospectionLevel;
        case GameState::IllusionLevelList:
            return GameState::IllusionLevel;
        case GameState::FreedomLevelList:
            return GameState::FreedomLevel;
        default:
            return s;
    }
}

}  // namespace

void LevelBackend::Created() {
    engine::Object& scripts = world().Find("Scripts");
    attributes = &scripts.Get<Attributes>();
    characterCanvas = &scripts.Get<CharacterCanvas>();
    gameObjectManager = &scripts.Get<GameObjectManager>();
    tween = &scripts.Get<Tween>();
    controller = scripts.TryGet<Controller>();
    hourglassTimer = scripts.TryGet<HourglassTimer>();
    bossLevelData = scripts.TryGet<BossLevelData>();
    languages = scripts.TryGet<Languages>();
    interfaceSounds = scripts.TryGet<InterfaceSounds>();
    positiveEnergyManager = scripts.TryGet<PositiveEnergyManager>();
    levelOpeningAnimation = scripts.TryGet<LevelOpeningAnimation>();
    cameraRig = scripts.TryGet<CameraRig>();
    energyManager = scripts.TryGet<EnergyManager>();
    if (auto* stick = world().TryFind("CharacterCanvas/CharacterCanvasTotalLayer/NoneOpeningLayer/Joystick"))
        joystick = stick->TryGet<Joystick>();
    if (gameObjectManager->characterTransform)
        nearestReflectionMirrorTransform = gameObjectManager->characterTransform;
    if (auto* m = world().TryFind("Mirrors/VaveroRoZavizadedovoz"))
        vaveroRoZavizadedovoz = m->TryGet<VaveroRoZavizadedovoz>();
    if (auto* m = world().TryFind("Mirrors/ZevoraDuVuzovoro"))
        zevoraDuVuzovoro = m->TryGet<ZevoraDuVuzovoro>();
    if (auto* m = world().TryFind("Mirrors/MirrorOfFreedom")) mirrorOfFreedom = m->TryGet<MirrorOfFreedom>();
}

void LevelBackend::Step() {
    InputEvents();
    PageLocation();
    PageNavigation();
    ScrollBarAnimation();
    ExitButtonAnimation();
    LevelSelectionTween();
    LevelPauseAnimation();
    LevelStarAnimation();
    CheckFinishedLevel();
    LevelFinishAnimation();
    RemainingTimeRewardAnimation();
    RecordAnimation();
    LightColumnParticleAnimation();
    TerrainSynchronization();
    JoystickTween();
    BatteryAnimation();
}

// ---- choosing and panel buttons ----

void LevelBackend::SelectLevel(int buttonId) {
    if (selectedLevel) return;
    const GameState state = attributes->gameState;
    const engine::Preferences& store = world().Service<engine::Platform>().preferences();
    const auto open = [&](int mirror) {
        return store.GetInt(LevelKey(mirror, buttonId), kLevelLocked) != kLevelLocked;
    };
    const bool allowed =
        ((state == GameState::IntrospectionLevelList || state == GameState::IntrospectionLevel) && open(1)) ||
        ((state == GameState::IllusionLevelList || state == GameState::IllusionLevel) && open(2)) ||
        ((state == GameState::FreedomLevelList || state == GameState::FreedomLevel) && open(3));
    if (!allowed) return;

    selectedLevelId = buttonId;
    attributes->gameState = ChosenState(state);
    pausePanelButtonId = PauseButton::None;
    After(kLateDelay, &LevelBackend::LateWrapSelectionPanel);
    if (attributes->gameState == GameState::IntrospectionLevel) characterCanvas->changingExposure = 1;
    SetActive(characterCanvas->levelAnimationLayerTransform, true);
    selectedLevel = true;
}

void LevelBackend::levelBackendButtonEvent(int buttonId) {
    if (clickedPauseButtonPanelButton) return;
    clickedPauseButtonPanelButton = true;
    pausePanelButtonId = static_cast<PauseButton>(buttonId);
    CharacterCanvas& c = *characterCanvas;
    const auto startResetting = [&] {
        levelStarted = false;
        attributes->characterActionLocked = true;
        clickedPauseButton = false;
        levelResetting = true;
    };
    switch (pausePanelButtonId) {
        case PauseButton::Continue:
            clickedPauseButton = false;
            LateWrapPausePanel();
            break;
        case PauseButton::Restart:
            startResetting();
            LateWrapPausePanel();
            break;
        case PauseButton::List:
            startResetting();
            selectedLevelId = 0;
            // The first-play tutorial lifts this button into its own layer while it points at it.
            if (c.finishedListButton && c.gameFinishContentTransform)
                c.finishedListButton->object().SetParent(&c.gameFinishContentTransform->object());
            LateWrapPausePanel();
            break;
        case PauseButton::ExitMirror:
            levelStarted = false;
            selectedLevelId = 0;
            WrapSelectionPanel();
            break;
        case PauseButton::Next:
            levelStarted = false;
            clickedPauseButton = false;
            selectedLevelId += 1;
            LateWrapPausePanel();
            break;
        default:
            break;
    }
}

// ---- HUD stars ----

void LevelBackend::PlayLevelStarAnimation(int starId) {
    scaleValue = 1.0f / (2 * times);
    // A star asked to show and to hide at once would grow and shrink by the same step for ever: the
    // newer request wins.
    bool* show[] = {&showFirstStar, &showSecondStar, &showThirdStar};
    bool* hide[] = {&hideFirstStar, &hideSecondStar, &hideThirdStar};
    if (starId >= 1 && starId <= 3) {
        *show[starId - 1] = true;
        *hide[starId - 1] = false;
    } else if (starId >= 4 && starId <= 6) {
        *hide[starId - 4] = true;
        *show[starId - 4] = false;
    }
}

void LevelBackend::LevelStarAnimation() {
    if (!IsLevelState(attributes->gameState)) return;
    CharacterCanvas& c = *characterCanvas;
    engine::Ref<engine::Transform>* stars[] = {&c.levelEvluationStarOneTransform,
                                               &c.levelEvluationStarTwoTransform,
                                               &c.levelEvluationStarThreeTransform};
    bool* show[] = {&showFirstStar, &showSecondStar, &showThirdStar};
    bool* hide[] = {&hideFirstStar, &hideSecondStar, &hideThirdStar};
    for (int k = 1; k <= 3; ++k) {
        if (!*show[k - 1] || !*stars[k - 1]) continue;
        engine::Transform& star = **stars[k - 1];
        if (star.localScale().x < kStarFullSnap) {
            star.SetLocalScale(star.localScale() + engine::Vec3{scaleValue});
        } else {
            star.SetLocalScale(engine::Vec3{1});
            starValue = k;
            *show[k - 1] = false;
        }
    }
    for (int k = 1; k <= 3; ++k) {
        if (!*hide[k - 1] || !*stars[k - 1]) continue;
        engine::Transform& star = **stars[k - 1];
        if (star.localScale().x > kStarGoneSnap) {
            star.SetLocalScale(star.localScale() - engine::Vec3{scaleValue});
        } else {
            star.SetLocalScale(engine::Vec3{0});
            // Losing star k leaves at most k - 1, whichever other star finished in the same frame.
            starValue = std::min(starValue, k - 1);
            *hide[k - 1] = false;
        }
    }
}

// ---- the end of a walking level ----

void LevelBackend::CheckFinishedLevel() {
    const GameState state = attributes->gameState;
    if (!levelStarted || (state != GameState::IntrospectionLevel && state != GameState::IllusionLevel))
        return;
    GameObjectManager& g = *gameObjectManager;
    const bool timeOver = hourglassTimer && hourglassTimer->timeOver;
    const float reach =
        state == GameState::IllusionLevel ? kDizurevoFinishDistance : kIntrospectionFinishDistance;
    const bool arrived =
        g.characterTransform && g.destinationTransform &&
        glm::distance(g.characterTransform->position(), g.destinationTransform->position()) < reach;
    if (!timeOver && !arrived) return;

    levelStarted = false;
    terrainSynchronization = false;
    if (controller) controller->cameraControl = false;
    if (hourglassTimer) {
        hourglassTimer->startHourglassTimer = false;
        if (hourglassTimer->hourglassSounds) hourglassTimer->hourglassSounds->Stop();
    }
    attributes->characterActionLocked = true;
    // A puzzle about to open must not come up over the finish panel.
    if (auto* puzzle = object().TryGet<UnlockPuzzle>()) puzzle->CancelPuzzle();

    if (!timeOver && g.characterTransform) {
        if (state == GameState::IllusionLevel) {
            g.characterTransform->SetPosition(kDizurevoParkedCharacter);
            g.characterTransform->SetEuler(engine::Vec3{0});
            if (g.transparentCharacterTransform) {
                g.transparentCharacterTransform->SetPosition(kDizurevoParkedTwin);
                g.transparentCharacterTransform->SetEuler(engine::Vec3{0});
                g.transparentCharacterTransform->object().SetActive(true);
            }
        } else {
            g.characterTransform->SetPosition(kIntrospectionParkedCharacter);
        }
    }
    attributes->cameraMode = CameraMode::Still;
    if (controller && controller->characterSounds) controller->characterSounds->Stop();
    if (!timeOver && g.characterTransform) g.characterTransform->SetLocalScale(engine::Vec3{0});

    CharacterCanvas& c = *characterCanvas;
    SetScale(c.energyBarLayerTransform, 0);
    SetScale(c.joystickTransform, 0);
    SetScale(c.energyUIObjectPoolLayerTransform, 0);
    SetActive(c.exitLevelSelectionButton, false);
    if (c.levelSelectionScrollView) c.levelSelectionScrollView->SetActive(false);
    SetScale(c.levelLayerTransform, 0);
    SetActive(c.levelAnimationLayerTransform, false);
    SetActive(c.levelBackendContentTransform, true);
    SetActive(c.gamePauseContentTransform, false);
    SetActive(c.gameFinishContentTransform, true);

    if (!timeOver) After(kLightColumnDelay, &LevelBackend::LateplayLightColumnParticleAnimation);

    for (engine::Ref<engine::Group>* g :
         {&c.levelBackendPanelCanvasGroup, &c.finishedListButtonCanvasGroup,
          &c.finishedRestartButtonCanvasGroup, &c.finishedNextButtonCanvasGroup})
        if (*g) (*g)->SetOpacity(0.0f);
    SetScale(c.finishedStarOneTransform, 0);
    SetScale(c.finishedStarTwoTransform, 0);
    SetScale(c.finishedStarThreeTransform, 0);
    After(kShowResultDelay, &LevelBackend::LateShowFinishLevelPanel);
}

// ---- results ----

void LevelBackend::LateShowFinishLevelPanel() {
    scaleValue = 1.0f / (2 * times);
    if (characterCanvas->levelSelectionLayerTransform)
        characterCanvas->levelSelectionLayerTransform->SetPosition(attributes->screenCenter);
    StoreLevelData();
    UnlockNextLevel();
    switch (attributes->gameState) {
        case GameState::FreedomLevel:
            UpdatMirrorBannerPercentage(3);
            break;
        case GameState::IllusionLevel:
            UpdatMirrorBannerPercentage(2);
            break;
        case GameState::IntrospectionLevel:
            UpdatMirrorBannerPercentage(1);
            break;
        default:
            break;
    }
    levelFinishAnimationState = 1;
}

void LevelBackend::StoreLevelData() {
    if (!IsLevelState(attributes->gameState)) return;
    const int mirror = MirrorOfState(attributes->gameState);
    engine::Preferences& store = world().Service<engine::Platform>().preferences();
    const std::string key = LevelKey(mirror, selectedLevelId);
    // Never lowers a result; a locked level (4) is above every result and so is never overwritten here.
    if (store.GetInt(key, 0) < starValue) {
        store.SetInt(key, starValue);
        UpdateLevelButtonStateImage(mirror, selectedLevelId, store.GetInt(key, kLevelLocked));
    }
}

void LevelBackend::UnlockNextLevel() {
    if (selectedLevelId == 0 || !IsLevelState(attributes->gameState)) return;
    const int mirror = MirrorOfState(attributes->gameState);
    const int next = selectedLevelId + 1;
    engine::Preferences& store = world().Service<engine::Platform>().preferences();
    engine::Ref<engine::Button>& nextButton = characterCanvas->finishedNextButton;
    if (selectedLevelId >= LevelCount(mirror)) {
        SetActive(nextButton, false);
    } else if (store.GetInt(LevelKey(mirror, next), kLevelLocked) != kLevelLocked) {
        SetActive(nextButton, true);
    } else if (next % 10 != 0) {
        SetActive(nextButton, true);
        store.SetInt(LevelKey(mirror, next), 0);
        UpdateLevelButtonStateImage(mirror, next, store.GetInt(LevelKey(mirror, next), kLevelLocked));
    } else {
        // Each tenth level opens only at the character level that the edition asks for.
        SetActive(nextButton, bossLevelData && bossLevelData->UnlockBossLevel(next));
    }
}

void LevelBackend::RemainingTimeRewardEvluation() {
    const float left = hourglassTimer ? hourglassTimer->remainingTime : 0.0f;
    for (const auto& tier : kRewardTiers)
        if (left >= tier.seconds) {
            remainingTimeRewardProgressBarTargetValue = tier.target;
            break;
        }
    playedFirstTierSound = playedSecondTierSound = playedThirdTierSound = false;
}

void LevelBackend::RecordEvluation() {
    const int mirror = MirrorOfState(attributes->gameState);
    if (mirror != 1 && mirror != 2) return;
    engine::Preferences& store = world().Service<engine::Platform>().preferences();
    const std::string key = LevelKey(mirror, selectedLevelId) + "Record";
    const float left = hourglassTimer ? hourglassTimer->remainingTime : 0.0f;
    CharacterCanvas& c = *characterCanvas;
    float shown = 0.0f;
    if (left > static_cast<float>(store.GetInt(key, kNoRecord))) {
        store.SetInt(key, static_cast<int>(left));
        if (c.newRecord) c.newRecord->SetActive(true);
        shown = left;
    } else {
        shown = static_cast<float>(store.GetInt(key, kShownWhenNoRecord));
    }
    const std::string time = MinutesAndSeconds(shown);
    const std::string label = languages ? languages->bestRecordString : std::string("Best Record");
    if (c.bestRecordText)
        c.bestRecordText->SetText(ReadsRightToLeft(attributes->languageId) ? time + " :" + label
                                                                           : label + ": " + time);
}

}  // namespace game
