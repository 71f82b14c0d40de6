// Level 4. North up the corridor, over a switch bridge, then up to the height-7 walkway that ends in the
// sunk bridge.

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

// The puzzle switch shares x 11 and z 210 with the last checkpoint, the one that asks for
// partition 7. Its y of 8 is one above the walkway at 7, so a change of walkway height has to
// reach the switch, the raised checkpoints, the pads and the energies as well. The goal sits in
// the partition 7 box, two units past its centre at (26, 296).
constexpr Setup setup = {
    .timeLimit = 140,
    .partitions = 8,
    .stars = {.one = 11, .two = 20, .three = 32},
    .firstAirWall = {.at = {21, 0.75f, 6}, .scale = {2, 1, 1}},
    .puzzleSwitch = {11, 8, 210},
    .puzzleSwitchPartition = 6,
    .goal = {26, 1.97f, 298},
};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {
    {21, 0, 65}, {21, 0, 94}, {30, 0, 124}, {11.5f, 0, 151.5f}, {11, 7, 187}, {11, 7, 210},
};

// Partitions 5 and 6 have no rows because the route there runs on raised bridges. The corridor
// ends in a closing wall at z 105 and the next room starts at z 113 but further east, x 26 to
// 34.5, so bridge group 0 has to cross sideways as well as forward. No bridge joins that room to
// the one at z 148. Pad 2 covers the gap, so moving either room means aiming that pad again.
constexpr Wall walls[] = {
    // partition 0, placed with the level
    {.kind = StarOne, .from = {17, 0.7f, 5}, .length = 25},
    {.kind = StarOne, .from = {25, 0.7f, 5}, .length = 25},
    {.kind = StarOne, .from = {17, 0.7f, 30}, .length = 25},
    {.kind = StarOne, .from = {25, 0.7f, 30}, .length = 25},
    // partition 1, placed with the level
    {.kind = StarOne, .from = {17, 0.7f, 55}, .length = 25, .partition = 1},
    {.kind = StarOne, .from = {25, 0.7f, 55}, .length = 25, .partition = 1},
    // partition 2
    {.kind = StarOne, .from = {17, 0.7f, 80}, .length = 25, .partition = 2},
    {.kind = StarOne, .from = {25, 0.7f, 80}, .length = 25, .partition = 2},
    {.kind = Plain, .from = {25, 0.7f, 105}, .yaw = -90, .length = 8, .partition = 2},
    // partition 3
    {.kind = Plain, .from = {34.5f, 0.7f, 113}, .yaw = -90, .length = 8.5f, .partition = 3},
    {.kind = StarOne, .from = {26, 0.7f, 113}, .length = 20, .partition = 3},
    {.kind = StarOne, .from = {34.5f, 0.7f, 113}, .length = 20, .partition = 3},
    {.kind = Plain, .from = {34.5f, 0.7f, 133}, .yaw = -90, .length = 8.5f, .partition = 3},
    // partition 4
    {.kind = Plain, .from = {15, 0.7f, 148}, .yaw = -90, .length = 8, .partition = 4},
    {.kind = StarOne, .from = {7, 0.7f, 148}, .length = 15, .partition = 4},
    {.kind = StarOne, .from = {15, 0.7f, 148}, .length = 15, .partition = 4},
    {.kind = Plain, .from = {15, 0.7f, 163}, .yaw = -90, .length = 8, .partition = 4},
    // partition 7
    {.kind = StarOne, .from = {23, 0.7f, 301}, .yaw = 180, .length = 10, .partition = 7},
    {.kind = StarOne, .from = {23, 0.7f, 291}, .yaw = 90, .length = 6, .partition = 7},
    {.kind = StarOne, .from = {29, 0.7f, 291}, .length = 10, .partition = 7},
    {.kind = StarOne, .from = {29, 0.7f, 301}, .yaw = -90, .length = 6, .partition = 7},
};

// After its walls, each partition build places energies and may move the air wall.
constexpr Build builds[] = {
    {.partition = 2,
     .energies = PositiveThenNegative,
     .airWall = AirWall{.at = {21, 0.75f, 55}, .scale = {2, 1, 1}}},
    {.partition = 3,
     .energies = PositiveThenNegative,
     .airWall = AirWall{.at = {21, 0.75f, 80}, .scale = {2, 1, 1}}},
    {.partition = 4,
     .energies = PositiveThenNegative,
     .airWall = AirWall{.at = {-500, -500, -500}, .scale = {2, 1, 1}}},
    {.partition = 5, .energies = PositiveThenNegative},
    {.partition = 6, .energies = PositiveThenNegative},
    {.partition = 7,
     .energies = PositiveThenNegative,
     .airWall = AirWall{.at = {11, 7.5f, 194}, .scale = {2, 1, 1}}},
};

