#pragma once
/// The character's three skills against small negative energy, on "Scripts".
///
/// Levels run from 0 (locked) to 10. The protection is there from the start; the transform and the
/// immunity unlock by themselves at a character level; each further level is a free upgrade offered
/// once the character level is high enough. A skill's level sets its reach, recovery and (immunity)
/// listed duration from fixed tables (SkillTables.cpp). The skills panel lists the three with their
/// level, a progress bar, a description and the upgrade button, and the hub's skills button pulses
/// while an upgrade waits (SkillsPanel.cpp). Using the skills in a level is SkillsInUse.cpp.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/States.h"

namespace game {

class Attributes;
class CharacterCanvas;
class Tween;
class Languages;
class InterfaceSounds;
class ParticleSounds;
class GameObjectManager;
class EnergyBar;
class CharacterSpecialEffects;
class Joystick;
class LevelBackend;

class Skills final : public engine::Component {
    ENGINE_COMPONENT(Skills)
  public:
    Attributes* attributes = nullptr;
    CharacterCanvas* characterCanvas = nullptr;
    Tween* tween = nullptr;
    Languages* languages = nullptr;
    InterfaceSounds* interfaceSounds = nullptr;
    ParticleSounds* particleSounds = nullptr;
    GameObjectManager* gameObjectManager = nullptr;
    EnergyBar* energyBar = nullptr;
    CharacterSpecialEffects* characterSpecialEffects = nullptr;
    Joystick* joystick = nullptr;
    LevelBackend* levelBackend = nullptr;

    // ---- levels and upgrades ----
    /// Added to the unlock and upgrade levels: 3 in the first edition, 0 in the others.
    int unlockLevelPadding = 0;
    /// Every skill's last level.
    static constexpr int kMaxLevel = 10;
    /// The level an offered upgrade gives.
    int mysteriousProtectionTargetLevel = 0;
    int energyTransformTargetLevel = 0;
    int negativeEnergyImmunityTargetLevel = 0;
    /// That skill's progress bar fills after an upgrade.
    bool startPlayingMysteriousProtectionLevelUpTween = false;
    bool startPlayingEnergyTransformLevelUpTween = false;
    bool startPlayingNegativeEnergyImmunityLevelUpTween = false;
    /// An upgrade waits: the hub's skills button pulses.
    bool startPlayingSkillsButtonPromptTween = false;
    /// The panel's list glides back to its top (set when the panel opens).
    bool startPageNavigation = false;

    // ---- in use ----
    float mysteriousProtectionBackupTime = 0.0f;
    float energyTransformBackupTime = 0.0f;
    float negativeEnergyImmunityBackupTime = 0.0f;
    /// The push marks small negatives near `forcePosition` during one pass of the energy tests.
    bool forcePushing = false;
    engine::Vec3 forcePosition{0};
    /// 0 idle, 1 the arc grows, 2 the arc converts (not the skill's level).
    int energyTransformState = 0;
    bool energyConverting = false;
    /// The shield protects from small negatives.
    bool negativeEnergyImmunity = false;
    /// 0 off, 1 rising, 2 holding, 3 sinking.
    int negativeEnergyImmunityStates = 0;
    engine::Ref<engine::Transform> shieldGroupTransform;
    engine::Ref<engine::Transform> shieldGroupTwoTransform;
    engine::Ref<engine::Transform> negativeEnergyImmunityParticleTransform;
    engine::Ref<engine::Transform> negativeEnergyImmunityParticleTwoTransform;

    void Started() override;
    void Step() override;

    // ---- tables (SkillTables.cpp) ----
    int SkillNextUpgradeLevel(int skillId, int skillLevel) const;
    float SkillRange(int skillId, int skillLevel) const;
    float SkillRecoveryTime(int skillId, int skillLevel) const;
    float SkillDuration(int skillId, int skillLevel) const;

    // ---- panel and upgrades (SkillsPanel.cpp) ----
    void PreSetSkillsLayout();
    void SetSkillsData();
    void CheckSkillsUpgrade();
    void UpgradeSkill(int skillId);
    void ChangeSkillItemLayout(int skillItemId);
    void WrapPanel();
    void PlaySkillsButtonPromptTween();
    void PageNavigation();
    void PlaySkillsPanelTween();
    void PlaySkillsLevelUpTween();

    // ---- in use (SkillsInUse.cpp) ----
    void UseSkill(int skillId);
    void InitializeSkillObjects();
    void ResetAllSkills();
    void TriggerForce();
    void ResetEnergyTranform();
    void ResetNegativeEnergyImmunity();
    void SkillAnimation();
    void SkillsRecover();

  private:
    void AnimateShields(engine::Transform& her);
    void BuildItemTexts(int skillId, int level);
    int UnlockLevel(int skillId) const;
};

}  // namespace game
