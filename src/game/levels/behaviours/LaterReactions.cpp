// The switch reactions of the later levels and their conditions.

#include <cmath>

#include "engine/physics/Colliders.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Controls.h"
#include "game/levels/behaviours/Reactions.h"
#include "game/levels/behaviours/Support.h"
#include "game/levels/framework/LevelObjectManager.h"
#include "game/levels/framework/Switches.h"
#include "game/ui/CharacterCanvas.h"

namespace game::behaviours {

using namespace support;

namespace {

// A missing switch reads as off, so an `unlessOn` that names one does not block its reaction in
// Holds.
bool SwitchOn(const Frame& frame, int index) {
    const SimpleSwitch* s = Simple(frame, index);
    return s && s->switchState;
}
bool AdvancedOn(const Frame& frame, int index) {
    const AdvancedSwitch* s = Advanced(frame, index);
    return s && s->switchState;
}

/// The simple switch a condition is about, if it names one.
SimpleSwitch* Named(const Frame& frame, const When& when) {
    // `when.index` means two things: an index into the simple switches for On and Touch, a
    // partition for InPartition. Always gives null, which turns Reset and TakeTouch into no-ops
    // for a reaction without a switch.
    switch (when.test) {
        case LaterTest::On:
        case LaterTest::Touch:
            return Simple(frame, when.index);
        case LaterTest::InPartition:
            return SwitchInPartition(frame.objects, when.index);
        case LaterTest::Always:
            return nullptr;
    }
    return nullptr;
}

engine::Transform* CarrierAt(const Frame& frame, int i) {
    return Entry(frame.objects.dynamicObjectTransfrom, i);
}
engine::Transform* GroupAt(const Frame& frame, int i) {
    return Entry(frame.objects.lightBridgeGroupTransfrom, i);
}

// Visitor over the action of a reaction, with one overload per action type. It keeps no progress
// of its own: a moving action reads where its object is now, goes one step and returns, and is
// called again next frame for as long as Holds stays true.
struct LaterActionRunner {
    const Frame& frame;
    const When& when;

    // Ends a reaction whose test is On or InPartition, since Holds reads `switchState` for those.
    // A Touch reaction reads `triggered` instead and needs TakeTouch to end.
    void Reset() const {
        if (SimpleSwitch* s = Named(frame, when)) s->switchState = false;
    }
    // Uses up the touch, so that a Touch reaction runs once and not again in the next frame.
    void TakeTouch() const {
        if (SimpleSwitch* s = Named(frame, when)) s->triggered = false;
    }
    // As a child of the ride the character is carried along by its movement; Detach leaves her
    // without a parent.
    void Attach(engine::Transform& ride) const { frame.character.object().SetParent(&ride.object()); }
    void Detach() const { frame.character.object().SetParent(nullptr); }

