// The movers of the later levels: lifts and relays that carry her, the cascade, see-saws, swinging pairs,
// turns and moves set off by her passing, closing platforms, the tilting platform, the height cap and the
// platforms that tip once their cubes have gone.

#include <cmath>

#include "engine/scene/Object.h"
#include "game/core/Teleport.h"
#include "game/levels/behaviours/Movers.h"
#include "game/levels/behaviours/Support.h"
#include "game/levels/framework/LevelObjectManager.h"

namespace game::behaviours {

using namespace support;

namespace {

/// She counts as fully shown (not shrunk by a pad flight) above this scale.
constexpr float kShown = 0.9f;
// How close she must be to a see-saw's landing point for it to be armed.
constexpr float kLanded = 0.1f;

// A window whose start is above its end wraps round the full turn: from 350 to 10 takes in 355 and
// 5 but not 180. Both ends are left out.
bool InWindow(float v, float from, float to) {
    return from > to ? (v > from || v < to) : (v > from && v < to);
}

// The visitor for one mover row, with one call operator for each kind. It keeps nothing between
// frames: what must last is in the carriers' transforms and the shared flag list, so two rows that
// name the same flag affect each other.
struct LaterMoverRunner {
    const Frame& frame;

    engine::Transform* Carrier(int i) const { return Entry(frame.objects.dynamicObjectTransfrom, i); }
    // Every row must ask this before it calls Flag, which indexes the list unchecked.
    bool HasFlag(int i) const {
        return i >= 0 && i < static_cast<int>(frame.objects.dynamicObjectBooleanAttribute.size());
    }
    // The list is a vector<bool>, which has no real bool to refer to. The proxy returned here lets
    // an assignment to Flag(i) write into the list.
    std::vector<bool>::reference Flag(int i) const {
        return frame.objects.dynamicObjectBooleanAttribute[static_cast<std::size_t>(i)];
    }
    void Apply(FlagOp op, int flag) const {
        Flag(flag) = op == FlagOp::Set ? true : op == FlagOp::Clear ? false : !Flag(flag);
    }
    bool Flying() const { return frame.teleport && frame.teleport->startTeleport; }
    engine::Object& Her() const { return frame.character.object(); }
    // The share is the frame time times `k`, so a step depends on the distance left and the
    // movement slows as it nears its goal.
    void Ease(engine::Transform& t, Point to, float k) const {
        t.SetLocalPosition(engine::EaseToward(t.localPosition(), V(to), frame.dt * k));
    }
    void Turn(engine::Transform& t, Angles to, float k, bool world) const {
        const float share = frame.dt * k;
        if (world)
            t.SetRotation(engine::Nlerp(t.rotation(), Q(to), share));
        else
            t.SetLocalRotation(engine::Nlerp(t.localRotation(), Q(to), share));
    }

    template <class Shared>
    void operator()(const Shared& row) const
        requires(std::is_same_v<Shared, Spin> || std::is_same_v<Shared, Shuttle> ||
                 std::is_same_v<Shared, ShuttleGroup>) {
        // Row kinds shared with the earlier levels go to RunMovers as a block of one. Its gate is
        // Always because RunLaterMovers has tested the real gate. The spans point at locals and
        // hold only for this call.
        const Mover mover = row;
        const MoverBlock block{.gate = Always(), .movers = std::span(&mover, 1)};
        RunMovers(frame, std::span(&block, 1));
    }

    void operator()(const Parenting& p) const {
        const float z = p.localZ ? frame.character.localPosition().z : frame.character.position().z;
        for (const ParentRule& rule : p.rules) {
            // A range takes in its start but not its end, so ranges that meet at a value do not
            // both claim it.
            if (z < rule.zFrom || z >= rule.zTo) continue;
            const bool hasParent = Her().parent() != nullptr;
            // The first rule whose range holds her decides, even when its parent condition fails;
            // later rules are then not tried.
            if ((rule.need == Need::NoParent && hasParent) || (rule.need == Need::HasParent && !hasParent))
                return;
            if (rule.carrier < 0) {
                Her().SetParent(nullptr);
            } else if (engine::Transform* ride = Carrier(rule.carrier)) {
                // The parent is set only when it changes, so she is not attached again in every
                // frame of a ride.
                if (Her().parent() != &ride->object()) Her().SetParent(&ride->object());
            }
            return;
        }
    }

