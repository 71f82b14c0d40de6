// Level 27. Sliding mirror groups, rows of cubes before two doors, and stacks of cubes that fall when built.

#include "game/levels/introspection/layouts/PlacementRows.h"

// clang-format off: the rows are laid out by hand, one entry to a line or two.
namespace game::layouts {
namespace {

using enum Step;
using enum LightColor;

// Partitions run from 0 to 6: start covers 0 and 1, and the entries of builds cover 2 to 6, so a
// further partition needs a higher count, another checkpoint and another build. The switch belongs
// to partition 5, asked for at z 164; partition 6 would come late for it, as it is asked for at z
// 203, four units before the switch. The switch stands one unit above the joined bridge at {21, 7,
// 206}, so move the two together. The goal must stay inside the pen that build6 puts up, x 48 to
// 54 and z 317 to 327.
constexpr Setup setup = {
    .timeLimit = 300,
    .partitions = 7,
    .stars = {.one = 6, .two = 18, .three = 26},
    .firstAirWall = {.at = {21, 0.75f, 6}, .scale = {1.5f, 1, 1}},
    .puzzleSwitch = {21, 8, 207},
    .puzzleSwitchPartition = 5,
    .goal = {51, 1.97f, 324},
};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {
    {21, 0, 45}, {21, 0, 81}, {21, 0, 106}, {21, 7, 164}, {21, 7, 203},
};

// Partitions 0 and 1, placed with the level before the others are lowered.
constexpr Row start[] = {
    {.step = StarOneWall, .at = {17, 0.7f, 5}, .scale = Length(25)},
    {.step = StarOneWall, .at = {25, 0.7f, 5}, .scale = Length(25)},
    {.step = Obstacle, .at = {17, 0.7f, 30}, .scale = Length(25), .parent = InPartition(1)},
    {.step = Obstacle, .at = {25, 0.7f, 30}, .scale = Length(25), .parent = InPartition(1)},
};

// Partition 2, when she reaches checkpoint 0.
constexpr Row build2[] = {
    {.step = Obstacle, .at = {17, 0.7f, 55}, .rot = Yaw(-90), .scale = Length(6), .parent = InPartition(2)},
    {.step = Obstacle, .at = {25, 0.7f, 55}, .rot = Yaw(90), .scale = Length(6), .parent = InPartition(2)},
    {.step = Obstacle, .at = {11, 0.7f, 55}, .scale = Length(18), .parent = InPartition(2)},
    {.step = Obstacle, .at = {31, 0.7f, 55}, .scale = Length(18), .parent = InPartition(2)},
    {.step = Obstacle, .at = {11, 0.7f, 73}, .rot = Yaw(90), .scale = Length(6), .parent = InPartition(2)},
    {.step = Obstacle, .at = {31, 0.7f, 73}, .rot = Yaw(-90), .scale = Length(6), .parent = InPartition(2)},
    {.step = StarOneWall, .at = {17, 0.7f, 73}, .scale = Length(25), .parent = InPartition(2)},
    {.step = StarOneWall, .at = {25, 0.7f, 73}, .scale = Length(25), .parent = InPartition(2)},
    {.step = TransparentObstacle,
     .at = {21, 1, 67},
     .rot = Yaw(90),
     .scale = {12, 1.5f, 1},
     .parent = InPartition(2)},
    {.step = OrganObstacle, .scale = {3, 0.1f, 1.5f}, .parent = InEmptyGroup(0)},
    {.step = OrganObstacle, .scale = {3, 0.1f, 1.5f}, .parent = InEmptyGroup(1)},
    {.step = NegativeEnergies},
    {.step = PositiveEnergies},
    {.step = AirWall, .at = {21, 0.75f, 30}, .scale = {1.5f, 1, 1}},
};

// Partition 3, when she reaches checkpoint 1.
constexpr Row build3[] = {
    {.step = Obstacle, .at = {17, 0.7f, 98}, .scale = Length(20), .parent = InPartition(3)},
    {.step = Obstacle, .at = {25, 0.7f, 98}, .scale = Length(20), .parent = InPartition(3)},
    {.step = NegativeEnergies},
    {.step = PositiveEnergies},
    {.step = AirWall, .at = {21, 0.75f, 55}, .scale = {1.5f, 1, 1}},
};

// Partition 4, when she reaches checkpoint 2.
constexpr Row build4[] = {
    {.step = Obstacle, .at = {17, 0.7f, 118}, .rot = Yaw(-90), .scale = Length(6), .parent = InPartition(4)},
    {.step = Obstacle, .at = {25, 0.7f, 118}, .rot = Yaw(90), .scale = Length(6), .parent = InPartition(4)},
    {.step = Obstacle, .at = {11, 0.7f, 118}, .scale = Length(18), .parent = InPartition(4)},
    {.step = Obstacle, .at = {31, 0.7f, 118}, .scale = Length(18), .parent = InPartition(4)},
    {.step = Obstacle, .at = {31, 0.7f, 136}, .rot = Yaw(-90), .scale = Length(20), .parent = InPartition(4)},
    {.step = TransparentObstacle,
     .at = {30.15f, 4.8f, 134},
     .rot = {90, 0, 0},
     .scale = {0.2f, 2, 6},
     .parent = InPartition(4)},
    {.step = TransparentObstacle,
     .at = {29, 4.8f, 135.15f},
     .rot = {90, 90, 0},
     .scale = {0.2f, 2, 6},
     .parent = InPartition(4)},
    {.step = TransparentObstacle,
     .at = {27.85f, 4.8f, 134},
     .rot = {90, 0, 0},
     .scale = {0.2f, 2, 6},
     .parent = InPartition(4)},
    {.step = TransparentObstacle,
     .at = {29, 4.8f, 132.85f},
     .rot = {90, 90, 0},
     .scale = {0.2f, 2, 6},
     .parent = InPartition(4)},
    {.step = TransparentObstacle,
     .at = {14.15f, 4.8f, 120},
     .rot = {90, 0, 0},
     .scale = {0.2f, 2, 6},
     .parent = InPartition(4)},
    {.step = TransparentObstacle,
     .at = {13, 4.8f, 121.15f},
     .rot = {90, 90, 0},
     .scale = {0.2f, 2, 6},
     .parent = InPartition(4)},
    {.step = TransparentObstacle,
     .at = {11.85f, 4.8f, 120},
     .rot = {90, 0, 0},
     .scale = {0.2f, 2, 6},
     .parent = InPartition(4)},
    {.step = TransparentObstacle,
     .at = {13, 4.8f, 118.85f},
     .rot = {90, 90, 0},
     .scale = {0.2f, 2, 6},
     .parent = InPartition(4)},
    {.step = OrganObstacle, .rot = Yaw(90), .scale = {1.5f, 0.1f, 6}, .parent = InEmptyGroup(2)},
    {.step = TransparentObstacle,
     .at = {0, 0.75f, 0},
     .rot = {0, 0, 90},
     .scale = {1.5f, 0.1f, 9},
     .parent = InEmptyGroup(2)},
    {.step = Gravity, .target = 6},
    {.step = Gravity, .target = 7},
    {.step = Gravity, .target = 8},
    {.step = Gravity, .target = 9},
    {.step = Gravity, .target = 10},
    {.step = Gravity, .target = 11},
    {.step = Gravity, .target = 12},
    {.step = Gravity, .target = 13},
    {.step = PositiveEnergies},
    {.step = NegativeEnergies},
    {.step = AirWall, .at = {21, 0.75f, 98}, .scale = {1.5f, 1, 1}},
};

// Partition 5, when she reaches checkpoint 3.
constexpr Row build5[] = {
    {.step = PositiveEnergies},
    {.step = NegativeEnergies},
    {.step = AirWall, .at = {21, 0.75f, 118}, .scale = {1.5f, 1, 1}},
};

// Partition 6, when she reaches checkpoint 4.
constexpr Row build6[] = {
    {.step = StarOneWall,
     .at = {48, 0.7f, 317},
     .rot = Yaw(90),
     .scale = Length(6),
     .parent = InPartition(6)},
    {.step = StarOneWall, .at = {54, 0.7f, 317}, .scale = Length(10), .parent = InPartition(6)},
    {.step = StarOneWall,
     .at = {54, 0.7f, 327},
     .rot = Yaw(-90),
     .scale = Length(6),
     .parent = InPartition(6)},
    {.step = StarOneWall,
     .at = {48, 0.7f, 327},
     .rot = Yaw(180),
     .scale = Length(10),
     .parent = InPartition(6)},
    {.step = TransparentObstacle,
     .at = {21, 7, 256},
     .rot = {0, 0, 90},
     .scale = {0.1f, 8, 30},
     .parent = InPartition(6)},
    {.step = TransparentObstacle,
     .at = {16.95f, 10.95f, 256},
     .scale = {0.1f, 8, 30},
     .parent = InPartition(6)},
    {.step = TransparentObstacle,
     .at = {25.05f, 10.95f, 252},
     .scale = {0.1f, 8, 22},
     .parent = InPartition(6)},
    {.step = TransparentObstacle,
     .at = {21, 14.9f, 256},
     .rot = {0, 0, 90},
     .scale = {0.1f, 8, 30},
     .parent = InPartition(6)},
    {.step = TransparentObstacle,
     .at = {31.9f, 10.95f, 271.05f},
     .rot = Yaw(90),
     .scale = {0.1f, 8, 30},
     .parent = InPartition(6)},
    {.step = TransparentObstacle,
     .at = {40, 7, 267},
     .rot = {0, 90, 90},
     .scale = {0.1f, 8, 30},
     .parent = InPartition(6)},
    {.step = TransparentObstacle,
     .at = {40, 10.95f, 263.05f},
     .rot = Yaw(90),
     .scale = {0.1f, 8, 30},
     .parent = InPartition(6)},
    {.step = TransparentObstacle,
     .at = {40, 14.9f, 267},
     .rot = {0, 90, 90},
     .scale = {0.1f, 8, 30},
     .parent = InPartition(6)},
    {.step = TransparentObstacle,
     .at = {51, 7, 281},
     .rot = {0, 0, 90},
     .scale = {0.1f, 8, 20},
     .parent = InPartition(6)},
    {.step = TransparentObstacle,
     .at = {46.95f, 10.95f, 281},
     .scale = {0.1f, 8, 20},
     .parent = InPartition(6)},
    {.step = TransparentObstacle,
     .at = {55.05f, 10.95f, 277},
     .scale = {0.1f, 8, 28},
     .parent = InPartition(6)},
    {.step = TransparentObstacle,
     .at = {51, 14.9f, 281},
     .rot = {0, 0, 90},
     .scale = {0.1f, 8, 20},
     .parent = InPartition(6)},
    {.step = AirWall, .at = {-500, -500, -500}, .scale = {1.5f, 1, 1}},  // out of the way
};

// Entry k answers checkpoint k: checkpoint 2 asks for partition 4 and so for build4. The order of
// steps matters where one row hangs on another. In build4 PositiveEnergies comes before
// NegativeEnergies because carrier 6 is a row of positive and the partition 4 row of negative
// hangs on it; swapped, that row would name a carrier not yet made. The Gravity targets 6 to 13
// are the cubes marked as falling in reflection. Each list ends by moving the air wall: build2,
// due at z 45, puts it at z 30, behind her.
constexpr PartitionBuild builds[] = {
    {.partition = 2, .steps = build2}, {.partition = 3, .steps = build3}, {.partition = 4, .steps = build4},
    {.partition = 5, .steps = build5}, {.partition = 6, .steps = build6},
};

// Small negative energies, with the carriers of their formations.
constexpr Row negative[] = {
    {.partition = 0, .step = Carrier, .at = {21, 1, 30}, .flags = 1},  // carrier 0, flag 0
    {.partition = 0, .step = SmallNegative, .at = {0, 0, -5}, .parent = OnCarrier(0)},
    {.partition = 0, .step = SmallNegative, .parent = OnCarrier(0)},
    {.partition = 0, .step = SmallNegative, .at = {0, 0, 5}, .parent = OnCarrier(0)},
    // carrier 2, flag 2
    {.partition = 2, .step = Carrier, .at = {18, -10, 71}, .parent = InPartition(2), .flags = 1},
    {.partition = 2, .step = SmallNegative, .at = {-2, 0, 0}, .parent = OnCarrier(2)},
    {.partition = 2, .step = SmallNegative, .at = {-1, 0, 0}, .parent = OnCarrier(2)},
    {.partition = 2, .step = SmallNegative, .parent = OnCarrier(2)},
    {.partition = 2, .step = SmallNegative, .at = {1, 0, 0}, .parent = OnCarrier(2)},
    {.partition = 2, .step = SmallNegative, .at = {2, 0, 0}, .parent = OnCarrier(2)},
    // carrier 3, flag 3
    {.partition = 2, .step = Carrier, .at = {24, -10, 71}, .parent = InPartition(2), .flags = 1},
    {.partition = 2, .step = SmallNegative, .at = {-2, 0, 0}, .parent = OnCarrier(3)},
    {.partition = 2, .step = SmallNegative, .at = {-1, 0, 0}, .parent = OnCarrier(3)},
    {.partition = 2, .step = SmallNegative, .parent = OnCarrier(3)},
    {.partition = 2, .step = SmallNegative, .at = {1, 0, 0}, .parent = OnCarrier(3)},
    {.partition = 2, .step = SmallNegative, .at = {2, 0, 0}, .parent = OnCarrier(3)},
    {.partition = 2, .step = Carrier, .at = {21, 1, 97}, .parent = InPartition(2)},  // carrier 4
    {.partition = 2, .step = SmallNegative, .at = {-3, 0, 0}, .parent = OnCarrier(4)},
    {.partition = 2, .step = SmallNegative, .parent = OnCarrier(4)},
    {.partition = 2, .step = SmallNegative, .at = {1.5f, 0, 0}, .parent = OnCarrier(4)},
    {.partition = 2, .step = SmallNegative, .at = {3, 0, 0}, .parent = OnCarrier(4)},
    {.partition = 3, .step = Carrier, .at = {21, 1, 108}, .parent = InPartition(3)},  // carrier 5
    {.partition = 3, .step = SmallNegative, .at = {-3, 0, 0}, .parent = OnCarrier(5)},
    {.partition = 3, .step = SmallNegative, .parent = OnCarrier(5)},
    {.partition = 3, .step = SmallNegative, .at = {3, 0, 0}, .parent = OnCarrier(5)},
    {.partition = 4, .step = SmallNegative, .at = {0, -1.5f, 0}, .parent = OnCarrier(6)},
};

// Positive energies; a row on a carrier finds it made already.
constexpr Row positive[] = {
    {.partition = 0, .step = Carrier, .at = {21, 1, 20}, .flags = 1},  // carrier 1, flag 1
    {.partition = 0, .step = SmallPositive, .at = {0, 0, -2.55f}, .parent = OnCarrier(1)},
    {.partition = 0, .step = SmallPositive, .at = {0, 0, 2.5f}, .parent = OnCarrier(1)},
    {.partition = 0, .step = SmallPositive, .at = {0, 0, 7.5f}, .parent = OnCarrier(1)},
    {.partition = 1, .step = MediumPositive, .at = {21, 0.7f, 36}, .parent = InPartition(1), .ref = 7},
    {.partition = 2, .step = SmallPositive, .at = {-1.5f, 0, 0}, .parent = OnCarrier(4)},
    {.partition = 3, .step = SmallPositive, .at = {-1.5f, 0, 0}, .parent = OnCarrier(5)},
    {.partition = 3, .step = SmallPositive, .at = {1.5f, 0, 0}, .parent = OnCarrier(5)},
    {.partition = 4, .step = Carrier, .at = {21, 7, 167}, .parent = InPartition(4)},  // carrier 6
    {.partition = 4, .step = SmallPositive, .at = {0, 1.5f, 0}, .parent = OnCarrier(6)},
};

// A pad's number is its place in this table, so a row put in the middle renumbers those after it.
// Pads 5 to 8 follow the bent tunnel of build6, one unit above its floor at y 7. The first leg
// spans z 241 to 271 at x 21; its wall at x 25.05 is only 22 long and stops at z 263, which leaves
// the way open to the second leg. Pad 6 stands at that corner, turned by 90 degrees to face along
// x, and pad 7 at the next corner, x 51. Move a pad only together with the leg it stands in.
constexpr Row pads[] = {
    {.step = Pad, .at = {21, 0.7f, 33}, .parent = InPartition(1)},                     // pad 0
    {.step = Pad, .at = {21, 0.7f, 80}, .parent = InPartition(2)},                     // pad 1
    {.step = Pad, .at = {29, 3.75f, 129}, .rot = Yaw(-30), .parent = InPartition(4)},  // pad 2
    {.step = Pad, .at = {21, 8, 173}, .parent = InPartition(4)},                       // pad 3
    {.step = Pad, .at = {21, 8, 213}, .parent = InPartition(5)},                       // pad 4
    {.step = Pad, .at = {21, 8, 243}, .parent = InPartition(6)},                       // pad 5
    {.step = Pad, .at = {21, 8, 268}, .rot = Yaw(90), .parent = InPartition(6)},       // pad 6
    {.step = Pad, .at = {51, 8, 268}, .parent = InPartition(6)},                       // pad 7
    {.step = Pad, .at = {51, 8, 289}, .parent = InPartition(6)},                       // pad 8
};

constexpr Row advancedSwitches[] = {
    {.step = AdvancedSwitch, .at = {21, 1, 56.5f}, .parent = InPartition(2)},  // advanced switch 0
    {.step = AdvancedSwitch, .at = {21, 1, 120}, .parent = InPartition(4)},    // advanced switch 1
};

// Unseen walls of the beam rooms, light bridges and bridge groups.
constexpr Row dynamic[] = {
    {.step = TransparentWall, .at = {14, 1, 55}, .scale = {6, 2, 0.1f}, .parent = InPartition(2)},
    {.step = TransparentWall, .at = {28, 1, 55}, .scale = {6, 2, 0.1f}, .parent = InPartition(2)},
    {.step = TransparentWall,
     .at = {11, 1, 64},
     .rot = Yaw(90),
     .scale = {18, 2, 0.1f},
     .parent = InPartition(2)},
    {.step = TransparentWall,
     .at = {31, 1, 64},
     .rot = Yaw(90),
     .scale = {18, 2, 0.1f},
     .parent = InPartition(2)},
    {.step = TransparentWall, .at = {14, 1, 73}, .scale = {6, 2, 0.1f}, .parent = InPartition(2)},
    {.step = TransparentWall, .at = {28, 1, 73}, .scale = {6, 2, 0.1f}, .parent = InPartition(2)},
    {.step = TransparentWall, .at = {14, 1, 118}, .scale = {6, 2, 0.1f}, .parent = InPartition(4)},
    {.step = TransparentWall, .at = {28, 1, 118}, .scale = {6, 2, 0.1f}, .parent = InPartition(4)},
    {.step = TransparentWall,
     .at = {11, 1, 127},
     .rot = Yaw(90),
     .scale = {18, 2, 0.1f},
     .parent = InPartition(4)},
    {.step = TransparentWall,
     .at = {31, 1, 127},
     .rot = Yaw(90),
     .scale = {18, 2, 0.1f},
     .parent = InPartition(4)},
    {.step = TransparentWall, .at = {21, 1, 136}, .scale = {20, 2, 0.1f}, .parent = InPartition(4)},
    {.step = BridgeGroup, .at = {29, -2.75f, 130}, .parent = InPartition(4)},  // bridge group 0
    {.step = Bridge,
     .at = {0, -1.28f, -4.777214f},
     .rot = {60, 0, 0},
     .scale = {1, 2, 1},
     .parent = OnBridgeGroup(0),
     .sides = kLeftAndRight},
    {.step = Bridge,
     .at = {0, 0, -1.28f},
     .rot = {90, 0, 0},
     .parent = OnBridgeGroup(0),
     .sides = kAllButFront},
    {.step = Bridge,
     .at = {21, 7, 167},
     .rot = {90, 0, 0},
     .scale = {1.5f, 7, 1},
     .parent = InPartition(4),
     .sides = kAllSides},
    {.step = Bridge,
     .at = {21, 7, 206},
     .rot = {90, 0, 0},
     .scale = {1, 3, 1},
     .parent = InPartition(5),
     .joins = true,
     .sides = kAllSides},  // bridge group 1
    {.step = Bridge,
     .at = {21, -1, 212.4f},
     .rot = {90, 0, 0},
     .scale = {1, 2, 1},
     .parent = InPartition(5),
     .joins = true,
     .sides = kAllButFront},  // bridge group 2
};

// The light-beam puzzles: emitters, mirrors, cubes, doors and the groups that hold them.
constexpr Row reflection[] = {
    {.step = Emitter, .at = {11.5f, 1.5f, 62}, .rot = Yaw(135), .parent = InPartition(2), .color = Red},
    {.step = Emitter, .at = {30.5f, 1.5f, 62}, .rot = Yaw(-135), .parent = InPartition(2), .color = Blue},
    {.step = EmptyGroup, .at = {14.5f, 0.15f, 59.5f}, .parent = InPartition(2)},  // empty group 0
    {.step = Mirror, .at = {0, 0.05f, 0}, .parent = InEmptyGroup(0), .color = Red},
    {.step = EmptyGroup, .at = {27, 0.15f, 58}, .parent = InPartition(2)},  // empty group 1
    {.step = Mirror, .at = {0, 0.05f, 0}, .parent = InEmptyGroup(1), .color = Blue},
    {.step = IceCube,
     .at = {12.5f, 1, 68},
     .parent = InPartition(2),
     .flags = 1,
     .color = Red,
     .listed = true,
     .content = CubeContent::MediumPositive},  // cube 0, flag 0
    {.step = IceCube,
     .at = {16, 1, 68},
     .parent = InPartition(2),
     .flags = 1,
     .color = Blue,
     .listed = true,
     .content = CubeContent::SmallPositive},  // cube 1, flag 1
    {.step = IceCube,
     .at = {19.5f, 1, 68},
     .parent = InPartition(2),
     .flags = 1,
     .color = Red,
     .listed = true,
     .content = CubeContent::SmallNegative},  // cube 2, flag 2
    {.step = IceCube,
     .at = {22.5f, 1, 68},
     .parent = InPartition(2),
     .flags = 1,
     .color = Blue,
     .listed = true,
     .content = CubeContent::SmallNegative},  // cube 3, flag 3
    {.step = IceCube,
     .at = {26, 1, 68},
     .parent = InPartition(2),
     .flags = 1,
     .color = Blue,
     .listed = true,
     .content = CubeContent::ExtraTimeHourglass},  // cube 4, flag 4
    {.step = IceCube,
     .at = {29.5f, 1, 68},
     .parent = InPartition(2),
     .flags = 1,
     .color = Red,
     .listed = true,
     .content = CubeContent::LargePositive},  // cube 5, flag 5
    {.step = Door,
     .at = {19, 2.75f, 73},
     .rot = {90, 0, 0},
     .scale = {0.4f, 1, 0.5f},
     .parent = InPartition(2),
     .color = Blue},
    {.step = Door,
     .at = {23, 2.75f, 73},
     .rot = {90, 0, 0},
     .scale = {0.4f, 1, 0.5f},
     .parent = InPartition(2),
     .color = Red},
    {.step = Emitter, .at = {12, 1.5f, 134}, .rot = Yaw(135), .parent = InPartition(4), .color = Green},
    {.step = Emitter, .at = {30, 1.5f, 120}, .rot = Yaw(-45), .parent = InPartition(4), .color = Red},
    {.step = EmptyGroup, .at = {21, 0.15f, 127}, .parent = InPartition(4)},  // empty group 2
    {.step = Mirror, .at = {-2.25f, 0.05f, 0}, .rot = Yaw(-90), .parent = InEmptyGroup(2), .color = Green},
    {.step = Mirror, .at = {2.25f, 0.05f, 0}, .rot = Yaw(90), .parent = InEmptyGroup(2), .color = Red},
    {.step = IceCube,
     .at = {13, 1, 120},
     .parent = InPartition(4),
     .flags = 1,
     .color = Red,
     .falls = true,
     .listed = true,
     .content = CubeContent::SmallPositive},  // cube 6, flag 6
    {.step = IceCube,
     .at = {13, 3, 120},
     .parent = InPartition(4),
     .flags = 1,
     .color = Green,
     .falls = true,
     .listed = true,
     .content = CubeContent::SmallPositive},  // cube 7, flag 7
    {.step = IceCube,
     .at = {13, 5, 120},
     .parent = InPartition(4),
     .flags = 1,
     .color = Red,
     .falls = true,
     .listed = true,
     .content = CubeContent::SmallPositive},  // cube 8, flag 8
    {.step = IceCube,
     .at = {13, 7, 120},
     .parent = InPartition(4),
     .flags = 1,
     .color = Green,
     .falls = true,
     .listed = true,
     .content = CubeContent::SimpleSwitch},  // cube 9, flag 9
    {.step = IceCube,
     .at = {29, 1, 134},
     .parent = InPartition(4),
     .flags = 1,
     .color = Green,
     .falls = true,
     .listed = true,
     .content = CubeContent::SmallPositive},  // cube 10, flag 10
    {.step = IceCube,
     .at = {29, 3, 134},
     .parent = InPartition(4),
     .flags = 1,
     .color = Red,
     .falls = true,
     .listed = true,
     .content = CubeContent::SmallPositive},  // cube 11, flag 11
    {.step = IceCube,
     .at = {29, 5, 134},
     .parent = InPartition(4),
     .flags = 1,
     .color = Green,
     .falls = true,
     .listed = true,
     .content = CubeContent::ExtraTimeHourglass},  // cube 12, flag 12
    {.step = IceCube,
     .at = {29, 7, 134},
     .parent = InPartition(4),
     .flags = 1,
     .color = Red,
     .falls = true,
     .listed = true,
     .content = CubeContent::SmallPositive},  // cube 13, flag 13
};

constexpr SetLayout layout = {
    .setup = setup,
    .checkpoints = checkpoints,
    .start = start,
    .builds = builds,
    .negative = negative,
    .positive = positive,
    .pads = pads,
    .advancedSwitches = advancedSwitches,
    .dynamic = dynamic,
    .reflection = reflection,
};

}  // namespace

// Hands out the one layout by reference, so every call gives the same object and nothing is built
// or copied. The object is a compile-time constant and exists before any run-time initialisation,
// so even the constructor of another static object may call this. Callers get it as const:
// whatever changes during play, such as which flags are spent or where a cube has fallen, has to
// be kept elsewhere. The tables sit in an unnamed namespace, which lets another level's source use
// names such as builds and pads again; this function is the way to reach them from outside.
const SetLayout& Level27() {
    return layout;
}

// clang-format on
}  // namespace game::layouts
