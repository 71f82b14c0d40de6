// The movers of the level scripts: spins, shuttles, rollers, shuttle groups, triangle cycles, swings, swing
// groups, cascades, drifts, rockers, tilting platforms and the surfaces the wall walkers ride.
// Carriers are entries of dynamicObjectTransfrom, flags entries of dynamicObjectBooleanAttribute; a row
// whose carrier or flag the layout has not made is passed over.

#include <algorithm>
#include <cmath>

#include "engine/physics/Colliders.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/levels/behaviours/Movers.h"
#include "game/levels/behaviours/Support.h"
#include "game/levels/framework/LevelObjectManager.h"

namespace game::behaviours {

using namespace support;

namespace {

/// The rollers step this much each frame, whatever the frame time, and roll at this rate.
constexpr float kRollerStep = 0.2f;
// Unlike the step, this is multiplied by dt: a dt of 0.02 turns the roller by -2.5 about z.
constexpr float kRollerSpin = -125;
/// A triangle member is at a corner within this.
constexpr float kCornerReach = 0.05f;

// The enumerator's value is used as a vector index, so the axes must stay numbered 0, 1, 2 in the
// order x, y, z.
int Component(Axis axis) {
    return static_cast<int>(axis);
}

// Takes two components from the line and replaces the one along the axis: (1, 2, 3) with 7 on the
// middle axis gives (1, 7, 3). What the line holds for that axis itself is ignored.
engine::Vec3 OnLine(Point line, Axis axis, float value) {
    engine::Vec3 p = V(line);
    p[Component(axis)] = value;
    return p;
}

// Visitor over the mover rows. It is built anew for each row, so a mover's direction lives in its
// flag and its progress in its carrier's transform. Two rows given the same flag index share one
// direction.
struct MoverRunner {
    const Frame& frame;

    // The qualification is needed: inside this struct a plain `Carrier` would find this method and
    // not the function of the namespace.
    engine::Transform* Carrier(int index) const { return Resolve(frame.objects, behaviours::Carrier(index)); }
    bool HasFlag(int index) const {
        return index >= 0 && index < static_cast<int>(frame.objects.dynamicObjectBooleanAttribute.size());
    }
    // Returns the proxy of `std::vector<bool>`, so assigning to it writes the stored flag. The
    // index is not checked here; callers go through HasFlag first.
    std::vector<bool>::reference Flag(int index) const {
        return frame.objects.dynamicObjectBooleanAttribute[static_cast<std::size_t>(index)];
    }
    // The part of the remaining way to cover this frame, not capped at 1: k 3 and dt 0.02 give
    // 0.06.
    float Share(float k) const { return frame.dt * k; }

    /// Puts `v` back on a bound it has passed and turns the flag over; strictly past only.
    bool FlipAtBounds(float v, float low, float high, int flag, float& bound) const {
        // A carrier put back exactly on the bound passes neither test, so one crossing turns the
        // flag once. With high 10, a value of 10.2 yields bound 10 and a flip; a value of 10
        // changes nothing and leaves `bound` untouched.
        if (v > high) {
            bound = high;
        } else if (v < low) {
            bound = low;
        } else {
            return false;
        }
        Flag(flag) = !Flag(flag);
        return true;
    }

    void operator()(const Spin& spin) const {
        engine::Transform* t = Carrier(spin.object);
        if (!t) return;
        t->Rotate(SpinDegrees(spin.axis, spin.speed * frame.dt));
    }

    void operator()(const Shuttle& s) const {
        engine::Transform* t = Carrier(s.object);
        if (!t || !HasFlag(s.flag)) return;
        float bound = 0;
        if (FlipAtBounds(t->localPosition()[Component(s.axis)], s.low, s.high, s.flag, bound))
            t->SetLocalPosition(OnLine(s.line, s.axis, bound));
        // The flag is read after a possible flip, so the carrier heads back in the same frame. The
        // targets have to lie beyond the bounds, because easing merely nears its target: with high
        // 10, a target of 10 would not be passed, while 10.5 is.
        const engine::Vec3 target = OnLine(s.line, s.axis, Flag(s.flag) ? s.setTarget : s.clearTarget);
        t->SetLocalPosition(engine::EaseToward(t->localPosition(), target, Share(s.k)));
    }

    void operator()(const Roller& r) const {
        engine::Transform* t = Carrier(r.object);
        if (!t || !HasFlag(r.flag)) return;
        float bound = 0;
        if (FlipAtBounds(t->localPosition().x, r.low, r.high, r.flag, bound))
            t->SetLocalPosition(OnLine(r.line, Axis::X, bound));
        engine::Vec3 p = t->localPosition();
        // A set flag means towards lower x. With high 10, a roller at 10.1 with a clear flag is
        // put on 10, has its flag set and ends the frame at 9.8.
        p.x += Flag(r.flag) ? -kRollerStep : kRollerStep;
        t->SetLocalPosition(p);
        t->Rotate({0, 0, kRollerSpin * frame.dt});
    }

