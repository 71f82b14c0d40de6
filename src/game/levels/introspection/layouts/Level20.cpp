// Level 20. Two turning platforms with sliding arms over a circle of energies, and the goal across them.

#include "game/levels/introspection/layouts/PlacementRows.h"

// clang-format off: the rows are laid out by hand, one entry to a line or two.
namespace game::layouts {
namespace {

using enum Step;

// The puzzle switch and the goal have to agree with rows further down. {36, 16, 133} is also the
// position of pad 4 and lies 1 above carrier 6, the second platform at {36, 15, 133}, so the three
// move together. The goal at x 71, z 106 falls inside the pen that the partition 1 walls of start
// close, x 64 to 74 and z 103 to 109, midway in z. Partitions count from 0, so with partitions at
// 2 the highest index puzzleSwitchPartition can hold is 1.
constexpr Setup setup = {
    .timeLimit = 200,
    .partitions = 2,
    .stars = {.one = 7, .two = 14, .three = 20},
    .firstAirWall = {.at = {21, 0.75f, 6}, .scale = {1.5f, 1, 1}},
    .puzzleSwitch = {36, 16, 133},
    .puzzleSwitchPartition = 1,
    .goal = {71, 1.97f, 106},
};

// Partitions 0 and 1, placed with the level before the others are lowered.
constexpr Row start[] = {
    {.step = StarOneWall, .at = {17, 0.7f, 5}, .scale = Length(23)},
    {.step = StarOneWall, .at = {25, 0.7f, 5}, .scale = Length(23)},
    {.step = Obstacle, .at = {25, 0.7f, 28}, .rot = Yaw(-90), .scale = Length(8)},
    {.step = StarOneWall,
     .at = {74, 0.7f, 109},
     .rot = Yaw(270),
     .scale = Length(10),
     .parent = InPartition(1)},
    {.step = StarOneWall,
     .at = {64, 0.7f, 109},
     .rot = Yaw(180),
     .scale = Length(6),
     .parent = InPartition(1)},
    {.step = StarOneWall,
     .at = {64, 0.7f, 103},
     .rot = Yaw(90),
     .scale = Length(10),
     .parent = InPartition(1)},
    {.step = StarOneWall, .at = {74, 0.7f, 103}, .scale = Length(6), .parent = InPartition(1)},
};

// Small negative energies, with the carriers some of them hang on.
constexpr Row negative[] = {
    {.partition = 0, .step = Carrier, .at = {21, 1, 18}},  // carrier 0
    {.partition = 0, .step = SmallNegative, .at = {3, 0, 0}, .parent = OnCarrier(0)},
    {.partition = 0, .step = SmallNegative, .at = {-3, 0, 0}, .parent = OnCarrier(0)},
    {.partition = 0, .step = SmallNegative, .at = {0, 0, 3}, .parent = OnCarrier(0)},
    {.partition = 0, .step = Carrier, .at = {21, 1, 18}},  // carrier 1
    {.partition = 0, .step = SmallNegative, .at = {1.5f, 0, 0}, .parent = OnCarrier(1)},
    {.partition = 0, .step = SmallNegative, .at = {-1.5f, 0, 0}, .parent = OnCarrier(1)},
    {.partition = 0, .step = SmallNegative, .at = {0, 0, 1.5f}, .parent = OnCarrier(1)},
    {.partition = 1,
     .step = SmallNegative,
     .at = {36, 0.7f, 64.84598f},
     .parent = InPartition(1),
     .ref = 15.96562f},
    {.partition = 1,
     .step = SmallNegative,
     .at = {20.84598f, 0.7f, 80},
     .parent = InPartition(1),
     .ref = 15.96562f},
    // carrier 2
    {.partition = 1, .step = Carrier, .at = {24.78718f, 16.617f, 133.0128f}, .parent = InPartition(1)},
    {.partition = 1, .step = SmallNegative, .at = {2.5f, 0, 0}, .parent = OnCarrier(2)},
    {.partition = 1, .step = SmallNegative, .at = {-2.5f, 0, 0}, .parent = OnCarrier(2)},
    {.partition = 1, .step = SmallNegative, .at = {0, 2.5f, 0}, .parent = OnCarrier(2)},
    {.partition = 1, .step = SmallNegative, .at = {0, -2.5f, 0}, .parent = OnCarrier(2)},
    {.partition = 1, .step = SmallNegative, .at = {1.75f, -1.75f, 0}, .parent = OnCarrier(2)},
    {.partition = 1, .step = SmallNegative, .at = {1.75f, 1.75f, 0}, .parent = OnCarrier(2)},
    {.partition = 1, .step = SmallNegative, .at = {-1.75f, -1.75f, 0}, .parent = OnCarrier(2)},
    {.partition = 1, .step = SmallNegative, .at = {-1.75f, 1.75f, 0}, .parent = OnCarrier(2)},
};

// Positive energies; a row on a carrier finds it made already.
constexpr Row positive[] = {
    {.partition = 0, .step = SmallPositive, .at = {0, 0, -3}, .parent = OnCarrier(0)},
    {.partition = 0, .step = SmallPositive, .at = {0, 0, -1.5f}, .parent = OnCarrier(1)},
    {.partition = 0, .step = SmallPositive, .at = {21, 0.7f, 36}, .ref = 7},
    {.partition = 1,
     .step = SmallPositive,
     .at = {47.21282f, 0.7f, 80},
     .parent = InPartition(1),
     .ref = 15.617f},
    {.partition = 1,
     .step = SmallPositive,
     .at = {36, 0.7f, 68.78718f},
     .parent = InPartition(1),
     .ref = 15.617f},
    {.partition = 1,
     .step = SmallPositive,
     .at = {24.78718f, 0.7f, 80},
     .parent = InPartition(1),
     .ref = 15.617f},
    {.partition = 1,
     .step = SmallPositive,
     .at = {36, 0.7f, 91.21282f},
     .parent = InPartition(1),
     .ref = 15.617f},
    {.partition = 1,
     .step = SmallPositive,
     .at = {55.18238f, 0.7f, 80},
     .parent = InPartition(1),
     .ref = 16.31424f},
    {.partition = 1,
     .step = SmallPositive,
     .at = {36, 0.7f, 60.81762f},
     .parent = InPartition(1),
     .ref = 16.31424f},
    {.partition = 1,
     .step = SmallPositive,
     .at = {16.81762f, 0.7f, 80},
     .parent = InPartition(1),
     .ref = 16.31424f},
    {.partition = 1,
     .step = MediumPositive,
     .at = {36, 0.7f, 144.2256f},
     .parent = InPartition(1),
     .ref = 15.617f},
    {.partition = 1,
     .step = LargePositive,
     .at = {24.78718f, 0.7f, 133.0128f},
     .parent = InPartition(1),
     .ref = 15.617f},
};

// Numbers go to Pad rows alone: SwitchOff takes none, so the pad after it is still 5, and a Pad
// inserted above it would leave its target of 4 naming the wrong pad. The yaws written out aim
// along the route. Pad 1 at x 21, z 42 turned 45 looks toward pad 2 at x 36, z 57, which is 15 off
// both ways. Pads 6 and 7 cut the next two corners with -45 and -135, pad 8 looks back down z from
// 148 to 106, and pad 9 turned 90 looks along z 106 to the goal.
constexpr Row pads[] = {
    {.step = Pad, .at = {21, 1, 26}},                                           // pad 0
    {.step = Pad, .at = {21, 8, 42}, .rot = Yaw(45)},                           // pad 1
    {.step = Pad, .at = {36, 8, 57}},                                           // pad 2
    {.step = Pad, .at = {36, 16.81614f, 99.18238f}, .parent = InPartition(1)},  // pad 3
    {.step = Pad, .at = {36, 16, 133}, .parent = InPartition(1)},               // pad 4
    {.step = SwitchOff, .target = 4},  // stands on the puzzle switch until the puzzle is solved
    {.step = Pad, .at = {36, 23, 133}, .parent = InPartition(1)},                    // pad 5
    {.step = Pad, .at = {36, 23, 148}, .rot = Yaw(-45), .parent = InPartition(1)},   // pad 6
    {.step = Pad, .at = {21, 23, 163}, .rot = Yaw(-135), .parent = InPartition(1)},  // pad 7
    {.step = Pad, .at = {6, 23, 148}, .rot = Yaw(180), .parent = InPartition(1)},    // pad 8
    {.step = Pad, .at = {6, 30, 106}, .rot = Yaw(90), .parent = InPartition(1)},     // pad 9
};

// Positions here follow from the platforms and their arms, which slope by 5 degrees. Switch 1 is
// 95.15402 - 80 = 15.15402 from the middle of the first platform, as far out as the two small
// negatives round it, and 1 above their ref: 15.96562 + 1 = 16.96562. Switch 3 uses the same sum
// at the second platform, 15.617 + 1 = 16.617, and stands 11.21282 from x 36, opposite carrier 2.
// If a platform moves or an arm changes slope, work these out again, or the switch no longer sits
// at arm height.
constexpr Row switches[] = {
    {.step = Switch, .at = {36, 16, 82}},                                               // switch 0
    {.step = Switch, .at = {36, 16.96562f, 95.15402f}, .parent = InPartition(1)},       // switch 1
    {.step = Switch, .at = {36, 17.03534f, 117.049f}, .parent = InPartition(1)},        // switch 2
    {.step = Switch, .at = {47.21282f, 16.617f, 133.0128f}, .parent = InPartition(1)},  // switch 3
};

// Bridges, bridge groups, carriers and walls made with the level.
constexpr Row dynamic[] = {
    {.step = Bridge, .at = {21, 7, 36}, .rot = {90, 0, 0}, .scale = {1, 6, 1}, .sides = kAllSides},
    {.step = Carrier, .at = {36, 15, 80}, .parent = InPartition(1)},  // carrier 3
    {.step = OrganObstacle, .at = {0, -1.5f, 0}, .scale = {8, 3, 8}, .parent = OnCarrier(3)},
    {.step = TransparentObstacle,
     .at = {8.025f, -0.16f, 0},
     .rot = {-5, 90, 0},
     .scale = {1.25f, 1, 8},
     .parent = OnCarrier(3)},
    {.step = OrganObstacle,
     .at = {14.00217f, 0.3629341f, 0},
     .rot = {-5, 90, 0},
     .scale = {1.25f, 1, 4},
     .parent = OnCarrier(3),
     .joins = true},  // carrier 4
    {.step = TransparentWall,
     .at = {0, 0, -4},
     .rot = {90, 0, 0},
     .scale = {8, 0.0005f, 4},
     .parent = OnCarrier(3)},
    {.step = TransparentWall,
     .at = {-4, 0, 0},
     .rot = {90, 90, 0},
     .scale = {8, 0.0005f, 4},
     .parent = OnCarrier(3)},
    {.step = TransparentWall,
     .at = {0, 0, 4},
     .rot = {90, 0, 0},
     .scale = {8, 0.0005f, 4},
     .parent = OnCarrier(3)},
    {.step = TransparentWall,
     .at = {4, 0, 2.3f},
     .rot = {90, 0, -90},
     .scale = {3.4f, 0.0005f, 4},
     .parent = OnCarrier(3)},
    {.step = TransparentWall,
     .at = {4, 0, -2.3f},
     .rot = {90, 0, -90},
     .scale = {3.4f, 0.0005f, 4},
     .parent = OnCarrier(3)},
    {.step = TransparentWall,
     .at = {12, 1.5f, 0.625f},
     .rot = {90, 0, 0},
     .scale = {16, 0.0005f, 4},
     .parent = OnCarrier(3)},
    {.step = TransparentWall,
     .at = {12, 1.5f, -0.625f},
     .rot = {90, 0, 0},
     .scale = {16, 0.0005f, 4},
     .parent = OnCarrier(3)},
    {.step = TransparentWall,
     .at = {0, 1.456714f, 0.533227f},
     .rot = {90, 0, 0},
     .scale = {1.2f, 0.00012785f, 3.977212f},
     .parent = OnCarrier(4),
     .joins = true},                                                                   // carrier 5
    {.step = Carrier, .at = {36, 15, 133}, .rot = Yaw(90), .parent = InPartition(1)},  // carrier 6
    {.step = OrganObstacle, .at = {0, -1.5f, 0}, .scale = {8, 3, 8}, .parent = OnCarrier(6)},
    {.step = OrganObstacle,
     .at = {15.99456f, 0.5372458f, 0},
     .rot = {-5, 90, 0},
     .scale = {1.25f, 1, 8},
     .parent = OnCarrier(6),
     .joins = true},  // carrier 7
    {.step = TransparentWall,
     .at = {0, 0, -4},
     .rot = {90, 0, 0},
     .scale = {8, 0.0005f, 4},
     .parent = OnCarrier(6)},
    {.step = TransparentWall,
     .at = {-4, 0, 0},
     .rot = {90, 90, 0},
     .scale = {8, 0.0005f, 4},
     .parent = OnCarrier(6)},
    {.step = TransparentWall,
     .at = {0, 0, 4},
     .rot = {90, 0, 0},
     .scale = {8, 0.0005f, 4},
     .parent = OnCarrier(6)},
    {.step = TransparentWall,
     .at = {4, 0, 2.3f},
     .rot = {90, 0, -90},
     .scale = {3.4f, 0.0005f, 4},
     .parent = OnCarrier(6)},
    {.step = TransparentWall,
     .at = {4, 0, -2.3f},
     .rot = {90, 0, -90},
     .scale = {3.4f, 0.0005f, 4},
     .parent = OnCarrier(6)},
    {.step = TransparentWall,
     .at = {12, 1.5f, 0.625f},
     .rot = {90, 0, 0},
     .scale = {16, 0.0005f, 4},
     .parent = OnCarrier(6)},
    {.step = TransparentWall,
     .at = {12, 1.5f, -0.625f},
     .rot = {90, 0, 0},
     .scale = {16, 0.0005f, 4},
     .parent = OnCarrier(6)},
    {.step = TransparentWall,
     .at = {0, 1.108091f, 0.5f},
     .rot = {90, 0, 0},
     .scale = {1.2f, 0.0006582f, 3.973415f},
     .parent = OnCarrier(7),
     .joins = true},  // carrier 8
    {.step = TransparentWall,
     .at = {0, 1.805337f, -0.5f},
     .rot = {90, 0, 0},
     .scale = {1.2f, 0.0006582f, 3.973415f},
     .parent = OnCarrier(7),
     .joins = true},                                                   // carrier 9
    {.step = Carrier, .at = {21, 17, 144}, .parent = InPartition(1)},  // carrier 10
};

// Carrier numbers run on from one table to the next: negative makes 0 to 2, so the first in
// dynamic is 3. A row with joins set counts as a carrier too, which is how the first sliding arm
// becomes 4 and a wall on it 5. One more carrier in negative would therefore leave each OnCarrier
// in dynamic one too low. Designated initialisers must follow the order in which SetLayout
// declares its members, and a member left out takes its default. Checkpoints and builds are left
// out here, as both partitions are placed with the level.
constexpr SetLayout layout = {
    .setup = setup,
    .start = start,
    .negative = negative,
    .positive = positive,
    .pads = pads,
    .switches = switches,
    .dynamic = dynamic,
};

}  // namespace

// The reference stays valid for the whole run, because layout is a constexpr object at namespace
// scope and so has static storage. It is constant-initialised, so even a static initialiser in
// another source file that calls this gets the finished tables, and calls from several threads
// only read. The caller gets const access and must not free anything. Everything else defined here
// sits in the unnamed namespace, which lets other levels reuse names such as setup and pads; this
// function is the one name that links from outside.
const SetLayout& Level20() {
    return layout;
}

// clang-format on
}  // namespace game::layouts
