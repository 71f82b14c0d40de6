#pragma once
/// What each of the 21 formation types is made of: its sub-objects (made at the level build) and the
/// energies, batteries and pickups placed into it when it comes into view. Rows in FormationRows.cpp.

#include <span>

#include "engine/math/Math.h"

namespace game::formation {

inline constexpr int kFormationTypes = 21;

enum class Piece { SmallNegative, SmallPositive, LargeNegative, Battery };

/// Where a piece goes: on the formation itself, on one sub-object, or at the centre of every sub-object
/// from one index on.
struct Target {
    int subObject = -1;
    bool each = false;
};
inline constexpr Target kOnObject{-1, false};
constexpr Target OnSubObject(int s) {
    return {s, false};
}
constexpr Target EachSubObjectFrom(int s) {
    return {s, true};
}

struct Content {
    Piece piece = Piece::SmallNegative;
    Target where;
    engine::Vec3 at{0};
};

struct Formation {
    int flags = 0;                             // movement flags the formation carries
    std::span<const engine::Vec3> subObjects;  // local places, in creation order
    bool randomSubObjects = false;             // scattered within the centre's bounds instead
    std::span<const Content> contents;
};

extern const Formation kFormations[kFormationTypes];

}  // namespace game::formation
