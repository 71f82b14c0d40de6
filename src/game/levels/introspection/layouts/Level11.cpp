// Level 11. A ring of shadow over the first pads, glass ramps, switch-raised bridges and a long run of pads
// to the goal.

#include "game/levels/introspection/layouts/PlacementRows.h"

// clang-format off: the rows are laid out by hand, one entry to a line or two.
namespace game::layouts {
namespace {

using enum Step;

// The six partitions are numbered 0 to 5: 0 and 1 are there from the start and the four
// checkpoints bring in 2 to 5, so this count, the checkpoints and the builds change together. The
// puzzle switch is in partition 4 at height 8, one unit above the bridges at 7. Its z of 219 falls
// near the end of bridge group 6, which covers about 205.4 to 220.8 but rests ten units aside at x
// 11. The goal stands midway between walls at x 18 and 24, three units short of the far one at z
// 406; build5 makes that box.
constexpr Setup setup = {
    .timeLimit = 130,
    .partitions = 6,
    .stars = {.one = 5, .two = 11, .three = 18},
    .firstAirWall = {.at = {21, 0.75f, 6}, .scale = {1.5f, 1, 1}},
    .puzzleSwitch = {21, 8, 219},
    .puzzleSwitchPartition = 4,
    .goal = {21, 1.97f, 403},
};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {
    {21, 0, 52},
    {21, 0, 88},
    {21, 18, 144},
    {21, 7, 193},
};

// Partitions 0 and 1, placed with the level before the others are lowered.
constexpr Row start[] = {
    {.step = StarOneWall, .at = {17, 0.7f, 5}, .scale = Length(20)},
    {.step = StarOneWall, .at = {25, 0.7f, 5}, .scale = Length(20)},
    {.step = Obstacle, .at = {25, 0.7f, 25}, .rot = Yaw(-90), .scale = Length(8)},
    {.step = Obstacle, .at = {26, 0.7f, 46}, .rot = Yaw(-90), .scale = Length(10), .parent = InPartition(1)},
    {.step = StarOneWall, .at = {16, 0.7f, 46}, .scale = Length(30), .parent = InPartition(1)},
    {.step = StarOneWall, .at = {26, 0.7f, 46}, .scale = Length(30), .parent = InPartition(1)},
    {.step = TransparentObstacle,
     .at = {19, 0.7f, 57},
     .rot = Yaw(45),
     .scale = Length(5),
     .parent = InPartition(1)},
    {.step = TransparentObstacle,
     .at = {19.785f, 1.29f, 54.968f},
     .rot = {17.4f, 111.3f, 0},
     .scale = Length(4.5f),
     .parent = InPartition(1)},
    {.step = TransparentObstacle,
     .at = {20.94f, 2.092f, 55.76f},
     .rot = {17.4f, 41.3f, 0},
     .scale = Length(5.5f),
     .parent = InPartition(1)},
    {.step = TransparentObstacle,
     .at = {23.37917f, 0.7f, 66.98153f},
     .rot = Yaw(-135.4f),
     .scale = Length(5),
     .parent = InPartition(1)},
    {.step = TransparentObstacle,
     .at = {22.58f, 1.29f, 69.008f},
     .rot = {17.4f, -69.10001f, 0},
     .scale = Length(4.5f),
     .parent = InPartition(1)},
    {.step = TransparentObstacle,
     .at = {21.43056f, 2.092f, 68.20796f},
     .rot = {17.4f, -139.1f, 0},
     .scale = Length(5.5f),
     .parent = InPartition(1)},
};

// Partition 2, when she reaches checkpoint 0.
constexpr Row build2[] = {
    {.step = StarOneWall, .at = {16, 0.7f, 76}, .scale = Length(30), .parent = InPartition(2)},
    {.step = StarOneWall, .at = {26, 0.7f, 76}, .scale = Length(30), .parent = InPartition(2)},
    {.step = Obstacle, .at = {26, 0.7f, 106}, .rot = Yaw(-90), .scale = Length(10), .parent = InPartition(2)},
    {.step = TransparentObstacle,
     .at = {21, 0.7f, 84},
     .rot = Yaw(90),
     .scale = Length(9.5f),
     .parent = InPartition(2)},
    {.step = TransparentObstacle,
     .at = {21.03f, 1.57f, 82.89f},
     .rot = {-12.7f, 54.9f, 0},
     .scale = Length(8),
     .parent = InPartition(2)},
    {.step = TransparentObstacle,
     .at = {20.41f, 2.12f, 84.9f},
     .rot = {-28.7f, 136.4f, 0},
     .scale = Length(6.7f),
     .parent = InPartition(2)},
    {.step = NegativeEnergies},
    {.step = PositiveEnergies},
    {.step = AirWall, .at = {21, -10, 76}, .scale = {2, 1, 1}},
};

// Partition 3, when she reaches checkpoint 1.
constexpr Row build3[] = {
    {.step = Carrier, .at = {21, 8, 114}, .parent = InPartition(3)},  // carrier 3
    {.step = OrganObstacle, .rot = {45, 90, 0}, .scale = {0.75f, 0.75f, 7}, .parent = OnCarrier(3)},
    {.step = Carrier, .at = {21, 8, 115}, .parent = InPartition(3)},  // carrier 4
    {.step = OrganObstacle, .rot = {-45, 90, 0}, .scale = {0.75f, 0.75f, 7}, .parent = OnCarrier(4)},
    {.step = NegativeEnergies},
    {.step = PositiveEnergies},
    {.step = Carrier, .at = {21, 17, 144}, .parent = InPartition(3)},  // carrier 5
    {.step = AirWall, .at = {21, 0.75f, 76}, .scale = {2, 1, 1}},
};

// Partition 4, when she reaches checkpoint 2.
constexpr Row build4[] = {
    {.step = NegativeEnergies},
    {.step = PositiveEnergies},
    {.step = AirWall, .at = {21, -10, 76}, .scale = {2, 1, 1}},
};

// Partition 5, when she reaches checkpoint 3.
constexpr Row build5[] = {
    {.step = TransparentObstacle, .at = {21, 12, 309}, .scale = {2, 2, 125}, .parent = InPartition(5)},
    {.step = StarOneWall,
     .at = {18, 0.7f, 406},
     .rot = Yaw(180),
     .scale = Length(10),
     .parent = InPartition(5)},
    {.step = StarOneWall,
     .at = {18, 0.7f, 396},
     .rot = Yaw(90),
     .scale = Length(6),
     .parent = InPartition(5)},
    {.step = StarOneWall, .at = {24, 0.7f, 396}, .scale = Length(10), .parent = InPartition(5)},
    {.step = StarOneWall,
     .at = {24, 0.7f, 406},
     .rot = Yaw(-90),
     .scale = Length(6),
     .parent = InPartition(5)},
    {.step = NegativeEnergies},
    {.step = PositiveEnergies},
};

// Each step list runs from top to bottom, and the order matters. In build2 the negatives come
// before the positives, because the negative rows of partition 2 make carriers 1 and 2 and two
// positive rows hang on them. In build3 each Carrier row stands before the OrganObstacle that
// names it. The energy steps are what bring in the rows of the negative and positive tables for
// that partition, so a list without them would leave such rows out. The AirWall steps take the
// wall down to -10, then up to 0.75 at z 76, where partition 2 begins, then down again.
constexpr PartitionBuild builds[] = {
    {.partition = 2, .steps = build2},
    {.partition = 3, .steps = build3},
    {.partition = 4, .steps = build4},
    {.partition = 5, .steps = build5},
};

// Small negative energies, with the carriers some of them hang on.
constexpr Row negative[] = {
    {.partition = 0, .step = Carrier, .at = {18, 5, 35.5f}},  // carrier 0
    {.partition = 0, .step = SmallNegative, .at = {2.5f, 0, 0}, .parent = OnCarrier(0)},
    {.partition = 0, .step = SmallNegative, .at = {-2.5f, 0, 0}, .parent = OnCarrier(0)},
    {.partition = 0, .step = SmallNegative, .at = {0, 2.5f, 0}, .parent = OnCarrier(0)},
    {.partition = 0, .step = SmallNegative, .at = {0, -2.5f, 0}, .parent = OnCarrier(0)},
    {.partition = 0, .step = SmallNegative, .at = {1.75f, -1.75f, 0}, .parent = OnCarrier(0)},
    {.partition = 0, .step = SmallNegative, .at = {1.75f, 1.75f, 0}, .parent = OnCarrier(0)},
    {.partition = 0, .step = SmallNegative, .at = {-1.75f, -1.75f, 0}, .parent = OnCarrier(0)},
    {.partition = 0, .step = SmallNegative, .at = {-1.75f, 1.75f, 0}, .parent = OnCarrier(0)},
    {.partition = 2, .step = Carrier, .at = {18, 1, 95}, .parent = InPartition(2)},  // carrier 1
    {.partition = 2, .step = SmallNegative, .at = {-1.5f, 0, 0}, .parent = OnCarrier(1)},
    {.partition = 2, .step = Carrier, .at = {24, 1, 99}, .parent = InPartition(2)},  // carrier 2
    {.partition = 2, .step = SmallNegative, .at = {-1.5f, 0, 0}, .parent = OnCarrier(2)},
};

// Positive energies; a row on a carrier finds it made already.
constexpr Row positive[] = {
    {.partition = 0, .step = SmallPositive, .at = {21, 0.7f, 15}},
    {.partition = 0, .step = SmallPositive, .at = {21, 0.7f, 20}},
    {.partition = 0, .step = SmallPositive, .at = {18, 5, 35.5f}, .ref = 5},
    {.partition = 1, .step = SmallPositive, .at = {25, 0.7f, 56}, .parent = InPartition(1)},
    {.partition = 1, .step = SmallPositive, .at = {21, 0.7f, 62}, .parent = InPartition(1)},
    {.partition = 1, .step = SmallPositive, .at = {17, 0.7f, 68}, .parent = InPartition(1)},
    {.partition = 2, .step = SmallPositive, .at = {29.5f, 2.75f, 79}, .parent = InPartition(2), .ref = 2.75f},
    {.partition = 2, .step = SmallPositive, .at = {29.5f, 2.75f, 84}, .parent = InPartition(2), .ref = 2.75f},
    {.partition = 2,
     .step = SmallPositive,
     .at = {29.5f, 2.75f, 88.5f},
     .parent = InPartition(2),
     .ref = 2.75f},
    {.partition = 2, .step = SmallPositive, .at = {1.5f, 0, 0}, .parent = OnCarrier(1)},
    {.partition = 2, .step = MediumPositive, .at = {1.5f, 0, 0}, .parent = OnCarrier(2)},
    {.partition = 3, .step = SmallPositive, .at = {21, 7, 117}, .parent = InPartition(3), .ref = 7},
    {.partition = 3, .step = SmallPositive, .at = {21, 17, 142}, .parent = InPartition(3), .ref = 17},
    {.partition = 3, .step = SmallPositive, .at = {21, 12, 152.24f}, .parent = InPartition(3), .ref = 12},
    {.partition = 4, .step = SmallPositive, .at = {21, 7, 164.04f}, .parent = InPartition(4), .ref = 7},
    {.partition = 4, .step = SmallPositive, .at = {21, 7, 167.04f}, .parent = InPartition(4), .ref = 7},
    {.partition = 4, .step = SmallPositive, .at = {21, 7, 179.4f}, .parent = InPartition(4), .ref = 7},
    {.partition = 4, .step = SmallPositive, .at = {21, 7, 182.4f}, .parent = InPartition(4), .ref = 7},
    {.partition = 4, .step = SmallPositive, .at = {21, 7, 194.76f}, .parent = InPartition(4), .ref = 7},
    {.partition = 4, .step = SmallPositive, .at = {21, 7, 197.76f}, .parent = InPartition(4), .ref = 7},
    {.partition = 4, .step = SmallPositive, .at = {21, 7, 210.12f}, .parent = InPartition(4), .ref = 7},
    {.partition = 4, .step = SmallPositive, .at = {21, 7, 213.12f}, .parent = InPartition(4), .ref = 7},
};

// Pads 6 to 14 repeat a pattern, fifteen apart in z: x goes 21, 31, 21, 11 and height 22, 12, 2,
// 12, then both start over, so pad 10 is pad 6 moved on by 60. Yaw is 45 where the next pad has a
// larger x and -45 where it has a smaller one; pad 14 keeps the default because the goal is
// straight ahead at x 21. Pads 1 and 2, at z 28 and 43, have the ring on carrier 0 exactly halfway
// between them at 35.5, so moving either one means looking at the ring too.
constexpr Row pads[] = {
    {.step = Pad, .at = {21, 1, 23}, .rot = Yaw(-45)},                              // pad 0
    {.step = Pad, .at = {18, 5, 28}},                                               // pad 1
    {.step = Pad, .at = {18, 5, 43}, .rot = Yaw(45)},                               // pad 2
    {.step = Pad, .at = {21, 1, 104}, .parent = InPartition(2)},                    // pad 3
    {.step = Pad, .at = {21, 8, 120}, .parent = InPartition(3)},                    // pad 4
    {.step = Pad, .at = {21, 8, 223}, .parent = InPartition(4)},                    // pad 5
    {.step = Pad, .at = {21, 22, 248}, .rot = Yaw(45), .parent = InPartition(5)},   // pad 6
    {.step = Pad, .at = {31, 12, 263}, .rot = Yaw(-45), .parent = InPartition(5)},  // pad 7
    {.step = Pad, .at = {21, 2, 278}, .rot = Yaw(-45), .parent = InPartition(5)},   // pad 8
    {.step = Pad, .at = {11, 12, 293}, .rot = Yaw(45), .parent = InPartition(5)},   // pad 9
    {.step = Pad, .at = {21, 22, 308}, .rot = Yaw(45), .parent = InPartition(5)},   // pad 10
    {.step = Pad, .at = {31, 12, 323}, .rot = Yaw(-45), .parent = InPartition(5)},  // pad 11
    {.step = Pad, .at = {21, 2, 338}, .rot = Yaw(-45), .parent = InPartition(5)},   // pad 12
    {.step = Pad, .at = {11, 12, 353}, .rot = Yaw(45), .parent = InPartition(5)},   // pad 13
    {.step = Pad, .at = {21, 22, 368}, .parent = InPartition(5)},                   // pad 14
};

// A switch's number is its place in this table, counted across partitions, so a row added in the
// middle renumbers the later ones. Switch 0 is at ground level; the others are one unit above a
// bridge height, such as switch 2 at 18 for the bridge at 17 and switch 3 at 13 for the one at 12.
// Switches 4 to 6 are 15.36 apart, the same step as bridge groups 3 to 5, and each lies 6 before
// the middle of its group in z: 167.04 - 6 = 161.04. Change the spacing of one set and the other
// has to follow.
constexpr Row switches[] = {
    {.step = Switch, .at = {21, 1, 79}, .parent = InPartition(2)},        // switch 0
    {.step = Switch, .at = {21, 8, 111}, .parent = InPartition(3)},       // switch 1
    {.step = Switch, .at = {21, 18, 144}, .parent = InPartition(3)},      // switch 2
    {.step = Switch, .at = {21, 13, 154.24f}, .parent = InPartition(3)},  // switch 3
    {.step = Switch, .at = {21, 8, 161.04f}, .parent = InPartition(4)},   // switch 4
    {.step = Switch, .at = {21, 8, 176.4f}, .parent = InPartition(4)},    // switch 5
    {.step = Switch, .at = {21, 8, 191.76f}, .parent = InPartition(4)},   // switch 6
};

// Bridges, bridge groups, carriers and walls made with the level.
constexpr Row dynamic[] = {
    // bridge group 0
    {.step = BridgeGroup, .at = {29.5f, -2.75f, 84}, .rot = Yaw(90), .parent = InPartition(2)},
    {.step = Bridge,
     .at = {-4.710037f, -1.27f, -3.2f},
     .rot = {60, 0, 0},
     .scale = {1, 2, 1},
     .parent = OnBridgeGroup(0),
     .sides = kLeftAndRight},
    {.step = Bridge,
     .rot = {90, 0, -90},
     .scale = {1, 4.5f, 1},
     .parent = OnBridgeGroup(0),
     .sides = kAllSides},
    {.step = ReshapeSide, .at = {1, 0, -0.25f}, .scale = {0.01f, 1.6f, 1.65f}, .target = 2},    // left
    {.step = ReshapeSide, .at = {-1, 0, -0.25f}, .scale = {0.01f, 2.55f, 1.85f}, .target = 4},  // right
    {.step = Bridge,
     .at = {4.710037f, -1.27f, -3.2f},
     .rot = {60, 0, 0},
     .scale = {1, 2, 1},
     .parent = OnBridgeGroup(0),
     .sides = kLeftAndRight},
    {.step = Bridge,
     .at = {21, 7, 114},
     .rot = {90, 0, 0},
     .scale = {1, 6, 1},
     .parent = InPartition(3),
     .sides = kAllSides},
    {.step = Bridge,
     .at = {21, 17, 144},
     .rot = {90, 0, 0},
     .scale = {1, 4, 1},
     .parent = InPartition(3),
     .joins = true,
     .sides = kAllSides},  // bridge group 1
    {.step = Bridge,
     .at = {21, 12, 154.24f},
     .rot = {90, 0, 0},
     .scale = {1, 4, 1},
     .parent = InPartition(3),
     .joins = true,
     .sides = kAllButFront},  // bridge group 2
    {.step = Bridge,
     .at = {21, 7, 167.04f},
     .rot = {90, 0, 0},
     .scale = {1, 6, 1},
     .parent = InPartition(4),
     .joins = true,
     .sides = kAllButFront},  // bridge group 3
    {.step = Bridge,
     .at = {11, 7, 182.4f},
     .rot = {90, 0, 0},
     .scale = {1, 6, 1},
     .parent = InPartition(4),
     .joins = true,
     .sides = kAllButFront},  // bridge group 4
    {.step = Bridge,
     .at = {31, 7, 197.76f},
     .rot = {90, 0, 0},
     .scale = {1, 6, 1},
     .parent = InPartition(4),
     .joins = true,
     .sides = kAllButFront},  // bridge group 5
    {.step = Bridge,
     .at = {11, 7, 213.12f},
     .rot = {90, 0, 0},
     .scale = {1, 6, 1},
     .parent = InPartition(4),
     .joins = true,
     .sides = kAllButFront},  // bridge group 6
    {.step = Bridge,
     .at = {21, -1, 223.36f},
     .rot = {90, 0, 0},
     .scale = {1, 2, 1},
     .parent = InPartition(4),
     .joins = true,
     .sides = kAllButFront},  // bridge group 7
};

// Two counts run through these tables. Carriers start with 0 in the negatives of partition 0, go
// on with 1 and 2 in those of partition 2, and reach 3 in build3. Bridge groups are counted in
// dynamic, where a BridgeGroup row or a bridge with joins set takes the next number; the bridge at
// z 114 has neither, so the one at z 144 is group 1. Bridge lengths fit 1.28 each way per unit of
// scale.y: group 3 ends at 167.04 + 7.68 = 174.72 and group 4 begins at 182.4 - 7.68 = 174.72, so
// a new length moves the centres after it.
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

// Code that walks this layout has to read a position by its parent. In a partition it is a place
// in the level; on a carrier or bridge group it is an offset. With carrier 2 at (24, 1, 99), the
// negative at -1.5 is at x 22.5 and the medium positive at 1.5 is at x 25.5, until the carrier
// turns or moves. A carrier or group must therefore be made before the rows that name it, and
// partitions must be built in rising order, or the written numbers no longer match.
const SetLayout& Level11() {
    // Hands back the one constant object and not a copy. The tables it was made from are also
    // namespace-scope constants, so they last as long as it does, and a caller may hold on to the
    // reference between checkpoints.
    return layout;
}

// clang-format on
}  // namespace game::layouts
