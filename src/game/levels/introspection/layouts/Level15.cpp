// Level 15. Organ gates from the start, carriers among the pads and glass gates to climb through.

#include "game/levels/introspection/layouts/PlacementRows.h"

// clang-format off: the rows are laid out by hand, one entry to a line or two.
namespace game::layouts {
namespace {

using enum Step;

// Six partitions means the numbers 0 to 5: start fills 0 and 1, and the four entries of builds
// fill 2 to 5, one for each of the four checkpoints, so changing this count touches those tables
// too. The goal belongs to the enclosure at the end of build5, whose walls start from corners at x
// 18 and 24, z 349 and 359, with lengths 6 and 10 to match. Its x of 21 is the middle of that
// width and z 356 lies 7 past the near wall, so goal and walls have to move together. Designators
// must keep the order in which Setup declares its fields.
constexpr Setup setup = {
    .timeLimit = 120,
    .partitions = 6,
    .stars = {.one = 6, .two = 11, .three = 16},
    .firstAirWall = {.at = {21, 0.75f, 6}, .scale = {1.5f, 1, 1}},
    .puzzleSwitch = {21, 8, 197},
    .puzzleSwitchPartition = 4,
    .goal = {21, 1.97f, 356},
};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {
    {21, 7, 36},
    {21, 7, 84},
    {21, 7, 175},
    {21, 7, 195},
};

// Partitions 0 and 1, placed with the level before the others are lowered.
constexpr Row start[] = {
    {.step = StarOneWall, .at = {17, 0.7f, 5}, .scale = Length(20)},
    {.step = StarOneWall, .at = {25, 0.7f, 5}, .scale = Length(20)},
    {.step = Obstacle, .at = {25, 0.7f, 25}, .rot = Yaw(-90), .scale = Length(8)},
    {.step = Carrier, .at = {18, 8, 32}, .parent = InPartition(1), .flags = 2},  // carrier 0, flags 0-1
    {.step = OrganObstacle, .rot = Yaw(90), .scale = Length(7), .parent = OnCarrier(0)},
    {.step = Carrier, .at = {18, 8, 35}, .parent = InPartition(1), .flags = 1},  // carrier 1, flag 2
    {.step = OrganObstacle, .rot = Yaw(90), .scale = Length(7), .parent = OnCarrier(1)},
    {.step = Carrier, .at = {18, 8, 38}, .parent = InPartition(1), .flags = 1},  // carrier 2, flag 3
    {.step = OrganObstacle, .rot = Yaw(90), .scale = Length(7), .parent = OnCarrier(2)},
    {.step = Carrier, .at = {18, 8, 41}, .parent = InPartition(1), .flags = 1},  // carrier 3, flag 4
    {.step = OrganObstacle, .rot = Yaw(90), .scale = Length(7), .parent = OnCarrier(3)},
};

// Partition 2, when she reaches checkpoint 0.
constexpr Row build2[] = {
    {.step = Carrier, .at = {19, 8, 77}, .parent = InPartition(2), .flags = 1},  // carrier 5, flag 5
    {.step = OrganObstacle, .at = {-4.5f, 0, 0}, .rot = Yaw(90), .scale = Length(7), .parent = OnCarrier(5)},
    {.step = OrganObstacle, .at = {4.5f, 0, 0}, .rot = Yaw(90), .scale = Length(7), .parent = OnCarrier(5)},
    {.step = Carrier, .at = {23, 8, 82}, .parent = InPartition(2), .flags = 1},  // carrier 6, flag 6
    {.step = OrganObstacle, .at = {-4.5f, 0, 0}, .rot = Yaw(90), .scale = Length(7), .parent = OnCarrier(6)},
    {.step = OrganObstacle, .at = {4.5f, 0, 0}, .rot = Yaw(90), .scale = Length(7), .parent = OnCarrier(6)},
    {.step = Carrier, .at = {21, 8, 87}, .parent = InPartition(2), .flags = 1},  // carrier 7, flag 7
    {.step = OrganObstacle, .at = {-4.5f, 0, 0}, .rot = Yaw(90), .scale = Length(7), .parent = OnCarrier(7)},
    {.step = OrganObstacle, .at = {4.5f, 0, 0}, .rot = Yaw(90), .scale = Length(7), .parent = OnCarrier(7)},
    {.step = NegativeEnergies},
    {.step = PositiveEnergies},
    {.step = AirWall, .at = {21, -10, 76}, .scale = {2, 1, 1}},
};

// Partition 3, when she reaches checkpoint 1.
constexpr Row build3[] = {
    {.step = Carrier, .at = {21, 17, 144}, .parent = InPartition(3)},  // carrier 8
    {.step = TransparentObstacle, .at = {21, 3.5f, 112.5f}, .scale = {5, 7, 3}, .parent = InPartition(3)},
    {.step = Carrier, .at = {21, 3.5f, 124}, .parent = InPartition(3), .flags = 1},  // carrier 9, flag 8
    {.step = OrganObstacle, .scale = {5, 7, 20}, .parent = OnCarrier(9)},
    {.step = NegativeEnergies},
    {.step = PositiveEnergies},
};

// Partition 4, when she reaches checkpoint 2.
constexpr Row build4[] = {
    {.step = NegativeEnergies},
    {.step = PositiveEnergies},
};

// Partition 5, when she reaches checkpoint 3.
constexpr Row build5[] = {
    {.step = TransparentObstacle, .at = {19.5f, 5, 231}, .scale = {1, 10, 1}, .parent = InPartition(5)},
    {.step = TransparentObstacle, .at = {22.5f, 5, 231}, .scale = {1, 10, 1}, .parent = InPartition(5)},
    {.step = TransparentObstacle,
     .at = {17, 7.5f, 261},
     .rot = {0, 0, 90},
     .scale = {1, 10, 1},
     .parent = InPartition(5)},
    {.step = TransparentObstacle,
     .at = {17, 10.5f, 261},
     .rot = {0, 0, 90},
     .scale = {1, 10, 1},
     .parent = InPartition(5)},
    {.step = TransparentObstacle, .at = {19.5f, 13, 291}, .scale = {1, 10, 1}, .parent = InPartition(5)},
    {.step = TransparentObstacle, .at = {22.5f, 13, 291}, .scale = {1, 10, 1}, .parent = InPartition(5)},
    {.step = TransparentObstacle,
     .at = {25, 7.5f, 321},
     .rot = {0, 0, 90},
     .scale = {1, 10, 1},
     .parent = InPartition(5)},
    {.step = TransparentObstacle,
     .at = {25, 10.5f, 321},
     .rot = {0, 0, 90},
     .scale = {1, 10, 1},
     .parent = InPartition(5)},
    {.step = StarOneWall,
     .at = {18, 0.7f, 359},
     .rot = Yaw(180),
     .scale = Length(10),
     .parent = InPartition(5)},
    {.step = StarOneWall,
     .at = {18, 0.7f, 349},
     .rot = Yaw(90),
     .scale = Length(6),
     .parent = InPartition(5)},
    {.step = StarOneWall, .at = {24, 0.7f, 349}, .scale = Length(10), .parent = InPartition(5)},
    {.step = StarOneWall,
     .at = {24, 0.7f, 359},
     .rot = Yaw(-90),
     .scale = Length(6),
     .parent = InPartition(5)},
    {.step = NegativeEnergies},
    {.step = PositiveEnergies},
};

// The number in an entry ties the rows to a checkpoint: reaching checkpoint 1 asks for 1 + 2 = 3,
// which is build3. It must also agree with the partition tags in negative and positive, because
// the NegativeEnergies and PositiveEnergies steps name no partition themselves. Carriers come
// first within a build: 5 to 7 have to exist before PositiveEnergies hangs a small energy on each
// of them. Partition 4 has no tagged rows in either table, so its two steps find nothing to place,
// and rows tagged 4 would need no new step.
constexpr PartitionBuild builds[] = {
    {.partition = 2, .steps = build2},
    {.partition = 3, .steps = build3},
    {.partition = 4, .steps = build4},
    {.partition = 5, .steps = build5},
};

// Small negative energies, with the carriers some of them hang on.
constexpr Row negative[] = {
    {.partition = 0, .step = Carrier, .at = {21, 1, 18}},  // carrier 4
    {.partition = 0, .step = SmallNegative, .at = {1, 0, 0}, .parent = OnCarrier(4)},
    {.partition = 0, .step = SmallNegative, .at = {3, 0, 0}, .parent = OnCarrier(4)},
    {.partition = 1, .step = SmallNegative, .at = {23.5f, 0.7f, 32}, .parent = InPartition(1), .ref = 7},
    {.partition = 1, .step = SmallNegative, .at = {23.5f, 0.7f, 35}, .parent = InPartition(1), .ref = 7},
    {.partition = 1, .step = SmallNegative, .at = {23.5f, 0.7f, 38}, .parent = InPartition(1), .ref = 7},
    {.partition = 1, .step = SmallNegative, .at = {23.5f, 0.7f, 41}, .parent = InPartition(1), .ref = 7},
    {.partition = 2, .step = SmallNegative, .at = {21, 0.7f, 83.5f}, .parent = InPartition(2), .ref = 7},
    {.partition = 2, .step = SmallNegative, .at = {21, 0.7f, 85.5f}, .parent = InPartition(2), .ref = 7},
    // carrier 10, flag 9
    {.partition = 3, .step = Carrier, .at = {23, 8, 162}, .parent = InPartition(3), .flags = 1},
    {.partition = 3, .step = SmallNegative, .parent = OnCarrier(10)},
    {.partition = 3, .step = Carrier, .at = {19, 8, 163}, .parent = InPartition(3)},  // carrier 11
    {.partition = 3, .step = SmallNegative, .parent = OnCarrier(11)},
    {.partition = 3, .step = Carrier, .at = {23, 8, 170}, .parent = InPartition(3)},  // carrier 12
    {.partition = 3, .step = SmallNegative, .parent = OnCarrier(12)},
    {.partition = 3, .step = Carrier, .at = {19, 8, 171}, .parent = InPartition(3)},  // carrier 13
    {.partition = 3, .step = SmallNegative, .parent = OnCarrier(13)},
};

// Positive energies; a row on a carrier finds it made already.
constexpr Row positive[] = {
    {.partition = 0, .step = SmallPositive, .at = {-3, 0, 0}, .parent = OnCarrier(4)},
    {.partition = 0, .step = SmallPositive, .at = {-1, 0, 0}, .parent = OnCarrier(4)},
    {.partition = 1, .step = SmallPositive, .at = {22, 0.7f, 32}, .parent = InPartition(1), .ref = 7},
    {.partition = 1, .step = SmallPositive, .at = {22, 0.7f, 35}, .parent = InPartition(1), .ref = 7},
    {.partition = 1, .step = SmallPositive, .at = {22, 0.7f, 38}, .parent = InPartition(1), .ref = 7},
    {.partition = 1, .step = SmallPositive, .at = {22, 0.7f, 41}, .parent = InPartition(1), .ref = 7},
    {.partition = 2, .step = SmallPositive, .parent = OnCarrier(5)},
    {.partition = 2, .step = SmallPositive, .parent = OnCarrier(6)},
    {.partition = 2, .step = SmallPositive, .parent = OnCarrier(7)},
    {.partition = 3, .step = SmallPositive, .at = {21, 0.7f, 117}, .parent = InPartition(3), .ref = 7},
    {.partition = 3, .step = SmallPositive, .at = {22.5f, 0.7f, 121}, .parent = InPartition(3), .ref = 7},
    {.partition = 3, .step = SmallPositive, .at = {19.5f, 0.7f, 125}, .parent = InPartition(3), .ref = 7},
    {.partition = 3, .step = SmallPositive, .at = {21, 0.7f, 129}, .parent = InPartition(3), .ref = 7},
    {.partition = 3, .step = MediumPositive, .at = {21, 0.7f, 166}, .parent = InPartition(3), .ref = 7},
    {.partition = 5, .step = SmallPositive, .at = {21, 0.7f, 216}, .parent = InPartition(5), .ref = 8},
    {.partition = 5, .step = SmallPositive, .at = {21, 0.7f, 246}, .parent = InPartition(5), .ref = 8},
    {.partition = 5, .step = SmallPositive, .at = {21, 0.7f, 276}, .parent = InPartition(5), .ref = 8},
    {.partition = 5, .step = SmallPositive, .at = {21, 0.7f, 306}, .parent = InPartition(5), .ref = 8},
};

// Pads 6 to 9 sit in the openings of the glass gates of build5, so both tables must change
// together. Taking scale as full size about the centre, the upright pair at z 231 has centres x
// 19.5 and 22.5 and is 1 wide, which leaves x 20 to 22 open around pad 6 at x 21. The lying pair
// at z 261 has centres y 7.5 and 10.5, which leaves y 8 to 10 open around pad 7 at y 9. The
// partition 5 energies at z 246, 276 and 306 stand midway between neighbouring pads. Positions
// under InPartition still count along the whole level.
constexpr Row pads[] = {
    {.step = Pad, .at = {21, 1, 23}},                             // pad 0
    {.step = Pad, .at = {21, 8, 45}, .parent = InPartition(1)},   // pad 1
    {.step = Pad, .at = {21, 8, 91}, .parent = InPartition(2)},   // pad 2
    {.step = Pad, .at = {21, 8, 131}, .parent = InPartition(3)},  // pad 3
    {.step = Pad, .at = {21, 8, 175}, .parent = InPartition(3)},  // pad 4
    {.step = Pad, .at = {21, 8, 202}, .parent = InPartition(4)},  // pad 5
    {.step = Pad, .at = {21, 9, 231}, .parent = InPartition(5)},  // pad 6
    {.step = Pad, .at = {21, 9, 261}, .parent = InPartition(5)},  // pad 7
    {.step = Pad, .at = {21, 9, 291}, .parent = InPartition(5)},  // pad 8
    {.step = Pad, .at = {21, 9, 321}, .parent = InPartition(5)},  // pad 9
};

// Bridges, bridge groups, carriers and walls made with the level.
constexpr Row dynamic[] = {
    {.step = Bridge,
     .at = {21, 7, 37},
     .rot = {90, 0, 0},
     .scale = {3, 8, 1},
     .parent = InPartition(1),
     .sides = kAllSides},
    {.step = Bridge,
     .at = {21, 7, 82},
     .rot = {90, 0, 0},
     .scale = {3, 8, 1},
     .parent = InPartition(2),
     .sides = kAllSides},
    {.step = TransparentWall, .at = {21, 5, 111}, .scale = {5, 10, 0.1f}, .parent = InPartition(3)},
    {.step = TransparentWall,
     .at = {23.5f, 5, 122.5f},
     .rot = Yaw(90),
     .scale = {23, 10, 0.1f},
     .parent = InPartition(3)},
    {.step = TransparentWall, .at = {21, 5, 134}, .scale = {5, 10, 0.1f}, .parent = InPartition(3)},
    {.step = TransparentWall,
     .at = {18.5f, 5, 122.5f},
     .rot = Yaw(90),
     .scale = {23, 10, 0.1f},
     .parent = InPartition(3)},
    {.step = Bridge,
     .at = {21, 7, 167},
     .rot = {90, 0, 0},
     .scale = {3, 8, 1},
     .parent = InPartition(3),
     .sides = kAllSides},
    {.step = Bridge,
     .at = {21, 7, 195},
     .rot = {90, 0, 0},
     .scale = {1, 3, 1},
     .parent = InPartition(4),
     .joins = true,
     .sides = kAllSides},  // bridge group 0
    {.step = Bridge,
     .at = {21, -1, 201.4f},
     .rot = {90, 0, 0},
     .scale = {1, 2, 1},
     .parent = InPartition(4),
     .joins = true,
     .sides = kAllButFront},  // bridge group 1
};

// Rows in separate tables meet through numbers that follow the order in which things are made, not
// the order of the text. Carriers 0 to 3 come from start, 4 from the partition 0 rows of negative,
// 5 to 7 from build2, 8 and 9 from build3, and 10 to 13 from the negative rows that build3 asks
// for. Flags run on in the same way: carrier 0 takes two, 0 and 1, so carrier 1 gets flag 2. A
// carrier added to build2 would shift number 8 and those after it, and the OnCarrier arguments for
// them would need the same shift.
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

// The reference points at a namespace-scope constant with static storage, so it stays valid for
// the whole run and repeated calls give the same object. Calling this places nothing and has no
// side effects; it just hands over the tables. Because the result is const, a caller that wants
// different rows has to work on its own data, and a change to the level belongs in the tables
// above.
const SetLayout& Level15() {
    return layout;
}

// clang-format on
}  // namespace game::layouts
