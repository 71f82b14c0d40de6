// Level 18. Switch-raised bridges, bridge stairs and carriers with energy rows on the way up.

#include "game/levels/introspection/layouts/PlacementRows.h"

// clang-format off: the rows are laid out by hand, one entry to a line or two.
namespace game::layouts {
namespace {

using enum Step;

// Holds one level as constant placement tables and hands them out through a single accessor. Later
// rows point back at carriers and bridge groups by running number, so a Carrier or BridgeGroup row
// added in the middle shifts the OnCarrier and OnBridgeGroup numbers that follow. Partitions 0 and
// 1 come with the level; a checkpoint asks for one of partitions 2 to 4, whose steps also pull in
// that partition's rows from the shared energy tables. The setup has to agree with the tables:
// five partitions means indexes 0 to 4, and puzzleSwitch stands 1 above and 1 beyond the joining
// bridge at {23, 9, 195}.
constexpr Setup setup = {
    .timeLimit = 125,
    .partitions = 5,
    .stars = {.one = 4, .two = 8, .three = 12},
    .firstAirWall = {.at = {21, 0.75f, 6}, .scale = {1.5f, 1, 1}},
    .puzzleSwitch = {23, 10, 196},
    .puzzleSwitchPartition = 3,
    .goal = {23, 1.97f, 357},
};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {
    {30, 6.205f, 80},
    {23, 9, 132},
    {23, 10, 193},
};

// Partitions 0 and 1, placed with the level before the others are lowered.
constexpr Row start[] = {
    {.step = StarOneWall, .at = {17, 0.7f, 5}, .scale = Length(23)},
    {.step = StarOneWall, .at = {25, 0.7f, 5}, .scale = Length(23)},
    {.step = Obstacle, .at = {25, 0.7f, 28}, .rot = Yaw(-90), .scale = Length(8)},
};

// Partition 2, when she reaches checkpoint 0.
constexpr Row build2[] = {
    {.step = Carrier, .at = {19, 10, 97}, .parent = InPartition(2), .flags = 1},  // carrier 0, flag 0
    {.step = OrganObstacle, .scale = {1, 3, 12}, .parent = OnCarrier(0)},
    {.step = Carrier, .at = {19, 10, 127}, .parent = InPartition(2), .flags = 1},  // carrier 1, flag 1
    {.step = OrganObstacle, .scale = {1, 3, 12}, .parent = OnCarrier(1)},
    {.step = Carrier, .at = {27, 10, 127}, .parent = InPartition(2)},  // carrier 2
    {.step = OrganObstacle, .scale = {1, 3, 12}, .parent = OnCarrier(2)},
    {.step = NegativeEnergies},
    {.step = PositiveEnergies},
    {.step = AirWall, .at = {21, -10, 76}, .scale = {2, 1, 1}},
};

// Partition 3, when she reaches checkpoint 1.
constexpr Row build3[] = {
    {.step = Carrier, .at = {20, 10, 157}, .parent = InPartition(3), .flags = 1},  // carrier 3, flag 2
    {.step = OrganObstacle, .scale = {1, 3, 12}, .parent = OnCarrier(3)},
    {.step = NegativeEnergies},
    {.step = PositiveEnergies},
};

// Partition 4, when she reaches checkpoint 2.
constexpr Row build4[] = {
    {.step = Carrier, .at = {11, 9, 232}, .parent = InPartition(4), .flags = 1},  // carrier 4, flag 3
    {.step = OrganObstacle, .rot = {45, 45, 45}, .scale = {4, 4, 4}, .parent = OnCarrier(4)},
    {.step = Carrier, .at = {35, 14, 262}, .parent = InPartition(4), .flags = 1},  // carrier 5, flag 4
    {.step = OrganObstacle, .rot = {45, 45, 45}, .scale = {4, 4, 4}, .parent = OnCarrier(5)},
    {.step = Carrier, .at = {11, 19, 292}, .parent = InPartition(4), .flags = 1},  // carrier 6, flag 5
    {.step = OrganObstacle, .rot = {45, 45, 45}, .scale = {4, 4, 4}, .parent = OnCarrier(6)},
    {.step = Carrier, .at = {35, 24, 322}, .parent = InPartition(4), .flags = 1},  // carrier 7, flag 6
    {.step = OrganObstacle, .rot = {45, 45, 45}, .scale = {4, 4, 4}, .parent = OnCarrier(7)},
    {.step = PositiveEnergies},
    {.step = StarOneWall,
     .at = {20, 0.7f, 360},
     .rot = Yaw(180),
     .scale = Length(10),
     .parent = InPartition(4)},
    {.step = StarOneWall,
     .at = {20, 0.7f, 350},
     .rot = Yaw(90),
     .scale = Length(6),
     .parent = InPartition(4)},
    {.step = StarOneWall, .at = {26, 0.7f, 350}, .scale = Length(10), .parent = InPartition(4)},
    {.step = StarOneWall,
     .at = {26, 0.7f, 360},
     .rot = Yaw(-90),
     .scale = Length(6),
     .parent = InPartition(4)},
};

// Partitions 0 and 1 have no entry because start covers them. Inside a step list a Carrier row
// precedes the rows that hang on it, and the energy steps follow the carriers that energy rows
// use. Partition 4 has no NegativeEnergies step, which fits the negative table having no rows for
// it. Flag numbers count just the carriers with flags set: carrier 2 has none, so carrier 3 takes
// flag 2. The last four walls of build4 close a rectangle from x 20 to 26 and z 350 to 360 around
// the goal at {23, 357}, so they move with it.
constexpr PartitionBuild builds[] = {
    {.partition = 2, .steps = build2},
    {.partition = 3, .steps = build3},
    {.partition = 4, .steps = build4},
};

// Small negative energies, with the carriers some of them hang on.
constexpr Row negative[] = {
    {.partition = 0, .step = SmallNegative, .at = {21, 0.7f, 13}},
    {.partition = 0, .step = SmallNegative, .at = {21, 0.7f, 17}},
    {.partition = 0, .step = SmallNegative, .at = {21, 0.7f, 21}},
    {.partition = 1, .step = SmallNegative, .at = {26, 0.7f, 46}, .parent = InPartition(1), .ref = 2.755f},
    {.partition = 1, .step = SmallNegative, .at = {26, 0.7f, 47}, .parent = InPartition(1), .ref = 2.755f},
    {.partition = 1, .step = SmallNegative, .at = {26, 0.7f, 48}, .parent = InPartition(1), .ref = 2.755f},
    {.partition = 1, .step = SmallNegative, .at = {31, 0.7f, 64.5f}, .parent = InPartition(1), .ref = 5.1f},
    {.partition = 1, .step = SmallNegative, .at = {29, 0.7f, 66.5f}, .parent = InPartition(1), .ref = 6.2f},
    {.partition = 2, .step = SmallNegative, .at = {1, -0.5f, 5}, .parent = OnCarrier(0)},
    {.partition = 2, .step = SmallNegative, .at = {3, -0.5f, 5}, .parent = OnCarrier(0)},
    {.partition = 2, .step = SmallNegative, .at = {5, -0.5f, 5}, .parent = OnCarrier(0)},
    {.partition = 2, .step = SmallNegative, .at = {1, 0, 0}, .parent = OnCarrier(0)},
    {.partition = 2, .step = SmallNegative, .at = {3, 0, 0}, .parent = OnCarrier(0)},
    {.partition = 2, .step = SmallNegative, .at = {5, 0, 0}, .parent = OnCarrier(0)},
    {.partition = 2, .step = SmallNegative, .at = {1, -0.5f, -5}, .parent = OnCarrier(0)},
    {.partition = 2, .step = SmallNegative, .at = {3, -0.5f, -5}, .parent = OnCarrier(0)},
    {.partition = 2, .step = SmallNegative, .at = {5, -0.5f, -5}, .parent = OnCarrier(0)},
    {.partition = 2, .step = SmallNegative, .at = {1, -0.5f, 5}, .parent = OnCarrier(1)},
    {.partition = 2, .step = SmallNegative, .at = {3, -0.5f, 5}, .parent = OnCarrier(1)},
    {.partition = 2, .step = SmallNegative, .at = {5, -0.5f, 5}, .parent = OnCarrier(1)},
    {.partition = 2, .step = SmallNegative, .at = {1, -0.5f, -5}, .parent = OnCarrier(1)},
    {.partition = 2, .step = SmallNegative, .at = {3, -0.5f, -5}, .parent = OnCarrier(1)},
    {.partition = 2, .step = SmallNegative, .at = {5, -0.5f, -5}, .parent = OnCarrier(1)},
    {.partition = 2, .step = SmallNegative, .at = {-1, 0, 0}, .parent = OnCarrier(2)},
    {.partition = 2, .step = SmallNegative, .at = {-3, 0, 0}, .parent = OnCarrier(2)},
    {.partition = 2, .step = SmallNegative, .at = {-5, 0, 0}, .parent = OnCarrier(2)},
    {.partition = 3, .step = SmallNegative, .at = {1, -0.5f, 5}, .parent = OnCarrier(3)},
    {.partition = 3, .step = SmallNegative, .at = {1, 0, 0}, .parent = OnCarrier(3)},
    {.partition = 3, .step = SmallNegative, .at = {1, -0.5f, -5}, .parent = OnCarrier(3)},
};

// Positive energies; a row on a carrier finds it made already.
constexpr Row positive[] = {
    {.partition = 0, .step = SmallPositive, .at = {21, 0.7f, 15}},
    {.partition = 0, .step = SmallPositive, .at = {21, 0.7f, 19}},
    {.partition = 1, .step = SmallPositive, .at = {24, 0.7f, 47}, .parent = InPartition(1), .ref = 2.755f},
    {.partition = 1, .step = SmallPositive, .at = {26.5f, 0.7f, 80}, .parent = InPartition(1), .ref = 7.475f},
    {.partition = 2, .step = SmallPositive, .at = {23, 0.7f, 94.5f}, .parent = InPartition(2), .ref = 9},
    {.partition = 2, .step = MediumPositive, .at = {23, 0.7f, 99.5f}, .parent = InPartition(2), .ref = 9},
    {.partition = 2, .step = SmallPositive, .at = {23, 0.7f, 124}, .parent = InPartition(2), .ref = 9},
    {.partition = 2, .step = MediumPositive, .at = {23, 0.7f, 129.5f}, .parent = InPartition(2), .ref = 9},
    {.partition = 3, .step = SmallPositive, .at = {3, -0.5f, 5}, .parent = OnCarrier(3)},
    {.partition = 3, .step = SmallPositive, .at = {5, -0.5f, 5}, .parent = OnCarrier(3)},
    {.partition = 3, .step = SmallPositive, .at = {3, 0, 0}, .parent = OnCarrier(3)},
    {.partition = 3, .step = SmallPositive, .at = {5, 0, 0}, .parent = OnCarrier(3)},
    {.partition = 3, .step = SmallPositive, .at = {3, -0.5f, -5}, .parent = OnCarrier(3)},
    {.partition = 3, .step = SmallPositive, .at = {5, -0.5f, -5}, .parent = OnCarrier(3)},
    {.partition = 4,
     .step = SmallPositive,
     .at = {20.5f, 0.7f, 216.5f},
     .parent = InPartition(4),
     .ref = 8.5f},
    {.partition = 4, .step = SmallPositive, .at = {23, 0.7f, 247}, .parent = InPartition(4), .ref = 10.5f},
    {.partition = 4, .step = SmallPositive, .at = {23, 0.7f, 277}, .parent = InPartition(4), .ref = 15.5f},
    {.partition = 4, .step = SmallPositive, .at = {23, 0.7f, 307}, .parent = InPartition(4), .ref = 20.5f},
};

// Pads 1 to 6 stand about 1 above their bridge: pad 4 has y 10 over a bridge at y 9. On the long
// bridges the pad is 7 past the centre, as 97 + 7 = 104. Pads 8 to 11 stand 7 to the side of
// carriers 4 to 7 at the same height and z. The positive energies of partition 4 lie midway
// between neighbouring pads with ref 1 below the middle height: pads 8 and 9 give x 23, z 247 and
// (9 + 14) / 2 - 1 = 10.5. Moving a pad means working its energies out again.
constexpr Row pads[] = {
    {.step = Pad, .at = {21, 3.755f, 31}},                                          // pad 0
    {.step = Pad, .at = {30, 3.755f, 47}, .parent = InPartition(1)},                // pad 1
    {.step = Pad, .at = {30, 7.755f, 69}, .parent = InPartition(1)},                // pad 2
    {.step = Pad, .at = {23, 9.75f, 80}, .parent = InPartition(1)},                 // pad 3
    {.step = Pad, .at = {23, 10, 104}, .parent = InPartition(2)},                   // pad 4
    {.step = Pad, .at = {23, 10, 134}, .parent = InPartition(2)},                   // pad 5
    {.step = Pad, .at = {23, 10, 164}, .parent = InPartition(3)},                   // pad 6
    {.step = Pad, .at = {23, 10, 201}, .parent = InPartition(3)},                   // pad 7
    {.step = Pad, .at = {18, 9, 232}, .rot = Yaw(45), .parent = InPartition(4)},    // pad 8
    {.step = Pad, .at = {28, 14, 262}, .rot = Yaw(-45), .parent = InPartition(4)},  // pad 9
    {.step = Pad, .at = {18, 19, 292}, .rot = Yaw(45), .parent = InPartition(4)},   // pad 10
    {.step = Pad, .at = {28, 24, 322}, .rot = Yaw(-45), .parent = InPartition(4)},  // pad 11
};

// Pad 0 is placed for the raised stairs, not for where bridge group 0 starts: its y of 3.755 is
// 1.005 above +2.75, while the group is made at -2.75. The stair rows below fit a bridge 2.56 long
// per unit of y scale. A slope of scale 2 is 5.12 long and, at 60 degrees, rises 2.56, so its
// centre lies 1.28 below the flat piece it meets. In group 0 the slope's upper end comes to y 0
// and z -2.56, exactly the near edge of the flat piece centred at z -1.28.
constexpr Row switches[] = {
    {.step = Switch, .at = {21, 1, 24}},  // switch 0
};

// Bridges, bridge groups, carriers and walls made with the level.
constexpr Row dynamic[] = {
    {.step = BridgeGroup, .at = {21, -2.75f, 32}},  // bridge group 0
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
     .at = {26, 2.75f, 47},
     .rot = {90, 90, 0},
     .scale = {1, 5, 1},
     .parent = InPartition(1),
     .sides = kAllSides},
    {.step = Bridge,
     .at = {30, 4.2f, 61.723f},
     .rot = {90, 0, 0},
     .parent = InPartition(1),
     .sides = kAllButBack},
    {.step = Bridge,
     .at = {30, 5.47f, 65.22279f},
     .rot = {60, 0, 0},
     .scale = {1, 2, 1},
     .parent = InPartition(1),
     .sides = kLeftAndRight},
    {.step = Bridge,
     .at = {30, 6.75f, 68.72f},
     .rot = {90, 0, 0},
     .parent = InPartition(1),
     .sides = kAllButFront},
    {.step = Bridge,
     .at = {30, 6.2f, 80},
     .rot = {90, -90, 0},
     .parent = InPartition(1),
     .sides = kAllButBack},
    {.step = Bridge,
     .at = {26.50021f, 7.47f, 80},
     .rot = {60, -90, 0},
     .scale = {1, 2, 1},
     .parent = InPartition(1),
     .sides = kLeftAndRight},
    {.step = Bridge,
     .at = {23.003f, 8.75f, 80},
     .rot = {90, -90, 0},
     .parent = InPartition(1),
     .sides = kAllButFront},
    {.step = Bridge,
     .at = {23, 9, 97},
     .rot = {90, 0, 0},
     .scale = {1, 7, 1},
     .parent = InPartition(2),
     .sides = kAllSides},
    {.step = Bridge,
     .at = {23, 9, 127},
     .rot = {90, 0, 0},
     .scale = {1, 7, 1},
     .parent = InPartition(2),
     .sides = kAllSides},
    {.step = Bridge,
     .at = {23, 9, 157},
     .rot = {90, 0, 0},
     .scale = {1, 7, 1},
     .parent = InPartition(3),
     .sides = kAllSides},
    {.step = Bridge,
     .at = {23, 9, 195},
     .rot = {90, 0, 0},
     .scale = {1, 3, 1},
     .parent = InPartition(3),
     .joins = true,
     .sides = kAllSides},  // bridge group 1
    {.step = Bridge,
     .at = {23, -1, 201.4f},
     .rot = {90, 0, 0},
     .scale = {1, 2, 1},
     .parent = InPartition(3),
     .joins = true,
     .sides = kAllButFront},  // bridge group 2
};

// Designated initializers have to follow the order in which SetLayout declares its members, so
// these lines can't be rearranged freely. The numbers in dynamic depend on row order too: the
// BridgeGroup row is group 0, and the two bridges with joins set become groups 1 and 2. Those two
// fit edge to edge along z: scales 3 and 2 have half lengths 3.84 and 2.56, and 195 + 6.4 = 201.4.
// The second starts at y -1, yet pad 7 above it has y 10, matching the first bridge's height of 9.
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
};

}  // namespace

// This is the one name here with external linkage. The tables sit in an unnamed namespace, so
// other layout sources can reuse names such as setup, build2 and layout without a clash at link
// time.
const SetLayout& Level18() {
    // The reference stays valid for the whole run, because layout has static storage. Being
    // constexpr, it is also ready before any dynamic initialization, so a call from another static
    // initializer sees the full tables.
    return layout;
}

// clang-format on
}  // namespace game::layouts
