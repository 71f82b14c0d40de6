// Level 9: two squares of blocks that close and open their corners in opposite step, two triangles of
// blocks going round, turning bars, and the puzzle's bridge before the slow climb and drop at the end.

#include "game/levels/introspection/scripts/FirstTenScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

constexpr PadHop p0[] = {{.pad = 0, .to = {21, 0, 31}}};
constexpr PadHop p1[] = {{.pad = 1, .to = {21, 7, 46}}};
constexpr PadHop p2[] = {{.pad = 2, .to = {21, 7, 90}}};
constexpr PadHop p3[] = {{.pad = 3, .to = {21, 7, 119}}};
constexpr PadHop p4[] = {{.pad = 4, .to = {21, 7, 163}}};
constexpr PadHop p5[] = {{.pad = 5, .to = {21, 7, 202}}};
// Two slow hops climb by 5 each, to heights 12 and 17, while x crosses from 6 to 36. The last hop
// then falls the full 17 to the ground at the default speed.
constexpr PadHop p6[] = {
    {.pad = 6, .to = {6, 12, 232}, .speed = kSlowPadSpeed},
    {.pad = 7, .to = {36, 17, 262}, .speed = kSlowPadSpeed},
    {.pad = 8, .to = {21, 0, 278}},
};
constexpr PadBlock pads[] = {
    {.gate = Built(0), .chain = p0}, {.gate = Built(1), .chain = p1}, {.gate = Built(2), .chain = p2},
    {.gate = Built(3), .chain = p3}, {.gate = Built(4), .chain = p4}, {.gate = Built(5), .chain = p5},
    {.gate = Built(6), .chain = p6},
};

// The squares: carriers on the four sides, the first member (along the near side) leading.
constexpr GroupMember firstSquare[] = {
    {.object = 2,
     .atHigh = {23, 7, 51},
     .atLow = {18, 7, 51},
     .toWhenSet = {23.1f, 7, 51},
     .toWhenClear = {17.9f, 7, 51}},
    {.object = 3,
     .atHigh = {18, 7, 55},
     .atLow = {18, 7, 51},
     .toWhenSet = {18, 7, 55.1f},
     .toWhenClear = {18, 7, 50.9f}},
    {.object = 4,
     .atHigh = {19, 7, 56},
     .atLow = {24, 7, 56},
     .toWhenSet = {18.9f, 7, 56},
     .toWhenClear = {24.1f, 7, 56}},
    {.object = 5,
     .atHigh = {24, 7, 52},
     .atLow = {24, 7, 56},
     .toWhenSet = {24, 7, 51.9f},
     .toWhenClear = {24, 7, 56.1f}},
};
// The first square moved 12 along z with its set and clear targets swapped, which is what puts the
// two in opposite step. For a set flag, object 2 aims at 23.1 but object 6 at 17.9. The sides
// along x are 5 long and those along z are 4, so each member needs its own end points. Change a
// position in one square and the other needs the same change.
constexpr GroupMember secondSquare[] = {
    {.object = 6,
     .atHigh = {23, 7, 63},
     .atLow = {18, 7, 63},
     .toWhenSet = {17.9f, 7, 63},
     .toWhenClear = {23.1f, 7, 63}},
    {.object = 7,
     .atHigh = {18, 7, 67},
     .atLow = {18, 7, 63},
     .toWhenSet = {18, 7, 62.9f},
     .toWhenClear = {18, 7, 67.1f}},
    {.object = 8,
     .atHigh = {19, 7, 68},
     .atLow = {24, 7, 68},
     .toWhenSet = {24.1f, 7, 68},
     .toWhenClear = {18.9f, 7, 68}},
    {.object = 9,
     .atHigh = {24, 7, 64},
     .atLow = {24, 7, 68},
     .toWhenSet = {24, 7, 68.1f},
     .toWhenClear = {24, 7, 63.9f}},
};

constexpr Mover p1Bars[] = {Spin{.object = 0, .axis = SpinAxis::Up, .speed = 45},
                            Spin{.object = 1, .axis = SpinAxis::Up, .speed = -45}};
// The bounds 18 and 23 are the leader's x at its two ends, so they must match atLow and atHigh of
// the first member. One flag serves a whole square, so its four blocks turn back together.
constexpr Mover squares[] = {
    ShuttleGroup{.low = 18, .high = 23, .flag = 0, .members = firstSquare},
    ShuttleGroup{.low = 18, .high = 23, .flag = 1, .members = secondSquare},
};
constexpr Mover p3Bars[] = {Spin{.object = 10, .speed = -45}, Spin{.object = 11, .speed = 45}};
// Each triangle has three blocks, one flag per block and three corners. The second is the first
// moved 13 along z, from 124 and 130 to 137 and 143. Flags go on from 2 because the squares hold 0
// and 1; reusing one would tie separate movers together.
constexpr Mover triangles[] = {
    TriangleCycle{
        .members = {12, 13, 14}, .flags = {2, 3, 4}, .corners = {{{24, 8, 124}, {18, 8, 124}, {21, 8, 130}}}},
    TriangleCycle{
        .members = {15, 16, 17}, .flags = {5, 6, 7}, .corners = {{{24, 8, 137}, {18, 8, 137}, {21, 8, 143}}}},
};
// Gates 0, 5 and 6 have no movers. Objects 0 to 17 are all covered, each by one mover.
constexpr MoverBlock movers[] = {
    {.gate = Built(1), .movers = p1Bars},
    {.gate = Built(2), .movers = squares},
    {.gate = Built(3), .movers = p3Bars},
    {.gate = Built(4), .movers = triangles},
};

// Dim lies before pad 1's landing at height 7, and Restore 1 short of the final one.
constexpr LightSpot lights[] = {{LightChange::Dim, {21, 1, 40}}, {LightChange::Restore, {21, 0, 277}}};

// The bridge stops at z 171.4, between the landings of pads 4 and 5 at 163 and 202, and has pad
// 5's gate.
constexpr LevelScript script = {
    .pads = pads,
    .movers = movers,
    .puzzle =
        {.kind = RewardKind::SlideAndOpen, .gate = Built(5), .group = 1, .to = {21, 7, 171.4f}, .opens = 0},
    .streaming = {.lastPartition = 6},
    .lights = lights,
};

}  // namespace

// The script has static storage, so the reference and a pointer taken from it stay valid while the
// program runs.
const behaviours::LevelScript& Script09() {
    return script;
}

}  // namespace game::scripts
