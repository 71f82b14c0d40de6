// Level 3. West, north and east round two switch bridges and a ferry, to the goal box near (207, 126).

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

// The partition count has to agree with the tables below. Partitions 0 and 1 are placed with the
// level, and the six checkpoints and six builds cover 2 to 7: the last checkpoint has k = 5 and
// asks for 5 + 2 = 7. Adding a partition therefore means changing the count, the checkpoints and
// the builds together. The first air wall stands at x 21, midway between the corridor walls at 17
// and 25, and one unit inside their start at z 5. The goal lies inside the closed box that
// partition 7 builds.
constexpr Setup setup = {
    .timeLimit = 140,
    .partitions = 8,
    .stars = {.one = 6, .two = 18, .three = 27},
    .firstAirWall = {.at = {21, 0.75f, 6}, .scale = {2, 1, 1}},
    .puzzleSwitch = {121, 1, 131},
    .puzzleSwitchPartition = 6,
    .goal = {209, 1.97f, 126},
};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {
    {21, 0, 67}, {3, 0, 74}, {3, 0, 126}, {50, 0, 131}, {79, 0, 131}, {105, 0, 131},
};

// Each run starts at from and extends by length along its yaw: 0 goes toward +z, 90 toward +x, -90
// toward -x and 180 toward -z. In partition 2 the run from x 17 with yaw -90 and length 18 ends at
// 17 - 18 = -1, where the next run starts. Moving one end means changing the neighbour too, or a
// corner opens. Partition 3 also has a pocket, x 7 to 11 and z 122 to 126, around the Medium
// energy at (9, 124). The gaps at z 78 to 89 and x 7 to 19 are left for bridge groups 0 and 1.
constexpr Wall walls[] = {
    // partition 0, placed with the level
    {.kind = StarOne, .from = {17, 0.7f, 5}, .length = 25},
    {.kind = StarOne, .from = {25, 0.7f, 5}, .length = 25},
    {.kind = StarOne, .from = {17, 0.7f, 30}, .length = 25},
    {.kind = StarOne, .from = {25, 0.7f, 30}, .length = 25},
    // partition 1, placed with the level
    {.kind = StarOne, .from = {17, 0.7f, 55}, .length = 16, .partition = 1},
    {.kind = StarOne, .from = {25, 0.7f, 55}, .length = 23, .partition = 1},
    // partition 2
    {.kind = StarOne, .from = {17, 0.7f, 71}, .yaw = -90, .length = 18, .partition = 2},
    {.kind = StarOne, .from = {25, 0.7f, 78}, .yaw = -90, .length = 26, .partition = 2},
    {.kind = Plain, .from = {-1, 0.7f, 71}, .length = 7, .partition = 2},
    // partition 3
    {.kind = Plain, .from = {7, 0.7f, 89}, .yaw = -90, .length = 8, .partition = 3},
    {.kind = StarOne, .from = {-1, 0.7f, 89}, .length = 18, .partition = 3},
    {.kind = StarOne, .from = {7, 0.7f, 89}, .length = 18, .partition = 3},
    {.kind = StarOne, .from = {-1, 0.7f, 107}, .length = 27, .partition = 3},
    {.kind = Plain, .from = {7, 0.7f, 107}, .length = 15, .partition = 3},
    {.kind = Plain, .from = {7, 0.7f, 122}, .yaw = 90, .length = 4, .partition = 3},
    {.kind = Plain, .from = {11, 0.7f, 122}, .length = 4, .partition = 3},
    {.kind = Plain, .from = {11, 0.7f, 126}, .yaw = -90, .length = 4, .partition = 3},
    {.kind = StarOne, .from = {7, 0.7f, 126}, .length = 8, .partition = 3},
    {.kind = Plain, .from = {-1, 0.7f, 134}, .yaw = 90, .length = 8, .partition = 3},
    // partition 4
    {.kind = Plain, .from = {19, 0.7f, 128}, .length = 6, .partition = 4},
    {.kind = StarOne, .from = {19, 0.7f, 134}, .yaw = 90, .length = 20, .partition = 4},
    {.kind = StarOne, .from = {19, 0.7f, 128}, .yaw = 90, .length = 20, .partition = 4},
    {.kind = StarOne, .from = {39, 0.7f, 134}, .yaw = 90, .length = 20, .partition = 4},
    {.kind = StarOne, .from = {39, 0.7f, 128}, .yaw = 90, .length = 20, .partition = 4},
    // partition 5
    {.kind = StarOne, .from = {59, 0.7f, 134}, .yaw = 90, .length = 25, .partition = 5},
    {.kind = StarOne, .from = {59, 0.7f, 128}, .yaw = 90, .length = 25, .partition = 5},
    // partition 6
    {.kind = StarOne, .from = {84, 0.7f, 134}, .yaw = 90, .length = 20, .partition = 6},
    {.kind = StarOne, .from = {84, 0.7f, 128}, .yaw = 90, .length = 20, .partition = 6},
    {.kind = StarOne, .from = {104, 0.7f, 134}, .yaw = 90, .length = 20, .partition = 6},
    {.kind = StarOne, .from = {104, 0.7f, 128}, .yaw = 90, .length = 20, .partition = 6},
    {.kind = Plain, .from = {124, 0.7f, 128}, .length = 6, .partition = 6},
    // partition 7
    {.kind = StarOne, .from = {212, 0.7f, 129}, .yaw = -90, .length = 10, .partition = 7},
    {.kind = StarOne, .from = {202, 0.7f, 129}, .yaw = 180, .length = 6, .partition = 7},
    {.kind = StarOne, .from = {202, 0.7f, 123}, .yaw = 90, .length = 10, .partition = 7},
    {.kind = StarOne, .from = {212, 0.7f, 123}, .length = 6, .partition = 7},
};

