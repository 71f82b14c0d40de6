// Level 17: two see-saws that lean toward the end she stands on, a lift, and a relay of two lifts that
// hand her on to each other.

#include "game/levels/introspection/scripts/LaterScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

// The landings of pads 0 and 1 are repeated as the landing points of the two see-saws, so a change
// here has to be made there too.
constexpr PadHop start[] = {
    {.pad = 0, .to = {21, 7, 30}},   {.pad = 1, .to = {21, 9, 64}},   {.pad = 2, .to = {47, 8, 99}},
    {.pad = 3, .to = {47, 16, 119}}, {.pad = 4, .to = {37, 17, 158}},
};
constexpr PadHop last[] = {
    {.pad = 5, .to = {52, 9, 188}, .speed = kSlowPadSpeed},
    {.pad = 6, .to = {35, 13, 218}, .speed = kSlowPadSpeed},
    {.pad = 7, .to = {55, 19, 248}, .speed = kSlowPadSpeed},
    {.pad = 8, .to = {47, 0, 278}},
};
// The final pads wait for partition 5, while the puzzle is gated on 4.
constexpr PadBlock pads[] = {{.gate = Always(), .chain = start}, {.gate = Built(5), .chain = last}};

// She is taken on only between z 100 and 102, around the lift at 101; on either side a parent is
// dropped. The rules end at 104, where the relay's begin, so the two sets never claim the same
// place.
constexpr ParentRule liftRules[] = {
    {.zTo = 100, .need = Need::HasParent},
    {.zFrom = 100, .zTo = 102, .carrier = 14, .need = Need::NoParent},
    {.zFrom = 102, .zTo = 104, .need = Need::HasParent},
};
// The relay takes her over whatever she rides.
constexpr ParentRule relayRules[] = {
    {.zFrom = 104, .zTo = 106, .carrier = 15},
    {.zFrom = 106, .zTo = 107, .need = Need::NoParent},  // between the two nothing changes
    {.zFrom = 107, .zTo = 108, .carrier = 16},
    {.zFrom = 108, .need = Need::HasParent},
};
// The lifts move against each other: 15 falls from 7 to 5 while 16 rises from 6 to 8. Their
// heights add up to 13 at both ends, so at an even pace they are level at 6.5, halfway. The
// targets lie 0.01 past those ends.
constexpr GroupMember relay[] = {
    {.object = 15,
     .atHigh = {47, 7, 105},
     .atLow = {47, 5, 105},
     .toWhenSet = {47, 4.99f, 105},
     .toWhenClear = {47, 7.01f, 105}},
    {.object = 16,
     .atHigh = {47, 6, 107},
     .atLow = {47, 8, 107},
     .toWhenSet = {47, 8.01f, 107},
     .toWhenClear = {47, 5.99f, 107}},
};

constexpr LaterMover spinner[] = {Spin{.object = 6, .axis = SpinAxis::Up, .speed = 90}};
// Which side she is on is judged by z, with the marks 37 and 41 leaving a band of 4 between the
// two ends. The leans are 75 and 115 degrees about x, so they are not equal either side of 90. It
// uses flags 0 to 2.
constexpr LaterMover firstSeeSaw[] = {SeeSaw{.object = 0,
                                             .armFlag = 0,
                                             .landing = {21, 7, 30},
                                             .side = Axis::Z,
                                             .low = 37,
                                             .high = 41,
                                             .firstFlag = 1,
                                             .secondFlag = 2,
                                             .first = {75, 0, 0},
                                             .second = {115, 0, 0}}};
// This see-saw lies across the course: it judges by x, between 27 and 30, and both leans keep a
// yaw of 90. Dropping that yaw from one of them would swing it round as it tips. Flags 3 to 5 keep
// it apart from the first.
constexpr LaterMover secondSeeSaw[] = {
    SeeSaw{.object = 7,
           .armFlag = 3,
           .landing = {21, 9, 64},
           .side = Axis::X,
           .low = 27,
           .high = 30,
           .firstFlag = 4,
           .secondFlag = 5,
           .first = {75, 90, 0},
           .second = {115, 90, 0}},
    Spin{.object = 12, .speed = 75},
    Spin{.object = 13, .speed = 75},
};
// Object 14 must match the carrier in liftRules, and 15 and 16 those in relayRules. The group's
// low and high, 5 and 7, are the heights of object 15; object 16 follows through its own
// positions.
constexpr LaterMover lifts[] = {
    Parenting{.rules = liftRules},
    Shuttle{.object = 14,
            .axis = Axis::Y,
            .low = 3,
            .high = 7,
            .line = {47, 0, 101},
            .flag = 6,
            .setTarget = 2.99f,
            .clearTarget = 7.01f},
    Parenting{.rules = relayRules},
    ShuttleGroup{.axis = Axis::Y, .low = 5, .high = 7, .flag = 7, .members = relay},
};
// The lifts also run under partition 4, which gates the puzzle.
constexpr LaterMoverBlock movers[] = {
    {.gate = Built(0), .movers = spinner},
    {.gate = Built(1), .movers = firstSeeSaw},
    {.gate = Built(2), .movers = secondSeeSaw},
    {.gate = Built(3), .movers = lifts, .orBuilt = 4},
};

// The restoring spot is where pad 8 lands.
constexpr LightSpot lights[] = {{LightChange::Dim, {21, 1, 23}}, {LightChange::Restore, {47, 0, 278}}};

constexpr LaterScript script = {
    .shared = {.pads = pads,
               .puzzle = {.kind = RewardKind::SlideAndOpen,
                          .gate = Built(4),
                          .group = 1,
                          .to = {47, 16, 128.4f},
                          .opens = 0},
               .streaming = {.lastPartition = 5},
               .lights = lights},
    .movers = movers,
};

}  // namespace

const behaviours::LaterScript& Script17() {
    return script;
}

}  // namespace game::scripts
