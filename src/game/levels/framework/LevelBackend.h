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
/// panel buttons), LevelBackendSetup.cpp (setting up), LevelBackendButtons.cpp (level buttons and
/// progress), LevelBackendLists.cpp (lists), LevelBackendPause.cpp (pause panel), LevelBackendFinish.cpp
/// (finish panel sequence), LevelBackendDisplay.cpp (per-frame display steps and mirror adjustment),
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
class BossLevelData;
class CameraRig;
class EnergyManager;
class Joystick;
class CharacterCanvas;
class Controller;
class GameObjectManager;
class HourglassTimer;
class InterfaceSounds;
class Languages;
class LevelOpeningAnimation;
class MirrorOfFreedom;
class PositiveEnergyManager;
class Tween;
class VaveroRoZavizadedovoz;
class ZevoraDuVuzovoro;

class LevelBackend final : public engine::Component {
    ENGINE_COMPONENT(LevelBackend)
  public:
    Attributes* attributes = nullptr;
    CharacterCanvas* characterCanvas = nullptr;
    Controller* controller = nullptr;
    GameObjectManager* gameObjectManager = nullptr;
    HourglassTimer* hourglassTimer = nullptr;
    Tween* tween = nullptr;
    BossLevelData* bossLevelData = nullptr;
    Languages* languages = nullptr;
    InterfaceSounds* interfaceSounds = nullptr;
    PositiveEnergyManager* positiveEnergyManager = nullptr;
    LevelOpeningAnimation* levelOpeningAnimation = nullptr;
    // The level mirrors of the hub, whose banners show each mirror's share of open levels.
    VaveroRoZavizadedovoz* vaveroRoZavizadedovoz = nullptr;
    ZevoraDuVuzovoro* zevoraDuVuzovoro = nullptr;
    MirrorOfFreedom* mirrorOfFreedom = nullptr;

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
    /// Swipes may turn the camera in Dizurevo levels; off while paused.
    bool enabledSwipe = false;
    /// The water and ground follow the character; off once a walking level has ended.
    bool terrainSynchronization = false;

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

    engine::Vec3 remainingTimeRewardPanelOriginalPosition{0};

    // ---- the shared panel layer: level lists, pause and finish panels ----
    std::string mirrorOfIntrospctionScrollViewPathString =
        "CharacterCanvas/CharacterCanvasTotalLayer/NoneOpeningLayer/LevelSelectionLayer/"
        "LevelSelectionScrollView/"
        "Viewport/MirrorLevelScrollViewContent/VaveroRoZavizadedovozScrollViewContent";
    std::string zevoraDuVuzovoroScrollViewPathString =
        "CharacterCanvas/CharacterCanvasTotalLayer/NoneOpeningLayer/LevelSelectionLayer/"
        "LevelSelectionScrollView/"
        "Viewport/MirrorLevelScrollViewContent/ZevoraDuVuzovoroScrollViewContent";
    std::string mirrorOfFreedomScrollViewPathString =
        "CharacterCanvas/CharacterCanvasTotalLayer/NoneOpeningLayer/LevelSelectionLayer/"
        "MirrorOfFreedomLevelSelectionScrollView/Viewport/MirrorOfFreedomLevelScrollViewContent/"
        "MirrorOfFreedomScrollViewContent";
    /// Pages of the shared Introspection/Dizurevo list: entry i is the content's local x that shows page
    /// i (page 1 at 0); entry 0 is never a page.
    int maximumPageNumber = 6;
    std::vector<float> pagePosition;
    int currentPageId = 1;
    int mirrorOfFreedomMaximumPageNumber = 2;
    std::vector<float> mirrorOfFreedomPagePosition;
    int mirrorOfFreedomCurrentPageId = 1;
    /// Frames on which the panel steps are based.
    float times = 8.0f;
    /// The one per-frame scale step of the shared layer and of the HUD stars.
    float scaleValue = 1.0f / 16.0f;
    /// 0 idle, 1 list opening, 2 list closing.
    int levelSelectionTweenState = 0;
    /// The list scrolls by itself to its opening page; a drag may stop it once the flag allows.
    bool startNavigation = false;
    bool enableStopNavigation = false;
    /// The snap to a page after a release runs; frames counted since the release.
    bool startPageLocation = false;
    int startPageLocationTime = 0;
    /// 0 idle, 1 fade in, 2 fade out: the shown list's scroll bar and the list's exit button.
    int scrollBarAnimationState = 0;
    int exitButtonAnimationState = 0;
    /// 0 idle, 1 pause panel growing from the pause button, 2 shrinking back.
    int pauseAnimationState = 0;
    /// Per-frame travel of the shared layer while the pause panel grows or shrinks.
    engine::Vec3 movingDirection{0};

