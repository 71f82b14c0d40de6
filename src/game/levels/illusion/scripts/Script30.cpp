// Level 30: closing walls to walk along, an arm that reaches out and turns, gates that open one after
// another, and a long run of pads handed across the mirror.

#include "game/levels/illusion/scripts/IllusionScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

constexpr float kWall = kWallPadReach;

// From pad 3 on, each flight lands the other figure on the next pad.
constexpr PadHop chain[] = {
    {.pad = 0,
     .to = {91.5f, 8, 50},
     .carrierFlag = {0, true},
     .reach = kWall,
     .wall = OntoWall(kSideWall, {91, 8, 64.5f}, {0, 0, -14.5f})},
    {.pad = 1,
     .to = {109, 8, 91.5f},
     .carrierFlag = {0, false},
     .figure = Figure::Twin,
     .reach = kWall,
     .secondFlag = {2, true},
     .wall = OntoWall(kSideWall, {91, 8, 95}, {0, 0, -3.5f})},
    {.pad = 2,
     .to = {105, 8, 113},
     .carrierFlag = {2, false},
     .figure = Figure::Twin,
     .reach = kWall,
     .wall = kOffWall},
    {.pad = 3, .to = {95, 2, 142}},
    {.pad = 4, .to = {105, 8, 157}, .figure = Figure::Twin},
    {.pad = 5, .to = {91, 8, 172}},
    {.pad = 6, .to = {101, 8, 187}, .figure = Figure::Twin},
    {.pad = 7, .to = {95, 9, 202}},
    {.pad = 8, .to = {105, 9, 217}, .figure = Figure::Twin},
    {.pad = 9, .to = {95, 0, 232}},
};
// Pad 1 goes straight from one moving wall to the next, so it clears flag 0 and sets flag 2 in the
// same hop; with one of them missing, the wall point would follow both walls or neither. Its z is
// 95 - 3.5 = 91.5. From pad 3 the landings are 15 apart, from z 142 to 232.
constexpr PadBlock pads[] = {{.gate = Always(), .chain = chain}};

// Thresholds must lie short of the targets they wait on, since an eased move may never quite
// arrive. The arm heads for z 7 and starts to spin past 6.9. Carriers 5 and 6 open first; 7 and 8
// wait until 5, bound for x 92, has passed 93; 9 and 10 also wait for 7, bound for 102, to pass
// 103. A target moved beyond its threshold would leave the later gates shut. Carriers 6, 8 and 10
// hold nothing back.
constexpr Reaction reactions[] = {
    {.gate = Built(1),
     .when = On(0),
     .action = Pose{.object = Carrier(2),
                    .target = {.to = Point{0.5f, 0, 7}, .scale = Point{1, 8, 1}},
                    .k = kToggleEase}},
    {.gate = Built(1),
     .when = On(0),
     .action =
         SpinPast{.object = Carrier(2), .axis = Axis::Z, .above = 6.9f, .spin = SpinAxis::Left, .speed = 60}},
    // Three gates, each opening once the one before it is far enough open.
    {.gate = Built(2),
     .when = On(1),
     .action = Pose{.object = Carrier(5), .target = {.to = Point{92, 0, 0}, .keep = kKeepY | kKeepZ}}},
    {.gate = Built(2),
     .when = On(1),
     .action = Pose{.object = Carrier(6), .target = {.to = Point{98, 0, 0}, .keep = kKeepY | kKeepZ}}},
    {.gate = Built(2),
     .when = On(1),
     .action = FollowOn{.after = {.object = Carrier(5), .axis = Axis::X, .value = 93},
                        .pose = {.object = Carrier(7),
                                 .target = {.to = Point{102, 0, 0}, .keep = kKeepY | kKeepZ}}}},
    {.gate = Built(2),
     .when = On(1),
     .action = FollowOn{.after = {.object = Carrier(5), .axis = Axis::X, .value = 93},
                        .pose = {.object = Carrier(8),
                                 .target = {.to = Point{108, 0, 0}, .keep = kKeepY | kKeepZ}}}},
    {.gate = Built(2),
     .when = On(1),
     .action = FollowOn{.after = {.object = Carrier(5), .axis = Axis::X, .value = 93},
                        .andAfter = ObjectBelow{.object = Carrier(7), .axis = Axis::X, .value = 103},
                        .pose = {.object = Carrier(9),
                                 .target = {.to = Point{92, 0, 0}, .keep = kKeepY | kKeepZ}}}},
    {.gate = Built(2),
     .when = On(1),
     .action = FollowOn{.after = {.object = Carrier(5), .axis = Axis::X, .value = 93},
                        .andAfter = ObjectBelow{.object = Carrier(7), .axis = Axis::X, .value = 103},
                        .pose = {.object = Carrier(10),
                                 .target = {.to = Point{98, 0, 0}, .keep = kKeepY | kKeepZ}}}},
};

