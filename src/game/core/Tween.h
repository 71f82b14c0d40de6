#pragma once
/// The game-flow director, on "Scripts": it sequences the screen.
///
/// From launch it runs the start-up chain (black splash, white fade, title, hub). Each step it advances
/// the one screen animation that `tweenState` selects (a panel growing or shrinking, the path-finding
/// marker gliding, the language panel sliding, the white fade), then looks at the back key. Every change
/// of world or level goes through the white fade: whoever wants it sets the game state and calls
/// `ShowGradientWhitePanelTween()`; at full white `HandleResources()` acts by the game state.
///
/// The hub's screen panels are opened and closed here too: the path-finding panel and the frosted-glass
/// language panel (TweenPathfinding.cpp), and the one multi-content panel whose content
/// `multiContentPanelMode` picks (TweenPanels.cpp). The panel operations refuse to start while another
/// animation runs.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "game/core/States.h"

namespace game {

class Attributes;
class CharacterCanvas;
class GameObjectManager;
class Languages;
class Controller;
class Joystick;
class Music;
class Transitions;
class Calendar;
class Magnet;
class Shop;
class Purification;
class CameraRig;
class EnergyManager;
class Skills;
class HourglassTimer;
class LevelBackend;
class LevelOpeningAnimation;
class LevelObjectManager;
class UnlockPuzzle;
class VaveroRoZavizadedovozLevelDataOne;
class VaveroRoZavizadedovozLevelDataTwo;
class VaveroRoZavizadedovozLevelDataThree;
class ZevoraDuVuzovoroLevelData;

class Tween final : public engine::Component {
    ENGINE_COMPONENT(Tween)
  public:
    // ---- references, found when enabled ----
    Attributes* attributes = nullptr;
    CharacterCanvas* characterCanvas = nullptr;
    GameObjectManager* gameObjectManager = nullptr;
    Languages* languages = nullptr;
    Controller* controller = nullptr;
    Joystick* joystick = nullptr;  // on the joystick widget
    Music* music = nullptr;
    Transitions* transitions = nullptr;
    // The hub's reward owners, whose busy flags hold the panels back (absent in a bare test scene).
    Calendar* calendar = nullptr;
    Magnet* magnet = nullptr;
    Shop* shop = nullptr;
    Purification* purification = nullptr;
    // The level machinery on "Scripts" (absent in a bare hub test).
    CameraRig* cameraRig = nullptr;
    EnergyManager* energyManager = nullptr;
    Skills* skills = nullptr;
    LevelBackend* levelBackend = nullptr;
    HourglassTimer* hourglassTimer = nullptr;
    LevelOpeningAnimation* levelOpeningAnimation = nullptr;
    UnlockPuzzle* unlockPuzzle = nullptr;
    // Found on "LevelScripts" when the level scene is wired.
    LevelObjectManager* levelObjectManager = nullptr;
    VaveroRoZavizadedovozLevelDataOne* vaveroRoZavizadedovozLevelDataOne = nullptr;
    VaveroRoZavizadedovozLevelDataTwo* vaveroRoZavizadedovozLevelDataTwo = nullptr;
    VaveroRoZavizadedovozLevelDataThree* vaveroRoZavizadedovozLevelDataThree = nullptr;
    /// The mirror world's layouts of levels 1-10, 11-20 and 21-30, on "LevelScripts".
    ZevoraDuVuzovoroLevelData* zevoraDuVuzovoroLevelDataOne = nullptr;
    ZevoraDuVuzovoroLevelData* zevoraDuVuzovoroLevelDataTwo = nullptr;
    ZevoraDuVuzovoroLevelData* zevoraDuVuzovoroLevelDataThree = nullptr;

    // ---- state ----
    /// The full-white work has run for the current fade; cleared on each step the white still fades.
    bool handleResourcesOnce = false;
    TweenState tweenState = TweenState::Idle;
    /// Steps of a panel's expand or wrap: the scale changes by 1/times per step (half that for the panels
    /// that open at the screen centre) and the position by 1/times of the way.
    float times = 8.0f;
    /// Position step per frame of the panel being expanded or wrapped.
    engine::Vec3 movingDirection{0};
    /// Scale step per frame, the same on all axes.
    engine::Vec3 scaleValue{0};
    /// Where the character walks after a path-finding choice.
    engine::Vec3 targetPosition{0};
    /// The language panel's resting place; written by the interface registry, read by the Mirror of
    /// Language when it opens the panel again.
    engine::Vec3 languageSelectionPanelOriginalPosition{0};
    /// Signed opacity step of the title's pulsing subheading.
    float changingAlphaValue = 0.015f;
    /// What the multi-content panel shows.
    PanelMode multiContentPanelMode = PanelMode::None;
    /// A contact, shop or quit panel was asked for while another animation ran: it opens as soon as the
    /// tween machine is idle.
    bool multiContentPanelWaiting = false;
    /// The hub's water and ground sizes, kept while a world stretches them; the hub's walls hang from the
    /// ground and take its scale.
    engine::Vec3 hubWaterScale{0};
    engine::Vec3 hubGroundScale{0};

