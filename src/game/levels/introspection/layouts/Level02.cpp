// Level 2. A long straight course east along z 78.5, with carriers of rings over the last stretch.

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

// Nine partitions are numbers 0 to 8, and the seven checkpoints ask for 2 to 8. The puzzle switch
// shares x 169 and z 78.5 with the last checkpoint, the one that asks for partition 8, so the two
// should be moved together. The first air wall is scaled to 2 because the start corridor is 8
// wide, from x 17 to 25; the course east is 7 wide, from z 75 to 82, and its air walls use 1.5.
constexpr Setup setup = {
    .timeLimit = 140,
    .partitions = 9,
    .stars = {.one = 7, .two = 15, .three = 21},
    .firstAirWall = {.at = {21, 0.75f, 6}, .scale = {2, 1, 1}},
    .puzzleSwitch = {169, 1, 78.5f},
    .puzzleSwitchPartition = 7,
    .goal = {311, 1.97f, 78},
};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {
    {24, 0, 71},     {35, 0, 78.5f},  {58, 0, 78.5f},  {80, 0, 78.5f},
    {122, 0, 78.5f}, {144, 0, 78.5f}, {169, 0, 78.5f},
};

// Each partition's rails start where the last one's end, so changing a length shifts what follows:
// going east the joints are at x 45, 70, 95, 130, 133, 158 and 173. At the one corner the outer
// rail runs to z 82 and the inner one stops at z 75, which is why partition 2 has lengths 28 and
// 20, both ending at x 45. Partition 6 first narrows to a passage 3 wide, between z 77 and 80. The
// last rail of partition 7 closes the course at x 173, and no rail follows until the goal box at x
// 304.
constexpr Wall walls[] = {
    // partition 0, placed with the level
    {.kind = StarOne, .from = {17, 0.7f, 5}, .length = 25},
    {.kind = StarOne, .from = {25, 0.7f, 5}, .length = 25},
    {.kind = StarOne, .from = {17, 0.7f, 30}, .length = 25},
    {.kind = StarOne, .from = {25, 0.7f, 30}, .length = 25},
    // partition 1, placed with the level
    {.kind = StarOne, .from = {17, 0.7f, 55}, .length = 27, .partition = 1},
    {.kind = StarOne, .from = {25, 0.7f, 55}, .length = 20, .partition = 1},
    // partition 2
    {.kind = StarOne, .from = {17, 0.7f, 82}, .yaw = 90, .length = 28, .partition = 2},
    {.kind = StarOne, .from = {25, 0.7f, 75}, .yaw = 90, .length = 20, .partition = 2},
    // partition 3
    {.kind = StarOne, .from = {45, 0.7f, 82}, .yaw = 90, .length = 25, .partition = 3},
    {.kind = StarOne, .from = {45, 0.7f, 75}, .yaw = 90, .length = 25, .partition = 3},
    // partition 4
    {.kind = StarOne, .from = {70, 0.7f, 82}, .yaw = 90, .length = 25, .partition = 4},
    {.kind = StarOne, .from = {70, 0.7f, 75}, .yaw = 90, .length = 25, .partition = 4},
    // partition 5
    {.kind = Plain, .from = {95, 0.7f, 82}, .yaw = 90, .length = 35, .partition = 5},
    {.kind = Plain, .from = {95, 0.7f, 75}, .yaw = 90, .length = 35, .partition = 5},
    // partition 6
    {.kind = Plain, .from = {130, 0.7f, 82}, .yaw = 180, .length = 2, .partition = 6},
    {.kind = Plain, .from = {130, 0.7f, 75}, .length = 2, .partition = 6},
    {.kind = Plain, .from = {130, 0.7f, 80}, .yaw = 90, .length = 3, .partition = 6},
    {.kind = Plain, .from = {130, 0.7f, 77}, .yaw = 90, .length = 3, .partition = 6},
    {.kind = Plain, .from = {133, 0.7f, 80}, .length = 2, .partition = 6},
    {.kind = Plain, .from = {133, 0.7f, 77}, .yaw = 180, .length = 2, .partition = 6},
    {.kind = StarOne, .from = {133, 0.7f, 82}, .yaw = 90, .length = 25, .partition = 6},
    {.kind = StarOne, .from = {133, 0.7f, 75}, .yaw = 90, .length = 25, .partition = 6},
    // partition 7
    {.kind = StarOne, .from = {158, 0.7f, 82}, .yaw = 90, .length = 15, .partition = 7},
    {.kind = StarOne, .from = {158, 0.7f, 75}, .yaw = 90, .length = 15, .partition = 7},
    {.kind = Plain, .from = {173, 0.7f, 75}, .length = 7, .partition = 7},
    // partition 8
    {.kind = StarOne, .from = {314, 0.7f, 81}, .yaw = -90, .length = 10, .partition = 8},
    {.kind = StarOne, .from = {304, 0.7f, 81}, .yaw = 180, .length = 6, .partition = 8},
    {.kind = StarOne, .from = {304, 0.7f, 75}, .yaw = 90, .length = 10, .partition = 8},
    {.kind = StarOne, .from = {314, 0.7f, 75}, .length = 6, .partition = 8},
};

