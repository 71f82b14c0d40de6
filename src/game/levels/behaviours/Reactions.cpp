// The switch reactions of the first ten levels and the mirror world.

#include "game/levels/behaviours/Reactions.h"

#include "engine/scene/Object.h"
#include "game/levels/behaviours/Support.h"
#include "game/levels/framework/LevelObjectManager.h"
#include "game/levels/framework/Switches.h"

namespace game::behaviours {

using namespace support;

namespace {

// Runs a table of switch reactions once a frame, in table order. A row whose gate is open and
// whose switch test holds is handed to a visitor, which moves, turns, shows or boards the object
// the row names. Nothing is remembered between frames except in the switches, the shared flags and
// the objects themselves, so an action repeats until its condition ends. Several actions end it
// themselves by resetting their switch. The Turned test asks only that the advanced switch exists;
// the actions built for it read its state.
bool Holds(const Frame& frame, SwitchCondition when) {
    if (when.test == SwitchTest::Turned) return Advanced(frame, when.index) != nullptr;
    const SimpleSwitch* s = Simple(frame, when.index);
    if (!s) return false;
    return when.test == SwitchTest::On ? s->switchState : s->triggered;
}

/// A point with the coordinates named in `keep` taken from `current`.
engine::Vec3 Kept(Point to, unsigned keep, engine::Vec3 current) {
    engine::Vec3 p = V(to);
    if (keep & kKeepX) p.x = current.x;
    if (keep & kKeepY) p.y = current.y;
    if (keep & kKeepZ) p.z = current.z;
    return p;
}

// The parts are independent and an absent one is left untouched. `share` is frame time times k:
// 0.02 s at k = 2.15 gives 0.043. Where both are given, `rotation` is applied after `yaw` and
// `scale` after `stretch`, each starting from what the earlier step left.
void EaseToTarget(engine::Transform& object, const Target& target, float share) {
    if (target.to) {
        const engine::Vec3 at = object.localPosition();
        object.SetLocalPosition(engine::EaseToward(at, Kept(*target.to, target.keep, at), share));
    }
    if (target.yaw)
        object.SetLocalRotation(
            engine::Nlerp(object.localRotation(), engine::FromEuler(0, *target.yaw, 0), share));
    if (target.rotation) {
        const Angles a = *target.rotation;
        // With `keepPitch` the object's present pitch goes into the goal, so the blend works on
        // yaw and roll.
        const float pitch = target.keepPitch ? engine::ToEuler(object.localRotation()).x : a.x;
        object.SetLocalRotation(
            engine::Nlerp(object.localRotation(), engine::FromEuler(pitch, a.y, a.z), share));
    }
    if (target.stretch)
        object.SetLocalScale(engine::EaseToward(object.localScale(), {*target.stretch, 1, 1}, share));
    if (target.scale) object.SetLocalScale(engine::EaseToward(object.localScale(), V(*target.scale), share));
}

// Strict, and a missing object counts as not below, so whatever waits on it stays still. The axis
// value serves as the component index.
bool IsBelow(const Frame& frame, const ObjectBelow& below) {
    const engine::Transform* t = Resolve(frame.objects, below.object);
    return t && t->localPosition()[static_cast<int>(below.axis)] < below.value;
}

// Visitor with one overload for each alternative of SwitchAction; adding an alternative without an
// overload fails to compile. It keeps `when` because some actions read or reset the switch that
// started them, and it refers to the frame, so it must not outlive the call.
struct ActionRunner {
    const Frame& frame;
    SwitchCondition when;

    // Resets `switchState`, which the On test reads, and leaves `triggered` alone.
    void ClearSwitch() const {
        if (SimpleSwitch* s = Simple(frame, when.index)) s->switchState = false;
    }

