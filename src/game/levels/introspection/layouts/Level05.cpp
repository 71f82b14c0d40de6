// Level 5. North past side pockets, over a switch bridge, then the height-7 walkway of carried formations.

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

// The puzzle switch is at the same x and z as the last checkpoint and one unit above the bridge at
// height 7 that carries it. The builds for partitions 3 and 4 leave the air wall at the same x and
// z as partition 2 but at y -10.5, which is 11.25 lower and takes it out of the corridor.
// Partitions 5 to 7 give no new place for it.
constexpr Setup setup = {
    .timeLimit = 140,
    .partitions = 8,
    .stars = {.one = 8, .two = 22, .three = 31},
    .firstAirWall = {.at = {21, 0.75f, 6}, .scale = {2, 1, 1}},
    .puzzleSwitch = {40, 8, 226},
    .puzzleSwitchPartition = 6,
    .goal = {55, 1.97f, 314},
};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {
    {18, 0, 70}, {21, 0, 113}, {40, 0, 140}, {40, 7, 171}, {40, 7, 204}, {40, 7, 226},
};

// The partition 1 runs on the west side step out at z 80 and back at z 85, making a pocket from x
// 12 to 17 for switch 0. The five runs have to stay joined, or the corridor opens there. The floor
// is broken between z 90 and 101, where bridge group 0 crosses. The partition 3 room is closed on
// its four sides and is reached and left by pads. Partitions 4 to 6 are raised bridges without
// walls.
constexpr Wall walls[] = {
    // partition 0, placed with the level
    {.kind = StarOne, .from = {17, 0.7f, 5}, .length = 25},
    {.kind = StarOne, .from = {25, 0.7f, 5}, .length = 25},
    {.kind = StarOne, .from = {17, 0.7f, 30}, .length = 25},
    {.kind = StarOne, .from = {25, 0.7f, 30}, .length = 25},
    // partition 1, placed with the level
    {.kind = Plain, .from = {17, 0.7f, 55}, .length = 25, .partition = 1},
    {.kind = Plain, .from = {17, 0.7f, 80}, .yaw = -90, .length = 5, .partition = 1},
    {.kind = Plain, .from = {12, 0.7f, 80}, .length = 5, .partition = 1},
    {.kind = Plain, .from = {12, 0.7f, 85}, .yaw = 90, .length = 5, .partition = 1},
    {.kind = StarOne, .from = {17, 0.7f, 85}, .length = 5, .partition = 1},
    {.kind = StarOne, .from = {25, 0.7f, 55}, .length = 35, .partition = 1},
    {.kind = Plain, .from = {25, 0.7f, 90}, .yaw = -90, .length = 8, .partition = 1},
    // partition 2
    {.kind = Plain, .from = {26, 0.7f, 101}, .yaw = -90, .length = 10, .partition = 2},
    {.kind = StarOne, .from = {16, 0.7f, 101}, .length = 15, .partition = 2},
    {.kind = StarOne, .from = {26, 0.7f, 101}, .length = 15, .partition = 2},
    {.kind = Plain, .from = {16, 0.7f, 116}, .yaw = 90, .length = 10, .partition = 2},
    // partition 3
    {.kind = StarOne, .from = {35, 0.7f, 151}, .yaw = 180, .length = 20, .partition = 3},
    {.kind = StarOne, .from = {35, 0.7f, 131}, .yaw = 90, .length = 10, .partition = 3},
    {.kind = StarOne, .from = {45, 0.7f, 131}, .length = 20, .partition = 3},
    {.kind = StarOne, .from = {45, 0.7f, 151}, .yaw = -90, .length = 10, .partition = 3},
    // partition 7
    {.kind = StarOne, .from = {52, 0.7f, 316}, .yaw = 180, .length = 10, .partition = 7},
    {.kind = StarOne, .from = {52, 0.7f, 306}, .yaw = 90, .length = 6, .partition = 7},
    {.kind = StarOne, .from = {58, 0.7f, 306}, .length = 10, .partition = 7},
    {.kind = StarOne, .from = {58, 0.7f, 316}, .yaw = -90, .length = 6, .partition = 7},
};

