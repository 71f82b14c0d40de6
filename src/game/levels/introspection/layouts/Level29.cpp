// Level 29. Mirrors round a green emitter, four emitters in the corners, and a sunken blue mirror.

#include "game/levels/introspection/layouts/PlacementRows.h"

// clang-format off: the rows are laid out by hand, one entry to a line or two.
namespace game::layouts {
namespace {

using enum Step;
using enum LightColor;

// Describes one level wholly as constant tables, which layout gathers and Level29 hands out by
// reference. A row names a step and usually a position and a parent, so one Row type serves walls,
// switches, energies, mirrors and cubes alike. Reaching a checkpoint calls for a partition, whose
// build table lists its steps in order; the two energy steps stand for that partition's rows in
// the negative and positive tables. Rows point to carriers and empty groups by number, and those
// numbers follow the order of placing, across tables as well as within one. Adding, removing or
// moving such a row can therefore redirect rows elsewhere.
constexpr Setup setup = {
    .timeLimit = 330,
    .partitions = 7,
    .stars = {.one = 7, .two = 18, .three = 25},
    .firstAirWall = {.at = {21, 0.75f, 6}, .scale = {1.5f, 1, 1}},
    .puzzleSwitch = {21, 8, 177},
    .puzzleSwitchPartition = 6,
    .goal = {21, 1.97f, 300},
};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {
    {21, 0, 32}, {21, 0, 64}, {21, 0, 85}, {21, 0, 121}, {21, 7, 138},
};

// Partitions 0 and 1, placed with the level before the others are lowered.
constexpr Row start[] = {
    {.step = StarOneWall, .at = {17, 0.7f, 5}, .scale = Length(15)},
    {.step = StarOneWall, .at = {25, 0.7f, 5}, .scale = Length(15)},
    {.step = Obstacle, .at = {17, 0.7f, 20}, .scale = Length(20), .parent = InPartition(1)},
    {.step = Obstacle, .at = {25, 0.7f, 20}, .scale = Length(20), .parent = InPartition(1)},
};

// Partition 2, when she reaches checkpoint 0.
constexpr Row build2[] = {
    {.step = Obstacle, .at = {17, 0.7f, 40}, .rot = Yaw(-90), .scale = Length(6), .parent = InPartition(2)},
    {.step = Obstacle, .at = {25, 0.7f, 40}, .rot = Yaw(90), .scale = Length(6), .parent = InPartition(2)},
    {.step = Obstacle, .at = {11, 0.7f, 40}, .scale = Length(17), .parent = InPartition(2)},
    {.step = Obstacle, .at = {31, 0.7f, 40}, .scale = Length(17), .parent = InPartition(2)},
    {.step = Obstacle, .at = {11, 0.7f, 57}, .rot = Yaw(90), .scale = Length(6), .parent = InPartition(2)},
    {.step = Obstacle, .at = {31, 0.7f, 57}, .rot = Yaw(-90), .scale = Length(6), .parent = InPartition(2)},
    {.step = Obstacle, .at = {17, 0.7f, 57}, .scale = Length(20), .parent = InPartition(2)},
    {.step = Obstacle, .at = {25, 0.7f, 57}, .scale = Length(20), .parent = InPartition(2)},
    {.step = Carrier, .at = {21, 2, 57}, .rot = {90, 90, 0}, .parent = InPartition(2)},  // carrier 2
    {.step = OrganObstacle, .scale = {0.25f, 8, 3}, .parent = OnCarrier(2)},
    {.step = NegativeEnergies},
    {.step = PositiveEnergies},
    {.step = AirWall, .at = {21, 0.75f, 20}, .scale = {1.5f, 1, 1}},
};

// Partition 3, when she reaches checkpoint 1.
constexpr Row build3[] = {
    {.step = Obstacle, .at = {17, 0.7f, 77}, .scale = Length(20), .parent = InPartition(3)},
    {.step = Obstacle, .at = {25, 0.7f, 77}, .scale = Length(20), .parent = InPartition(3)},
    {.step = NegativeEnergies},
    {.step = PositiveEnergies},
    {.step = AirWall, .at = {21, 0.75f, 40}, .scale = {1.5f, 1, 1}},
};

// Partition 4, when she reaches checkpoint 2.
constexpr Row build4[] = {
    {.step = Obstacle, .at = {17, 0.7f, 97}, .rot = Yaw(-90), .scale = Length(6), .parent = InPartition(4)},
    {.step = Obstacle, .at = {25, 0.7f, 97}, .rot = Yaw(90), .scale = Length(6), .parent = InPartition(4)},
    {.step = Obstacle, .at = {11, 0.7f, 97}, .scale = Length(17), .parent = InPartition(4)},
    {.step = Obstacle, .at = {31, 0.7f, 97}, .scale = Length(17), .parent = InPartition(4)},
    {.step = Obstacle, .at = {11, 0.7f, 114}, .rot = Yaw(90), .scale = Length(6), .parent = InPartition(4)},
    {.step = Obstacle, .at = {31, 0.7f, 114}, .rot = Yaw(-90), .scale = Length(6), .parent = InPartition(4)},
    {.step = Obstacle, .at = {17, 0.7f, 114}, .scale = Length(10), .parent = InPartition(4)},
    {.step = Obstacle, .at = {25, 0.7f, 114}, .scale = Length(10), .parent = InPartition(4)},
    {.step = Obstacle, .at = {25, 0.7f, 124}, .rot = Yaw(-90), .scale = Length(8), .parent = InPartition(4)},
    {.step = OrganObstacle, .at = {-1.5f, 0, 1.5f}, .scale = {3, 0.05f, 3}, .parent = InEmptyGroup(0)},
    {.step = OrganObstacle, .at = {-0.05f, 1, 3}, .scale = {0.1f, 2, 6}, .parent = InEmptyGroup(0)},
    {.step = OrganObstacle,
     .at = {-3, 1, 0.05f},
     .rot = Yaw(-90),
     .scale = {0.1f, 2, 6},
     .parent = InEmptyGroup(0)},
    {.step = NegativeEnergies},
    {.step = PositiveEnergies},
    {.step = AirWall, .at = {21, 0.75f, 77}, .scale = {1.5f, 1, 1}},
};

// Partition 5, when she reaches checkpoint 3.
constexpr Row build5[] = {
    {.step = NegativeEnergies},
    {.step = PositiveEnergies},
    {.step = AirWall, .at = {21, 0.75f, 97}, .scale = {1.5f, 1, 1}},
};

// Partition 6, when she reaches checkpoint 4.
constexpr Row build6[] = {
    {.step = StarOneWall,
     .at = {18, 0.7f, 293},
     .rot = Yaw(90),
     .scale = Length(6),
     .parent = InPartition(6)},
    {.step = StarOneWall, .at = {24, 0.7f, 293}, .scale = Length(10), .parent = InPartition(6)},
    {.step = StarOneWall,
     .at = {24, 0.7f, 303},
     .rot = Yaw(-90),
     .scale = Length(6),
     .parent = InPartition(6)},
    {.step = StarOneWall,
     .at = {18, 0.7f, 303},
     .rot = Yaw(180),
     .scale = Length(10),
     .parent = InPartition(6)},
    {.step = TransparentObstacle,
     .at = {21, 4.22f, 218.55f},
     .rot = {-65, 0, 0},
     .scale = {1.5f, 13, 1.5f},
     .parent = InPartition(6)},
    {.step = TransparentObstacle,
     .at = {21, 1.41f, 229.79f},
     .rot = {90, 0, 0},
     .scale = {1.5f, 10, 1.5f},
     .parent = InPartition(6)},
    {.step = TransparentObstacle,
     .at = {21, 3, 237.79f},
     .rot = {60, 0, 0},
     .scale = {1.5f, 6, 1.5f},
     .parent = InPartition(6)},
    {.step = AirWall, .at = {-500, -500, -500}, .scale = {1.5f, 1, 1}},  // out of the way
};

// Entry i builds partition i + 2, matching checkpoint i; partitions 0 and 1 have no entry because
// start holds them. Order inside a table matters too. In build2 the Carrier row stands above
// NegativeEnergies, so it takes number 2 and the carriers of the energies become 3 and 4; placed
// below, it would shift them to 2 and 3, and OnCarrier(3) and OnCarrier(4) would miss their
// targets. The organ obstacles of build4 hang on empty group 0, which comes from the reflection
// table, so that group must exist before those rows run. Until build6, each air wall lies behind
// its checkpoint, such as z 20 for z 32.
constexpr PartitionBuild builds[] = {
    {.partition = 2, .steps = build2}, {.partition = 3, .steps = build3}, {.partition = 4, .steps = build4},
    {.partition = 5, .steps = build5}, {.partition = 6, .steps = build6},
};

// Small negative energies, with the carriers of their formations.
constexpr Row negative[] = {
    {.partition = 0, .step = Carrier, .at = {24, 1, 20}, .flags = 1},  // carrier 0, flag 0
    {.partition = 0, .step = SmallNegative, .parent = OnCarrier(0)},
    {.partition = 0, .step = SmallNegative, .at = {0, 0, 1.5f}, .parent = OnCarrier(0)},
    {.partition = 0, .step = SmallNegative, .at = {0, 0, 3}, .parent = OnCarrier(0)},
    {.partition = 0, .step = SmallNegative, .at = {0, 0, 6}, .parent = OnCarrier(0)},
    // carrier 1, flag 1
    {.partition = 1, .step = Carrier, .at = {18, 1, 30}, .parent = InPartition(1), .flags = 1},
    {.partition = 1, .step = SmallNegative, .parent = OnCarrier(1)},
    {.partition = 1, .step = SmallNegative, .at = {0, 0, 1.5f}, .parent = OnCarrier(1)},
    {.partition = 1, .step = SmallNegative, .at = {0, 0, 3}, .parent = OnCarrier(1)},
    {.partition = 1, .step = SmallNegative, .at = {0, 0, 6}, .parent = OnCarrier(1)},
    {.partition = 2, .step = Carrier, .at = {21, 1, 74}, .parent = InPartition(2)},  // carrier 3
    {.partition = 2, .step = SmallNegative, .at = {2.5f, 0, 2.5f}, .parent = OnCarrier(3)},
    {.partition = 2, .step = SmallNegative, .at = {-2.5f, 0, -2.5f}, .parent = OnCarrier(3)},
    {.partition = 2, .step = Carrier, .at = {21, 1, 74}, .parent = InPartition(2)},  // carrier 4
    {.partition = 2, .step = SmallNegative, .at = {1.5f, 0, 1.5f}, .parent = OnCarrier(4)},
    {.partition = 2, .step = SmallNegative, .at = {-1.5f, 0, -1.5f}, .parent = OnCarrier(4)},
    // carrier 5, flag 2
    {.partition = 5, .step = Carrier, .at = {21, 12, 135}, .parent = InPartition(5), .flags = 1},
    {.partition = 5, .step = SmallNegative, .at = {0, -1.5f, 0}, .parent = OnCarrier(5)},
    {.partition = 5, .step = SmallNegative, .at = {0, -3, 0}, .parent = OnCarrier(5)},
    {.partition = 5, .step = SmallNegative, .at = {0, -4.5f, 0}, .parent = OnCarrier(5)},
    {.partition = 5, .step = SmallNegative, .at = {1, -4.5f, 0}, .parent = OnCarrier(5)},
    {.partition = 5, .step = SmallNegative, .at = {-1, -4.5f, 0}, .parent = OnCarrier(5)},
};

// Positive energies; a row on a carrier finds it made already.
constexpr Row positive[] = {
    {.partition = 0, .step = SmallPositive, .at = {0, 0, 4.5f}, .parent = OnCarrier(0)},
    {.partition = 0, .step = SmallPositive, .at = {0, 0, 4.5f}, .parent = OnCarrier(1)},
    {.partition = 2, .step = SmallPositive, .at = {2.5f, 0, -2.5f}, .parent = OnCarrier(3)},
    {.partition = 2, .step = SmallPositive, .at = {-2.5f, 0, 2.5f}, .parent = OnCarrier(3)},
    {.partition = 2, .step = SmallPositive, .at = {1.5f, 0, -1.5f}, .parent = OnCarrier(4)},
    {.partition = 2, .step = SmallPositive, .at = {-1.5f, 0, 1.5f}, .parent = OnCarrier(4)},
    {.partition = 2, .step = LargePositive, .at = {21, 0.7f, 74}, .parent = InPartition(2)},
    {.partition = 5, .step = LargePositive, .at = {21, 0.7f, 139}, .parent = InPartition(5), .ref = 7},
};

// Pad numbers are positions in this table, so a new row anywhere but the end renumbers those after
// it. Pad 0 shares x 21 and z 121 with checkpoint 3, which asks for partition 5; it belongs to
// partition 4 so that it is there before she arrives. Pad 1, at z 143, lies beyond checkpoint 4,
// and the later pads belong to partition 6, which that checkpoint asks for. Pads 3, 4 and 5, at z
// 213, 225 and 235, alternate with the three transparent obstacles of build6, centred near z 219,
// 230 and 238, so move either set with the other in view.
constexpr Row pads[] = {
    {.step = Pad, .at = {21, 0.7f, 121}, .parent = InPartition(4)},  // pad 0
    {.step = Pad, .at = {21, 8, 143}, .parent = InPartition(5)},     // pad 1
    {.step = Pad, .at = {21, 8, 183}, .parent = InPartition(6)},     // pad 2
    {.step = Pad, .at = {21, 8, 213}, .parent = InPartition(6)},     // pad 3
    {.step = Pad, .at = {21, 3, 225}, .parent = InPartition(6)},     // pad 4
    {.step = Pad, .at = {21, 3, 235}, .parent = InPartition(6)},     // pad 5
    {.step = Pad, .at = {21, 15, 265}, .parent = InPartition(6)},    // pad 6
};

// Both switches must stay clear of the walls of the second beam room. Obstacle rows give one end
// and a length, running along z unless turned: Length(17) from z 97 ends at z 114, and Yaw(-90)
// with Length(6) from x 17 ends at x 11. The room thus spans x 11 to 31, with an opening from x 17
// to 25 at z 97. The switches stand 5 either side of the centre line, 1 past each edge of that
// opening and 2 inside the front wall. Transparent walls are given by their centre instead: x 14
// with width 6 covers x 11 to 17.
constexpr Row advancedSwitches[] = {
    {.step = AdvancedSwitch, .at = {16, 1, 99}, .parent = InPartition(4)},  // advanced switch 0
    {.step = AdvancedSwitch, .at = {26, 1, 99}, .parent = InPartition(4)},  // advanced switch 1
};

// Unseen walls of the beam rooms, light bridges and bridge groups.
constexpr Row dynamic[] = {
    {.step = TransparentWall, .at = {14, 1, 40}, .scale = {6, 2, 0.1f}, .parent = InPartition(2)},
    {.step = TransparentWall, .at = {28, 1, 40}, .scale = {6, 2, 0.1f}, .parent = InPartition(2)},
    {.step = TransparentWall,
     .at = {11, 1, 48.5f},
     .rot = Yaw(90),
     .scale = {17, 2, 0.1f},
     .parent = InPartition(2)},
    {.step = TransparentWall,
     .at = {31, 1, 48.5f},
     .rot = Yaw(90),
     .scale = {17, 2, 0.1f},
     .parent = InPartition(2)},
    {.step = TransparentWall, .at = {14, 1, 57}, .scale = {6, 2, 0.1f}, .parent = InPartition(2)},
    {.step = TransparentWall, .at = {28, 1, 57}, .scale = {6, 2, 0.1f}, .parent = InPartition(2)},
    {.step = TransparentWall, .at = {14, 1, 97}, .scale = {6, 2, 0.1f}, .parent = InPartition(4)},
    {.step = TransparentWall, .at = {28, 1, 97}, .scale = {6, 2, 0.1f}, .parent = InPartition(4)},
    {.step = TransparentWall,
     .at = {11, 1, 105.5f},
     .rot = Yaw(90),
     .scale = {17, 2, 0.1f},
     .parent = InPartition(4)},
    {.step = TransparentWall,
     .at = {31, 1, 105.5f},
     .rot = Yaw(90),
     .scale = {17, 2, 0.1f},
     .parent = InPartition(4)},
    {.step = TransparentWall, .at = {14, 1, 114}, .scale = {6, 2, 0.1f}, .parent = InPartition(4)},
    {.step = TransparentWall, .at = {28, 1, 114}, .scale = {6, 2, 0.1f}, .parent = InPartition(4)},
    {.step = Bridge,
     .at = {21, 7, 137},
     .rot = {90, 0, 0},
     .scale = {1.5f, 7, 1},
     .parent = InPartition(5),
     .sides = kAllSides},
    {.step = Bridge,
     .at = {21, 7, 176},
     .rot = {90, 0, 0},
     .scale = {1, 3, 1},
     .parent = InPartition(6),
     .joins = true,
     .sides = kAllSides},  // bridge group 0
    {.step = Bridge,
     .at = {21, -1, 182.4f},
     .rot = {90, 0, 0},
     .scale = {1, 2, 1},
     .parent = InPartition(6),
     .joins = true,
     .sides = kAllButFront},  // bridge group 1
};

// The light-beam puzzles: emitters, mirrors, cubes, doors and the groups that hold them.
constexpr Row reflection[] = {
    {.step = Emitter, .at = {12, 1.5f, 48.5f}, .rot = Yaw(90), .parent = InPartition(2), .color = Green},
    {.step = Mirror, .at = {13, 0.12f, 53.5f}, .rot = Yaw(90), .parent = InPartition(2), .color = Red},
    {.step = Mirror, .at = {20, 0.12f, 48.5f}, .rot = Yaw(-90), .parent = InPartition(2), .color = Green},
    {.step = Mirror, .at = {13, 0.12f, 43.5f}, .rot = Yaw(90), .parent = InPartition(2), .color = Blue},
    {.step = IceCube,
     .at = {16, 1, 41.5f},
     .parent = InPartition(2),
     .flags = 2,
     .color = Green,
     .listed = true,
     .content = CubeContent::RandomGift},  // cube 0, flags 0-1
    {.step = IceCube,
     .at = {16, 1, 55.5f},
     .parent = InPartition(2),
     .flags = 1,
     .color = Green,
     .listed = true,
     .content = CubeContent::RandomGift},  // cube 1, flag 2
    {.step = IceCube,
     .at = {23, 1, 51},
     .parent = InPartition(2),
     .flags = 1,
     .color = Red,
     .listed = true,
     .content = CubeContent::RandomGift},  // cube 2, flag 3
    {.step = IceCube,
     .at = {29, 1, 44},
     .parent = InPartition(2),
     .flags = 1,
     .color = Red,
     .listed = true,
     .content = CubeContent::RandomGift},  // cube 3, flag 4
    {.step = IceCube,
     .at = {23, 1, 46},
     .parent = InPartition(2),
     .flags = 1,
     .color = Blue,
     .listed = true,
     .content = CubeContent::RandomGift},  // cube 4, flag 5
    {.step = IceCube,
     .at = {29, 1, 52},
     .parent = InPartition(2),
     .flags = 1,
     .color = Blue,
     .listed = true,
     .content = CubeContent::RandomGift},  // cube 5, flag 6
    {.step = Emitter, .at = {13, 1.5f, 112}, .rot = Yaw(130), .parent = InPartition(4), .color = Red},
    {.step = Emitter, .at = {29, 1.5f, 112}, .rot = Yaw(-130), .parent = InPartition(4), .color = Green},
    {.step = Emitter, .at = {29, 1.5f, 99}, .rot = Yaw(-50), .parent = InPartition(4), .color = Red},
    {.step = Emitter, .at = {13, 1.5f, 99}, .rot = Yaw(50), .parent = InPartition(4), .color = Green},
    {.step = EmptyGroup, .at = {21, 0.15f, 105.5f}, .parent = InPartition(4)},  // empty group 0
    {.step = Mirror, .at = {-2, 0.05f, 2}, .rot = Yaw(-45), .parent = InEmptyGroup(0), .color = Red},
    {.step = Mirror, .at = {25, 0.12f, 112}, .rot = Yaw(180), .parent = InPartition(4), .color = Green},
    {.step = Mirror, .at = {13, 0.12f, 101}, .rot = Yaw(90), .parent = InPartition(4), .color = Green},
    {.step = EmptyGroup, .at = {13, -10, 108}, .rot = Yaw(90), .parent = InPartition(4)},  // empty group 1
    {.step = Mirror, .parent = InEmptyGroup(1), .color = Blue},
    {.step = IceCube,
     .at = {17, 1, 112},
     .parent = InPartition(4),
     .flags = 2,
     .color = Red,
     .listed = true,
     .content = CubeContent::RandomGift},  // cube 6, flags 7-8
    {.step = IceCube,
     .at = {29, 1, 108},
     .parent = InPartition(4),
     .flags = 1,
     .color = Green,
     .listed = true,
     .content = CubeContent::RandomGift},  // cube 7, flag 9
    {.step = IceCube,
     .at = {29, 1, 102},
     .parent = InPartition(4),
     .flags = 1,
     .color = Red,
     .listed = true,
     .content = CubeContent::RandomGift},  // cube 8, flag 10
    {.step = IceCube,
     .at = {13, 1, 104},
     .parent = InPartition(4),
     .flags = 1,
     .color = Green,
     .listed = true,
     .content = CubeContent::RandomGift},  // cube 9, flag 11
    {.step = Door,
     .at = {21, 2.75f, 114},
     .rot = {90, 0, 0},
     .scale = {0.8f, 1, 0.5f},
     .parent = InPartition(4),
     .color = Blue},
};

// Designated initialisers must follow the order in which SetLayout declares its members, and the
// same holds for the fields of a Row; a field left out takes its default. Numbering runs
// separately for each kind. Only the bridges with joins set count as bridge groups, so the first
// Bridge row has no number. Cube flags start again at 0, apart from the carrier flags: cube 0 asks
// for two and takes 0 and 1, so cube 1 gets 2, and the ten cubes use 12 in all. Changing one
// cube's flags shifts those of every later cube. Each EmptyGroup row stands above the mirror that
// hangs on it.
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

// Returns the same object on each call, without building or copying anything. The layout is a
// constexpr object at namespace scope, so it is fixed at compile time, lives for the whole program
// and can be read even while other files' globals are being set up. Callers may keep the
// reference, must not free it and cannot change the level through it; whatever varies during play
// has to be held elsewhere. The tables sit in an unnamed namespace, so their short names, such as
// start and pads, cannot clash with those in another source file, and this function is the way to
// reach them from outside.
const SetLayout& Level29() {
    return layout;
}

// clang-format on
}  // namespace game::layouts
