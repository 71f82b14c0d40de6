// Level 27: a pair of shuttles at the start, two spinning switches that swing and slide groups to and fro,
// cubes that raise rows of negative energy into the path, a stack of cubes with the bridge's switch, and
// a turning flight of pads at the end.

#include "game/levels/introspection/scripts/LaterScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

// The number in a chain's name is that of the partition its gate waits for, so this one belongs to
// Built(1). There is no p3, as partition 3 has no pads.
constexpr PadHop p1[] = {{.pad = 0, .to = {21, 0, 45}}};
constexpr PadHop p2[] = {{.pad = 1, .to = {21, 0, 92}}};
constexpr PadHop p4[] = {{.pad = 2, .to = {21, 7, 159}}};
constexpr PadHop p5[] = {{.pad = 3, .to = {21, 7, 203}}};
// A chain is read as one journey: each landing is where the next pad sets off. Pads 5, 6 and 7
// change a single axis each (z to 268, x from 21 to 51, z to 289), which makes the flight turn at
// right angles, and pad 8 brings it down from y 7 to 0. Moving one landing means moving the pad
// that stands there as well.
constexpr PadHop p6[] = {
    {.pad = 4, .to = {21, 7, 243}},
    {.pad = 5, .to = {21, 7, 268}, .speed = kSlowPadSpeed, .forceCamera = true},
    {.pad = 6, .to = {51, 7, 268}, .speed = kSlowPadSpeed, .forceCamera = true},
    {.pad = 7, .to = {51, 7, 289}, .speed = kSlowPadSpeed, .forceCamera = true},
    {.pad = 8, .to = {51, 0, 319}, .forceCamera = true},
};
constexpr PadBlock pads[] = {
    {.gate = Built(1), .chain = p1}, {.gate = Built(2), .chain = p2}, {.gate = Built(4), .chain = p4},
    {.gate = Built(5), .chain = p5}, {.gate = Built(6), .chain = p6},
};

// Both groups of partition 2 follow switch 0 but list their ends the opposite way round: group 0
// has x 14.5 then 28, group 1 has 27 then 15.5. One spin of the switch therefore sends them past
// each other, along z 59.5 and z 58.
constexpr LaterReaction reactions[] = {
    {.gate = Built(2),
     .action = Toggle{.object = EmptyGroup(0),
                      .first = 0,
                      .turn = false,
                      .slideTo = {{{14.5f, 0.15f, 59.5f}, {28, 0.15f, 59.5f}}}}},
    {.gate = Built(2),
     .action = Toggle{.object = EmptyGroup(1),
                      .first = 0,
                      .turn = false,
                      .slideTo = {{{27, 0.15f, 58}, {15.5f, 0.15f, 58}}}}},
    {.gate = Built(4),
     .action = Toggle{.object = EmptyGroup(2), .first = 1, .turnTo = {{{0, 0, 0}, {0, 180, 0}}}}},
    {.gate = Built(4),
     .when = OnSwitch(0),
     .action = SlideTo{.object = BridgeGroup(0), .to = {29, 2.75f, 130}}},
};

// The two shuttles keep to opposite ends, so when object 0 is at 24 object 1 is at 18. The aims
// lie 0.1 beyond those limits, at 24.1 and 17.9, so that a move that slows as it nears its aim
// still crosses the limit that turns it round.
constexpr GroupMember pair[] = {
    {.object = 0,
     .atHigh = {24, 1, 20},
     .atLow = {18, 1, 20},
     .toWhenSet = {24.1f, 1, 20},
     .toWhenClear = {17.9f, 1, 20}},
    {.object = 1,
     .atHigh = {18, 1, 20},
     .atLow = {24, 1, 20},
     .toWhenSet = {17.9f, 1, 20},
     .toWhenClear = {24.1f, 1, 20}},
};
constexpr LaterMover m0[] = {ShuttleGroup{.low = 18, .high = 24, .flag = 0, .k = 3.57f, .members = pair}};
// Opposite signs turn neighbours opposite ways: 75 against -75 here, and 125 against the -125 of
// object 5, which waits for partition 3.
constexpr LaterMover m2[] = {
    Spin{.object = 2, .axis = SpinAxis::Up, .speed = 75},
    Spin{.object = 3, .axis = SpinAxis::Up, .speed = -75},
    Spin{.object = 4, .axis = SpinAxis::Up, .speed = 125},
};
constexpr LaterMover m3[] = {Spin{.object = 5, .axis = SpinAxis::Up, .speed = -125}};
constexpr LaterMover m4[] = {Spin{.object = 6, .speed = 90}};
constexpr LaterMoverBlock movers[] = {
    {.gate = Built(0), .movers = m0},
    {.gate = Built(2), .movers = m2},
    {.gate = Built(3), .movers = m3},
    {.gate = Built(4), .movers = m4},
};

