// Level 6. Steps of pads up to height 17, the long bridge walkway east, and staircases of energy down to the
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

// Partition numbers in the tables below run from 0 to 6, so .partitions has to stay one above the
// highest number used. Partitions 2 to 6 each have a checkpoint that requests them and a row in
// builds, while 0 and 1 have neither; a new last partition needs a higher count here and both of
// those entries. The switch shares partition 5 with the bridge under it and stands at height 18,
// one above that bridge at {228, 17, 157.1f}, so the two have to move together.
constexpr Setup setup = {
    .timeLimit = 140,
    .partitions = 7,
    .stars = {.one = 4, .two = 14, .three = 22},
    .firstAirWall = {.at = {21, 0.75f, 6}, .scale = {2, 1, 1}},
    .puzzleSwitch = {230, 18, 157},
    .puzzleSwitchPartition = 5,
    .goal = {304, 1.97f, 157},
};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {
    {6, 12, 119}, {73, 18, 157}, {151, 17, 157}, {191, 17, 157}, {227, 17, 157},
};

// A wall starts at .from and runs along +z at yaw 0, +x at 90, -z at 180 and -x at -90. The Plain
// wall starts at x = 25 and is 8 long, so it ends at x = 17 and closes the corridor where both
// sides stop, at z = 5 + 20 = 25. The partition 6 rows box in the goal, from x 297 to 307 and z
// 154 to 160; each starts where the one before ends, so a changed length also moves the next
// start.
constexpr Wall walls[] = {
    // partition 0, placed with the level
    {.kind = StarOne, .from = {17, 0.7f, 5}, .length = 20},
    {.kind = StarOne, .from = {25, 0.7f, 5}, .length = 20},
    {.kind = Plain, .from = {25, 0.7f, 25}, .yaw = -90, .length = 8},
    // partition 6
    {.kind = StarOne, .from = {307, 0.7f, 160}, .yaw = -90, .length = 10, .partition = 6},
    {.kind = StarOne, .from = {297, 0.7f, 160}, .yaw = 180, .length = 6, .partition = 6},
    {.kind = StarOne, .from = {297, 0.7f, 154}, .yaw = 90, .length = 10, .partition = 6},
    {.kind = StarOne, .from = {307, 0.7f, 154}, .length = 6, .partition = 6},
};

// After its walls, each partition build places energies and may move the air wall.
constexpr Build builds[] = {
    {.partition = 2, .energies = PositiveThenNegative}, {.partition = 3, .energies = PositiveThenNegative},
    {.partition = 4, .energies = PositiveThenNegative}, {.partition = 5, .energies = PositiveThenNegative},
    {.partition = 6, .energies = PositiveThenNegative},
};

// Rows above the ground repeat their height in .ref, and the two at 0.7 leave it out, so change
// both numbers together. The pairs at x = 39 and 44, 79 and 84, 119 and 124 lie one before and
// four past the centre of their bridge. On the bridge at x = 160 the sides alternate: the positive
// energy at 155 is on z = 156 while negative ones at 153 and 157 are on z = 158, and around 162
// the sides swap.
constexpr PositiveRow positive[] = {
    {.partition = 0, .at = {21, 0.7f, 13}},
    {.partition = 0, .at = {21, 0.7f, 18}},
    {.partition = 0, .at = {21, 7, 32}, .ref = 7},
    {.partition = 0, .at = {36, 7, 62}, .ref = 7},
    {.partition = 0, .at = {6, 7, 92}, .ref = 7},
    {.partition = 1, .at = {6, 12, 122}, .ref = 12},
    {.partition = 1, .kind = Medium, .at = {6, 17, 157}, .ref = 17},
    {.partition = 2, .at = {39, 17, 157.1f}, .ref = 17},
    {.partition = 2, .at = {44, 17, 157.1f}, .ref = 17},
    {.partition = 2, .at = {79, 17, 157.1f}, .ref = 17},
    {.partition = 2, .at = {84, 17, 157.1f}, .ref = 17},
    {.partition = 3, .at = {119, 17, 157.1f}, .ref = 17},
    {.partition = 3, .at = {124, 17, 157.1f}, .ref = 17},
    {.partition = 3, .at = {155, 17, 156}, .ref = 17},
    {.partition = 3, .at = {162, 17, 158}, .ref = 17},
    {.partition = 4, .kind = Large, .at = {200, 17, 157}, .ref = 17},
};