// After its walls, each partition build places energies and may move the air wall.
constexpr Build builds[] = {
    {.partition = 2,
     .energies = PositiveThenNegative,
     .airWall = AirWall{.at = {21, 0.75f, 55}, .scale = {2, 1, 1}}},
    {.partition = 3,
     .energies = PositiveThenNegative,
     .airWall = AirWall{.at = {16, 0.75f, 74}, .yaw = -90, .scale = {2, 1, 1}}},
    {.partition = 4,
     .energies = PositiveThenNegative,
     .airWall = AirWall{.at = {3, 0.75f, 109}, .scale = {2, 1, 1}}},
    {.partition = 5,
     .energies = PositiveThenNegative,
     .airWall = AirWall{.at = {30, 0.75f, 131}, .yaw = 90, .scale = {2, 1, 1}}},
    {.partition = 6,
     .energies = PositiveThenNegative,
     .airWall = AirWall{.at = {60, 0.75f, 131}, .yaw = 90, .scale = {2, 1, 1}}},
    {.partition = 7,
     .energies = PositiveThenNegative,
     .airWall = AirWall{.at = {85, 0.75f, 131}, .yaw = 90, .scale = {2, 1, 1}}},
};

// Rows at floor height 0.7 leave ref out, while raised rows repeat their y in it, so the two
// values must be changed together. The partition 4 diagonal keeps x + z at 158, halfway between
// the edges of the two negative triangles, where the sums are 156 and 160. In partition 7 each x
// is halfway between two neighbouring pads. The first row is the midpoint of pads 6 and 7 on all
// three axes: x (128 + 143) / 2 = 135.5, y (3.75 + 7) / 2 = 5.375, z (131 + 126) / 2 = 128.5.
constexpr PositiveRow positive[] = {
    {.partition = 0, .at = {20, 0.7f, 16}},
    {.partition = 0, .at = {22, 0.7f, 21}},
    {.partition = 0, .at = {20, 0.7f, 26}},
    {.partition = 0, .at = {21, 0.7f, 32}},
    {.partition = 0, .at = {21, 0.7f, 37}},
    {.partition = 0, .at = {21, 0.7f, 42}},
    {.partition = 1, .at = {21, 0.7f, 51}},
    {.partition = 1, .at = {21, 0.7f, 56}},
    {.partition = 1, .at = {21, 0.7f, 61}},
    {.partition = 2, .at = {13, 0.7f, 72}},
    {.partition = 2, .at = {8, 0.7f, 73}},
    {.partition = 3, .kind = Medium, .at = {3, 0.7f, 97}},
    {.partition = 3, .at = {6, 0.7f, 106}},
    {.partition = 3, .at = {6, 0.7f, 111}},
    {.partition = 3, .kind = Medium, .at = {9, 0.7f, 124}},
    {.partition = 4, .at = {25.5f, 0.7f, 132.5f}},
    {.partition = 4, .at = {26.5f, 0.7f, 131.5f}},
    {.partition = 4, .at = {27.5f, 0.7f, 130.5f}},
    {.partition = 4, .at = {28.5f, 0.7f, 129.5f}},
    {.partition = 4, .at = {38, 0.7f, 131}},
    {.partition = 4, .at = {51, 0.7f, 131}},
    {.partition = 5, .at = {62, 0.7f, 129}},
    {.partition = 5, .at = {71, 2.75f, 133}, .ref = 2.75f},
    {.partition = 6, .kind = Medium, .at = {118, 0.7f, 131}},
    {.partition = 7, .at = {135.5f, 5.375f, 128.5f}, .ref = 5.375f},
    {.partition = 7, .at = {150.5f, 7, 131}, .ref = 7},
    {.partition = 7, .at = {165.5f, 7, 128.5f}, .ref = 7},
    {.partition = 7, .at = {180.5f, 7, 131}, .ref = 7},
};

