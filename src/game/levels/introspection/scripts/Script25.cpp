// Level 25: blocks that move aside as she passes, cubes that slide down a slope and give what they hold
// where they come down, a stack of cubes, and the two switches those cubes let out: one lowers a group
// into the path, the other raises the bridge to the way out.

#include "game/levels/introspection/scripts/LaterScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

// Links cubes to switches and switches to moving groups through constant tables, which Script25()
// returns as one script. A cube's flag is the thread: the cube lets out a switch, a condition
// names that flag to find the switch, and a reaction with that condition slides a group. Passing
// moves, pads and lights depend on none of this.
constexpr PadHop fifth[] = {{.pad = 0, .to = {29, 7, 159}}, {.pad = 1, .to = {29, 7, 203}}};
constexpr PadHop sixth[] = {
    {.pad = 2, .to = {29, 7, 243}},
    {.pad = 3, .to = {14, 7, 258}, .speed = kSlowPadSpeed},
    {.pad = 4, .to = {14, 7, 288}, .speed = kSlowPadSpeed},
    {.pad = 5, .to = {29, 7, 303}, .speed = kSlowPadSpeed},
    {.pad = 6, .to = {29, 0, 333}},
};
constexpr PadBlock pads[] = {{.gate = Built(5), .chain = fifth}, {.gate = Built(6), .chain = sixth}};

// Each switch is found by where its cube let it out: cube 3's in partition 2, cube 9's in partition 4,
// whichever of the two cubes melts first.
constexpr When slopeSwitch = {.test = LaterTest::InPartition, .index = 2, .cubeFlag = 3};
// Used twice, by the bridge's reaction and by the last camera zone, so both answer to the same
// switch. The 9 has to match the flag of the cube that holds stackSwitchRelease.
constexpr When stackSwitch = {.test = LaterTest::InPartition, .index = 4, .cubeFlag = 9};

constexpr LaterReaction reactions[] = {
    {.gate = Built(2),
     .when = slopeSwitch,
     .action = SlideTo{.object = EmptyGroup(0), .to = {21, 0.12f, 62}}},
    {.gate = Built(4),
     .when = stackSwitch,
     .action = SlideTo{.object = BridgeGroup(0), .to = {29, 2.75f, 130}}},
};

constexpr float kWallEase = 3.57f;
constexpr LaterMover p0[] = {PassingMove{.object = 0, .mark = 19, .to = {21, 1, 22}}};
constexpr LaterMover p1[] = {PassingMove{.object = 1, .mark = 40, .to = {21, 1, 43}}};
constexpr LaterMover p3[] = {PassingMove{.object = 3, .mark = 82.5f, .to = {21, 1, 87.5f}}};
// Each pair shares a mark and a place, with one block 4 above the other (y 11 and 7). The marks
// are 6 short of the targets, 237 for 243 and 285 for 291, and she crosses them during the hops of
// pads 2 and 4.
constexpr LaterMover p6[] = {
    PassingMove{.object = 4, .mark = 237, .inclusive = true, .to = {29, 11, 243}, .k = kWallEase},
    PassingMove{.object = 5, .mark = 237, .inclusive = true, .to = {29, 7, 243}, .k = kWallEase},
    PassingMove{.object = 6, .mark = 285, .inclusive = true, .to = {14, 11, 291}, .k = kWallEase},
    PassingMove{.object = 7, .mark = 285, .inclusive = true, .to = {14, 7, 291}, .k = kWallEase},
};
constexpr LaterMoverBlock movers[] = {
    {.gate = Built(0), .movers = p0},
    {.gate = Built(1), .movers = p1},
    {.gate = Built(3), .movers = p3},
    {.gate = Built(6), .movers = p6},
};

// These four tables go with .atLanding, so x and z stay 0 and the place comes from where the cube
// lands. The height still differs by content, 0.7 for energy and 1 for the others.
constexpr Release slope0[] = {{.content = Content::SmallPositive, .at = {0, 0.7f, 0}}};
constexpr Release slope1[] = {{.content = Content::Hourglass, .at = {0, 1, 0}}};
constexpr Release slope2[] = {{.content = Content::LargePositive, .at = {0, 0.7f, 0}}};
constexpr Release slope3[] = {{.content = Content::Switch, .at = {0, 1, 0}}};
constexpr Release stackEnergy[] = {{.content = Content::SmallPositive, .at = {21, 0.7f, 122}}};
constexpr Release stackSwitchRelease[] = {{.content = Content::Switch, .at = {21, 1, 122}}};
constexpr CubeRelease slopeCubes[] = {
    {.cube = 0, .flag = 0, .contents = slope0, .atLanding = true},
    {.cube = 1, .flag = 1, .contents = slope1, .atLanding = true},
    {.cube = 2, .flag = 2, .contents = slope2, .atLanding = true},
    {.cube = 3, .flag = 3, .contents = slope3, .atLanding = true},
};
// Cubes 4 to 8 share one table and so give the same energy at the same point, (21, 122). Cube 9
// alone holds the switch; giving it stackEnergy would leave the bridge's reaction with no switch
// to find.
constexpr CubeRelease stackCubes[] = {
    {.cube = 4, .flag = 4, .contents = stackEnergy}, {.cube = 5, .flag = 5, .contents = stackEnergy},
    {.cube = 6, .flag = 6, .contents = stackEnergy}, {.cube = 7, .flag = 7, .contents = stackEnergy},
    {.cube = 8, .flag = 8, .contents = stackEnergy}, {.cube = 9, .flag = 9, .contents = stackSwitchRelease},
};
constexpr CubeGroup cubes[] = {{.partition = 2, .cubes = slopeCubes}, {.partition = 4, .cubes = stackCubes}};

// The last zone lies at x 29, in line with the bridge, and has a condition as well as a place: it
// needs partition 4 and the stack's switch.
constexpr CameraZone camera[] = {
    {.at = {21, 0, 53}, .state = 1},
    {.at = {21, 0, 78}, .state = 3},
    {.at = {21, 0, 109}, .state = 1},
    {.at = {29, 0, 123}, .state = 3, .gate = Built(4), .when = stackSwitch},
};

constexpr LightSpot lights[] = {{LightChange::Dim, {29, 7, 159}}, {LightChange::Restore, {29, 0, 333}}};

// The bridge's reaction uses bridge group 0, and the puzzle opens 1. Its target is 9.4 past pad
// 1's landing at z 203.
constexpr LaterScript script = {
    .shared = {.pads = pads,
               .puzzle = {.kind = RewardKind::SlideAndOpen,
                          .gate = Built(6),
                          .group = 2,
                          .to = {29, 7, 212.4f},
                          .opens = 1},
               .streaming = {.lastPartition = 6},
               .lights = lights},
    .reactions = reactions,
    .movers = movers,
    .cubes = cubes,
    .camera = camera,
};

}  // namespace

const behaviours::LaterScript& Script25() {
    return script;
}

}  // namespace game::scripts