// Small negative energies, with the carriers that hold formations of them.
constexpr NegativeRow negative[] = {
    {.partition = 2, .step = Carrier, .at = {21, 18, 157}, .rot = Yaw(90)},  // carrier 0
    {.partition = 2, .step = Formation, .carrier = 0, .formation = 1},
    {.partition = 2, .step = Carrier, .at = {60, 18, 157}, .rot = Yaw(90)},  // carrier 1
    {.partition = 2, .step = Formation, .carrier = 1, .formation = 1},
    {.partition = 3, .step = Carrier, .at = {100, 18, 157}, .rot = Yaw(90)},  // carrier 2
    {.partition = 3, .step = Formation, .carrier = 2, .formation = 10},
    {.partition = 3, .step = Carrier, .at = {140, 17, 157}, .rot = Yaw(90)},  // carrier 3
    {.partition = 3, .step = Formation, .carrier = 3, .formation = 10},
    {.partition = 3, .at = {153, 17, 158}, .ref = 17},
    {.partition = 3, .at = {157, 17, 158}, .ref = 17},
    {.partition = 3, .at = {160, 17, 156}, .ref = 17},
    {.partition = 3, .at = {164, 17, 156}, .ref = 17},
    {.partition = 4, .step = Carrier, .at = {196, 17, 157.1f}},  // carrier 4
    {.partition = 4, .step = Formation, .carrier = 4, .formation = 11},
    {.partition = 4, .step = Carrier, .at = {204, 17, 157.1f}},  // carrier 5
    {.partition = 4, .step = Formation, .carrier = 5, .formation = 11},
    {.partition = 6, .at = {253, 26, 162}, .ref = 26},
    {.partition = 6, .at = {258, 26, 162}, .ref = 26},
    {.partition = 6, .at = {263, 26, 162}, .ref = 26},
    {.partition = 6, .at = {263, 21, 162}, .ref = 21},
    {.partition = 6, .at = {263, 21, 162}, .ref = 21},
    {.partition = 6, .at = {263, 16, 162}, .ref = 16},
    {.partition = 6, .at = {268, 16, 162}, .ref = 16},
    {.partition = 6, .at = {273, 16, 162}, .ref = 16},
    {.partition = 6, .at = {273, 11, 162}, .ref = 11},
    {.partition = 6, .at = {273, 6, 162}, .ref = 6},
    {.partition = 6, .at = {278, 6, 162}, .ref = 6},
    {.partition = 6, .at = {283, 6, 162}, .ref = 6},
    {.partition = 6, .at = {253, 26, 152}, .ref = 26},
    {.partition = 6, .at = {258, 26, 152}, .ref = 26},
    {.partition = 6, .at = {263, 26, 152}, .ref = 26},
    {.partition = 6, .at = {263, 21, 152}, .ref = 21},
    {.partition = 6, .at = {263, 21, 152}, .ref = 21},
    {.partition = 6, .at = {263, 16, 152}, .ref = 16},
    {.partition = 6, .at = {268, 16, 152}, .ref = 16},
    {.partition = 6, .at = {273, 16, 152}, .ref = 16},
    {.partition = 6, .at = {273, 11, 152}, .ref = 11},
    {.partition = 6, .at = {273, 6, 152}, .ref = 6},
    {.partition = 6, .at = {278, 6, 152}, .ref = 6},
    {.partition = 6, .at = {283, 6, 152}, .ref = 6},
};

// Yaw turns a pad towards the next stop: pad 2 at {36, 66} with yaw -45 faces the bridge at {6,
// 93}, 30 back in x and 27 on in z. Pads on the walkway sit one above it, 18 over 17. Pads 10 and
// 13 have no bridge under them; they hang halfway between two, at x = 100 and 140, with heights 13
// and 23. Pads 17 to 22 descend from 26 to 6 along z = 157, midway between the negative energies
// at z = 152 and 162.
constexpr Pad pads[] = {
    {.at = {21, 1, 22}, .partition = 1},                // pad 0
    {.at = {21, 8, 36}, .yaw = 45, .partition = 1},     // pad 1
    {.at = {36, 8, 66}, .yaw = -45, .partition = 1},    // pad 2
    {.at = {6, 8, 97}, .partition = 1},                 // pad 3
    {.at = {6, 13, 127}, .partition = 1},               // pad 4
    {.at = {11, 18, 157}, .yaw = 90, .partition = 1},   // pad 5
    {.at = {33, 18, 157}, .yaw = 90, .partition = 2},   // pad 6
    {.at = {49, 18, 157}, .yaw = 90, .partition = 2},   // pad 7
    {.at = {73, 18, 157}, .yaw = 90, .partition = 2},   // pad 8
    {.at = {89, 18, 157}, .yaw = 90, .partition = 2},   // pad 9
    {.at = {100, 13, 157}, .yaw = 90, .partition = 3},  // pad 10
    {.at = {113, 18, 157}, .yaw = 90, .partition = 3},  // pad 11
    {.at = {129, 18, 157}, .yaw = 90, .partition = 3},  // pad 12
    {.at = {140, 23, 157}, .yaw = 90, .partition = 3},  // pad 13
    {.at = {168, 18, 157}, .yaw = 90, .partition = 3},  // pad 14
    {.at = {208, 18, 157}, .yaw = 90, .partition = 4},  // pad 15
    {.at = {236, 18, 157}, .yaw = 90, .partition = 5},  // pad 16
    {.at = {253, 26, 157}, .yaw = 90, .partition = 6},  // pad 17
    {.at = {263, 26, 157}, .yaw = 90, .partition = 6},  // pad 18
    {.at = {263, 16, 157}, .yaw = 90, .partition = 6},  // pad 19
    {.at = {273, 16, 157}, .yaw = 90, .partition = 6},  // pad 20
    {.at = {273, 6, 157}, .yaw = 90, .partition = 6},   // pad 21
    {.at = {283, 6, 157}, .yaw = 90, .partition = 6},   // pad 22
};

