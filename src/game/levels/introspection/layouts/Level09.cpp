// Level 9. A course of carriers: rings at the start, small pairs on the walkway, and three large star
// formations.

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

// Partitions are numbered from 0, so a count of 7 covers 0 to 6, and 6 is the highest number the
// rows below use. The puzzle switch stands one unit above the first listed bridge, at (21, 7,
// 165), and shares its partition 5, so the two have to be moved together. The goal lies inside the
// box of partition 6 walls, x 18 to 24 and z 276 to 286.
constexpr Setup setup = {
    .timeLimit = 140,
    .partitions = 7,
    .stars = {.one = 4, .two = 9, .three = 14},
    .firstAirWall = {.at = {21, 0.75f, 6}, .scale = {2, 1, 1}},
    .puzzleSwitch = {21, 8, 167},
    .puzzleSwitchPartition = 5,
    .goal = {21, 1.97f, 283},
};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {
    {21, 1, 39.5f}, {21, 7, 60}, {21, 7, 99}, {21, 7, 133}, {21, 7, 162},
};

// Each wall starts at .from and runs .length along its yaw: 0 leads towards +z, 90 towards +x, -90
// towards -x and 180 towards -z. The pieces are joined by hand, so moving one means working out
// its neighbours again. From (18, 35), yaw -90 and length 2 end at x 16, where the next wall
// starts and runs 9 to z 44. Partition 6 closes in the same way: 286 - 10 = 276 and 18 + 6 = 24.
constexpr Wall walls[] = {
    // partition 0, placed with the level
    {.kind = Plain, .from = {18, 0.7f, 5}, .length = 30},
    {.kind = Plain, .from = {24, 0.7f, 5}, .length = 30},
    // partition 1, placed with the level
    {.kind = Plain, .from = {18, 0.7f, 35}, .yaw = -90, .length = 2, .partition = 1},
    {.kind = Plain, .from = {16, 0.7f, 35}, .length = 9, .partition = 1},
    {.kind = Plain, .from = {24, 0.7f, 35}, .yaw = 90, .length = 2, .partition = 1},
    {.kind = Plain, .from = {26, 0.7f, 35}, .length = 9, .partition = 1},
    {.kind = Plain, .from = {26, 0.7f, 44}, .yaw = -90, .length = 10, .partition = 1},
    // partition 6
    {.kind = StarOne, .from = {18, 0.7f, 286}, .yaw = 180, .length = 10, .partition = 6},
    {.kind = StarOne, .from = {18, 0.7f, 276}, .yaw = 90, .length = 6, .partition = 6},
    {.kind = StarOne, .from = {24, 0.7f, 276}, .length = 10, .partition = 6},
    {.kind = StarOne, .from = {24, 0.7f, 286}, .yaw = -90, .length = 6, .partition = 6},
};

// After its walls, each partition build places energies and may move the air wall.
constexpr Build builds[] = {
    {.partition = 2, .energies = PositiveThenNegative},
    {.partition = 3,
     .energies = PositiveThenNegative,
     .airWall = AirWall{.at = {21, -10.5f, 42}, .scale = {2, 1, 1}}},
    {.partition = 4, .energies = PositiveThenNegative},
    {.partition = 5, .energies = PositiveThenNegative},
    {.partition = 6, .energies = PositiveThenNegative},
};

// Partition 0 has no entry in builds, so its three rows belong to the start, while the rows for 2,
// 3 and 4 depend on the energies call of the build with the same number. No row here names a
// carrier, which is why the builds can place positives before the negatives have made theirs. A
// positive row that rode a carrier would need that order changed.
constexpr PositiveRow positive[] = {
    {.partition = 0, .at = {21, 0.7f, 18}},
    {.partition = 0, .at = {21, 0.7f, 22}},
    {.partition = 0, .kind = Medium, .at = {21, 0.7f, 26}},
    {.partition = 2, .kind = Medium, .at = {21, 7, 53.5f}, .ref = 7},
    {.partition = 2, .at = {21, 0.7f, 59.5f}, .ref = 7},
    {.partition = 2, .kind = Medium, .at = {21, 7, 65.5f}, .ref = 7},
    {.partition = 3, .kind = Medium, .at = {21, 7, 98.5f}, .ref = 7},
    {.partition = 4, .kind = Medium, .at = {21, 7, 126.5f}, .ref = 7},
    {.partition = 4, .at = {21, 7, 133.5f}, .ref = 7},
};