    // ---- display beside the level, mirror adjustment, vertical walls (LevelBackendDisplay.cpp) ----
    /// Partners of the display steps, found with the others at creation.
    CameraRig* cameraRig = nullptr;
    Joystick* joystick = nullptr;
    EnergyManager* energyManager = nullptr;
    /// The goal's light column rises (after a walking-level finish).
    bool playLightColumnParticleAnimation = false;
    /// Battery bar pulse: 0 idle, 1 swelling, 2 settling.
    int batteryAnimationState = 0;
    bool adjustingMirror = false;
    /// Where she stood when the adjustment began.
    engine::Vec3 previousCharacterPosition{0};
    /// The reflection mirror she came near last (her own transform until then).
    engine::Ref<engine::Transform> nearestReflectionMirrorTransform;
    /// That mirror's local rotation as she came near it, and the base the fine-tuning slider turns from.
    engine::Quat previousReflectionMirrorQuaternion{1, 0, 0, 0};
    engine::Quat originalReflectionMirrorQuaternion{1, 0, 0, 0};

    void LightColumnParticleAnimation();
    void TerrainSynchronization();
    void JoystickTween();
    void BatteryAnimation();
    /// 0.25 s after a walking-level finish: the goal's column starts rising.
    void LateplayLightColumnParticleAnimation();
    void EnterMirrorAdjustmentState();
    void ConfirmAdjustingMirror();
    void CancelAdjustingMirror();
    /// At every Vavero ro Zavizadedovoz build and when that world is left: no adjustment survives.
    void ResetMirrorAdjustment();
    /// What Confirm and Cancel share: the camera back, the figures away, the buttons swapped.
    void EndMirrorAdjustment();
    // ---- end of display ----

    /// The level buttons of each list, indexed by level number; entry 0 is empty.
    std::vector<engine::Ref<engine::Button>> vaveroRoZavizadedovozLevelButtons;
    std::vector<engine::Ref<engine::Button>> zevoraDuVuzovoroLevelButtons;
    std::vector<engine::Ref<engine::Button>> mirrorOfFreedomLevelButtons;

    void Created() override;
    void Step() override;

    // ---- setting up (LevelBackendSetup.cpp) ----
    void InitializeAttributes();
    void GetUIElemets();

    // ---- the lists and the pause panel (LevelBackendLists.cpp, LevelBackendPause.cpp) ----
    void ShowLevelSelectionPanel();
    void WrapSelectionPanel();
    void LateWrapSelectionPanel();
    void LateFadeScrollBar();
    void LateEnableStopNavigation();
    void LateRotateCharacter();
    /// Forwards to the flow director's white fade, for the delayed calls of the panels.
    void ShowGradientWhitePanelTween();
    void CalculateSuitablePageId();
    void LateShowPausePanel();
    void ShowPausePanel();
    void LateWrapPausePanel();
    void WrapPausePanel();
    void InputEvents();
    void PageLocation();
    void PageNavigation();
    void ScrollBarAnimation();
    void ExitButtonAnimation();
    void LevelSelectionTween();
    void LevelPauseAnimation();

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
    void LevelStarAnimation();
    /// Ends a walking level at its destination or when the time has run out.
    void CheckFinishedLevel();

    // ---- the finish panel (LevelBackendFinish.cpp) ----
    void LevelFinishAnimation();
    void RemainingTimeRewardAnimation();
    void RecordAnimation();
    void LateShowFinishedStars();
    void LateShowFinishedPanelButtons();
    void LatePlayRemainingTimeRewardAnimation();
    void LatePlayHourglassAnimation();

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
