// Level 19. A jointed glass tower, stars of shadow on the carriers and a spiral of glass columns.

#include "game/levels/introspection/layouts/PlacementRows.h"

// clang-format off: the rows are laid out by hand, one entry to a line or two.
namespace game::layouts {
namespace {

using enum Step;

// Describes one level as constant tables of placements, returned together by one accessor. Rows
// refer to carriers by the order in which they are made, and that order crosses tables: start
// makes carriers 0 and 1, the negative rows of partitions 0 and 1 make 2 to 6, build2 makes 7 and
// 8, and its NegativeEnergies step makes 9. A carrier added to start would therefore shift every
// later OnCarrier number. Positive rows come after negative ones, since partition 0 hangs positive
// energies on carrier 2. Here too puzzleSwitch is 1 above and 1 beyond its joining bridge, at {21,
// 14, 199}.
constexpr Setup setup = {
    .timeLimit = 130,
    .partitions = 5,
    .stars = {.one = 4, .two = 8, .three = 13},
    .firstAirWall = {.at = {21, 0.75f, 6}, .scale = {1.5f, 1, 1}},
    .puzzleSwitch = {21, 15, 200},
    .puzzleSwitchPartition = 3,
    .goal = {21, 1.97f, 390},
};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {
    {21, 8, 67},
    {21, 7, 129},
    {24, 14, 179},
};

// Partitions 0 and 1, placed with the level before the others are lowered.
constexpr Row start[] = {
    {.step = StarOneWall, .at = {17, 0.7f, 5}, .scale = Length(20)},
    {.step = StarOneWall, .at = {25, 0.7f, 5}, .scale = Length(20)},
    {.step = Obstacle, .at = {25, 0.7f, 25}, .rot = Yaw(-90), .scale = Length(8)},
    {.step = TransparentObstacle, .at = {21, 3.5f, 36.5f}, .scale = {5, 7, 3}, .parent = InPartition(1)},
    {.step = Carrier, .at = {21, 3.5f, 46}, .parent = InPartition(1), .flags = 1},  // carrier 0, flag 0
    {.step = OrganObstacle, .scale = {5, 7, 16}, .parent = OnCarrier(0)},
    {.step = Carrier, .at = {21, 3.5f, 62}, .parent = InPartition(1)},  // carrier 1
    {.step = OrganObstacle, .scale = {5, 7, 16}, .parent = OnCarrier(1)},
};

// Partition 2, when she reaches checkpoint 0.
constexpr Row build2[] = {
    {.step = Carrier, .at = {17, 8, 129}, .parent = InPartition(2), .flags = 1},  // carrier 7, flag 1
    {.step = OrganObstacle, .scale = {1, 3, 12}, .parent = OnCarrier(7)},
    {.step = Carrier, .at = {25, 8, 129}, .parent = InPartition(2)},  // carrier 8
    {.step = OrganObstacle, .scale = {1, 3, 12}, .parent = OnCarrier(8)},
    {.step = NegativeEnergies},
    {.step = PositiveEnergies},
    {.step = AirWall, .at = {21, -10, 76}, .scale = {2, 1, 1}},
};

// Partition 3, when she reaches checkpoint 1.
constexpr Row build3[] = {
    {.step = NegativeEnergies},
    {.step = PositiveEnergies},
};

// Partition 4, when she reaches checkpoint 2.
constexpr Row build4[] = {
    {.step = TransparentObstacle, .at = {21, 7, 235}, .scale = {2, 14, 2}, .parent = InPartition(4)},
    {.step = TransparentObstacle,
     .at = {15, 8, 265},
     .rot = {0, 0, -45},
     .scale = {2, 14, 2},
     .parent = InPartition(4)},
    {.step = TransparentObstacle,
     .at = {13, 15, 295},
     .rot = {0, 0, -90},
     .scale = {2, 14, 2},
     .parent = InPartition(4)},
    {.step = TransparentObstacle,
     .at = {14, 23, 325},
     .rot = {0, 0, -135},
     .scale = {2, 14, 2},
     .parent = InPartition(4)},
    {.step = TransparentObstacle, .at = {21, 26, 355}, .scale = {2, 14, 2}, .parent = InPartition(4)},
    {.step = StarOneWall,
     .at = {18, 0.7f, 393},
     .rot = Yaw(180),
     .scale = Length(10),
     .parent = InPartition(4)},
    {.step = StarOneWall,
     .at = {18, 0.7f, 383},
     .rot = Yaw(90),
     .scale = Length(6),
     .parent = InPartition(4)},
    {.step = StarOneWall, .at = {24, 0.7f, 383}, .scale = Length(10), .parent = InPartition(4)},
    {.step = StarOneWall,
     .at = {24, 0.7f, 393},
     .rot = Yaw(-90),
     .scale = Length(6),
     .parent = InPartition(4)},
};

// In build2 the energy steps must follow carriers 7 and 8, because negative rows hang on both and
// carrier 9 is numbered after them. Partition 4 has no energy step, and neither energy table has
// rows for it. Its five glass columns share their z with pads 8 to 12, from 235 to 355 in steps of
// 30. The first is 14 high and centred at y 7, so its top is at 14 and the pad at 15; the third
// lies on its side, reaching x 13 + 7 = 20, just short of the pad at x 21. The walls after them
// enclose the goal from x 18 to 24 and z 383 to 393.
constexpr PartitionBuild builds[] = {
    {.partition = 2, .steps = build2},
    {.partition = 3, .steps = build3},
    {.partition = 4, .steps = build4},
};

// Small negative energies, with the carriers some of them hang on.
constexpr Row negative[] = {
    {.partition = 0, .step = Carrier, .at = {21, 1, 18}},  // carrier 2
    {.partition = 0, .step = SmallNegative, .at = {2, 0, 2}, .parent = OnCarrier(2)},
    {.partition = 0, .step = SmallNegative, .at = {-2, 0, -2}, .parent = OnCarrier(2)},
    {.partition = 1, .step = Carrier, .at = {21, 8, 43}, .parent = InPartition(1)},  // carrier 3
    {.partition = 1, .step = SmallNegative, .at = {-2, 0, 0}, .parent = OnCarrier(3)},
    {.partition = 1, .step = SmallNegative, .parent = OnCarrier(3)},
    {.partition = 1, .step = SmallNegative, .at = {2, 0, 0}, .parent = OnCarrier(3)},
    {.partition = 1, .step = SmallNegative, .at = {-1, 4.5f, 3}, .parent = OnCarrier(0)},
    {.partition = 1, .step = SmallNegative, .at = {0, 4.5f, 3}, .parent = OnCarrier(0)},
    {.partition = 1, .step = SmallNegative, .at = {1, 4.5f, 3}, .parent = OnCarrier(0)},
    {.partition = 1, .step = Carrier, .at = {20, 8, 58}, .parent = InPartition(1)},  // carrier 4
    {.partition = 1, .step = SmallNegative, .parent = OnCarrier(4)},
    {.partition = 1, .step = SmallNegative, .at = {1, 0, 0}, .parent = OnCarrier(4)},
    {.partition = 1, .step = Carrier, .at = {22, 8, 62}, .parent = InPartition(1)},  // carrier 5
    {.partition = 1, .step = SmallNegative, .parent = OnCarrier(5)},
    {.partition = 1, .step = SmallNegative, .at = {1, 0, 0}, .parent = OnCarrier(5)},
    {.partition = 1, .step = Carrier, .at = {21, 8, 67}, .parent = InPartition(1)},  // carrier 6
    {.partition = 1, .step = SmallNegative, .at = {1.875f, 0, 0}, .parent = OnCarrier(6)},
    {.partition = 1, .step = SmallNegative, .at = {-1.875f, 0, 0}, .parent = OnCarrier(6)},
    {.partition = 1, .step = SmallNegative, .at = {0, 0, 1.875f}, .parent = OnCarrier(6)},
    {.partition = 1, .step = SmallNegative, .at = {0, 0, -1.875f}, .parent = OnCarrier(6)},
    {.partition = 1, .step = SmallNegative, .at = {1.3125f, 0, -1.3125f}, .parent = OnCarrier(6)},
    {.partition = 1, .step = SmallNegative, .at = {1.3125f, 0, 1.3125f}, .parent = OnCarrier(6)},
    {.partition = 1, .step = SmallNegative, .at = {-1.3125f, 0, -1.3125f}, .parent = OnCarrier(6)},
    {.partition = 1, .step = SmallNegative, .at = {-1.3125f, 0, 1.3125f}, .parent = OnCarrier(6)},
    {.partition = 2, .step = Carrier, .at = {21, 7, 112}, .parent = InPartition(2)},  // carrier 9
    {.partition = 2, .step = SmallNegative, .at = {2.5f, 0, 0}, .parent = OnCarrier(9)},
    {.partition = 2, .step = SmallNegative, .at = {-2.5f, 0, 0}, .parent = OnCarrier(9)},
    {.partition = 2, .step = SmallNegative, .at = {0, 2.5f, 0}, .parent = OnCarrier(9)},
    {.partition = 2, .step = SmallNegative, .at = {0, -2.5f, 0}, .parent = OnCarrier(9)},
    {.partition = 2, .step = SmallNegative, .at = {1.75f, -1.75f, 0}, .parent = OnCarrier(9)},
    {.partition = 2, .step = SmallNegative, .at = {1.75f, 1.75f, 0}, .parent = OnCarrier(9)},
    {.partition = 2, .step = SmallNegative, .at = {-1.75f, -1.75f, 0}, .parent = OnCarrier(9)},
    {.partition = 2, .step = SmallNegative, .at = {-1.75f, 1.75f, 0}, .parent = OnCarrier(9)},
    {.partition = 2, .step = SmallNegative, .at = {1, 0, -5}, .parent = OnCarrier(7)},
    {.partition = 2, .step = SmallNegative, .at = {2, 0, -4}, .parent = OnCarrier(7)},
    {.partition = 2, .step = SmallNegative, .at = {3, 0, -3}, .parent = OnCarrier(7)},
    {.partition = 2, .step = SmallNegative, .at = {4, 0, -2}, .parent = OnCarrier(7)},
    {.partition = 2, .step = SmallNegative, .at = {-1, 0, -3}, .parent = OnCarrier(8)},
    {.partition = 2, .step = SmallNegative, .at = {-2, 0, -2}, .parent = OnCarrier(8)},
    {.partition = 2, .step = SmallNegative, .at = {-3, 0, -1}, .parent = OnCarrier(8)},
    {.partition = 2, .step = SmallNegative, .at = {-4, 0, 0}, .parent = OnCarrier(8)},
    {.partition = 2, .step = SmallNegative, .at = {1, 0, 3}, .parent = OnCarrier(7)},
    {.partition = 2, .step = SmallNegative, .at = {2.5f, 0, 3}, .parent = OnCarrier(7)},
    {.partition = 2, .step = SmallNegative, .at = {4, 0, 3}, .parent = OnCarrier(7)},
    {.partition = 2, .step = SmallNegative, .at = {-1, 0, 5}, .parent = OnCarrier(8)},
    {.partition = 2, .step = SmallNegative, .at = {-2.5f, 0, 5}, .parent = OnCarrier(8)},
    {.partition = 2, .step = SmallNegative, .at = {-4, 0, 5}, .parent = OnCarrier(8)},
    {.partition = 3, .step = SmallNegative, .at = {27, 0.7f, 188}, .parent = InPartition(3), .ref = 7},
    {.partition = 3, .step = SmallNegative, .at = {27, 0.7f, 189}, .parent = InPartition(3), .ref = 7},
    {.partition = 3, .step = SmallNegative, .at = {27, 0.7f, 190}, .parent = InPartition(3), .ref = 7},
    {.partition = 3, .step = SmallNegative, .at = {22, 0.7f, 178}, .parent = InPartition(3), .ref = 14},
    {.partition = 3, .step = SmallNegative, .at = {22, 0.7f, 179}, .parent = InPartition(3), .ref = 14},
    {.partition = 3, .step = SmallNegative, .at = {22, 0.7f, 180}, .parent = InPartition(3), .ref = 14},
};

// Positive energies; a row on a carrier finds it made already.
constexpr Row positive[] = {
    {.partition = 0, .step = MediumPositive, .at = {21, 0.7f, 18}},
    {.partition = 0, .step = SmallPositive, .at = {2, 0, -2}, .parent = OnCarrier(2)},
    {.partition = 0, .step = SmallPositive, .at = {-2, 0, 2}, .parent = OnCarrier(2)},
    {.partition = 1, .step = SmallPositive, .at = {21, 0.7f, 47}, .parent = InPartition(1), .ref = 7},
    {.partition = 1, .step = SmallPositive, .at = {21, 0.7f, 51}, .parent = InPartition(1), .ref = 7},
    {.partition = 1, .step = SmallPositive, .at = {22, 0.7f, 56}, .parent = InPartition(1), .ref = 7},
    {.partition = 1, .step = SmallPositive, .at = {20, 0.7f, 60}, .parent = InPartition(1), .ref = 7},
    {.partition = 2, .step = MediumPositive, .at = {21, 0.7f, 96}, .parent = InPartition(2), .ref = 7},
    {.partition = 2, .step = SmallPositive, .at = {21, 0.7f, 131}, .parent = InPartition(2), .ref = 7},
    {.partition = 3, .step = SmallPositive, .at = {21, 0.7f, 156}, .parent = InPartition(3), .ref = 7},
    {.partition = 3, .step = SmallPositive, .at = {21, 0.7f, 162}, .parent = InPartition(3), .ref = 7},
    {.partition = 3, .step = SmallPositive, .at = {24, 0.7f, 189}, .parent = InPartition(3), .ref = 7},
    {.partition = 3, .step = SmallPositive, .at = {24, 0.7f, 179}, .parent = InPartition(3), .ref = 14},
};

// Pads over bridges have y 1 above them: 8 over 7 and 15 over 14. Partition 3 climbs by a turn,
// and its upper floor is the lower one turned half round about x 24.5, z 184 and raised by 7.
// Matching positions thus add up to 49 in x and 368 in z: pads 5 and 6 give 28.5 + 20.5 and 184 +
// 184, and the bridges at {23, 189} and {26, 179} do the same. The negative energies at x 27 and x
// 22 follow this rule as well. Change one floor and its partner needs the matching change,
// including the ref of its energies, 7 below and 14 above.
constexpr Row pads[] = {
    {.step = Pad, .at = {21, 1, 23}},                                                 // pad 0
    {.step = Pad, .at = {21, 8, 67}, .parent = InPartition(1)},                       // pad 1
    {.step = Pad, .at = {21, 8, 101}, .parent = InPartition(2)},                      // pad 2
    {.step = Pad, .at = {21, 8, 136}, .parent = InPartition(2)},                      // pad 3
    {.step = Pad, .at = {21, 8, 159}, .parent = InPartition(3)},                      // pad 4
    {.step = Pad, .at = {28.5f, 8, 184}, .rot = Yaw(180), .parent = InPartition(3)},  // pad 5
    {.step = Pad, .at = {20.5f, 15, 184}, .parent = InPartition(3)},                  // pad 6
    {.step = Pad, .at = {21, 15, 205}, .parent = InPartition(3)},                     // pad 7
    {.step = Pad, .at = {21, 15, 235}, .parent = InPartition(4)},                     // pad 8
    {.step = Pad, .at = {21, 15, 265}, .parent = InPartition(4)},                     // pad 9
    {.step = Pad, .at = {21, 15, 295}, .parent = InPartition(4)},                     // pad 10
    {.step = Pad, .at = {21, 15, 325}, .parent = InPartition(4)},                     // pad 11
    {.step = Pad, .at = {21, 15, 355}, .parent = InPartition(4)},                     // pad 12
};

// Bridges, bridge groups, carriers and walls made with the level.
constexpr Row dynamic[] = {
    {.step = TransparentWall, .at = {21, 5, 35}, .scale = {5, 10, 0.1f}, .parent = InPartition(1)},
    {.step = TransparentWall,
     .at = {18.5f, 5, 52.5f},
     .rot = Yaw(90),
     .scale = {35, 10, 0.1f},
     .parent = InPartition(1)},
    {.step = TransparentWall, .at = {21, 5, 70}, .scale = {5, 10, 0.1f}, .parent = InPartition(1)},
    {.step = TransparentWall,
     .at = {23.5f, 5, 52.5f},
     .rot = Yaw(90),
     .scale = {35, 10, 0.1f},
     .parent = InPartition(1)},
    {.step = Bridge,
     .at = {21, 7, 97},
     .rot = {90, 0, 0},
     .scale = {1, 5, 1},
     .parent = InPartition(2),
     .sides = kAllSides},
    {.step = Bridge,
     .at = {21, 7, 129},
     .rot = {90, 0, 0},
     .scale = {1, 7, 1},
     .parent = InPartition(2),
     .sides = kAllSides},
    {.step = Bridge,
     .at = {23, 7, 189},
     .rot = {90, 0, -90},
     .scale = {1.5f, 3, 1},
     .parent = InPartition(3),
     .sides = kAllButBack},
    {.step = Bridge,
     .at = {28.37f, 7, 186.4f},
     .rot = {90, 0, 90},
     .scale = {4, 1.2f, 1},
     .parent = InPartition(3),
     .sides = kAllSides},
    // back
    {.step = ReshapeSide, .at = {-0.375f, 1.27f, -0.25f}, .scale = {1.26f, 0.01f, 1.75f}, .target = 3},
    {.step = Bridge,
     .at = {26, 14, 179},
     .rot = {90, 0, 90},
     .scale = {1.5f, 3, 1},
     .parent = InPartition(3),
     .sides = kAllButBack},
    {.step = Bridge,
     .at = {20.63f, 14, 181.6f},
     .rot = {90, 0, -90},
     .scale = {4, 1.2f, 1},
     .parent = InPartition(3),
     .sides = kAllSides},
    // back
    {.step = ReshapeSide, .at = {-0.375f, 1.27f, -0.25f}, .scale = {1.26f, 0.01f, 1.75f}, .target = 3},
    {.step = Bridge,
     .at = {21, 14, 199},
     .rot = {90, 0, 0},
     .scale = {1, 3, 1},
     .parent = InPartition(3),
     .joins = true,
     .sides = kAllSides},  // bridge group 0
    {.step = Bridge,
     .at = {21, -1, 205.4f},
     .rot = {90, 0, 0},
     .scale = {1, 2, 1},
     .parent = InPartition(3),
     .joins = true,
     .sides = kAllButFront},  // bridge group 1
};

// No switches are given, so that member keeps its default. With no BridgeGroup row either, the two
// joining bridges are groups 0 and 1. The four glass walls form a box from x 18.5 to 23.5 and z 35
// to 70, and the blocks in start fill its length exactly: depths 3 + 16 + 16 = 35, meeting at z 38
// and 54. Their tops are at 3.5 + 3.5 = 7, the ref of the energies there. Resizing one block opens
// a gap or an overlap unless its neighbours move. The ReshapeSide rows name no bridge, so keep
// each directly after the bridge it follows now.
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

// Callers get read-only access to the tables, so a change to the level is made in the rows above.
// When adding a ring of energies like those on carriers 6 and 9, note how the eight places are
// worked out: four lie at the radius along the axes and four at 0.7 of it on both axes. For radius
// 2.5 that is 1.75, which is about 2.47 from the centre, and for 1.875 it is 1.3125. Carrier 6 has
// its ring flat around checkpoint 0, while carrier 9 has an upright one between the bridges at z
// 97 and z 129.
const SetLayout& Level19() {
    // Returns the same object on each call, with nothing built or allocated here, so two callers
    // can compare or keep the reference without owning anything. The name layout resolves to this
    // source's own table, since the unnamed namespace keeps it apart from tables of the same name
    // elsewhere.
    return layout;
}

// clang-format on
}  // namespace game::layouts
