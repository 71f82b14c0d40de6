// Level 22. Two jointed arms of shadow, a raised crossing, and two beam rooms of cubes before the doors.

#include "game/levels/introspection/layouts/EnergyShapes.h"
#include "game/levels/introspection/layouts/PlacementRows.h"

// clang-format off: the rows are laid out by hand, one entry to a line or two.
namespace game::layouts {
namespace {

using enum Step;
using enum LightColor;

// Eight partitions are numbered 0 to 7. Start covers 0 and 1, and the six checkpoints ask for the
// rest: checkpoint 5 gives 5 + 2 = 7, the last index. A partition added or taken away changes this
// count, the checkpoints and the builds together. The puzzle switch is 1 above bridge group 1,
// made at {21, 7, 261}, and 6 short of pad 5 at z 268. The goal keeps to x 21, midway between the
// pen walls at 18 and 24, with z 349 between their ends at 342 and 352.
constexpr Setup setup = {
    .timeLimit = 300,
    .partitions = 8,
    .stars = {.one = 6, .two = 13, .three = 18},
    .firstAirWall = {.at = {21, 0.75f, 6}, .scale = {1.5f, 1, 1}},
    .puzzleSwitch = {21, 8, 262},
    .puzzleSwitchPartition = 7,
    .goal = {21, 1.97f, 349},
};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {
    {21, 0, 48}, {21, 0, 87}, {21, 0, 130}, {21, 0, 150}, {21, 0, 175}, {21, 7, 215},
};

// Partitions 0 and 1, placed with the level before the others are lowered.
constexpr Row start[] = {
    {.step = StarOneWall, .at = {17, 0.7f, 5}, .scale = Length(25)},
    {.step = StarOneWall, .at = {25, 0.7f, 5}, .scale = Length(25)},
    {.step = StarOneWall, .at = {17, 0.7f, 30}, .scale = Length(25), .parent = InPartition(1)},
    {.step = StarOneWall, .at = {25, 0.7f, 30}, .scale = Length(25), .parent = InPartition(1)},
    {.step = TransparentObstacle,
     .at = {23, 0.7f, 40},
     .rot = Yaw(90),
     .scale = Length(4),
     .parent = InPartition(1)},
    {.step = Carrier, .at = {17, 0.7f, 40.5f}, .rot = Yaw(90), .parent = InPartition(1)},  // carrier 0
    {.step = OrganObstacle, .at = {0.5f, 0, 2}, .scale = Length(4), .parent = OnCarrier(0)},
};

// Partition 2, when she reaches checkpoint 0.
constexpr Row build2[] = {
    {.step = StarOneWall, .at = {17, 0.7f, 55}, .scale = Length(20), .parent = InPartition(2)},
    {.step = StarOneWall, .at = {25, 0.7f, 55}, .scale = Length(20), .parent = InPartition(2)},
    {.step = Obstacle, .at = {25, 0.7f, 75}, .rot = Yaw(-90), .scale = Length(8), .parent = InPartition(2)},
    {.step = Obstacle, .at = {25, 0.7f, 85}, .rot = Yaw(-90), .scale = Length(8), .parent = InPartition(2)},
    {.step = Obstacle, .at = {17, 0.7f, 85}, .scale = Length(15), .parent = InPartition(2)},
    {.step = Obstacle, .at = {25, 0.7f, 85}, .scale = Length(15), .parent = InPartition(2)},
    {.step = PositiveEnergies},
    {.step = NegativeEnergies},
    {.step = AirWall, .at = {21, 0.75f, 30}, .scale = {1.5f, 1, 1}},
};

// Partition 3, when she reaches checkpoint 1.
constexpr Row build3[] = {
    {.step = Obstacle, .at = {17, 0.7f, 100}, .rot = Yaw(-90), .scale = Length(6), .parent = InPartition(3)},
    {.step = Obstacle, .at = {25, 0.7f, 100}, .rot = Yaw(90), .scale = Length(6), .parent = InPartition(3)},
    {.step = Obstacle, .at = {11, 0.7f, 100}, .scale = Length(18), .parent = InPartition(3)},
    {.step = Obstacle, .at = {31, 0.7f, 100}, .scale = Length(18), .parent = InPartition(3)},
    {.step = Obstacle, .at = {11, 0.7f, 118}, .rot = Yaw(90), .scale = Length(7), .parent = InPartition(3)},
    {.step = Obstacle, .at = {31, 0.7f, 118}, .rot = Yaw(-90), .scale = Length(7), .parent = InPartition(3)},
    {.step = StarOneWall, .at = {18, 0.7f, 118}, .scale = Length(20), .parent = InPartition(3)},
    {.step = StarOneWall, .at = {24, 0.7f, 118}, .scale = Length(20), .parent = InPartition(3)},
    {.step = AirWall, .at = {21, 0.75f, 55}, .scale = {1.5f, 1, 1}},
};

// Partition 4, when she reaches checkpoint 2.
constexpr Row build4[] = {
    {.step = StarOneWall, .at = {18, 0.7f, 138}, .scale = Length(20), .parent = InPartition(4)},
    {.step = StarOneWall, .at = {24, 0.7f, 138}, .scale = Length(20), .parent = InPartition(4)},
    {.step = PositiveEnergies},
    {.step = NegativeEnergies},
    {.step = AirWall, .at = {21, 0.75f, 100}, .scale = {1.5f, 1, 1}},
};

// Partition 5, when she reaches checkpoint 3.
constexpr Row build5[] = {
    {.step = StarOneWall, .at = {18, 0.7f, 158}, .scale = Length(25), .parent = InPartition(5)},
    {.step = StarOneWall, .at = {24, 0.7f, 158}, .scale = Length(25), .parent = InPartition(5)},
    {.step = Obstacle, .at = {18, 0.7f, 183}, .rot = Yaw(-90), .scale = Length(7), .parent = InPartition(5)},
    {.step = Obstacle, .at = {24, 0.7f, 183}, .rot = Yaw(90), .scale = Length(7), .parent = InPartition(5)},
    {.step = Obstacle, .at = {11, 0.7f, 183}, .scale = Length(18), .parent = InPartition(5)},
    {.step = Obstacle, .at = {31, 0.7f, 183}, .scale = Length(18), .parent = InPartition(5)},
    {.step = Obstacle, .at = {11, 0.7f, 201}, .rot = Yaw(90), .scale = Length(7), .parent = InPartition(5)},
    {.step = Obstacle, .at = {31, 0.7f, 201}, .rot = Yaw(-90), .scale = Length(7), .parent = InPartition(5)},
    {.step = AirWall, .at = {21, 0.75f, 138}, .scale = {1.5f, 1, 1}},
};

// Partition 6, when she reaches checkpoint 4.
constexpr Row build6[] = {
    {.step = StarOneWall, .at = {18, 0.7f, 201}, .scale = Length(10), .parent = InPartition(6)},
    {.step = StarOneWall, .at = {24, 0.7f, 201}, .scale = Length(10), .parent = InPartition(6)},
    {.step = Obstacle, .at = {24, 0.7f, 211}, .rot = Yaw(-90), .scale = Length(6), .parent = InPartition(6)},
    {.step = AirWall, .at = {21, 0.75f, 158}, .scale = {1.5f, 1, 1}},
};

// Partition 7, when she reaches checkpoint 5.
constexpr Row build7[] = {
    {.step = StarOneWall,
     .at = {18, 0.7f, 342},
     .rot = Yaw(90),
     .scale = Length(6),
     .parent = InPartition(7)},
    {.step = StarOneWall, .at = {24, 0.7f, 342}, .scale = Length(10), .parent = InPartition(7)},
    {.step = StarOneWall,
     .at = {24, 0.7f, 352},
     .rot = Yaw(-90),
     .scale = Length(6),
     .parent = InPartition(7)},
    {.step = StarOneWall,
     .at = {18, 0.7f, 352},
     .rot = Yaw(180),
     .scale = Length(10),
     .parent = InPartition(7)},
    {.step = TransparentObstacle, .at = {21, 6, 298}, .scale = {4, 4, 4}, .parent = InPartition(7)},
    {.step = OrganObstacle, .at = {21, 6, 302}, .scale = {8, 8, 4}, .parent = InPartition(7)},
    {.step = TransparentObstacle, .at = {21, 6, 306}, .scale = {12, 12, 4}, .parent = InPartition(7)},
    {.step = OrganObstacle, .at = {21, 6, 310}, .scale = {8, 8, 4}, .parent = InPartition(7)},
    {.step = TransparentObstacle, .at = {21, 6, 314}, .scale = {4, 4, 4}, .parent = InPartition(7)},
    {.step = PositiveEnergies},
    {.step = AirWall, .at = {21, 0.75f, 201}, .scale = {1.5f, 1, 1}},
};

// Each build sets its air wall where the partition before begins, always behind the checkpoint
// that asks for it: build7 puts it at z 201, the start of partition 6, and checkpoint 5 is at z
// 215. That checkpoint is at height 7, on the raised bridge, so the bridge belongs to partition 6;
// hung on partition 7, it would be needed to reach the point that calls for it. Energy rows exist
// for partitions 2, 4 and 7 beyond the start, and those builds hold the matching steps. Builds 3,
// 5 and 6 need none until such rows are added.
constexpr PartitionBuild builds[] = {
    {.partition = 2, .steps = build2}, {.partition = 3, .steps = build3}, {.partition = 4, .steps = build4},
    {.partition = 5, .steps = build5}, {.partition = 6, .steps = build6}, {.partition = 7, .steps = build7},
};

// Small negative energies, with the carriers of their formations.
constexpr Row negative[] = {
    {.partition = 0, .step = Carrier, .at = {24, 1, 29}, .flags = 1},  // carrier 1, flag 0
    {.partition = 0, .step = SmallNegative, .parent = OnCarrier(1)},
    {.partition = 0, .step = Carrier, .at = {-1, 0, 0}, .parent = OnCarrier(1)},  // carrier 2
    {.partition = 0, .step = SmallNegative, .parent = OnCarrier(2)},
    {.partition = 0, .step = SmallNegative, .at = {-1, 0, 0}, .parent = OnCarrier(2)},
    {.partition = 0, .step = Carrier, .at = {-2, 0, 0}, .parent = OnCarrier(2)},  // carrier 3
    {.partition = 0, .step = SmallNegative, .parent = OnCarrier(3)},
    {.partition = 0, .step = SmallNegative, .at = {-1, 0, 0}, .parent = OnCarrier(3)},
    // carrier 4, flag 1
    {.partition = 1, .step = Carrier, .at = {18, 1, 60}, .parent = InPartition(1), .flags = 1},
    {.partition = 1, .step = SmallNegative, .parent = OnCarrier(4)},
    {.partition = 1, .step = Carrier, .at = {1, 0, 0}, .parent = OnCarrier(4)},  // carrier 5
    {.partition = 1, .step = SmallNegative, .parent = OnCarrier(5)},
    {.partition = 1, .step = SmallNegative, .at = {1, 0, 0}, .parent = OnCarrier(5)},
    {.partition = 1, .step = Carrier, .at = {2, 0, 0}, .parent = OnCarrier(5)},  // carrier 6
    {.partition = 1, .step = SmallNegative, .parent = OnCarrier(6)},
    {.partition = 1, .step = SmallNegative, .at = {1, 0, 0}, .parent = OnCarrier(6)},
    {.partition = 4, .step = Carrier, .at = {21, 1, 142}, .parent = InPartition(4)},  // carrier 7
    {.partition = 4, .step = SmallNegative, .parent = OnCarrier(7), .shape = kBrokenCircle},
    {.partition = 4, .step = Carrier, .at = {21, 1, 159}, .parent = InPartition(4)},  // carrier 8
    {.partition = 4, .step = SmallNegative, .parent = OnCarrier(8), .shape = kBrokenCircle},
};

// Positive energies; a row on a carrier finds it made already.
constexpr Row positive[] = {
    {.partition = 0, .step = SmallPositive, .at = {21, 0.7f, 14}},
    {.partition = 0, .step = SmallPositive, .at = {21, 0.7f, 19}},
    {.partition = 0, .step = SmallPositive, .at = {21, 0.7f, 24}},
    {.partition = 1, .step = SmallPositive, .at = {22, 0.7f, 45}, .parent = InPartition(1)},
    {.partition = 1, .step = SmallPositive, .at = {21, 0.7f, 50}, .parent = InPartition(1)},
    {.partition = 1, .step = SmallPositive, .at = {20, 0.7f, 55}, .parent = InPartition(1)},
    {.partition = 2, .step = MediumPositive, .at = {21, 0.7f, 80}, .parent = InPartition(2), .ref = 2.75f},
    {.partition = 4, .step = SmallPositive, .at = {21, 0.7f, 142}, .parent = InPartition(4)},
    {.partition = 4, .step = SmallPositive, .at = {21, 0.7f, 159}, .parent = InPartition(4)},
    {.partition = 7, .step = MediumPositive, .at = {21, 0.7f, 220}, .parent = InPartition(7), .ref = 7},
    {.partition = 7, .step = LargePositive, .at = {21, 0.7f, 224}, .parent = InPartition(7), .ref = 7},
};

// Pads 6 to 10 go with the five blocks in build7: they share z 298, 302, 306, 310 and 314, and the
// blocks are 4 deep, so they stand with no gap. As the blocks grow from 4 to 12 and shrink again,
// the pads climb 8, 11, 14 and come back down by the same steps of 3. Change a block's size or
// place and its pad must change too. Pad 0 shares x 21, z 130 with checkpoint 2, so she calls for
// partition 4 at the pad that leads to it. Pad 4 is 1 above the raised bridge.
constexpr Row pads[] = {
    {.step = Pad, .at = {21, 1, 130}, .parent = InPartition(3)},   // pad 0
    {.step = Pad, .at = {21, 1, 147}, .parent = InPartition(4)},   // pad 1
    {.step = Pad, .at = {21, 1, 164}, .parent = InPartition(4)},   // pad 2
    {.step = Pad, .at = {21, 1, 208}, .parent = InPartition(6)},   // pad 3
    {.step = Pad, .at = {21, 8, 228}, .parent = InPartition(7)},   // pad 4
    {.step = Pad, .at = {21, 8, 268}, .parent = InPartition(7)},   // pad 5
    {.step = Pad, .at = {21, 8, 298}, .parent = InPartition(7)},   // pad 6
    {.step = Pad, .at = {21, 11, 302}, .parent = InPartition(7)},  // pad 7
    {.step = Pad, .at = {21, 14, 306}, .parent = InPartition(7)},  // pad 8
    {.step = Pad, .at = {21, 11, 310}, .parent = InPartition(7)},  // pad 9
    {.step = Pad, .at = {21, 8, 314}, .parent = InPartition(7)},   // pad 10
};

// Each switch is 1 further in z than the root of a jointed arm: carrier 1 at x 24, z 29 and
// carrier 4 at x 18, z 60. The arms are chains in which each carrier hangs on the one before, so
// offsets add up. From x 24 the first puts energies at 24, 23, 22, 21 and 20; the second mirrors
// it from 18 to 22. Turning a root swings the whole chain, turning carrier 3 only the last two.
// The switches hang on partition 1 and not on a carrier, so they stay put when an arm turns.
constexpr Row switches[] = {
    {.step = Switch, .at = {24, 1, 30}, .parent = InPartition(1)},  // switch 0
    {.step = Switch, .at = {18, 1, 61}, .parent = InPartition(1)},  // switch 1
};

// Unseen walls of the beam rooms, light bridges and bridge groups.
constexpr Row dynamic[] = {
    {.step = TransparentWall, .at = {17.45f, 1, 39.5f}, .rot = {90, 0, 0}, .scale = {0.75f, 0.0005f, 2}},
    {.step = BridgeGroup, .at = {21, -2.75f, 80}, .parent = InPartition(2)},  // bridge group 0
    {.step = Bridge,
     .at = {0, -1.28f, -4.777214f},
     .rot = {60, 0, 0},
     .scale = {1, 2, 1},
     .parent = OnBridgeGroup(0),
     .sides = kLeftAndRight},
    {.step = Bridge,
     .rot = {90, 0, 0},
     .scale = {1, 2, 1},
     .parent = OnBridgeGroup(0),
     .sides = kLeftAndRight},
    {.step = Bridge,
     .at = {0, -1.28f, 4.775795f},
     .rot = {60, -180, 0},
     .scale = {1, 2, 1},
     .parent = OnBridgeGroup(0),
     .sides = kLeftAndRight},
    {.step = TransparentWall, .at = {14, 1, 100}, .scale = {6, 2, 0.1f}, .parent = InPartition(3)},
    {.step = TransparentWall, .at = {28, 1, 100}, .scale = {6, 2, 0.1f}, .parent = InPartition(3)},
    {.step = TransparentWall,
     .at = {11, 1, 109},
     .rot = Yaw(90),
     .scale = {18, 2, 0.1f},
     .parent = InPartition(3)},
    {.step = TransparentWall,
     .at = {31, 1, 109},
     .rot = Yaw(90),
     .scale = {18, 2, 0.1f},
     .parent = InPartition(3)},
    {.step = TransparentWall, .at = {14.5f, 1, 118}, .scale = {7, 2, 0.1f}, .parent = InPartition(3)},
    {.step = TransparentWall, .at = {27.5f, 1, 118}, .scale = {7, 2, 0.1f}, .parent = InPartition(3)},
    {.step = TransparentWall, .at = {14.5f, 1, 183}, .scale = {7, 2, 0.1f}, .parent = InPartition(5)},
    {.step = TransparentWall, .at = {27.5f, 1, 183}, .scale = {7, 2, 0.1f}, .parent = InPartition(5)},
    {.step = TransparentWall,
     .at = {11, 1, 192},
     .rot = Yaw(90),
     .scale = {18, 2, 0.1f},
     .parent = InPartition(5)},
    {.step = TransparentWall,
     .at = {31, 1, 192},
     .rot = Yaw(90),
     .scale = {18, 2, 0.1f},
     .parent = InPartition(5)},
    {.step = TransparentWall, .at = {14.5f, 1, 201}, .scale = {7, 2, 0.1f}, .parent = InPartition(5)},
    {.step = TransparentWall, .at = {27.5f, 1, 201}, .scale = {7, 2, 0.1f}, .parent = InPartition(5)},
    {.step = Bridge,
     .at = {21, 7, 222},
     .rot = {90, 0, 0},
     .scale = {1.5f, 7, 1},
     .parent = InPartition(6),
     .sides = kAllSides},
    {.step = Bridge,
     .at = {21, 7, 261},
     .rot = {90, 0, 0},
     .scale = {1, 3, 1},
     .parent = InPartition(7),
     .joins = true,
     .sides = kAllSides},  // bridge group 1
    {.step = Bridge,
     .at = {21, -1, 267.4f},
     .rot = {90, 0, 0},
     .scale = {1, 2, 1},
     .parent = InPartition(7),
     .joins = true,
     .sides = kAllButFront},  // bridge group 2
};

// The light-beam puzzles: emitters, mirrors, cubes, doors and the groups that hold them.
constexpr Row reflection[] = {
    {.step = Emitter, .at = {15, 1.5f, 105}, .rot = Yaw(100), .parent = InPartition(3), .color = Blue},
    {.step = Mirror, .at = {27, 0.12f, 103}, .rot = Yaw(-30), .parent = InPartition(3), .color = Blue},
    {.step = Mirror, .at = {14, 0.12f, 112}, .rot = Yaw(100), .parent = InPartition(3), .color = Green},
    {.step = IceCube,
     .at = {19, 1, 117},
     .parent = InPartition(3),
     .flags = 1,
     .color = Green,
     .listed = true,
     .content = CubeContent::SmallPositive},  // cube 0, flag 0
    {.step = IceCube,
     .at = {21, 1, 117},
     .parent = InPartition(3),
     .flags = 1,
     .color = Blue,
     .listed = true,
     .content = CubeContent::ExtraTimeHourglass},  // cube 1, flag 1
    {.step = IceCube,
     .at = {23, 1, 117},
     .parent = InPartition(3),
     .flags = 1,
     .color = Green,
     .listed = true,
     .content = CubeContent::MediumPositive},  // cube 2, flag 2
    {.step = Door,
     .at = {21, 2.75f, 118},
     .rot = {90, 0, 0},
     .scale = {0.6f, 1, 0.5f},
     .parent = InPartition(3),
     .color = Green},
    {.step = Emitter, .at = {15, 1.5f, 197}, .rot = Yaw(135), .parent = InPartition(5), .color = Red},
    {.step = Mirror, .at = {25, 0.12f, 187}, .rot = Yaw(-5), .parent = InPartition(5), .color = Red},
    {.step = Mirror, .at = {15, 0.12f, 191}, .rot = Yaw(140), .parent = InPartition(5), .color = Blue},
    {.step = IceCube,
     .at = {27, 1, 195},
     .parent = InPartition(5),
     .flags = 1,
     .color = Red,
     .listed = true,
     .content = CubeContent::SmallNegative},  // cube 3, flag 3
    {.step = IceCube,
     .at = {27, 1, 199},
     .parent = InPartition(5),
     .flags = 1,
     .color = Blue,
     .listed = true,
     .content = CubeContent::ExtraTimeHourglass},  // cube 4, flag 4
    {.step = Door,
     .at = {21, 2.75f, 201},
     .rot = {90, 0, 0},
     .scale = {0.6f, 1, 0.5f},
     .parent = InPartition(5),
     .color = Blue},
};

// Start already makes carrier 0, so negative begins at 1, and a carrier added to start would shift
// each OnCarrier number in negative. Bridge group 0 comes from a BridgeGroup row, groups 1 and 2
// from rows with joins set. Group 0 is made at y -2.75, and the medium energy at the same x and z
// has ref 2.75, so keep the two figures paired. There is no hourglasses table: cubes 1 and 4 hold
// ExtraTimeHourglass as their content. In the second beam room, the emitter at x 15, z 197 turned
// 135 meets the mirror at x 25, z 187, 10 off both ways.
constexpr SetLayout layout = {
    .setup = setup,
    .checkpoints = checkpoints,
    .start = start,
    .builds = builds,
    .negative = negative,
    .positive = positive,
    .pads = pads,
    .switches = switches,
    .dynamic = dynamic,
    .reflection = reflection,
};

}  // namespace

// Returns a view of data fixed at compile time, with no copy and no work per call. Since layout
// and its tables are constexpr, whatever a row uses, such as Yaw, Length, InPartition or a named
// shape, must itself be usable in a constant expression; a value read at run time would not
// compile here. The object is const and shared by all callers, so progress in a run, such as cubes
// opened or energies taken, has to be kept elsewhere.
const SetLayout& Level22() {
    return layout;
}

// clang-format on
}  // namespace game::layouts
