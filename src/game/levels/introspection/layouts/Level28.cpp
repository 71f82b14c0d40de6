// Level 28. Random gifts in two grids, a cube that drops from a ramp, and carriers that move once it has
// fallen.

#include "game/levels/introspection/layouts/PlacementRows.h"

// clang-format off: the rows are laid out by hand, one entry to a line or two.
namespace game::layouts {
namespace {

using enum Step;
using enum LightColor;

// The switch belongs to partition 6, the last one, which checkpoint 4 asks for at z 145, so it has
// 40 units of lead before the switch at z 185. The switch stands one unit above and one unit past
// the centre of the joined bridge at {21, 7, 184}, which hangs on the same partition; keep the
// position, the partition number and that bridge in step. The goal must stay within the pen from
// build6, x 18 to 24 and z 287 to 297: it is centred in x and three units short of the far wall.
constexpr Setup setup = {
    .timeLimit = 240,
    .partitions = 7,
    .stars = {.one = 5, .two = 12, .three = 19},
    .firstAirWall = {.at = {21, 0.75f, 6}, .scale = {1.5f, 1, 1}},
    .puzzleSwitch = {21, 8, 185},
    .puzzleSwitchPartition = 6,
    .goal = {21, 1.97f, 294},
};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {
    {21, 0, 45}, {21, 0, 80}, {21, 0, 98}, {21, 0, 132}, {21, 7, 145},
};

// Partitions 0 and 1, placed with the level before the others are lowered.
constexpr Row start[] = {
    {.step = Obstacle, .at = {17, 0.7f, 5}, .scale = Length(18)},
    {.step = Obstacle, .at = {17, 0.7f, 23}, .rot = Yaw(-90), .scale = Length(3)},
    {.step = Obstacle, .at = {14, 0.7f, 23}, .scale = Length(8)},
    {.step = Obstacle, .at = {14, 0.7f, 31}, .rot = Yaw(90), .scale = Length(3)},
    {.step = Obstacle, .at = {25, 0.7f, 5}, .scale = Length(18)},
    {.step = Obstacle, .at = {25, 0.7f, 23}, .rot = Yaw(90), .scale = Length(3)},
    {.step = Obstacle, .at = {28, 0.7f, 23}, .scale = Length(8)},
    {.step = Obstacle, .at = {28, 0.7f, 31}, .rot = Yaw(-90), .scale = Length(3)},
    {.step = Obstacle, .at = {17, 0.7f, 31}, .scale = Length(25), .parent = InPartition(1)},
    {.step = Obstacle, .at = {25, 0.7f, 31}, .scale = Length(25), .parent = InPartition(1)},
};

// Partition 2, when she reaches checkpoint 0.
constexpr Row build2[] = {
    {.step = Obstacle, .at = {17, 0.7f, 56}, .rot = Yaw(-90), .scale = Length(6), .parent = InPartition(2)},
    {.step = Obstacle, .at = {25, 0.7f, 56}, .rot = Yaw(90), .scale = Length(6), .parent = InPartition(2)},
    {.step = Obstacle, .at = {11, 0.7f, 56}, .scale = Length(17), .parent = InPartition(2)},
    {.step = Obstacle, .at = {31, 0.7f, 56}, .scale = Length(17), .parent = InPartition(2)},
    {.step = Obstacle, .at = {11, 0.7f, 73}, .rot = Yaw(90), .scale = Length(6), .parent = InPartition(2)},
    {.step = Obstacle, .at = {31, 0.7f, 73}, .rot = Yaw(-90), .scale = Length(6), .parent = InPartition(2)},
    {.step = StarOneWall, .at = {17, 0.7f, 73}, .scale = Length(16), .parent = InPartition(2)},
    {.step = StarOneWall, .at = {25, 0.7f, 73}, .scale = Length(16), .parent = InPartition(2)},
    {.step = TransparentObstacle, .at = {27, 2, 71}, .scale = {1, 4, 1}, .parent = InPartition(2)},
    {.step = Carrier, .at = {27, 4.5f, 71}, .rot = {90, -70, 0}, .parent = InPartition(2)},  // carrier 2
    {.step = OrganObstacle, .scale = {1, 14, 1}, .parent = OnCarrier(2)},
    // carrier 3
    {.step = Carrier, .at = {-0.1727358f, 6.322197f, 2.5f}, .rot = {-20, 90, -90}, .parent = OnCarrier(2)},
    {.step = TransparentObstacle, .at = {0, 1.75f, 0}, .scale = {0.5f, 0.5f, 0.5f}, .parent = OnCarrier(3)},
    {.step = TransparentObstacle, .rot = {90, 0, 90}, .scale = {0.25f, 8, 3}, .parent = OnCarrier(3)},
    {.step = TransparentObstacle,
     .at = {0, -6, -0.56f},
     .rot = {0, 90, 90},
     .scale = {4, 0.1f, 4},
     .parent = OnCarrier(2)},
    {.step = TransparentObstacle,
     .at = {0, -4.06667f, -1.11f},
     .rot = {0, 90, 180},
     .scale = {1, 0.1f, 4},
     .parent = OnCarrier(2)},
    {.step = TransparentObstacle,
     .at = {0, -7.933335f, -1.11f},
     .rot = {0, 90, 180},
     .scale = {1, 0.1f, 4},
     .parent = OnCarrier(2)},
    {.step = TransparentObstacle,
     .at = {1.933332f, -6, -1.11f},
     .rot = {90, 0, 90},
     .scale = {1, 0.1333333f, 3.733334f},
     .parent = OnCarrier(2)},
    {.step = TransparentObstacle,
     .at = {-1.933332f, -6, -1.11f},
     .rot = {90, 0, 90},
     .scale = {1, 0.1333333f, 3.733334f},
     .parent = OnCarrier(2)},
    {.step = Carrier, .at = {32.5f, 8, 66.5f}, .rot = {-60, 180, 0}, .parent = InPartition(2)},  // carrier 4
    {.step = TransparentObstacle,
     .at = {-1.5f, 1.029421f, 0.01698983f},
     .scale = {0.2f, 2, 3},
     .parent = OnCarrier(4)},
    {.step = TransparentObstacle,
     .at = {1.5f, 1.029421f, 0.01698983f},
     .scale = {0.2f, 2, 3},
     .parent = OnCarrier(4)},
    {.step = TransparentObstacle, .scale = {3, 0.1f, 3}, .parent = OnCarrier(4)},
    // carrier 5
    {.step = Carrier, .at = {32.5f, 7.137731f, 68.18651f}, .rot = {0, -90, -60}, .parent = InPartition(2)},
    {.step = OrganObstacle, .scale = {0.2f, 2, 3.2f}, .parent = OnCarrier(5)},
    {.step = Gravity, .target = 6},
    {.step = NegativeEnergies},
    {.step = PositiveEnergies},
    {.step = AirWall, .at = {21, 0.75f, 31}, .scale = {1.5f, 1, 1}},
};

// Partition 3, when she reaches checkpoint 1.
constexpr Row build3[] = {
    {.step = Obstacle, .at = {17, 0.7f, 89}, .scale = Length(20), .parent = InPartition(3)},
    {.step = Obstacle, .at = {25, 0.7f, 89}, .scale = Length(5), .parent = InPartition(3)},
    {.step = Obstacle, .at = {25, 0.7f, 94}, .rot = Yaw(90), .scale = Length(8), .parent = InPartition(3)},
    {.step = Obstacle, .at = {33, 0.7f, 94}, .scale = Length(6), .parent = InPartition(3)},
    {.step = Obstacle, .at = {33, 0.7f, 100}, .rot = Yaw(-90), .scale = Length(8), .parent = InPartition(3)},
    {.step = Obstacle, .at = {25, 0.7f, 100}, .scale = Length(9), .parent = InPartition(3)},
    {.step = NegativeEnergies},
    {.step = PositiveEnergies},
    {.step = AirWall, .at = {21, 0.75f, 56}, .scale = {1.5f, 1, 1}},
};

// Partition 4, when she reaches checkpoint 2.
constexpr Row build4[] = {
    {.step = Obstacle, .at = {17, 0.7f, 109}, .rot = Yaw(-90), .scale = Length(6), .parent = InPartition(4)},
    {.step = Obstacle, .at = {25, 0.7f, 109}, .rot = Yaw(90), .scale = Length(6), .parent = InPartition(4)},
    {.step = Obstacle, .at = {11, 0.7f, 109}, .scale = Length(17), .parent = InPartition(4)},
    {.step = Obstacle, .at = {31, 0.7f, 109}, .scale = Length(17), .parent = InPartition(4)},
    {.step = Obstacle, .at = {11, 0.7f, 126}, .rot = Yaw(90), .scale = Length(6), .parent = InPartition(4)},
    {.step = Obstacle, .at = {31, 0.7f, 126}, .rot = Yaw(-90), .scale = Length(6), .parent = InPartition(4)},
    {.step = Obstacle, .at = {17, 0.7f, 126}, .scale = Length(8), .parent = InPartition(4)},
    {.step = Obstacle, .at = {25, 0.7f, 126}, .scale = Length(8), .parent = InPartition(4)},
    {.step = Obstacle, .at = {25, 0.7f, 134}, .rot = Yaw(-90), .scale = Length(8), .parent = InPartition(4)},
    {.step = TransparentObstacle, .at = {15, 2, 123.75f}, .scale = {1, 4, 1}, .parent = InPartition(4)},
    {.step = Carrier, .at = {15, 4.5f, 123.75f}, .rot = {90, 70, 0}, .parent = InPartition(4)},  // carrier 7
    {.step = OrganObstacle, .scale = {1, 14, 1}, .parent = OnCarrier(7)},
    {.step = TransparentObstacle,
     .at = {0, -6, -1},
     .rot = {0, 90, 90},
     .scale = {4, 1, 4},
     .parent = OnCarrier(7)},
    // carrier 8
    {.step = Carrier, .at = {-0.1727358f, 6.322197f, 2.5f}, .rot = {-20, -90, 90}, .parent = OnCarrier(7)},
    {.step = TransparentObstacle, .at = {0, 1.75f, 0}, .scale = {0.5f, 0.5f, 0.5f}, .parent = OnCarrier(8)},
    {.step = TransparentObstacle, .rot = {90, 0, 90}, .scale = {0.25f, 8, 3}, .parent = OnCarrier(8)},
    {.step = Carrier, .at = {12.18092f, 2, 122.7239f}, .parent = InPartition(4)},  // carrier 9
    {.step = OrganObstacle, .scale = {1, 4, 1}, .parent = OnCarrier(9)},
    {.step = IceCube, .at = {0, 1, -1.5f}, .parent = OnCarrier(7), .color = Red, .listed = true},  // cube 13
    // cube 14
    {.step = IceCube, .at = {0, 3.2f, -1.5f}, .parent = OnCarrier(7), .color = Red, .listed = true},
    // cube 15
    {.step = IceCube, .at = {0, 5.4f, -1.5f}, .parent = OnCarrier(7), .color = Red, .listed = true},
    {.step = NegativeEnergies},
    {.step = PositiveEnergies},
    {.step = AirWall, .at = {21, 0.75f, 89}, .scale = {1.5f, 1, 1}},
};

// Partition 5, when she reaches checkpoint 3.
constexpr Row build5[] = {
    {.step = NegativeEnergies},
    {.step = PositiveEnergies},
    {.step = AirWall, .at = {21, 0.75f, 109}, .scale = {1.5f, 1, 1}},
};

// Partition 6, when she reaches checkpoint 4.
constexpr Row build6[] = {
    {.step = StarOneWall,
     .at = {18, 0.7f, 287},
     .rot = Yaw(90),
     .scale = Length(6),
     .parent = InPartition(6)},
    {.step = StarOneWall, .at = {24, 0.7f, 287}, .scale = Length(10), .parent = InPartition(6)},
    {.step = StarOneWall,
     .at = {24, 0.7f, 297},
     .rot = Yaw(-90),
     .scale = Length(6),
     .parent = InPartition(6)},
    {.step = StarOneWall,
     .at = {18, 0.7f, 297},
     .rot = Yaw(180),
     .scale = Length(10),
     .parent = InPartition(6)},
    {.step = TransparentObstacle,
     .at = {21, 16, 230},
     .rot = {45, 0, 0},
     .scale = {1.5f, 25, 1.5f},
     .parent = InPartition(6)},
    {.step = TransparentObstacle,
     .at = {21, 14, 243.5f},
     .rot = {-18, 0, 0},
     .scale = {1.5f, 22, 1.5f},
     .parent = InPartition(6)},
    {.step = TransparentObstacle,
     .at = {21, 2.1f, 249},
     .rot = {-60, 0, 0},
     .scale = {1.5f, 4, 1.5f},
     .parent = InPartition(6)},
    {.step = TransparentObstacle,
     .at = {21, 1, 256},
     .rot = {91, 0, 0},
     .scale = {1.5f, 10, 1.5f},
     .parent = InPartition(6)},
    {.step = AirWall, .at = {-500, -500, -500}, .scale = {1.5f, 1, 1}},  // out of the way
};

// Carriers are numbered in the order they are made, across tables. Partition 0 of negative makes 0
// and 1, build2 makes 2 to 5, the NegativeEnergies step of build3 makes 6, and build4 makes 7 to
// 9. One more carrier in build2 would therefore shift each OnCarrier(6) in negative and positive
// and the later numbers in build4. In build3 NegativeEnergies must come before PositiveEnergies,
// because two positive rows fill the last places of the grid on carrier 6. A carrier may hang on
// another, as 3 does on 2, and then its parent's row has to come first.
constexpr PartitionBuild builds[] = {
    {.partition = 2, .steps = build2}, {.partition = 3, .steps = build3}, {.partition = 4, .steps = build4},
    {.partition = 5, .steps = build5}, {.partition = 6, .steps = build6},
};

// Small negative energies, with the carriers of their formations.
constexpr Row negative[] = {
    {.partition = 0, .step = Carrier, .at = {15, 1, 27}},  // carrier 0
    {.partition = 0, .step = SmallNegative, .at = {1.5f, 0, -3}, .parent = OnCarrier(0)},
    {.partition = 0, .step = SmallNegative, .at = {0, 0, -3}, .parent = OnCarrier(0)},
    {.partition = 0, .step = SmallNegative, .at = {0, 0, -1.5f}, .parent = OnCarrier(0)},
    {.partition = 0, .step = SmallNegative, .parent = OnCarrier(0)},
    {.partition = 0, .step = SmallNegative, .at = {0, 0, 1.5f}, .parent = OnCarrier(0)},
    {.partition = 0, .step = SmallNegative, .at = {0, 0, 3}, .parent = OnCarrier(0)},
    {.partition = 0, .step = Carrier, .at = {27, 1, 27}},  // carrier 1
    {.partition = 0, .step = SmallNegative, .at = {-1.5f, 0, -3}, .parent = OnCarrier(1)},
    {.partition = 0, .step = SmallNegative, .at = {0, 0, -3}, .parent = OnCarrier(1)},
    {.partition = 0, .step = SmallNegative, .at = {0, 0, -1.5f}, .parent = OnCarrier(1)},
    {.partition = 0, .step = SmallNegative, .parent = OnCarrier(1)},
    {.partition = 0, .step = SmallNegative, .at = {0, 0, 1.5f}, .parent = OnCarrier(1)},
    {.partition = 0, .step = SmallNegative, .at = {0, 0, 3}, .parent = OnCarrier(1)},
    {.partition = 0, .step = SmallNegative, .at = {-1.5f, 0, 3}, .parent = OnCarrier(1)},
    {.partition = 3, .step = Carrier, .at = {28, 1, 97}, .parent = InPartition(3)},  // carrier 6
    {.partition = 3, .step = SmallNegative, .at = {-3, 0, -2.5f}, .parent = OnCarrier(6)},
    {.partition = 3, .step = SmallNegative, .at = {-2, 0, -2.5f}, .parent = OnCarrier(6)},
    {.partition = 3, .step = SmallNegative, .at = {-1, 0, -2.5f}, .parent = OnCarrier(6)},
    {.partition = 3, .step = SmallNegative, .at = {0, 0, -2.5f}, .parent = OnCarrier(6)},
    {.partition = 3, .step = SmallNegative, .at = {1, 0, -2.5f}, .parent = OnCarrier(6)},
    {.partition = 3, .step = SmallNegative, .at = {2, 0, -2.5f}, .parent = OnCarrier(6)},
    {.partition = 3, .step = SmallNegative, .at = {3, 0, -2.5f}, .parent = OnCarrier(6)},
    {.partition = 3, .step = SmallNegative, .at = {4, 0, -2.5f}, .parent = OnCarrier(6)},
    {.partition = 3, .step = SmallNegative, .at = {-3, 0, 2.5f}, .parent = OnCarrier(6)},
    {.partition = 3, .step = SmallNegative, .at = {-2, 0, 2.5f}, .parent = OnCarrier(6)},
    {.partition = 3, .step = SmallNegative, .at = {-1, 0, 2.5f}, .parent = OnCarrier(6)},
    {.partition = 3, .step = SmallNegative, .at = {0, 0, 2.5f}, .parent = OnCarrier(6)},
    {.partition = 3, .step = SmallNegative, .at = {1, 0, 2.5f}, .parent = OnCarrier(6)},
    {.partition = 3, .step = SmallNegative, .at = {2, 0, 2.5f}, .parent = OnCarrier(6)},
};

// Positive energies; a row on a carrier finds it made already.
constexpr Row positive[] = {
    {.partition = 0, .step = SmallPositive, .at = {21, 0.7f, 15}},
    {.partition = 0, .step = SmallPositive, .at = {1.5f, 0, 3}, .parent = OnCarrier(0)},
    {.partition = 1, .step = SmallPositive, .at = {21, 0.7f, 43}, .parent = InPartition(1)},
    {.partition = 2, .step = SmallPositive, .at = {21, 0.7f, 83}, .parent = InPartition(2)},
    {.partition = 3, .step = SmallPositive, .at = {3, 0, 2.5f}, .parent = OnCarrier(6)},
    {.partition = 3, .step = SmallPositive, .at = {4, 0, 2.5f}, .parent = OnCarrier(6)},
    {.partition = 5, .step = SmallPositive, .at = {21, 0.7f, 142}, .parent = InPartition(5), .ref = 7},
    {.partition = 5, .step = MediumPositive, .at = {21, 0.7f, 145}, .parent = InPartition(5), .ref = 7},
    {.partition = 5, .step = LargePositive, .at = {21, 0.7f, 148}, .parent = InPartition(5), .ref = 7},
};

// Pads are numbered by row, and z grows from each to the next. Pad 3 stands 6 units past the
// centre of the light bridge at z 145 and pad 4 stands 7 past the joined bridge at z 184, each in
// the partition of its bridge. Pads 5 to 8 alternate with the slanted pieces of build6: pad 5 at z
// 221, a piece centred at z 230, then pad 6 at z 240. Between those pads the height goes from 9 to
// 31, and pad 7 is back at 9 only 11 units on, so change pads and pieces together.
constexpr Row pads[] = {
    {.step = Pad, .at = {21, 0.7f, 36}, .parent = InPartition(1)},   // pad 0
    {.step = Pad, .at = {21, 0.7f, 78}, .parent = InPartition(2)},   // pad 1
    {.step = Pad, .at = {21, 0.7f, 132}, .parent = InPartition(4)},  // pad 2
    {.step = Pad, .at = {21, 8, 151}, .parent = InPartition(5)},     // pad 3
    {.step = Pad, .at = {21, 8, 191}, .parent = InPartition(6)},     // pad 4
    {.step = Pad, .at = {21, 9, 221}, .parent = InPartition(6)},     // pad 5
    {.step = Pad, .at = {21, 31, 240}, .parent = InPartition(6)},    // pad 6
    {.step = Pad, .at = {21, 9, 251}, .parent = InPartition(6)},     // pad 7
    {.step = Pad, .at = {21, 4, 259}, .parent = InPartition(6)},     // pad 8
};

// Unseen walls of the beam rooms, light bridges and bridge groups.
constexpr Row dynamic[] = {
    {.step = TransparentWall, .at = {14, 1, 56}, .scale = {6, 2, 0.1f}, .parent = InPartition(2)},
    {.step = TransparentWall, .at = {28, 1, 56}, .scale = {6, 2, 0.1f}, .parent = InPartition(2)},
    {.step = TransparentWall,
     .at = {11, 1, 64.5f},
     .rot = Yaw(90),
     .scale = {17, 2, 0.1f},
     .parent = InPartition(2)},
    {.step = TransparentWall,
     .at = {31, 1, 64.5f},
     .rot = Yaw(90),
     .scale = {17, 2, 0.1f},
     .parent = InPartition(2)},
    {.step = TransparentWall, .at = {14, 1, 73}, .scale = {6, 2, 0.1f}, .parent = InPartition(2)},
    {.step = TransparentWall, .at = {28, 1, 73}, .scale = {6, 2, 0.1f}, .parent = InPartition(2)},
    {.step = TransparentWall, .at = {14, 1, 109}, .scale = {6, 2, 0.1f}, .parent = InPartition(4)},
    {.step = TransparentWall, .at = {28, 1, 109}, .scale = {6, 2, 0.1f}, .parent = InPartition(4)},
    {.step = TransparentWall,
     .at = {11, 1, 117.5f},
     .rot = Yaw(90),
     .scale = {17, 2, 0.1f},
     .parent = InPartition(4)},
    {.step = TransparentWall,
     .at = {31, 1, 117.5f},
     .rot = Yaw(90),
     .scale = {17, 2, 0.1f},
     .parent = InPartition(4)},
    {.step = TransparentWall, .at = {14, 1, 126}, .scale = {6, 2, 0.1f}, .parent = InPartition(4)},
    {.step = TransparentWall, .at = {28, 1, 126}, .scale = {6, 2, 0.1f}, .parent = InPartition(4)},
    {.step = Bridge,
     .at = {21, 7, 145},
     .rot = {90, 0, 0},
     .scale = {1.5f, 7, 1},
     .parent = InPartition(5),
     .sides = kAllSides},
    {.step = Bridge,
     .at = {21, 7, 184},
     .rot = {90, 0, 0},
     .scale = {1, 3, 1},
     .parent = InPartition(6),
     .joins = true,
     .sides = kAllSides},  // bridge group 0
    {.step = Bridge,
     .at = {21, -1, 190.4f},
     .rot = {90, 0, 0},
     .scale = {1, 2, 1},
     .parent = InPartition(6),
     .joins = true,
     .sides = kAllButFront},  // bridge group 1
};

// The light-beam puzzles: emitters, mirrors, cubes, doors and the groups that hold them.
constexpr Row reflection[] = {
    {.step = Emitter, .at = {12, 1.5f, 61}, .rot = Yaw(100), .parent = InPartition(2), .color = Green},
    {.step = IceCube,
     .at = {16, 1, 63},
     .parent = InPartition(2),
     .flags = 2,
     .color = Green,
     .listed = true,
     .content = CubeContent::RandomGift},  // cube 0, flags 0-1
    {.step = IceCube,
     .at = {21, 1, 63},
     .parent = InPartition(2),
     .flags = 1,
     .color = Green,
     .listed = true,
     .content = CubeContent::RandomGift},  // cube 1, flag 2
    {.step = IceCube,
     .at = {26, 1, 63},
     .parent = InPartition(2),
     .flags = 1,
     .color = Green,
     .listed = true,
     .content = CubeContent::RandomGift},  // cube 2, flag 3
    {.step = IceCube,
     .at = {16, 1, 68},
     .parent = InPartition(2),
     .flags = 1,
     .color = Green,
     .listed = true,
     .content = CubeContent::RandomGift},  // cube 3, flag 4
    {.step = IceCube,
     .at = {21, 1, 68},
     .parent = InPartition(2),
     .flags = 1,
     .color = Green,
     .listed = true,
     .content = CubeContent::RandomGift},  // cube 4, flag 5
    {.step = IceCube,
     .at = {26, 1, 68},
     .parent = InPartition(2),
     .flags = 1,
     .color = Green,
     .listed = true,
     .content = CubeContent::RandomGift},  // cube 5, flag 6
    {.step = IceCube,
     .at = {32.52506f, 8.111545f, 67.67303f},
     .rot = {59.968f, -0.012f, 0.263f},
     .parent = InPartition(2),
     .color = Red,
     .falls = true,
     .listed = true},  // cube 6
    {.step = Mirror, .at = {26, 0.12f, 58.5f}, .rot = Yaw(-10), .parent = InPartition(2), .color = Green},
    {.step = Emitter, .at = {12, 1.5f, 112.5f}, .rot = Yaw(94), .parent = InPartition(4), .color = Blue},
    {.step = IceCube,
     .at = {15, 1, 115},
     .parent = InPartition(4),
     .flags = 3,
     .color = Blue,
     .listed = true,
     .content = CubeContent::RandomGift},  // cube 7, flags 7-9
    {.step = IceCube,
     .at = {21, 1, 115},
     .parent = InPartition(4),
     .flags = 1,
     .color = Blue,
     .listed = true,
     .content = CubeContent::RandomGift},  // cube 8, flag 10
    {.step = IceCube,
     .at = {27, 1, 115},
     .parent = InPartition(4),
     .flags = 1,
     .color = Blue,
     .listed = true,
     .content = CubeContent::RandomGift},  // cube 9, flag 11
    {.step = IceCube,
     .at = {15, 1, 120},
     .parent = InPartition(4),
     .flags = 1,
     .color = Blue,
     .listed = true,
     .content = CubeContent::RandomGift},  // cube 10, flag 12
    {.step = IceCube,
     .at = {21, 1, 120},
     .parent = InPartition(4),
     .flags = 1,
     .color = Blue,
     .listed = true,
     .content = CubeContent::RandomGift},  // cube 11, flag 13
    {.step = IceCube,
     .at = {27, 1, 120},
     .parent = InPartition(4),
     .flags = 1,
     .color = Blue,
     .listed = true,
     .content = CubeContent::RandomGift},  // cube 12, flag 14
    {.step = Mirror, .at = {27, 0.12f, 111.5f}, .rot = Yaw(-55), .parent = InPartition(4), .color = Blue},
    // empty group 0
    {.step = EmptyGroup, .at = {29, -10, 117.5f}, .rot = Yaw(-95), .parent = InPartition(4)},
    {.step = Mirror, .parent = InEmptyGroup(0), .color = Red, .angle = 15},
};

// No advancedSwitches are named here, so that member keeps its default; designators may skip a
// member but not change the order. Reflection numbers cubes 0 to 12, and the three cubes in build4
// continue with 13 to 15, so one more cube in reflection would move them. Flags are counted on
// through the rows by each row's flags value: cube 0 takes two, 0 and 1, so cube 1 gets flag 2,
// while cube 6 takes none and cube 7 starts at 7. Cube 6 is the target of the Gravity step in
// build2. Joined bridges start at group 0, as no BridgeGroup row precedes them.
constexpr SetLayout layout = {
    .setup = setup,
    .checkpoints = checkpoints,
    .start = start,
    .builds = builds,
    .negative = negative,
    .positive = positive,
    .pads = pads,
    .dynamic = dynamic,
    .reflection = reflection,
};

}  // namespace

// Gives access to this level's constant tables without copying them; the reference stays valid for
// the whole run, so a caller may keep it. The result holds only the starting arrangement. What a
// RandomGift cube yields is not written in its row, and the fall of cube 6 does not alter its
// position here, so reading the layout again gives the arrangement as it was before play. Since
// the tables are constexpr, a change to a row takes effect only after this source is compiled
// again.
const SetLayout& Level28() {
    return layout;
}

// clang-format on
}  // namespace game::layouts
