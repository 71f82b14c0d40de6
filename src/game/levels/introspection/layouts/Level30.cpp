// Level 30. One wide arena of two door rings, a winding walled path and climbing bridge groups, all at once.

#include "game/levels/introspection/layouts/EnergyShapes.h"
#include "game/levels/introspection/layouts/PlacementRows.h"

namespace game::layouts {
namespace {

using enum Step;
using enum LightColor;

// InitializePartitions gets the 2, so the partition ids of this level are 0 and 1, and
// puzzleSwitchPartition and the InPartition parents below have to stay under 2. SetUpLevel makes
// the puzzle switch after the start list. At (19.48, 11, 116.26) it stands one unit above the
// small glass piece of that list at (19.52, 10, 116.17), so the two should move together. The goal
// has no parent here: its position is set directly. Its x of 40 and z of 75 fall inside the star
// walls that start at (37, 68), (43, 68), (43, 78) and (37, 78), so shifting that box means
// shifting the goal too.
constexpr Setup setup = {
    .timeLimit = 450,
    .partitions = 2,
    .stars = {.one = 12, .two = 28, .three = 35},
    .firstAirWall = {.at = {21, 0.75f, 6}, .scale = {1.5f, 1, 1}},
    .puzzleSwitch = {19.48f, 11, 116.26f},
    .puzzleSwitchPartition = 1,
    .goal = {40, 1.97f, 75},
};

// Partitions 0 and 1, placed with the level before the others are lowered.
constexpr Row start[] = {
    {.step = StarOneWall, .at = {17, 0.7f, 5}, .scale = Length(20)},
    {.step = StarOneWall, .at = {25, 0.7f, 5}, .scale = Length(20)},
    {.step = Obstacle, .at = {25, 0.7f, 25}, .rot = Yaw(-90), .scale = Length(8)},
    {.step = StarOneWall, .at = {17, 0.7f, 35}, .rot = Yaw(90), .scale = Length(40),
     .parent = InPartition(1)},
    {.step = StarOneWall, .at = {57, 0.7f, 35}, .scale = Length(20), .parent = InPartition(1)},
    {.step = StarOneWall, .at = {57, 0.7f, 55}, .rot = Yaw(-90), .scale = Length(40),
     .parent = InPartition(1)},
    {.step = StarOneWall, .at = {17, 0.7f, 55}, .rot = Yaw(180), .scale = Length(20),
     .parent = InPartition(1)},
    {.step = StarOneWall, .at = {37, 0.7f, 68}, .rot = Yaw(90), .scale = Length(6), .parent = InPartition(1)},
    {.step = StarOneWall, .at = {43, 0.7f, 68}, .scale = Length(10), .parent = InPartition(1)},
    {.step = StarOneWall, .at = {43, 0.7f, 78}, .rot = Yaw(-90), .scale = Length(6),
     .parent = InPartition(1)},
    {.step = StarOneWall, .at = {37, 0.7f, 78}, .rot = Yaw(180), .scale = Length(10),
     .parent = InPartition(1)},
    {.step = TransparentObstacle, .at = {47, 4.4f, 50}, .scale = {2, 0.1f, 2}, .parent = InPartition(1)},
    {.step = TransparentObstacle, .at = {22, 10, 84}, .rot = {90, 5, 0}, .scale = {4, 20, 2},
     .parent = InPartition(1)},
    {.step = TransparentObstacle, .at = {22.5f, 10, 101.5f}, .rot = {90, -5, 0}, .scale = {3, 15, 2},
     .parent = InPartition(1)},
    {.step = TransparentObstacle, .at = {18.06f, 10, 83.04f}, .rot = {90, -30, 0}, .scale = {2.5f, 10, 2},
     .parent = InPartition(1)},
    {.step = TransparentObstacle, .at = {15.06f, 10, 88.23615f}, .rot = {90, -30, 0}, .scale = {2.5f, 2, 2},
     .parent = InPartition(1)},
    {.step = TransparentObstacle, .at = {25.26f, 10, 100.48f}, .rot = {90, 25, 0}, .scale = {2, 8, 2},
     .parent = InPartition(1)},
    {.step = TransparentObstacle, .at = {27.37309f, 10, 105.0115f}, .rot = {90, 25, 0}, .scale = {2, 2, 2},
     .parent = InPartition(1)},
    {.step = TransparentObstacle, .at = {21, 10, 113}, .rot = {90, -25, 0}, .scale = {1.5f, 5, 2},
     .parent = InPartition(1)},
    {.step = TransparentObstacle, .at = {19.52084f, 10, 116.1721f}, .rot = {90, 0, 25}, .scale = {1.5f, 2, 2},
     .parent = InPartition(1)},
    {.step = Carrier, .at = {21, 1, 45.5f}, .rot = {0, 5, 90}, .parent = InPartition(1)},  // carrier 0
    {.step = OrganObstacle, .scale = {1.5f, 5, 1.5f}, .parent = OnCarrier(0)},
    {.step = Carrier, .at = {21, 2.5f, 47}, .rot = {0, -30, 90}, .parent = InPartition(1)},  // carrier 1
    {.step = OrganObstacle, .scale = {1.5f, 6, 1.5f}, .parent = OnCarrier(1)},
    // carrier 2
    {.step = Carrier, .at = {21.9059f, 10, 109.1704f}, .rot = {90, 0, -15}, .parent = InPartition(1)},
    {.step = TransparentObstacle, .at = {0, 5, 0}, .scale = {2, 10, 2}, .parent = OnCarrier(2)},
    // carrier 3
    {.step = Carrier, .at = {25.81858f, 11, 94.12853f}, .rot = {0, 0, -5}, .parent = InPartition(1)},
    {.step = OrganObstacle, .at = {-3.064368f, 0.7357223f, 0.261467f}, .rot = {85, 90, 85},
     .scale = {6, 0.25f, 2}, .parent = OnCarrier(3)},
    // carrier 4
    {.step = Carrier, .at = {19.1f, 11, 109.85f}, .rot = {0, 180, -5}, .parent = InPartition(1)},
    {.step = OrganObstacle, .at = {-3.064368f, 0.7357223f, 0.261467f}, .rot = {85, 90, 85},
     .scale = {6, 0.25f, 2}, .parent = OnCarrier(4)},
};

// Small negative energies, with the carriers of their formations.
constexpr Row negative[] = {
    {.partition = 0, .step = Carrier, .at = {20.5f, 3, 50}, .flags = 1},  // carrier 5, flag 0
    {.partition = 0, .step = SmallNegative, .parent = OnCarrier(5), .shape = kRingOfEight},
    {.partition = 0, .step = Carrier, .at = {28.25f, 7, 49}, .flags = 1},  // carrier 6, flag 1
    {.partition = 0, .step = SmallNegative, .parent = OnCarrier(6), .shape = kRingOfEight},
    {.partition = 0, .step = Carrier, .at = {25, 9.5f, 45}, .rot = Yaw(90), .flags = 1},  // carrier 7, flag 2
    {.partition = 0, .step = SmallNegative, .parent = OnCarrier(7), .shape = kRingOfEight},
    // carrier 8, flag 3
    {.partition = 0, .step = Carrier, .at = {16.04f, 12, 82.58f}, .rot = Yaw(-30), .flags = 1},
    {.partition = 0, .step = SmallNegative, .at = {-3, 0, 0}, .parent = OnCarrier(8)},
    {.partition = 0, .step = SmallNegative, .at = {-1.5f, 0, 0}, .parent = OnCarrier(8)},
    {.partition = 0, .step = SmallNegative, .parent = OnCarrier(8)},
    {.partition = 0, .step = SmallNegative, .at = {1.5f, 0, 0}, .parent = OnCarrier(8)},
    {.partition = 0, .step = SmallNegative, .at = {3, 0, 0}, .parent = OnCarrier(8)},
    // carrier 9, flag 4
    {.partition = 0, .step = Carrier, .at = {27.59f, 12, 99.87f}, .rot = Yaw(25), .flags = 1},
    {.partition = 0, .step = SmallNegative, .at = {-3, 0, 0}, .parent = OnCarrier(9)},
    {.partition = 0, .step = SmallNegative, .at = {-1.5f, 0, 0}, .parent = OnCarrier(9)},
    {.partition = 0, .step = SmallNegative, .parent = OnCarrier(9)},
    {.partition = 0, .step = SmallNegative, .at = {1.5f, 0, 0}, .parent = OnCarrier(9)},
    {.partition = 0, .step = SmallNegative, .at = {3, 0, 0}, .parent = OnCarrier(9)},
};

// Positive energies; a row on a carrier finds it made already.
constexpr Row positive[] = {
    {.partition = 0, .step = SmallPositive, .at = {21, 0.7f, 13}},
    {.partition = 0, .step = SmallPositive, .at = {21, 0.7f, 16}},
    {.partition = 1, .step = MediumPositive, .at = {21, 0.7f, 30}, .parent = InPartition(1), .ref = 2.75f},
    {.partition = 1, .step = SmallPositive, .at = {28, 0.7f, 42}, .parent = InPartition(1)},
    {.partition = 1, .step = MediumPositive, .at = {28, 0.7f, 38}, .parent = InPartition(1)},
    {.partition = 1, .step = SmallPositive, .at = {54, 0.7f, 52}, .parent = InPartition(1)},
    {.partition = 1, .step = MediumPositive, .at = {54, 0.7f, 48}, .parent = InPartition(1)},
    {.partition = 1, .step = SmallPositive, .at = {21, 0.7f, 52}, .parent = InPartition(1), .ref = 2.75f},
    {.partition = 1, .step = MediumPositive, .at = {28, 0.7f, 52}, .parent = InPartition(1), .ref = 5.31f},
    {.partition = 1, .step = LargePositive, .at = {28, 0.7f, 45.425f}, .parent = InPartition(1),
     .ref = 7.87f},
    {.partition = 1, .step = SmallPositive, .at = {21.72f, 0.7f, 81.37f}, .parent = InPartition(1),
     .ref = 11},
    {.partition = 1, .step = MediumPositive, .at = {23.02f, 0.7f, 96.39f}, .parent = InPartition(1),
     .ref = 11},
    {.partition = 1, .step = LargePositive, .at = {22.28f, 0.7f, 111.18f}, .parent = InPartition(1),
     .ref = 11},
};

// The row order gives the pad numbers, so a row put in the middle renumbers the pads after it; add
// new ones at the end. From pad 3 on, the yaw turns a pad towards the next one: pad 4 at (24, 132)
// with Yaw(-90) looks down negative x to pad 5 at (-6, 132), and pad 5 with Yaw(180) looks back
// along z to pad 6 at z 102. Pads 6 and 7 turn only roughly that way. Pad 9 has no turn and looks
// along z, with the goal at the same x of 40. Moving one pad can therefore call for a new yaw on
// the pad before it.
constexpr Row pads[] = {
    {.step = Pad, .at = {51, 0.7f, 47}, .rot = Yaw(-30), .parent = InPartition(1)},  // pad 0
    {.step = Pad, .at = {43, 9, 53}, .rot = Yaw(-135), .parent = InPartition(1)},  // pad 1
    {.step = Pad, .at = {21, 11, 45.5f}, .parent = InPartition(1)},  // pad 2
    {.step = Pad, .at = {24, 14, 117}, .parent = InPartition(1)},  // pad 3
    {.step = Pad, .at = {24, 25, 132}, .rot = Yaw(-90), .parent = InPartition(1)},  // pad 4
    {.step = Pad, .at = {-6, 25, 132}, .rot = Yaw(180), .parent = InPartition(1)},  // pad 5
    {.step = Pad, .at = {-6, 25, 102}, .rot = Yaw(-135), .parent = InPartition(1)},  // pad 6
    {.step = Pad, .at = {-21, 25, 72}, .rot = Yaw(135), .parent = InPartition(1)},  // pad 7
    {.step = Pad, .at = {-6, 25, 42}, .rot = Yaw(90), .parent = InPartition(1)},  // pad 8
    {.step = Pad, .at = {40, 25, 42}, .parent = InPartition(1)},  // pad 9
};

// Numbered by row order like the pads. Only position and parent reach the manager, so a rotation
// or scale written here would change nothing. Switch 0 stands midway between the first two walls,
// at x 17 and 25, yet it hangs under partition 1, not under partition 0 like those walls. Switches
// 1 and 2 stand one unit above the small glass pieces of the start list near (15.06, 88.24) and
// (27.37, 105.01), so each must follow its piece. The puzzle switch comes from the setup, and the
// switches that cubes 0 and 1 hold come from their content field, so neither has a row here.
constexpr Row switches[] = {
    {.step = Switch, .at = {21, 1, 20}, .parent = InPartition(1)},  // switch 0
    {.step = Switch, .at = {15.12f, 11, 88.16f}, .parent = InPartition(1)},  // switch 1
    {.step = Switch, .at = {27.35f, 11, 105}, .parent = InPartition(1)},  // switch 2
};

// Unseen walls of the beam rooms, light bridges and bridge groups.
constexpr Row dynamic[] = {
    {.step = TransparentWall, .at = {18.5f, 3, 35}, .scale = {3, 6, 0.1f}, .parent = InPartition(1)},
    {.step = TransparentWall, .at = {39.5f, 3, 35}, .scale = {35, 6, 0.1f}, .parent = InPartition(1)},
    {.step = TransparentWall, .at = {57, 3, 45}, .rot = Yaw(90), .scale = {20, 6, 0.1f},
     .parent = InPartition(1)},
    {.step = TransparentWall, .at = {37, 3, 55}, .scale = {40, 6, 0.1f}, .parent = InPartition(1)},
    {.step = TransparentWall, .at = {17, 3, 45}, .rot = Yaw(90), .scale = {20, 6, 0.1f},
     .parent = InPartition(1)},
    {.step = TransparentWall, .at = {21.1f, 11, 73.98f}, .rot = Yaw(5), .scale = {5, 10, 0.1f},
     .parent = InPartition(1)},
    {.step = TransparentWall, .at = {19.19f, 11, 76.07f}, .rot = Yaw(96), .scale = {4, 10, 0.1f},
     .parent = InPartition(1)},
    {.step = TransparentWall, .at = {16.35f, 11, 83.34f}, .rot = Yaw(60), .scale = {12, 10, 0.1f},
     .parent = InPartition(1)},
    {.step = TransparentWall, .at = {14.42f, 11, 89.23f}, .rot = Yaw(-30), .scale = {3, 10, 0.1f},
     .parent = InPartition(1)},
    {.step = TransparentWall, .at = {17.69f, 11, 86.39f}, .rot = Yaw(60), .scale = {9, 10, 0.1f},
     .parent = InPartition(1)},
    {.step = TransparentWall, .at = {20.33f, 11, 88.38f}, .rot = Yaw(95), .scale = {11.5f, 10, 0.1f},
     .parent = InPartition(1)},
    {.step = TransparentWall, .at = {21.23f, 11, 94.16f}, .rot = Yaw(5), .scale = {1, 10, 0.1f},
     .parent = InPartition(1)},
    {.step = TransparentWall, .at = {20.87f, 11, 101.71f}, .rot = Yaw(85), .scale = {15, 6, 0.1f},
     .parent = InPartition(1)},
    {.step = TransparentWall, .at = {20.92f, 11, 109.59f}, .rot = Yaw(105), .scale = {2, 6, 0.1f},
     .parent = InPartition(1)},
    {.step = TransparentWall, .at = {20.19f, 11, 112.8f}, .rot = Yaw(65), .scale = {5, 6, 0.1f},
     .parent = InPartition(1)},
    {.step = TransparentWall, .at = {18.95f, 11, 117.1f}, .rot = Yaw(-25), .scale = {2, 6, 0.1f},
     .parent = InPartition(1)},
    {.step = TransparentWall, .at = {21.23f, 11, 114.45f}, .rot = Yaw(65), .scale = {3, 6, 0.1f},
     .parent = InPartition(1)},
    {.step = TransparentWall, .at = {22.66f, 11, 116.23f}, .rot = Yaw(105), .scale = {6, 6, 0.1f},
     .parent = InPartition(1)},
    {.step = TransparentWall, .at = {24.53f, 11, 118.89f}, .rot = Yaw(15), .scale = {2, 6, 0.1f},
     .parent = InPartition(1)},
    {.step = TransparentWall, .at = {24.35f, 11, 113.86f}, .rot = Yaw(105), .scale = {10, 6, 0.1f},
     .parent = InPartition(1)},
    {.step = TransparentWall, .at = {23.79f, 11, 105.05f}, .rot = Yaw(85), .scale = {9, 6, 0.1f},
     .parent = InPartition(1)},
    {.step = TransparentWall, .at = {25.41f, 11, 103.42f}, .rot = Yaw(115), .scale = {6, 6, 0.1f},
     .parent = InPartition(1)},
    {.step = TransparentWall, .at = {27.77f, 11, 105.84f}, .rot = Yaw(25), .scale = {2, 6, 0.1f},
     .parent = InPartition(1)},
    {.step = TransparentWall, .at = {26.57f, 11, 100.71f}, .rot = Yaw(115), .scale = {10, 6, 0.1f},
     .parent = InPartition(1)},
    {.step = TransparentWall, .at = {24.67f, 11, 94.79f}, .rot = Yaw(85), .scale = {3, 6, 0.1f},
     .parent = InPartition(1)},
    {.step = TransparentWall, .at = {24.08f, 11, 83.75f}, .rot = Yaw(95), .scale = {20, 6, 0.1f},
     .parent = InPartition(1)},
    {.step = TransparentWall, .at = {26.22f, 5, 50.85f}, .scale = {2, 2, 0.1f}, .parent = InPartition(1)},
    {.step = BridgeGroup, .at = {21, -2.75f, 30}, .parent = InPartition(1)},  // bridge group 0
    {.step = Bridge, .at = {0, -1.28f, -4.777214f}, .rot = {60, 0, 0}, .scale = {1, 2, 1},
     .parent = OnBridgeGroup(0), .sides = kLeftAndRight},
    {.step = Bridge, .rot = {90, 0, 0}, .scale = {1, 2, 1}, .parent = OnBridgeGroup(0),
     .sides = kLeftAndRight},
    {.step = Bridge, .at = {0, -1.28f, 4.775795f}, .rot = {60, -180, 0}, .scale = {1, 2, 1},
     .parent = OnBridgeGroup(0), .sides = kLeftAndRight},
    {.step = BridgeGroup, .at = {21.25f, 2.75f, 51.75f}, .parent = InPartition(1)},  // bridge group 1
    {.step = Bridge, .at = {-0.5500036f, -1.28f, -3.1f}, .rot = {60, 0, 0}, .scale = {1, 2, 1},
     .parent = OnBridgeGroup(1), .sides = kLeftAndRight},
    {.step = Bridge, .at = {-0.25f, 0, 0.2f}, .rot = {90, 90, 0}, .parent = OnBridgeGroup(1),
     .sides = {.front = true, .left = true}},
    {.step = Bridge, .at = {3.25f, 1.28f, 0.2f}, .rot = {60, 90, 0}, .scale = {1, 2, 1},
     .parent = OnBridgeGroup(1), .sides = kLeftAndRight},
    {.step = Bridge, .at = {6.75f, 2.56f, 0.2f}, .rot = {90, 90, 0}, .parent = OnBridgeGroup(1),
     .sides = {.left = true, .back = true}},
    // bridge group 2
    {.step = BridgeGroup, .at = {27.7f, 7.87f, 45.625f}, .rot = Yaw(180), .parent = InPartition(1)},
    {.step = Bridge, .at = {-0.5500036f, -1.28f, -3.1f}, .rot = {60, 0, 0}, .scale = {1, 2, 1},
     .parent = OnBridgeGroup(2), .sides = kLeftAndRight},
    {.step = Bridge, .at = {-0.25f, 0, 0.2f}, .rot = {90, 90, 0}, .parent = OnBridgeGroup(2),
     .sides = {.front = true, .left = true}},
    {.step = Bridge, .at = {3.25f, 1.28f, 0.2f}, .rot = {60, 90, 0}, .scale = {1, 2, 1},
     .parent = OnBridgeGroup(2), .sides = kLeftAndRight},
    {.step = Bridge, .at = {6.75f, 2.56f, 0.2f}, .rot = {90, 90, 0}, .parent = OnBridgeGroup(2),
     .sides = kAllButFront},
};

// The light-beam puzzles: emitters, mirrors, cubes, doors and the groups that hold them.
constexpr Row reflection[] = {
    {.step = EmptyGroup, .at = {30, 1.5f, 46.5f}, .rot = Yaw(90), .parent = InPartition(1)},  // empty group 0
    {.step = Emitter, .parent = InEmptyGroup(0), .color = Red},
    {.step = Mirror, .at = {35, 0.12f, 47}, .rot = Yaw(-120), .parent = InPartition(1), .color = Red},
    {.step = Mirror, .at = {28, 0.12f, 40}, .rot = Yaw(90), .parent = InPartition(1), .color = Green},
    {.step = Mirror, .at = {42, 0.12f, 40}, .rot = Yaw(-90), .parent = InPartition(1), .color = Blue},
    {.step = EmptyGroup, .at = {47, 1.5f, 48}, .rot = Yaw(180), .parent = InPartition(1)},  // empty group 1
    {.step = Emitter, .parent = InEmptyGroup(1), .color = Red},
    {.step = Mirror, .at = {47, 0.12f, 43}, .rot = Yaw(45), .parent = InPartition(1), .color = Red},
    {.step = Mirror, .at = {40, 0.12f, 50}, .rot = Yaw(90), .parent = InPartition(1), .color = Green,
     .angle = 20},
    {.step = Mirror, .at = {54, 0.12f, 50}, .rot = Yaw(-90), .parent = InPartition(1), .color = Blue,
     .angle = 20},
    {.step = IceCube, .at = {35, 1, 40}, .parent = InPartition(1), .flags = 1, .color = Green, .listed = true,
     .content = CubeContent::SimpleSwitch},  // cube 0, flag 0
    {.step = EmptyGroup, .at = {35, 3, 40}, .parent = InPartition(1)},  // empty group 2
    {.step = Door, .at = {1.247074f, 0, -0.7200012f}, .rot = {90, 0, -120}, .scale = {0.498f, 1.2f, 0.6f},
     .parent = InEmptyGroup(2), .color = Red, .durability = 150},
    {.step = Door, .at = {0, 0, 1.439999f}, .rot = {90, 0, 0}, .scale = {0.498f, 1.2f, 0.6f},
     .parent = InEmptyGroup(2), .color = Green, .durability = 150},
    {.step = Door, .at = {-1.247078f, 0, -0.7200012f}, .rot = {90, 0, 120}, .scale = {0.498f, 1.2f, 0.6f},
     .parent = InEmptyGroup(2), .color = Blue, .durability = 150},
    {.step = IceCube, .at = {47, 5.5f, 50}, .parent = InPartition(1), .flags = 1, .color = Blue,
     .listed = true, .content = CubeContent::SimpleSwitch},  // cube 1, flag 1
    {.step = EmptyGroup, .at = {47, 5.5f, 50}, .parent = InPartition(1)},  // empty group 3
    {.step = Door, .at = {1.247074f, 0, -0.7200012f}, .rot = {90, 0, -120}, .scale = {0.498f, 1.2f, 0.6f},
     .parent = InEmptyGroup(3), .color = Red, .durability = 150},
    {.step = Door, .at = {0, 0, 1.439999f}, .rot = {90, 0, 0}, .scale = {0.498f, 1.2f, 0.6f},
     .parent = InEmptyGroup(3), .color = Green, .durability = 150},
    {.step = Door, .at = {-1.247078f, 0, -0.7200012f}, .rot = {90, 0, 120}, .scale = {0.498f, 1.2f, 0.6f},
     .parent = InEmptyGroup(3), .color = Blue, .durability = 150},
};

// Stays an array although it has one row, because SetLayout takes a span of rows. The hourglass
// keeps to x 21, the line of switch 0 and bridge group 0, five units past the arena edge at z 35.
// The unseen walls on that edge leave the same line open: one is centred on 18.5 and 3 wide, so it
// ends at 20, and the other is centred on 39.5 and 35 wide, so it starts at 22.
constexpr Row hourglasses[] = {
    {.step = Hourglass, .at = {21, 1, 40}, .parent = InPartition(1)},
};

// The spans only point at the arrays above, which works because those live as long as the program.
// Designated initialisers must follow the member order of SetLayout. Checkpoints, builds and
// advancedSwitches are left out and stay empty: both partitions come from the start list. Carrier
// numbers run on across lists: start makes carriers 0 to 4 and negative makes 5 to 9, so start has
// to be placed first, and a Carrier row added to start shifts each OnCarrier number in negative.
// The energy lists are filtered by partition: asking positive for partition 0 places two rows, and
// for partition 1 the other eleven.
constexpr SetLayout layout = {
    .setup = setup,
    .start = start,
    .negative = negative,
    .positive = positive,
    .pads = pads,
    .switches = switches,
    .dynamic = dynamic,
    .reflection = reflection,
    .hourglasses = hourglasses,
};

}  // namespace

// Gives other files their way to the layout, which is itself hidden in the unnamed namespace. The
// reference is to one constant that is never rebuilt, so a caller may keep it, and it must not be
// changed through it. The data is fixed at compile time, so the call also works while other files
// are still setting up their globals. A copy of the SetLayout stays usable as well, since its
// spans still point at the arrays here.
const SetLayout& Level30() {
    return layout;
}

}  // namespace game::layouts
