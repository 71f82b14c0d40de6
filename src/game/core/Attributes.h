#pragma once
/// The one record of game-wide state, on the object "Scripts".
///
/// Components find it once, keep the reference and read and write its fields directly; nothing is
/// announced when a field changes, so each reader polls what it needs in its own step. The stored fields
/// are overwritten from the preferences shortly after start.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "game/core/States.h"

namespace game {

class Attributes final : public engine::Component {
    ENGINE_COMPONENT(Attributes)
  public:
    /// 1 while the first-play main tutorial has not been completed, then 0; loaded from "FirstTimePlay"
    /// (default 1) when the screen interface is enabled.
    int firstTimePlay = 0;
    /// Interface language 1-18 (4 is English); stored as "LanguageId".
    int languageId = 4;
    /// Seasonal event: 0 none, 1 the December event (hats, snow, gifts).
    int specialEventId = 0;
    /// Where the game flow stands.
    GameState gameState = GameState::Splash;
    /// How the camera follows.
    CameraMode cameraMode = CameraMode::TopDown;
    /// Joystick movement is ignored (panels, teleports, mirror walks, tutorial steps, level pause and
    /// finish).
    bool characterActionLocked = false;
    /// A hub teleport toward the chosen mirror is under way (from its delayed start until arrival); while
    /// set, the hub mirrors do not trigger and the panels, the path-finding button and the back key are
    /// refused.
    bool characterTeleportingToTargetMirror = false;
    /// A path-finding target was chosen and not yet reached; blocks a second choice, the back key and the
    /// panels.
    bool selectedTeleportDestination = false;
    /// The chosen path-finding mirror cannot be entered (Dizurevo or Freedom not unlocked, Purification not
    /// available): arriving only releases the character.
    bool targetMirrorLocked = false;
    /// The bar's look after the last energy contact.
    CharacterEnergyState characterEnergyState = CharacterEnergyState::Normal;
    /// The label that the energy bar's next switch fades in: 1 the level label (the percentage label shows
    /// meanwhile), 2 the percentage label (the level label shows), 0 switching disabled; flipped at the end
    /// of each switch.
    EnergyBarInformationMode energyBarInformationMode = EnergyBarInformationMode::LevelNext;
    /// The edition (1, 2 or 3); no code changes it.
    int platformMode = 1;
    /// A flying level is paused.
    bool timePaused = false;
    /// Character level; stored as "CharacterLevel".
    int characterLevel = 1;
    /// Energy collected toward the next level, 0 up to characterLevelUpEnergy; stored as
    /// "CharacterEnergyBarValue" (read with default 95).
    float characterEnergyBarValue = 30.0f;
    /// Energy per character level.
    float characterLevelUpEnergy = 100.0f;
    /// Speed to which the running speed falls back when the character stops: 3.75 in the hub, 4 in the mirror
    /// worlds, 2 under negative energy.
    float characterRegularRunningSpeed = 3.75f;
    /// Current running speed (units per second); same values as above on each change; read from
    /// "CharacterRunningSpeed" (default 4) at load.
    float characterRunningSpeed = 3.75f;
    /// Speed to which the running speed rises while moving: 4 in the hub, 4.24 Introspection and
    /// Purification, 4.1 Dizurevo; under negative energy 2.12 in Introspection levels and 2.05 in Dizurevo
    /// levels.
    float characterMaximumRunningSpeed = 4.0f;
    /// The character touches an obstacle (Dizurevo levels).
    bool characterCollided = false;
    /// The mirrored twin touches an obstacle (Dizurevo levels).
    bool transparentCharacterCollided = false;
    /// The character is on a vertical wall (Dizurevo levels).
    bool verticalWallState = false;
    /// The reference points of the current vertical wall are set (Dizurevo levels).
    bool verticalWallReferenceReady = false;
    /// The hub mirror cameras and banners are set up; mirror rendering waits for it.
    bool mirrorCamerasReady = false;
    /// Share of Introspection levels available, in percent; stored as "VaveroRoZavizadedovozProgress"; shown
    /// on the mirror banner as a whole number with "%".
    float vaveroRoZavizadedovozProgress = 0.0f;
    /// 1 once the Zevora du Vuzovoro is unlocked; stored as "ZevoraDuVuzovoroState".
    int zevoraDuVuzovoroState = 0;
    /// As the Introspection progress, for Dizurevo.
    float zevoraDuVuzovoroProgress = 0.0f;
    /// 1 once the Zevire di Vuvovaz is unlocked; stored as "MirrorOfFreedomState".
    int mirrorOfFreedomState = 0;
    /// As above, for Freedom; also shown as the flying progress text.
    float mirrorOfFreedomProgress = 0.0f;
    /// Current step of the main tutorial (0 none; set to 1 one second after the first language choice).
    int tutorialProgressId = 0;
    /// Step of the Introspection tutorial (lessons start at 1, 6, 11, 16, 21; finished above 25).
    int vaveroRoZavizadedovozTutorialProgressId = 0;
    /// Step of the Dizurevo tutorial (lessons 1, 6, 11; finished above 15).
    int zevoraDuVuzovoroTutorialProgressId = 1;
    /// Step of the Freedom tutorial (lessons 1, 6; finished above 10).
    int mirrorOfFreedomTutorialProgressId = 1;
    /// The scene "Level" is loaded and wired (never cleared).
    bool loadedLevelObjects = false;
    /// Level of the protection skill; stored as "MysteriousProtectionSkillState" (default 1).
    int mysteriousProtectionState = 0;
    /// Level of the energy-transform skill; "EnergyTransformSkillState" (default 0).
    int energyTransformState = 0;
    /// Level of the immunity skill; "NegativeEnergyImmunitySkillState" (default 0).
    int negativeEnergyImmunityState = 0;
    /// Character level needed for the next protection upgrade.
    int mysteriousProtectionNextUpgradeLevel = 3;
    /// Protection radius.
    float mysteriousProtectionRange = 2.0f;
    /// Protection recovery, seconds.
    float mysteriousProtectionRecoveryTime = 5.0f;
    /// Character level needed for the next energy-transform upgrade.
    int energyTransformNextUpgradeLevel = 25;
    /// Energy-transform radius.
    float energyTransformRange = 2.75f;
    /// Energy-transform recovery, seconds.
    float energyTransformRecoveryTime = 6.0f;
    /// Character level needed for the next immunity upgrade.
    int negativeEnergyImmunityNextUpgradeLevel = 35;
    /// Immunity duration, seconds.
    float negativeEnergyImmunityDuration = 7.0f;
    /// Immunity recovery, seconds.
    float negativeEnergyImmunityRecoveryTime = 10.0f;
    /// Small scale of the pulsing button prompts (calendar, skills).
    engine::Vec3 originalScale = {0.2f, 0.2f, 0.2f};
    /// Large scale of the pulsing button prompts.
    engine::Vec3 targetScale = {0.45f, 0.45f, 0.45f};
    /// Parking position of hidden pooled objects and effects; also the value by which the character
    /// controller marks that it has no destination.
    engine::Vec3 invisiblePosition = {-500, -500, -500};
    /// Width of the screen canvas in canvas units, taken from the canvas 2 s after creation; with
    /// referenceHeight it converts screen pixels to canvas units (unlock puzzle) and picks the Freedom-world
    /// field of view.
    float referenceWidth = 0.0f;
    /// Height of the screen canvas in canvas units.
    float referenceHeight = 0.0f;

    // The screen in pixels, taken once when the game-flow director is enabled and zero before. They are
    // not refreshed when the window changes size.
    float screenWidth = 0.0f;
    float screenHeight = 0.0f;
    engine::Vec3 screenCenter{0};
};

}  // namespace game