    void operator()(const ShuttleGroup& g) const {
        if (g.members.empty() || !HasFlag(g.flag)) return;
        engine::Transform* leader = Carrier(g.members.front().object);
        // The first member alone decides when the group turns, so nothing moves without it. Other
        // members that are missing are skipped.
        if (!leader) return;
        float bound = 0;
        // All members are set to their places for that end together, which removes any spacing
        // error built up on the way. Comparing `bound` with `g.high` exactly is fine, as it is a
        // plain copy of one of the two limits.
        if (FlipAtBounds(leader->localPosition()[Component(g.axis)], g.low, g.high, g.flag, bound)) {
            for (const GroupMember& m : g.members) {
                if (engine::Transform* t = Carrier(m.object))
                    t->SetLocalPosition(V(bound == g.high ? m.atHigh : m.atLow));
            }
        }
        const bool set = Flag(g.flag);
        for (const GroupMember& m : g.members) {
            engine::Transform* t = Carrier(m.object);
            if (!t) continue;
            t->SetLocalPosition(
                engine::EaseToward(t->localPosition(), V(set ? m.toWhenSet : m.toWhenClear), Share(g.k)));
        }
    }

    // Three carriers chase each other round three corners. The flags hold the phase, one set at a
    // time once the leader has been at a corner, and all three carriers and flags must exist or
    // nothing moves.
    void operator()(const TriangleCycle& c) const {
        std::array<engine::Transform*, 3> m{};
        for (int i = 0; i < 3; ++i) {
            m[i] = Carrier(c.members[i]);
            if (!m[i] || !HasFlag(c.flags[i])) return;
        }
        // Phase i: the leader is at corner i; member j heads for the corner after the one it stands at.
        const auto corner = [&](int i) { return V(c.corners[static_cast<std::size_t>(i % 3)]); };
        for (int phase = 0; phase < 3; ++phase) {
            // Between corners no phase matches, so the flags keep the one last entered. On
            // reaching corner 1 the leader is set there, the others on corners 2 and 0, and flag 1
            // becomes the one that is set.
            if (glm::distance(m[0]->localPosition(), corner(phase)) >= kCornerReach) continue;
            for (int i = 0; i < 3; ++i) {
                Flag(c.flags[i]) = i == phase;
                m[i]->SetLocalPosition(corner(phase + i));
            }
            break;
        }
        // In phase 1 the members head for corners 2, 0 and 1. If no flag is set and the leader is
        // not at a corner, nothing moves.
        for (int phase = 0; phase < 3; ++phase) {
            if (!Flag(c.flags[phase])) continue;
            for (int i = 0; i < 3; ++i)
                m[i]->SetLocalPosition(
                    engine::EaseToward(m[i]->localPosition(), corner(phase + i + 1), Share(c.k)));
            break;
        }
    }

    void operator()(const Swing& s) const {
        engine::Transform* t = Carrier(s.object);
        if (!t || !HasFlag(s.flag)) return;
        const int a = Component(s.angle);
        const float angle = engine::ToEuler(t->rotation())[a];
        const auto near = [&](Angles end) {
            const float off = engine::WrapDegrees(angle - engine::Vec3{end.x, end.y, end.z}[a]);
            // The second test catches angles just short of the end. With the difference wrapped to
            // 0..360, an end of 0, an angle of 358 and a window of 3 give 358, which is above 357
            // and so counts as near.
            return off < s.window || off > 360 - s.window;
        };
        const engine::Quat nearEnd = engine::FromEuler(V({s.nearEnd.x, s.nearEnd.y, s.nearEnd.z}));
        const engine::Quat farEnd = engine::FromEuler(V({s.farEnd.x, s.farEnd.y, s.farEnd.z}));
        if (near(s.farEnd)) {
            t->SetRotation(farEnd);
            Flag(s.flag) = !Flag(s.flag);
        } else if (near(s.nearEnd)) {
            t->SetRotation(nearEnd);
            Flag(s.flag) = !Flag(s.flag);
        }
        t->SetRotation(engine::Nlerp(t->rotation(), Flag(s.flag) ? farEnd : nearEnd, Share(s.k)));
    }

