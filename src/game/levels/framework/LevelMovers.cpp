// The movers of the level scripts: spins, shuttles, rollers, shuttle groups, triangle cycles, swings, swing
// groups and cascades.
// Carriers are entries of dynamicObjectTransfrom, flags entries of dynamicObjectBooleanAttribute; a row
// whose carrier or flag the layout has not made is passed over.

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelBehaviours.h"
#include "game/levels/framework/LevelObjectManager.h"

namespace game::behaviours {

namespace {

/// The rollers step this much each frame, whatever the frame time, and roll at this rate.
constexpr float kRollerStep = 0.2f;
constexpr float kRollerSpin = -125;
/// A triangle member is at a corner within this.
constexpr float kCornerReach = 0.05f;

engine::Vec3 V(Point p) {
    return {p.x, p.y, p.z};
}

int Component(Axis axis) {
    // Relies on Axis listing X, Y, Z in that order, so that an enumerator's value is also the
    // vector subscript.
    return static_cast<int>(axis);
}

// The line's own coordinate on the moving axis is overwritten and so never matters: line {9, 2,
// 64} on X with value 5 gives {5, 2, 64}.
engine::Vec3 OnLine(Point line, Axis axis, float value) {
    engine::Vec3 p = V(line);
    p[Component(axis)] = value;
    return p;
}

// The visitor for one row. It holds nothing but the frame; what has to last until the next frame
// sits in the carriers' poses and in the flag list, which is why the call operators can be const.
struct MoverRunner {
    const Frame& frame;

    engine::Transform* Carrier(int index) const { return Resolve(frame.objects, behaviours::Carrier(index)); }
    bool HasFlag(int index) const {
        return index >= 0 && index < static_cast<int>(frame.objects.dynamicObjectBooleanAttribute.size());
    }
    // Hands back the proxy of vector<bool>, so assigning to the result writes into the list. The
    // index is not checked here: a caller has to pass HasFlag first.
    std::vector<bool>::reference Flag(int index) const {
        return frame.objects.dynamicObjectBooleanAttribute[static_cast<std::size_t>(index)];
    }
    // The part of the remaining way covered this frame: kEase at 60 frames a second gives 2.14 /
    // 60, about 0.036.
    float Share(float k) const { return frame.dt * k; }

    /// Puts `v` back on a bound it has passed and turns the flag over; strictly past only.
    bool FlipAtBounds(float v, float low, float high, int flag, float& bound) const {
        // A value exactly on a bound does not count, so a carrier just put back there does not
        // turn the flag over a second time. `bound` is written only when the result is true.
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
        const float degrees = spin.speed * frame.dt;
        t->Rotate(spin.axis == SpinAxis::Forward ? engine::Vec3{0, 0, degrees} : engine::Vec3{0, degrees, 0});
    }

    void operator()(const Shuttle& s) const {
        engine::Transform* t = Carrier(s.object);
        if (!t || !HasFlag(s.flag)) return;
        float bound = 0;
        if (FlipAtBounds(t->localPosition()[Component(s.axis)], s.low, s.high, s.flag, bound))
            t->SetLocalPosition(OnLine(s.line, s.axis, bound));
        // The flag is read after the possible flip, so the way back starts in the same frame.
        // Easing covers only a share of what is left, so each target has to lie beyond its bound
        // or the carrier would never pass it. With high 10, setTarget 10.5 and clearTarget -0.5, a
        // carrier at 10.02 with the flag set is put at 10, the flag clears, and it heads for -0.5.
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
        // Set means toward low x. A flag that starts out the wrong way rights itself: past high
        // with the flag set, it clears, the carrier steps 0.2 beyond high once, and the next frame
        // sets it again.
        p.x += Flag(r.flag) ? -kRollerStep : kRollerStep;
        t->SetLocalPosition(p);
        t->Rotate({0, 0, kRollerSpin * frame.dt});
    }

