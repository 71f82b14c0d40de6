#pragma once
/// The ten flying courses as data: per slot the formation type, whether the level's shuffle may move it,
/// and its distance from the previous slot. Rows in FreedomLevelRows.cpp.

namespace game::freedom {

inline constexpr int kLevels = 10;
inline constexpr int kSlotsPerLevel = 25;

/// A distance drawn evenly between its ends; equal ends make it fixed.
struct Span {
    float low = 0;
    float high = 0;
};

struct Slot {
    int type = 0;
    bool kept = false;  // never shuffled
    Span gap;
};

extern const Slot kSlots[kLevels][kSlotsPerLevel];

}  // namespace game::freedom