// The targets lie 0.1 outside the range, 90.9 for a low of 91 and 94.1 for a high of 94, so that
// the eased wall really crosses the end where it turns back. Object 1 mirrors object 0 about x
// 100: 109 is 200 - 91 and 106 is 200 - 94. The group's range of 91 to 94 is in object 0's
// numbers.
constexpr GroupMember firstWalls[] = {
    {.object = 0,
     .atHigh = {94, 8, 64.5f},
     .atLow = {91, 8, 64.5f},
     .toWhenSet = {90.9f, 8, 64.5f},
     .toWhenClear = {94.1f, 8, 64.5f}},
    {.object = 1,
     .atHigh = {106, 8, 64.5f},
     .atLow = {109, 8, 64.5f},
     .toWhenSet = {109.1f, 8, 64.5f},
     .toWhenClear = {105.9f, 8, 64.5f}},
};
// Same travel as firstWalls, at z 95. That z is also the base of pad 1's wall point, so the two
// must change together.
constexpr GroupMember secondWalls[] = {
    {.object = 3,
     .atHigh = {94, 8, 95},
     .atLow = {91, 8, 95},
     .toWhenSet = {90.9f, 8, 95},
     .toWhenClear = {94.1f, 8, 95}},
    {.object = 4,
     .atHigh = {106, 8, 95},
     .atLow = {109, 8, 95},
     .toWhenSet = {109.1f, 8, 95},
     .toWhenClear = {105.9f, 8, 95}},
};
// The shuttle comes before the follow, so the wall point copies the place the wall has just been
// given and does not trail it by a frame. Flag 1 holds the shuttle's direction, flag 0 whether the
// figure is on the wall.
constexpr Mover first[] = {
    ShuttleGroup{.axis = Axis::X, .low = 91, .high = 94, .flag = 1, .k = kSwitchEase, .members = firstWalls},
    WallFollow{.object = 0, .flag = 0, .copy = CopyKind::WorldPosition},
};
// Here the shuttle has flag 3, and flag 2 is the one pad 1 sets through secondFlag.
constexpr Mover second[] = {
    ShuttleGroup{.axis = Axis::X, .low = 91, .high = 94, .flag = 3, .k = kSwitchEase, .members = secondWalls},
    WallFollow{.object = 3, .flag = 2, .copy = CopyKind::WorldPosition},
    Spin{.object = 11, .axis = SpinAxis::Left, .speed = 45},
    Spin{.object = 12, .axis = SpinAxis::Up, .speed = 60},
};
constexpr MoverBlock movers[] = {{.gate = Built(1), .movers = first}, {.gate = Built(2), .movers = second}};

// The light returns at the last pad's landing point, so this position must follow any change to
// that hop.
constexpr LightSpot lights[] = {
    {LightChange::Dim, {95, 0, 35}},
    {LightChange::Restore, {95, 0, 232}},
};

constexpr LevelScript script = {
    .pads = pads,
    .reactions = reactions,
    .movers = movers,
    .streaming = {.lastPartition = 2, .window = kIllusionCheckpointWindow},
    .lights = lights,
    .mirrorEnd = {245},
};

}  // namespace

// The table has static storage, so the reference stays valid for the whole run and callers may
// keep it.
const behaviours::LevelScript& IllusionScript30() {
    return script;
}

}  // namespace game::scripts
