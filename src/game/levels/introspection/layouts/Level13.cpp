// Level 13. Six swinging organ gates, three-armed stars and glass gates before a row of glass beams.

#include "game/levels/introspection/layouts/PlacementRows.h"

// clang-format off: the rows are laid out by hand, one entry to a line or two.
namespace game::layouts {
namespace {

using enum Step;

// The five partitions count from 0, so 4 is the highest number a row may pass to InPartition here,
// and adding a partition means raising this count as well. The air wall's x of 21 is the middle of
// the two start walls at x 17 and 25. The puzzle switch belongs to partition 3 and sits at y 8,
// one above bridge group 1 at y 7, so the two move together. The goal's x of 6 is halfway between
// the partition 4 walls at x 3 and x 9, and its z of 368 lies between their ends at 361 and 371.
constexpr Setup setup = {
    .timeLimit = 125,
    .partitions = 5,
    .stars = {.one = 5, .two = 10, .three = 17},
    .firstAirWall = {.at = {21, 0.75f, 6}, .scale = {1.5f, 1, 1}},
    .puzzleSwitch = {6, 8, 207},
    .puzzleSwitchPartition = 3,
    .goal = {6, 1.97f, 368},
};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {
    {21, 7, 50},
    {6, 2, 175},
    {6, 7, 204},
};

// Partitions 0 and 1, placed with the level before the others are lowered.
constexpr Row start[] = {
    {.step = StarOneWall, .at = {17, 0.7f, 5}, .scale = Length(35)},
    {.step = StarOneWall, .at = {25, 0.7f, 5}, .scale = Length(35)},
    {.step = Obstacle, .at = {25, 0.7f, 40}, .rot = Yaw(-90), .scale = Length(8)},
};

// Partition 2, when she reaches checkpoint 0.
constexpr Row build2[] = {
    {.step = TransparentObstacle,
     .at = {9, 5, 146},
     .rot = {90, 0, 0},
     .scale = Length(10),
     .parent = InPartition(2)},
    {.step = TransparentObstacle,
     .at = {3.85f, 4.75f, 146},
     .rot = {45, -90, 0},
     .scale = Length(12),
     .parent = InPartition(2)},
    {.step = TransparentObstacle, .at = {10, 4, 175}, .scale = {0.5f, 8, 10}, .parent = InPartition(2)},
    {.step = TransparentObstacle, .at = {2, 4, 175}, .scale = {0.5f, 8, 10}, .parent = InPartition(2)},
    {.step = TransparentObstacle,
     .at = {6, 8.25f, 175},
     .rot = {0, 0, 90},
     .scale = {0.5f, 8, 10},
     .parent = InPartition(2)},
    {.step = Carrier, .at = {21, 17, 144}, .parent = InPartition(2)},  // carrier 6
    {.step = NegativeEnergies},
    {.step = PositiveEnergies},
    {.step = AirWall, .at = {21, -10, 76}, .scale = {2, 1, 1}},
};

// Partition 4, when she reaches checkpoint 2.
constexpr Row build4[] = {
    {.step = TransparentObstacle,
     .at = {6, 7, 243},
     .rot = Yaw(90),
     .scale = {2, 2, 25},
     .parent = InPartition(4)},
    {.step = TransparentObstacle,
     .at = {6, 7, 273},
     .rot = Yaw(90),
     .scale = {2, 2, 25},
     .parent = InPartition(4)},
    {.step = TransparentObstacle,
     .at = {6, 7, 303},
     .rot = Yaw(90),
     .scale = {2, 2, 25},
     .parent = InPartition(4)},
    {.step = TransparentObstacle,
     .at = {6, 7, 333},
     .rot = Yaw(90),
     .scale = {2, 2, 25},
     .parent = InPartition(4)},
    {.step = StarOneWall,
     .at = {3, 0.7f, 371},
     .rot = Yaw(180),
     .scale = Length(10),
     .parent = InPartition(4)},
    {.step = StarOneWall, .at = {3, 0.7f, 361}, .rot = Yaw(90), .scale = Length(6), .parent = InPartition(4)},
    {.step = StarOneWall, .at = {9, 0.7f, 361}, .scale = Length(10), .parent = InPartition(4)},
    {.step = StarOneWall,
     .at = {9, 0.7f, 371},
     .rot = Yaw(-90),
     .scale = Length(6),
     .parent = InPartition(4)},
};

// Partition 3 has no entry although checkpoint 1 asks for it (1 + 2 = 3): its pads and bridges
// stand in the tables below and its puzzle switch in the setup. Position in this array is
// therefore not the partition number, as entry 1 is partition 4. Inside build2 the order of steps
// matters: carrier 6 comes before NegativeEnergies, whose rows make carriers 7 and 8. A carrier
// slipped in ahead of that step would take number 7, and the OnCarrier(7) and OnCarrier(8) rows
// would hang their stars on the wrong ones.
constexpr PartitionBuild builds[] = {
    {.partition = 2, .steps = build2},
    {.partition = 4, .steps = build4},
};

// Small negative energies, with the carriers some of them hang on.
constexpr Row negative[] = {
    {.partition = 0, .step = SmallNegative, .at = {18, 0.7f, 17}},
    {.partition = 0, .step = SmallNegative, .at = {19.5f, 0.7f, 18.5f}},
    {.partition = 0, .step = SmallNegative, .at = {24, 0.7f, 17}},
    {.partition = 0, .step = SmallNegative, .at = {22.5f, 0.7f, 18.5f}},
    {.partition = 0, .step = SmallNegative, .at = {18, 0.7f, 24}},
    {.partition = 0, .step = SmallNegative, .at = {19.5f, 0.7f, 25.5f}},
    {.partition = 0, .step = SmallNegative, .at = {24, 0.7f, 24}},
    {.partition = 0, .step = SmallNegative, .at = {22.5f, 0.7f, 25.5f}},
    {.partition = 0, .step = SmallNegative, .at = {18, 0.7f, 31}},
    {.partition = 0, .step = SmallNegative, .at = {19.5f, 0.7f, 32.5f}},
    {.partition = 0, .step = SmallNegative, .at = {24, 0.7f, 31}},
    {.partition = 0, .step = SmallNegative, .at = {22.5f, 0.7f, 32.5f}},
    {.partition = 2, .step = Carrier, .at = {21, 8, 121}, .parent = InPartition(2)},  // carrier 7
    {.partition = 2, .step = SmallNegative, .at = {0, 2, 0}, .parent = OnCarrier(7)},
    {.partition = 2, .step = SmallNegative, .at = {0, 4, 0}, .parent = OnCarrier(7)},
    {.partition = 2, .step = SmallNegative, .at = {-1.732051f, -1, 0}, .parent = OnCarrier(7)},
    {.partition = 2, .step = SmallNegative, .at = {-3.464102f, -2, 0}, .parent = OnCarrier(7)},
    {.partition = 2, .step = SmallNegative, .at = {1.732051f, -1, 0}, .parent = OnCarrier(7)},
    {.partition = 2, .step = SmallNegative, .at = {3.464102f, -2, 0}, .parent = OnCarrier(7)},
    // carrier 8
    {.partition = 2, .step = Carrier, .at = {1, 8, 116}, .rot = Yaw(90), .parent = InPartition(2)},
    {.partition = 2, .step = SmallNegative, .at = {0, 2, 0}, .parent = OnCarrier(8)},
    {.partition = 2, .step = SmallNegative, .at = {0, 4, 0}, .parent = OnCarrier(8)},
    {.partition = 2, .step = SmallNegative, .at = {-1.732051f, -1, 0}, .parent = OnCarrier(8)},
    {.partition = 2, .step = SmallNegative, .at = {-3.464102f, -2, 0}, .parent = OnCarrier(8)},
    {.partition = 2, .step = SmallNegative, .at = {1.732051f, -1, 0}, .parent = OnCarrier(8)},
    {.partition = 2, .step = SmallNegative, .at = {3.464102f, -2, 0}, .parent = OnCarrier(8)},
    {.partition = 2, .step = SmallNegative, .at = {5, 0.7f, 144}, .parent = InPartition(2), .ref = 2},
    {.partition = 2, .step = SmallNegative, .at = {5, 0.7f, 146}, .parent = InPartition(2), .ref = 2},
    {.partition = 2, .step = SmallNegative, .at = {5, 0.7f, 148}, .parent = InPartition(2), .ref = 2},
    {.partition = 2, .step = SmallNegative, .at = {4.5f, 0.7f, 178}, .parent = InPartition(2), .ref = 2},
    {.partition = 2, .step = SmallNegative, .at = {7.5f, 0.7f, 178}, .parent = InPartition(2), .ref = 2},
};

// Positive energies; a row on a carrier finds it made already.
constexpr Row positive[] = {
    {.partition = 0, .step = SmallPositive, .at = {21, 0.7f, 20}},
    {.partition = 0, .step = SmallPositive, .at = {21, 0.7f, 27}},
    {.partition = 0, .step = MediumPositive, .at = {21, 0.7f, 34}},
    {.partition = 1, .step = SmallPositive, .at = {21, 0.7f, 53.5f}, .parent = InPartition(1), .ref = 7},
    {.partition = 1, .step = SmallPositive, .at = {21, 0.7f, 58.5f}, .parent = InPartition(1), .ref = 7},
    {.partition = 1, .step = SmallPositive, .at = {21, 0.7f, 63.5f}, .parent = InPartition(1), .ref = 7},
    {.partition = 2, .step = SmallPositive, .at = {21, 0.7f, 87}, .parent = InPartition(2), .ref = 7},
    {.partition = 2, .step = SmallPositive, .at = {21, 0.7f, 116}, .parent = InPartition(2), .ref = 7},
    {.partition = 2, .step = SmallPositive, .at = {6, 0.7f, 116}, .parent = InPartition(2), .ref = 7},
    {.partition = 2, .step = SmallPositive, .at = {7, 0.7f, 146}, .parent = InPartition(2), .ref = 2},
    {.partition = 2, .step = LargePositive, .at = {6, 0.7f, 175}, .parent = InPartition(2), .ref = 2},
};

// Pads 4 to 7 are tied to the four glass beams of build4. They share x 6 and the z values 243,
// 273, 303 and 333, and their heights alternate between 2 and 12, which is five below and five
// above the beams at y 7. Moving a beam means moving its pad too, even though the pads hang in
// partition 3 and the beams in partition 4. Numbers follow row order from 0, so a row put in the
// middle shifts the number of each pad after it.
constexpr Row pads[] = {
    {.step = Pad, .at = {21, 1, 38}, .parent = InPartition(1)},        // pad 0
    {.step = Pad, .at = {21, 8, 68}, .parent = InPartition(1)},        // pad 1
    {.step = Pad, .at = {7.5f, 3, 193.5f}, .parent = InPartition(2)},  // pad 2
    {.step = Pad, .at = {6, 7, 213}, .parent = InPartition(3)},        // pad 3
    {.step = Pad, .at = {6, 2, 243}, .parent = InPartition(3)},        // pad 4
    {.step = Pad, .at = {6, 12, 273}, .parent = InPartition(3)},       // pad 5
    {.step = Pad, .at = {6, 2, 303}, .parent = InPartition(3)},        // pad 6
    {.step = Pad, .at = {6, 12, 333}, .parent = InPartition(3)},       // pad 7
};

// Heights go with the .ref of the energy rows nearby: where that is 7 the switch stands at y 8, as
// for switches 0 to 3, and where it is 2 the switch stands at y 3, as for switches 4 and 5. A
// switch moved to the other stretch needs its y changed by 5. Switch 5 at x 6, z 178 has a small
// negative energy 1.5 to either side, at x 4.5 and 7.5, so shifting it alone would bring it closer
// to one of them. The puzzle switch is not counted here, as it has its own field in the setup.
constexpr Row switches[] = {
    {.step = Switch, .at = {21, 8, 48}, .parent = InPartition(1)},   // switch 0
    {.step = Switch, .at = {22, 8, 88}, .parent = InPartition(2)},   // switch 1
    {.step = Switch, .at = {20, 8, 118}, .parent = InPartition(2)},  // switch 2
    {.step = Switch, .at = {6, 8, 114}, .parent = InPartition(2)},   // switch 3
    {.step = Switch, .at = {7, 3, 148}, .parent = InPartition(2)},   // switch 4
    {.step = Switch, .at = {6, 3, 178}, .parent = InPartition(2)},   // switch 5
};

// Bridges, bridge groups, carriers and walls made with the level.
constexpr Row dynamic[] = {
    {.step = Bridge,
     .at = {21, 7, 56},
     .rot = {90, 0, 0},
     .scale = {1, 11, 1},
     .parent = InPartition(1),
     .sides = kAllSides},
    {.step = Carrier, .at = {21, 8, 51}, .parent = InPartition(1)},  // carrier 0
    {.step = OrganObstacle, .rot = {45, 90, 0}, .scale = {0.75f, 0.75f, 7}, .parent = OnCarrier(0)},
    {.step = Carrier, .at = {21, 8, 52}, .parent = InPartition(1)},  // carrier 1
    {.step = OrganObstacle, .rot = {-45, 90, 0}, .scale = {0.75f, 0.75f, 7}, .parent = OnCarrier(1)},
    {.step = Carrier, .at = {21, 8, 56}, .parent = InPartition(1)},  // carrier 2
    {.step = OrganObstacle, .rot = {45, 90, 0}, .scale = {0.75f, 0.75f, 7}, .parent = OnCarrier(2)},
    {.step = Carrier, .at = {21, 8, 57}, .parent = InPartition(1)},  // carrier 3
    {.step = OrganObstacle, .rot = {-45, 90, 0}, .scale = {0.75f, 0.75f, 7}, .parent = OnCarrier(3)},
    {.step = Carrier, .at = {21, 8, 61}, .parent = InPartition(1)},  // carrier 4
    {.step = OrganObstacle, .rot = {45, 90, 0}, .scale = {0.75f, 0.75f, 7}, .parent = OnCarrier(4)},
    {.step = Carrier, .at = {21, 8, 62}, .parent = InPartition(1)},  // carrier 5
    {.step = OrganObstacle, .rot = {-45, 90, 0}, .scale = {0.75f, 0.75f, 7}, .parent = OnCarrier(5)},
    {.step = Bridge,
     .at = {21, 7, 86},
     .rot = {90, 0, 0},
     .scale = {2.5f, 2.5f, 1},
     .parent = InPartition(2),
     .joins = true,
     .sides = kAllSides},  // bridge group 0
    {.step = Bridge,
     .at = {6, 7, 206},
     .rot = {90, 0, 0},
     .scale = {1, 3, 1},
     .parent = InPartition(3),
     .joins = true,
     .sides = kAllSides},  // bridge group 1
    {.step = Bridge,
     .at = {6, -1, 212.4f},
     .rot = {90, 0, 0},
     .scale = {1, 2, 1},
     .parent = InPartition(3),
     .joins = true,
     .sides = kAllButFront},  // bridge group 2
};

// Designated initialisers must keep the order in which SetLayout declares its members, and that is
// not the order in which carriers get their numbers. Those run on across tables: 0 to 5 in
// dynamic, 6 in build2, 7 and 8 in negative. One more carrier in dynamic would push up all the
// later numbers and the OnCarrier calls that use them. Rows on a carrier give offsets from it. The
// star arms show this: (0, 2), (1.732051, -1) and (-1.732051, -1) all lie 2 from the centre, 120
// degrees apart, and the second energy on each arm doubles the offset to 4.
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

// Hands out a reference to the one constant above, not a copy. The object is constexpr at
// namespace scope, so it exists before any dynamic initialisation runs and lasts until the program
// ends; a caller may keep the reference, and calling this early from another static initialiser is
// fine. Every call gives the same address. A layout built as a local in this function would leave
// the caller with a dangling reference, so the table has to stay outside it.
const SetLayout& Level13() {
    return layout;
}

// clang-format on
}  // namespace game::layouts
