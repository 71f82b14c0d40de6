// Level 16. Walled organ blocks that slide, a glass corridor and a twisting glass slope.

#include "game/levels/introspection/layouts/PlacementRows.h"

// clang-format off: the rows are laid out by hand, one entry to a line or two.
namespace game::layouts {
namespace {

using enum Step;

// The switch at {36, 8, 218} stands close to checkpoint 3 at z 216 and bridge group 0 at z 217, so
// the three have to move together, and puzzleSwitchPartition must stay equal to the partition that
// the bridge rows name as their parent. Partition 4 is asked for one checkpoint earlier, at z 136,
// so its build is requested before she gets to the switch. The route shifts from x 21 to x 36 by
// then, and the goal follows: the end walls span x 33 to 39 and z 347 to 357, which puts it in the
// middle of their width and 7 past the near wall.
constexpr Setup setup = {
    .timeLimit = 155,
    .partitions = 6,
    .stars = {.one = 4, .two = 9, .three = 14},
    .firstAirWall = {.at = {21, 0.75f, 6}, .scale = {1.5f, 1, 1}},
    .puzzleSwitch = {36, 8, 218},
    .puzzleSwitchPartition = 4,
    .goal = {36, 1.97f, 354},
};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {
    {21, 7, 58},
    {21, 7, 98.5f},
    {21, 7, 136},
    {36, 7, 216},
};

// Partitions 0 and 1, placed with the level before the others are lowered.
constexpr Row start[] = {
    {.step = StarOneWall, .at = {17, 0.7f, 5}, .scale = Length(20)},
    {.step = StarOneWall, .at = {25, 0.7f, 5}, .scale = Length(20)},
    {.step = Obstacle, .at = {25, 0.7f, 25}, .rot = Yaw(-90), .scale = Length(8)},
    {.step = Carrier, .at = {21, 17, 144}, .parent = InPartition(1)},  // carrier 0
    {.step = TransparentObstacle, .at = {21, 3.5f, 36.5f}, .scale = {2, 7, 3}, .parent = InPartition(1)},
    {.step = Carrier, .at = {21, 3.5f, 48.5f}, .parent = InPartition(1), .flags = 1},  // carrier 1, flag 0
    {.step = OrganObstacle, .scale = {2, 7, 21}, .parent = OnCarrier(1)},
};

// Partition 2, when she reaches checkpoint 0.
constexpr Row build2[] = {
    {.step = TransparentObstacle, .at = {21, 3.5f, 79}, .scale = {5, 7, 3}, .parent = InPartition(2)},
    {.step = Carrier, .at = {21, 3.5f, 91}, .parent = InPartition(2), .flags = 1},  // carrier 3, flag 1
    {.step = OrganObstacle, .scale = {5, 7, 21}, .parent = OnCarrier(3)},
    {.step = NegativeEnergies},
    {.step = PositiveEnergies},
    {.step = AirWall, .at = {21, -10, 76}, .scale = {2, 1, 1}},
};

// Partition 3, when she reaches checkpoint 1.
constexpr Row build3[] = {
    {.step = NegativeEnergies},
    {.step = PositiveEnergies},
};

// Partition 4, when she reaches checkpoint 2.
constexpr Row build4[] = {
    {.step = TransparentObstacle, .at = {21, 3.5f, 166}, .scale = {5, 7, 3}, .parent = InPartition(4)},
    {.step = Carrier, .at = {21, 3.5f, 178}, .parent = InPartition(4), .flags = 1},  // carrier 4, flag 2
    {.step = OrganObstacle, .scale = {5, 7, 21}, .parent = OnCarrier(4)},
    {.step = NegativeEnergies},
    {.step = PositiveEnergies},
};

// Partition 5, when she reaches checkpoint 3.
constexpr Row build5[] = {
    {.step = TransparentObstacle, .at = {36, 5, 254}, .scale = {8, 0.5f, 16}, .parent = InPartition(5)},
    {.step = TransparentObstacle,
     .at = {29, 8, 270},
     .rot = {0, 0, -45},
     .scale = {8, 0.5f, 16},
     .parent = InPartition(5)},
    {.step = TransparentObstacle,
     .at = {26, 15, 286},
     .rot = {0, 0, 90},
     .scale = {8, 0.5f, 16},
     .parent = InPartition(5)},
    {.step = TransparentObstacle,
     .at = {29, 22, 302},
     .rot = {0, 0, 45},
     .scale = {8, 0.5f, 16},
     .parent = InPartition(5)},
    {.step = TransparentObstacle, .at = {36, 25, 318}, .scale = {8, 0.5f, 16}, .parent = InPartition(5)},
    {.step = StarOneWall,
     .at = {33, 0.7f, 357},
     .rot = Yaw(180),
     .scale = Length(10),
     .parent = InPartition(5)},
    {.step = StarOneWall,
     .at = {33, 0.7f, 347},
     .rot = Yaw(90),
     .scale = Length(6),
     .parent = InPartition(5)},
    {.step = StarOneWall, .at = {39, 0.7f, 347}, .scale = Length(10), .parent = InPartition(5)},
    {.step = StarOneWall,
     .at = {39, 0.7f, 357},
     .rot = Yaw(-90),
     .scale = Length(6),
     .parent = InPartition(5)},
};

// In build4 the carrier has to be made before NegativeEnergies, because four negative rows hang on
// carrier 4 and their positions are offsets from it: {2, 4.5, 0} on {21, 3.5, 178} gives {23, 8,
// 178}, which is 1 above the top of the block at 3.5 + 3.5 = 7. build3 makes no carrier, neither
// in its steps nor through its energy rows, so number 4 follows directly on carrier 3 of build2.
// build5 asks for no energies, and no row is tagged 5; an energy added for partition 5 would need
// the matching step there as well.
constexpr PartitionBuild builds[] = {
    {.partition = 2, .steps = build2},
    {.partition = 3, .steps = build3},
    {.partition = 4, .steps = build4},
    {.partition = 5, .steps = build5},
};

// Small negative energies, with the carriers some of them hang on.
constexpr Row negative[] = {
    {.partition = 0, .step = Carrier, .at = {21, 1, 18}},  // carrier 2
    {.partition = 0, .step = SmallNegative, .parent = OnCarrier(2)},
    {.partition = 0, .step = SmallNegative, .at = {1.5f, 0, 0}, .parent = OnCarrier(2)},
    {.partition = 0, .step = SmallNegative, .at = {3, 0, 0}, .parent = OnCarrier(2)},
    {.partition = 0, .step = SmallNegative, .at = {0, 0, 1.5f}, .parent = OnCarrier(2)},
    {.partition = 0, .step = SmallNegative, .at = {0, 0, 3}, .parent = OnCarrier(2)},
    {.partition = 1, .step = SmallNegative, .at = {21, 0.7f, 43}, .parent = InPartition(1), .ref = 7},
    {.partition = 1, .step = SmallNegative, .at = {21, 0.7f, 49}, .parent = InPartition(1), .ref = 7},
    {.partition = 1, .step = SmallNegative, .at = {21, 0.7f, 55}, .parent = InPartition(1), .ref = 7},
    {.partition = 2, .step = SmallNegative, .at = {23, 0.7f, 83}, .parent = InPartition(2), .ref = 7},
    {.partition = 2, .step = SmallNegative, .at = {21, 0.7f, 83}, .parent = InPartition(2), .ref = 7},
    {.partition = 2, .step = SmallNegative, .at = {21, 0.7f, 85}, .parent = InPartition(2), .ref = 7},
    {.partition = 2, .step = SmallNegative, .at = {21, 0.7f, 87}, .parent = InPartition(2), .ref = 7},
    {.partition = 2, .step = SmallNegative, .at = {23, 0.7f, 87}, .parent = InPartition(2), .ref = 7},
    {.partition = 2, .step = SmallNegative, .at = {19, 0.7f, 90}, .parent = InPartition(2), .ref = 7},
    {.partition = 2, .step = SmallNegative, .at = {21, 0.7f, 90}, .parent = InPartition(2), .ref = 7},
    {.partition = 2, .step = SmallNegative, .at = {21, 0.7f, 92}, .parent = InPartition(2), .ref = 7},
    {.partition = 2, .step = SmallNegative, .at = {21, 0.7f, 94}, .parent = InPartition(2), .ref = 7},
    {.partition = 2, .step = SmallNegative, .at = {19, 0.7f, 94}, .parent = InPartition(2), .ref = 7},
    {.partition = 2, .step = SmallNegative, .at = {21, 0.7f, 97}, .parent = InPartition(2), .ref = 7},
    {.partition = 2, .step = SmallNegative, .at = {22.5f, 0.7f, 97}, .parent = InPartition(2), .ref = 7},
    {.partition = 2, .step = SmallNegative, .at = {22.5f, 0.7f, 98.5f}, .parent = InPartition(2), .ref = 7},
    {.partition = 2, .step = SmallNegative, .at = {22.5f, 0.7f, 100}, .parent = InPartition(2), .ref = 7},
    {.partition = 2, .step = SmallNegative, .at = {19.5f, 0.7f, 97}, .parent = InPartition(2), .ref = 7},
    {.partition = 2, .step = SmallNegative, .at = {19.5f, 0.7f, 98.5f}, .parent = InPartition(2), .ref = 7},
    {.partition = 2, .step = SmallNegative, .at = {19.5f, 0.7f, 100}, .parent = InPartition(2), .ref = 7},
    {.partition = 2, .step = SmallNegative, .at = {21, 0.7f, 100}, .parent = InPartition(2), .ref = 7},
    {.partition = 3, .step = SmallNegative, .at = {19.5f, 0.7f, 135}, .parent = InPartition(3), .ref = 7},
    {.partition = 3, .step = SmallNegative, .at = {21, 0.7f, 135}, .parent = InPartition(3), .ref = 7},
    {.partition = 3, .step = SmallNegative, .at = {22.5f, 0.7f, 135}, .parent = InPartition(3), .ref = 7},
    {.partition = 3, .step = SmallNegative, .at = {19.5f, 0.7f, 139}, .parent = InPartition(3), .ref = 7},
    {.partition = 3, .step = SmallNegative, .at = {21, 0.7f, 139}, .parent = InPartition(3), .ref = 7},
    {.partition = 3, .step = SmallNegative, .at = {22.5f, 0.7f, 139}, .parent = InPartition(3), .ref = 7},
    {.partition = 3, .step = SmallNegative, .at = {19.5f, 0.7f, 140}, .parent = InPartition(3), .ref = 7},
    {.partition = 3, .step = SmallNegative, .at = {21, 0.7f, 140}, .parent = InPartition(3), .ref = 7},
    {.partition = 3, .step = SmallNegative, .at = {22.5f, 0.7f, 140}, .parent = InPartition(3), .ref = 7},
    {.partition = 4, .step = SmallNegative, .at = {19, 0.7f, 171}, .parent = InPartition(4), .ref = 7},
    {.partition = 4, .step = SmallNegative, .at = {20, 0.7f, 172}, .parent = InPartition(4), .ref = 7},
    {.partition = 4, .step = SmallNegative, .at = {21, 0.7f, 173}, .parent = InPartition(4), .ref = 7},
    {.partition = 4, .step = SmallNegative, .at = {22, 0.7f, 174}, .parent = InPartition(4), .ref = 7},
    {.partition = 4, .step = SmallNegative, .at = {2, 4.5f, 0}, .parent = OnCarrier(4)},
    {.partition = 4, .step = SmallNegative, .at = {1, 4.5f, 1}, .parent = OnCarrier(4)},
    {.partition = 4, .step = SmallNegative, .at = {0, 4.5f, 2}, .parent = OnCarrier(4)},
    {.partition = 4, .step = SmallNegative, .at = {-1, 4.5f, 3}, .parent = OnCarrier(4)},
    {.partition = 4, .step = SmallNegative, .at = {19, 0.7f, 185}, .parent = InPartition(4), .ref = 7},
    {.partition = 4, .step = SmallNegative, .at = {20.5f, 0.7f, 185}, .parent = InPartition(4), .ref = 7},
    {.partition = 4, .step = SmallNegative, .at = {22, 0.7f, 185}, .parent = InPartition(4), .ref = 7},
};

// Positive energies; a row on a carrier finds it made already.
constexpr Row positive[] = {
    {.partition = 0, .step = SmallPositive, .at = {1.75f, 0, 1.75f}, .parent = OnCarrier(2)},
    {.partition = 1, .step = SmallPositive, .at = {21, 0.7f, 40}, .parent = InPartition(1), .ref = 7},
    {.partition = 1, .step = SmallPositive, .at = {21, 0.7f, 46}, .parent = InPartition(1), .ref = 7},
    {.partition = 1, .step = SmallPositive, .at = {21, 0.7f, 52}, .parent = InPartition(1), .ref = 7},
    {.partition = 2, .step = SmallPositive, .at = {22.5f, 0.7f, 85}, .parent = InPartition(2), .ref = 7},
    {.partition = 2, .step = MediumPositive, .at = {19.5f, 0.7f, 92}, .parent = InPartition(2), .ref = 7},
    {.partition = 3, .step = SmallPositive, .at = {19.5f, 0.7f, 130}, .parent = InPartition(3), .ref = 7},
    {.partition = 3, .step = SmallPositive, .at = {21, 0.7f, 130}, .parent = InPartition(3), .ref = 7},
    {.partition = 3, .step = SmallPositive, .at = {22.5f, 0.7f, 130}, .parent = InPartition(3), .ref = 7},
    {.partition = 3, .step = MediumPositive, .at = {21, 0.7f, 142}, .parent = InPartition(3), .ref = 7},
    {.partition = 4, .step = SmallPositive, .at = {21, 0.7f, 176}, .parent = InPartition(4), .ref = 7},
    {.partition = 4, .step = MediumPositive, .at = {21, 0.7f, 183}, .parent = InPartition(4), .ref = 7},
};

// Pads 6 to 10 follow the five glass slabs of build5 and share their z: 254, 270, 286, 302 and
// 318, 16 apart like the slabs are long. As the slabs roll, the pads change sides: pad 6 is above
// its slab, y 6 against 5, pad 8 is beside the upright one, x 27 against 26, and pad 10 is under
// the last, y 21 against 25. The sign of a yaw follows the side of the next pad, so pad 6 has -45
// because pad 7 lies 7 lower in x. The angle is no exact bearing: 7 across and 16 along would be
// about 24 degrees.
constexpr Row pads[] = {
    {.step = Pad, .at = {21, 1, 23}},                                              // pad 0
    {.step = Pad, .at = {21, 8, 58}, .parent = InPartition(1)},                    // pad 1
    {.step = Pad, .at = {21, 8, 98.5f}, .parent = InPartition(2)},                 // pad 2
    {.step = Pad, .at = {21, 8, 144}, .parent = InPartition(3)},                   // pad 3
    {.step = Pad, .at = {22, 8, 187}, .rot = Yaw(45), .parent = InPartition(3)},   // pad 4
    {.step = Pad, .at = {36, 8, 224}, .parent = InPartition(4)},                   // pad 5
    {.step = Pad, .at = {36, 6, 254}, .rot = Yaw(-45), .parent = InPartition(5)},  // pad 6
    {.step = Pad, .at = {29, 9, 270}, .parent = InPartition(5)},                   // pad 7
    {.step = Pad, .at = {27, 16, 286}, .parent = InPartition(5)},                  // pad 8
    {.step = Pad, .at = {29, 17, 302}, .rot = Yaw(45), .parent = InPartition(5)},  // pad 9
    {.step = Pad, .at = {36, 21, 318}, .parent = InPartition(5)},                  // pad 10
};

// Bridges, bridge groups, carriers and walls made with the level.
constexpr Row dynamic[] = {
    {.step = TransparentWall, .at = {21, 5, 35}, .scale = {2, 10, 0.1f}, .parent = InPartition(1)},
    {.step = TransparentWall,
     .at = {20, 5, 47},
     .rot = Yaw(90),
     .scale = {24, 10, 0.1f},
     .parent = InPartition(1)},
    {.step = TransparentWall, .at = {21, 5, 59}, .scale = {2, 10, 0.1f}, .parent = InPartition(1)},
    {.step = TransparentWall,
     .at = {22, 5, 47},
     .rot = Yaw(90),
     .scale = {24, 10, 0.1f},
     .parent = InPartition(1)},
    {.step = TransparentWall, .at = {21, 5, 77.5f}, .scale = {5, 10, 0.1f}, .parent = InPartition(2)},
    {.step = TransparentWall,
     .at = {18.5f, 5, 89.5f},
     .rot = Yaw(90),
     .scale = {24, 10, 0.1f},
     .parent = InPartition(2)},
    {.step = TransparentWall, .at = {21, 5, 101.5f}, .scale = {5, 10, 0.1f}, .parent = InPartition(2)},
    {.step = TransparentWall,
     .at = {23.5f, 5, 89.5f},
     .rot = Yaw(90),
     .scale = {24, 10, 0.1f},
     .parent = InPartition(2)},
    {.step = Bridge,
     .at = {21, 7, 136},
     .rot = {90, 0, 0},
     .scale = {3, 8, 1},
     .parent = InPartition(3),
     .sides = kAllSides},
    {.step = TransparentWall, .at = {21, 5, 164.5f}, .scale = {5, 10, 0.1f}, .parent = InPartition(4)},
    {.step = TransparentWall,
     .at = {18.5f, 5, 176.5f},
     .rot = Yaw(90),
     .scale = {24, 10, 0.1f},
     .parent = InPartition(4)},
    {.step = TransparentWall, .at = {21, 5, 188.5f}, .scale = {5, 10, 0.1f}, .parent = InPartition(4)},
    {.step = TransparentWall,
     .at = {23.5f, 5, 176.5f},
     .rot = Yaw(90),
     .scale = {24, 10, 0.1f},
     .parent = InPartition(4)},
    {.step = Bridge,
     .at = {36, 7, 217},
     .rot = {90, 0, 0},
     .scale = {1, 3, 1},
     .parent = InPartition(4),
     .joins = true,
     .sides = kAllSides},  // bridge group 0
    {.step = Bridge,
     .at = {36, -1, 223.4f},
     .rot = {90, 0, 0},
     .scale = {1, 2, 1},
     .parent = InPartition(4),
     .joins = true,
     .sides = kAllButFront},  // bridge group 1
};

// The glass walls in dynamic are made with the level, while the blocks they enclose come from
// start, build2 and build4, so their measures have to be kept in step across tables. In partition
// 1 the long walls are 24 long about z 47 and reach from 35 to 59. Inside, the glass block of
// depth 3 at z 36.5 fills 35 to 38 and the organ block of depth 21 at z 48.5 fills 38 to 59.
// Partitions 2 and 4 repeat the pattern from z 77.5 and 164.5. The blocks reach y 7 and the walls
// y 10, so the walls stand 3 above the tops.
constexpr SetLayout layout = {
    .setup = setup,
    .checkpoints = checkpoints,
    .start = start,
    .builds = builds,
    .negative = negative,
    .positive = positive,
    .pads = pads,
    .dynamic = dynamic,
};

}  // namespace

// This is the one name the file gives to the rest of the program. The tables sit in an unnamed
// namespace and so have internal linkage, which lets other level files use names such as setup,
// start and build2 for their own data without a clash at link time. Moving a table out of that
// namespace would not by itself share it, since a constexpr variable at namespace scope is still
// internal unless it is declared inline or extern.
const SetLayout& Level16() {
    return layout;
}

// clang-format on
}  // namespace game::layouts