// After its walls, each partition build places energies and may move the air wall.
constexpr Build builds[] = {
    {.partition = 2,
     .energies = PositiveThenNegative,
     .airWall = AirWall{.at = {21, 0.75f, 55}, .scale = {2, 1, 1}}},
    {.partition = 3,
     .energies = PositiveThenNegative,
     .airWall = AirWall{.at = {21, -10.5f, 55}, .scale = {2, 1, 1}}},
    {.partition = 4,
     .energies = PositiveThenNegative,
     .airWall = AirWall{.at = {21, -10.5f, 55}, .scale = {2, 1, 1}}},
    {.partition = 5, .energies = PositiveThenNegative},
    {.partition = 6, .energies = None},
    {.partition = 7, .energies = PositiveThenNegative},
};

// The first energies follow the pads as they shift west from x 24 to 21 to 18: the one at (22.5,
// 30) is the exact midpoint of pads 0 and 1. In partition 3 the two larger energies share x and z
// with carriers 0 and 1, whose negatives sit 2 units to the side. In partition 4 each energy faces
// a carrier across the walkway, x 37 against 43, and the sides swap between z 162 and 171.
// Partition 6 has no rows, in line with its build's None.
constexpr PositiveRow positive[] = {
    {.partition = 0, .at = {24, 0.7f, 18}},
    {.partition = 0, .at = {22.5f, 0.7f, 30}},
    {.partition = 0, .at = {19.5f, 0.7f, 45.5f}},
    {.partition = 0, .at = {18, 0.7f, 64.5f}},
    {.partition = 1, .at = {21, 0.7f, 87}},
    {.partition = 2, .kind = Medium, .at = {19, 0.7f, 108}},
    {.partition = 2, .at = {20, 0.7f, 112}},
    {.partition = 3, .kind = Medium, .at = {38, 0.7f, 137}},
    {.partition = 3, .kind = Large, .at = {42, 0.7f, 143}},
    {.partition = 4, .at = {37, 7, 162}, .ref = 7},
    {.partition = 4, .at = {43, 7, 171}, .ref = 7},
    {.partition = 5, .kind = Medium, .at = {40, 7, 183}, .ref = 7},
    {.partition = 5, .kind = Large, .at = {40, 7, 201}, .ref = 7},
};

// Small negative energies, with the carriers that hold formations of them.
constexpr NegativeRow negative[] = {
    {.partition = 1, .at = {17, 0.7f, 81}},
    {.partition = 1, .at = {17, 0.7f, 82}},
    {.partition = 1, .at = {17, 0.7f, 83}},
    {.partition = 1, .at = {17, 0.7f, 84}},
    {.partition = 2, .at = {17, 0.7f, 106}},
    {.partition = 2, .at = {18, 0.7f, 106}},
    {.partition = 2, .at = {19, 0.7f, 106}},
    {.partition = 2, .at = {20, 0.7f, 106}},
    {.partition = 2, .at = {21, 0.7f, 106}},
    {.partition = 2, .at = {22, 0.7f, 106}},
    {.partition = 2, .at = {22, 0.7f, 107}},
    {.partition = 2, .at = {22, 0.7f, 108}},
    {.partition = 2, .at = {22, 0.7f, 109}},
    {.partition = 2, .at = {25, 0.7f, 112}},
    {.partition = 2, .at = {24, 0.7f, 112}},
    {.partition = 2, .at = {23, 0.7f, 112}},
    {.partition = 2, .at = {22, 0.7f, 112}},
    {.partition = 3, .step = Carrier, .at = {38, 1, 137}},  // carrier 0
    {.partition = 3, .at = {2, 0, 0}, .carrier = 0},
    {.partition = 3, .step = Carrier, .at = {42, 1, 143}},  // carrier 1
    {.partition = 3, .at = {2, 0, 0}, .carrier = 1},
    {.partition = 3, .at = {-2, 0, 0}, .carrier = 1},
    {.partition = 4, .step = Carrier, .at = {43, 7, 162}},  // carrier 2
    {.partition = 4, .step = Formation, .carrier = 2, .formation = 5},
    {.partition = 4, .step = Carrier, .at = {37, 7, 171}},  // carrier 3
    {.partition = 4, .step = Formation, .carrier = 3, .formation = 5},
    {.partition = 5, .step = Carrier, .at = {37, 7, 178}},  // carrier 4
    {.partition = 5, .step = Formation, .carrier = 4, .formation = 6},
    {.partition = 5, .step = Carrier, .at = {43, 7, 187}},  // carrier 5
    {.partition = 5, .step = Formation, .carrier = 5, .formation = 6},
    {.partition = 5, .step = Carrier, .at = {40, 7, 195}},  // carrier 6
    {.partition = 5, .step = Formation, .carrier = 6, .formation = 7},
    {.partition = 7, .step = Carrier, .at = {40, 7, 239.5f}},  // carrier 7
    {.partition = 7, .step = Formation, .carrier = 7, .formation = 8},
    {.partition = 7, .step = Carrier, .at = {40, 7, 254.5f}},  // carrier 8
    {.partition = 7, .step = Formation, .carrier = 8, .formation = 9},
    {.partition = 7, .step = Carrier, .at = {40, 7, 269.5f}},  // carrier 9
    {.partition = 7, .step = Formation, .carrier = 9, .formation = 8},
    {.partition = 7, .step = Carrier, .at = {40, 7, 284.5f}},  // carrier 10
    {.partition = 7, .step = Formation, .carrier = 10, .formation = 9},
};