    void operator()(const SlideTo& slide) const {
        engine::Transform* object = Resolve(frame.objects, slide.object);
        if (!object) return;
        const engine::Vec3 to = V(slide.to);
        const Arrival& arrival = slide.arrival;
        // Distance is measured in the world, and a distance equal to `within` already counts as
        // arrived. A negative `within` keeps the slide easing for as long as the condition holds.
        if (arrival.within < 0 || glm::distance(object->position(), to) > arrival.within) {
            EaseSlide(*object, to, frame.dt * slide.k);
            return;
        }
        // From here on the steps run again every frame while the condition holds, unless
        // `clearSwitch` ends it.
        object->SetPosition(to);
        if (arrival.fenceOff != 0) SetFence(object, arrival.fenceOff, false);
        if (arrival.detach) frame.character.object().SetParent(nullptr);
        if (arrival.showSkills) SetSkills(frame, true);
        if (arrival.clearSwitch) ClearSwitch();
        if (arrival.showSwitch >= 0) {
            if (SimpleSwitch* shown = Simple(frame, arrival.showSwitch)) shown->object().SetActive(true);
        }
    }

    void operator()(const Pose& pose) const {
        if (engine::Transform* object = Resolve(frame.objects, pose.object))
            EaseToTarget(*object, pose.target, frame.dt * pose.k);
    }

    void operator()(const TwoWay& two) const {
        engine::Transform* object = Resolve(frame.objects, two.object);
        const AdvancedSwitch* toggle = Advanced(frame, when.index);
        if (!object || !toggle) return;
        // The side is chosen afresh each frame, so switching midway turns the object back from
        // where it is.
        EaseToTarget(*object, toggle->switchState ? two.on : two.off, frame.dt * two.k);
    }

    void operator()(const Advance& advance) const {
        engine::Transform* object = Resolve(frame.objects, advance.object);
        if (!object) return;
        // Progress is tested on the z relative to the parent, but the step goes along the object's
        // own forward in the world. There is no snap at the end: the object stays where its last
        // step took it.
        if (object->localPosition().z < advance.untilZ) {
            object->SetPosition(object->position() + object->forward() * (advance.speed * frame.dt));
            return;
        }
        frame.character.object().SetParent(nullptr);
        ClearSwitch();
    }

    void operator()(const SpinOnArrival& spin) const {
        engine::Transform* object = Resolve(frame.objects, spin.object);
        if (!object) return;
        // Easing covers only a share of what is left, so arrival needs a window. Inside it the
        // stretch stops changing too, and at 120 degrees a second a 0.02 s frame turns the object
        // 2.4 degrees.
        if (glm::distance(object->localPosition(), V(spin.to)) > spin.within) {
            EaseToTarget(*object, {.to = spin.to, .stretch = spin.stretch}, frame.dt * spin.k);
            return;
        }
        object->Rotate({0, spin.speed * frame.dt, 0});
    }

    void operator()(const FollowOn& follow) const {
        if (!IsBelow(frame, follow.after)) return;
        // An absent second condition counts as met.
        if (follow.andAfter && !IsBelow(frame, *follow.andAfter)) return;
        (*this)(follow.pose);
    }

    void operator()(const Show& show) const {
        engine::Transform* object = Resolve(frame.objects, show.object);
        if (object && !object->object().activeSelf()) object->object().SetActive(true);
    }

    void operator()(const SpinPast& spin) const {
        engine::Transform* object = Resolve(frame.objects, spin.object);
        if (object && object->localPosition()[static_cast<int>(spin.axis)] > spin.above)
            object->Rotate(SpinDegrees(spin.spin, spin.speed * frame.dt));
    }

    void operator()(const Travel& travel) const {
        engine::Transform* object = Resolve(frame.objects, travel.object);
        if (!object) return;
        const engine::Vec3 at = object->position();
        // Steady travel up to `endZ` in world z, then easing onto `end` while the rotation levels
        // out. If easing took z back under `endZ`, the next frame would drive forward again, so
        // `end` must have a z of at least `endZ` or keep the current one.
        if (at.z < travel.endZ) {
            const bool fast = at.z >= travel.faster;
            object->SetPosition(at + engine::Vec3{0, 0, (fast ? travel.fastSpeed : travel.speed) * frame.dt});
            object->Rotate(SpinDegrees(travel.spin, (fast ? travel.fastTurn : travel.turn) * frame.dt));
            return;
        }
        object->SetPosition(engine::EaseToward(at, Kept(travel.end, travel.keep, at), frame.dt * travel.k));
        object->SetRotation(
            engine::Nlerp(object->rotation(), engine::FromEuler(0, 0, 0), frame.dt * travel.turnK));
    }