constexpr Release c0[] = {{.content = Content::MediumPositive, .at = {12.5f, 0.7f, 68}}};
constexpr Release c1[] = {{.content = Content::SmallPositive, .at = {16, 0.7f, 68}}};
constexpr Release c2[] = {{.content = Content::Lift, .at = {18, 1, 71}, .carrier = 2}};
constexpr Release c3[] = {{.content = Content::Lift, .at = {24, 1, 71}, .carrier = 3}};
constexpr Release c4[] = {{.content = Content::Hourglass, .at = {26, 1, 68}}};
constexpr Release c5[] = {{.content = Content::LargePositive, .at = {29.5f, 0.7f, 68}}};
// One list serves cubes 6, 7 and 8, so all three give their gift at the same spot, and cube 9 puts
// the switch at that x and z too. Changing this row moves three gifts at once.
constexpr Release nearStack[] = {{.content = Content::SmallPositive, .at = {13, 0.7f, 120}}};
constexpr Release nearSwitch[] = {{.content = Content::Switch, .at = {13, 1, 120}}};
constexpr Release farStack[] = {{.content = Content::SmallPositive, .at = {29, 1, 134}}};
constexpr Release farHourglass[] = {{.content = Content::Hourglass, .at = {29, 1, 134}}};
constexpr CubeRelease secondCubes[] = {
    {.cube = 0, .flag = 0, .contents = c0}, {.cube = 1, .flag = 1, .contents = c1},
    {.cube = 2, .flag = 2, .contents = c2}, {.cube = 3, .flag = 3, .contents = c3},
    {.cube = 4, .flag = 4, .contents = c4}, {.cube = 5, .flag = 5, .contents = c5},
};
// Flags run on from the 0 to 5 of the second partition, so no two cubes of the level share one.
// Flag 9, on the cube that holds the switch, is also read by the last camera zone, and the two
// must be changed together.
constexpr CubeRelease fourthCubes[] = {
    {.cube = 6, .flag = 6, .contents = nearStack},      {.cube = 7, .flag = 7, .contents = nearStack},
    {.cube = 8, .flag = 8, .contents = nearStack},      {.cube = 9, .flag = 9, .contents = nearSwitch},
    {.cube = 10, .flag = 10, .contents = farStack},     {.cube = 11, .flag = 11, .contents = farStack},
    {.cube = 12, .flag = 12, .contents = farHourglass}, {.cube = 13, .flag = 13, .contents = farStack},
};
constexpr CubeGroup cubes[] = {{.partition = 2, .cubes = secondCubes},
                               {.partition = 4, .cubes = fourthCubes}};

// States 1 and 3 alternate along z. The last zone asks for more than her place: partition 4 built,
// switch 0 on and cube flag 9, the flag of the cube that gives the switch.
constexpr CameraZone camera[] = {
    {.at = {21, 0, 52}, .state = 1},
    {.at = {21, 0, 80}, .state = 3},
    {.at = {21, 0, 113}, .state = 1},
    {.at = {29, 0, 123},
     .state = 3,
     .gate = Built(4),
     .when = {.test = LaterTest::On, .index = 0, .cubeFlag = 9}},
};

// The spots repeat two pad landings, that of pad 2 and that of pad 8, the last of the level. If
// either pad is moved, its light spot has to follow.
constexpr LightSpot lights[] = {{LightChange::Dim, {21, 7, 159}}, {LightChange::Restore, {51, 0, 319}}};

// The puzzle, like the last pad chain, waits for partition 6, which is also the last one streamed.
// Its group slides to z 212.4, which is 9.4 beyond the landing of pad 3 at 203.
constexpr LaterScript script = {
    .shared = {.pads = pads,
               .puzzle = {.kind = RewardKind::SlideAndOpen,
                          .gate = Built(6),
                          .group = 2,
                          .to = {21, 7, 212.4f},
                          .opens = 1},
               .streaming = {.lastPartition = 6},
               .lights = lights},
    .reactions = reactions,
    .movers = movers,
    .cubes = cubes,
    .camera = camera,
};

}  // namespace

// The table is constant and lives as long as the program, so the reference can be kept; anything
// that changes during play has to be held elsewhere.
const behaviours::LaterScript& Script27() {
    return script;
}

}  // namespace game::scripts
