// Level 23: gates that turn and a block that moves aside as she passes them, spinners, cubes that hold
// rows of negative energy, and a long run of pads to the goal.

#include "game/levels/introspection/scripts/LaterScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

// Spreads a long level over ten partitions, 0 to 9, with constant tables named after the partition
// that gates them: p6 goes with Built(6), seventh with Built(7). The tables feed gated blocks, and
// Script23() returns the script that gathers those. A block gated on a partition past
// .lastPartition would fall outside the range given for streaming, so adding a partition means
// raising that number too.
constexpr PadHop second[] = {{.pad = 0, .to = {36, 0, 87}}};
constexpr PadHop third[] = {{.pad = 1, .to = {21, 0, 114}}, {.pad = 2, .to = {36, 0, 141}}};
constexpr PadHop fourth[] = {{.pad = 3, .to = {36, 0, 168}}};
constexpr PadHop fifth[] = {{.pad = 4, .to = {36, 0, 229}}};
constexpr PadHop seventh[] = {{.pad = 5, .to = {36, 0, 259}}};
constexpr PadHop eighth[] = {{.pad = 6, .to = {36, 7, 300}}};
constexpr PadHop ninth[] = {
    {.pad = 7, .to = {36, 7, 344}},
    {.pad = 8, .to = {36, 7, 383}},
    {.pad = 9, .to = {36, 7, 413}, .speed = kSlowPadSpeed},
    {.pad = 10, .to = {36, 7, 443}, .speed = kSlowPadSpeed},
    {.pad = 11, .to = {36, 7, 483}, .speed = kSlowPadSpeed},
    {.pad = 12, .to = {36, 0, 513}},
};
constexpr PadBlock pads[] = {
    {.gate = Built(2), .chain = second},  {.gate = Built(3), .chain = third},
    {.gate = Built(4), .chain = fourth},  {.gate = Built(5), .chain = fifth},
    {.gate = Built(7), .chain = seventh}, {.gate = Built(8), .chain = eighth},
    {.gate = Built(9), .chain = ninth},
};

// Entries with .turn set give angles in .toAngles; the others give a place in .to.
constexpr LaterMover p0[] = {PassingMove{.object = 0, .mark = 20.5f, .turn = true, .toAngles = {0, -90, 0}}};
constexpr LaterMover p1[] = {PassingMove{.object = 1, .mark = 35.5f, .turn = true, .toAngles = {0, 90, 0}}};
constexpr LaterMover p2[] = {PassingMove{.object = 2, .mark = 51.5f, .to = {21, 1, 55}},
                             Spin{.object = 3, .axis = SpinAxis::Up, .speed = 75}};
constexpr LaterMover p3[] = {Spin{.object = 4, .axis = SpinAxis::Up, .speed = 75}};
constexpr LaterMover p4[] = {Spin{.object = 5, .axis = SpinAxis::Up, .speed = 75}};
// The mark is a whole number and .inclusive is set, so a z of exactly 234 counts as passed.
constexpr LaterMover p6[] = {PassingMove{.object = 6, .mark = 234, .inclusive = true, .to = {37, 1, 240}}};
constexpr LaterMover p9[] = {Spin{.object = 7, .speed = 75}, Spin{.object = 8, .speed = -75}};
constexpr LaterMoverBlock movers[] = {
    {.gate = Built(0), .movers = p0}, {.gate = Built(1), .movers = p1}, {.gate = Built(2), .movers = p2},
    {.gate = Built(3), .movers = p3}, {.gate = Built(4), .movers = p4}, {.gate = Built(6), .movers = p6},
    {.gate = Built(9), .movers = p9},
};

// Fixes the height at 0.7, the one used for energy here, so that a row needs only x and z. The
// unnamed namespace keeps it apart from the function of the same name in Script24.cpp.
constexpr Release Negative(float x, float z) {
    return {.content = Content::SmallNegative, .at = {x, 0.7f, z}};
}
constexpr Release firstRow[] = {Negative(32, 189), Negative(32, 190), Negative(32, 191), Negative(32, 192),
                                Negative(32, 193)};
// An L of seven: four along z at x 39, then three more along x at z 197. The corner itself, (39,
// 197), is listed once, so nothing is let out twice there.
constexpr Release corner[] = {Negative(39, 197), Negative(39, 198), Negative(39, 199), Negative(39, 200),
                              Negative(40, 197), Negative(41, 197), Negative(42, 197)};
constexpr Release hourglass[] = {{.content = Content::Hourglass, .at = {36, 1, 202}}};
constexpr CubeRelease fifthCubes[] = {
    {.cube = 0, .flag = 0, .contents = firstRow},
    {.cube = 1, .flag = 1, .contents = corner},
    {.cube = 2, .flag = 2, .contents = hourglass},
};
constexpr CubeGroup cubes[] = {{.partition = 5, .cubes = fifthCubes}};

constexpr CameraZone camera[] = {
    {.at = {36, 0, 184}, .state = 1},
    {.at = {36, 0, 209}, .state = 3},
    {.at = {36, 0, 264}, .state = 1},
    {.at = {36, 0, 287}, .state = 3},
};

// Both spots are pad landings, pad 6's and pad 12's, so they have to follow those pads if they
// move.
constexpr LightSpot lights[] = {{LightChange::Dim, {36, 7, 300}}, {LightChange::Restore, {36, 0, 513}}};

// The puzzle comes out 9.4 past pad 7's landing: 344 + 9.4 = 353.4.
constexpr LaterScript script = {
    .shared = {.pads = pads,
               .puzzle = {.kind = RewardKind::SlideAndOpen,
                          .gate = Built(9),
                          .group = 1,
                          .to = {36, 7, 353.4f},
                          .opens = 0},
               .streaming = {.lastPartition = 9},
               .lights = lights},
    .movers = movers,
    .cubes = cubes,
    .camera = camera,
};

}  // namespace

const behaviours::LaterScript& Script23() {
    return script;
}

}  // namespace game::scripts
