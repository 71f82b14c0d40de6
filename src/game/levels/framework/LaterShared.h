#pragma once
// Small helpers that the later behaviours' files share.

#include <vector>

#include "engine/scene/Object.h"
#include "game/levels/framework/LaterBehaviours.h"

namespace game {
class SimpleSwitch;
}

namespace game::behaviours::later {

inline engine::Vec3 V(Point p) {
    return {p.x, p.y, p.z};
}
inline engine::Quat Q(Angles a) {
    return engine::FromEuler(engine::Vec3{a.x, a.y, a.z});
}

template <class T>
T* Entry(const std::vector<engine::Ref<T>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

/// Whether a carrier's own position passes the test (a test of None always passes).
bool Passes(const engine::Transform& t, const Test& test);
void SetSkills(const Frame& frame, bool shown);
void SetFence(engine::Transform* owner, int fence, bool on);
/// The first simple switch that hangs straight in partition `partition`.
SimpleSwitch* SwitchInPartition(const LevelObjectManager& objects, int partition);

}  // namespace game::behaviours::later