// After its walls, each partition build places energies and may move the air wall.
constexpr Build builds[] = {
    {.partition = 2,
     .energies = PositiveThenNegative,
     .airWall = AirWall{.at = {21, 0.75f, 55}, .scale = {2, 1, 1}}},
    {.partition = 3,
     .energies = PositiveThenNegative,
     .airWall = AirWall{.at = {25, 0.75f, 78.5f}, .yaw = 90, .scale = {1.5f, 1, 1}}},
    {.partition = 4,
     .energies = PositiveThenNegative,
     .airWall = AirWall{.at = {46, 0.75f, 78.5f}, .yaw = 90, .scale = {1.5f, 1, 1}}},
    {.partition = 5,
     .energies = PositiveThenNegative,
     .airWall = AirWall{.at = {70, 0.75f, 78.5f}, .yaw = 90, .scale = {1.5f, 1, 1}}},
    {.partition = 6,
     .energies = PositiveThenNegative,
     .airWall = AirWall{.at = {103, 0.75f, 78.5f}, .yaw = 90, .scale = {1.5f, 1, 1}}},
    {.partition = 7,
     .energies = PositiveThenNegative,
     .airWall = AirWall{.at = {131, 0.75f, 78.5f}, .yaw = 90, .scale = {1.5f, 1, 1}}},
    {.partition = 8,
     .energies = PositiveThenNegative,
     .airWall = AirWall{.at = {160, 0.75f, 78.5f}, .yaw = 90, .scale = {1.5f, 1, 1}}},
};

constexpr PositiveRow positive[] = {
    {.partition = 0, .at = {21, 0.7f, 14}},
    {.partition = 0, .at = {21, 0.7f, 19}},
    {.partition = 0, .at = {21, 0.7f, 24}},
    {.partition = 0, .at = {18, 0.7f, 33}},
    {.partition = 0, .at = {18, 0.7f, 38}},
    {.partition = 0, .at = {18, 0.7f, 43}},
    {.partition = 1, .at = {24, 0.7f, 55}},
    {.partition = 1, .at = {24, 0.7f, 60}},
    {.partition = 1, .at = {24, 0.7f, 65}},
    {.partition = 2, .at = {40.5f, 0.7f, 78.5f}},
    {.partition = 3, .at = {54, 0.7f, 78.5f}},
    {.partition = 3, .at = {59, 0.7f, 78.5f}},
    {.partition = 3, .at = {64, 0.7f, 78.5f}},
    {.partition = 4, .at = {76, 0.7f, 76.5f}},
    {.partition = 4, .at = {87, 4, 72}, .ref = 4},
    {.partition = 5, .at = {115, 3.5f, 81}, .ref = 3.5f},
    {.partition = 5, .at = {117, 2.38f, 81}, .ref = 2.38f},
    {.partition = 5, .at = {119, 1.28f, 81}, .ref = 1.28f},
    {.partition = 6, .at = {146, 1.28f, 78.5f}},
    {.partition = 6, .at = {149, 1.28f, 78.5f}},
    {.partition = 8, .at = {184.5f, 4.875f, 78.25f}, .ref = 4.875f},
    {.partition = 8, .at = {199.5f, 6, 73.5f}, .ref = 6},
    {.partition = 8, .at = {237.5f, 6, 69}, .ref = 6},
    {.partition = 8, .at = {252.5f, 6, 69}, .ref = 6},
    {.partition = 8, .at = {267.5f, 6, 69}, .ref = 6},
};

