// Level 21. Humped bars of shadow, a first beam room with a red door, a green and blue pocket, and bridges
// up to 17.

#include "game/levels/introspection/layouts/EnergyShapes.h"
#include "game/levels/introspection/layouts/PlacementRows.h"

// clang-format off: the rows are laid out by hand, one entry to a line or two.
namespace game::layouts {
namespace {

using enum Step;
using enum LightColor;

// Six partitions are numbered 0 to 5, and the puzzle switch and the goal belong with the last. The
// route does not keep to one line: it runs along x 21, shifts to 31 at pad 2 and to 38 from pad 3
// on, so x 38 here is tied to those later pads. The switch is 1 above bridge group 0, which is
// made at {38, 17, 229}. The goal is midway between the pen walls at x 35 and 41, and its z of 361
// lies between their ends at 354 and 364. Shift the pen in build5 and the goal must follow.
constexpr Setup setup = {
    .timeLimit = 180,
    .partitions = 6,
    .stars = {.one = 5, .two = 12, .three = 19},
    .firstAirWall = {.at = {21, 0.75f, 6}, .scale = {1.5f, 1, 1}},
    .puzzleSwitch = {38, 18, 230},
    .puzzleSwitchPartition = 5,
    .goal = {38, 1.97f, 361},
};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {
    {21, 0, 45}, {21, 0, 68}, {21, 0, 110}, {31, 0, 172}, {31, 0, 231},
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
    {.step = Obstacle, .at = {17, 0.7f, 55}, .scale = Length(20), .parent = InPartition(2)},
    {.step = Obstacle, .at = {25, 0.7f, 55}, .scale = Length(20), .parent = InPartition(2)},
    {.step = Obstacle, .at = {17, 0.7f, 75}, .rot = Yaw(-90), .scale = Length(6), .parent = InPartition(2)},
    {.step = Obstacle, .at = {25, 0.7f, 75}, .rot = Yaw(90), .scale = Length(6), .parent = InPartition(2)},
    {.step = Obstacle, .at = {11, 0.7f, 75}, .scale = Length(18), .parent = InPartition(2)},
    {.step = Obstacle, .at = {31, 0.7f, 75}, .scale = Length(18), .parent = InPartition(2)},
    {.step = Obstacle, .at = {11, 0.7f, 93}, .rot = Yaw(90), .scale = Length(6), .parent = InPartition(2)},
    {.step = Obstacle, .at = {31, 0.7f, 93}, .rot = Yaw(-90), .scale = Length(6), .parent = InPartition(2)},
    {.step = PositiveEnergies},
    {.step = NegativeEnergies},
    {.step = AirWall, .at = {21, 0.75f, 30}, .scale = {1.5f, 1, 1}},
};

// Partition 3, when she reaches checkpoint 1.
constexpr Row build3[] = {
    {.step = StarOneWall, .at = {17, 0.7f, 93}, .scale = Length(20), .parent = InPartition(3)},
    {.step = StarOneWall, .at = {25, 0.7f, 93}, .scale = Length(20), .parent = InPartition(3)},
    {.step = StarOneWall, .at = {17, 0.7f, 113}, .scale = Length(20), .parent = InPartition(3)},
    {.step = StarOneWall, .at = {25, 0.7f, 113}, .scale = Length(20), .parent = InPartition(3)},
    {.step = PositiveEnergies},
    {.step = NegativeEnergies},
    {.step = AirWall, .at = {21, 0.75f, 55}, .scale = {1.5f, 1, 1}},
};

// Partition 4, when she reaches checkpoint 2.
constexpr Row build4[] = {
    {.step = Obstacle, .at = {17, 0.7f, 133}, .scale = Length(20), .parent = InPartition(4)},
    {.step = Obstacle, .at = {25, 0.7f, 133}, .scale = Length(20), .parent = InPartition(4)},
    {.step = Obstacle, .at = {17, 0.7f, 153}, .rot = Yaw(-90), .scale = Length(7), .parent = InPartition(4)},
    {.step = Obstacle, .at = {10, 0.7f, 153}, .scale = Length(12), .parent = InPartition(4)},
    {.step = Obstacle, .at = {10, 0.7f, 165}, .rot = Yaw(90), .scale = Length(7), .parent = InPartition(4)},
    {.step = Obstacle, .at = {17, 0.7f, 165}, .rot = Yaw(180), .scale = Length(6), .parent = InPartition(4)},
    {.step = Obstacle, .at = {17, 0.7f, 159}, .rot = Yaw(90), .scale = Length(10), .parent = InPartition(4)},
    {.step = Obstacle, .at = {27, 0.7f, 159}, .scale = Length(19), .parent = InPartition(4)},
    {.step = Obstacle, .at = {25, 0.7f, 153}, .rot = Yaw(90), .scale = Length(10), .parent = InPartition(4)},
    {.step = Obstacle, .at = {35, 0.7f, 153}, .scale = Length(25), .parent = InPartition(4)},
    {.step = Obstacle, .at = {35, 0.7f, 178}, .rot = Yaw(-90), .scale = Length(8), .parent = InPartition(4)},
    {.step = PositiveEnergies},
    {.step = NegativeEnergies},
    {.step = AirWall, .at = {21, 0.75f, 93}, .scale = {1.5f, 1, 1}},
};

// Partition 5, when she reaches checkpoint 3.
constexpr Row build5[] = {
    {.step = StarOneWall,
     .at = {35, 0.7f, 354},
     .rot = Yaw(90),
     .scale = Length(6),
     .parent = InPartition(5)},
    {.step = StarOneWall, .at = {41, 0.7f, 354}, .scale = Length(10), .parent = InPartition(5)},
    {.step = StarOneWall,
     .at = {41, 0.7f, 364},
     .rot = Yaw(-90),
     .scale = Length(6),
     .parent = InPartition(5)},
    {.step = StarOneWall,
     .at = {35, 0.7f, 364},
     .rot = Yaw(180),
     .scale = Length(10),
     .parent = InPartition(5)},
    {.step = NegativeEnergies},
    {.step = ParkGroup, .target = 0},
};

// Entries start at 2 because partitions 0 and 1 come from start. The energy tables and the steps
// have to agree: PositiveEnergies and NegativeEnergies stand for the rows marked with the build's
// own partition. Partition 5 has negative rows only, so build5 carries only that step; a positive
// row added for it would need the other step as well. The air walls in builds 2 to 4 go where the
// partition before begins. For build2 that is z 30, while checkpoint 0, which asks for it, is at z
// 45, so she is already past the wall when it appears.
constexpr PartitionBuild builds[] = {
    {.partition = 2, .steps = build2},
    {.partition = 3, .steps = build3},
    {.partition = 4, .steps = build4},
    {.partition = 5, .steps = build5},
};

// Small negative energies, with the carriers of their formations.
constexpr Row negative[] = {
    {.partition = 0, .step = Carrier, .at = {21, 1, 29}},  // carrier 0
    {.partition = 0, .step = SmallNegative, .parent = OnCarrier(0), .shape = kHumpedBar},
    // carrier 1
    {.partition = 1, .step = Carrier, .at = {21, 1, 39}, .rot = Yaw(180), .parent = InPartition(1)},
    {.partition = 1, .step = SmallNegative, .parent = OnCarrier(1), .shape = kHumpedBar},
    // carrier 2, flag 0
    {.partition = 1, .step = Carrier, .at = {21, 1, 51}, .parent = InPartition(1), .flags = 1},
    {.partition = 1, .step = SmallNegative, .parent = OnCarrier(2), .shape = kHumpedBar},
    {.partition = 2,
     .step = Carrier,
     .at = {21, 1, 63},
     .rot = Yaw(180),
     .parent = InPartition(2),
     .flags = 1},  // carrier 3, flag 1
    {.partition = 2, .step = SmallNegative, .parent = OnCarrier(3), .shape = kHumpedBar},
    {.partition = 3, .step = SmallNegative, .at = {19.5f, 0.7f, 121}, .parent = InPartition(3)},
    {.partition = 3, .step = SmallNegative, .at = {19.5f, 0.7f, 122}, .parent = InPartition(3)},
    {.partition = 3, .step = SmallNegative, .at = {19.5f, 0.7f, 123}, .parent = InPartition(3)},
    {.partition = 3, .step = SmallNegative, .at = {19.5f, 0.7f, 124}, .parent = InPartition(3)},
    {.partition = 3, .step = SmallNegative, .at = {20.5f, 0.7f, 124}, .parent = InPartition(3)},
    {.partition = 3, .step = SmallNegative, .at = {21.5f, 0.7f, 124}, .parent = InPartition(3)},
    {.partition = 3, .step = SmallNegative, .at = {22.5f, 0.7f, 121}, .parent = InPartition(3)},
    {.partition = 3, .step = SmallNegative, .at = {22.5f, 0.7f, 122}, .parent = InPartition(3)},
    {.partition = 4,
     .step = SmallNegative,
     .at = {32.75f, 0.7f, 189.5f},
     .parent = InPartition(4),
     .ref = 6.3675f},
    {.partition = 5, .step = Carrier, .at = {38, 18, 266}, .parent = InPartition(5)},  // carrier 4
    {.partition = 5, .step = SmallNegative, .parent = OnCarrier(4), .shape = kSquareRing2},
    {.partition = 5, .step = Carrier, .at = {38, 18, 296}, .parent = InPartition(5)},  // carrier 5
    {.partition = 5, .step = SmallNegative, .parent = OnCarrier(5), .shape = kSquareRing4},
    {.partition = 5, .step = Carrier, .at = {38, 18, 326}, .parent = InPartition(5)},  // carrier 6
    {.partition = 5, .step = SmallNegative, .parent = OnCarrier(6), .shape = kSquareRing6},
};

// Positive energies; a row on a carrier finds it made already.
constexpr Row positive[] = {
    {.partition = 0, .step = SmallPositive, .at = {21, 0.7f, 14}},
    {.partition = 0, .step = SmallPositive, .at = {21, 0.7f, 19}},
    {.partition = 0, .step = SmallPositive, .at = {21, 0.7f, 24}},
    {.partition = 1, .step = SmallPositive, .at = {21, 0.7f, 34}, .parent = InPartition(1)},
    {.partition = 1, .step = SmallPositive, .at = {21, 0.7f, 45}, .parent = InPartition(1)},
    {.partition = 1, .step = SmallPositive, .at = {21, 0.7f, 57}, .parent = InPartition(1)},
    {.partition = 2, .step = SmallPositive, .at = {22.5f, 0.7f, 77.5f}, .parent = InPartition(2)},
    {.partition = 3, .step = SmallPositive, .at = {22.5f, 0.7f, 123}, .parent = InPartition(3)},
    {.partition = 3, .step = MediumPositive, .at = {21, 0.7f, 135}, .parent = InPartition(3)},
    {.partition = 4,
     .step = LargePositive,
     .at = {36.25f, 0.7f, 190},
     .parent = InPartition(4),
     .ref = 7.6425f},
};

// Pads 5, 6 and 7 share their positions with carriers 4, 5 and 6 in negative. At {38, 18, 266} the
// pad stands on the very point from which the kSquareRing2 shape is laid out, so move a pad and
// its carrier together. From pad 4 on, the spacing is an even 30 in z. Pad 3 is 1 above the last
// of the three stepped bridges, 8.28 + 1 = 9.28. Pad 1 at z 130 is still between walls of
// partition 3, which end at z 133, but it hangs on partition 4 and arrives with that one.
constexpr Row pads[] = {
    {.step = Pad, .at = {21, 1, 109}, .parent = InPartition(3)},      // pad 0
    {.step = Pad, .at = {21, 1, 130}, .parent = InPartition(4)},      // pad 1
    {.step = Pad, .at = {31, 1, 176}, .parent = InPartition(4)},      // pad 2
    {.step = Pad, .at = {38, 9.28f, 190}, .parent = InPartition(4)},  // pad 3
    {.step = Pad, .at = {38, 18, 236}, .parent = InPartition(5)},     // pad 4
    {.step = Pad, .at = {38, 18, 266}, .parent = InPartition(5)},     // pad 5
    {.step = Pad, .at = {38, 18, 296}, .parent = InPartition(5)},     // pad 6
    {.step = Pad, .at = {38, 18, 326}, .parent = InPartition(5)},     // pad 7
};

// Unseen walls of the beam rooms, light bridges and bridge groups.
constexpr Row dynamic[] = {
    {.step = TransparentWall, .at = {14, 1, 75}, .scale = {6, 2, 0.1f}, .parent = InPartition(2)},
    {.step = TransparentWall, .at = {28, 1, 75}, .scale = {6, 2, 0.1f}, .parent = InPartition(2)},
    {.step = TransparentWall,
     .at = {11, 1, 84},
     .rot = Yaw(90),
     .scale = {18, 2, 0.1f},
     .parent = InPartition(2)},
    {.step = TransparentWall,
     .at = {31, 1, 84},
     .rot = Yaw(90),
     .scale = {18, 2, 0.1f},
     .parent = InPartition(2)},
    {.step = TransparentWall, .at = {14, 1, 93}, .scale = {6, 2, 0.1f}, .parent = InPartition(2)},
    {.step = TransparentWall, .at = {28, 1, 93}, .scale = {6, 2, 0.1f}, .parent = InPartition(2)},
    {.step = TransparentWall, .at = {13.5f, 1, 153}, .scale = {7, 2, 0.1f}, .parent = InPartition(4)},
    {.step = TransparentWall,
     .at = {10, 1, 159},
     .rot = Yaw(90),
     .scale = {12, 2, 0.1f},
     .parent = InPartition(4)},
    {.step = TransparentWall, .at = {13.5f, 1, 165}, .scale = {7, 2, 0.1f}, .parent = InPartition(4)},
    {.step = TransparentWall,
     .at = {17, 1, 162},
     .rot = Yaw(90),
     .scale = {6, 2, 0.1f},
     .parent = InPartition(4)},
    {.step = TransparentWall, .at = {22, 1, 159}, .scale = {10, 2, 0.1f}, .parent = InPartition(4)},
    {.step = TransparentWall, .at = {30, 1, 153}, .scale = {10, 2, 0.1f}, .parent = InPartition(4)},
    {.step = TransparentWall,
     .at = {27, 1, 168.5f},
     .rot = Yaw(90),
     .scale = {19, 2, 0.1f},
     .parent = InPartition(4)},
    {.step = TransparentWall,
     .at = {35, 1, 165.5f},
     .rot = Yaw(90),
     .scale = {25, 2, 0.1f},
     .parent = InPartition(4)},
    {.step = TransparentWall, .at = {31, 1, 178}, .scale = {8, 2, 0.1f}, .parent = InPartition(4)},
    {.step = Bridge,
     .at = {31.00021f, 5.73f, 190},
     .rot = {90, 0, -90},
     .parent = InPartition(4),
     .sides = kAllButBack},
    {.step = Bridge,
     .at = {34.5f, 7, 190},
     .rot = {60, 90, 0},
     .scale = {1, 2, 1},
     .parent = InPartition(4),
     .sides = kLeftAndRight},
    {.step = Bridge,
     .at = {37.99721f, 8.280001f, 190},
     .rot = {90, 0, -90},
     .parent = InPartition(4),
     .sides = kAllButFront},
    {.step = Bridge,
     .at = {38, 17, 229},
     .rot = {90, 0, 0},
     .scale = {1, 3, 1},
     .parent = InPartition(5),
     .joins = true,
     .sides = kAllSides},  // bridge group 0
    {.step = Bridge,
     .at = {38, -1, 235.4f},
     .rot = {90, 0, 0},
     .scale = {1, 2, 1},
     .parent = InPartition(5),
     .joins = true,
     .sides = kAllButFront},  // bridge group 1
};

// The light-beam puzzles: emitters, mirrors, cubes, doors and the groups that hold them.
constexpr Row reflection[] = {
    {.step = Emitter, .at = {15.5f, 1.5f, 88}, .rot = Yaw(135), .parent = InPartition(2), .color = Red},
    {.step = Mirror, .at = {24, 0.12f, 79}, .parent = InPartition(2), .color = Red},
    {.step = Door,
     .at = {21, 2.75f, 93},
     .rot = {90, 0, 0},
     .scale = {0.8f, 1, 0.5f},
     .parent = InPartition(2),
     .color = Red},
    // empty group 0
    {.step = EmptyGroup, .at = {13.5f, 1.5f, 163}, .rot = Yaw(180), .parent = InPartition(4)},
    {.step = Emitter, .parent = InEmptyGroup(0), .color = Green},
    {.step = Mirror, .at = {13.5f, 0.12f, 156}, .rot = Yaw(15), .parent = InPartition(4), .color = Green},
    {.step = Mirror, .at = {31, 0.12f, 156}, .rot = Yaw(-60), .parent = InPartition(4), .color = Blue},
    {.step = Door,
     .at = {31, 2.75f, 167},
     .rot = {90, 0, 0},
     .scale = {0.8f, 1, 0.5f},
     .parent = InPartition(4),
     .color = Blue},
};

// Both stand inside beam rooms, each under the partition that brings its room, so moving one can
// change what lies along the light. The first room spans x 11 to 31 and z 75 to 93; its hourglass
// is midway in z but 4 off the middle line x 21, clear of the first leg from the emitter at x
// 15.5, z 88 to the mirror at x 24, z 79. In partition 4 the hourglass at x 21, z 156 is on the
// straight line between the mirrors at x 13.5 and x 31, both at z 156.
constexpr Row hourglasses[] = {
    {.step = Hourglass, .at = {25, 1, 84}, .parent = InPartition(2)},
    {.step = Hourglass, .at = {21, 1, 156}, .parent = InPartition(4)},
};

// Each kind of thing has its own count. Here negative makes carriers 0 to 6, the two joins rows of
// dynamic make bridge groups 0 and 1, and reflection makes empty group 0, so the same number can
// name three different things. A parent has to come before the rows that hang on it. The green
// emitter gives no position because it takes that of its group: it sits at x 13.5, z 163, turned
// 180, facing the mirror at z 156 with the same x. This level has no switches table, so that
// member keeps its default.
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
    .hourglasses = hourglasses,
};

}  // namespace

// Hands out the one constant object, so repeated calls give the same address and nothing is built
// on the way. The tables share names such as setup, start and layout with the other levels and are
// kept apart only by the unnamed namespace, which is separate for each translation unit. Each
// level therefore has to be compiled as its own source file: two of them included into one would
// land in the same unnamed namespace, and the second setup would be a redefinition.
const SetLayout& Level21() {
    return layout;
}

// clang-format on
}  // namespace game::layouts
