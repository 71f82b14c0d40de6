// Level 14. A pair of bridges that turns on a carrier, then a climb of glass ramps to the goal.

#include "game/levels/introspection/layouts/PlacementRows.h"

// clang-format off: the rows are laid out by hand, one entry to a line or two.
namespace game::layouts {
namespace {

using enum Step;

// Four partitions are numbered 0 to 3, so the puzzle switch is in the last one, the same partition
// that build3 fills. The switch at y 8, z 197 goes with bridge group 2 at y 7, z 195, and pad 3
// follows at z 202. The goal stands inside the four star walls of build3, which run from x 34 to
// 40 and from z 367 to 377: 37 is the middle in x, and 374 is 3 short of the far wall. Shift the
// goal and those four rows have to shift by the same amount.
constexpr Setup setup = {
    .timeLimit = 135,
    .partitions = 4,
    .stars = {.one = 6, .two = 13, .three = 19},
    .firstAirWall = {.at = {21, 0.75f, 6}, .scale = {1.5f, 1, 1}},
    .puzzleSwitch = {21, 8, 197},
    .puzzleSwitchPartition = 3,
    .goal = {37, 1.97f, 374},
};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {
    {21, 7, 46},
    {19, 7, 167.5f},
};

// Partitions 0 and 1, placed with the level before the others are lowered.
constexpr Row start[] = {
    {.step = StarOneWall, .at = {17, 0.7f, 5}, .scale = Length(35)},
    {.step = StarOneWall, .at = {25, 0.7f, 5}, .scale = Length(35)},
    {.step = Obstacle, .at = {25, 0.7f, 40}, .rot = Yaw(-90), .scale = Length(8)},
};

// Partition 2, when she reaches checkpoint 0.
constexpr Row build2[] = {
    {.step = Carrier, .at = {21, 17, 144}, .parent = InPartition(2)},  // carrier 1
    {.step = TransparentObstacle, .at = {21, 3.5f, 107.5f}, .scale = {7, 7, 10}, .parent = InPartition(2)},
    {.step = Carrier, .at = {21, 3.5f, 120}, .parent = InPartition(2), .flags = 1},  // carrier 2, flag 0
    {.step = OrganObstacle, .scale = {7, 7, 15}, .parent = OnCarrier(2)},
    {.step = TransparentObstacle, .at = {21, 3.5f, 132.5f}, .scale = {7, 7, 10}, .parent = InPartition(2)},
    {.step = Carrier, .at = {21, 0.5f, 145}, .parent = InPartition(2), .flags = 1},  // carrier 3, flag 1
    {.step = OrganObstacle, .scale = {7, 7, 15}, .parent = OnCarrier(3)},
    {.step = TransparentObstacle, .at = {21, 3.5f, 157.5f}, .scale = {7, 7, 10}, .parent = InPartition(2)},
    {.step = Carrier, .at = {21, 3.5f, 165.5f}, .parent = InPartition(2), .flags = 1},  // carrier 4, flag 2
    {.step = OrganObstacle, .scale = {7, 7, 6}, .parent = OnCarrier(4)},
    {.step = NegativeEnergies},
    {.step = PositiveEnergies},
    {.step = AirWall, .at = {21, -10, 76}, .scale = {2, 1, 1}},
};

// Partition 3, when she reaches checkpoint 1.
constexpr Row build3[] = {
    {.step = TransparentObstacle,
     .at = {24, 5, 230},
     .rot = Yaw(15),
     .scale = Length(25),
     .parent = InPartition(3)},
    {.step = TransparentObstacle,
     .at = {19, 5, 255},
     .rot = Yaw(-35),
     .scale = Length(30),
     .parent = InPartition(3)},
    {.step = TransparentObstacle,
     .at = {11, 8, 277},
     .rot = {-15, 5, 0},
     .scale = Length(20),
     .parent = InPartition(3)},
    {.step = TransparentObstacle,
     .at = {18, 15, 303},
     .rot = {-15, 20, 0},
     .scale = Length(35),
     .parent = InPartition(3)},
    {.step = TransparentObstacle,
     .at = {23, 21, 329},
     .rot = {-5, -5, 0},
     .scale = Length(20),
     .parent = InPartition(3)},
    {.step = StarOneWall,
     .at = {34, 0.7f, 377},
     .rot = Yaw(180),
     .scale = Length(10),
     .parent = InPartition(3)},
    {.step = StarOneWall,
     .at = {34, 0.7f, 367},
     .rot = Yaw(90),
     .scale = Length(6),
     .parent = InPartition(3)},
    {.step = StarOneWall, .at = {40, 0.7f, 367}, .scale = Length(10), .parent = InPartition(3)},
    {.step = StarOneWall,
     .at = {40, 0.7f, 377},
     .rot = Yaw(-90),
     .scale = Length(6),
     .parent = InPartition(3)},
};

// Both checkpoints have an entry: 0 leads to partition 2 and 1 to partition 3. In build2,
// PositiveEnergies must stay after carriers 2, 3 and 4, since positive rows hang on them and would
// otherwise name carriers that do not exist yet. Carrier 1 sets no .flags, so carriers 2, 3 and 4
// get flags 0, 1 and 2. In build3 the goal walls form a closed ring, each ending where another
// starts: from (34, 377) a length of 10 at yaw 180 reaches (34, 367), and there a length of 6 at
// yaw 90 reaches (40, 367).
constexpr PartitionBuild builds[] = {
    {.partition = 2, .steps = build2},
    {.partition = 3, .steps = build3},
};

// Small negative energies, with the carriers some of them hang on.
constexpr Row negative[] = {
    {.partition = 0, .step = SmallNegative, .at = {24, 0.7f, 19}},
    {.partition = 0, .step = SmallNegative, .at = {22.5f, 0.7f, 17.5f}},
    {.partition = 0, .step = SmallNegative, .at = {21, 0.7f, 16}},
    {.partition = 0, .step = SmallNegative, .at = {18, 0.7f, 24}},
    {.partition = 0, .step = SmallNegative, .at = {19.5f, 0.7f, 22.5f}},
    {.partition = 0, .step = SmallNegative, .at = {21, 0.7f, 21}},
    {.partition = 0, .step = SmallNegative, .at = {24, 0.7f, 29}},
    {.partition = 0, .step = SmallNegative, .at = {22.5f, 0.7f, 27.5f}},
    {.partition = 0, .step = SmallNegative, .at = {21, 0.7f, 26}},
    {.partition = 0, .step = SmallNegative, .at = {18, 0.7f, 34}},
    {.partition = 0, .step = SmallNegative, .at = {19.5f, 0.7f, 32.5f}},
    {.partition = 0, .step = SmallNegative, .at = {21, 0.7f, 31}},
    {.partition = 2, .step = SmallNegative, .at = {18.5f, 0.7f, 114}, .parent = InPartition(2), .ref = 7},
    {.partition = 2, .step = SmallNegative, .at = {18.5f, 0.7f, 118}, .parent = InPartition(2), .ref = 7},
    {.partition = 2, .step = SmallNegative, .at = {18.5f, 0.7f, 122}, .parent = InPartition(2), .ref = 7},
    {.partition = 2, .step = SmallNegative, .at = {18.5f, 0.7f, 126}, .parent = InPartition(2), .ref = 7},
    {.partition = 2, .step = SmallNegative, .at = {23.5f, 0.7f, 114}, .parent = InPartition(2), .ref = 7},
    {.partition = 2, .step = SmallNegative, .at = {23.5f, 0.7f, 118}, .parent = InPartition(2), .ref = 7},
    {.partition = 2, .step = SmallNegative, .at = {23.5f, 0.7f, 122}, .parent = InPartition(2), .ref = 7},
    {.partition = 2, .step = SmallNegative, .at = {23.5f, 0.7f, 126}, .parent = InPartition(2), .ref = 7},
    {.partition = 2, .step = SmallNegative, .at = {18, 0.7f, 140}, .parent = InPartition(2), .ref = 7},
    {.partition = 2, .step = SmallNegative, .at = {20, 0.7f, 140}, .parent = InPartition(2), .ref = 7},
    {.partition = 2, .step = SmallNegative, .at = {22, 0.7f, 140}, .parent = InPartition(2), .ref = 7},
    {.partition = 2, .step = SmallNegative, .at = {20, 0.7f, 145}, .parent = InPartition(2), .ref = 7},
    {.partition = 2, .step = SmallNegative, .at = {22, 0.7f, 145}, .parent = InPartition(2), .ref = 7},
    {.partition = 2, .step = SmallNegative, .at = {24, 0.7f, 145}, .parent = InPartition(2), .ref = 7},
    {.partition = 2, .step = SmallNegative, .at = {18, 0.7f, 150}, .parent = InPartition(2), .ref = 7},
    {.partition = 2, .step = SmallNegative, .at = {20, 0.7f, 150}, .parent = InPartition(2), .ref = 7},
    {.partition = 2, .step = SmallNegative, .at = {22, 0.7f, 150}, .parent = InPartition(2), .ref = 7},
};

// Positive energies; a row on a carrier finds it made already.
constexpr Row positive[] = {
    {.partition = 0, .step = SmallPositive, .at = {21, 0.7f, 18.5f}},
    {.partition = 0, .step = MediumPositive, .at = {21, 0.7f, 28.5f}},
    {.partition = 1, .step = SmallPositive, .at = {14, 0.7f, 55.5f}, .parent = InPartition(1), .ref = 7},
    {.partition = 1, .step = SmallPositive, .at = {17, 0.7f, 55.5f}, .parent = InPartition(1), .ref = 7},
    {.partition = 1, .step = SmallPositive, .at = {21, 0.7f, 70}, .parent = InPartition(1), .ref = 7},
    {.partition = 1, .step = SmallPositive, .at = {21, 0.7f, 73}, .parent = InPartition(1), .ref = 7},
    {.partition = 2, .step = SmallPositive, .at = {0, 4.5f, -4}, .parent = OnCarrier(2)},
    {.partition = 2, .step = SmallPositive, .at = {0, 4.5f, 0}, .parent = OnCarrier(2)},
    {.partition = 2, .step = SmallPositive, .at = {0, 4.5f, 4}, .parent = OnCarrier(2)},
    {.partition = 2, .step = MediumPositive, .at = {21, 0.7f, 132.5f}, .parent = InPartition(2), .ref = 7},
    {.partition = 2, .step = SmallPositive, .at = {3, 4.5f, -5}, .parent = OnCarrier(3)},
    {.partition = 2, .step = SmallPositive, .at = {0, 4.5f, -2.5f}, .parent = OnCarrier(3)},
    {.partition = 2, .step = SmallPositive, .at = {-3, 4.5f, 0}, .parent = OnCarrier(3)},
    {.partition = 2, .step = SmallPositive, .at = {0, 4.5f, 2.5f}, .parent = OnCarrier(3)},
    {.partition = 2, .step = SmallPositive, .at = {3, 4.5f, 5}, .parent = OnCarrier(3)},
    {.partition = 2, .step = MediumPositive, .at = {21, 0.7f, 157}, .parent = InPartition(2), .ref = 7},
    {.partition = 2, .step = SmallPositive, .at = {-1, 4.5f, 1}, .parent = OnCarrier(4)},
};

// Pads 4 to 9 and the five glass ramps of build3 take turns along z: pad 219, ramp 230, pad 243,
// ramp 255, pad 267, ramp 277, pad 287, ramp 303, pad 319, ramp 329, pad 339. Moving one of them
// changes the gap on both sides. A yaw turns a pad towards what follows: pad 5 at x 27 has -45 and
// the next pad is at x 10, while pad 7 at x 12 has 45 and the next is at x 24. Pad 9 at x 22 turns
// by 45 as well, with the goal at x 37. Pad 0 names no parent, like the partition 0 energies.
constexpr Row pads[] = {
    {.step = Pad, .at = {21, 1, 38}},                                              // pad 0
    {.step = Pad, .at = {21, 8, 76}, .parent = InPartition(1)},                    // pad 1
    {.step = Pad, .at = {19, 8, 167.5f}, .parent = InPartition(2)},                // pad 2
    {.step = Pad, .at = {21, 8, 202}, .parent = InPartition(3)},                   // pad 3
    {.step = Pad, .at = {21, 8, 219}, .parent = InPartition(3)},                   // pad 4
    {.step = Pad, .at = {27, 8, 243}, .rot = Yaw(-45), .parent = InPartition(3)},  // pad 5
    {.step = Pad, .at = {10, 8, 267}, .parent = InPartition(3)},                   // pad 6
    {.step = Pad, .at = {12, 14, 287}, .rot = Yaw(45), .parent = InPartition(3)},  // pad 7
    {.step = Pad, .at = {24, 23, 319}, .parent = InPartition(3)},                  // pad 8
    {.step = Pad, .at = {22, 25, 339}, .rot = Yaw(45), .parent = InPartition(3)},  // pad 9
};

// The switch lies along the line of bridge group 1, 10 units in x from carrier 0 at x 21, with the
// energies at x 14 and 17 between them. Both bridge groups are reparented to that carrier, but the
// switch and these energies hang in partition 1 and so are not its children. The z of 55.5 goes
// with the carrier's 55.425; if the pivot moves, this row and the two energy rows must be moved by
// hand.
constexpr Row switches[] = {
    {.step = Switch, .at = {11, 8, 55.5f}, .parent = InPartition(1)},  // switch 0
};

// Bridges, bridge groups, carriers and walls made with the level.
constexpr Row dynamic[] = {
    {.step = Bridge,
     .at = {21, 7, 48},
     .rot = {90, 0, 0},
     .scale = {1, 5, 1},
     .parent = InPartition(1),
     .joins = true,
     .sides = kAllButBack},  // bridge group 0
    {.step = Bridge,
     .at = {15.7f, 7, 55.425f},
     .rot = {90, -90, 0},
     .scale = {1, 5, 1},
     .parent = InPartition(1),
     .joins = true,
     .sides = kAllSides},  // bridge group 1
    {.step = ReshapeSide, .at = {-1, 0.2f, -0.25f}, .scale = {0.01f, 2.125f, 1.65f}, .target = 2},  // left
    {.step = Carrier, .at = {21, 7, 55.425f}, .parent = InPartition(1)},  // carrier 0
    {.step = Reparent, .parent = OnCarrier(0), .target = 0},  // bridge group 0 turns with carrier 0
    {.step = Reparent, .parent = OnCarrier(0), .target = 1},  // and so does bridge group 1
    {.step = Bridge,
     .at = {21, 7, 74.375f},
     .rot = {90, 0, 0},
     .scale = {1, 4, 1},
     .parent = InPartition(1),
     .sides = kAllButFront},
    {.step = TransparentWall, .at = {21, 5, 102.5f}, .scale = {7, 10, 0.1f}, .parent = InPartition(2)},
    {.step = TransparentWall,
     .at = {17.5f, 5, 132.5f},
     .rot = Yaw(90),
     .scale = {60, 10, 0.1f},
     .parent = InPartition(2)},
    {.step = TransparentWall, .at = {21, 5, 168.5f}, .scale = {7, 10, 0.1f}, .parent = InPartition(2)},
    {.step = TransparentWall,
     .at = {24.5f, 5, 132.5f},
     .rot = Yaw(90),
     .scale = {60, 10, 0.1f},
     .parent = InPartition(2)},
    {.step = Bridge,
     .at = {21, 7, 195},
     .rot = {90, 0, 0},
     .scale = {1, 3, 1},
     .parent = InPartition(3),
     .joins = true,
     .sides = kAllSides},  // bridge group 2
    {.step = Bridge,
     .at = {21, -1, 201.4f},
     .rot = {90, 0, 0},
     .scale = {1, 2, 1},
     .parent = InPartition(3),
     .joins = true,
     .sides = kAllButFront},  // bridge group 3
};

// Carrier 0 comes from dynamic and 1 to 4 from build2, so another carrier in dynamic would shift
// the OnCarrier numbers in build2 and positive. Bridge groups count just the rows with .joins: the
// bridge at z 74.375 has none, so the next one is group 2. Reparent rows name a carrier and a
// group by number and therefore follow both. Blocks in partition 2 meet end to end when measured
// from their centres: glass at 107.5 with length 10 ends at 112.5, and carrier 2's block at 120
// with length 15 covers 112.5 to 127.5, where the next glass begins. Changing one length opens a
// gap or an overlap.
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

// This accessor is the way in from other source files, because layout and its tables sit in an
// unnamed namespace and have internal linkage. That is also why this level can reuse names such as
// setup, builds and pads from Level 13 without a clash at link time. Moving the tables out of that
// namespace into a header shared by several levels would make the names collide. The result is
// const, so anything that changes during play has to be kept elsewhere and not written back into
// these rows.
const SetLayout& Level14() {
    return layout;
}

// clang-format on
}  // namespace game::layouts