    void operator()(const FlipPlates& flip) const {
        const AdvancedSwitch* toggle = Advanced(frame, when.index);
        auto& flags = frame.objects.dynamicObjectBooleanAttribute;
        const auto has = [&](int i) { return i >= 0 && i < static_cast<int>(flags.size()); };
        // All three flags must exist before any is written, so a flip is never left half recorded.
        if (!toggle || flip.plates.empty() || !has(flip.latch) || !has(flip.moving) || !has(flip.turn))
            return;
        const auto flag = [&](int i) { return flags[static_cast<std::size_t>(i)]; };
        // One visit, one flip: the latch holds until she has left the switch.
        if (toggle->triggered && !flag(flip.latch)) {
            flag(flip.latch) = true;
            flag(flip.moving) = true;
            // Read once, on the first frame of the visit: a switch that is off then sets the flag
            // and sends the plates to `turned`.
            flag(flip.turn) = !toggle->switchState;
        } else if (!toggle->triggered) {
            flag(flip.latch) = false;
        }
        const float share = frame.dt * flip.k;
        const auto landing = [&](const FlipPlate& p) {
            const Angles a = flag(flip.turn) ? p.turned : p.unturned;
            return engine::FromEuler(a.x, a.y, a.z);
        };
        if (flag(flip.moving)) {
            const engine::Transform* lead = Resolve(frame.objects, Carrier(flip.plates.front().object));
            // The first plate decides for all of them. Easing only approaches `raised`, so its
            // height must lie above `liftedAbove`: with 3.99, a raised y of 4 gets past and 3.99
            // does not, which would leave the flip moving.
            const bool lifted = lead && lead->localPosition().y > flip.liftedAbove;
            for (const FlipPlate& p : flip.plates) {
                engine::Transform* plate = Resolve(frame.objects, Carrier(p.object));
                if (!plate) continue;
                if (lifted) {
                    // Snaps away what the blend has left, since the turn is not eased any further
                    // on the way down.
                    plate->SetLocalRotation(landing(p));
                } else {
                    plate->SetLocalPosition(engine::EaseToward(plate->localPosition(), V(p.raised), share));
                    plate->SetLocalRotation(engine::Nlerp(plate->localRotation(), landing(p), share));
                }
            }
            if (lifted) flag(flip.moving) = false;
        }
        // Not an else: the frame that ends the lift already starts the descent. At rest this goes
        // on holding the plates at `rest`.
        if (!flag(flip.moving)) {
            for (const FlipPlate& p : flip.plates)
                if (engine::Transform* plate = Resolve(frame.objects, Carrier(p.object)))
                    plate->SetLocalPosition(engine::EaseToward(plate->localPosition(), V(p.rest), share));
        }
    }

    void operator()(const Board& board) const {
        engine::Transform* ride = Resolve(frame.objects, board.ride);
        if (!ride) return;
        frame.character.object().SetParent(&ride->object());
        // Uses up the trigger, so a condition on `triggered` boards her once and not again every
        // frame.
        if (SimpleSwitch* s = Simple(frame, when.index)) s->triggered = false;
    }
};

}  // namespace

void RunReactions(const Frame& frame, std::span<const Reaction> reactions) {
    for (const Reaction& reaction : reactions) {
        if (!GateOpen(frame, reaction.gate) || !Holds(frame, reaction.when)) continue;
        if (reaction.clears >= 0) {
            // Takes effect at once: rows further down see that switch off in this same frame,
            // while rows above have already run with it on.
            if (SimpleSwitch* before = Simple(frame, reaction.clears)) before->switchState = false;
        }
        std::visit(ActionRunner{frame, reaction.when}, reaction.action);
    }
}

}  // namespace game::behaviours