    void operator()(const Cascade& c) const {
        if (!HasFlag(c.phaseFlag)) return;
        std::array<engine::Transform*, 4> b{};
        for (std::size_t i = 0; i < 4; ++i) {
            b[i] = Carrier(c.blocks[i]);
            if (!b[i] || !HasFlag(c.flags[i])) return;
        }
        bool all = true, none = true;
        // A set flag means the block still has to go to the high end, a clear one that it still
        // has to go to the low end. The phase turns only when all four agree; while they differ it
        // keeps its direction, so a run is finished before the way back begins.
        for (int f : c.flags) (Flag(f) ? none : all) = false;
        if (all) Flag(c.phaseFlag) = true;
        if (none) Flag(c.phaseFlag) = false;
        const bool towardHigh = Flag(c.phaseFlag);
        for (std::size_t i = 0; i < 4; ++i) {
            // A block whose flag already tells it has arrived stays; the next waits for the one before.
            if (Flag(c.flags[i]) != towardHigh) continue;
            if (i > 0) {
                // This block starts once the one before it has passed the start mark for the
                // current direction, which staggers the four.
                const float before = b[i - 1]->position().x;
                if (towardHigh ? !(before > c.startHigh) : !(before < c.startLow)) continue;
            }
            const float x = b[i]->position().x;
            if (towardHigh ? x > c.high : x < c.low) {
                b[i]->SetPosition({towardHigh ? c.high : c.low, c.y, c.lineZ[i]});
                Flag(c.flags[i]) = !Flag(c.flags[i]);
            } else {
                // The goal lies 0.1 past the end because arrival is tested with a strict
                // comparison, and easing to the end itself might never pass it. With `high` at 5
                // the block heads for 5.1, and once it is beyond 5 it is put back at exactly 5 and
                // its flag flips.
                const engine::Vec3 to{towardHigh ? c.high + 0.1f : c.low - 0.1f, c.y, c.lineZ[i]};
                b[i]->SetPosition(engine::EaseToward(b[i]->position(), to, frame.dt * c.k));
            }
        }
    }

    void operator()(const SeeSaw& s) const {
        engine::Transform* t = Carrier(s.object);
        if (!t || !HasFlag(s.armFlag) || !HasFlag(s.firstFlag) || !HasFlag(s.secondFlag)) return;
        const engine::Vec3 her = frame.character.position();
        // She must have landed: not in flight, back to nearly full size and within kLanded of the
        // point. The arm flag is not cleared here, so from then on only her position along `side`
        // counts.
        if (!Flag(s.armFlag) && !Flying() && frame.character.localScale().x > kShown &&
            glm::distance(her, V(s.landing)) <= kLanded)
            Flag(s.armFlag) = true;
        if (Flag(s.armFlag)) {
            // Between `low` and `high` neither flag changes, so the see-saw keeps turning the way
            // it last went and does not flutter as she crosses the middle.
            const float v = her[static_cast<int>(s.side)];
            if (v < s.low) {
                Flag(s.firstFlag) = true;
                Flag(s.secondFlag) = false;
            } else if (v > s.high) {
                Flag(s.firstFlag) = false;
                Flag(s.secondFlag) = true;
            }
        }
        if (Flag(s.firstFlag))
            Turn(*t, s.first, s.k, true);
        else if (Flag(s.secondFlag))
            Turn(*t, s.second, s.k, true);
    }

    void operator()(const SwingPair& s) const {
        engine::Transform* a = Carrier(s.a);
        engine::Transform* b = s.b >= 0 ? Carrier(s.b) : nullptr;
        if (!a || (s.b >= 0 && !b) || !HasFlag(s.flag)) return;
        const auto put = [&](engine::Transform* t, Angles at) {
            if (!t) return;
            if (s.world)
                t->SetRotation(Q(at));
            else
                t->SetLocalRotation(Q(at));
        };
        // The angle of `a` alone steers the pair, and it is read before either object is moved.
        // After one window matches the loop ends, so the second is not tested against an angle
        // that is out of date.
        const float angle =
            engine::ToEuler(s.world ? a->rotation() : a->localRotation())[static_cast<int>(s.angle)];
        for (const SwingWindow* w : {&s.first, &s.second}) {
            if (!InWindow(angle, w->from, w->to)) continue;
            put(a, w->a);
            put(b, w->b);
            Apply(w->op, s.flag);
            break;
        }
        // The flag is read after the window has changed it, so the turn toward the other side
        // starts in the same frame.
        const bool set = Flag(s.flag);
        Turn(*a, set ? s.aWhenSet : s.aWhenClear, s.ka, s.world);
        if (b) Turn(*b, set ? s.bWhenSet : s.bWhenClear, s.kb, s.world);
    }

    void operator()(const LatchedTurn& s) const {
        engine::Transform* t = Carrier(s.object);
        if (!t || !HasFlag(s.flag)) return;
        if (!Flag(s.flag)) {
            // The relative test uses world positions: with a mark of 3 and the object at z 50, it
            // passes once she is beyond 47. The other test takes the mark as a place in her
            // parent's space.
            const bool passed = s.relative ? t->position().z - frame.character.position().z < s.mark
                                           : frame.character.localPosition().z > s.mark;
            if (passed) Flag(s.flag) = true;
        }
        // The flag stays set, so the turn is carried through even if she walks back. PassingMove
        // has no such flag and stops when she does.
        if (Flag(s.flag)) Turn(*t, s.to, s.k, s.world);
    }