// The corridor is laid out in lanes at x 18, 21 and 24, with positive energies in one lane and
// negative ones in the other two at the same z. The clear lane is 21 at first, then 18, then 24.
// The energy at (25.5, 2.75, 109) lies over bridge group 0, 5.5 above the group's listed y. It
// belongs to partition 3, which checkpoint 1 requests at z 94, before the player reaches the
// bridge. Energies on the walkway share their positions with carriers 0 to 2.
constexpr PositiveRow positive[] = {
    {.partition = 0, .at = {21, 0.7f, 18}},
    {.partition = 0, .at = {21, 0.7f, 23}},
    {.partition = 0, .at = {21, 0.7f, 28}},
    {.partition = 0, .at = {21, 0.7f, 38.5f}},
    {.partition = 1, .at = {18, 0.7f, 51}},
    {.partition = 1, .at = {18, 0.7f, 56}},
    {.partition = 1, .at = {18, 0.7f, 61}},
    {.partition = 1, .at = {19.5f, 0.7f, 71.5f}},
    {.partition = 2, .at = {24, 0.7f, 84}},
    {.partition = 2, .at = {24, 0.7f, 89}},
    {.partition = 2, .at = {24, 0.7f, 94}},
    {.partition = 3, .at = {25.5f, 2.75f, 109}, .ref = 2.75f},
    {.partition = 3, .kind = Large, .at = {30.25f, 0.7f, 119}},
    {.partition = 3, .at = {30, 0.7f, 127}},
    {.partition = 4, .at = {11, 0.7f, 156}},
    {.partition = 4, .at = {8.5f, 0.7f, 151}},
    {.partition = 5, .at = {11, 7, 177}, .ref = 7},
    {.partition = 5, .kind = Medium, .at = {11, 7, 187}, .ref = 7},
    {.partition = 6, .kind = Large, .at = {11, 7, 197}, .ref = 7},
};

// Small negative energies, with the carriers that hold formations of them.
constexpr NegativeRow negative[] = {
    {.partition = 0, .at = {18, 0.7f, 18}},
    {.partition = 0, .at = {18, 0.7f, 23}},
    {.partition = 0, .at = {18, 0.7f, 28}},
    {.partition = 0, .at = {24, 0.7f, 18}},
    {.partition = 0, .at = {24, 0.7f, 23}},
    {.partition = 0, .at = {24, 0.7f, 28}},
    {.partition = 0, .at = {21, 0.7f, 51}},
    {.partition = 0, .at = {21, 0.7f, 56}},
    {.partition = 0, .at = {21, 0.7f, 61}},
    {.partition = 0, .at = {24, 0.7f, 51}},
    {.partition = 0, .at = {24, 0.7f, 56}},
    {.partition = 0, .at = {24, 0.7f, 61}},
    {.partition = 2, .at = {18, 0.7f, 84}},
    {.partition = 2, .at = {18, 0.7f, 89}},
    {.partition = 2, .at = {18, 0.7f, 94}},
    {.partition = 2, .at = {21, 0.7f, 84}},
    {.partition = 2, .at = {21, 0.7f, 89}},
    {.partition = 2, .at = {21, 0.7f, 94}},
    {.partition = 3, .at = {29, 0.7f, 124}},
    {.partition = 3, .at = {30, 0.7f, 124}},
    {.partition = 3, .at = {31, 0.7f, 124}},
    {.partition = 3, .at = {32, 0.7f, 124}},
    {.partition = 3, .at = {33, 0.7f, 124}},
    {.partition = 3, .at = {34, 0.7f, 124}},
    {.partition = 4, .at = {10, 0.7f, 149}},
    {.partition = 4, .at = {11, 0.7f, 149}},
    {.partition = 4, .at = {12, 0.7f, 149}},
    {.partition = 4, .at = {13, 0.7f, 149}},
    {.partition = 4, .at = {13, 0.7f, 150}},
    {.partition = 4, .at = {13, 0.7f, 151}},
    {.partition = 4, .at = {13, 0.7f, 152}},
    {.partition = 4, .at = {13, 0.7f, 153}},
    {.partition = 4, .at = {12, 0.7f, 153}},
    {.partition = 4, .at = {11, 0.7f, 153}},
    {.partition = 4, .at = {10, 0.7f, 153}},
    {.partition = 5, .step = Carrier, .at = {11, 7, 177}},  // carrier 0
    {.partition = 5, .step = Formation, .carrier = 0, .formation = 3},
    {.partition = 5, .step = Carrier, .at = {11, 7, 187}},  // carrier 1
    {.partition = 5, .step = Formation, .carrier = 1, .formation = 3},
    {.partition = 6, .step = Carrier, .at = {11, 7, 197}},  // carrier 2
    {.partition = 6, .step = Formation, .carrier = 2, .formation = 3},
    {.partition = 7, .step = Carrier, .at = {11, 8.5f, 223.5f}},  // carrier 3
    {.partition = 7, .step = Formation, .carrier = 3, .formation = 4},
    {.partition = 7, .step = Carrier, .at = {11, 10, 238.5f}},  // carrier 4
    {.partition = 7, .step = Formation, .carrier = 4, .formation = 4},
    {.partition = 7, .step = Carrier, .at = {11, 10, 253.5f}},  // carrier 5
    {.partition = 7, .step = Formation, .carrier = 5, .formation = 4},
    {.partition = 7, .step = Carrier, .at = {11, 10, 268.5f}},  // carrier 6
    {.partition = 7, .step = Formation, .carrier = 6, .formation = 4},
};

