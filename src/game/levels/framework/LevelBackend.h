#pragma once
/// Runs a level of the three level mirrors: which level is chosen and whether it runs, the energy
/// collected in it against its star thresholds, the HUD stars, the end of a walking level, the stored
/// result of every level with the unlocking of the next one, the remaining-time reward and best-time
/// record, the level lists with their pages, the pause and finish panels, the progress shown on each
/// mirror's banner, and the per-frame display of a running level (mirror adjustment, light column).
///
/// The level layouts and scripts read and write the run-state fields directly: `selectedLevelId`
/// picks their content, `levelStarted` gates them, they add to `collectedEnergyInThisLevel`, set the
/// thresholds in their `SetStarValues`, and call `PlayLevelStarAnimation` as the count crosses them.
///
/// On "Scripts". The bodies are spread over files by topic: LevelBackend.cpp (results, storage,
/// panel buttons), LevelBackendLists.cpp (lists and pause panel), LevelBackendFinish.cpp (finish panel
/// sequence), LevelBackendDisplay.cpp (per-frame display steps and mirror adjustment),
/// LevelBackendVerticalWalls.cpp (the vertical walls of the mirror world).

#include <array>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/States.h"

namespace engine {
class Button;
}

namespace game {

class Attributes;
class CharacterCanvas;
class Controller;
class GameObjectManager;
class HourglassTimer;
class Tween;

class LevelBackend final : public engine::Component {
    ENGINE_COMPONENT(LevelBackend)
  public:
    Attributes* attributes = nullptr;
    CharacterCanvas* characterCanvas = nullptr;
    Controller* controller = nullptr;
    GameObjectManager* gameObjectManager = nullptr;
    HourglassTimer* hourglassTimer = nullptr;
    Tween* tween = nullptr;

    static constexpr int numberOfIntrospectionLevels = 30;
    static constexpr int numberOfIllusionLevels = 30;
    static constexpr int numberOfFreedomLevels = 10;

    // ---- the run ----
    /// Level chosen or in play (1-30, Freedom 1-10); 0 none.
    int selectedLevelId = 0;
    /// The level runs: the finish test, the level scripts and energy pickups act only while true.
    bool levelStarted = false;
    /// The last pause or finish panel choice; the level build branches on it.
    PauseButton pausePanelButtonId = PauseButton::None;
    /// Net energy gained in the level (negative energy subtracts).
    int collectedEnergyInThisLevel = 0;
    /// Star thresholds of the level in play, set by its layout; the count must exceed them.
    int oneStarValue = 0;
    int twoStarValue = 0;
    int threeStarValue = 0;
    /// Stars shown on the level HUD (the star whose animation finished last): the stored result.
    int starValue = 0;
    /// Pending HUD star animations.
    bool showFirstStar = false, showSecondStar = false, showThirdStar = false;
    bool hideFirstStar = false, hideSecondStar = false, hideThirdStar = false;
    /// Distance from the start to the destination, for the pause panel's progress.
    float totalLevelDistance = 1.0f;

    // ---- vertical walls of the mirror world ----
    /// Where both figures sit in their wall reference points' frames while on a wall.
    engine::Vec3 localPositionOnVerticalWall{0};
    /// On a wall the figures move in world coordinates instead of their reference points' frames.
    bool globalPositionMovement = false;

    // ---- availability (levels not locked), counted by UpdateLevelData ----
    int numberOfAvailableIntrospectionLevels = 1;
    int numberOfAvailableIllusionLevels = 1;
    int numberOfAvailableFreedomLevels = 1;

    // ---- input filters ----
    /// A Restart or List is pending: the pause button is ignored and the character stays locked.
    bool levelResetting = false;
    /// A level was chosen in the open list.
    bool selectedLevel = false;
    /// A pause or finish panel button was taken.
    bool clickedPauseButtonPanelButton = false;
    /// The pause panel is opening, open or closing.
    bool clickedPauseButton = false;

    // ---- finish panel ----
    float remainingTimeRewardProgressBarTargetValue = 0.0f;
    bool playedFirstTierSound = false, playedSecondTierSound = false, playedThirdTierSound = false;
    bool starOnePLayedSound = false, starTwoPLayedSound = false, starThreePLayedSound = false;
    int levelFinishAnimationState = 0;
    int remainingTimeRewardAnimationState = 0;
    int recordAnimationState = 0;

    /// The level buttons of each list, indexed by level number; entry 0 is empty.
    std::vector<engine::Ref<engine::Button>> vaveroRoZavizadedovozLevelButtons;
    std::vector<engine::Ref<engine::Button>> zevoraDuVuzovoroLevelButtons;
    std::vector<engine::Ref<engine::Button>> mirrorOfFreedomLevelButtons;

    void Created() override;
    void Step() override;

    // ---- choosing and panel buttons ----
    void SelectLevel(int buttonId);
    void levelBackendButtonEvent(int buttonId);

    // ---- results ----
    /// 1-3 start showing HUD star 1-3, 4-6 start hiding it; other ids only reset the step.
    void PlayLevelStarAnimation(int starId);
    void LateShowFinishLevelPanel();
    void StoreLevelData();
    void UnlockNextLevel();
    void UpdateLevelData(int mirrorId);
    void UpdatMirrorBannerPercentage(int mirrorId);
    void UpdateLevelButtonStateImage(int mirrorId, int levelButtonId, int stateValue);
    void RemainingTimeRewardEvluation();
    void RecordEvluation();

    // ---- vertical walls (LevelBackendVerticalWalls.cpp) ----
    /// A pad onto a wall: places both reference points and where the figures will stand on them.
    void SetVerticalWallState(engine::Vec3 leftReferencePointPosition,
                              engine::Quat leftReferencePointRotation,
                              engine::Vec3 rightReferencePointPosition,
                              engine::Quat rightReferencePointRotation, engine::Vec3 localPosition);
    /// A pad off the wall: both figures let go of their points.
    void ResetVerticalWallState();
};

}  // namespace game