// Small negative energies, with the carriers that hold formations of them.
constexpr NegativeRow negative[] = {
    {.partition = 2, .at = {33, 0.7f, 77.5f}},
    {.partition = 2, .at = {33, 0.7f, 78.5f}},
    {.partition = 2, .at = {33, 0.7f, 79.5f}},
    {.partition = 2, .at = {38, 0.7f, 78.5f}},
    {.partition = 2, .at = {38, 0.7f, 77.5f}},
    {.partition = 2, .at = {38, 0.7f, 76.5f}},
    {.partition = 2, .at = {38, 0.7f, 75.5f}},
    {.partition = 2, .at = {43, 0.7f, 81.5f}},
    {.partition = 2, .at = {43, 0.7f, 80.5f}},
    {.partition = 2, .at = {43, 0.7f, 79.5f}},
    {.partition = 2, .at = {43, 0.7f, 78.5f}},
    {.partition = 3, .at = {51, 0.7f, 81.5f}},
    {.partition = 3, .at = {51, 0.7f, 80.5f}},
    {.partition = 3, .at = {51, 0.7f, 76.5f}},
    {.partition = 3, .at = {51, 0.7f, 75.5f}},
    {.partition = 4, .at = {83, 0.7f, 81.5f}},
    {.partition = 4, .at = {83, 0.7f, 79.5f}},
    {.partition = 4, .at = {83, 0.7f, 77.5f}},
    {.partition = 4, .at = {83, 0.7f, 75.5f}},
    {.partition = 4, .at = {87, 0.7f, 81.5f}},
    {.partition = 4, .at = {87, 0.7f, 79.5f}},
    {.partition = 4, .at = {87, 0.7f, 77.5f}},
    {.partition = 4, .at = {87, 0.7f, 75.5f}},
    {.partition = 4, .at = {91, 0.7f, 81.5f}},
    {.partition = 4, .at = {91, 0.7f, 79.5f}},
    {.partition = 4, .at = {91, 0.7f, 77.5f}},
    {.partition = 4, .at = {91, 0.7f, 75.5f}},
    {.partition = 5, .at = {108, 0.7f, 81.5f}},
    {.partition = 5, .at = {108, 0.7f, 79.5f}},
    {.partition = 5, .at = {108, 0.7f, 77.5f}},
    {.partition = 5, .at = {108, 0.7f, 75.5f}},
    {.partition = 5, .at = {112, 0.7f, 81.5f}},
    {.partition = 5, .at = {112, 0.7f, 79.5f}},
    {.partition = 5, .at = {112, 0.7f, 77.5f}},
    {.partition = 5, .at = {112, 0.7f, 75.5f}},
    {.partition = 5, .at = {116, 0.7f, 81.5f}},
    {.partition = 5, .at = {116, 0.7f, 79.5f}},
    {.partition = 5, .at = {116, 0.7f, 77.5f}},
    {.partition = 5, .at = {116, 0.7f, 75.5f}},
    {.partition = 6, .at = {143, 0.7f, 81.5f}},
    {.partition = 6, .at = {143, 0.7f, 80.5f}},
    {.partition = 6, .at = {143, 0.7f, 79.5f}},
    {.partition = 6, .at = {143, 0.7f, 78.5f}},
    {.partition = 6, .at = {143, 0.7f, 77.5f}},
    {.partition = 6, .at = {143, 0.7f, 76.5f}},
    {.partition = 6, .at = {143, 0.7f, 75.5f}},
    {.partition = 6, .at = {153, 0.7f, 81}},
    {.partition = 6, .at = {153, 0.7f, 80}},
    {.partition = 6, .at = {153, 0.7f, 76}},
    {.partition = 6, .at = {153, 0.7f, 77}},
    {.partition = 7, .at = {164, 0.7f, 81.5f}},
    {.partition = 7, .at = {164, 0.7f, 80.5f}},
    {.partition = 7, .at = {164, 0.7f, 79.5f}},
    {.partition = 7, .at = {164, 0.7f, 78.5f}},
    {.partition = 7, .at = {164, 0.7f, 77.5f}},
    {.partition = 7, .at = {164, 0.7f, 76.5f}},
    {.partition = 7, .at = {164, 0.7f, 75.5f}},
    {.partition = 8, .step = Carrier, .at = {230, 6, 69}, .rot = Yaw(90)},  // carrier 0
    {.partition = 8, .step = Formation, .carrier = 0, .formation = 1},
    {.partition = 8, .step = Carrier, .at = {245, 6, 69}, .rot = Yaw(90)},  // carrier 1
    {.partition = 8, .step = Formation, .carrier = 1, .formation = 1},
    {.partition = 8, .step = Carrier, .at = {260, 6, 69}, .rot = Yaw(90)},  // carrier 2
    {.partition = 8, .step = Formation, .carrier = 2, .formation = 1},
    {.partition = 8, .step = Carrier, .at = {275, 6, 69}, .rot = Yaw(90)},  // carrier 3
    {.partition = 8, .step = Formation, .carrier = 3, .formation = 1},
};