    void operator()(const PassingMove& s) const {
        engine::Transform* t = Carrier(s.object);
        if (!t) return;
        const float z = frame.character.localPosition().z;
        // `inclusive` only settles the case of standing exactly on the mark: with it the move runs
        // there, without it she must be past.
        if (s.inclusive ? z < s.mark : z <= s.mark) return;
        if (s.turn)
            Turn(*t, s.toAngles, s.k, false);
        else
            Ease(*t, s.to, s.k);
    }

    void operator()(const Closing& s) const {
        engine::Transform* a = Carrier(s.a);
        engine::Transform* b = s.b >= 0 ? Carrier(s.b) : nullptr;
        if (!a || (s.b >= 0 && !b)) return;
        // The platforms are put in their starting places before the `go` test, which therefore
        // sees the new position of `a` and can start the closing in the same frame. The position
        // of `a` decides for both.
        if (frame.character.localPosition().z > s.mark && Passes(*a, s.arm)) {
            a->SetLocalPosition(V(s.putA));
            if (b) b->SetLocalPosition(V(s.putB));
        }
        if (Passes(*a, s.go)) {
            Ease(*a, s.toA, s.k);
            if (b) Ease(*b, s.toB, s.k);
        }
    }

    void operator()(const Tilt& s) const {
        engine::Transform* t = Carrier(s.object);
        if (!t) return;
        const engine::Vec3 her = frame.character.localPosition();
        float pitch = s.high;
        if (frame.character.localScale().x > kShown && her.x >= s.xFrom && her.x <= s.xTo) {
            // Within the x range but off either z end, the tilt is left as it is. Beside the
            // platform or shrunk by a flight, she lets it ease back to `high`.
            if (her.z < s.zFrom || her.z > s.zTo) return;
            // The pitch runs evenly from `low` at `zFrom` to `high` at `zTo`. With z from 10 to 20
            // and pitch from -10 to 30, standing at 15 gives 10. `zTo` must be above `zFrom`, as
            // their difference divides.
            pitch = s.low + (her.z - s.zFrom) * (s.high - s.low) / (s.zTo - s.zFrom);
        }
        Turn(*t, {pitch, 0, 0}, s.k, false);
    }

    void operator()(const HeightCap& s) const {
        // A flight may take her above the cap, so it is not applied until the flight is over.
        if (Flying() || !HasFlag(s.flag)) return;
        const float cap = Flag(s.flag) ? s.whenSet : s.whenClear;
        engine::Vec3 p = frame.character.localPosition();
        if (p.y > cap) {
            p.y = cap;
            frame.character.SetLocalPosition(p);
        }
    }

    void operator()(const IceDrop& s) const {
        // Every cube must be below the limit; one that is missing or still up ends the row for
        // this frame. An empty list of cubes passes at once.
        for (int cube : s.cubes) {
            const engine::Transform* t = Entry(frame.objects.iceCubeTransfrom, cube);
            if (!t || !(t->localPosition().y < s.below)) return;
        }
        if (s.carrier >= 0) {
            const engine::Transform* t = Carrier(s.carrier);
            if (!t || !(t->localPosition().y < s.below)) return;
        }
        engine::Transform* held = Carrier(s.held);
        engine::Transform* tips = Carrier(s.tips);
        if (!held || !tips) return;
        // `held` is set upright in world space in each frame that `tips` turns, so a tilt it may
        // have picked up does not build up.
        held->SetRotation(kNoTurn);
        Turn(*tips, s.tipTo, s.k, false);
    }

    void operator()(const SpinGroup& s) const {
        engine::Transform* t = Entry(frame.objects.emptyGroupTransfrom, s.group);
        if (!t) return;
        const float degrees = s.speed * frame.dt;
        // The speed is in degrees per second. Any axis other than Forward turns the group about
        // its up axis.
        t->Rotate(s.axis == SpinAxis::Forward ? engine::Vec3{0, 0, degrees} : engine::Vec3{0, degrees, 0});
    }
};

}  // namespace

void RunLaterMovers(const LaterFrame& frame, std::span<const LaterMoverBlock> blocks) {
    for (const LaterMoverBlock& block : blocks) {
        // `orBuilt` opens a block whose own gate is shut, and below 0 there is no such second
        // chance. Rows run in their listed order, so a later one sees the flags and positions that
        // an earlier one changed in this frame.
        if (!GateOpen(frame.frame, block.gate) &&
            !(block.orBuilt >= 0 && PartitionBuilt(frame.frame.objects, block.orBuilt)))
            continue;
        for (const LaterMover& mover : block.movers) std::visit(LaterMoverRunner{frame.frame}, mover);
    }
}

}  // namespace game::behaviours
