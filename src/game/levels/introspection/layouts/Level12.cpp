// Level 12. A row of sinking organ gates, a raised bridge crossing and glass columns on the way up.

#include "game/levels/introspection/layouts/PlacementRows.h"

// clang-format off: the rows are laid out by hand, one entry to a line or two.
namespace game::layouts {
namespace {

using enum Step;

// Partitions 0 and 1 stand at the start and the four checkpoints ask for 2 to 5, which makes six;
// a new one means changing this count, the checkpoints and the builds together. The puzzle switch
// at (36, 8, 217) is one unit above bridge group 2 at (36, 7, 215) and shares its partition 4, so
// move them as a pair. The goal at (55, 297) is three units short of the far wall of its box, x 52
// to 58 and z 290 to 300. Those walls are the last rows of build5, so the two places have to
// agree.
constexpr Setup setup = {
    .timeLimit = 140,
    .partitions = 6,
    .stars = {.one = 5, .two = 12, .three = 19},
    .firstAirWall = {.at = {21, 0.75f, 6}, .scale = {1.5f, 1, 1}},
    .puzzleSwitch = {36, 8, 217},
    .puzzleSwitchPartition = 4,
    .goal = {55, 1.97f, 297},
};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {
    {21, 0, 80},
    {21, 0, 107},
    {21, 7, 127},
    {36, 7, 170},
};

// Partitions 0 and 1, placed with the level before the others are lowered.
constexpr Row start[] = {
    {.step = StarOneWall, .at = {17, 0.7f, 5}, .scale = Length(42)},
    {.step = StarOneWall, .at = {25, 0.7f, 5}, .scale = Length(42)},
    {.step = Obstacle, .at = {25, 0.7f, 47}, .rot = Yaw(-90), .scale = Length(8)},
    {.step = StarOneWall, .at = {17, 0.7f, 59}, .scale = Length(30), .parent = InPartition(1)},
    {.step = StarOneWall, .at = {25, 0.7f, 59}, .scale = Length(30), .parent = InPartition(1)},
    {.step = Obstacle, .at = {25, 0.7f, 59}, .rot = Yaw(-90), .scale = Length(8), .parent = InPartition(1)},
};

// Partition 2, when she reaches checkpoint 0.
constexpr Row build2[] = {
    {.step = StarOneWall, .at = {17, 0.7f, 89}, .scale = Length(32), .parent = InPartition(2)},
    {.step = StarOneWall, .at = {25, 0.7f, 89}, .scale = Length(32), .parent = InPartition(2)},
    {.step = Obstacle, .at = {25, 0.7f, 121}, .rot = Yaw(-90), .scale = Length(8), .parent = InPartition(2)},
    {.step = TransparentObstacle,
     .at = {18, 0.7f, 99},
     .rot = Yaw(90),
     .scale = {0.5f, 0.5f, 2},
     .parent = InPartition(2)},
    {.step = TransparentObstacle,
     .at = {18.75f, 0.7f, 97.75f},
     .scale = {0.5f, 0.5f, 2},
     .parent = InPartition(2)},
    {.step = Carrier, .at = {17, 1, 101}, .parent = InPartition(2)},  // carrier 5
    {.step = OrganObstacle, .at = {4, 0, 0}, .rot = Yaw(90), .scale = Length(7.5f), .parent = OnCarrier(5)},
    {.step = TransparentObstacle,
     .at = {24, 0.7f, 113},
     .rot = Yaw(90),
     .scale = {0.5f, 0.5f, 2},
     .parent = InPartition(2)},
    {.step = TransparentObstacle,
     .at = {23.25f, 0.7f, 111.75f},
     .scale = {0.5f, 0.5f, 2},
     .parent = InPartition(2)},
    {.step = Carrier, .at = {25, 1, 115}, .parent = InPartition(2)},  // carrier 6
    {.step = OrganObstacle, .at = {-4, 0, 0}, .rot = Yaw(90), .scale = Length(7.5f), .parent = OnCarrier(6)},
    {.step = NegativeEnergies},
    {.step = PositiveEnergies},
    {.step = AirWall, .at = {21, -10, 76}, .scale = {2, 1, 1}},
};

// Partition 3, when she reaches checkpoint 1.
constexpr Row build3[] = {
    {.step = NegativeEnergies},
    {.step = PositiveEnergies},
    {.step = Carrier, .at = {21, 17, 144}, .parent = InPartition(3)},  // carrier 10
    {.step = AirWall, .at = {21, 0.75f, 89}, .scale = {2, 1, 1}},
};

// Partition 4, when she reaches checkpoint 2.
constexpr Row build4[] = {
    {.step = NegativeEnergies},
    {.step = PositiveEnergies},
    {.step = Carrier, .at = {35, 7.5f, 173}, .parent = InPartition(4)},  // carrier 13
    {.step = OrganObstacle, .rot = Yaw(90), .scale = Length(7), .parent = OnCarrier(13)},
    {.step = Carrier, .at = {36, 7.5f, 175}, .parent = InPartition(4)},  // carrier 14
    {.step = OrganObstacle, .rot = Yaw(90), .scale = Length(9), .parent = OnCarrier(14)},
    {.step = Carrier, .at = {37, 7.5f, 177}, .parent = InPartition(4)},  // carrier 15
    {.step = OrganObstacle, .rot = Yaw(90), .scale = Length(11), .parent = OnCarrier(15)},
    {.step = Carrier, .at = {38, 7.5f, 179}, .parent = InPartition(4)},  // carrier 16
    {.step = OrganObstacle, .rot = Yaw(90), .scale = Length(13), .parent = OnCarrier(16)},
    {.step = Carrier, .at = {39, 7.5f, 181}, .parent = InPartition(4)},  // carrier 17
    {.step = OrganObstacle, .rot = Yaw(90), .scale = Length(15), .parent = OnCarrier(17)},
    {.step = AirWall, .at = {21, -10, 76}, .scale = {2, 1, 1}},
};

// Partition 5, when she reaches checkpoint 3.
constexpr Row build5[] = {
    {.step = TransparentObstacle,
     .at = {30, 6, 252},
     .rot = {90, 0, 0},
     .scale = Length(12),
     .parent = InPartition(5)},
    {.step = TransparentObstacle,
     .at = {40, 6, 252},
     .rot = {90, 0, 0},
     .scale = Length(12),
     .parent = InPartition(5)},
    {.step = TransparentObstacle,
     .at = {50, 6, 252},
     .rot = {90, 0, 0},
     .scale = Length(12),
     .parent = InPartition(5)},
    {.step = TransparentObstacle,
     .at = {25, 6, 262},
     .rot = {90, 0, 0},
     .scale = Length(12),
     .parent = InPartition(5)},
    {.step = TransparentObstacle,
     .at = {35, 6, 262},
     .rot = {90, 0, 0},
     .scale = Length(12),
     .parent = InPartition(5)},
    {.step = TransparentObstacle,
     .at = {45, 6, 262},
     .rot = {90, 0, 0},
     .scale = Length(12),
     .parent = InPartition(5)},
    {.step = TransparentObstacle,
     .at = {30, 6, 272},
     .rot = {90, 0, 0},
     .scale = Length(12),
     .parent = InPartition(5)},
    {.step = TransparentObstacle,
     .at = {40, 6, 272},
     .rot = {90, 0, 0},
     .scale = Length(12),
     .parent = InPartition(5)},
    {.step = TransparentObstacle,
     .at = {50, 6, 272},
     .rot = {90, 0, 0},
     .scale = Length(12),
     .parent = InPartition(5)},
    {.step = StarOneWall,
     .at = {52, 0.7f, 300},
     .rot = Yaw(180),
     .scale = Length(10),
     .parent = InPartition(5)},
    {.step = StarOneWall,
     .at = {52, 0.7f, 290},
     .rot = Yaw(90),
     .scale = Length(6),
     .parent = InPartition(5)},
    {.step = StarOneWall, .at = {58, 0.7f, 290}, .scale = Length(10), .parent = InPartition(5)},
    {.step = StarOneWall,
     .at = {58, 0.7f, 300},
     .rot = Yaw(-90),
     .scale = Length(6),
     .parent = InPartition(5)},
};

// The order of the steps also gives the carriers their numbers, counted from 0 across the whole
// level. Those in dynamic take 0 to 4 and build2 makes 5 and 6. In build3, NegativeEnergies makes
// 7 and 8, PositiveEnergies makes 9 and the last Carrier row is 10. With the two energy steps
// swapped, the positive row on carrier 8 would come before its carrier, and the carrier meant as 9
// would be counted as 7. In build4 the negatives take 11 and 12, so the carriers of its organ
// obstacles begin at 13 and must stay after that step.
constexpr PartitionBuild builds[] = {
    {.partition = 2, .steps = build2},
    {.partition = 3, .steps = build3},
    {.partition = 4, .steps = build4},
    {.partition = 5, .steps = build5},
};

// Small negative energies, with the carriers some of them hang on.
constexpr Row negative[] = {
    {.partition = 0, .step = SmallNegative, .at = {24, 0.7f, 36}},
    {.partition = 0, .step = SmallNegative, .at = {23, 0.7f, 36}},
    {.partition = 0, .step = SmallNegative, .at = {23, 0.7f, 37}},
    {.partition = 0, .step = SmallNegative, .at = {23, 0.7f, 38}},
    {.partition = 0, .step = SmallNegative, .at = {24, 0.7f, 38}},
    {.partition = 1, .step = SmallNegative, .at = {21, 0.7f, 65}, .parent = InPartition(1)},
    {.partition = 1, .step = SmallNegative, .at = {21, 0.7f, 67}, .parent = InPartition(1)},
    {.partition = 1, .step = SmallNegative, .at = {21, 0.7f, 73}, .parent = InPartition(1)},
    {.partition = 1, .step = SmallNegative, .at = {21, 0.7f, 75}, .parent = InPartition(1)},
    {.partition = 1, .step = SmallNegative, .at = {21, 0.7f, 77}, .parent = InPartition(1)},
    {.partition = 1, .step = SmallNegative, .at = {21, 0.7f, 83}, .parent = InPartition(1)},
    {.partition = 1, .step = SmallNegative, .at = {21, 0.7f, 85}, .parent = InPartition(1)},
    {.partition = 3, .step = Carrier, .at = {19, 8, 129}, .parent = InPartition(3)},  // carrier 7
    {.partition = 3, .step = SmallNegative, .at = {1.25f, 0, 0}, .parent = OnCarrier(7)},
    {.partition = 3, .step = SmallNegative, .at = {0, 0, 1.25f}, .parent = OnCarrier(7)},
    {.partition = 3, .step = SmallNegative, .at = {0, 0, -1.25f}, .parent = OnCarrier(7)},
    {.partition = 3, .step = SmallNegative, .at = {0.875f, 0, -0.875f}, .parent = OnCarrier(7)},
    {.partition = 3, .step = SmallNegative, .at = {0.875f, 0, 0.875f}, .parent = OnCarrier(7)},
    {.partition = 3, .step = SmallNegative, .at = {24, 7, 136}, .parent = InPartition(3), .ref = 7},
    {.partition = 3, .step = SmallNegative, .at = {22, 7, 136}, .parent = InPartition(3), .ref = 7},
    {.partition = 3, .step = SmallNegative, .at = {20, 7, 136}, .parent = InPartition(3), .ref = 7},
    {.partition = 3, .step = SmallNegative, .at = {18, 7, 136}, .parent = InPartition(3), .ref = 7},
    {.partition = 3, .step = Carrier, .at = {22.5f, 8, 140}, .parent = InPartition(3)},  // carrier 8
    {.partition = 3, .step = SmallNegative, .at = {1.5f, 0, 0}, .parent = OnCarrier(8)},
    {.partition = 3, .step = SmallNegative, .at = {0.5f, 0, 0}, .parent = OnCarrier(8)},
    {.partition = 3, .step = SmallNegative, .at = {-0.5f, 0, 0}, .parent = OnCarrier(8)},
    {.partition = 3, .step = SmallNegative, .at = {-1.5f, 0, 0}, .parent = OnCarrier(8)},
    {.partition = 4,
     .step = Carrier,
     .at = {32.5f, 8, 163},
     .rot = Yaw(-45),
     .parent = InPartition(4),
     .flags = 1},  // carrier 11, flag 0
    {.partition = 4, .step = SmallNegative, .parent = OnCarrier(11)},
    {.partition = 4, .step = SmallNegative, .at = {1, 0, 0}, .parent = OnCarrier(11)},
    {.partition = 4, .step = SmallNegative, .at = {2, 0, 0}, .parent = OnCarrier(11)},
    {.partition = 4, .step = SmallNegative, .at = {3, 0, 0}, .parent = OnCarrier(11)},
    // carrier 12
    {.partition = 4, .step = Carrier, .at = {39.5f, 8, 163}, .rot = Yaw(45), .parent = InPartition(4)},
    {.partition = 4, .step = SmallNegative, .parent = OnCarrier(12)},
    {.partition = 4, .step = SmallNegative, .at = {-1, 0, 0}, .parent = OnCarrier(12)},
    {.partition = 4, .step = SmallNegative, .at = {-2, 0, 0}, .parent = OnCarrier(12)},
    {.partition = 4, .step = SmallNegative, .at = {-3, 0, 0}, .parent = OnCarrier(12)},
};

// Positive energies; a row on a carrier finds it made already.
constexpr Row positive[] = {
    {.partition = 0, .step = SmallPositive, .at = {20, 0.7f, 15}},
    {.partition = 0, .step = SmallPositive, .at = {22, 0.7f, 20}},
    {.partition = 0, .step = SmallPositive, .at = {21, 0.7f, 26}},
    {.partition = 0, .step = SmallPositive, .at = {21, 0.7f, 29}},
    {.partition = 1, .step = SmallPositive, .at = {21, 0.7f, 42}, .parent = InPartition(1)},
    {.partition = 1, .step = SmallPositive, .at = {21, 0.7f, 70}, .parent = InPartition(1)},
    {.partition = 1, .step = SmallPositive, .at = {21, 0.7f, 80}, .parent = InPartition(1)},
    {.partition = 2, .step = SmallPositive, .at = {24, 0.7f, 103}, .parent = InPartition(2)},
    {.partition = 2, .step = SmallPositive, .at = {18, 0.7f, 117}, .parent = InPartition(2)},
    {.partition = 3, .step = MediumPositive, .at = {19, 7, 129}, .parent = InPartition(3), .ref = 7},
    {.partition = 3, .step = SmallPositive, .at = {0, 0, 1}, .parent = OnCarrier(8), .ref = 7},
    {.partition = 3, .step = Carrier, .at = {21, 8, 146}, .parent = InPartition(3)},  // carrier 9
    {.partition = 3, .step = SmallPositive, .at = {1, 0, -1}, .parent = OnCarrier(9)},
    {.partition = 3, .step = SmallPositive, .at = {-1, 0, -1}, .parent = OnCarrier(9)},
    {.partition = 3, .step = SmallPositive, .at = {0, 0, 1.414214f}, .parent = OnCarrier(9)},
    {.partition = 4, .step = LargePositive, .at = {36, 7, 166}, .parent = InPartition(4), .ref = 7},
};

// Yaw turns a pad to the side of the next one: pad 1 at x 24 has -45 and pad 2 is at x 18, pad 2
// has 45 and pad 3 is back at x 24. Pads 7 to 11 zigzag in the same way through the glass columns
// of build5. They stand at z 237 to 277 in steps of ten, and the columns at 252, 262 and 272, so
// each row of columns lies midway between two pads. Pad 11 at x 40 turns 45 because the goal is at
// x 55. Moving a pad can change the yaw needed on the one before it.
constexpr Row pads[] = {
    {.step = Pad, .at = {21, 1, 23}},                                              // pad 0
    {.step = Pad, .at = {24, 1, 65}, .rot = Yaw(-45), .parent = InPartition(1)},   // pad 1
    {.step = Pad, .at = {18, 1, 75}, .rot = Yaw(45), .parent = InPartition(1)},    // pad 2
    {.step = Pad, .at = {24, 1, 85}, .rot = Yaw(-45), .parent = InPartition(1)},   // pad 3
    {.step = Pad, .at = {21, 1, 119}, .parent = InPartition(2)},                   // pad 4
    {.step = Pad, .at = {36, 8, 183}, .parent = InPartition(4)},                   // pad 5
    {.step = Pad, .at = {36, 8, 222}, .parent = InPartition(4)},                   // pad 6
    {.step = Pad, .at = {36, 8, 237}, .rot = Yaw(45), .parent = InPartition(5)},   // pad 7
    {.step = Pad, .at = {46, 3, 247}, .rot = Yaw(-45), .parent = InPartition(5)},  // pad 8
    {.step = Pad, .at = {36, 8, 257}, .rot = Yaw(45), .parent = InPartition(5)},   // pad 9
    {.step = Pad, .at = {46, 8, 267}, .rot = Yaw(-45), .parent = InPartition(5)},  // pad 10
    {.step = Pad, .at = {40, 12, 277}, .rot = Yaw(45), .parent = InPartition(5)},  // pad 11
};

// Row order gives the switch number. Switch 0 at (24, 37) is ringed by the five small negatives of
// partition 0, at x 23 and 24 and z 36 to 38, which leave open only the side towards the wall at x
// 25; move it and they must move too. Switches 2 and 3 are mirrored about x 21, each 3.5 from it,
// and 14 apart in z. Their glass pieces, carriers and organ obstacles in build2 follow the same
// mirror and the same step, such as carrier 5 at (17, 101) and carrier 6 at (25, 115). Switch 5 is
// directly above checkpoint 3.
constexpr Row switches[] = {
    {.step = Switch, .at = {24, 1, 37}},                                // switch 0
    {.step = Switch, .at = {21, 1, 44}},                                // switch 1
    {.step = Switch, .at = {17.5f, 1, 98}, .parent = InPartition(2)},   // switch 2
    {.step = Switch, .at = {24.5f, 1, 112}, .parent = InPartition(2)},  // switch 3
    {.step = Switch, .at = {21, 8, 155}, .parent = InPartition(3)},     // switch 4
    {.step = Switch, .at = {36, 8, 170}, .parent = InPartition(4)},     // switch 5
};

// Bridges, bridge groups, carriers and walls made with the level.
constexpr Row dynamic[] = {
    {.step = Carrier, .at = {24, 1.5f, 40}},  // carrier 0
    {.step = OrganObstacle, .rot = {90, 0, 0}, .scale = Length(3), .parent = OnCarrier(0)},
    {.step = Carrier, .at = {22.5f, 1.5f, 40}},  // carrier 1
    {.step = OrganObstacle, .rot = {90, 0, 0}, .scale = Length(3), .parent = OnCarrier(1)},
    {.step = Carrier, .at = {21, 1.5f, 40}},  // carrier 2
    {.step = OrganObstacle, .rot = {90, 0, 0}, .scale = Length(3), .parent = OnCarrier(2)},
    {.step = Carrier, .at = {19.5f, 1.5f, 40}},  // carrier 3
    {.step = OrganObstacle, .rot = {90, 0, 0}, .scale = Length(3), .parent = OnCarrier(3)},
    {.step = Carrier, .at = {18, 1.5f, 40}},  // carrier 4
    {.step = OrganObstacle, .rot = {90, 0, 0}, .scale = Length(3), .parent = OnCarrier(4)},
    {.step = BridgeGroup, .at = {21, -2.75f, 53}},  // bridge group 0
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
    {.step = Bridge,
     .at = {21, 7, 136},
     .rot = {90, 0, 0},
     .scale = {4, 10, 1},
     .parent = InPartition(3),
     .sides = kAllButBack},
    {.step = Bridge,
     .at = {21, 7, 153.915f},
     .rot = {90, 0, 0},
     .scale = {4, 4, 1},
     .parent = InPartition(3),
     .joins = true,
     .sides = kAllButFront},  // bridge group 1
    {.step = Bridge,
     .at = {36, 7, 171.83f},
     .rot = {90, 0, 0},
     .scale = {4, 10, 1},
     .parent = InPartition(4),
     .sides = kAllButFront},
    {.step = Bridge,
     .at = {36, 7, 215},
     .rot = {90, 0, 0},
     .scale = {1, 3, 1},
     .parent = InPartition(4),
     .joins = true,
     .sides = kAllSides},  // bridge group 2
    {.step = Bridge,
     .at = {36, -1, 221.4f},
     .rot = {90, 0, 0},
     .scale = {1, 2, 1},
     .parent = InPartition(4),
     .joins = true,
     .sides = kAllButFront},  // bridge group 3
};

// Bridge group 0 stands at z 53, the middle of the gap between the partition 0 walls, which end at
// 5 + 42 = 47, and those of partition 1, which start at 59. The later bridges meet by a reach of
// about 1.28 per unit of scale.y: 136 + 12.8 = 148.8 against 153.915 - 5.12 = 148.795. The sides
// left out are those at such joints, Back on the first bridge and Front on the second. Only a
// BridgeGroup row or a bridge with joins set is counted, so the bridges at z 136 and 171.83 have
// no group number.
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

// Whoever reads these rows must turn an offset with its carrier as well as add it. Carrier 11 at
// (32.5, 8, 163) has yaw -45, so its energy at (3, 0, 0) lands near (34.6, 8, 165.1); carrier 12
// at (39.5, 8, 163) has yaw 45, and its energy at (-3, 0, 0) lands near (37.4, 8, 165.1). The two
// lines thus close in from both sides in front of the large positive at z 166. Without the turn
// they would be one straight row at z 163.
const SetLayout& Level12() {
    // The rows are read-only and the same object comes back on each call, so starting the level
    // again begins from the same data. What changes during play, such as lowered partitions or
    // moved carriers, has to be kept by the code that places the rows. A carrier or group number
    // is only a count, so that code also has to start counting from 0 each time it places the
    // level.
    return layout;
}

// clang-format on
}  // namespace game::layouts