// A pad's partition is its parent, not always the stretch it stands in: pad 4 is at x 90, between
// the ends of partition 4's rails, but hangs in partition 5. Pads 3 and 4 make a detour, 135
// sending her towards -z to the bridge at z 72 and 45 back towards +z. Pads 9 and 11 do the same
// around the rings, leaving z 78 for z 69 and returning towards the goal. Between pad 10 at x 207
// and pad 11 at x 290 there is no other pad, only the four carriers with energies between them.
constexpr Pad pads[] = {
    {.at = {18, 1, 30}, .partition = 0},                     // pad 0
    {.at = {24, 1, 52}, .partition = 1},                     // pad 1
    {.at = {51, 1, 78.5f}, .yaw = 90, .partition = 3},       // pad 2
    {.at = {79, 1, 76.5f}, .yaw = 135, .partition = 4},      // pad 3
    {.at = {90, 4.7f, 72}, .yaw = 45, .partition = 5},       // pad 4
    {.at = {101, 1, 78.5f}, .yaw = 45, .partition = 5},      // pad 5
    {.at = {131.5f, 1, 78.5f}, .yaw = 90, .partition = 6},   // pad 6
    {.at = {153, 1, 78.5f}, .yaw = 90, .partition = 6},      // pad 7
    {.at = {177, 3.75f, 78.5f}, .yaw = 90, .partition = 7},  // pad 8
    {.at = {192, 6, 78}, .yaw = 135, .partition = 8},        // pad 9
    {.at = {207, 6, 69}, .yaw = 90, .partition = 8},         // pad 10
    {.at = {290, 6, 69}, .yaw = 45, .partition = 8},         // pad 11
};

// The first three bridges name no group, so they hang in their partitions and their positions read
// as world positions. The last two are in the frame of group 0, whose yaw of 90 turns local z into
// world x: the ramp at local z -4.78 lands at x 178 - 4.78 = 173.22, just beyond the rail that
// closes the course at x 173. Pad 8 stands over this group but hangs in partition 7, so moving the
// group here leaves the pad where it is.
constexpr BridgeRow bridges[] = {
    {.at = {87, 4, 72}, .rot = {90, 90, 0}, .scale = {1, 3, 1}, .sides = kAllSides, .partition = 4},
    {.at = {112.965f, 4, 81}, .rot = {90, 0, -90}, .sides = kAllButBack, .partition = 5},
    {.at = {117.57f, 2.07f, 81},
     .rot = {60, -90, 0},
     .scale = {1, 3, 1},
     .sides = kLeftAndRight,
     .partition = 5},
    {.step = Group, .at = {178, -2.75f, 78.5f}, .rot = Yaw(90), .partition = 7},  // group 0
    {.at = {0, -1.28f, -4.777214f},
     .rot = {60, 0, 0},
     .scale = {1, 2, 1},
     .sides = kLeftAndRight,
     .group = 0},
    {.at = {0, 0, -1.28f}, .rot = {90, 0, 0}, .sides = kAllButFront, .group = 0},
};

// The walled course turns only once, so there is one sign. It stands on the outer rail at z 82, at
// x 21, the middle of the corridor she comes up.
constexpr Sign signs[] = {
    {.at = {21, -1, 82}, .yaw = 180, .partition = 2},  // sign 0
};

// Switches and pads to switch off are left out and so are empty; the only switch is the puzzle
// switch in the setup. Negative rows are used only in partitions 2 to 8, whose builds all ask for
// them. Among those rows a formation names its carrier by index, so it has to follow the row that
// makes that carrier. The yaw of 90 on each carrier turns the upright ring across the course: for
// carrier 0, all eight points lie at x 230, between z 66.5 and 71.5, leaving the centre open along
// the line from pad 10.
constexpr LevelLayout layout = {
    .setup = setup,
    .checkpoints = checkpoints,
    .walls = walls,
    .builds = builds,
    .positive = positive,
    .negative = negative,
    .pads = pads,
    .bridges = bridges,
    .signs = signs,
};

}  // namespace

// This function is the only name here visible to other files. The arrays and the layout sit in an
// unnamed namespace, so they can carry the same names as those of Level 1 without clashing at link
// time.
const LevelLayout& Level02() {
    return layout;
}

// clang-format on
}  // namespace game::layouts