// Pad 3 has to reach a separate room: its 45 degree line from (24, 114) crosses z 131 at x 24 + 17
// = 41, between that room's walls at 35 and 45. Pad 5 stands just before the walkway ends at z
// 205.96 and faces a gap up to 220.16. Pads 6 and 7 are 60 apart, with carriers 7 to 10 between
// them at steps of 15.
constexpr Pad pads[] = {
    {.at = {24, 1, 21}, .yaw = -45, .partition = 0},  // pad 0
    {.at = {21, 1, 39}, .yaw = -45, .partition = 0},  // pad 1
    {.at = {18, 1, 57}, .partition = 0},              // pad 2
    {.at = {24, 1, 114}, .yaw = 45, .partition = 2},  // pad 3
    {.at = {40, 1, 149}, .partition = 3},             // pad 4
    {.at = {40, 8, 204}, .partition = 5},             // pad 5
    {.at = {40, 8, 232}, .partition = 6},             // pad 6
    {.at = {40, 8, 292}, .yaw = 45, .partition = 7},  // pad 7
};

// The switch is inside the side pocket, behind four negative energies that line its mouth at x 17.
// It is placed with the level, while bridge group 0 belongs to partition 2.
constexpr Switch switches[] = {
    {.at = {14, 1, 82.5f}, .partition = 1},  // switch 0
};

// Group 0 repeats the deck and two ramps used over the 11 unit gaps elsewhere, and its listed y of
// -2.75 is below the floor. The fixed walkway is two pieces of scale 8 and 12 that meet at 165 +
// 10.24 = 190.6 - 15.36 = 175.24. A scale of 5 makes them 12.8 wide, which leaves room for lanes
// at x 37 and 43. Group 1 carries the puzzle switch and ends at 224 + 3.84 = 227.84, where group 2
// begins, 8 units lower.
constexpr BridgeRow bridges[] = {
    {.step = Group, .at = {21, -2.75f, 96}, .partition = 2},  // group 0
    {.at = {0, -1.28f, -4.777214f},
     .rot = {60, 0, 0},
     .scale = {1, 2, 1},
     .sides = kLeftAndRight,
     .group = 0},
    {.at = {0, 0, 0}, .rot = {90, 0, 0}, .scale = {1, 2, 1}, .sides = kLeftAndRight, .group = 0},
    {.at = {0, -1.28f, 4.775795f},
     .rot = {60, -180, 0},
     .scale = {1, 2, 1},
     .sides = kLeftAndRight,
     .group = 0},
    {.at = {40, 7, 165}, .rot = {90, 0, 0}, .scale = {5, 8, 1}, .sides = kAllButBack, .partition = 4},
    {.at = {40, 7, 190.6f}, .rot = {90, 0, 0}, .scale = {5, 12, 1}, .sides = kLeftAndRight, .partition = 5},
    {.step = ListedBridge,
     .at = {40, 7, 224},
     .rot = {90, 0, 0},
     .scale = {1, 3, 1},
     .sides = kAllSides,
     .partition = 6},  // group 1
    {.step = ListedBridge,
     .at = {40, -1, 230.4f},
     .rot = {90, 0, 0},
     .scale = {1, 2, 1},
     .sides = kAllButFront,
     .partition = 6},  // group 2
};

// The sign is on the closing wall at z 116, where the straight way ends and pad 3 leads off to the
// north-east.
constexpr Sign signs[] = {
    {.at = {20, -1, 116}, .yaw = 180, .partition = 2},  // sign 0
};

// Each table is passed whole, so its row count comes from the array itself and adding a row needs
// no count changed here. The partition total in setup is the exception and is kept by hand.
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

// The call does no work beyond handing out the constant: the layout is built at compile time, so
// it can be used even while other globals are still being initialised.
const LevelLayout& Level05() {
    return layout;
}

// clang-format on
}  // namespace game::layouts
