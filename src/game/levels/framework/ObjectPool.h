#pragma once
/// A pool of reusable level objects, made once and handed out in turn.
///
/// Nothing marks an entry as taken: an entry is free while it lies far below the world (parked at the
/// invisible position, or under a partition parked 500 below), a battery once the flyer has left it
/// behind world z 0. So parking a partition frees all its walls and energies with no bookkeeping.
///
/// A hand-out starts where the last one stopped and looks at up to 101 entries, moving the cursor on at
/// every look, so the entries go round in turn. When none is free it gives entry 0, which is then taken
/// from wherever it stood: the pools are sized for the layouts, so that should not happen.

#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace game {

enum class FreeWhen {
    BelowWorld,   // world y below -10
    BehindStart,  // world z below 0 (batteries)
};

struct ObjectPool {
    static constexpr int kMaxProbes = 101;
    static constexpr float kFreeBelowY = -10;
    static constexpr float kFreeBehindZ = 0;

    explicit ObjectPool(int size_, FreeWhen rule_ = FreeWhen::BelowWorld) : size(size_), rule(rule_) {}

    int size;
    FreeWhen rule;
    std::vector<engine::Ref<engine::Transform>> entries;  // in creation order
    int index = 0;                                        // where the next hand-out starts looking
    int templateChildren = 0;  // children an entry is made with; any later child was placed on it

    bool IsFree(int entry) const;
    /// The index of the next free entry, or 0 when none of the entries looked at is free.
    int GetOne();
    /// Clones `source` `size` times into `group`, naming them `prefix` + 1…size, each parked at `parkAt`
    /// (world position; a battery's local position).
    void Fill(engine::Object& source, engine::Object& group, const std::string& prefix, engine::Vec3 parkAt);
};

/// An energy pool and the height each entry bobs around.
struct EnergyPool {
    ObjectPool pool;
    std::vector<float> referenceYValues;
    /// The pieces' own scale, taken from the first one handed out (all are clones of one template).
    engine::Vec3 baseScale{-1};
    explicit EnergyPool(int size) : pool(size), referenceYValues(size, 0.0f) {}
};

/// The five level-energy pools. The medium pool holds five: the last level of the first world places
/// five medium pieces in one partition.
struct EnergyPools {
    EnergyPool smallPositive{15};
    EnergyPool mediumPositive{5};
    EnergyPool largePositive{3};
    EnergyPool smallNegative{60};
    EnergyPool largeNegative{12};  // three formations of four in view at once
};

}  // namespace game