    void Enabled() override;
    void Step() override;

    // ---- the white fade and the start-up chain (Tween.cpp) ----
    void ShowGradientWhitePanelTween();
    void FadeGradientWhitePanelTween();
    void LateFadeSplashLayer();
    void LateDestroySplashLayer();
    void LateChangeCameraMode();
    void LateStartTutorial();

    // ---- a level's start (TweenLevels.cpp) ----
    /// 0.5 s after a level's fade-out: the banner slides in.
    void LatePlayOpeningAnimation();
    void LateShowSelectionPanel();

    // ---- the work behind the white (TweenWorlds.cpp) ----
    void HandleResources();
    void ContinueProcessAfterLoadingScene();
    /// Wires the level scene once it has loaded (called by its bootstrap), then finishes the world entry.
    void LoadOtherObjects();

    // ---- path-finding panel (TweenPathfinding.cpp) ----
    void ExpandPathfindingPanel();
    void LateExpandPathfindingPanel();
    void WrapPathfindingPanel();
    void LateWrapPathfindingPanel();
    void MoveToVaveroRoZavizadedovoz();
    void MoveToZevoraDuVuzovoroButton();
    void MoveToMirrorOfPurificationButton();
    void MoveToMirrorOfTradeButton();
    void MoveToMirrorOfFreedomButton();
    void MoveToMirrorOfContactButton();
    void MoveToMirrorOfLanguageButton();
    void LateStartPathFinding();

    // ---- language panel (TweenPathfinding.cpp) ----
    void SelectLanguage(int languageId);
    void FrostedGlassLayerMovingOut();
    void FrostedGlassLayerMovingIn();

    // ---- multi-content panel (TweenPanels.cpp) ----
    void ExpandCalendarPanel();
    void ExpandSettingsPanel();
    void ExpandSkillsPanel();
    void ExpandMagnetPanel();
    void ShowMultiContentPanel();
    void WrapMultiContentPanel();
    void WrapCalendarPanel();
    void WrapSettingsPanel();
    void WrapMagnetPanel();
    void WrapSkillsPanel();
    void LateWrapContactPanel();
    void LateStartPageNavigation();
    void ShowMainLayer();
    void LateShowMainLayer();
    /// The calendar bonus, a magnet use or a purchase is under way: the hub's panels and keys wait.
    bool HubRewardBusy() const;

  private:
    // Tween.cpp: one step of each animation.
    void SplashFadeInStep();
    void WhiteFadeInStep();
    void WhiteFadeOutStep();
    void HeadingPulseStep();
    void FullWhite();
    void FadeOutEnded();
    // TweenPathfinding.cpp
    void PathfindingPanelStep(bool expanding);
    void MarkerStep();
    void FrostedGlassMovingInStep();
    void LanguagePanelMovingInStep();
    void FrostedGlassMovingOutStep();
    void ChooseMirror(int choice);
    // TweenPanels.cpp
    void MultiContentPanelStep(bool expanding);
    void MultiContentPanelWrapEnded();
    void CheckBackKey();
    void ExpandFromButton(PanelMode mode, engine::Transform& button, bool clearTween);
    void WrapToButton(engine::Transform& button);
    // TweenWorlds.cpp
    void EnterPurification();
    void LeavePurification();
    void RestoreHub();
    // TweenWalkingWorld.cpp: the walking worlds' entry and exit.
    void EnterWalkingWorld();
    void LeaveMirrorWorldLevel();
    void LeaveWalkingWorld();
    // TweenFlying.cpp: the flying world's entry and exit.
    void EnterFreedomWorld();
    void LeaveFreedomWorld();
    // TweenLevels.cpp: building and starting a level.
    void RebuildLevel();
    void StartLevel();
    /// The end of the fade-out of a flying level: the wing selection, the opening banner or the list.
    void StartFlyingLevel();
    void WriteLevelTexts();
};

}  // namespace game
