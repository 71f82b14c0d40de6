#pragma once
/// Rides: whatever she boards and is carried by, from a switch or by where she stands on the course.
/// Boarding, pushing a ride along, a ride down the course, carriers that follow a moving bridge, bridges
/// that extend one after another, chains of carriers, a turntable, and the rules of whom she is attached
/// to in a stretch of the course (lifts and relays).

#include <span>

#include "game/levels/behaviours/Poses.h"

namespace game::behaviours {

/// She boards a ride: becomes a child of the object, keeping her pose; the switch's touch is taken.
struct Board {
    ObjectRef ride;
};
/// Pushes an object along its own forward axis at a steady speed until it is as far as `untilZ` (its own
/// z), then sets her down off it and resets the switch.
struct Advance {
    ObjectRef object;
    float speed = 0;
    float untilZ = 0;
};
/// A ride down the course: it goes forward along world z, turning as it goes, faster past `faster`, until
/// `endZ`; there it eases onto `end` (kept coordinates as they are) and back to no turn.
struct Travel {
    ObjectRef object;
    float endZ = 0;
    float faster = 0;
    float speed = 0, fastSpeed = 0;
    SpinAxis spin = SpinAxis::Up;
    float turn = 0, fastTurn = 0;  // degrees a second
    Point end;
    unsigned keep = 0;
    float k = kToggleEase;
    float turnK = 1.43f;
};
/// She is attached to the object and the skill buttons go; the switch's touch is taken.
struct Mount {
    ObjectRef ride;
    bool hideSkills = true;
};
/// The skill buttons go and the switch's touch is taken (a bridge is about to extend).
struct HideSkills {};
/// Boarding a ride on a carrier: the carrier is put where the bridge group stands and she is attached to
/// it, so that the carrier, following the group, carries her; the skill buttons go.
struct CarrierBoard {
    int carrier = 0;
    int group = 0;
    bool frontFenceOn = false;
};
/// The group travels and the carrier follows it. While `eased` holds on the group's position the group
/// eases (k), otherwise it goes straight at `speed` units a second. Arrived within `within`: both are put
/// on the target, then the group's back fence goes and she steps off (unless `stays`), the skill buttons
/// return and the switch is reset.
struct CarrierTravel {
    int carrier = 0;
    int group = 0;
    Point to;
    float k = kEase;
    float within = 0.025f;
    bool stays = false;
    Test eased;  // None: eased all the way
    float speed = 2;
};
/// A bridge group slides to its slot; arrived, the fence at the back of the one before it goes, she is
/// free, the buttons return and the switch is reset.
struct Extend {
    int group = 0;
    Point to;
    int opens = 0;  // the bridge group whose back fence goes
};
/// Carriers started one after another: a link moves (Slide W) while the link before it passes its test.
struct ChainLink {
    int carrier = 0;
    Point to;
    int partner = -1;  // moves with it, toward its own target
    Point partnerTo;
    Test startsWhen;  // on the previous link's carrier
};
struct Chain {
    std::span<const ChainLink> links;
    bool nested = false;  // a failed test stops the links after it and the end test
    Test endWhen;         // on the last link's carrier: resets the switch
};
/// She rides a carrier that turns (in the world) toward `to`; once its yaw is within the window the turn
/// ends: set exactly, she steps off, the front fence of bridge group `opens` goes, the buttons return,
/// the switch is reset.
struct Turntable {
    int carrier = 0;
    Angles to;
    float k = 0.71f;
    float yawFrom = 0, yawTo = 0;  // open window
    int opens = 0;
};

/// Whom she is attached to in a stretch of the course. The first rule whose stretch holds is the only one
/// looked at; it attaches her to `carrier` (-1: clears her parent) if her parent suits `need`.
enum class Need { Any, NoParent, HasParent };
struct ParentRule {
    float zFrom = -kNoLimit, zTo = kNoLimit;  // from included, to excluded
    int carrier = -1;
    Need need = Need::Any;
};
struct Parenting {
    std::span<const ParentRule> rules;
    bool localZ = false;
};

}  // namespace game::behaviours