    void operator()(const SwingGroup& g) const {
        if (g.members.empty() || !HasFlag(g.flag)) return;
        engine::Transform* leader = Carrier(g.members.front().object);
        if (!leader) return;
        const float yaw = engine::WrapDegrees(engine::ToEuler(leader->rotation()).y);
        // The leader's yaw decides for the whole group. The members' rotations are built from yaw
        // alone, so any pitch or roll they had is lost.
        const bool high = yaw > g.high, low = yaw < g.low;
        if (high || low) {
            for (const SwingMember& m : g.members) {
                if (engine::Transform* t = Carrier(m.object))
                    t->SetRotation(engine::FromEuler(0, high ? m.atHigh : m.atLow, 0));
            }
            Flag(g.flag) = !Flag(g.flag);
        }
        const bool set = Flag(g.flag);
        for (const SwingMember& m : g.members) {
            engine::Transform* t = Carrier(m.object);
            if (!t) continue;
            const engine::Quat to = engine::FromEuler(0, set ? m.toWhenSet : m.toWhenClear, 0);
            // Capped at 1 so that a long frame cannot turn past the target: k 5 and dt 0.3 would
            // give 1.5.
            t->SetRotation(engine::Nlerp(t->rotation(), to, std::min(1.0f, Share(g.k))));
        }
    }

    void operator()(const RisingRow& c) const {
        const std::size_t n = c.objects.size();
        // A row of n needs n - 1 thresholds each way. The sum is written with + 1 because n - 1
        // would wrap round for an empty row.
        if (n < 2 || !HasFlag(c.flag) || c.risingAfter.size() + 1 < n || c.fallingAfter.size() + 1 < n)
            return;
        std::array<engine::Transform*, 8> m{};
        // A row longer than the eight slots is left standing, not cut short.
        if (n > m.size()) return;
        for (std::size_t i = 0; i < n; ++i)
            if (!(m[i] = Carrier(c.objects[i]))) return;
        const int a = Component(c.axis);
        // Reads the live position along the chosen axis, which need not be the vertical one, so
        // calls later in the frame see moves already made.
        const auto y = [&](std::size_t i) { return m[i]->localPosition()[a]; };
        const auto putAt = [&](float height) {
            for (std::size_t i = 0; i < n; ++i) {
                engine::Vec3 p = m[i]->localPosition();
                p[a] = height;
                m[i]->SetLocalPosition(p);
            }
            Flag(c.flag) = !Flag(c.flag);
        };
        // Both the first and the last member must be past the limit before the row turns; the ones
        // between are not asked. Then all are levelled on it, so the next run starts in line.
        if (y(0) > c.high && y(n - 1) > c.high) {
            putAt(c.high);
        } else if (y(0) < c.low && y(n - 1) < c.low) {
            putAt(c.low);
        }
        const bool rising = Flag(c.flag);
        const float target = rising ? c.highTarget : c.lowTarget;
        for (std::size_t i = 0; i < n; ++i) {
            if (i > 0) {
                // A member waits until the one before it has gone far enough. With
                // `risingAfter[0]` 2, the second stays while the first is at 1.5 and follows at
                // 2.1; on the way down it has to be below `fallingAfter` instead.
                const bool underway =
                    rising ? y(i - 1) > c.risingAfter[i - 1] : y(i - 1) < c.fallingAfter[i - 1];
                if (!underway) continue;
            }
            engine::Vec3 p = m[i]->localPosition();
            engine::Vec3 to = p;
            to[a] = target;
            m[i]->SetLocalPosition(engine::EaseToward(p, to, Share(c.k)));
        }
    }

    void operator()(const Drift& d) const {
        engine::Transform* t = Carrier(d.object);
        if (!t || !HasFlag(d.flag)) return;
        engine::Vec3 p = t->localPosition();
        const int a = Component(d.axis);
        if (p[a] > d.high || p[a] < d.low) Flag(d.flag) = !Flag(d.flag);
        // Moves at constant speed, with a set flag meaning towards the lower end: speed 3 and dt
        // 0.02 change the position by 0.06.
        p[a] += (Flag(d.flag) ? -d.speed : d.speed) * frame.dt;
        t->SetLocalPosition(p);
    }

    void operator()(const Rocker& r) const {
        engine::Transform* t = Carrier(r.object);
        if (!t || !HasFlag(r.flag)) return;
        const float pitch = engine::WrapDegrees(engine::ToEuler(t->localRotation()).x);
        constexpr float kWindow = 10;
        // The window keeps the far side of the circle from counting as past the end. With up 10
        // and down 350, a pitch of 12 is set back to 10, while 352 is also above 10 but outside 10
        // to 20 and rocks on.
        if (pitch > r.up && pitch < r.up + kWindow) {
            t->SetLocalRotation(engine::FromEuler(r.up, 0, r.roll));
            Flag(r.flag) = !Flag(r.flag);
        } else if (pitch > r.down - kWindow && pitch < r.down) {
            t->SetLocalRotation(engine::FromEuler(r.down, 0, r.roll));
            Flag(r.flag) = !Flag(r.flag);
        }
        // Aims 0.1 degrees past the end, because the tests above are strict and easing to the end
        // itself would not get beyond it.
        const float toward = Flag(r.flag) ? r.down - 0.1f : r.up + 0.1f;
        t->SetLocalRotation(
            engine::Nlerp(t->localRotation(), engine::FromEuler(toward, 0, r.roll), Share(r.k)));
    }

