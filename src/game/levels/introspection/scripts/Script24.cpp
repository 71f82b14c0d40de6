// Level 24: a block that moves aside as she passes, a spinning switch that swings a group a half turn
// either way, a pair of lifts in opposite phase, cubes to melt, and pairs of walls that close in behind her.

#include "game/levels/introspection/scripts/LaterScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

// Combines a toggled group, moving lifts and walls, and eleven cubes in constant tables that
// Script24() returns as one script. Small constexpr helpers fill in the fields that repeated
// entries share, so the tables show only what differs. Partitions take turns: cubes belong to 2
// and 4, movers to 1, 3 and 5, and the toggle to 4.
constexpr PadHop second[] = {{.pad = 0, .to = {21, 0, 97}}};
constexpr PadHop fifth[] = {
    {.pad = 1, .to = {21, 7, 154}},
    {.pad = 2, .to = {21, 7, 198}},
    {.pad = 3, .to = {21, 7, 238}},
    {.pad = 4, .to = {21, 7, 268}, .speed = kSlowPadSpeed},
    {.pad = 5, .to = {21, 7, 298}, .speed = kSlowPadSpeed},
    {.pad = 6, .to = {21, 0, 328}},
};
constexpr PadBlock pads[] = {{.gate = Built(2), .chain = second}, {.gate = Built(5), .chain = fifth}};

// The two headings are -90 and 90, 180 degrees apart, which gives the half turn.
constexpr LaterReaction reactions[] = {
    {.gate = Built(4),
     .action = Toggle{.object = EmptyGroup(0), .first = 0, .turnTo = {{{0, -90, 0}, {0, 90, 0}}}}},
};

// Both lifts keep to x 21 and z 110, so their heights alone tell them apart. Targets lie 0.1 past
// the limits of 1 and 4, so each limit is crossed on the way.
constexpr GroupMember lifts[] = {
    {.object = 1,
     .atHigh = {21, 4, 110},
     .atLow = {21, 1, 110},
     .toWhenSet = {21, 0.9f, 110},
     .toWhenClear = {21, 4.1f, 110}},
    {.object = 2,
     .atHigh = {21, 1, 110},
     .atLow = {21, 4, 110},
     .toWhenSet = {21, 4.1f, 110},
     .toWhenClear = {21, 0.9f, 110}},
};
constexpr PassingMove Closer(int object, float mark, Point to) {
    return {.object = object, .mark = mark, .inclusive = true, .to = to, .k = kEase};
}
constexpr LaterMover p1[] = {PassingMove{.object = 0, .mark = 44, .to = {21, 1, 47}}};
constexpr LaterMover p3[] = {
    Spin{.object = 1, .axis = SpinAxis::Up, .speed = -75},
    Spin{.object = 2, .axis = SpinAxis::Up, .speed = 90},
    ShuttleGroup{.axis = Axis::Y, .low = 1, .high = 4, .flag = 0, .members = lifts},
};
constexpr LaterMover p5[] = {
    Closer(3, 235, {13.5f, 9, 240}), Closer(4, 235, {28.5f, 9, 240}), Closer(5, 265, {13.5f, 9, 270}),
    Closer(6, 265, {28.5f, 9, 270}), Closer(7, 295, {13.5f, 9, 300}), Closer(8, 295, {28.5f, 9, 300}),
};
constexpr LaterMoverBlock movers[] = {
    {.gate = Built(1), .movers = p1}, {.gate = Built(3), .movers = p3}, {.gate = Built(5), .movers = p5}};

constexpr Release Small(float x, float z) {
    return {.content = Content::SmallPositive, .at = {x, 0.7f, z}};
}
constexpr Release Negative(float x, float z) {
    return {.content = Content::SmallNegative, .at = {x, 0.7f, z}};
}
// Sits at height 1, not the 0.7 of the energy helpers.
constexpr Release Hourglass(float x, float z) {
    return {.content = Content::Hourglass, .at = {x, 1, z}};
}
constexpr Release c0[] = {Small(13, 65.8f)};
constexpr Release c1[] = {Negative(17, 72), Negative(25, 72)};
constexpr Release c2[] = {Hourglass(13, 58.6f)};
constexpr Release c3[] = {Small(29, 65.8f)};
// With the two in c1 these form one V about x 21: z is 70 at the point, 71 two units out and 72
// four units out. They come from different cubes, so melting one lets out only its part of the V.
constexpr Release c4[] = {Negative(19, 71), Negative(21, 70), Negative(23, 71)};
constexpr Release c5[] = {Small(29, 58.6f)};
constexpr Release c6[] = {{.content = Content::LargePositive, .at = {13, 0.7f, 69.4f}}};
constexpr Release c7[] = {Small(13, 136.5f)};
constexpr Release c8[] = {Small(13, 127.5f)};
constexpr Release c9[] = {Small(29, 136.5f)};
constexpr Release c10[] = {Hourglass(29, 127.5f)};
constexpr CubeRelease secondCubes[] = {
    {.cube = 0, .flag = 0, .contents = c0}, {.cube = 1, .flag = 1, .contents = c1},
    {.cube = 2, .flag = 2, .contents = c2}, {.cube = 3, .flag = 3, .contents = c3},
    {.cube = 4, .flag = 4, .contents = c4}, {.cube = 5, .flag = 5, .contents = c5},
    {.cube = 6, .flag = 6, .contents = c6},
};
// Numbers and flags run on from partition 2's cubes. Starting again from 0 would make two cubes
// share a flag.
constexpr CubeRelease fourthCubes[] = {
    {.cube = 7, .flag = 7, .contents = c7},
    {.cube = 8, .flag = 8, .contents = c8},
    {.cube = 9, .flag = 9, .contents = c9},
    {.cube = 10, .flag = 10, .contents = c10},
};
constexpr CubeGroup cubes[] = {{.partition = 2, .cubes = secondCubes},
                               {.partition = 4, .cubes = fourthCubes}};

// The stretches from state 1 to 3 take in the cube releases, z 58.6 to 72 and then 127.5 to 136.5.
constexpr CameraZone camera[] = {
    {.at = {21, 0, 54}, .state = 1},
    {.at = {21, 0, 78}, .state = 3},
    {.at = {21, 0, 118}, .state = 1},
    {.at = {21, 0, 145}, .state = 3},
};

constexpr LightSpot lights[] = {{LightChange::Dim, {21, 1, 148}}, {LightChange::Restore, {21, 0, 328}}};

constexpr LaterScript script = {
    .shared = {.pads = pads,
               .puzzle = {.kind = RewardKind::SlideAndOpen,
                          .gate = Built(5),
                          .group = 1,
                          .to = {21, 7, 207.4f},
                          .opens = 0},
               .streaming = {.lastPartition = 5},
               .lights = lights},
    .reactions = reactions,
    .movers = movers,
    .cubes = cubes,
    .camera = camera,
};

}  // namespace

const behaviours::LaterScript& Script24() {
    return script;
}

}  // namespace game::scripts
