// What a skill's level gives: reach, recovery time, listed duration, and the character level that the
// next upgrade needs. Values outside the tables fall back to range 2, recovery 14, duration 7, level 3.

#include "game/hub/Skills.h"

namespace game {

namespace {

// Eleven entries, so a level from 0 to 10 is itself the index into each table. A raised kMaxLevel
// needs one more value in every table, since entries left out of an initializer become 0.
constexpr int kLevels = Skills::kMaxLevel + 1;  // levels 0 and 1 share a row
constexpr float kProtectionRange[kLevels] = {2.5f, 2.5f, 2.6f, 2.7f, 2.8f, 2.9f,
                                             3.0f, 3.1f, 3.2f, 3.3f, 3.5f};
constexpr float kProtectionRecovery[kLevels] = {5, 5, 4.9f, 4.8f, 4.7f, 4.6f, 4.5f, 4.4f, 4.3f, 4.2f, 4.0f};
constexpr float kTransformRange[kLevels] = {2.75f,  2.75f, 2.875f, 3.0f,  3.125f, 3.25f,
                                            3.375f, 3.5f,  3.625f, 3.75f, 4.0f};
constexpr float kTransformRecovery[kLevels] = {10, 10, 9.8f, 9.6f, 9.4f, 9.2f, 9.0f, 8.8f, 8.6f, 8.4f, 8.0f};
constexpr float kImmunityDuration[kLevels] = {6, 6, 6.2f, 6.4f, 6.6f, 6.8f, 7.0f, 7.2f, 7.4f, 7.6f, 8.0f};
constexpr float kImmunityRecovery[kLevels] = {14,    14,    13.8f, 13.6f, 13.4f, 13.2f,
                                              13.0f, 12.8f, 12.6f, 12.4f, 12.0f};
constexpr float kNoRange = 2.0f;
constexpr float kNoRecovery = 14.0f;
constexpr float kNoDuration = 7.0f;
constexpr int kNoNextLevel = 3;

// Guards the array reads below: a level of -1 or 11 would read outside the tables, so the callers
// return their fallback first.
bool InTable(int level) {
    return level >= 0 && level < kLevels;
}

}  // namespace

int Skills::SkillNextUpgradeLevel(int skillId, int skillLevel) const {
    const int p = unlockLevelPadding;
    // Level 10 leaves here too, with a fallback of 3 that is no real requirement. A caller must
    // rule out the last level before it compares, as CheckSkillsUpgrade does.
    if (skillLevel < 0 || skillLevel > 9) return kNoNextLevel;
    const int step = skillLevel < 2 ? 0 : skillLevel - 1;  // levels 0 and 1 need the same
    switch (static_cast<SkillId>(skillId)) {
        // The first upgrade of the protection needs level 2 in every edition.
        case SkillId::MysteriousProtection:
            // With a padding of 3, skill level 1 needs character level 2, skill level 2 needs 3 +
            // 2 + 2 = 7 and skill level 3 needs 9.
            return step == 0 ? 2 : p + 2 + 2 * step;
        case SkillId::EnergyTransform:
            return p + 10 + 2 * step;
        case SkillId::NegativeEnergyImmunity:
            // At skill level 4 the step is 3, which gives 15 + 9 = 24 without padding.
            return p + 15 + 3 * step;
    }
    return kNoNextLevel;
}

float Skills::SkillRange(int skillId, int skillLevel) const {
    if (!InTable(skillLevel)) return kNoRange;
    switch (static_cast<SkillId>(skillId)) {
        case SkillId::MysteriousProtection:
            return kProtectionRange[skillLevel];
        case SkillId::EnergyTransform:
            return kTransformRange[skillLevel];
        // The immunity has no reach, so it takes the fallback just as an unknown id does.
        default:
            return kNoRange;
    }
}

float Skills::SkillRecoveryTime(int skillId, int skillLevel) const {
    if (!InTable(skillLevel)) return kNoRecovery;
    switch (static_cast<SkillId>(skillId)) {
        case SkillId::MysteriousProtection:
            return kProtectionRecovery[skillLevel];
        case SkillId::EnergyTransform:
            return kTransformRecovery[skillLevel];
        case SkillId::NegativeEnergyImmunity:
            return kImmunityRecovery[skillLevel];
    }
    return kNoRecovery;
}

float Skills::SkillDuration(int skillId, int skillLevel) const {
    // Only the immunity has a duration table; the other skills get the fallback at any level.
    if (!InTable(skillLevel) || skillId != static_cast<int>(SkillId::NegativeEnergyImmunity))
        return kNoDuration;
    return kImmunityDuration[skillLevel];
}

}  // namespace game