    void operator()(const ShuttleGroup& g) const {
        if (g.members.empty() || !HasFlag(g.flag)) return;
        engine::Transform* leader = Carrier(g.members.front().object);
        // Without the leader the whole group stands still; any other missing member is merely
        // skipped.
        if (!leader) return;
        float bound = 0;
        if (FlipAtBounds(leader->localPosition()[Component(g.axis)], g.low, g.high, g.flag, bound)) {
            for (const GroupMember& m : g.members) {
                // Only the leader is measured, so this also removes whatever the others have
                // drifted from their places. The exact comparison works because `bound` is a plain
                // copy of g.high or g.low.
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

    void operator()(const TriangleCycle& c) const {
        std::array<engine::Transform*, 3> m{};
        for (int i = 0; i < 3; ++i) {
            m[i] = Carrier(c.members[i]);
            // All three carriers and flags are checked before anything is written, so a cycle
            // never moves in part.
            if (!m[i] || !HasFlag(c.flags[i])) return;
        }
        // Phase i: the leader is at corner i; member j heads for the corner after the one it stands at.
        const auto corner = [&](int i) { return V(c.corners[static_cast<std::size_t>(i % 3)]); };
        for (int phase = 0; phase < 3; ++phase) {
            if (glm::distance(m[0]->localPosition(), corner(phase)) >= kCornerReach) continue;
            // For phase 1 this sets only the second flag and puts the members on corners 1, 2 and
            // 0; the loop below then sends them toward 2, 0 and 1.
            for (int i = 0; i < 3; ++i) {
                Flag(c.flags[i]) = i == phase;
                m[i]->SetLocalPosition(corner(phase + i));
            }
            break;
        }
        for (int phase = 0; phase < 3; ++phase) {
            // The flags carry the phase between corners, when the leader is near none of them.
            // With no flag set, nothing moves.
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
            // The difference is wrapped, so an end at 0 degrees is caught from both sides: with a
            // window of 1, an angle of 0.5 gives 0.5 and one of 359.5 gives 359.5, which is above
            // 359.
            const float off = engine::WrapDegrees(angle - engine::Vec3{end.x, end.y, end.z}[a]);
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
        // Reads the rotation back after a possible snap, so the return starts from the exact end.
        t->SetRotation(engine::Nlerp(t->rotation(), Flag(s.flag) ? farEnd : nearEnd, Share(s.k)));
    }

    void operator()(const SwingGroup& g) const {
        if (g.members.empty() || !HasFlag(g.flag)) return;
        engine::Transform* leader = Carrier(g.members.front().object);
        if (!leader) return;
        // The bounds are compared as plain numbers, so the leader's own swing must stay clear of
        // north: with bounds 30 and 150, a yaw slipping below 0 would read as about 359 and count
        // as past the high one.
        const float yaw = engine::WrapDegrees(engine::ToEuler(leader->rotation()).y);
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
            // The cap keeps a long frame from overshooting: at k 2.14 a frame of half a second
            // would give 1.07.
            t->SetRotation(engine::Nlerp(t->rotation(), to, std::min(1.0f, Share(g.k))));
        }
    }

    void operator()(const Cascade& c) const {
        const std::size_t n = c.objects.size();
        // Each threshold list needs one entry fewer than there are objects, so four carriers need
        // three. Adding 1 to the sizes avoids subtracting from an unsigned count.
        if (n < 2 || !HasFlag(c.flag) || c.risingAfter.size() + 1 < n || c.fallingAfter.size() + 1 < n) return;
        std::array<engine::Transform*, 8> m{};
        // A row of more than eight carriers is passed over whole.
        if (n > m.size()) return;
        for (std::size_t i = 0; i < n; ++i)
            if (!(m[i] = Carrier(c.objects[i]))) return;
        const auto y = [&](std::size_t i) { return m[i]->localPosition().y; };
        const auto putAt = [&](float height) {
            for (std::size_t i = 0; i < n; ++i) {
                engine::Vec3 p = m[i]->localPosition();
                m[i]->SetLocalPosition({p.x, height, p.z});
            }
            Flag(c.flag) = !Flag(c.flag);
        };
        // Both ends must be past the bound, so the first carrier goes on easing toward its target
        // while the last catches up. Those between are not tested, yet are put level with the
        // rest.
        if (y(0) > c.high && y(n - 1) > c.high) {
            putAt(c.high);
        } else if (y(0) < c.low && y(n - 1) < c.low) {
            putAt(c.low);
        }
        const bool rising = Flag(c.flag);
        const float target = rising ? c.highTarget : c.lowTarget;
        for (std::size_t i = 0; i < n; ++i) {
            if (i > 0) {
                // The carrier before has already moved this frame, so the next can set off in the
                // same frame that one crosses its threshold. The test is repeated every frame:
                // with risingAfter[0] at 2, the second carrier rises only while the first is above
                // 2.
                const bool underway = rising ? y(i - 1) > c.risingAfter[i - 1] : y(i - 1) < c.fallingAfter[i - 1];
                if (!underway) continue;
            }
            engine::Vec3 p = m[i]->localPosition();
            m[i]->SetLocalPosition(engine::EaseToward(p, {p.x, target, p.z}, Share(c.k)));
        }
    }
};

}  // namespace

void RunMovers(const Frame& frame, std::span<const MoverBlock> blocks) {
    for (const MoverBlock& block : blocks) {
        // The gate is asked once per block, when its turn comes, after the movers of earlier
        // blocks have run. Rows that share a flag likewise see a flip made by an earlier row in
        // the same frame.
        if (!GateOpen(frame, block.gate)) continue;
        for (const Mover& mover : block.movers) std::visit(MoverRunner{frame}, mover);
    }
}

}  // namespace game::behaviours