// Small negative energies, with the carriers that hold formations of them.
constexpr NegativeRow negative[] = {
    {.partition = 2, .at = {13, 0.7f, 77}},
    {.partition = 2, .at = {13, 0.7f, 76}},
    {.partition = 2, .at = {13, 0.7f, 75}},
    {.partition = 2, .at = {13, 0.7f, 74}},
    {.partition = 2, .at = {13, 0.7f, 73}},
    {.partition = 3, .at = {0, 0.7f, 102}},
    {.partition = 3, .at = {1, 0.7f, 102}},
    {.partition = 3, .at = {2, 0.7f, 102}},
    {.partition = 3, .at = {3, 0.7f, 102}},
    {.partition = 3, .at = {4, 0.7f, 102}},
    {.partition = 3, .at = {0, 0.7f, 104}},
    {.partition = 3, .at = {1, 0.7f, 104}},
    {.partition = 3, .at = {2, 0.7f, 104}},
    {.partition = 3, .at = {3, 0.7f, 104}},
    {.partition = 3, .at = {4, 0.7f, 104}},
    {.partition = 3, .at = {0, 0.7f, 129}},
    {.partition = 3, .at = {1, 0.7f, 129}},
    {.partition = 3, .at = {2, 0.7f, 129}},
    {.partition = 3, .at = {2, 0.7f, 130}},
    {.partition = 3, .at = {2, 0.7f, 131}},
    {.partition = 4, .at = {25, 0.7f, 129}},
    {.partition = 4, .at = {25, 0.7f, 130}},
    {.partition = 4, .at = {25, 0.7f, 131}},
    {.partition = 4, .at = {26, 0.7f, 129}},
    {.partition = 4, .at = {26, 0.7f, 130}},
    {.partition = 4, .at = {27, 0.7f, 129}},
    {.partition = 4, .at = {27, 0.7f, 133}},
    {.partition = 4, .at = {28, 0.7f, 133}},
    {.partition = 4, .at = {28, 0.7f, 132}},
    {.partition = 4, .at = {29, 0.7f, 133}},
    {.partition = 4, .at = {29, 0.7f, 132}},
    {.partition = 4, .at = {29, 0.7f, 131}},
    {.partition = 5, .at = {69, 0.7f, 129}},
    {.partition = 5, .at = {69, 0.7f, 130}},
    {.partition = 5, .at = {69, 0.7f, 131}},
    {.partition = 5, .at = {69, 0.7f, 132}},
    {.partition = 5, .at = {69, 0.7f, 133}},
    {.partition = 5, .at = {70, 0.7f, 129}},
    {.partition = 5, .at = {70, 0.7f, 130}},
    {.partition = 5, .at = {70, 0.7f, 131}},
    {.partition = 5, .at = {70, 0.7f, 132}},
    {.partition = 5, .at = {70, 0.7f, 133}},
    {.partition = 5, .at = {71, 0.7f, 129}},
    {.partition = 5, .at = {71, 0.7f, 130}},
    {.partition = 5, .at = {71, 0.7f, 131}},
    {.partition = 5, .at = {71, 0.7f, 132}},
    {.partition = 5, .at = {71, 0.7f, 133}},
    {.partition = 7, .step = Carrier, .at = {135.5f, 7, 128.5f}, .rot = Yaw(90)},  // carrier 0
    {.partition = 7, .step = Formation, .carrier = 0, .formation = 2},
    {.partition = 7, .step = Carrier, .at = {150.5f, 7, 131}, .rot = Yaw(90)},  // carrier 1
    {.partition = 7, .step = Formation, .carrier = 1, .formation = 2},
    {.partition = 7, .step = Carrier, .at = {165.5f, 7, 128.5f}, .rot = Yaw(90)},  // carrier 2
    {.partition = 7, .step = Formation, .carrier = 2, .formation = 2},
    {.partition = 7, .step = Carrier, .at = {180.5f, 7, 131}, .rot = Yaw(90)},  // carrier 3
    {.partition = 7, .step = Formation, .carrier = 3, .formation = 2},
};

