// Level 24. Thin walls to slip past, a room of facing emitters and cubes, and back-to-back mirrors that turn.

#include "game/levels/introspection/layouts/EnergyShapes.h"
#include "game/levels/introspection/layouts/PlacementRows.h"

// clang-format off: the rows are laid out by hand, one entry to a line or two.
namespace game::layouts {
namespace {

using enum Step;
using enum LightColor;

// Describes a shorter level in constant tables and returns them as one object. Partitions 0 and 1
// come from the start rows, and each checkpoint brings in one more, so a partition is built while
// she is still in the one before it. Build lists place walls and set the moment for the
// partition's energy rows, which lie in separate positive and negative tables. Carriers and empty
// groups are shared between tables by number, which makes the order of steps matter, most clearly
// in partition 3. Level24() is the way in for other source files.
constexpr Setup setup = {
    .timeLimit = 255,
    .partitions = 6,
    .stars = {.one = 9, .two = 17, .three = 24},
    .firstAirWall = {.at = {21, 0.75f, 6}, .scale = {1.5f, 1, 1}},
    .puzzleSwitch = {21, 8, 202},
    .puzzleSwitchPartition = 5,
    .goal = {21, 1.97f, 333},
};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {
    {21, 0, 40},
    {21, 0, 85},
    {21, 0, 114},
    {21, 0, 145},
};

// Partitions 0 and 1, placed with the level before the others are lowered.
constexpr Row start[] = {
    {.step = StarOneWall, .at = {17, 0.7f, 5}, .scale = Length(25)},
    {.step = StarOneWall, .at = {25, 0.7f, 5}, .scale = Length(25)},
    {.step = TransparentObstacle, .at = {24.04f, 0.94f, 20}, .rot = {80.315f, 90, 90}, .scale = Length(1.7f)},
    {.step = TransparentObstacle,
     .at = {20.872f, 1.585f, 20.123f},
     .rot = {161.3f, 90, 119.7f},
     .scale = Length(6)},
    {.step = TransparentObstacle,
     .at = {18.16f, 1.59f, 19.06f},
     .rot = {153, 15.8f, 97.9f},
     .scale = Length(4)},
    {.step = TransparentObstacle,
     .at = {18.192f, 0.59f, 22.144f},
     .rot = Yaw(-32.88f),
     .scale = Length(2.5f)},
    {.step = StarOneWall, .at = {17, 0.7f, 30}, .scale = Length(25), .parent = InPartition(1)},
    {.step = StarOneWall, .at = {25, 0.7f, 30}, .scale = Length(25), .parent = InPartition(1)},
    {.step = TransparentObstacle,
     .at = {17.6f, 1.2f, 35},
     .rot = {-80, 90, 0},
     .scale = Length(3),
     .parent = InPartition(1)},
    {.step = TransparentObstacle,
     .at = {19.52f, 1.4f, 35},
     .rot = {60, 90, 0},
     .scale = Length(3),
     .parent = InPartition(1)},
    {.step = TransparentObstacle,
     .at = {22.54f, 1.2f, 34.5f},
     .rot = {17.01f, 97.86f, 0},
     .scale = Length(4.75f),
     .parent = InPartition(1)},
    {.step = TransparentObstacle,
     .at = {22.57f, 1.44f, 36.71f},
     .rot = {34.2f, 14.3f, 0},
     .scale = Length(4),
     .parent = InPartition(1)},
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
    {.step = PositiveEnergies},
    {.step = NegativeEnergies},
    {.step = AirWall, .at = {21, 0.75f, 30}, .scale = {1.5f, 1, 1}},
};

// Partition 3, when she reaches checkpoint 1.
constexpr Row build3[] = {
    {.step = Obstacle, .at = {17, 0.7f, 98}, .scale = Length(25), .parent = InPartition(3)},
    {.step = Obstacle, .at = {25, 0.7f, 98}, .scale = Length(25), .parent = InPartition(3)},
    {.step = PositiveEnergies},
    {.step = NegativeEnergies},
    {.step = AirWall, .at = {21, 0.75f, 55}, .scale = {1.5f, 1, 1}},
};

// Partition 4, when she reaches checkpoint 2.
constexpr Row build4[] = {
    {.step = Obstacle, .at = {17, 0.7f, 123}, .rot = Yaw(-90), .scale = Length(6), .parent = InPartition(4)},
    {.step = Obstacle, .at = {25, 0.7f, 123}, .rot = Yaw(90), .scale = Length(6), .parent = InPartition(4)},
    {.step = Obstacle, .at = {11, 0.7f, 123}, .scale = Length(18), .parent = InPartition(4)},
    {.step = Obstacle, .at = {31, 0.7f, 123}, .scale = Length(18), .parent = InPartition(4)},
    {.step = Obstacle, .at = {11, 0.7f, 141}, .rot = Yaw(90), .scale = Length(6), .parent = InPartition(4)},
    {.step = Obstacle, .at = {31, 0.7f, 141}, .rot = Yaw(-90), .scale = Length(6), .parent = InPartition(4)},
    {.step = StarOneWall, .at = {17, 0.7f, 141}, .scale = Length(10), .parent = InPartition(4)},
    {.step = StarOneWall, .at = {25, 0.7f, 141}, .scale = Length(10), .parent = InPartition(4)},
    {.step = StarOneWall,
     .at = {25, 0.7f, 151},
     .rot = Yaw(-90),
     .scale = Length(8),
     .parent = InPartition(4)},
    {.step = OrganObstacle, .scale = {1.5f, 0.1f, 4.1f}, .parent = InEmptyGroup(0)},
    {.step = AirWall, .at = {21, 0.75f, 98}, .scale = {1.5f, 1, 1}},
};

// Partition 5, when she reaches checkpoint 3.
constexpr Row build5[] = {
    {.step = StarOneWall,
     .at = {18, 0.7f, 326},
     .rot = Yaw(90),
     .scale = Length(6),
     .parent = InPartition(5)},
    {.step = StarOneWall, .at = {24, 0.7f, 326}, .scale = Length(10), .parent = InPartition(5)},
    {.step = StarOneWall,
     .at = {24, 0.7f, 336},
     .rot = Yaw(-90),
     .scale = Length(6),
     .parent = InPartition(5)},
    {.step = StarOneWall,
     .at = {18, 0.7f, 336},
     .rot = Yaw(180),
     .scale = Length(10),
     .parent = InPartition(5)},
    {.step = Carrier, .at = {17.5f, 9, 240}, .parent = InPartition(5)},  // carrier 3
    {.step = OrganObstacle, .scale = {7, 7, 1}, .parent = OnCarrier(3)},
    {.step = Carrier, .at = {24.5f, 9, 240}, .parent = InPartition(5)},  // carrier 4
    {.step = OrganObstacle, .scale = {7, 7, 1}, .parent = OnCarrier(4)},
    {.step = Carrier, .at = {17.5f, 9, 270}, .parent = InPartition(5)},  // carrier 5
    {.step = OrganObstacle, .scale = {7, 7, 1}, .parent = OnCarrier(5)},
    {.step = Carrier, .at = {24.5f, 9, 270}, .parent = InPartition(5)},  // carrier 6
    {.step = OrganObstacle, .scale = {7, 7, 1}, .parent = OnCarrier(6)},
    {.step = Carrier, .at = {17.5f, 9, 300}, .parent = InPartition(5)},  // carrier 7
    {.step = OrganObstacle, .scale = {7, 7, 1}, .parent = OnCarrier(7)},
    {.step = Carrier, .at = {24.5f, 9, 300}, .parent = InPartition(5)},  // carrier 8
    {.step = OrganObstacle, .scale = {7, 7, 1}, .parent = OnCarrier(8)},
    {.step = NegativeEnergies},
    {.step = ParkGroup, .target = 0},
    {.step = AirWall, .at = {-500, -500, -500}, .scale = {1.5f, 1, 1}},  // out of the way
};

// In build3 PositiveEnergies has to come before NegativeEnergies. The positive rows of partition 3
// make carrier 1, the first negative row for that partition then sits on it, and the next negative
// row makes carrier 2. Swapped, the negative row would name a carrier not yet made, and the
// numbers 1 and 2 would change places. Carriers 3 to 8 come from build5, after both. The air wall
// steps follow behind her: build3 puts the wall at z 55, where partition 2 begins, and build4 at z
// 98, where partition 3 begins. Build5 moves it far outside the course.
constexpr PartitionBuild builds[] = {
    {.partition = 2, .steps = build2},
    {.partition = 3, .steps = build3},
    {.partition = 4, .steps = build4},
    {.partition = 5, .steps = build5},
};

// Small negative energies, with the carriers of their formations.
constexpr Row negative[] = {
    {.partition = 1, .step = Carrier, .at = {21, 1, 50}, .parent = InPartition(1)},  // carrier 0
    {.partition = 1, .step = SmallNegative, .parent = OnCarrier(0), .shape = kUOfNine},
    {.partition = 3, .step = SmallNegative, .at = {0, 0, -1.5f}, .parent = OnCarrier(1)},
    {.partition = 3, .step = Carrier, .at = {21, 1, 110}, .parent = InPartition(3)},  // carrier 2
    {.partition = 3, .step = SmallNegative, .parent = OnCarrier(2), .shape = kFullCircle},
    {.partition = 5, .step = SmallNegative, .at = {20, 0.7f, 162}, .parent = InPartition(5), .ref = 7},
    {.partition = 5, .step = SmallNegative, .at = {21, 0.7f, 162}, .parent = InPartition(5), .ref = 7},
    {.partition = 5, .step = SmallNegative, .at = {22, 0.7f, 162}, .parent = InPartition(5), .ref = 7},
};

// Positive energies; a row on a carrier finds it made already.
constexpr Row positive[] = {
    {.partition = 0, .step = SmallPositive, .at = {21, 0.7f, 14}},
    {.partition = 0, .step = MediumPositive, .at = {17.5f, 0.7f, 24.25f}},
    {.partition = 1, .step = MediumPositive, .at = {24, 0.7f, 36}, .parent = InPartition(1)},
    {.partition = 1, .step = SmallPositive, .at = {21, 0.7f, 29}, .parent = InPartition(1)},
    {.partition = 1, .step = MediumPositive, .at = {21, 0.7f, 45.5f}, .parent = InPartition(1)},
    {.partition = 2, .step = SmallPositive, .at = {21, 0.7f, 89}, .parent = InPartition(2)},
    // carrier 1, flag 0
    {.partition = 3, .step = Carrier, .at = {21, 1, 110}, .parent = InPartition(3), .flags = 1},
    {.partition = 3, .step = SmallPositive, .at = {0, 0, 1.5f}, .parent = OnCarrier(1)},
};

// Pads 4, 5 and 6 stand two units short of the paired obstacles on carriers 3 to 8, at z 240, 270
// and 300. Each pair is centred at x 17.5 and 24.5 and is 7 wide, so at rest one covers x 14 to 21
// and the other x 21 to 28, and they meet on the pads' own line at x 21. Moving a pad or a pair
// alone changes that distance. Pad 2 lies six units past the middle of the long bridge at z 162.
// The numbers are row positions, so new pads are least disruptive at the end.
constexpr Row pads[] = {
    {.step = Pad, .at = {21, 1, 85}, .parent = InPartition(2)},   // pad 0
    {.step = Pad, .at = {21, 1, 148}, .parent = InPartition(4)},  // pad 1
    {.step = Pad, .at = {21, 8, 168}, .parent = InPartition(5)},  // pad 2
    {.step = Pad, .at = {21, 8, 208}, .parent = InPartition(5)},  // pad 3
    {.step = Pad, .at = {21, 8, 238}, .parent = InPartition(5)},  // pad 4
    {.step = Pad, .at = {21, 8, 268}, .parent = InPartition(5)},  // pad 5
    {.step = Pad, .at = {21, 8, 298}, .parent = InPartition(5)},  // pad 6
};

// The one row is number 0, and a row put above it would take that number. It stands on the centre
// line of the second beam room, four units inside the near edge at z 123 and five before empty
// group 0 at z 132, which carries the two mirrors. Being parented to partition 4, it belongs with
// the room's other pieces, so a shift of the room has to include this table too.
constexpr Row advancedSwitches[] = {
    {.step = AdvancedSwitch, .at = {21, 1, 127}, .parent = InPartition(4)},  // advanced switch 0
};

// Unseen walls of the beam rooms, light bridges and bridge groups.
constexpr Row dynamic[] = {
    {.step = TransparentWall, .at = {19.29f, 1, 20.61f}, .rot = Yaw(90), .scale = {1.5f, 2, 0.0005f}},
    {.step = TransparentWall, .at = {17.5f, 1, 23.47f}, .scale = {0.9f, 2, 0.0005f}},
    {.step = TransparentWall,
     .at = {20.58f, 1, 34.18f},
     .scale = {0.9f, 2, 0.0005f},
     .parent = InPartition(1)},
    {.step = TransparentWall,
     .at = {24.5f, 1, 33.65f},
     .scale = {0.9f, 2, 0.0005f},
     .parent = InPartition(1)},
    {.step = TransparentWall,
     .at = {21.22f, 1, 35.39f},
     .rot = Yaw(9.54f),
     .scale = {1, 2, 0.0005f},
     .parent = InPartition(1)},
    {.step = TransparentWall, .at = {23.75f, 1, 35}, .scale = {2, 2, 0.0005f}, .parent = InPartition(1)},
    {.step = TransparentWall,
     .at = {21.92f, 1, 36.13f},
     .rot = Yaw(102.94f),
     .scale = {2, 2, 0.0005f},
     .parent = InPartition(1)},
    {.step = TransparentWall,
     .at = {22.89f, 1, 36},
     .rot = Yaw(102.94f),
     .scale = {2, 2, 0.0005f},
     .parent = InPartition(1)},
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
    {.step = TransparentWall, .at = {14, 1, 123}, .scale = {6, 2, 0.1f}, .parent = InPartition(4)},
    {.step = TransparentWall, .at = {28, 1, 123}, .scale = {6, 2, 0.1f}, .parent = InPartition(4)},
    {.step = TransparentWall,
     .at = {11, 1, 132},
     .rot = Yaw(90),
     .scale = {18, 2, 0.1f},
     .parent = InPartition(4)},
    {.step = TransparentWall,
     .at = {31, 1, 132},
     .rot = Yaw(90),
     .scale = {18, 2, 0.1f},
     .parent = InPartition(4)},
    {.step = TransparentWall, .at = {14, 1, 141}, .scale = {6, 2, 0.1f}, .parent = InPartition(4)},
    {.step = TransparentWall, .at = {28, 1, 141}, .scale = {6, 2, 0.1f}, .parent = InPartition(4)},
    {.step = Bridge,
     .at = {21, 7, 162},
     .rot = {90, 0, 0},
     .scale = {1.5f, 7, 1},
     .parent = InPartition(5),
     .sides = kAllSides},
    {.step = Bridge,
     .at = {21, 7, 201},
     .rot = {90, 0, 0},
     .scale = {1, 3, 1},
     .parent = InPartition(5),
     .joins = true,
     .sides = kAllSides},  // bridge group 0
    {.step = Bridge,
     .at = {21, -1, 207.4f},
     .rot = {90, 0, 0},
     .scale = {1, 2, 1},
     .parent = InPartition(5),
     .joins = true,
     .sides = kAllButFront},  // bridge group 1
};

// The light-beam puzzles: emitters, mirrors, cubes, doors and the groups that hold them.
constexpr Row reflection[] = {
    {.step = Emitter, .at = {18, 1.5f, 70}, .rot = Yaw(175), .parent = InPartition(2), .color = Green},
    {.step = Emitter, .at = {24, 1.5f, 58}, .rot = Yaw(-5), .parent = InPartition(2), .color = Blue},
    {.step = Mirror, .at = {19, 0.12f, 64}, .rot = Yaw(-15), .parent = InPartition(2), .color = Green},
    {.step = Mirror, .at = {23, 0.12f, 64}, .rot = Yaw(170), .parent = InPartition(2), .color = Blue},
    {.step = Mirror, .at = {29, 0.12f, 69.4f}, .rot = Yaw(-90), .parent = InPartition(2), .color = Red},
    {.step = IceCube,
     .at = {13, 1, 65.8f},
     .parent = InPartition(2),
     .flags = 1,
     .color = Green,
     .listed = true,
     .content = CubeContent::SmallPositive},  // cube 0, flag 0
    {.step = IceCube,
     .at = {13, 1, 62.2f},
     .parent = InPartition(2),
     .flags = 1,
     .color = Green,
     .listed = true,
     .content = CubeContent::SmallNegative},  // cube 1, flag 1
    {.step = IceCube,
     .at = {13, 1, 58.6f},
     .parent = InPartition(2),
     .flags = 1,
     .color = Green,
     .listed = true,
     .content = CubeContent::ExtraTimeHourglass},  // cube 2, flag 2
    {.step = IceCube,
     .at = {29, 1, 65.8f},
     .parent = InPartition(2),
     .flags = 1,
     .color = Blue,
     .listed = true,
     .content = CubeContent::SmallPositive},  // cube 3, flag 3
    {.step = IceCube,
     .at = {29, 1, 62.2f},
     .parent = InPartition(2),
     .flags = 1,
     .color = Blue,
     .listed = true,
     .content = CubeContent::SmallNegative},  // cube 4, flag 4
    {.step = IceCube,
     .at = {29, 1, 58.6f},
     .parent = InPartition(2),
     .flags = 1,
     .color = Blue,
     .listed = true,
     .content = CubeContent::SmallPositive},  // cube 5, flag 5
    {.step = IceCube,
     .at = {13, 1, 69.4f},
     .parent = InPartition(2),
     .flags = 1,
     .color = Red,
     .listed = true,
     .content = CubeContent::LargePositive},  // cube 6, flag 6
    {.step = Door,
     .at = {21, 2.75f, 73},
     .rot = {90, 0, 0},
     .scale = {0.8f, 1, 0.5f},
     .parent = InPartition(2),
     .color = Green},
    {.step = Emitter, .at = {13, 1.5f, 132}, .rot = Yaw(90), .parent = InPartition(4), .color = Blue},
    {.step = Emitter, .at = {29, 1.5f, 132}, .rot = Yaw(-90), .parent = InPartition(4), .color = Red},
    {.step = EmptyGroup, .at = {21, 0.15f, 132}, .rot = Yaw(-90), .parent = InPartition(4)},  // empty group 0
    {.step = Mirror, .at = {0, 0.05f, 1.5f}, .parent = InEmptyGroup(0), .color = Blue},
    {.step = Mirror, .at = {0, 0.05f, -1.5f}, .rot = Yaw(180), .parent = InEmptyGroup(0), .color = Red},
    {.step = IceCube,
     .at = {13, 1, 136.5f},
     .parent = InPartition(4),
     .flags = 1,
     .color = Red,
     .listed = true,
     .content = CubeContent::SmallPositive},  // cube 7, flag 7
    {.step = IceCube,
     .at = {13, 1, 127.5f},
     .parent = InPartition(4),
     .flags = 1,
     .color = Blue,
     .listed = true,
     .content = CubeContent::SmallPositive},  // cube 8, flag 8
    {.step = IceCube,
     .at = {29, 1, 136.5f},
     .parent = InPartition(4),
     .flags = 1,
     .color = Blue,
     .listed = true,
     .content = CubeContent::SmallPositive},  // cube 9, flag 9
    {.step = IceCube,
     .at = {29, 1, 127.5f},
     .parent = InPartition(4),
     .flags = 1,
     .color = Red,
     .listed = true,
     .content = CubeContent::ExtraTimeHourglass},  // cube 10, flag 10
    {.step = Door,
     .at = {21, 2.75f, 141},
     .rot = {90, 0, 0},
     .scale = {0.8f, 1, 0.5f},
     .parent = InPartition(4),
     .color = Red},
};

// Members are named in declaration order, as C++ requires, with advancedSwitches between pads and
// dynamic. The second beam room depends on group positions: empty group 0 stands at x 21, z 132
// with Yaw(-90), so the blue mirror at local z 1.5 comes out at x 19.5, facing the blue emitter at
// x 13, and the red mirror at local z -1.5 comes out at x 22.5, facing the red emitter at x 29.
// Build4 hangs an obstacle on the same group, so the group must exist before that list runs. Cubes
// are numbered across both rooms, 0 to 6 and then 7 to 10.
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

// Takes no arguments, does no work and cannot fail: the tables are fixed at compile time, so there
// is no loading step or first-call cost. The result is const because the object is shared by every
// caller; state that changes during play, such as a turned mirror group or an opened cube, has to
// be kept elsewhere.
const SetLayout& Level24() {
    // Returns the constant itself and not a copy, so a caller may keep the reference or its
    // address for as long as the program runs. An edit to a table reaches callers through this
    // object with no change here, but a new table has to be named in the layout initializer first,
    // or this function gives no access to it.
    return layout;
}

// clang-format on
}  // namespace game::layouts