// Rot {90, 0, 0} lays a bridge along z and {90, 0, -90} along x, so the second scale number sets
// its length and the first its width. The Reshape row names neither a bridge nor a partition; only
// its place after the row at {6, 17, 153} ties it to one, so keep the two together. Group 1 is
// placed at height -1, 18 below group 0, and both share partition 5 with the puzzle switch.
constexpr BridgeRow bridges[] = {
    {.at = {21, 7, 33}, .rot = {90, 0, 0}, .scale = {1, 4, 1}, .sides = kAllSides, .partition = 1},
    {.at = {36, 7, 63}, .rot = {90, 0, 0}, .scale = {1, 4, 1}, .sides = kAllSides, .partition = 1},
    {.at = {6, 7, 93}, .rot = {90, 0, 0}, .scale = {1, 4, 1}, .sides = kAllSides, .partition = 1},
    {.at = {6, 12, 123}, .rot = {90, 0, 0}, .scale = {1, 4, 1}, .sides = kAllSides, .partition = 1},
    {.at = {6, 17, 153}, .rot = {90, 0, 0}, .scale = {1, 4, 1}, .sides = kAllSides, .partition = 2},
    {.step = Reshape, .at = {1, -0.25f, -0.25f}, .scale = {0.01f, 2, 1.85f}, .side = Right},
    {.at = {9.56f, 17, 157.1f},
     .rot = {90, 90, 0},
     .scale = {1, 2, 1},
     .sides = kAllButFront,
     .partition = 2},
    {.at = {40, 17, 157.1f}, .rot = {90, 0, -90}, .scale = {1, 8, 1}, .sides = kAllSides, .partition = 2},
    {.at = {80, 17, 157.1f}, .rot = {90, 0, -90}, .scale = {1, 8, 1}, .sides = kAllSides, .partition = 2},
    {.at = {120, 17, 157.1f}, .rot = {90, 0, -90}, .scale = {1, 8, 1}, .sides = kAllSides, .partition = 3},
    {.at = {160, 17, 157.1f}, .rot = {90, 0, -90}, .scale = {2, 8, 1}, .sides = kAllSides, .partition = 3},
    {.at = {200, 17, 157.1f}, .rot = {90, 0, -90}, .scale = {2.5f, 8, 1}, .sides = kAllSides, .partition = 4},
    {.step = ListedBridge,
     .at = {228, 17, 157.1f},
     .rot = {90, 0, -90},
     .scale = {1, 4, 1},
     .sides = kAllSides,
     .partition = 5},  // group 0
    {.step = ListedBridge,
     .at = {235.675f, -1, 157.1f},
     .rot = {90, 0, -90},
     .scale = {1, 2, 1},
     .sides = kAllButFront,
     .partition = 5},  // group 1
};

// Formation rows in negative name their carrier by number, and that number is the carrier's
// position among the Carrier rows, counted from 0. A Carrier row inserted ahead of carrier 3 turns
// the old 3 into 4, and each later .carrier value has to rise by one. Designators must follow the
// order in which the struct declares its fields, here and in the rows.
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

const LevelLayout& Level06() {
    // The reference stays valid for the whole program, since layout and its tables are constexpr
    // objects at namespace scope.
    return layout;
}

// clang-format on
}  // namespace game::layouts