// Small negative energies, with the carriers that hold formations of them.
constexpr NegativeRow negative[] = {
    {.partition = 1, .step = Carrier, .at = {21, 1, 39.5f}},  // carrier 0
    {.partition = 1, .step = Formation, .carrier = 0, .formation = 16},
    {.partition = 1, .step = Carrier, .at = {21, 1, 39.5f}},  // carrier 1
    {.partition = 1, .step = Formation, .carrier = 1, .formation = 20},
    {.partition = 2, .step = Carrier, .at = {21, 7, 51}, .flags = 1},  // carrier 2
    {.partition = 2, .at = {0, 1, 0}, .carrier = 2},
    {.partition = 2, .at = {1, 1, 0}, .carrier = 2},
    {.partition = 2, .step = Carrier, .at = {18, 7, 51}},  // carrier 3
    {.partition = 2, .at = {0, 1, 0}, .carrier = 3},
    {.partition = 2, .at = {0, 1, 1}, .carrier = 3},
    {.partition = 2, .step = Carrier, .at = {24, 7, 56}},  // carrier 4
    {.partition = 2, .at = {-1, 1, 0}, .carrier = 4},
    {.partition = 2, .at = {0, 1, 0}, .carrier = 4},
    {.partition = 2, .step = Carrier, .at = {24, 7, 56}},  // carrier 5
    {.partition = 2, .at = {0, 1, 0}, .carrier = 5},
    {.partition = 2, .at = {0, 1, -1}, .carrier = 5},
    {.partition = 2, .step = Carrier, .at = {21, 7, 63}, .flags = 1},  // carrier 6
    {.partition = 2, .at = {0, 1, 0}, .carrier = 6},
    {.partition = 2, .at = {1, 1, 0}, .carrier = 6},
    {.partition = 2, .step = Carrier, .at = {18, 7, 63}},  // carrier 7
    {.partition = 2, .at = {0, 1, 0}, .carrier = 7},
    {.partition = 2, .at = {0, 1, 1}, .carrier = 7},
    {.partition = 2, .step = Carrier, .at = {24, 7, 68}},  // carrier 8
    {.partition = 2, .at = {-1, 1, 0}, .carrier = 8},
    {.partition = 2, .at = {0, 1, 0}, .carrier = 8},
    {.partition = 2, .step = Carrier, .at = {24, 7, 68}},  // carrier 9
    {.partition = 2, .at = {0, 1, 0}, .carrier = 9},
    {.partition = 2, .at = {0, 1, -1}, .carrier = 9},
    {.partition = 3, .step = Carrier, .at = {17, 7, 95}},  // carrier 10
    {.partition = 3, .step = Formation, .carrier = 10, .formation = 21},
    {.partition = 3, .step = Carrier, .at = {25, 7, 102}},  // carrier 11
    {.partition = 3, .step = Formation, .carrier = 11, .formation = 22},
    {.partition = 4, .step = Carrier, .at = {24, 8, 124}, .flags = 3},  // carrier 12
    {.partition = 4, .at = {0, 0, 0}, .carrier = 12},
    {.partition = 4, .step = Carrier, .at = {18, 8, 124}},  // carrier 13
    {.partition = 4, .at = {0, 0, 0}, .carrier = 13},
    {.partition = 4, .step = Carrier, .at = {21, 8, 130}},  // carrier 14
    {.partition = 4, .at = {0, 0, 0}, .carrier = 14},
    {.partition = 4, .step = Carrier, .at = {24, 8, 137}, .flags = 3},  // carrier 15
    {.partition = 4, .at = {0, 0, 0}, .carrier = 15},
    {.partition = 4, .at = {0, 1, 0}, .carrier = 15},
    {.partition = 4, .at = {0, 2, 0}, .carrier = 15},
    {.partition = 4, .step = Carrier, .at = {18, 8, 137}},  // carrier 16
    {.partition = 4, .at = {0, 0, 0}, .carrier = 16},
    {.partition = 4, .at = {0, 1, 0}, .carrier = 16},
    {.partition = 4, .at = {0, 2, 0}, .carrier = 16},
    {.partition = 4, .step = Carrier, .at = {21, 8, 143}},  // carrier 17
    {.partition = 4, .at = {0, 0, 0}, .carrier = 17},
    {.partition = 4, .at = {0, 1, 0}, .carrier = 17},
    {.partition = 4, .at = {0, 2, 0}, .carrier = 17},
    {.partition = 6, .step = Carrier, .at = {21, 7, 187}},  // carrier 18
    {.partition = 6, .step = Formation, .carrier = 18, .formation = 23},
    {.partition = 6, .step = Carrier, .at = {13.5f, 9.5f, 217}, .rot = {0, 0, 90}},  // carrier 19
    {.partition = 6, .step = Formation, .carrier = 19, .formation = 24},
    {.partition = 6, .step = Carrier, .at = {25.5f, 12.5f, 247}, .rot = {0, 0, -30}},  // carrier 20
    {.partition = 6, .step = Formation, .carrier = 20, .formation = 25},
};

