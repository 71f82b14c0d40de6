// Level 17. Organ posts fenced by unseen walls, tilting carriers and four tall glass columns.

#include "game/levels/introspection/layouts/PlacementRows.h"

// clang-format off: the rows are laid out by hand, one entry to a line or two.
namespace game::layouts {
namespace {

using enum Step;

// The switch has the same position as checkpoint 3, {47, 17, 123}, so reaching the switch and
// asking for partition 5 happen at one spot, and the two values should be changed as a pair.
// Bridge group 0 lies 1 below at y 16 and z 122, in partition 4, which is why
// puzzleSwitchPartition is 4. The goal stands inside the walls that build5 puts round x 44 to 50
// and z 276 to 286: x 47 is the middle, and z 283 is 7 from the near side and 3 from the far one.
// Fields that are not named here keep the defaults that Setup gives them.
constexpr Setup setup = {
    .timeLimit = 125,
    .partitions = 6,
    .stars = {.one = 4, .two = 7, .three = 11},
    .firstAirWall = {.at = {21, 0.75f, 6}, .scale = {1.5f, 1, 1}},
    .puzzleSwitch = {47, 17, 123},
    .puzzleSwitchPartition = 4,
    .goal = {47, 1.97f, 283},
};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {
    {21, 7, 39},
    {43, 5.474065f, 68},
    {47, 12, 103},
    {47, 17, 123},
};

// Partitions 0 and 1, placed with the level before the others are lowered.
constexpr Row start[] = {
    {.step = StarOneWall, .at = {17, 0.7f, 5}, .scale = Length(20)},
    {.step = StarOneWall, .at = {25, 0.7f, 5}, .scale = Length(20)},
    {.step = Obstacle, .at = {25, 0.7f, 25}, .rot = Yaw(-90), .scale = Length(8)},
    {.step = TransparentObstacle, .at = {21, 3, 39}, .scale = {1, 6, 1}, .parent = InPartition(1)},
    // carrier 0, flags 0-2
    {.step = Carrier, .at = {21, 6.5f, 39}, .rot = {90, 0, 0}, .parent = InPartition(1), .flags = 3},
    {.step = OrganObstacle, .scale = {1, 20, 1}, .parent = OnCarrier(0), .joins = true},  // carrier 1
    {.step = TransparentWall,
     .at = {0, -0.5f, -1.5f},
     .scale = {1, 0.0005f, 4},
     .parent = OnCarrier(1),
     .joins = true},  // carrier 2
    {.step = TransparentWall,
     .at = {0.7f, 0, -1.5f},
     .rot = {0, 0, 90},
     .scale = {1, 0.01f, 4},
     .parent = OnCarrier(1),
     .joins = true},  // carrier 3
    {.step = TransparentWall,
     .at = {0, 0.5f, -1.5f},
     .scale = {1, 0.0005f, 4},
     .parent = OnCarrier(1),
     .joins = true},  // carrier 4
    {.step = TransparentWall,
     .at = {-0.7f, 0, -1.5f},
     .rot = {0, 0, 90},
     .scale = {1, 0.01f, 4},
     .parent = OnCarrier(1),
     .joins = true},  // carrier 5
};

// Partition 2, when she reaches checkpoint 0.
constexpr Row build2[] = {
    {.step = TransparentObstacle,
     .at = {28, 4, 64},
     .rot = Yaw(90),
     .scale = {1, 8, 1},
     .parent = InPartition(2)},
    // carrier 7, flags 3-5
    {.step = Carrier, .at = {28, 8.5f, 64}, .rot = {90, 90, 0}, .parent = InPartition(2), .flags = 3},
    {.step = OrganObstacle, .scale = {1, 16, 1}, .parent = OnCarrier(7), .joins = true},  // carrier 8
    {.step = TransparentWall,
     .at = {0, -0.5f, -1.5f},
     .scale = {1, 0.0005f, 4},
     .parent = OnCarrier(8),
     .joins = true},  // carrier 9
    {.step = TransparentWall,
     .at = {0.7f, 0, -1.5f},
     .rot = {0, 0, 90},
     .scale = {1, 0.01f, 4},
     .parent = OnCarrier(8),
     .joins = true},  // carrier 10
    {.step = TransparentWall,
     .at = {-0.7f, 0, -1.5f},
     .rot = {0, 0, 90},
     .scale = {1, 0.01f, 4},
     .parent = OnCarrier(8),
     .joins = true},  // carrier 11
    {.step = TransparentObstacle,
     .at = {39.2f, 5, 66},
     .rot = {90, 60, 0},
     .scale = {1, 8, 1},
     .parent = InPartition(2)},
    {.step = TransparentWall,
     .at = {38.5f, 6.5f, 66.5f},
     .rot = Yaw(-30),
     .scale = {8, 4, 0.01f},
     .parent = InPartition(2)},
    {.step = TransparentWall,
     .at = {39.5f, 6.5f, 65.5f},
     .rot = Yaw(-30),
     .scale = {8, 4, 0.01f},
     .parent = InPartition(2)},
    {.step = TransparentObstacle,
     .at = {44.75f, 5, 75.5f},
     .rot = {90, 15, 0},
     .scale = {1, 15, 1},
     .parent = InPartition(2)},
    {.step = TransparentWall,
     .at = {44, 6.5f, 76},
     .rot = Yaw(-75),
     .scale = {15, 4, 0.01f},
     .parent = InPartition(2)},
    {.step = TransparentWall,
     .at = {45.25f, 6.5f, 74.5f},
     .rot = Yaw(-75),
     .scale = {17, 4, 0.01f},
     .parent = InPartition(2)},
    {.step = NegativeEnergies},
    {.step = PositiveEnergies},
    {.step = AirWall, .at = {21, -10, 76}, .scale = {2, 1, 1}},
};

// Partition 3, when she reaches checkpoint 1.
constexpr Row build3[] = {
    {.step = TransparentObstacle, .at = {47, 4, 99}, .scale = {2, 8, 2}, .parent = InPartition(3)},
    {.step = Carrier, .at = {47, 5, 101}, .parent = InPartition(3), .flags = 1},  // carrier 14, flag 6
    {.step = OrganObstacle, .scale = {2, 10, 2}, .parent = OnCarrier(14)},
    {.step = TransparentObstacle, .at = {47, 6, 103}, .scale = {2, 12, 2}, .parent = InPartition(3)},
    {.step = Carrier, .at = {47, 7, 105}, .parent = InPartition(3), .flags = 1},  // carrier 15, flag 7
    {.step = OrganObstacle, .scale = {2, 14, 2}, .parent = OnCarrier(15)},
    {.step = Carrier, .at = {47, 8, 107}, .parent = InPartition(3)},  // carrier 16
    {.step = OrganObstacle, .scale = {2, 16, 2}, .parent = OnCarrier(16)},
    {.step = TransparentWall, .at = {47, 10, 98}, .scale = {2, 20, 0.01f}, .parent = InPartition(3)},
    {.step = TransparentWall,
     .at = {46, 10, 103},
     .rot = Yaw(90),
     .scale = {10, 20, 0.01f},
     .parent = InPartition(3)},
    {.step = TransparentWall, .at = {47, 10, 108}, .scale = {2, 20, 0.01f}, .parent = InPartition(3)},
    {.step = TransparentWall,
     .at = {48, 10, 103},
     .rot = Yaw(90),
     .scale = {10, 20, 0.01f},
     .parent = InPartition(3)},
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
    {.step = TransparentObstacle, .at = {37, 8, 158}, .scale = {2, 16, 2}, .parent = InPartition(5)},
    {.step = TransparentObstacle, .at = {52, 4, 188}, .scale = {2, 8, 2}, .parent = InPartition(5)},
    {.step = TransparentObstacle, .at = {35, 6, 218}, .scale = {2, 12, 2}, .parent = InPartition(5)},
    {.step = TransparentObstacle, .at = {55, 9, 248}, .scale = {2, 18, 2}, .parent = InPartition(5)},
    {.step = PositiveEnergies},
    {.step = StarOneWall,
     .at = {44, 0.7f, 286},
     .rot = Yaw(180),
     .scale = Length(10),
     .parent = InPartition(5)},
    {.step = StarOneWall,
     .at = {44, 0.7f, 276},
     .rot = Yaw(90),
     .scale = Length(6),
     .parent = InPartition(5)},
    {.step = StarOneWall, .at = {50, 0.7f, 276}, .scale = Length(10), .parent = InPartition(5)},
    {.step = StarOneWall,
     .at = {50, 0.7f, 286},
     .rot = Yaw(-90),
     .scale = Length(6),
     .parent = InPartition(5)},
};

// The carrier numbers rely on the partitions being built in this order. build2 makes 7 to 11, its
// NegativeEnergies step adds 12 and 13, and so build3 can hang its organ blocks on 14 to 16. Those
// blocks and two of glass form a stair: at z 99, 101, 103, 105 and 107, each 2 deep, the heights
// are 8, 10, 12, 14 and 16, and each centre is at half the height so that the base is at y 0.
// Checkpoint 2 at {47, 12, 103} is on top of the third block and has to follow any change to it.
constexpr PartitionBuild builds[] = {
    {.partition = 2, .steps = build2},
    {.partition = 3, .steps = build3},
    {.partition = 4, .steps = build4},
    {.partition = 5, .steps = build5},
};

// Small negative energies, with the carriers some of them hang on.
constexpr Row negative[] = {
    {.partition = 0, .step = Carrier, .at = {21, 1, 18}},  // carrier 6
    {.partition = 0, .step = SmallNegative, .at = {2, 0, 2}, .parent = OnCarrier(6)},
    {.partition = 0, .step = SmallNegative, .at = {2, 0, -2}, .parent = OnCarrier(6)},
    {.partition = 0, .step = SmallNegative, .at = {-2, 0, 2}, .parent = OnCarrier(6)},
    {.partition = 0, .step = SmallNegative, .at = {-2, 0, -2}, .parent = OnCarrier(6)},
    // carrier 12
    {.partition = 2, .step = Carrier, .at = {39, 4, 66}, .rot = Yaw(60), .parent = InPartition(2)},
    {.partition = 2, .step = SmallNegative, .at = {1.75f, -1.75f, 0}, .parent = OnCarrier(12)},
    {.partition = 2, .step = SmallNegative, .at = {2.5f, 0, 0}, .parent = OnCarrier(12)},
    {.partition = 2, .step = SmallNegative, .at = {1.75f, 1.75f, 0}, .parent = OnCarrier(12)},
    {.partition = 2, .step = SmallNegative, .at = {0, 2.5f, 0}, .parent = OnCarrier(12)},
    {.partition = 2, .step = SmallNegative, .at = {-1.75f, 1.75f, 0}, .parent = OnCarrier(12)},
    // carrier 13
    {.partition = 2, .step = Carrier, .at = {44, 4, 73}, .rot = {0, 15, 180}, .parent = InPartition(2)},
    {.partition = 2, .step = SmallNegative, .at = {1.75f, -1.75f, 0}, .parent = OnCarrier(13)},
    {.partition = 2, .step = SmallNegative, .at = {2.5f, 0, 0}, .parent = OnCarrier(13)},
    {.partition = 2, .step = SmallNegative, .at = {1.75f, 1.75f, 0}, .parent = OnCarrier(13)},
    {.partition = 2, .step = SmallNegative, .at = {0, 2.5f, 0}, .parent = OnCarrier(13)},
    {.partition = 2, .step = SmallNegative, .at = {-1.75f, 1.75f, 0}, .parent = OnCarrier(13)},
};

// Positive energies; a row on a carrier finds it made already.
constexpr Row positive[] = {
    {.partition = 0, .step = MediumPositive, .at = {21, 0.7f, 18}},
    {.partition = 1, .step = SmallPositive, .at = {21, 0.7f, 33}, .parent = InPartition(1), .ref = 5.5f},
    {.partition = 1, .step = SmallPositive, .at = {21, 0.7f, 36}, .parent = InPartition(1), .ref = 6.3f},
    {.partition = 1, .step = SmallPositive, .at = {21, 0.7f, 44}, .parent = InPartition(1), .ref = 4.8f},
    {.partition = 2, .step = SmallPositive, .at = {24.5f, 0.7f, 64}, .parent = InPartition(2), .ref = 8},
    {.partition = 2, .step = SmallPositive, .at = {31.5f, 0.7f, 64}, .parent = InPartition(2), .ref = 7.5f},
    {.partition = 2, .step = SmallPositive, .at = {42, 0.7f, 67.5f}, .parent = InPartition(2), .ref = 5.5f},
    {.partition = 2, .step = SmallPositive, .at = {45.25f, 0.7f, 77}, .parent = InPartition(2), .ref = 5.5f},
    {.partition = 3, .step = SmallPositive, .at = {47, 0.7f, 103}, .parent = InPartition(3), .ref = 12},
    {.partition = 5, .step = SmallPositive, .at = {42, 0.7f, 143}, .parent = InPartition(5), .ref = 16},
    {.partition = 5, .step = SmallPositive, .at = {44.5f, 0.7f, 173}, .parent = InPartition(5), .ref = 12},
    {.partition = 5, .step = SmallPositive, .at = {43.5f, 0.7f, 203}, .parent = InPartition(5), .ref = 10},
    {.partition = 5, .step = SmallPositive, .at = {45, 0.7f, 233}, .parent = InPartition(5), .ref = 15},
};

// Pads 5 to 8 stand 1 above the tops of the glass columns in build5, so a column and its pad must
// be changed together. The column at {37, 8, 158} is 16 high and centred at y 8, which puts its
// top at 16 and its pad at 17; the one at {52, 4, 188} ends at 8 and has its pad at 9. The
// partition 5 energies lie halfway between pads: from pad 5 at x 37, z 158 to pad 6 at x 52, z 188
// the middle is x 44.5, z 173. The yaws of 45 and -45 turn towards the side of the next pad or the
// goal.
constexpr Row pads[] = {
    {.step = Pad, .at = {21, 1, 23}},                                               // pad 0
    {.step = Pad, .at = {21, 4.4f, 47}, .parent = InPartition(1)},                  // pad 1
    {.step = Pad, .at = {46.3f, 6.474065f, 81}, .parent = InPartition(2)},          // pad 2
    {.step = Pad, .at = {47, 17, 107}, .parent = InPartition(3)},                   // pad 3
    {.step = Pad, .at = {47, 17, 128}, .parent = InPartition(4)},                   // pad 4
    {.step = Pad, .at = {37, 17, 158}, .rot = Yaw(45), .parent = InPartition(5)},   // pad 5
    {.step = Pad, .at = {52, 9, 188}, .rot = Yaw(-45), .parent = InPartition(5)},   // pad 6
    {.step = Pad, .at = {35, 13, 218}, .rot = Yaw(45), .parent = InPartition(5)},   // pad 7
    {.step = Pad, .at = {55, 19, 248}, .rot = Yaw(-45), .parent = InPartition(5)},  // pad 8
};

// Bridges, bridge groups, carriers and walls made with the level.
constexpr Row dynamic[] = {
    {.step = Bridge,
     .at = {47, 16, 122},
     .rot = {90, 0, 0},
     .scale = {1, 3, 1},
     .parent = InPartition(4),
     .joins = true,
     .sides = kAllSides},  // bridge group 0
    {.step = Bridge,
     .at = {47, -1, 128.4f},
     .rot = {90, 0, 0},
     .scale = {1, 2, 1},
     .parent = InPartition(4),
     .joins = true,
     .sides = kAllButFront},  // bridge group 1
};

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

// The layout is constexpr and so is initialised before any code runs, which means this can be
// called even while other static objects are still being set up, with no rule about which file
// comes first. For that to hold, what goes into the tables has to stay a constant expression: a
// row that took its position from a value known at run time would no longer compile. Later calls
// do no extra work and share the same data.
const SetLayout& Level17() {
    return layout;
}

// clang-format on
}  // namespace game::layouts