    void operator()(const Leaning& tilt) const {
        engine::Transform* t = Carrier(tilt.object);
        // The flag is a switch here, not a direction: this mover reads it and never turns it over.
        if (!t || !HasFlag(tilt.flag) || !Flag(tilt.flag)) return;
        const engine::Transform& her = frame.character;
        const float z = her.position().z;
        // The platform answers to a character whose x scale is above 0.9 and whose z lies between
        // `from` and `to`, both included. Otherwise it keeps its present tilt and does not swing
        // back to level.
        if (her.localScale().x <= 0.9f || z < tilt.from || z > tilt.to) return;
        if (tilt.gravity) {
            if (auto* body = her.object().TryGet<engine::physics::Body>(); body && !body->useGravity)
                body->useGravity = true;
        }
        // 20 degrees of pitch for 9.5 units from the centre. With centre 0, a z of 9.5 gives -9.5
        // * (20 / -9.5) = 20, and the other side tilts the opposite way.
        constexpr float kDegreesPerUnit = 20 / -9.5f;
        // The present yaw is fed back into the target, so the tilt changes pitch and roll and
        // leaves the heading alone.
        const float yaw = engine::ToEuler(t->rotation()).y;
        const engine::Quat to = engine::FromEuler((tilt.centre - z) * kDegreesPerUnit, yaw, tilt.roll);
        t->SetRotation(engine::Nlerp(t->rotation(), to, Share(tilt.k)));
    }

    void operator()(const WallFollow& f) const {
        engine::Transform* t = Carrier(f.object);
        engine::Transform* point = frame.wallPoint;
        if (!t || !point || !HasFlag(f.flag) || !Flag(f.flag)) return;
        // Copies the surface's pose to the wall point as it is now, so a row that moves the
        // surface should come earlier, or the point trails by a frame. The local kinds copy
        // numbers relative to each parent; the two coincide in the world just when their parents'
        // frames agree.
        switch (f.copy) {
            case CopyKind::WorldRotation:
                point->SetRotation(t->rotation());
                break;
            case CopyKind::LocalPosition:
                point->SetLocalPosition(t->localPosition());
                break;
            case CopyKind::LocalPose:
                point->SetLocalPosition(t->localPosition());
                point->SetLocalRotation(t->localRotation());
                break;
            case CopyKind::WorldPosition:
                point->SetPosition(t->position());
                break;
            case CopyKind::WorldPose:
                point->SetPosition(t->position());
                point->SetRotation(t->rotation());
                break;
        }
    }

    void operator()(const TwinSurface& twin) const {
        engine::Transform* t = Carrier(twin.object);
        const engine::Transform* of = Carrier(twin.of);
        if (!t || !of || !HasFlag(twin.flag) || !Flag(twin.flag)) return;
        const engine::Vec3 at = of->position();
        const engine::Vec3 turn = engine::ToEuler(of->rotation());
        if (twin.kind == TwinKind::Turntable) {
            // Mirrors the other surface in the plane x = 100: x 80 becomes 120 and yaw 30 becomes
            // -30. Its pitch and roll are dropped.
            t->SetPosition({200 - at.x, at.y, at.z});
            t->SetRotation(engine::FromEuler(0, -turn.y, 0));
        } else {
            // The other kind shares z and pitch with its model and keeps its own x and y.
            const engine::Vec3 own = t->position();
            t->SetPosition({own.x, own.y, at.z});
            t->SetRotation(engine::FromEuler(turn.x, 0, 0));
        }
    }
};

}  // namespace

void RunMovers(const Frame& frame, std::span<const MoverBlock> blocks) {
    for (const MoverBlock& block : blocks) {
        // A closed gate holds the whole block still. Flags and transforms stay as they are, so its
        // movers go on from there when it opens again.
        if (!GateOpen(frame, block.gate)) continue;
        // Rows run in order and write straight to the scene, so a later row sees what an earlier
        // one has moved or flipped.
        for (const Mover& mover : block.movers) std::visit(MoverRunner{frame}, mover);
    }
}

}  // namespace game::behaviours
