#pragma once
/// The banner every level of the three level mirrors opens with, and the hand-over to the player.
///
/// Four steps, each behind its own flag and each handing on to the next by a delayed call: the girl turns
/// to face the level before the white fade that builds it, the banner slides in, the level's title gives
/// way to "Go", the banner slides out and she may move; a second later the hourglass turns over. The
/// Vavero ro Zavizadedovoz banner is a horizontal and a vertical bar with one title, the Zevora du
/// Vuzovoro one a single bar with a title either side, the Mirror of Freedom one a panel that fades.
///
/// On "Scripts".

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace game {

class Attributes;
class CameraRig;
class CharacterCanvas;
class Controller;
class GameObjectManager;
class HourglassTimer;
class LevelBackend;
class Tween;

class LevelOpeningAnimation final : public engine::Component {
    ENGINE_COMPONENT(LevelOpeningAnimation)
  public:
    Attributes* attributes = nullptr;
    CharacterCanvas* characterCanvas = nullptr;
    Controller* controller = nullptr;
    Tween* tween = nullptr;
    GameObjectManager* gameObjectManager = nullptr;
    CameraRig* cameraRig = nullptr;
    LevelBackend* levelBackend = nullptr;
    HourglassTimer* hourglassTimer = nullptr;

    // ---- the four steps ----
    /// Turn the girl toward the level, then fade to white (set by the level list).
    bool startRotating = false;
    /// Slide the banner in (set 0.5 s after the fade-out of a level build).
    bool playOpeningAnimation = false;
    /// The title gives way to "Go".
    bool playOpeningAnimationDuration = false;
    /// Slide the banner out and give control.
    bool fadeOpeningAnimation = false;
    /// Within the title step: true while the title fades out, false while "Go" fades in.
    bool durationOne = true;

    // ---- banner geometry, recorded once ----
    // For the bars Original is the off-screen start and Target the resting place; for the titles Original
    // is the resting place and Target the place 15 pixels aside that a fading title drifts to.
    engine::Vec3 horizontalBarOriginalPosition{0}, horizontalBarTargetPosition{0};
    engine::Vec3 verticalBarOriginalPosition{0}, verticalBarTargetPosition{0};
    engine::Vec3 levelInformationTextOriginalPosition{0}, levelInformationTextTargetPosition{0};
    engine::Vec3 mediumBarOriginalPosition{0}, mediumBarTargetPosition{0};
    engine::Vec3 levelInformationTextLeftOriginalPosition{0}, levelInformationTextLeftTargetPosition{0};
    engine::Vec3 levelInformationTextRightOriginalPosition{0}, levelInformationTextRightTargetPosition{0};
    float horizontalTotalDistance = 1.0f;
    float verticalTotalDistance = 1.0f;
    float mediumTotalDistance = 1.0f;

    /// The world's banner has played during this visit (cleared back in the hub).
    bool vaveroRoZavizadedovozPlayedOnce = false;
    bool zevoraDuVuzovoroPlayedOnce = false;

    void Created() override;
    void Step() override;

    /// Records where the banner's pieces rest; once, after the level scene has been wired.
    void InitializeAttributes();
    /// Every banner piece invisible at its start.
    void PrepareAnimationElements();

    // ---- delayed-call targets ----
    void ShowGradientWhitePanelTween();
    void LateOpeningAnimationDuration();
    void LateFadeOpeningAnimation();
    void LateShowFlyingUI();
    void LateStartHourglassTimerAnimation();

  private:
    void RotateCharacter();
    void PlayLevelOpeningAnimation();
    void OpeningAnimationDuration();
    void FadeOpeningAnimation();
    void GiveControl();
};

}  // namespace game