// The pad numbers in the trailing comments are row positions counted from 0, so a row inserted in
// the middle shifts the later ones. Pads 6 to 10 form a chain with 15 units of x between
// neighbours. From pad 7 on, z alternates between 126 with yaw 45 and 136 with yaw 135, so each
// pad points across to the side where the next stands, and pad 10 points back toward the goal box
// at z 123 to 129. Moving a pad in this chain also calls for moving the energies and carriers
// placed between the pads.
constexpr Pad pads[] = {
    {.at = {21, 1, 30}, .partition = 0},                    // pad 0
    {.at = {21, 1, 49}, .partition = 1},                    // pad 1
    {.at = {6, 1, 102}, .partition = 3},                    // pad 2
    {.at = {33, 1, 130}, .yaw = 45, .partition = 4},        // pad 3
    {.at = {46, 1, 132}, .yaw = 135, .partition = 4},       // pad 4
    {.at = {89, 1, 131}, .yaw = 90, .partition = 6},        // pad 5
    {.at = {128, 3.75f, 131}, .yaw = 135, .partition = 6},  // pad 6
    {.at = {143, 7, 126}, .yaw = 45, .partition = 7},       // pad 7
    {.at = {158, 7, 136}, .yaw = 135, .partition = 7},      // pad 8
    {.at = {173, 7, 126}, .yaw = 45, .partition = 7},       // pad 9
    {.at = {188, 7, 136}, .yaw = 135, .partition = 7},      // pad 10
};

// Switches 0 and 1 stand in the rooms that bridge groups 0 and 1 lead out of, and share their
// partitions. An L of negative energies closes the south and east sides of switch 1, at z 129 and
// x 2, which leaves the way in along the north wall at z 134. Switch 2 is raised: its y of 3.75 is
// one above the listed bridge at 2.75, just as floor switches use y 1. The puzzle switch is not in
// this table but in setup.
constexpr Switch switches[] = {
    {.at = {3, 1, 74}, .partition = 2},        // switch 0
    {.at = {0, 1, 131}, .partition = 3},       // switch 1
    {.at = {68, 3.75f, 129}, .partition = 5},  // switch 2
};