    void operator()(const SlideTo& slide) const {
        engine::Transform* t = Resolve(frame.objects, slide.object);
        if (!t) return;
        const engine::Vec3 to = V(slide.to);
        const Arrival& arrival = slide.arrival;
        // A negative `within` means the slide has no arrival: it keeps easing and the steps below
        // never run. With `within` 0.05, a distance of 0.3 eases on and 0.04 counts as arrived.
        if (arrival.within < 0 || glm::distance(t->position(), to) > arrival.within) {
            t->SetPosition(engine::EaseToward(t->localPosition(), to, frame.dt * slide.k));
            return;
        }
        // Easing closes part of the gap at a time, so the last bit is set outright.
        t->SetPosition(to);
        if (arrival.fenceOff != 0) SetFence(t, arrival.fenceOff, false);
        if (arrival.detach) Detach();
        if (arrival.showSkills) SetSkills(frame, true);
        if (arrival.clearSwitch) Reset();
    }
    void operator()(const Board& board) const {
        // The touch is taken even when the ride is missing, so the reaction does not wait for a
        // ride to appear.
        if (engine::Transform* ride = Resolve(frame.objects, board.ride)) Attach(*ride);
        TakeTouch();
    }
    void operator()(const Spin& spin) const {
        // Borrows the Spin of the movers by wrapping it in a block of one row with an open gate.
        // Both spans point at locals, which is sound because RunMovers is done with them before
        // this returns.
        const Mover mover = spin;
        const MoverBlock block{.gate = Always(), .movers = std::span(&mover, 1)};
        RunMovers(frame, std::span(&block, 1));
    }
    void operator()(const SlideLocal& s) const {
        if (engine::Transform* t = Resolve(frame.objects, s.object))
            t->SetLocalPosition(engine::EaseToward(t->localPosition(), V(s.to), frame.dt * s.k));
    }
    void operator()(const TurnTo& s) const {
        engine::Transform* t = Resolve(frame.objects, s.object);
        if (!t) return;
        const engine::Quat to = Q(s.to);
        const float share = frame.dt * s.k;
        if (s.world)
            t->SetRotation(engine::Nlerp(t->rotation(), to, share));
        else
            t->SetLocalRotation(engine::Nlerp(t->localRotation(), to, share));
    }
    void operator()(const SetLocal& s) const {
        if (engine::Transform* t = Resolve(frame.objects, s.object)) t->SetLocalPosition(V(s.at));
    }
    void operator()(const Deactivate& s) const {
        if (engine::Transform* t = Resolve(frame.objects, s.object)) t->object().SetActive(false);
    }
    void operator()(const ScaleTo& s) const {
        if (engine::Transform* t = Resolve(frame.objects, s.object))
            t->SetLocalScale(engine::EaseToward(t->localScale(), V(s.to), frame.dt * s.k));
    }
    void operator()(const Follow& s) const {
        engine::Transform* follower = Resolve(frame.objects, s.follower);
        const engine::Transform* leader = Resolve(frame.objects, s.leader);
        if (!follower || !leader) return;
        // The offset is added along the world axes and does not turn with the leader, even when
        // the rotation is copied as well.
        follower->SetPosition(leader->position() + V(s.offset));
        if (s.rotation) follower->SetRotation(leader->rotation());
    }
    void operator()(const Mount& s) const {
        if (engine::Transform* ride = Resolve(frame.objects, s.ride)) Attach(*ride);
        if (s.hideSkills) SetSkills(frame, false);
        TakeTouch();
    }
    void operator()(const HideSkills&) const {
        SetSkills(frame, false);
        TakeTouch();
    }
    void operator()(const CarrierBoard& s) const {
        engine::Transform* carrier = CarrierAt(frame, s.carrier);
        engine::Transform* group = GroupAt(frame, s.group);
        // Leaving here keeps the touch pending, unlike Board and Mount, so boarding is tried again
        // next frame.
        if (!carrier || !group) return;
        // The carrier goes to the group before the character is attached, so she is never parented
        // to one still standing elsewhere.
        carrier->SetPosition(group->position());
        Attach(*carrier);
        if (s.frontFenceOn) SetFence(group, kFrontFence, true);
        SetSkills(frame, false);
        TakeTouch();
    }
    void operator()(const CarrierTravel& s) const {
        engine::Transform* carrier = CarrierAt(frame, s.carrier);
        engine::Transform* group = GroupAt(frame, s.group);
        if (!carrier || !group) return;
        const engine::Vec3 to = V(s.to);
        const float left = glm::distance(group->position(), to);
        if (left > s.within) {
            // Without a comparison in `eased` the whole way is eased. With one, the group eases
            // while it passes the test and otherwise moves at constant speed: speed 5 and dt 0.02
            // give 0.1 a frame. `within` should then be at least half such a step, here 0.05, or
            // the group can step to and fro across the target.
            if (s.eased.compare == Compare::None || Passes(*group, s.eased)) {
                group->SetPosition(engine::EaseToward(group->localPosition(), to, frame.dt * s.k));
            } else {
                group->SetPosition(group->position() +
                                   glm::normalize(to - group->position()) * s.speed * frame.dt);
            }
            // Copied after the group has moved, so the carrier and its rider do not lag a frame
            // behind.
            carrier->SetPosition(group->position());
            return;
        }
        group->SetPosition(to);
        carrier->SetPosition(to);
        // A journey that `stays` keeps the rider attached and the back fence as it is; skills and
        // switch are dealt with either way.
        if (!s.stays) {
            SetFence(group, kBackFence, false);
            Detach();
        }
        SetSkills(frame, true);
        Reset();
    }
    void operator()(const Extend& s) const {
        engine::Transform* group = GroupAt(frame, s.group);
        if (!group) return;
        const engine::Vec3 to = V(s.to);
        constexpr float kExtendEase = 2.86f, kExtendArrival = 0.025f;
        if (glm::distance(group->position(), to) > kExtendArrival) {
            group->SetPosition(engine::EaseToward(group->localPosition(), to, frame.dt * kExtendEase));
            return;
        }
        group->SetPosition(to);
        // The fence belongs to the group named by `opens`, which can be another than the one that
        // was extended.
        SetFence(GroupAt(frame, s.opens), kBackFence, false);
        Detach();
        SetSkills(frame, true);
        Reset();
    }
    // Moves a row of carriers in which a link waits for the carrier before it to pass
    // `startsWhen`; the first starts at once. Nothing remembers which links have started: the
    // positions are tested afresh each frame, so a link stops again if its predecessor no longer
    // passes.
    void operator()(const Chain& chain) const {
        const engine::Transform* previous = nullptr;
        for (const ChainLink& link : chain.links) {
            engine::Transform* t = CarrierAt(frame, link.carrier);
            // A missing carrier ends the chain for this frame, and the switch stays on because the
            // end test is not reached.
            if (!t) return;
            const bool starts = !previous || Passes(*previous, link.startsWhen);
            // A nested chain stops at the first waiting link and skips the end test too. Otherwise
            // the loop goes on, and the third link may move while the second waits, since it looks
            // just at the second one's position.
            if (starts) {
                t->SetPosition(engine::EaseToward(t->localPosition(), V(link.to), frame.dt * kEase));
                if (engine::Transform* partner = CarrierAt(frame, link.partner))
                    partner->SetPosition(
                        engine::EaseToward(partner->localPosition(), V(link.partnerTo), frame.dt * kEase));
            } else if (chain.nested) {
                return;
            }
            previous = t;
        }
        // Tests the last link's carrier after its move. An empty chain has no `previous` and so
        // never resets the switch.
        if (previous && Passes(*previous, chain.endWhen)) Reset();
    }
    void operator()(const Turntable& s) const {
        engine::Transform* t = CarrierAt(frame, s.carrier);
        if (!t) return;
        const engine::Quat to = Q(s.to);
        t->SetRotation(engine::Nlerp(t->rotation(), to, frame.dt * s.k));
        const float yaw = engine::ToEuler(t->rotation()).y;
        // Both ends are excluded: with 89 to 91, a yaw of 90.5 snaps to the final rotation and 91
        // turns on. The window has to contain the yaw of `to`, or the rider may never be let off.
        if (yaw > s.yawFrom && yaw < s.yawTo) {
            t->SetRotation(to);
            Detach();
            SetFence(GroupAt(frame, s.opens), kFrontFence, false);
            SetSkills(frame, true);
            Reset();
        }
    }
    void operator()(const Toggle& s) const {
        engine::Transform* t = Resolve(frame.objects, s.object);
        if (!t) return;
        const bool first = AdvancedOn(frame, s.first);
        const float share = frame.dt * s.k;
        // A sliding toggle looks at the first switch alone: `slideTo[0]` is its place for off,
        // `slideTo[1]` for on.
        if (!s.turn) {
            t->SetLocalPosition(engine::EaseToward(t->localPosition(), V(s.slideTo[first ? 1 : 0]), share));
            return;
        }
        int state = first ? 1 : 0;
        if (s.second >= 0) {
            // off-off, off-on, on-on, on-off: a quarter turn further at each spin of either switch
            const bool second = AdvancedOn(frame, s.second);
            // The first switch alone gives 3, not 1 as it does without a second switch, so
            // `turnTo` needs four entries in this order when `second` is named.
            state = !first ? (second ? 1 : 0) : (second ? 2 : 3);
        }
        t->SetLocalRotation(
            engine::Nlerp(t->localRotation(), Q(s.turnTo[static_cast<std::size_t>(state)]), share));
    }
};

}  // namespace

// The conditions are joined by "and", and checking them changes nothing. A missing switch, switch
// transform or guard carrier makes the condition fail.
bool Holds(const LaterFrame& later, const When& when) {
    const Frame& frame = later.frame;
    const LevelObjectManager& objects = frame.objects;
    if (when.cubeFlag >= 0) {
        const auto i = static_cast<std::size_t>(when.cubeFlag);
        // A flag index past the end counts as a flag that is not set.
        if (i >= objects.iceCubeBooleanAttribute.size() || !objects.iceCubeBooleanAttribute[i]) return false;
    }
    if (static_cast<int>(objects.simpleSwitchScript.size()) < when.minSwitches) return false;
    if (when.test != LaterTest::Always) {
        const SimpleSwitch* s = Named(frame, when);
        if (!s) return false;
        if (!(when.test == LaterTest::Touch ? s->triggered : s->switchState)) return false;
    }
    if (when.unlessOn >= 0 && SwitchOn(frame, when.unlessOn)) return false;
    if (when.test == LaterTest::On) {
        const engine::Transform* at = Entry(objects.simpleSwitchTransfrom, when.index);
        if (!at) return false;
        const engine::Vec3 p = at->localPosition();
        const Spot& spot = when.spot;
        // The lower edge belongs to the spot and the upper does not. For x from 0 to 10, 0 passes
        // and 10 fails, so two spots sharing an edge never both hold.
        if (p.x < spot.xFrom || p.x >= spot.xTo || p.z < spot.zFrom || p.z >= spot.zTo) return false;
    }
    if (when.guardCarrier >= 0) {
        const engine::Transform* t = CarrierAt(frame, when.guardCarrier);
        if (!t || !Passes(*t, when.guard)) return false;
    }
    return true;
}

void RunLaterReactions(const LaterFrame& frame, std::span<const LaterReaction> reactions) {
    for (const LaterReaction& reaction : reactions) {
        // The condition is checked right before its own action, not for the whole list beforehand.
        // An action that clears a switch therefore stops later rows waiting on it in the same
        // frame, which makes the order of the rows matter.
        if (!GateOpen(frame.frame, reaction.gate) || !Holds(frame, reaction.when)) continue;
        std::visit(LaterActionRunner{frame.frame, reaction.when}, reaction.action);
    }
}

}  // namespace game::behaviours
