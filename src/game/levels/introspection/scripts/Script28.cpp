// Level 28: a pair of walls that close once she has passed, cubes with random gifts whose switches move a
// block, a group and a platform, and platforms that tip over once their cubes have gone.

#include "game/levels/introspection/scripts/LaterScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

constexpr PadHop p1[] = {{.pad = 0, .to = {21, 0, 48}}};
constexpr PadHop p3[] = {{.pad = 1, .to = {21, 0, 90}}};
// The climb is uneven: pad 5 goes slowly from y 9 to 31 over 19 units of z, and pads 6, 7 and 8
// step down again through 9 and 4 to the ground at z 289.
constexpr PadHop p5[] = {
    {.pad = 2, .to = {21, 7, 137}}, {.pad = 3, .to = {21, 7, 181}},
    {.pad = 4, .to = {21, 9, 221}}, {.pad = 5, .to = {21, 31, 240}, .speed = kSlowPadSpeed},
    {.pad = 6, .to = {21, 9, 251}}, {.pad = 7, .to = {21, 4, 259}},
    {.pad = 8, .to = {21, 0, 289}},
};
constexpr PadBlock pads[] = {
    {.gate = Built(1), .chain = p1}, {.gate = Built(3), .chain = p3}, {.gate = Built(5), .chain = p5}};

// The guard compares carrier 5 with y 9, the very height the slide aims for, so the row is meant
// for a block that is still lower and has nothing to do once it is up. Carrier 9 goes the other
// way, to y -10, and on its way passes the y 0 that the IceDrop of partition 4 compares it with.
constexpr LaterReaction reactions[] = {
    {.gate = Built(2),
     .when = {.test = LaterTest::On, .index = 0, .guardCarrier = 5, .guard = Below(Axis::Y, 9)},
     .action = SlideLocal{.object = Carrier(5), .to = {32.5f, 9, 71.41f}}},
    {.gate = Built(4),
     .when = OnSwitch(1),
     .action = SlideLocal{.object = EmptyGroup(0), .to = {29, 0.12f, 117.5f}}},
    {.gate = Built(4),
     .when = OnSwitch(2),
     .action = SlideLocal{.object = Carrier(9), .to = {12.18092f, -10, 122.7239f}}},
};

// The cubes listed here are the ones the gift lists leave out: those use 0 to 5 and 7 to 12.
constexpr int redCube[] = {6};
constexpr int blueCubes[] = {13, 14, 15};
// The numbers of arm and go overlap on purpose. A wall short of x 15.1 is put at 15.1; there it no
// longer meets arm but is above 15, so go takes over and moves it to 19. The other wall mirrors it
// about x 21, from 26.9 to 23. A put at 15 or less would never let go begin.
constexpr LaterMover m0[] = {Closing{.a = 0,
                                     .b = 1,
                                     .mark = 26.5f,
                                     .arm = Below(Axis::X, 15.1f),
                                     .putA = {15.1f, 1, 27},
                                     .putB = {26.9f, 1, 27},
                                     .go = Above(Axis::X, 15),
                                     .toA = {19, 1, 27},
                                     .toB = {23, 1, 27}}};
constexpr LaterMover m2[] = {
    IceDrop{.cubes = redCube, .below = 6.2f, .held = 3, .tips = 2, .tipTo = {75, -70, 0}}};
// The same hand-over from the other side, with a single block: it is put at 27.9, which is below
// 28, and then closes to 21.
constexpr LaterMover m3[] = {Closing{.a = 6,
                                     .mark = 96.5f,
                                     .arm = Above(Axis::X, 27.9f),
                                     .putA = {27.9f, 1, 97},
                                     .go = Below(Axis::X, 28),
                                     .toA = {21, 1, 97}}};
constexpr LaterMover m4[] = {
    IceDrop{.cubes = blueCubes, .carrier = 9, .below = 0, .held = 8, .tips = 7, .tipTo = {75, 70, 0}}};
constexpr LaterMoverBlock movers[] = {
    {.gate = Built(0), .movers = m0},
    {.gate = Built(2), .movers = m2},
    {.gate = Built(3), .movers = m3},
    {.gate = Built(4), .movers = m4},
};

constexpr GiftCube green[] = {
    {.cube = 0, .flag = 0, .x = 16, .z = 63}, {.cube = 1, .flag = 1, .x = 21, .z = 63},
    {.cube = 2, .flag = 2, .x = 26, .z = 63}, {.cube = 3, .flag = 3, .x = 16, .z = 68},
    {.cube = 4, .flag = 4, .x = 21, .z = 68}, {.cube = 5, .flag = 5, .x = 26, .z = 68},
};
// Cube and flag numbers part here, since flags 6, 7 and 8 belong to switches: cube 7 has flag 9,
// and cube 12 has flag 14.
constexpr GiftCube blue[] = {
    {.cube = 7, .flag = 9, .x = 15, .z = 115},   {.cube = 8, .flag = 10, .x = 21, .z = 115},
    {.cube = 9, .flag = 11, .x = 27, .z = 115},  {.cube = 10, .flag = 12, .x = 15, .z = 120},
    {.cube = 11, .flag = 13, .x = 21, .z = 120}, {.cube = 12, .flag = 14, .x = 27, .z = 120},
};
// The switch flags match the reactions: one for partition 2, whose row reads switch 0, and two for
// partition 4, whose rows read switches 1 and 2.
constexpr GiftGroup gifts[] = {
    {.partition = 2, .cubes = green, .switchFlag = 6},
    {.partition = 4, .cubes = blue, .switchFlag = 7, .secondSwitchFlag = 8},
};

constexpr CameraZone camera[] = {
    {.at = {21, 0, 53}, .state = 1},
    {.at = {21, 0, 78}, .state = 3},
    {.at = {21, 0, 105}, .state = 1},
    {.at = {21, 0, 132}, .state = 3},
};

constexpr LightSpot lights[] = {{LightChange::Dim, {21, 7, 137}}, {LightChange::Restore, {21, 0, 289}}};

// The group stops at z 190.4, that is 9.4 beyond the landing of pad 3 at 181. It waits for
// partition 6, while the pads of that stretch already run from partition 5.
constexpr LaterScript script = {
    .shared = {.pads = pads,
               .puzzle = {.kind = RewardKind::SlideAndOpen,
                          .gate = Built(6),
                          .group = 1,
                          .to = {21, 7, 190.4f},
                          .opens = 0},
               .streaming = {.lastPartition = 6},
               .lights = lights},
    .reactions = reactions,
    .movers = movers,
    .gifts = gifts,
    .camera = camera,
};

}  // namespace

const behaviours::LaterScript& Script28() {
    return script;
}

}  // namespace game::scripts
