#pragma once
/// The flight controller of the Zevire di Vuvovaz, on "Scripts". Each frame, in this order: the wing
/// carousel's swipe, the wind display, the carousel, the wind push, the flyer following her reference
/// point with flapping wings and tilt, the clamp to the flying space, the wing battery, the wing skills and
/// the cloud layer. It also freezes and resumes the flying scene, shows and hides the flying HUD, and
/// resets wings, battery, skills and surroundings whenever the flow builds or leaves a flight.
///
/// Positions are local to "FlyingSystemRoot". Bodies by topic: FlyingSystem.cpp (flight, battery, clouds,
/// pause, HUD, resets), FlyingWings.cpp (carousel, choice, take-off, unlocks), FlyingSkills.cpp (skills),
/// FlyingWind.cpp (wind display and push, and the gusts of `RandomWindSystem`).

#include <memory>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class ImageWidget;
class Material;
class SoundSource;
struct Sprite;
class TextWidget;
struct AudioClip;
}  // namespace engine

namespace game {

class Attributes;
class CameraRig;
class CharacterCanvas;
class Controller;
class GameObjectManager;
class Joystick;
class Languages;
class LevelBackend;
class ParticleSounds;
class RandomWindSystem;
class WingSkillButton;

/// The flying HUD's widgets that the flight writes, found by path once the canvas exists; any may be
/// absent (a bare scene in tests).
struct FlyingHud {
    engine::Ref<engine::Transform> joystick, energyBarLayer, batteryBar, energyUIObjectPoolLayer, levelLayer;
    engine::Ref<engine::Transform> batteryHigh, batteryMedium, batteryLow;
    engine::Ref<engine::TextWidget> batteryText;
    engine::Ref<engine::TextWidget> windForceText;
    engine::Ref<engine::Transform> windSign, weakWindSign, mediumWindSign, strongWindSign;
    engine::Ref<engine::Transform> wingSkillButtonTransform;
    engine::Ref<engine::Button> wingSkillButton;
    engine::Ref<engine::ImageWidget> wingSkillButtonImage, wingSkillButtonMask;
    engine::Ref<engine::Object> wingsSelectionLayer;
    engine::Ref<engine::Transform> wingSetStates, wingSetLock, selectWingsButton;
    engine::Ref<engine::TextWidget> wingsTitleText, wingsDescriptionText, wingSetConditionText;
    engine::Ref<engine::Object> wingsDescriptionBackground;
};

class FlyingSystem final : public engine::Component {
    ENGINE_COMPONENT(FlyingSystem)
  public:
    Attributes* attributes = nullptr;
    Joystick* joystick = nullptr;
    CharacterCanvas* characterCanvas = nullptr;
    Controller* controller = nullptr;
    GameObjectManager* gameObjectManager = nullptr;
    CameraRig* cameraRig = nullptr;
    RandomWindSystem* randomWindSystem = nullptr;
    WingSkillButton* wingSkillButton = nullptr;
    LevelBackend* levelBackend = nullptr;
    Languages* languages = nullptr;
    ParticleSounds* particleSounds = nullptr;
    FlyingHud hud;

    bool startFlying = false;
    bool enableCloudSynchronization = false;
    float flyingSpeed = 10;
    float targetFlyingSpeed = 10;
    float flyingSpaceLeftBound = 95;
    float flyingSpaceRightBound = 105;
    float flyingSpaceLowerBound = 502;
    float flyingSpaceUpperBound = 508;
    int wingsOfPeaceState = 0;
    int wingsOfAgilityState = 0;
    int wingsOfPowerfulnessState = 0;
    int wingsOfEternalityState = 0;
    int wingsOfDivinityState = 0;
    int wingSetIndex = 0;
    bool wingsUp = false;
    float characterWingsDirection = 1;
    float characterWingSpeed = 6;
    float characterRegualrWingSpeed = 6;
    float characterWingAngleUpperBound = 60;
    float characterWingAngleLowerBound = 345;
    engine::Vec3 flyingCenter{100, 505, 50};
    float characterFlyingReferenceLerpValue = 0.95f;
    float characterMovementSpeed = 5;
    float windForceResistanceValue = 0;
    float windForcestrength = 1.6f;
    bool noBattery = false;
    float wingsBattery = 1000;
    float batteryCapacity = 1000;
    bool touchMoving = false;
    float targetWingSetPositionX = 100;
    float previousMousePositionX = 0;
    float wingSetfloatingSpeed = 0.015f;
    float yValue = 0;
    float pauseSceneDuration = 0;
    float savedPeacefulStateWallSpeedX = 0;
    float savedPeacefulStateWallSpeedY = 0;
    int wingSkillState = -1;
    float wingSkillButtonMaskTargetFillAmount = 0;
    float minimalUseableSkillPercentage = 0;
    int skillUsedTimes = 5;
    bool survivalState = false;
    float negativeEnergyEliminationProbability = 25;
    bool peacefulState = false;
    bool isGliding = false;
    bool reachedPeak = false;
    bool extendGliding = false;
    float tornadoDistance = 65;
    float flameDetectionDistance = 484;
    float wingSkillBackupTime = 0;
    float wingSkillDuration = 3;
    std::shared_ptr<engine::Sprite> peaceSprite, glidingSprite, tornadoSprite, flameSprite;
    engine::SoundSource* wingSoundAudioSource = nullptr;
    engine::SoundSource* dodgeSoundAudioSource = nullptr;
    engine::SoundSource* tornadoSoundAudioSource = nullptr;
    engine::SoundSource* flameSoundAudioSource = nullptr;
    /// Flap clips by weight of the wings, handed over with the level scene's sounds.
    std::shared_ptr<engine::AudioClip> lightWingSound, mediumWingSound, heavytWingSound;

    void Created() override;
    void Step() override;

    void InitializeAttributes();
    /// Looks up the flying HUD's widgets (again after the canvas changed).
    void FindHud();

    // ---- flight ----
    void CharacterWingsAnimation();
    void FlyingBoundaryConstraint();
    void UpdateBattery();
    void CloudSynchronization();
    void PauseScene();
    void ResumeScene();
    void ShowFlyingUI();
    void HideFlyingUI();
    void ResetCharcterWings();
    void ResetBattery();
    void ResetFlyingEnvironment();
    /// The HUD is up: the energy-bar layer is shown.
    bool HudShown() const;

    // ---- wings ----
    void InputEvents();
    void WingSetAnimation();
    void UpdateWingSetInformation();
    void SelectWings();
    void EquipWings();
    void UpdateWingStates();

    // ---- skills ----
    void UseWingSkill();
    void WingSkillLogic();
    void PlayNegativeEnergyEliminationAnimation();
    void ResetWingSkills();
    void LateTriggerPeacefulState();
    void LateEndGliding();
    void LateDisableNegativeEnergyEliminationParticle();

    // ---- wind ----
    void UpdateWindInformation();
    void WindForceOffset();

  private:
    float Now() const;
    bool Paused() const;
    bool SkillButtonInteractable() const;
    void SetSkillButtonInteractable(bool on);
    engine::Material* CloudMaterial() const;
    engine::Material* PeacefulWallMaterial() const;
    void SetTrails(float time, const bool* switchOn);
    void StepToSet(int index);
};

}  // namespace game
