// Level 22: a turning gate and a raised bridge at the start, two pairs of swinging doors, the first cubes
// with something inside, and a hop over the top at the end.

#include "game/levels/introspection/scripts/LaterScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

// Sets out switch reactions, door movements, pad chains and cube contents as separate constant
// tables, joined in one script at the end. Reactions and movers share partitions 0 and 1 but work
// apart: the reactions wait for a switch, while the door pairs swing on flags of their own. Cubes
// are listed by partition and numbered straight through the level, as are their flags, so a new
// cube needs a number and flag not yet taken.
constexpr PadHop third[] = {{.pad = 0, .to = {21, 0, 142}}};
constexpr PadHop fourth[] = {{.pad = 1, .to = {21, 0, 159}}, {.pad = 2, .to = {21, 0, 176}}};
constexpr PadHop sixth[] = {{.pad = 3, .to = {21, 7, 214}}};
constexpr PadHop seventh[] = {
    {.pad = 4, .to = {21, 7, 258}},
    {.pad = 5, .to = {21, 7, 298}},
    {.pad = 6, .to = {21, 11, 302}, .speed = kSlowPadSpeed},
    {.pad = 7, .to = {21, 14, 306}, .speed = kSlowPadSpeed},
    {.pad = 8, .to = {21, 11, 310}, .speed = kSlowPadSpeed},
    {.pad = 9, .to = {21, 7, 314}, .speed = kSlowPadSpeed},
    {.pad = 10, .to = {21, 0, 344}},
};
constexpr PadBlock pads[] = {
    {.gate = Built(3), .chain = third},
    {.gate = Built(4), .chain = fourth},
    {.gate = Built(6), .chain = sixth},
    {.gate = Built(7), .chain = seventh},
};

constexpr LaterReaction reactions[] = {
    {.gate = Built(0),
     .when = OnSwitch(0),
     .action = TurnTo{.object = Carrier(0), .to = {0, 60, 0}, .k = 1.43f}},
    {.gate = Built(1),
     .when = OnSwitch(1),
     .action = SlideTo{.object = BridgeGroup(0), .to = {21, 2.75f, 80}}},
};

// Each pair swings between shut and a quarter open; the second door runs a little ahead of the first.
constexpr float kFirstDoor = 3.57f, kSecondDoor = 4.29f;
// While flag 0 is clear the doors head for 90 degrees. An angle of 89.9 or more sets it and sends
// them back, and one of 0.1 or less clears it again. Between the two windows neither applies, so
// the flag holds and the swing carries on. The outer bounds, -1 and 361, lie just outside a full
// turn so that its ends are covered.
constexpr LaterMover firstPair[] = {SwingPair{
    .a = 2,
    .b = 3,
    .first = {.from = 89.9f, .to = 361, .op = FlagOp::Set, .a = {0, 90, 0}, .b = {0, 90, 0}},
    .second = {.from = -1, .to = 0.1f, .op = FlagOp::Clear},
    .flag = 0,
    .aWhenClear = {0, 90, 0},
    .bWhenClear = {0, 90, 0},
    .ka = kFirstDoor,
    .kb = kSecondDoor,
}};
// This pair opens the other way, so its windows are mirrored: -90 is 270 on a scale of 0 to 360.
// Closing down from 360, an angle of 270.05 falls in the first window and sets flag 1, and on the
// way back 359.95 falls in the second and clears it.
constexpr LaterMover secondPair[] = {SwingPair{
    .a = 5,
    .b = 6,
    .first = {.from = -1, .to = 270.1f, .op = FlagOp::Set, .a = {0, -90, 0}, .b = {0, -90, 0}},
    .second = {.from = 359.9f, .to = 361, .op = FlagOp::Clear},
    .flag = 1,
    .aWhenClear = {0, -90, 0},
    .bWhenClear = {0, -90, 0},
    .ka = kFirstDoor,
    .kb = kSecondDoor,
}};
constexpr LaterMover spinners[] = {Spin{.object = 7, .axis = SpinAxis::Up, .speed = 75},
                                   Spin{.object = 8, .axis = SpinAxis::Up, .speed = 75}};
constexpr LaterMoverBlock movers[] = {
    {.gate = Built(0), .movers = firstPair},
    {.gate = Built(1), .movers = secondPair},
    {.gate = Built(4), .movers = spinners},
};

constexpr Release smallOne[] = {{.content = Content::SmallPositive, .at = {19, 0.7f, 117}}};
constexpr Release hourglassOne[] = {{.content = Content::Hourglass, .at = {21, 1, 117}}};
constexpr Release mediumOne[] = {{.content = Content::MediumPositive, .at = {23, 0.7f, 117}}};
constexpr Release negativeRow[] = {
    {.content = Content::SmallNegative, .at = {20, 0.7f, 200}},
    {.content = Content::SmallNegative, .at = {21, 0.7f, 200}},
    {.content = Content::SmallNegative, .at = {22, 0.7f, 200}},
    {.content = Content::SmallNegative, .at = {23, 0.7f, 200}},
    {.content = Content::SmallNegative, .at = {24, 0.7f, 200}},
};
constexpr Release hourglassTwo[] = {{.content = Content::Hourglass, .at = {27, 1, 199}}};
constexpr CubeRelease thirdCubes[] = {
    {.cube = 0, .flag = 0, .contents = smallOne},
    {.cube = 1, .flag = 1, .contents = hourglassOne},
    {.cube = 2, .flag = 2, .contents = mediumOne},
};
constexpr CubeRelease fifthCubes[] = {
    {.cube = 3, .flag = 3, .contents = negativeRow},
    {.cube = 4, .flag = 4, .contents = hourglassTwo},
};
constexpr CubeGroup cubes[] = {{.partition = 3, .cubes = thirdCubes}, {.partition = 5, .cubes = fifthCubes}};

// Each stretch from state 1 to state 3 takes in a place where cubes let things out: 98 to 124
// holds the releases at z 117, and 182 to 206 those at 199 and 200.
constexpr CameraZone camera[] = {
    {.at = {21, 0, 98}, .state = 1},
    {.at = {21, 0, 124}, .state = 3},
    {.at = {21, 0, 182}, .state = 1},
    {.at = {21, 0, 206}, .state = 3},
};

// The first dim stretch, z 73 to 87, has the raised bridge at 80 in its middle; the second ends on
// pad 10's landing point.
constexpr LightSpot lights[] = {
    {LightChange::Dim, {21, 0, 73}},
    {LightChange::Restore, {21, 0, 87}},
    {LightChange::Dim, {21, 1, 208}},
    {LightChange::Restore, {21, 0, 344}},
};

// Bridge group 0 already belongs to switch 1's reaction, and .opens is 1 here, not the 0 used by
// levels with no such bridge.
constexpr LaterScript script = {
    .shared = {.pads = pads,
               .puzzle = {.kind = RewardKind::SlideAndOpen,
                          .gate = Built(7),
                          .group = 2,
                          .to = {21, 7, 267.4f},
                          .opens = 1},
               .streaming = {.lastPartition = 7},
               .lights = lights},
    .reactions = reactions,
    .movers = movers,
    .cubes = cubes,
    .camera = camera,
};

}  // namespace

const behaviours::LaterScript& Script22() {
    return script;
}

}  // namespace game::scripts
