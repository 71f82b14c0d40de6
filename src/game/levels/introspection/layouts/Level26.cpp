// Level 26. A walkway at height 7 with a tilting mirror, a swinging organ tower and two switch cubes.

#include "game/levels/introspection/layouts/PlacementRows.h"

// clang-format off: the rows are laid out by hand, one entry to a line or two.
namespace game::layouts {
namespace {

using enum Step;
using enum LightColor;

// Six partitions, 0 to 5, go with 6 - 2 = 4 checkpoints and 4 entries in builds. The puzzle switch
// belongs to partition 4, not to the last one, and hangs 1 unit above checkpoint 3 at {21, 7,
// 177}, so she starts partition 5 where the switch is. Its surroundings are spread over other
// tables: bridge group 0 at z 176, bridge group 1 at z 182.4 and pad 12 at z 183, with the same
// spacing as around the switch in Level25.cpp. Shift all of them, and the checkpoint, by the same
// amount.
constexpr Setup setup = {
    .timeLimit = 240,
    .partitions = 6,
    .stars = {.one = 5, .two = 16, .three = 27},
    .firstAirWall = {.at = {21, 0.75f, 6}, .scale = {1.5f, 1, 1}},
    .puzzleSwitch = {21, 8, 177},
    .puzzleSwitchPartition = 4,
    .goal = {21, 1.97f, 335},
};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {
    {21, 0, 44},
    {21, 7, 90},
    {21, 7, 143},
    {21, 7, 177},
};

// Partitions 0 and 1, placed with the level before the others are lowered.
constexpr Row start[] = {
    {.step = StarOneWall, .at = {17, 0.7f, 5}, .scale = Length(25)},
    {.step = StarOneWall, .at = {25, 0.7f, 5}, .scale = Length(25)},
    {.step = StarOneWall, .at = {17, 0.7f, 30}, .scale = Length(20), .parent = InPartition(1)},
    {.step = StarOneWall, .at = {25, 0.7f, 30}, .scale = Length(20), .parent = InPartition(1)},
    {.step = Obstacle, .at = {25, 0.7f, 50}, .rot = Yaw(-90), .scale = Length(8), .parent = InPartition(1)},
};

// Partition 2, when she reaches checkpoint 0.
constexpr Row build2[] = {
    {.step = TransparentObstacle, .at = {21, 3, 60}, .scale = {1, 6, 1}, .parent = InPartition(2)},
    {.step = OrganObstacle, .scale = {1.5f, 15, 1}, .parent = OnCarrier(0), .joins = true},  // carrier 1
    {.step = TransparentWall, .at = {0, -0.5f, -1.5f}, .scale = {1, 0.0005f, 4}, .parent = OnCarrier(1)},
    {.step = TransparentWall,
     .at = {0.6f, -0.1f, -1.5f},
     .rot = {0, 0, 90},
     .scale = {0.8f, 0.0005f, 4},
     .parent = OnCarrier(1)},
    {.step = TransparentWall,
     .at = {-0.5f, 0, -1.5f},
     .rot = {0, 0, 90},
     .scale = {1, 0.0005f, 4},
     .parent = OnCarrier(1)},
    {.step = TransparentObstacle, .at = {0, 3, -1}, .scale = {1.5f, 2, 1}, .parent = OnCarrier(0)},
    {.step = PositiveEnergies},
    {.step = NegativeEnergies},
    {.step = AirWall, .at = {21, 0.75f, 30}, .scale = {1.5f, 1, 1}},
};

// Partition 3, when she reaches checkpoint 1.
constexpr Row build3[] = {
    // carrier 2, flag 0
    {.step = Carrier, .at = {21, 6.5f, 123}, .rot = {90, 0, 0}, .parent = InPartition(3), .flags = 1},
    {.step = TransparentObstacle, .scale = {12, 8, 1}, .parent = OnCarrier(2)},
    {.step = TransparentObstacle, .at = {0, 6.25f, 0}, .scale = {2, 4.5f, 1}, .parent = OnCarrier(2)},
    {.step = TransparentObstacle, .at = {0, 10.75f, 0}, .scale = {2, 4.5f, 1}, .parent = OnCarrier(2)},
    {.step = TransparentObstacle, .at = {0, 15.25f, 0}, .scale = {2, 4.5f, 1}, .parent = OnCarrier(2)},
    {.step = TransparentObstacle, .at = {0, 19.75f, 0}, .scale = {2, 4.5f, 1}, .parent = OnCarrier(2)},
    {.step = TransparentWall, .at = {0, -4, -1.5f}, .scale = {12, 0.0005f, 4}, .parent = OnCarrier(2)},
    {.step = TransparentWall,
     .at = {-6, 0, 1},
     .rot = {0, 0, 90},
     .scale = {8, 0.0005f, 4},
     .parent = OnCarrier(2)},
    {.step = TransparentWall,
     .at = {6, 0, 1},
     .rot = {0, 0, 90},
     .scale = {8, 0.0005f, 4},
     .parent = OnCarrier(2)},
    {.step = TransparentWall, .at = {-3.5f, 4, 1}, .scale = {5, 0.0005f, 4}, .parent = OnCarrier(2)},
    {.step = TransparentWall, .at = {3.5f, 4, 1}, .scale = {5, 0.0005f, 4}, .parent = OnCarrier(2)},
    {.step = TransparentWall,
     .at = {1, 13, -1.5f},
     .rot = {0, 0, 90},
     .scale = {18, 0.0005f, 4},
     .parent = OnCarrier(2)},
    {.step = TransparentWall,
     .at = {-1, 13, -1.5f},
     .rot = {0, 0, 90},
     .scale = {18, 0.0005f, 4},
     .parent = OnCarrier(2)},
    {.step = Carrier, .at = {21, 8, 135}, .rot = {0, 0, 45}, .parent = InPartition(3)},  // carrier 3
    {.step = OrganObstacle, .scale = {1.5f, 12, 1.5f}, .parent = OnCarrier(3)},
    {.step = Carrier, .at = {21, 8, 136.5f}, .rot = {0, 0, -45}, .parent = InPartition(3)},  // carrier 4
    {.step = OrganObstacle, .scale = {1.5f, 12, 1.5f}, .parent = OnCarrier(4)},
    {.step = Carrier, .at = {18, 8, 136}, .rot = {90, 0, 0}, .parent = InPartition(3)},  // carrier 5
    {.step = OrganObstacle, .scale = {1.5f, 5, 1.5f}, .parent = OnCarrier(5)},
    {.step = Carrier, .at = {24, 8, 136}, .rot = {90, 0, 0}, .parent = InPartition(3)},  // carrier 6
    {.step = OrganObstacle, .scale = {1.5f, 5, 1.5f}, .parent = OnCarrier(6)},
    {.step = PositiveEnergies},
    {.step = NegativeEnergies},
    {.step = ParkGroup, .target = 0},
    {.step = AirWall, .at = {-500, -500, -500}, .scale = {1.5f, 1, 1}},  // out of the way
};

// Partition 4, when she reaches checkpoint 2.
constexpr Row build4[] = {
    {.step = ParkGroup, .target = 1},
    {.step = ParkGroup, .target = 2},
};

// Partition 5, when she reaches checkpoint 3.
constexpr Row build5[] = {
    {.step = StarOneWall,
     .at = {18, 0.7f, 328},
     .rot = Yaw(90),
     .scale = Length(6),
     .parent = InPartition(5)},
    {.step = StarOneWall, .at = {24, 0.7f, 328}, .scale = Length(10), .parent = InPartition(5)},
    {.step = StarOneWall,
     .at = {24, 0.7f, 338},
     .rot = Yaw(-90),
     .scale = Length(6),
     .parent = InPartition(5)},
    {.step = StarOneWall,
     .at = {18, 0.7f, 338},
     .rot = Yaw(180),
     .scale = Length(10),
     .parent = InPartition(5)},
    {.step = TransparentObstacle,
     .at = {5, 8.5f, 218},
     .rot = {90, 15, 0},
     .scale = {1.5f, 10, 1.5f},
     .parent = InPartition(5)},
    {.step = TransparentObstacle,
     .at = {37, 8.5f, 257},
     .rot = {90, -15, 0},
     .scale = {1.5f, 10, 1.5f},
     .parent = InPartition(5)},
    {.step = TransparentObstacle,
     .at = {5, 8.5f, 296},
     .rot = {90, 15, 0},
     .scale = {1.5f, 10, 1.5f},
     .parent = InPartition(5)},
};

// Carrier numbers begin outside these lists: carrier 0 is a reflection row, and build2 then hangs
// an OrganObstacle on it whose .joins makes it carrier 1. build3 adds 2 to 6. A new carrier in
// reflection or build2 therefore shifts every OnCarrier number in build3. ParkGroup targets are
// the empty groups of reflection, named one partition late: group 0 stands in partition 2 and is
// parked by build3, groups 1 and 2 stand in partition 3 and are parked by build4. Naming a group
// in the list of its own partition would park it while its mirror is still needed there.
constexpr PartitionBuild builds[] = {
    {.partition = 2, .steps = build2},
    {.partition = 3, .steps = build3},
    {.partition = 4, .steps = build4},
    {.partition = 5, .steps = build5},
};

// Small negative energies, with the carriers of their formations.
constexpr Row negative[] = {
    {.partition = 1, .step = SmallNegative, .at = {21, 0.7f, 42}, .parent = InPartition(1)},
    {.partition = 1, .step = SmallNegative, .at = {20, 0.7f, 42}, .parent = InPartition(1)},
    {.partition = 1, .step = SmallNegative, .at = {20, 0.7f, 41}, .parent = InPartition(1)},
    {.partition = 1, .step = SmallNegative, .at = {22, 0.7f, 42}, .parent = InPartition(1)},
    {.partition = 1, .step = SmallNegative, .at = {22, 0.7f, 41}, .parent = InPartition(1)},
};

// Positive energies; a row on a carrier finds it made already.
constexpr Row positive[] = {
    {.partition = 0, .step = SmallPositive, .at = {21, 0.7f, 14}},
    {.partition = 0, .step = SmallPositive, .at = {21, 0.7f, 19}},
    {.partition = 0, .step = SmallPositive, .at = {21, 0.7f, 24}},
    {.partition = 1, .step = SmallPositive, .at = {21, 0.7f, 32}, .parent = InPartition(1)},
    {.partition = 1, .step = SmallPositive, .at = {21, 0.7f, 35}, .parent = InPartition(1)},
    {.partition = 2, .step = SmallPositive, .at = {36.5f, 0.7f, 62}, .parent = InPartition(2), .ref = 7},
    {.partition = 2, .step = MediumPositive, .at = {21, 0.7f, 82}, .parent = InPartition(2), .ref = 7},
    {.partition = 2, .step = LargePositive, .at = {21, 0.7f, 87}, .parent = InPartition(2), .ref = 7},
    {.partition = 3, .step = LargePositive, .at = {21, 0.7f, 140}, .parent = InPartition(3), .ref = 7},
};

// Much of this table is mirrored about x 21, with the sign of the yaw turned over. Pads 7 and 9
// lie 5 to either side at x 16 and 26, pads 8 and 10 lie 12.75 to either side at 8.25 and 33.75.
// From pad 13 on, pairs repeat every 39 in z and change sides: x 6 at z 213, x 36 at z 252, x 6 at
// z 291. The slanted obstacles of build5 keep the same step, at z 218, 257 and 296, so each lies
// between the two pads of its pair. Change a pair and its obstacle together.
constexpr Row pads[] = {
    {.step = Pad, .at = {21, 0.7f, 29}},                                                 // pad 0
    {.step = Pad, .at = {21, 0.7f, 47}, .parent = InPartition(1)},                       // pad 1
    {.step = Pad, .at = {21, 8, 60}, .rot = Yaw(45), .parent = InPartition(2)},          // pad 2
    {.step = Pad, .at = {35, 8, 60}, .rot = Yaw(-120), .parent = InPartition(2)},        // pad 3
    {.step = Pad, .at = {35, 8, 70}, .rot = Yaw(-45), .parent = InPartition(2)},         // pad 4
    {.step = Pad, .at = {18, 8, 80}, .rot = Yaw(135), .parent = InPartition(2)},         // pad 5
    {.step = Pad, .at = {21, 8, 90}, .parent = InPartition(2)},                          // pad 6
    {.step = Pad, .at = {16, 8, 120}, .rot = Yaw(-45), .parent = InPartition(3)},        // pad 7
    {.step = Pad, .at = {8.25f, 10, 121}, .rot = Yaw(135), .parent = InPartition(3)},    // pad 8
    {.step = Pad, .at = {26, 8, 120}, .rot = Yaw(45), .parent = InPartition(3)},         // pad 9
    {.step = Pad, .at = {33.75f, 10, 121}, .rot = Yaw(-135), .parent = InPartition(3)},  // pad 10
    {.step = Pad, .at = {21, 8, 143}, .parent = InPartition(3)},                         // pad 11
    {.step = Pad, .at = {21, 8, 183}, .rot = Yaw(-30), .parent = InPartition(4)},        // pad 12
    {.step = Pad, .at = {6, 8, 213}, .rot = Yaw(30), .parent = InPartition(5)},          // pad 13
    {.step = Pad, .at = {8.5f, 8, 222}, .rot = Yaw(30), .parent = InPartition(5)},       // pad 14
    {.step = Pad, .at = {36, 8, 252}, .rot = Yaw(-30), .parent = InPartition(5)},        // pad 15
    {.step = Pad, .at = {33.5f, 8, 261}, .rot = Yaw(-30), .parent = InPartition(5)},     // pad 16
    {.step = Pad, .at = {6, 8, 291}, .rot = Yaw(30), .parent = InPartition(5)},          // pad 17
    {.step = Pad, .at = {8.5f, 8, 300}, .rot = Yaw(30), .parent = InPartition(5)},       // pad 18
};

// This table holds just the switch that stands in the open, on the centre line ahead of the
// crossed organ obstacles at z 135 and 136.5. The puzzle switch is in setup, and two more are the
// content of cubes 0 and 1 in reflection, 9.75 to either side of x 21. Switch numbers are places
// in this table, so neither the puzzle switch nor the cubes count towards them, and a row added
// above this one would take number 0 from it.
constexpr Row switches[] = {
    {.step = Switch, .at = {21, 8, 132}, .parent = InPartition(3)},  // switch 0
};

// Unseen walls of the beam rooms, light bridges and bridge groups.
constexpr Row dynamic[] = {
    {.step = Bridge,
     .at = {35, 7, 65},
     .rot = {90, 0, 0},
     .scale = {2, 5, 1},
     .parent = InPartition(2),
     .sides = kAllSides},
    {.step = Bridge,
     .at = {21, 7, 84},
     .rot = {90, 0, 0},
     .scale = {4, 6, 1},
     .parent = InPartition(2),
     .sides = kAllSides},
    {.step = Bridge,
     .at = {10, 9, 124},
     .rot = {90, 30, 0},
     .scale = {1.5f, 3.5f, 1},
     .parent = InPartition(3),
     .sides = kAllSides},
    {.step = Bridge,
     .at = {32, 9, 124},
     .rot = {90, -30, 0},
     .scale = {1.5f, 3.5f, 1},
     .parent = InPartition(3),
     .sides = kAllSides},
    {.step = Bridge,
     .at = {21, 7, 176},
     .rot = {90, 0, 0},
     .scale = {1, 3, 1},
     .parent = InPartition(4),
     .joins = true,
     .sides = kAllSides},  // bridge group 0
    {.step = Bridge,
     .at = {21, -1, 182.4f},
     .rot = {90, 0, 0},
     .scale = {1, 2, 1},
     .parent = InPartition(4),
     .joins = true,
     .sides = kAllButFront},  // bridge group 1
};

// The light-beam puzzles: emitters, mirrors, cubes, doors and the groups that hold them.
constexpr Row reflection[] = {
    {.step = Carrier, .at = {21, 6.5f, 60}, .rot = {90, 0, 0}, .parent = InPartition(2)},  // carrier 0
    {.step = Emitter, .at = {23, 8.5f, 78}, .rot = Yaw(136), .parent = InPartition(2), .color = Green},
    {.step = Mirror, .at = {0, 6.5f, -0.5f}, .rot = {-135, -90, 90}, .parent = OnCarrier(0), .color = Red},
    {.step = EmptyGroup, .at = {35, 7, 66}, .rot = Yaw(-15), .parent = InPartition(2)},  // empty group 0
    {.step = Mirror, .parent = InEmptyGroup(0), .color = Green},
    {.step = Door,
     .at = {21, 9.75f, 84},
     .rot = {90, 0, 0},
     .scale = {0.8f, 1, 0.5f},
     .parent = InPartition(2),
     .color = Red},
    {.step = Emitter, .at = {16, 8.5f, 126}, .rot = Yaw(135), .parent = InPartition(3), .color = Red},
    {.step = Emitter, .at = {26, 8.5f, 126}, .rot = Yaw(-135), .parent = InPartition(3), .color = Green},
    {.step = EmptyGroup, .at = {19, 7, 123}, .rot = Yaw(-45), .parent = InPartition(3)},  // empty group 1
    {.step = Mirror, .parent = InEmptyGroup(1), .color = Red, .angle = 10},
    {.step = EmptyGroup, .at = {23, 7, 123}, .rot = Yaw(45), .parent = InPartition(3)},  // empty group 2
    {.step = Mirror, .parent = InEmptyGroup(2), .color = Green, .angle = 10},
    {.step = IceCube,
     .at = {11.25f, 10, 126.5f},
     .rot = Yaw(30),
     .parent = InPartition(3),
     .flags = 1,
     .color = Red,
     .listed = true,
     .content = CubeContent::SimpleSwitch},  // cube 0, flag 0
    {.step = IceCube,
     .at = {30.75f, 10, 126.5f},
     .rot = Yaw(-30),
     .parent = InPartition(3),
     .flags = 1,
     .color = Green,
     .listed = true,
     .content = CubeContent::SimpleSwitch},  // cube 1, flag 1
};

// Rows on carriers 0 and 2 are given in a frame turned 90 degrees about x: local y runs along
// world z, and negative local z points up. The mirror at {0, 6.5, -0.5} on carrier 0 at {21, 6.5,
// 60} thus stands at {21, 7, 66.5}, on top of a walkway 1 thick. On carrier 2 the four strips of
// 4.5 are centred at 6.25, 10.75, 15.25 and 19.75, so they join without gaps from 4 to 22, or z
// 127 to 145. The walls of length 18 centred at 13 cover the same stretch; resize them with the
// strips.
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
    .reflection = reflection,
};

}  // namespace

const SetLayout& Level26() {
    // The caller gets a reference to a constant with static storage, so it may be kept, but a
    // change at run time has to go into a copy.
    return layout;
}

// clang-format on
}  // namespace game::layouts
