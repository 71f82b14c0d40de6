#pragma once
/// Switch reactions: a gate, a test on one switch, and what happens while both hold. The first ten
/// levels and the mirror world test a switch by number; the later levels' conditions may also look at
/// where the switch floated, a cube's flag or a carrier.

#include <span>
#include <variant>

#include "game/levels/behaviours/Frame.h"
#include "game/levels/behaviours/Movers.h"
#include "game/levels/behaviours/Poses.h"
#include "game/levels/behaviours/Rides.h"

namespace game::behaviours {

using SwitchAction = std::variant<SlideTo, Board, Pose, TwoWay, Advance, SpinOnArrival, FollowOn, FlipPlates,
                                  Show, SpinPast, Travel>;

struct Reaction {
    Gate gate;
    SwitchCondition when;
    SwitchAction action;
    /// In a chain of simple switches driving one object, the one before: reset while this one acts, so
    /// that the object follows the last switch pressed (-1 none).
    int clears = -1;
};

using LaterAction =
    std::variant<SlideTo, Board, SlideLocal, TurnTo, SetLocal, Deactivate, ScaleTo, Follow, Mount, HideSkills,
                 CarrierBoard, CarrierTravel, Extend, Chain, Turntable, Toggle, Spin>;

struct LaterReaction {
    Gate gate;
    When when;
    LaterAction action;
};

void RunReactions(const Frame& frame, std::span<const Reaction> reactions);
void RunLaterReactions(const LaterFrame& frame, std::span<const LaterReaction> reactions);

}  // namespace game::behaviours
