#include "game/core/StoredValues.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

namespace {

enum class Mend { Clamp, Forget };

struct StoredValue {
    const char* key;
    engine::PrefKind kind;
    double least;
    double most;
    Mend mend;
    /// Keys numbered from 1 to `count` after the name ("Day1".."Day31"), with `suffix` after the number.
    int count = 0;
    const char* suffix = "";
};

using enum engine::PrefKind;
using enum Mend;

// Far above what years of play reach, and far below where adding a level could overflow.
constexpr double kMostCharacterLevel = 9999;
// Just under a level's worth: a full bar has already become the next level.
constexpr double kFullestBar = 99.99;
constexpr double kMostSeconds = 24 * 60 * 60;

const StoredValue kStoredValues[] = {
    {"LanguageId", Int, 1, 18, Forget},
    {"FirstTimePlay", Int, 0, 1, Forget},
    {"CharacterLevel", Int, 1, kMostCharacterLevel, Clamp},
    {"CharacterEnergyBarValue", Float, 0, kFullestBar, Clamp},
    {"CharacterRunningSpeed", Float, 1, 10, Clamp},
    {"ZevoraDuVuzovoroState", Int, 0, 1, Forget},
    {"MirrorOfFreedomState", Int, 0, 1, Forget},
    // One past each world's last lesson: every lesson seen.
    {"VaveroRoZavizadedovozTutorialProgressId", Int, 1, 26, Clamp},
    {"ZevoraDuVuzovoroTutorialProgressId", Int, 1, 16, Clamp},
    {"MirrorOfFreedomTutorialProgressId", Int, 1, 11, Clamp},
    {"VaveroRoZavizadedovozProgress", Float, 0, 100, Clamp},
    {"ZevoraDuVuzovoroProgress", Float, 0, 100, Clamp},
    {"MirrorOfFreedomProgress", Float, 0, 100, Clamp},
    {"PreviousDay", Int, 1, 31, Forget},
    {"PreviousHour", Int, 0, 23, Forget},
    {"PreviousMinute", Int, 0, 59, Forget},
    {"PreviousSecond", Int, 0, 59, Forget},
    {"PreviousMonth", Int, 1, 12, Forget},
    {"Day", Int, 0, 1, Forget, 31},
    // A level is open (0), has earned 1 to 3 stars, or is locked (4); its record is the time left.
    {"IntrospectionLevel", Int, 0, 4, Forget, 30},
    {"IllusionLevel", Int, 0, 4, Forget, 30},
    {"FreedomLevel", Int, 0, 4, Forget, 10},
    {"IntrospectionLevel", Int, 0, kMostSeconds, Forget, 30, "Record"},
    {"IllusionLevel", Int, 0, kMostSeconds, Forget, 30, "Record"},
    {"MysteriousProtectionSkillState", Int, 0, 10, Clamp},
    {"EnergyTransformSkillState", Int, 0, 10, Clamp},
    {"NegativeEnergyImmunitySkillState", Int, 0, 10, Clamp},
    {"MysteriousProtectionItemState", Int, 0, 1, Forget},
    {"EnergyTransformItemState", Int, 0, 1, Forget},
    {"NegativeEnergyImmunityItemState", Int, 0, 1, Forget},
    {"WingsOfPeaceState", Int, 0, 1, Forget},
    {"WingsOfAgilityState", Int, 0, 1, Forget},
    {"WingsOfPowerfulnessState", Int, 0, 1, Forget},
    {"WingsOfEternalityState", Int, 0, 1, Forget},
    {"WingsOfDivinityState", Int, 0, 1, Forget},
};

bool MendOne(engine::Preferences& store, const std::string& key, const StoredValue& row) {
    const engine::PrefKind kind = store.KindOf(key);
    if (kind == None) return false;
    const double value = kind == Int ? store.GetInt(key) : store.GetFloat(key);
    if (kind != row.kind || !std::isfinite(value)) {
        store.DeleteKey(key);
        return true;
    }
    if (value >= row.least && value <= row.most) return false;
    if (row.mend == Forget) {
        store.DeleteKey(key);
    } else if (row.kind == Int) {
        store.SetInt(key, static_cast<int>(std::clamp(value, row.least, row.most)));
    } else {
        store.SetFloat(key, static_cast<float>(std::clamp(value, row.least, row.most)));
    }
    return true;
}

}  // namespace

int MendStoredValues(engine::Preferences& store) {
    int mended = 0;
    for (const StoredValue& row : kStoredValues) {
        if (row.count == 0) {
            mended += MendOne(store, row.key, row);
            continue;
        }
        for (int n = 1; n <= row.count; ++n)
            mended += MendOne(store, row.key + std::to_string(n) + row.suffix, row);
    }
    if (mended > 0) store.Commit();
    return mended;
}

}  // namespace game
