#pragma once
// Small helpers that the behaviours' own files share; the level scripts never include this.

#include <vector>

#include "engine/scene/Object.h"
#include "game/levels/behaviours/Frame.h"

namespace game {
class AdvancedSwitch;
class SimpleSwitch;
}  // namespace game

namespace game::behaviours::support {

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

/// The figure a row looks at; the twin only while she is there.
const engine::Transform* FigureOf(const Frame& frame, Figure figure);
bool Within(const engine::Transform& figure, engine::Vec3 point, float reach);
SimpleSwitch* Simple(const Frame& frame, int index);
AdvancedSwitch* Advanced(const Frame& frame, int index);
/// Whether a carrier's own position passes the test (a test of None always passes).
bool Passes(const engine::Transform& t, const Test& test);
/// Shows or hides the three skill buttons.
void SetSkills(const Frame& frame, bool shown);
/// Switches one fence of a bridge (or any piece with fences) on or off; a null owner is passed over.
void SetFence(engine::Transform* owner, int fence, bool on);
/// The first simple switch that hangs straight in partition `partition`.
SimpleSwitch* SwitchInPartition(const LevelObjectManager& objects, int partition);
/// One frame of an eased slide: read relative to the parent, written in the world (the same point for
/// anything that hangs straight in a partition in place).
void EaseSlide(engine::Transform& object, engine::Vec3 to, float share);

}  // namespace game::behaviours::support
