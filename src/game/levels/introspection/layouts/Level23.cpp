// Level 23. The longest course: lines and brackets of shadow, two beam rooms on the far side, and a turn
// back.

#include "game/levels/introspection/layouts/EnergyShapes.h"
#include "game/levels/introspection/layouts/PlacementRows.h"

// clang-format off: the rows are laid out by hand, one entry to a line or two.
namespace game::layouts {
namespace {

using enum Step;
using enum LightColor;

// Describes one level as constant tables and hands them out by reference. The start rows supply
// partitions 0 and 1, and each later partition has a build list whose rows place walls and whose
// energy steps go with the positive and negative rows marked for that partition. Pads, unseen
// walls, bridges and beam pieces have tables of their own. Rows name carriers and empty groups by
// number, as in OnCarrier(5), so the order in which rows create them is part of the data. The
// layout object gathers the tables, and Level23() returns it.
constexpr Setup setup = {
    .timeLimit = 300,
    .partitions = 10,
    .stars = {.one = 7, .two = 16, .three = 24},
    .firstAirWall = {.at = {21, 0.75f, 6}, .scale = {1.5f, 1, 1}},
    .puzzleSwitch = {36, 8, 348},
    .puzzleSwitchPartition = 9,
    .goal = {36, 1.97f, 518},
};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {
    {21, 0, 44},  {21, 0, 70},  {21, 0, 120}, {36, 0, 147},
    {36, 0, 216}, {36, 0, 233}, {36, 0, 287}, {36, 7, 307},
};

// Partitions 0 and 1, placed with the level before the others are lowered.
constexpr Row start[] = {
    {.step = StarOneWall, .at = {17, 0.7f, 5}, .scale = Length(25)},
    {.step = StarOneWall, .at = {25, 0.7f, 5}, .scale = Length(25)},
    {.step = StarOneWall, .at = {17, 0.7f, 30}, .scale = Length(25), .parent = InPartition(1)},
    {.step = StarOneWall, .at = {25, 0.7f, 30}, .scale = Length(25), .parent = InPartition(1)},
};

// Partition 2, when she reaches checkpoint 0.
constexpr Row build2[] = {
    {.step = StarOneWall, .at = {17, 0.7f, 55}, .scale = Length(20), .parent = InPartition(2)},
    {.step = StarOneWall, .at = {25, 0.7f, 55}, .scale = Length(20), .parent = InPartition(2)},
    {.step = Obstacle, .at = {25, 0.7f, 75}, .rot = Yaw(-90), .scale = Length(8), .parent = InPartition(2)},
    {.step = StarOneWall,
     .at = {31, 0.7f, 82},
     .rot = Yaw(90),
     .scale = Length(10),
     .parent = InPartition(2)},
    {.step = StarOneWall, .at = {41, 0.7f, 82}, .scale = Length(20), .parent = InPartition(2)},
    {.step = StarOneWall,
     .at = {41, 0.7f, 102},
     .rot = Yaw(-90),
     .scale = Length(10),
     .parent = InPartition(2)},
    {.step = StarOneWall,
     .at = {31, 0.7f, 102},
     .rot = Yaw(180),
     .scale = Length(20),
     .parent = InPartition(2)},
    {.step = PositiveEnergies},
    {.step = NegativeEnergies},
    {.step = AirWall, .at = {21, 0.75f, 30}, .scale = {1.5f, 1, 1}},
};

// Partition 3, when she reaches checkpoint 1.
constexpr Row build3[] = {
    {.step = StarOneWall,
     .at = {16, 0.7f, 109},
     .rot = Yaw(90),
     .scale = Length(10),
     .parent = InPartition(3)},
    {.step = StarOneWall, .at = {26, 0.7f, 109}, .scale = Length(20), .parent = InPartition(3)},
    {.step = StarOneWall,
     .at = {26, 0.7f, 129},
     .rot = Yaw(-90),
     .scale = Length(10),
     .parent = InPartition(3)},
    {.step = StarOneWall,
     .at = {16, 0.7f, 129},
     .rot = Yaw(180),
     .scale = Length(20),
     .parent = InPartition(3)},
    {.step = PositiveEnergies},
    {.step = NegativeEnergies},
    {.step = AirWall, .at = {21, 0.75f, 55}, .scale = {1.5f, 1, 1}},
};

// Partition 4, when she reaches checkpoint 2.
constexpr Row build4[] = {
    {.step = StarOneWall,
     .at = {31, 0.7f, 136},
     .rot = Yaw(90),
     .scale = Length(10),
     .parent = InPartition(4)},
    {.step = StarOneWall, .at = {41, 0.7f, 136}, .scale = Length(20), .parent = InPartition(4)},
    {.step = StarOneWall,
     .at = {41, 0.7f, 156},
     .rot = Yaw(-90),
     .scale = Length(10),
     .parent = InPartition(4)},
    {.step = StarOneWall,
     .at = {31, 0.7f, 156},
     .rot = Yaw(180),
     .scale = Length(20),
     .parent = InPartition(4)},
    {.step = Obstacle, .at = {40, 0.7f, 166}, .rot = Yaw(-90), .scale = Length(8), .parent = InPartition(4)},
    {.step = Obstacle, .at = {32, 0.7f, 166}, .scale = Length(20), .parent = InPartition(4)},
    {.step = Obstacle, .at = {40, 0.7f, 166}, .scale = Length(20), .parent = InPartition(4)},
    {.step = PositiveEnergies},
    {.step = NegativeEnergies},
    {.step = AirWall, .at = {21, 0.75f, -55}, .scale = {1.5f, 1, 1}},
};

// Partition 5, when she reaches checkpoint 3.
constexpr Row build5[] = {
    {.step = Obstacle, .at = {32, 0.7f, 186}, .rot = Yaw(-90), .scale = Length(6), .parent = InPartition(5)},
    {.step = Obstacle, .at = {40, 0.7f, 186}, .rot = Yaw(90), .scale = Length(6), .parent = InPartition(5)},
    {.step = Obstacle, .at = {26, 0.7f, 186}, .scale = Length(18), .parent = InPartition(5)},
    {.step = Obstacle, .at = {46, 0.7f, 186}, .scale = Length(18), .parent = InPartition(5)},
    {.step = Obstacle, .at = {26, 0.7f, 204}, .rot = Yaw(90), .scale = Length(6), .parent = InPartition(5)},
    {.step = Obstacle, .at = {46, 0.7f, 204}, .rot = Yaw(-90), .scale = Length(6), .parent = InPartition(5)},
    {.step = Obstacle, .at = {32, 0.7f, 204}, .scale = Length(20), .parent = InPartition(5)},
    {.step = Obstacle, .at = {40, 0.7f, 204}, .scale = Length(20), .parent = InPartition(5)},
    {.step = TransparentObstacle, .at = {41, 1, 195}, .scale = {5, 1.5f, 1}, .parent = InPartition(5)},
    {.step = PositiveEnergies},
    {.step = NegativeEnergies},
    {.step = AirWall, .at = {21, 0.75f, -55}, .scale = {1.5f, 1, 1}},
};

// Partition 6, when she reaches checkpoint 4.
constexpr Row build6[] = {
    {.step = StarOneWall, .at = {32, 0.7f, 224}, .scale = Length(20), .parent = InPartition(6)},
    {.step = StarOneWall, .at = {40, 0.7f, 224}, .scale = Length(20), .parent = InPartition(6)},
    {.step = PositiveEnergies},
    {.step = NegativeEnergies},
    {.step = AirWall, .at = {36, 0.75f, 186}, .scale = {1.5f, 1, 1}},
};

// Partition 7, when she reaches checkpoint 5.
constexpr Row build7[] = {
    {.step = Obstacle, .at = {32, 0.7f, 244}, .scale = Length(20), .parent = InPartition(7)},
    {.step = Obstacle, .at = {40, 0.7f, 244}, .scale = Length(20), .parent = InPartition(7)},
    {.step = Obstacle, .at = {32, 0.7f, 264}, .rot = Yaw(-90), .scale = Length(6), .parent = InPartition(7)},
    {.step = Obstacle, .at = {40, 0.7f, 264}, .rot = Yaw(90), .scale = Length(6), .parent = InPartition(7)},
    {.step = Obstacle, .at = {26, 0.7f, 264}, .scale = Length(18), .parent = InPartition(7)},
    {.step = Obstacle, .at = {46, 0.7f, 264}, .scale = Length(18), .parent = InPartition(7)},
    {.step = Obstacle, .at = {26, 0.7f, 282}, .rot = Yaw(90), .scale = Length(6), .parent = InPartition(7)},
    {.step = Obstacle, .at = {46, 0.7f, 282}, .rot = Yaw(-90), .scale = Length(6), .parent = InPartition(7)},
    {.step = StarOneWall, .at = {32, 0.7f, 282}, .scale = Length(15), .parent = InPartition(7)},
    {.step = StarOneWall, .at = {40, 0.7f, 282}, .scale = Length(15), .parent = InPartition(7)},
    {.step = StarOneWall,
     .at = {40, 0.7f, 297},
     .rot = Yaw(-90),
     .scale = Length(8),
     .parent = InPartition(7)},
    {.step = TransparentObstacle,
     .at = {30, 1, 275.45f},
     .rot = Yaw(-30),
     .scale = {8, 1.5f, 1},
     .parent = InPartition(7)},
    {.step = TransparentObstacle,
     .at = {30, 1, 270.55f},
     .rot = Yaw(30),
     .scale = {8, 1.5f, 1},
     .parent = InPartition(7)},
    {.step = TransparentObstacle,
     .at = {34.5f, 1, 274.195f},
     .rot = Yaw(-30),
     .scale = {3, 1.5f, 1},
     .parent = InPartition(7)},
    {.step = TransparentObstacle,
     .at = {34.5f, 1, 271.805f},
     .rot = Yaw(30),
     .scale = {3, 1.5f, 1},
     .parent = InPartition(7)},
    {.step = PositiveEnergies},
    {.step = NegativeEnergies},
    {.step = AirWall, .at = {36, 0.75f, 224}, .scale = {1.5f, 1, 1}},
};

// Partition 8, when she reaches checkpoint 6.
constexpr Row build8[] = {
    {.step = PositiveEnergies},
    {.step = NegativeEnergies},
    {.step = ParkGroup, .target = 0},
    {.step = AirWall, .at = {36, 0.75f, 244}, .scale = {1.5f, 1, 1}},
};

// Partition 9, when she reaches checkpoint 7.
constexpr Row build9[] = {
    {.step = StarOneWall,
     .at = {33, 0.7f, 511},
     .rot = Yaw(90),
     .scale = Length(6),
     .parent = InPartition(9)},
    {.step = StarOneWall, .at = {39, 0.7f, 511}, .scale = Length(10), .parent = InPartition(9)},
    {.step = StarOneWall,
     .at = {39, 0.7f, 521},
     .rot = Yaw(-90),
     .scale = Length(6),
     .parent = InPartition(9)},
    {.step = StarOneWall,
     .at = {33, 0.7f, 521},
     .rot = Yaw(180),
     .scale = Length(10),
     .parent = InPartition(9)},
    {.step = TransparentObstacle, .at = {36, 3.5f, 383}, .scale = {1.5f, 7, 1.5f}, .parent = InPartition(9)},
    {.step = TransparentObstacle, .at = {36, 3.5f, 443}, .scale = {1.5f, 7, 1.5f}, .parent = InPartition(9)},
    {.step = Carrier, .at = {36, 8, 413}, .parent = InPartition(9)},  // carrier 7
    {.step = OrganObstacle, .at = {0, -5, 0}, .scale = {1.5f, 6, 1.5f}, .parent = OnCarrier(7)},
    {.step = Carrier, .at = {36, 8, 483}, .parent = InPartition(9)},  // carrier 8
    {.step = OrganObstacle, .at = {0, -5, 0}, .scale = {1.5f, 6, 1.5f}, .parent = OnCarrier(8)},
    {.step = AirWall, .at = {-500, -500, -500}, .scale = {1.5f, 1, 1}},  // out of the way
};

// Carrier numbers follow creation order across tables: start's partitions give 0 and 1, partition
// 2 gives 2 and 3, partition 3 gives 4, partition 4 gives 5 from the positive table, partition 6
// gives 6, and build9 makes 7 and 8 itself. A carrier added anywhere shifts every later number,
// and the OnCarrier() references must follow. Partitions 0 and 1 have no entry because start holds
// them. An energy step may find no rows for its partition: 5 has neither positive nor negative
// rows, while 7 and 8 have positive rows alone.
constexpr PartitionBuild builds[] = {
    {.partition = 2, .steps = build2}, {.partition = 3, .steps = build3}, {.partition = 4, .steps = build4},
    {.partition = 5, .steps = build5}, {.partition = 6, .steps = build6}, {.partition = 7, .steps = build7},
    {.partition = 8, .steps = build8}, {.partition = 9, .steps = build9},
};

// Small negative energies, with the carriers of their formations.
constexpr Row negative[] = {
    {.partition = 0, .step = Carrier, .at = {24, 1, 24}},  // carrier 0
    {.partition = 0, .step = SmallNegative, .parent = OnCarrier(0)},
    {.partition = 0, .step = SmallNegative, .at = {0, 0, 1}, .parent = OnCarrier(0)},
    {.partition = 0, .step = SmallNegative, .at = {0, 0, 2}, .parent = OnCarrier(0)},
    {.partition = 0, .step = SmallNegative, .at = {0, 0, 3}, .parent = OnCarrier(0)},
    {.partition = 0, .step = SmallNegative, .at = {0, 0, 4}, .parent = OnCarrier(0)},
    {.partition = 0, .step = SmallNegative, .at = {0, 0, 5}, .parent = OnCarrier(0)},
    {.partition = 1, .step = Carrier, .at = {18, 1, 39}, .parent = InPartition(1)},  // carrier 1
    {.partition = 1, .step = SmallNegative, .parent = OnCarrier(1)},
    {.partition = 1, .step = SmallNegative, .at = {0, 0, 1}, .parent = OnCarrier(1)},
    {.partition = 1, .step = SmallNegative, .at = {0, 0, 2}, .parent = OnCarrier(1)},
    {.partition = 1, .step = SmallNegative, .at = {0, 0, 3}, .parent = OnCarrier(1)},
    {.partition = 1, .step = SmallNegative, .at = {0, 0, 4}, .parent = OnCarrier(1)},
    {.partition = 1, .step = SmallNegative, .at = {0, 0, 5}, .parent = OnCarrier(1)},
    {.partition = 2, .step = SmallNegative, .at = {18, 0.7f, 55}, .parent = InPartition(2)},
    {.partition = 2, .step = SmallNegative, .at = {24, 0.7f, 55}, .parent = InPartition(2)},
    {.partition = 2, .step = Carrier, .at = {21, 1, 60}, .parent = InPartition(2)},  // carrier 2
    {.partition = 2, .step = SmallNegative, .at = {-0.5f, 0, 0}, .parent = OnCarrier(2)},
    {.partition = 2, .step = SmallNegative, .at = {0.5f, 0, 0}, .parent = OnCarrier(2)},
    {.partition = 2, .step = Carrier, .at = {36, 1, 87}, .parent = InPartition(2)},  // carrier 3
    {.partition = 2, .step = SmallNegative, .parent = OnCarrier(3), .shape = kTwoRowsOfThree},
    {.partition = 3, .step = Carrier, .at = {21, 1, 114}, .parent = InPartition(3)},  // carrier 4
    {.partition = 3, .step = SmallNegative, .parent = OnCarrier(4), .shape = kTwoRowsOfThree},
    {.partition = 4, .step = SmallNegative, .at = {36, 0.7f, 144}, .parent = InPartition(4)},
    {.partition = 6, .step = Carrier, .at = {39, 1, 240}, .parent = InPartition(6)},  // carrier 6
    {.partition = 6, .step = SmallNegative, .parent = OnCarrier(6), .shape = kBracket},
};

// Positive energies; a row on a carrier finds it made already.
constexpr Row positive[] = {
    {.partition = 0, .step = SmallPositive, .at = {21, 0.7f, 14}},
    {.partition = 0, .step = MediumPositive, .at = {21, 0.7f, 19}},
    {.partition = 0, .step = SmallPositive, .at = {21, 0.7f, 29}},
    {.partition = 1, .step = MediumPositive, .at = {21, 0.7f, 34}, .parent = InPartition(1)},
    {.partition = 2, .step = SmallPositive, .at = {21, 0.7f, 65}, .parent = InPartition(2)},
    {.partition = 2, .step = MediumPositive, .at = {21, 0.7f, 70}, .parent = InPartition(2)},
    {.partition = 2, .step = SmallPositive, .at = {36, 0.7f, 94}, .parent = InPartition(2)},
    {.partition = 3, .step = SmallPositive, .at = {21, 0.7f, 121}, .parent = InPartition(3)},
    {.partition = 4, .step = Carrier, .at = {36, 1, 148}, .parent = InPartition(4)},  // carrier 5
    {.partition = 4, .step = SmallPositive, .parent = OnCarrier(5), .shape = kTwoRowsOfThree},
    {.partition = 6, .step = MediumPositive, .at = {36, 0.7f, 240}, .parent = InPartition(6)},
    {.partition = 7, .step = SmallPositive, .at = {36, 0.7f, 250}, .parent = InPartition(7)},
    {.partition = 8, .step = SmallPositive, .at = {36, 0.7f, 306}, .parent = InPartition(8), .ref = 7},
    {.partition = 8, .step = SmallPositive, .at = {36, 0.7f, 310}, .parent = InPartition(8), .ref = 7},
};

// Pad numbers are row positions, so a row inserted in the middle renumbers those after it. The
// turned pads match the sideways shifts of the course: a 45 degree line from pad 0 at x 21, z 72
// gains 15 on both axes and reaches x 36, z 87, the point of carrier 3. From pad 1 at x 36, z 99
// the -45 degree line reaches x 21, z 114, where carrier 4 stands. Pads 9 and 11 share x and z
// with the two tall transparent obstacles in build9, and pads 10 and 12 share their points with
// carriers 7 and 8, so each pair must move together.
constexpr Row pads[] = {
    {.step = Pad, .at = {21, 1, 72}, .rot = Yaw(45), .parent = InPartition(2)},   // pad 0
    {.step = Pad, .at = {36, 1, 99}, .rot = Yaw(-45), .parent = InPartition(2)},  // pad 1
    {.step = Pad, .at = {21, 1, 126}, .rot = Yaw(45), .parent = InPartition(3)},  // pad 2
    {.step = Pad, .at = {36, 1, 153}, .parent = InPartition(4)},                  // pad 3
    {.step = Pad, .at = {36, 1, 217}, .parent = InPartition(5)},                  // pad 4
    {.step = Pad, .at = {36, 1, 247}, .parent = InPartition(7)},                  // pad 5
    {.step = Pad, .at = {36, 1, 294}, .parent = InPartition(7)},                  // pad 6
    {.step = Pad, .at = {36, 8, 314}, .parent = InPartition(8)},                  // pad 7
    {.step = Pad, .at = {36, 8, 353}, .parent = InPartition(9)},                  // pad 8
    {.step = Pad, .at = {36, 8, 383}, .parent = InPartition(9)},                  // pad 9
    {.step = Pad, .at = {36, 8, 413}, .parent = InPartition(9)},                  // pad 10
    {.step = Pad, .at = {36, 8, 443}, .parent = InPartition(9)},                  // pad 11
    {.step = Pad, .at = {36, 8, 483}, .parent = InPartition(9)},                  // pad 12
};

// Unseen walls of the beam rooms, light bridges and bridge groups.
constexpr Row dynamic[] = {
    {.step = TransparentWall, .at = {29, 1, 186}, .scale = {6, 2, 0.1f}, .parent = InPartition(5)},
    {.step = TransparentWall, .at = {43, 1, 186}, .scale = {6, 2, 0.1f}, .parent = InPartition(5)},
    {.step = TransparentWall,
     .at = {26, 1, 195},
     .rot = Yaw(90),
     .scale = {18, 2, 0.1f},
     .parent = InPartition(5)},
    {.step = TransparentWall,
     .at = {46, 1, 195},
     .rot = Yaw(90),
     .scale = {18, 2, 0.1f},
     .parent = InPartition(5)},
    {.step = TransparentWall, .at = {29, 1, 204}, .scale = {6, 2, 0.1f}, .parent = InPartition(5)},
    {.step = TransparentWall, .at = {43, 1, 204}, .scale = {6, 2, 0.1f}, .parent = InPartition(5)},
    {.step = TransparentWall, .at = {29, 1, 264}, .scale = {6, 2, 0.1f}, .parent = InPartition(7)},
    {.step = TransparentWall, .at = {43, 1, 264}, .scale = {6, 2, 0.1f}, .parent = InPartition(7)},
    {.step = TransparentWall,
     .at = {26, 1, 273},
     .rot = Yaw(90),
     .scale = {18, 2, 0.1f},
     .parent = InPartition(7)},
    {.step = TransparentWall,
     .at = {46, 1, 273},
     .rot = Yaw(90),
     .scale = {18, 2, 0.1f},
     .parent = InPartition(7)},
    {.step = TransparentWall, .at = {29, 1, 282}, .scale = {6, 2, 0.1f}, .parent = InPartition(7)},
    {.step = TransparentWall, .at = {43, 1, 282}, .scale = {6, 2, 0.1f}, .parent = InPartition(7)},
    {.step = TransparentWall, .at = {26.5f, 1, 274.25f}, .scale = {1, 2, 0.0005f}, .parent = InPartition(7)},
    {.step = TransparentWall, .at = {26.5f, 1, 271.75f}, .scale = {1, 2, 0.0005f}, .parent = InPartition(7)},
    {.step = Bridge,
     .at = {36, 7, 308},
     .rot = {90, 0, 0},
     .scale = {1.5f, 7, 1},
     .parent = InPartition(8),
     .sides = kAllSides},
    {.step = Bridge,
     .at = {36, 7, 347},
     .rot = {90, 0, 0},
     .scale = {1, 3, 1},
     .parent = InPartition(8),
     .joins = true,
     .sides = kAllSides},  // bridge group 0
    {.step = Bridge,
     .at = {36, -1, 353.4f},
     .rot = {90, 0, 0},
     .scale = {1, 2, 1},
     .parent = InPartition(8),
     .joins = true,
     .sides = kAllButFront},  // bridge group 1
};

// The light-beam puzzles: emitters, mirrors, cubes, doors and the groups that hold them.
constexpr Row reflection[] = {
    {.step = Emitter, .at = {30, 1.5f, 200}, .rot = Yaw(135), .parent = InPartition(5), .color = Red},
    {.step = Mirror, .at = {40, 0.12f, 190}, .rot = Yaw(-30), .parent = InPartition(5), .color = Red},
    {.step = Mirror, .at = {30, 0.12f, 191}, .rot = Yaw(30), .parent = InPartition(5), .color = Green},
    {.step = Mirror, .at = {41, 0.12f, 199}, .rot = Yaw(-120), .parent = InPartition(5), .color = Blue},
    {.step = IceCube,
     .at = {36, 1, 188},
     .parent = InPartition(5),
     .flags = 1,
     .color = Red,
     .listed = true,
     .content = CubeContent::SmallNegative},  // cube 0, flag 0
    {.step = IceCube,
     .at = {30, 1, 196},
     .parent = InPartition(5),
     .flags = 1,
     .color = Green,
     .listed = true,
     .content = CubeContent::SmallNegative},  // cube 1, flag 1
    {.step = IceCube,
     .at = {36, 1, 202},
     .parent = InPartition(5),
     .flags = 1,
     .color = Blue,
     .listed = true,
     .content = CubeContent::ExtraTimeHourglass},  // cube 2, flag 2
    {.step = Door,
     .at = {36, 2.75f, 204},
     .rot = {90, 0, 0},
     .scale = {0.8f, 1, 0.5f},
     .parent = InPartition(5),
     .color = Blue},
    {.step = EmptyGroup, .at = {43, 1.5f, 273}, .rot = Yaw(-160), .parent = InPartition(7)},  // empty group 0
    {.step = Emitter, .parent = InEmptyGroup(0), .color = Blue},
    {.step = Mirror, .at = {41, 0.12f, 266}, .rot = Yaw(-30), .parent = InPartition(7), .color = Blue},
    {.step = Mirror, .at = {30, 0.12f, 273}, .rot = Yaw(100), .parent = InPartition(7), .color = Green},
    {.step = Mirror, .at = {40, 0.12f, 279}, .rot = Yaw(-135), .parent = InPartition(7), .color = Red},
    {.step = Door,
     .at = {36, 2.75f, 282},
     .rot = {90, 0, 0},
     .scale = {0.8f, 1, 0.5f},
     .parent = InPartition(7),
     .color = Red},
};

// Designated initializers must follow the order in which SetLayout declares its members, so a new
// table goes in at its declared place. The advancedSwitches member is not named, since this level
// has no such table, and keeps its default. The tables agree by coordinates alone. In the first
// beam room, obstacles start at their position and run along their turn, so the one at x 32, z 186
// with Yaw(-90) and length 6 ends at x 26. The unseen wall for that stretch is placed by its
// middle, x 29. The emitter at x 30, z 200 with Yaw(135) meets the red mirror ten units along each
// axis, at x 40, z 190.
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

// Gives other source files their way to the layout, which sits in an unnamed namespace and cannot
// be named from outside. Names such as setup, layout and build2 are used again for level 24 in the
// same enclosing namespace, so the two sources have to stay separate translation units. Joined
// into one, they would define the same names twice.
const SetLayout& Level23() {
    // The reference is to a constant with static storage, so it stays valid for the whole run, the
    // caller owns nothing, and repeated calls yield the same object. Because layout is constexpr,
    // it is complete before any dynamic initialization, and even a call made while other globals
    // are being set up sees finished data. The tables need the same lifetime: moved into a
    // function as plain locals, they would be gone once it returned, along with anything in the
    // layout that refers to them.
    return layout;
}

// clang-format on
}  // namespace game::layouts
