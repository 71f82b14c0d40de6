// Level 25. Cubes that slide down a slope, a sunken mirror, and a column of cubes that melts from the bottom.

#include "game/levels/introspection/layouts/EnergyShapes.h"
#include "game/levels/introspection/layouts/PlacementRows.h"

// clang-format off: the rows are laid out by hand, one entry to a line or two.
namespace game::layouts {
namespace {

using enum Step;
using enum LightColor;

constexpr Setup setup = {
    .timeLimit = 300,
    .partitions = 7,
    .stars = {.one = 9, .two = 18, .three = 26},
    .firstAirWall = {.at = {21, 0.75f, 6}, .scale = {1.5f, 1, 1}},
    .puzzleSwitch = {29, 8, 207},
    .puzzleSwitchPartition = 6,
    .goal = {29, 1.97f, 338},
};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {
    {21, 0, 40}, {21, 0, 75}, {21, 0, 107}, {29, 0, 123}, {29, 7, 164},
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
    {.step = Obstacle, .at = {17, 0.7f, 55}, .rot = Yaw(-90), .scale = Length(6), .parent = InPartition(2)},
    {.step = Obstacle, .at = {25, 0.7f, 55}, .rot = Yaw(90), .scale = Length(6), .parent = InPartition(2)},
    {.step = Obstacle, .at = {11, 0.7f, 55}, .scale = Length(18), .parent = InPartition(2)},
    {.step = Obstacle, .at = {31, 0.7f, 55}, .scale = Length(18), .parent = InPartition(2)},
    {.step = Obstacle, .at = {11, 0.7f, 73}, .rot = Yaw(90), .scale = Length(6), .parent = InPartition(2)},
    {.step = Obstacle, .at = {31, 0.7f, 73}, .rot = Yaw(-90), .scale = Length(6), .parent = InPartition(2)},
    {.step = StarOneWall, .at = {17, 0.7f, 73}, .scale = Length(25), .parent = InPartition(2)},
    {.step = StarOneWall, .at = {25, 0.7f, 73}, .scale = Length(25), .parent = InPartition(2)},
    {.step = Carrier, .at = {13.5f, 8, 70.5f}, .rot = {-60, 0, 0}, .parent = InPartition(2)},  // carrier 2
    {.step = TransparentObstacle,
     .at = {-1.5f, 1.029421f, 0.01698983f},
     .scale = {0.2f, 2, 10},
     .parent = OnCarrier(2)},
    {.step = TransparentObstacle,
     .at = {1.5f, 1.029421f, 0.01698983f},
     .scale = {0.2f, 2, 10},
     .parent = OnCarrier(2)},
    {.step = TransparentObstacle, .scale = {3, 0.1f, 10}, .parent = OnCarrier(2)},
    {.step = Gravity, .target = 0},
    {.step = Gravity, .target = 1},
    {.step = Gravity, .target = 2},
    {.step = Gravity, .target = 3},
    {.step = PositiveEnergies},
    {.step = NegativeEnergies},
    {.step = AirWall, .at = {21, 0.75f, 30}, .scale = {1.5f, 1, 1}},
};

// Partition 3, when she reaches checkpoint 1.
constexpr Row build3[] = {
    {.step = Obstacle, .at = {17, 0.7f, 98}, .scale = Length(15), .parent = InPartition(3)},
    {.step = Obstacle, .at = {25, 0.7f, 98}, .scale = Length(15), .parent = InPartition(3)},
    {.step = PositiveEnergies},
    {.step = NegativeEnergies},
    {.step = AirWall, .at = {21, 0.75f, 55}, .scale = {1.5f, 1, 1}},
};

// Partition 4, when she reaches checkpoint 2.
constexpr Row build4[] = {
    {.step = Obstacle, .at = {17, 0.7f, 113}, .rot = Yaw(-90), .scale = Length(6), .parent = InPartition(4)},
    {.step = Obstacle, .at = {25, 0.7f, 113}, .rot = Yaw(90), .scale = Length(6), .parent = InPartition(4)},
    {.step = Obstacle, .at = {11, 0.7f, 113}, .scale = Length(18), .parent = InPartition(4)},
    {.step = Obstacle, .at = {31, 0.7f, 113}, .scale = Length(18), .parent = InPartition(4)},
    {.step = Obstacle, .at = {31, 0.7f, 131}, .rot = Yaw(-90), .scale = Length(20), .parent = InPartition(4)},
    {.step = TransparentObstacle,
     .at = {22.15f, 6.8f, 122},
     .rot = {90, 0, 0},
     .scale = {0.2f, 2, 10},
     .parent = InPartition(4)},
    {.step = TransparentObstacle,
     .at = {21, 6.8f, 123.15f},
     .rot = {90, 90, 0},
     .scale = {0.2f, 2, 10},
     .parent = InPartition(4)},
    {.step = TransparentObstacle,
     .at = {19.85f, 6.8f, 122},
     .rot = {90, 0, 0},
     .scale = {0.2f, 2, 10},
     .parent = InPartition(4)},
    {.step = TransparentObstacle,
     .at = {21, 6.8f, 120.85f},
     .rot = {90, 90, 0},
     .scale = {0.2f, 2, 10},
     .parent = InPartition(4)},
    {.step = Gravity, .target = 4},
    {.step = Gravity, .target = 5},
    {.step = Gravity, .target = 6},
    {.step = Gravity, .target = 7},
    {.step = Gravity, .target = 8},
    {.step = Gravity, .target = 9},
    {.step = AirWall, .at = {21, 0.75f, 98}, .scale = {1.5f, 1, 1}},
};

// Partition 5, when she reaches checkpoint 3.
constexpr Row build5[] = {
    {.step = NegativeEnergies},
    {.step = AirWall, .at = {21, 0.75f, 113}, .scale = {1.5f, 1, 1}},
};

// Partition 6, when she reaches checkpoint 4.
constexpr Row build6[] = {
    {.step = StarOneWall,
     .at = {26, 0.7f, 331},
     .rot = Yaw(90),
     .scale = Length(6),
     .parent = InPartition(6)},
    {.step = StarOneWall, .at = {32, 0.7f, 331}, .scale = Length(10), .parent = InPartition(6)},
    {.step = StarOneWall,
     .at = {32, 0.7f, 341},
     .rot = Yaw(-90),
     .scale = Length(6),
     .parent = InPartition(6)},
    {.step = StarOneWall,
     .at = {26, 0.7f, 341},
     .rot = Yaw(180),
     .scale = Length(10),
     .parent = InPartition(6)},
    {.step = Carrier, .at = {29, 13, 246}, .parent = InPartition(6)},  // carrier 4
    {.step = OrganObstacle, .scale = {10, 4, 1}, .parent = OnCarrier(4)},
    {.step = Carrier, .at = {29, 5, 246}, .parent = InPartition(6)},  // carrier 5
    {.step = OrganObstacle, .scale = {10, 4, 1}, .parent = OnCarrier(5)},
    {.step = Carrier, .at = {14, 13, 294}, .parent = InPartition(6)},  // carrier 6
    {.step = OrganObstacle, .scale = {10, 4, 1}, .parent = OnCarrier(6)},
    {.step = Carrier, .at = {14, 5, 294}, .parent = InPartition(6)},  // carrier 7
    {.step = OrganObstacle, .scale = {10, 4, 1}, .parent = OnCarrier(7)},
};

// Row order in these lists fixes the carrier numbers that OnCarrier uses, because they follow the
// order of creation across tables. Carriers 0 and 1 come from the negative rows of partitions 0
// and 1, 2 is the slope in build2, 3 comes from the NegativeEnergies step further down build2, and
// 4 to 7 follow in build6. With that step above the slope's Carrier row, 2 and 3 would change
// places and the rails would hang on the wrong carrier. Each AirWall row lies behind the
// checkpoint that starts its list, for example z 30 for the checkpoint at z 40.
constexpr PartitionBuild builds[] = {
    {.partition = 2, .steps = build2}, {.partition = 3, .steps = build3}, {.partition = 4, .steps = build4},
    {.partition = 5, .steps = build5}, {.partition = 6, .steps = build6},
};

// Small negative energies, with the carriers of their formations.
constexpr Row negative[] = {
    {.partition = 0, .step = Carrier, .at = {21, 1, 29}},  // carrier 0
    {.partition = 0, .step = SmallNegative, .parent = OnCarrier(0), .shape = kGappedBar},
    // carrier 1
    {.partition = 1, .step = Carrier, .at = {21, 1, 50}, .rot = Yaw(180), .parent = InPartition(1)},
    {.partition = 1, .step = SmallNegative, .parent = OnCarrier(1), .shape = kGappedBar},
    {.partition = 2, .step = Carrier, .at = {21, 1, 95}, .parent = InPartition(2)},  // carrier 3
    {.partition = 2, .step = SmallNegative, .parent = OnCarrier(3), .shape = kDiagonalCross},
    {.partition = 5, .step = SmallNegative, .at = {28, 0.7f, 165}, .parent = InPartition(5), .ref = 7},
    {.partition = 5, .step = SmallNegative, .at = {30, 0.7f, 169}, .parent = InPartition(5), .ref = 7},
};

// Positive energies; a row on a carrier finds it made already.
constexpr Row positive[] = {
    {.partition = 0, .step = SmallPositive, .at = {21, 0.7f, 14}},
    {.partition = 0, .step = SmallPositive, .at = {21, 0.7f, 19}},
    {.partition = 0, .step = SmallPositive, .at = {21, 0.7f, 24}},
    {.partition = 1, .step = SmallPositive, .at = {21, 0.7f, 35}, .parent = InPartition(1)},
    {.partition = 1, .step = SmallPositive, .at = {21, 0.7f, 40}, .parent = InPartition(1)},
    {.partition = 1, .step = SmallPositive, .at = {21, 0.7f, 45}, .parent = InPartition(1)},
    {.partition = 2, .step = SmallPositive, .at = {21, 0.7f, 80}, .parent = InPartition(2)},
    {.partition = 2, .step = SmallPositive, .at = {21, 0.7f, 85}, .parent = InPartition(2)},
    {.partition = 2, .step = MediumPositive, .at = {21, 0.7f, 90}, .parent = InPartition(2)},
    {.partition = 3, .step = SmallPositive, .at = {20, 0.7f, 102}, .parent = InPartition(3)},
    {.partition = 3, .step = SmallPositive, .at = {22, 0.7f, 107}, .parent = InPartition(3)},
};

// A pad's number is its place in this table, so a pad put in the middle renumbers those after it.
// The yaw of a pad at a turn points to the next pad. Pad 3 at {29, 243} and pad 4 at {14, 258}
// differ by -15 in x and +15 in z, which is a heading of -45 degrees; pad 5 to pad 6 is +15 and
// +15, hence 45. Pads without a yaw lead straight on along z, as pad 4 does to pad 5, 30 further.
// After moving one end of a diagonal, work out the yaw again.
constexpr Row pads[] = {
    {.step = Pad, .at = {29, 3.75f, 129}, .parent = InPartition(4)},               // pad 0
    {.step = Pad, .at = {29, 8, 173}, .parent = InPartition(5)},                   // pad 1
    {.step = Pad, .at = {29, 8, 213}, .parent = InPartition(6)},                   // pad 2
    {.step = Pad, .at = {29, 8, 243}, .rot = Yaw(-45), .parent = InPartition(6)},  // pad 3
    {.step = Pad, .at = {14, 8, 258}, .parent = InPartition(6)},                   // pad 4
    {.step = Pad, .at = {14, 8, 288}, .rot = Yaw(45), .parent = InPartition(6)},   // pad 5
    {.step = Pad, .at = {29, 8, 303}, .parent = InPartition(6)},                   // pad 6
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
    {.step = TransparentWall, .at = {14, 1, 113}, .scale = {6, 2, 0.1f}, .parent = InPartition(4)},
    {.step = TransparentWall, .at = {28, 1, 113}, .scale = {6, 2, 0.1f}, .parent = InPartition(4)},
    {.step = TransparentWall,
     .at = {11, 1, 122},
     .rot = Yaw(90),
     .scale = {18, 2, 0.1f},
     .parent = InPartition(4)},
    {.step = TransparentWall,
     .at = {31, 1, 122},
     .rot = Yaw(90),
     .scale = {18, 2, 0.1f},
     .parent = InPartition(4)},
    {.step = TransparentWall, .at = {21, 1, 131}, .scale = {20, 2, 0.1f}, .parent = InPartition(4)},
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
     .at = {29, 7, 167},
     .rot = {90, 0, 0},
     .scale = {1.5f, 7, 1},
     .parent = InPartition(5),
     .sides = kAllSides},
    {.step = Bridge,
     .at = {29, 7, 206},
     .rot = {90, 0, 0},
     .scale = {1, 3, 1},
     .parent = InPartition(6),
     .joins = true,
     .sides = kAllSides},  // bridge group 1
    {.step = Bridge,
     .at = {29, -1, 212.4f},
     .rot = {90, 0, 0},
     .scale = {1, 2, 1},
     .parent = InPartition(6),
     .joins = true,
     .sides = kAllButFront},  // bridge group 2
};

// The light-beam puzzles: emitters, mirrors, cubes, doors and the groups that hold them.
constexpr Row reflection[] = {
    {.step = Emitter, .at = {20, 1.5f, 68}, .rot = Yaw(120), .parent = InPartition(2), .color = Red},
    {.step = Mirror, .at = {27, 0.12f, 64}, .rot = Yaw(-90), .parent = InPartition(2), .color = Red},
    {.step = Mirror,
     .at = {17, 0.12f, 58},
     .rot = Yaw(45),
     .parent = InPartition(2),
     .color = Green,
     .angle = 20},
    {.step = Mirror, .at = {27, 0.12f, 70}, .rot = Yaw(190), .parent = InPartition(2), .color = Blue},
    {.step = EmptyGroup, .at = {21, -10, 62}, .parent = InPartition(2)},  // empty group 0
    {.step = Mirror, .parent = InEmptyGroup(0), .color = Green},
    {.step = IceCube,
     .at = {13.68987f, 5.144594f, 67.54631f},
     .rot = {-59.977f, 0.029f, 2.199f},
     .parent = InPartition(2),
     .flags = 1,
     .color = Red,
     .falls = true,
     .listed = true,
     .content = CubeContent::SmallPositive},  // cube 0, flag 0
    {.step = IceCube,
     .at = {13.4771f, 6.834264f, 68.61459f},
     .rot = {-60.01f, 0.193f, -0.176f},
     .parent = InPartition(2),
     .flags = 1,
     .color = Blue,
     .falls = true,
     .listed = true,
     .content = CubeContent::ExtraTimeHourglass},  // cube 1, flag 1
    {.step = IceCube,
     .at = {13.51054f, 8.566042f, 69.61369f},
     .rot = {-59.98f, 0.206f, -0.155f},
     .parent = InPartition(2),
     .flags = 1,
     .color = Red,
     .falls = true,
     .listed = true,
     .content = CubeContent::LargePositive},  // cube 2, flag 2
    {.step = IceCube,
     .at = {13.5233f, 10.36962f, 70.48817f},
     .rot = {-59.886f, 0.188f, -0.268f},
     .parent = InPartition(2),
     .flags = 1,
     .color = Blue,
     .falls = true,
     .listed = true,
     .content = CubeContent::SimpleSwitch},  // cube 3, flag 3
    {.step = Door,
     .at = {13.5f, 4.940192f, 65.80025f},
     .rot = {30, 0, 0},
     .scale = {0.3f, 1, 0.5f},
     .parent = InPartition(2),
     .color = Green},
    {.step = Door,
     .at = {21, 2.75f, 73},
     .rot = {90, 0, 0},
     .scale = {0.8f, 1, 0.5f},
     .parent = InPartition(2),
     .color = Green},
    {.step = Emitter,
     .at = {18.76393f, 1.5f, 126.835f},
     .rot = Yaw(45),
     .parent = InPartition(4),
     .color = Red},
    {.step = Emitter, .at = {26, 1.5f, 121}, .rot = Yaw(180), .parent = InPartition(4), .color = Green},
    {.step = Emitter, .at = {21, 1.5f, 117}, .rot = Yaw(-90), .parent = InPartition(4), .color = Blue},
    {.step = Mirror, .at = {21, 0.12f, 129.0711f}, .rot = Yaw(180), .parent = InPartition(4), .color = Red},
    {.step = Mirror, .at = {26, 0.12f, 117}, .rot = Yaw(-60), .parent = InPartition(4), .color = Green},
    {.step = Mirror, .at = {16, 0.12f, 117}, .rot = Yaw(45), .parent = InPartition(4), .color = Blue},
    {.step = IceCube,
     .at = {21, 1, 122},
     .parent = InPartition(4),
     .flags = 1,
     .color = Red,
     .falls = true,
     .listed = true,
     .content = CubeContent::SmallPositive},  // cube 4, flag 4
    {.step = IceCube,
     .at = {21, 3, 122},
     .parent = InPartition(4),
     .flags = 1,
     .color = Green,
     .falls = true,
     .listed = true,
     .content = CubeContent::SmallPositive},  // cube 5, flag 5
    {.step = IceCube,
     .at = {21, 5, 122},
     .parent = InPartition(4),
     .flags = 1,
     .color = Blue,
     .falls = true,
     .listed = true,
     .content = CubeContent::SmallPositive},  // cube 6, flag 6
    {.step = IceCube,
     .at = {21, 7, 122},
     .parent = InPartition(4),
     .flags = 1,
     .color = Red,
     .falls = true,
     .listed = true,
     .content = CubeContent::SmallPositive},  // cube 7, flag 7
    {.step = IceCube,
     .at = {21, 9, 122},
     .parent = InPartition(4),
     .flags = 1,
     .color = Green,
     .falls = true,
     .listed = true,
     .content = CubeContent::SmallPositive},  // cube 8, flag 8
    {.step = IceCube,
     .at = {21, 11, 122},
     .parent = InPartition(4),
     .flags = 1,
     .color = Blue,
     .falls = true,
     .listed = true,
     .content = CubeContent::SimpleSwitch},  // cube 9, flag 9
};

// Gravity rows name cubes by their order in reflection: targets 0 to 3 in build2 are the cubes on
// the slope, 4 to 9 in build4 those of the column. A cube inserted early shifts all later targets.
// In both lists the Gravity rows follow the rows that place the slope or the shaft, so the cubes
// have their surroundings before they are let go. The shaft's panels stand 1.15 from the column's
// centre at x 21, z 122. With a thickness of 0.2 that leaves 1.05 on each side, just over half the
// 2 units between neighbouring cubes.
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

// Hands out the one constant table set of this level; nothing is built or placed by the call, and
// repeated calls give the same object. As layout is constexpr, it is ready before any dynamic
// initialisation runs, so even the initialiser of another static object can call this. The set
// leaves .switches out, so that member keeps its default. The switches of this level come from
// setup and from cubes 3 and 9, which sit highest on the slope and in the column.
const SetLayout& Level25() {
    // layout has static storage, so the reference stays good for the whole run. A set built inside
    // the function would be gone on return and leave the caller with a dangling reference.
    return layout;
}

// clang-format on
}  // namespace game::layouts