// A Group or ListedBridge row opens the next group number, and the pieces that name it give
// offsets from it instead of world positions. One unit of scale is 2.56 long. A deck of scale 2
// thus reaches 2.56 from its centre, and a ramp tilted 30 degrees from level adds a half run of
// 2.56 * cos 30 = 2.217, giving the 4.777 offset, with a half drop of 1.28. Under group 2 the
// parent is itself turned 90 about x, so the run lies in y: 1.28 + 2.217 = 3.497. The ungrouped
// pieces of partition 5 use world coordinates.
constexpr BridgeRow bridges[] = {
    {.step = Group, .at = {3, -2.75f, 84}, .partition = 2},  // group 0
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
    {.step = Group, .at = {13, -2.75f, 131}, .rot = Yaw(90), .partition = 3},  // group 1
    {.at = {0, -1.28f, -4.777214f},
     .rot = {60, 0, 0},
     .scale = {1, 2, 1},
     .sides = kLeftAndRight,
     .group = 1},
    {.at = {0, 0, 0}, .rot = {90, 0, 0}, .scale = {1, 2, 1}, .sides = kLeftAndRight, .group = 1},
    {.at = {0, -1.28f, 4.775795f},
     .rot = {60, -180, 0},
     .scale = {1, 2, 1},
     .sides = kLeftAndRight,
     .group = 1},
    {.step = ListedBridge,
     .at = {68.72f, 2.75f, 129},
     .rot = {90, 90, 0},
     .sides = kAllButFront,
     .partition = 5},  // group 2
    {.at = {0, -3.497215f, 1.28f},
     .rot = {-30, 0, 0},
     .scale = {1, 2, 1},
     .sides = kLeftAndRight,
     .group = 2},
    {.at = {71.28f, 2.75f, 133}, .rot = {90, 0, 90}, .sides = kLeftAndRight, .partition = 5},
    {.at = {74.77721f, 1.469999f, 133},
     .rot = {60, -90, 0},
     .scale = {1, 2, 1},
     .sides = kLeftAndRight,
     .partition = 5},
    {.step = Group, .at = {129, -2.75f, 131}, .rot = Yaw(90), .partition = 6},  // group 3
    {.at = {0, -1.28f, -4.777214f},
     .rot = {60, 0, 0},
     .scale = {1, 2, 1},
     .sides = kLeftAndRight,
     .group = 3},
    {.at = {0, 0, -1.28f}, .rot = {90, 0, 0}, .sides = kAllButFront, .group = 3},
};

// Each sign stands on the wall faced where the route turns. Sign 0 is on the z 78 wall, where the
// corridor bends west. Sign 1 is on the x -1 wall, where the way goes north over group 0. Sign 2
// is on the z 134 wall, where it goes east over group 1. If one of those walls moves, its sign has
// to move with it.
constexpr Sign signs[] = {
    {.at = {21, -1, 78}, .partition = 2},              // sign 0
    {.at = {-1, -1, 74}, .yaw = 90, .partition = 2},   // sign 1
    {.at = {3, -1, 134}, .yaw = 180, .partition = 3},  // sign 2
};

// The tables differ in length from level to level while the layout type stays the same, so this
// object refers to the arrays rather than holding their rows. That works because they are
// constants at namespace scope and live as long as the program. Designated initializers must keep
// the order in which the members are declared, so these lines cannot be rearranged freely.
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

// This is the one name here with external linkage. The tables sit in an unnamed namespace, which
// lets every level file reuse names such as walls and layout without a clash at link time.
const LevelLayout& Level03() {
    return layout;
}

// clang-format on
}  // namespace game::layouts
