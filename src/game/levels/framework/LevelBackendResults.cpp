// The end of a walking level, and its result: the stored stars with the unlocking of the next level, the
// remaining-time reward and the record.

#include "engine/audio/SoundSource.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/Controller.h"
#include "game/core/GameObjectManager.h"
#include "game/core/SceneNodes.h"
#include "game/levels/framework/BossLevelData.h"
#include "game/levels/framework/HourglassTimer.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/levels/framework/LevelBackendMirrors.h"
#include "game/levels/framework/UnlockPuzzle.h"
#include "game/ui/CharacterCanvas.h"
#include "game/ui/Languages.h"

namespace game {

using nodes::SetActive;
using nodes::SetScale;

namespace {

using namespace level_mirrors;

// Ends a walking level and turns it into a stored result. CheckFinishedLevel detects the end,
// freezes play, switches the screen to a still empty finish panel and schedules
// LateShowFinishLevelPanel, which stores the stars, opens the next level and starts the panel's
// animation. The time reward and the record are separate steps that both read the seconds left on
// the hourglass. Results sit in the preferences under a key made from mirror and level number, so
// selectedLevelId and gameState must still describe the finished level when the delayed part runs.
constexpr float kShowResultDelay = 2.5f;
constexpr float kLightColumnDelay = 0.25f;
/// A walking level ends this near its destination.
constexpr float kIntrospectionFinishDistance = 2.1f;
constexpr float kDizurevoFinishDistance = 2.25f;
constexpr engine::Vec3 kDizurevoParkedCharacter{95, 0, 20};
constexpr engine::Vec3 kDizurevoParkedTwin{105, 0, 20};
constexpr engine::Vec3 kIntrospectionParkedCharacter{21, 0, 9};
// Remaining-time reward tiers: seconds left and the bar's target.
constexpr struct {
    float seconds;
    float target;
} kRewardTiers[] = {{40, 1.0f}, {20, 0.6f}, {10, 0.1f}};
constexpr int kNoRecord = -1;
constexpr int kShownWhenNoRecord = 999;
}  // namespace

// ---- the end of a walking level ----

void LevelBackend::CheckFinishedLevel() {
    // Clearing levelStarted below makes this a one-time event: later calls stop at this guard
    // until a new run sets it again. Freedom levels never end here.
    const GameState state = attributes->gameState;
    if (!levelStarted || (state != GameState::IntrospectionLevel && state != GameState::IllusionLevel))
        return;
    GameObjectManager& g = *gameObjectManager;
    const bool timeOver = hourglassTimer && hourglassTimer->timeOver;
    // The reach is a full 3D distance, height included, and the comparison is strict. At a
    // distance of 2.2 an illusion level has ended, while an introspection level still runs.
    const float reach =
        state == GameState::IllusionLevel ? kDizurevoFinishDistance : kIntrospectionFinishDistance;
    const bool arrived =
        g.characterTransform && g.destinationTransform &&
        glm::distance(g.characterTransform->position(), g.destinationTransform->position()) < reach;
    // Time running out takes precedence: if both happen in the same call, the steps below treat it
    // as a timeout, with no parking and no light column.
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

    // Only an arrival moves the character away from the course; on a timeout she stays where the
    // clock caught her, at her normal size.
    if (!timeOver && g.characterTransform) {
        if (state == GameState::IllusionLevel) {
            g.characterTransform->SetPosition(kDizurevoParkedCharacter);
            g.characterTransform->SetEuler(engine::Vec3{0});
            if (g.transparentCharacterTransform) {
                g.transparentCharacterTransform->SetPosition(kDizurevoParkedTwin);
                g.transparentCharacterTransform->SetEuler(engine::Vec3{0});
                // The twin may be inactive by the time the level ends, so she is switched on
                // explicitly at her parking place.
                g.transparentCharacterTransform->object().SetActive(true);
            }
        } else {
            g.characterTransform->SetPosition(kIntrospectionParkedCharacter);
        }
    }
    attributes->cameraMode = CameraMode::Still;
    if (controller && controller->characterSounds) controller->characterSounds->Stop();
    // Shrinks the character to nothing instead of deactivating her, so her object stays active.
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

    // The panel's pieces start invisible, the groups by opacity and the stars by scale, so nothing
    // shows in the 2.5 seconds before the result is evaluated.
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
    // Half of one part in `times`: with times at 10 this gives 0.05. A times of zero would leave
    // no usable step.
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
    // Set last, so the animation starts only after the stars are stored and the next button has
    // its final visibility.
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
    // Level 0 means that no level is selected. Without this check, level 1 would be handled as its
    // successor.
    if (selectedLevelId == 0 || !IsLevelState(attributes->gameState)) return;
    const int mirror = MirrorOfState(attributes->gameState);
    const int next = selectedLevelId + 1;
    engine::Preferences& store = world().Service<engine::Platform>().preferences();
    engine::Ref<engine::Button>& nextButton = characterCanvas->finishedNextButton;
    if (selectedLevelId >= LevelCount(mirror)) {
        // The last level of a mirror has no successor, so the button goes and nothing is written.
        SetActive(nextButton, false);
    } else if (store.GetInt(LevelKey(mirror, next), kLevelLocked) != kLevelLocked) {
        SetActive(nextButton, true);
    } else if (next % 10 != 0) {
        // The stored 0 means open without stars, as opposed to kLevelLocked. Finishing level 8
        // opens 9 here, but finishing 9 makes next 10 and goes to the boss branch; finishing 10
        // comes back here for 11.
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
    // The tiers run from the highest down and the first match wins, so the order of the table
    // matters: 25 seconds fail 40, pass 20 and give 0.6. Exactly 40 seconds still earn the full
    // bar. Below 10 seconds the loop does not write the target.
    for (const auto& tier : kRewardTiers)
        if (left >= tier.seconds) {
            remainingTimeRewardProgressBarTargetValue = tier.target;
            break;
        }
    playedFirstTierSound = playedSecondTierSound = playedThirdTierSound = false;
}

void LevelBackend::RecordEvluation() {
    const int mirror = MirrorOfState(attributes->gameState);
    // Only mirrors 1 and 2 keep a time record.
    if (mirror != 1 && mirror != 2) return;
    engine::Preferences& store = world().Service<engine::Platform>().preferences();
    const std::string key = LevelKey(mirror, selectedLevelId) + "Record";
    const float left = hourglassTimer ? hourglassTimer->remainingTime : 0.0f;
    CharacterCanvas& c = *characterCanvas;
    float shown = 0.0f;
    // A missing record reads as -1, so even a finish with 0 seconds left counts as the first
    // record.
    if (left > static_cast<float>(store.GetInt(key, kNoRecord))) {
        // The store holds whole seconds: 37.8 is saved as 37, while the text below is made from
        // the unrounded value.
        store.SetInt(key, static_cast<int>(left));
        if (c.newRecord) c.newRecord->SetActive(true);
        shown = left;
    } else {
        shown = static_cast<float>(store.GetInt(key, kShownWhenNoRecord));
    }
    const std::string time = MinutesAndSeconds(shown);
    const std::string label = languages ? languages->bestRecordString : std::string("Best Record");
    // For right-to-left languages the pieces are joined in reverse, time first and the colon
    // before the label.
    if (c.bestRecordText)
        c.bestRecordText->SetText(ReadsRightToLeft(attributes->languageId) ? time + " :" + label
                                                                           : label + ": " + time);
}

}  // namespace game
