// Level 8. Rings of energy in the corridor, the walkway at height 7 and the wheels of carriers before the
// goal.

#include "game/levels/introspection/layouts/LayoutRows.h"

// clang-format off: the rows are laid out by hand, one entry to a line or two.
namespace game::layouts {
namespace {

using enum WallKind;
using enum EnergyCalls;
using enum PositiveKind;
using enum NegativeStep;
using enum BridgeStep;
using enum Side;

// Partitions 0 to 7 are in use, and the last checkpoint, index 5, requests partition 7, so the
// count and the checkpoint list have to grow together. The switch at z = 216 is on the group 0
// bridge, centred at 215, and both are in partition 6, requested by the checkpoint at z = 193 on
// the bridge before.
constexpr Setup setup = {
    .timeLimit = 140,
    .partitions = 8,
    .stars = {.one = 4, .two = 9, .three = 16},
    .firstAirWall = {.at = {21, 0.75f, 6}, .scale = {2, 1, 1}},
    .puzzleSwitch = {21, 8, 216},
    .puzzleSwitchPartition = 6,
    .goal = {21, 1.97f, 303},
};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {
    {21, 0, 57}, {21, 0, 85}, {21, 7, 113}, {21, 7, 155}, {21, 7, 193}, {21, 7, 217},
};

// Short walls without .length are 1 long, which the chain depends on: from {18, 35} with yaw -90
// the wall reaches {17, 35}, where the next one starts. The corridor thus widens from x 18 to 24
// out to 17 to 25 between z = 35 and 41, and again from 71 to 90, where the last partition 2 wall
// closes it. In builds, partition 2 puts the air wall at z = 42, just inside partition 1 and
// behind the checkpoint at 57 that requests the build; partition 3 then lowers it to -10.5.
constexpr Wall walls[] = {
    // partition 0, placed with the level
    {.kind = Plain, .from = {18, 0.7f, 5}, .length = 30},
    {.kind = Plain, .from = {24, 0.7f, 5}, .length = 30},
    {.kind = Plain, .from = {18, 0.7f, 35}, .yaw = -90},
    {.kind = Plain, .from = {17, 0.7f, 35}, .length = 6},
    {.kind = Plain, .from = {17, 0.7f, 41}, .yaw = 90},
    {.kind = Plain, .from = {24, 0.7f, 35}, .yaw = 90},
    {.kind = Plain, .from = {25, 0.7f, 35}, .length = 6},
    {.kind = Plain, .from = {25, 0.7f, 41}, .yaw = -90},
    // partition 1, placed with the level
    {.kind = Plain, .from = {18, 0.7f, 41}, .length = 30, .partition = 1},
    {.kind = Plain, .from = {24, 0.7f, 41}, .length = 30, .partition = 1},
    // partition 2
    {.kind = Plain, .from = {18, 0.7f, 71}, .yaw = -90, .partition = 2},
    {.kind = Plain, .from = {17, 0.7f, 71}, .length = 19, .partition = 2},
    {.kind = Plain, .from = {24, 0.7f, 71}, .yaw = 90, .partition = 2},
    {.kind = Plain, .from = {25, 0.7f, 71}, .length = 19, .partition = 2},
    {.kind = Plain, .from = {25, 0.7f, 90}, .yaw = -90, .length = 8, .partition = 2},
    // partition 7
    {.kind = StarOne, .from = {18, 0.7f, 306}, .yaw = 180, .length = 10, .partition = 7},
    {.kind = StarOne, .from = {18, 0.7f, 296}, .yaw = 90, .length = 6, .partition = 7},
    {.kind = StarOne, .from = {24, 0.7f, 296}, .length = 10, .partition = 7},
    {.kind = StarOne, .from = {24, 0.7f, 306}, .yaw = -90, .length = 6, .partition = 7},
};

// After its walls, each partition build places energies and may move the air wall.
constexpr Build builds[] = {
    {.partition = 2,
     .energies = PositiveThenNegative,
     .airWall = AirWall{.at = {21, 0.75f, 42}, .scale = {2, 1, 1}}},
    {.partition = 3,
     .energies = PositiveThenNegative,
     .airWall = AirWall{.at = {21, -10.5f, 42}, .scale = {2, 1, 1}}},
    {.partition = 4, .energies = PositiveThenNegative},
    {.partition = 5, .energies = PositiveThenNegative},
    {.partition = 6, .energies = PositiveThenNegative},
    {.partition = 7, .energies = PositiveThenNegative},
};

// Several rows sit at the centre of something else and have to move with it. Those at z = 37.5,
// 73.5 and 79.5 share their x and z with carriers 0, 1 and 2. The last three lie midway between
// pads: pad 7 at {21, 237} and pad 8 at {36, 252} give {28.5, 244.5}. On the bridge at z = 105,
// the energy at x = 21, z = 99 fills the gap between negative ones at 19 and 23.
constexpr PositiveRow positive[] = {
    {.partition = 0, .at = {21, 0.7f, 18}},
    {.partition = 0, .at = {21, 0.7f, 23}},
    {.partition = 0, .at = {21, 0.7f, 28}},
    {.partition = 0, .at = {21, 0.7f, 37.5f}},
    {.partition = 1, .kind = Medium, .at = {21, 0.7f, 56}},
    {.partition = 2, .at = {21, 0.7f, 73.5f}},
    {.partition = 2, .at = {21, 0.7f, 79.5f}},
    {.partition = 3, .at = {21, 7, 99}, .ref = 7},
    {.partition = 3, .at = {21, 7, 102}, .ref = 7},
    {.partition = 3, .at = {21, 7, 108}, .ref = 7},
    {.partition = 4, .at = {21, 7, 138}, .ref = 7},
    {.partition = 4, .kind = Medium, .at = {21, 7, 145}, .ref = 7},
    {.partition = 5, .at = {21, 7, 184}, .ref = 7},
    {.partition = 7, .at = {21, 7, 229.5f}, .ref = 7},
    {.partition = 7, .at = {28.5f, 7, 244.5f}, .ref = 7},
    {.partition = 7, .at = {28.5f, 7, 259.5f}, .ref = 7},
    {.partition = 7, .at = {28.5f, 7, 274.5f}, .ref = 7},
};

// Small negative energies, with the carriers that hold formations of them.
constexpr NegativeRow negative[] = {
    {.partition = 0, .step = Carrier, .at = {21, 1, 37.5f}, .rot = Yaw(15)},  // carrier 0
    {.partition = 0, .step = Formation, .carrier = 0, .formation = 16},
    {.partition = 2, .step = Carrier, .at = {21, 1, 73.5f}, .rot = Yaw(195)},  // carrier 1
    {.partition = 2, .step = Formation, .carrier = 1, .formation = 16},
    {.partition = 2, .step = Carrier, .at = {21, 1, 79.5f}, .rot = Yaw(15)},  // carrier 2
    {.partition = 2, .step = Formation, .carrier = 2, .formation = 16},
    {.partition = 2, .step = Carrier, .at = {21, 1, 85.5f}, .rot = Yaw(195)},  // carrier 3
    {.partition = 2, .step = Formation, .carrier = 3, .formation = 16},
    {.partition = 3, .at = {19, 7, 99}, .ref = 7},
    {.partition = 3, .at = {23, 7, 99}, .ref = 7},
    {.partition = 3, .at = {19, 7, 105}, .ref = 7},
    {.partition = 3, .at = {21, 7, 105}, .ref = 7},
    {.partition = 3, .at = {23, 7, 105}, .ref = 7},
    {.partition = 3, .at = {19, 7, 111}, .ref = 7},
    {.partition = 3, .at = {21, 7, 111}, .ref = 7},
    {.partition = 3, .at = {23, 7, 111}, .ref = 7},
    {.partition = 3, .at = {19, 8, 111}, .ref = 8},
    {.partition = 3, .at = {21, 8, 111}, .ref = 8},
    {.partition = 3, .at = {23, 8, 111}, .ref = 8},
    {.partition = 4, .step = Carrier, .at = {19, 9, 141}, .flags = 1},  // carrier 4
    {.partition = 4, .step = Formation, .carrier = 4, .formation = 17},
    {.partition = 4, .step = Carrier, .at = {24, 9, 141}, .flags = 1},  // carrier 5
    {.partition = 4, .step = Formation, .carrier = 5, .formation = 17},
    {.partition = 4, .step = Carrier, .at = {14, 9, 149}, .flags = 1},  // carrier 6
    {.partition = 4, .step = Formation, .carrier = 6, .formation = 17},
    {.partition = 4, .step = Carrier, .at = {29, 9, 149}, .flags = 1},  // carrier 7
    {.partition = 4, .step = Formation, .carrier = 7, .formation = 17},
    {.partition = 5, .step = Carrier, .at = {21, 9, 180}},  // carrier 8
    {.partition = 5, .at = {0, -1, 0}, .carrier = 8},
    {.partition = 5, .at = {1, -1, 0}, .carrier = 8},
    {.partition = 5, .at = {2, -1, 0}, .carrier = 8},
    {.partition = 5, .step = Carrier, .at = {21, 9, 188}},  // carrier 9
    {.partition = 5, .step = Formation, .carrier = 9, .formation = 18},
    {.partition = 7, .step = Carrier, .at = {43, 7, 252}},  // carrier 10
    {.partition = 7, .step = Formation, .carrier = 10, .formation = 19},
    {.partition = 7, .step = Carrier, .at = {14, 7, 267}},  // carrier 11
    {.partition = 7, .step = Formation, .carrier = 11, .formation = 19},
    {.partition = 7, .step = Carrier, .at = {43, 7, 282}},  // carrier 12
    {.partition = 7, .step = Formation, .carrier = 12, .formation = 19},
};

// Pad 2 shares x and z with carrier 3, whose formation surrounds it. Pads 3, 4 and 5 lie past the
// centre of their bridge by its second scale number: 105 + 10 = 115, 145 + 10 = 155 and 185 + 8 =
// 193. Pads 7 to 10 zigzag between x = 21 and 36 in steps of 15 in x and z, which is why their yaw
// alternates between 45 and -45. Carriers 10 to 12 stand level with pads 8 to 10 in z, 7 to the
// outer side.
constexpr Pad pads[] = {
    {.at = {21, 1, 16}, .partition = 0},               // pad 0
    {.at = {21, 1, 46}, .partition = 1},               // pad 1
    {.at = {21, 1, 85.5f}, .partition = 2},            // pad 2
    {.at = {21, 8, 115}, .partition = 3},              // pad 3
    {.at = {21, 8, 155}, .partition = 4},              // pad 4
    {.at = {21, 8, 193}, .partition = 5},              // pad 5
    {.at = {21, 8, 222}, .partition = 6},              // pad 6
    {.at = {21, 8, 237}, .yaw = 45, .partition = 7},   // pad 7
    {.at = {36, 8, 252}, .yaw = -45, .partition = 7},  // pad 8
    {.at = {21, 8, 267}, .yaw = 45, .partition = 7},   // pad 9
    {.at = {36, 8, 282}, .yaw = -45, .partition = 7},  // pad 10
};

// The bridge centres at z = 105, 145 and 185 are 40 apart, and each bridge comes with its own
// partition, requested from the one before: the checkpoint at z = 113 on the first brings in the
// second. The third is shorter, 8 against 10, so pad 5 is closer to its centre. Group 1 is placed
// at height -1, and its z of 221.4 is close to that of pad 6 at 222.
constexpr BridgeRow bridges[] = {
    {.at = {21, 7, 105}, .rot = {90, 0, 0}, .scale = {2, 10, 1}, .sides = kAllSides, .partition = 3},
    {.at = {21, 7, 145}, .rot = {90, 0, 0}, .scale = {2, 10, 1}, .sides = kAllSides, .partition = 4},
    {.at = {21, 7, 185}, .rot = {90, 0, 0}, .scale = {2, 8, 1}, .sides = kAllSides, .partition = 5},
    {.step = ListedBridge,
     .at = {21, 7, 215},
     .rot = {90, 0, 0},
     .scale = {1, 3, 1},
     .sides = kAllSides,
     .partition = 6},  // group 0
    {.step = ListedBridge,
     .at = {21, -1, 221.4f},
     .rot = {90, 0, 0},
     .scale = {1, 2, 1},
     .sides = kAllButFront,
     .partition = 6},  // group 1
};

// Energies in negative with .carrier but no Formation step, such as the three on carrier 8, give
// small offsets from the carrier instead of level positions and leave out .ref. Carrier numbers
// follow the order of the Carrier rows, so a new one is easiest to add after the last, as number
// 13.
constexpr LevelLayout layout = {
    .setup = setup,
    .checkpoints = checkpoints,
    .walls = walls,
    .builds = builds,
    .positive = positive,
    .negative = negative,
    .pads = pads,
    .bridges = bridges,
};

}  // namespace

const LevelLayout& Level08() {
    // Returning a reference is sound here because layout has static storage and outlives each
    // call.
    return layout;
}

// clang-format on
}  // namespace game::layouts