// Pad 2 is aimed by its yaw of -45, which goes equally far toward -x and +z. From (30, 130), 19
// units each way gives (11, 149), just inside the partition 4 room and on its centre line. Pads 4
// and 5 are 60 apart in z, with carriers 3 to 6 every 15 units between them, starting 7.5 after
// pad 4 and ending 7.5 before pad 5.
constexpr Pad pads[] = {
    {.at = {21, 1, 31}, .partition = 0},               // pad 0
    {.at = {18, 1, 64}, .yaw = 45, .partition = 1},    // pad 1
    {.at = {30, 1, 130}, .yaw = -45, .partition = 3},  // pad 2
    {.at = {11, 1, 161}, .partition = 4},              // pad 3
    {.at = {11, 8, 216}, .partition = 6},              // pad 4
    {.at = {11, 10, 276}, .yaw = 45, .partition = 7},  // pad 5
};

// The switch stands on the corridor's centre line, 4 units short of the closing wall at z 105, and
// belongs to the same partition as bridge group 0. The player thus meets it before the gap.
constexpr Switch switches[] = {
    {.at = {21, 1, 101}, .partition = 2},  // switch 0
};

constexpr BridgeRow bridges[] = {
    {.step = Group, .at = {25.5f, -2.75f, 109}, .partition = 2},  // group 0
    {.at = {-4.710037f, -1.27f, -3.2f},
     .rot = {60, 0, 0},
     .scale = {1, 2, 1},
     .sides = kLeftAndRight,
     .group = 0},
    {.at = {0, 0, 0}, .rot = {90, 0, -90}, .scale = {1, 4.5f, 1}, .sides = kAllSides, .group = 0},
    {.step = Reshape, .at = {1, 0.25f, -0.25f}, .scale = {0.01f, 2, 1.65f}, .side = Left},
    {.step = Reshape, .at = {-1, -0.25f, -0.25f}, .scale = {0.01f, 2, 1.85f}, .side = Right},
    {.at = {4.718525f, -1.27f, 3.2f},
     .rot = {60, 180, 0},
     .scale = {1, 2, 1},
     .sides = kLeftAndRight,
     .group = 0},
    {.at = {11, 7, 180}, .rot = {90, 0, 0}, .scale = {1, 10, 1}, .sides = kAllButBack, .partition = 5},
    {.step = ListedBridge,
     .at = {11, 7, 203.05f},
     .rot = {90, 0, 0},
     .scale = {1, 8, 1},
     .sides = kAllButFront,
     .partition = 6},  // group 1
    {.step = ListedBridge,
     .at = {11, -1, 215.85f},
     .rot = {90, 0, 0},
     .scale = {1, 2, 1},
     .sides = kAllButFront,
     .partition = 6},  // group 2
};

// Both signs mark the bends of the crossing on group 0. Sign 0 is straight ahead of the corridor
// at the far edge of the deck. Sign 1 is at its east end, since 25.5 + 5.76 is about 31.25.
constexpr Sign signs[] = {
    {.at = {21, -1, 110}, .yaw = 180, .partition = 2},     // sign 0
    {.at = {31.25f, -1, 109}, .yaw = 90, .partition = 2},  // sign 1
};

// Pads, switches, signs and bridge groups are numbered separately, each from 0 within this level,
// so a number taken from another level's tables means nothing here.
constexpr LevelLayout layout = {
    .setup = setup,
    .checkpoints = checkpoints,
    .walls = walls,
    .builds = builds,
    .positive = positive,
    .negative = negative,
    .pads = pads,
    .switches = switches,
    .bridges = bridges,
    .signs = signs,
};

}  // namespace

// The result is a reference to a constant with static storage, so a caller may keep it and must
// not free it.
const LevelLayout& Level04() {
    return layout;
}

// clang-format on
}  // namespace game::layouts