// A pad's number is its place in this table and is not stored in the row, so a pad added in the
// middle renumbers those after it. Yaw turns a pad to the side where the course goes on: pad 6 at
// x 21 has -45 and pad 7 is at x 6, pad 7 has 45 and pad 8 is at x 36, and pad 8 has -45 because
// the goal is back at x 21.
constexpr Pad pads[] = {
    {.at = {21, 1, 16}, .partition = 0},                // pad 0
    {.at = {21, 1, 39.5f}, .partition = 1},             // pad 1
    {.at = {21, 8, 70}, .partition = 2},                // pad 2
    {.at = {21, 8, 105}, .partition = 3},               // pad 3
    {.at = {21, 7, 139.5f}, .partition = 4},            // pad 4
    {.at = {21, 7, 172}, .partition = 5},               // pad 5
    {.at = {21, 7, 202}, .yaw = -45, .partition = 6},   // pad 6
    {.at = {6, 12, 232}, .yaw = 45, .partition = 6},    // pad 7
    {.at = {36, 17, 262}, .yaw = -45, .partition = 6},  // pad 8
};

// A pitch of 90 lays a bridge flat, so scale.y becomes its length along z. The positions fit a
// reach of 1.28 each way per unit of that scale: group 0 ends at 165 + 3 * 1.28 = 168.84 and group
// 1 starts at 171.4 - 2 * 1.28 = 168.84. Group 1 rests at height -1, eight below group 0, and
// leaves out the side at that joint. Only ListedBridge rows take a group number, in row order.
constexpr BridgeRow bridges[] = {
    {.at = {21, 7, 58}, .rot = {90, 0, 0}, .scale = {3.5f, 11, 1}, .sides = kAllSides, .partition = 2},
    {.at = {21, 7, 98}, .rot = {90, 0, 0}, .scale = {1, 7, 1}, .sides = kAllSides, .partition = 3},
    {.at = {21, 7, 131}, .rot = {90, 0, 0}, .scale = {3, 10, 1}, .sides = kAllSides, .partition = 4},
    {.step = ListedBridge,
     .at = {21, 7, 165},
     .rot = {90, 0, 0},
     .scale = {1, 3, 1},
     .sides = kAllSides,
     .partition = 5},  // group 0
    {.step = ListedBridge,
     .at = {21, -1, 171.4f},
     .rot = {90, 0, 0},
     .scale = {1, 2, 1},
     .sides = kAllButFront,
     .partition = 5},  // group 1
};

// The negative table is the one with an inner order. Its Carrier rows are counted from 0 through
// the whole table, and later rows name a carrier by that count. A Carrier row inserted early
// shifts the numbers after it, so energies meant for carrier 12 would hang on another one. The
// partitions in that table run upwards, so building them in order keeps the same count.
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

// The one name this file gives out. The rest sits in the unnamed namespace, so each level file can
// have its own setup, pads and layout without a clash at link time.
const LevelLayout& Level09() {
    // The layout is a constant with static storage: nothing is built or copied here, and the
    // reference stays valid for the whole run.
    return layout;
}

// clang-format on
}  // namespace game::layouts
