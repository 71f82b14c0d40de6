// Level 10. The tower: two partitions, pads and bridges spiralling up to the puzzle switch at height 61.

#include "game/levels/introspection/layouts/LayoutRows.h"

// clang-format off: the rows are laid out by hand, one entry to a line or two.
namespace game::layouts {
namespace {

using enum WallKind;
using enum EnergyCalls;
using enum PositiveKind;
using enum NegativeStep;
using enum BridgeStep;
using enum Side;

// Both partitions, 0 and 1, have to be complete when the level loads, since no checkpoint brings
// in more. The switch at height 61 stands one unit above listed bridge group 0 at (15, 60, 93),
// whose length along x reaches to about 18.8 and so passes under x 17.5. The goal is on the ground
// almost straight below, at (17, 94), inside the box of partition 0 walls from x 14 to 20 and z 87
// to 97. Moving the top of the tower does not move that box.
constexpr Setup setup = {
    .timeLimit = 140,
    .partitions = 2,
    .stars = {.one = 9, .two = 16, .three = 25},
    .firstAirWall = {.at = {21, 0.75f, 6}, .scale = {2, 1, 1}},
    .puzzleSwitch = {17.5f, 61, 93},
    .puzzleSwitchPartition = 1,
    .goal = {17, 1.97f, 94},
};

// Two partitions, both in place from the start: no checkpoints and no partition builds.

constexpr Wall walls[] = {
    // partition 0, placed with the level
    {.kind = StarOne, .from = {17, 0.7f, 5}, .length = 20},
    {.kind = StarOne, .from = {25, 0.7f, 5}, .length = 20},
    {.kind = Plain, .from = {25, 0.7f, 25}, .yaw = -90, .length = 8},
    {.kind = StarOne, .from = {14, 0.7f, 97}, .yaw = 180, .length = 10},
    {.kind = StarOne, .from = {14, 0.7f, 87}, .yaw = 90, .length = 6},
    {.kind = StarOne, .from = {20, 0.7f, 87}, .length = 10},
    {.kind = StarOne, .from = {20, 0.7f, 97}, .yaw = -90, .length = 6},
};

// In the rows placed above the ground, .ref repeats the height, so change both together; the rows
// at 0.7 leave it at its default. Two rows ride carriers 8 and 9, which the negative table makes,
// and there the position is an offset: (0, 0, 0) on carrier 8 means (38, 38, 125), with that
// carrier's negative 1.5 to the side. Those carriers must exist before these two rows are placed,
// and the two numbers must follow if a Carrier row is added earlier in the negative table.
constexpr PositiveRow positive[] = {
    {.partition = 0, .at = {21, 0.7f, 15}},
    {.partition = 0, .at = {21, 0.7f, 20}},
    {.partition = 0, .at = {21, 7, 33}, .ref = 7},
    {.partition = 0, .at = {21, 7, 36}, .ref = 7},
    {.partition = 0, .kind = Medium, .at = {14, 12, 56}, .ref = 12},
    {.partition = 0, .at = {-11.5f, 17, 64.5f}, .ref = 17},
    {.partition = 0, .at = {-14.5f, 17, 69.5f}, .ref = 17},
    {.partition = 0, .at = {-21, 22, 91}, .ref = 22},
    {.partition = 0, .at = {-19, 22, 96}, .ref = 22},
    {.partition = 0, .at = {-12.5f, 27, 119.5f}, .ref = 27},
    {.partition = 0, .kind = Large, .at = {11, 34.5f, 130}, .ref = 34.5f},
    {.partition = 0, .at = {15, 34.5f, 130}, .ref = 34.5f},
    {.partition = 0, .at = {0, 0, 0}, .carrier = 8},
    {.partition = 0, .at = {0, 0, 0}, .carrier = 9},
    {.partition = 0, .at = {48, 42, 98.5f}, .ref = 42},
    {.partition = 0, .at = {48, 42, 93.5f}, .ref = 42},
    {.partition = 0, .kind = Medium, .at = {42, 47, 69}, .ref = 47},
    {.partition = 0, .at = {14, 52, 56}, .ref = 52},
};

// Small negative energies, with the carriers that hold formations of them.
constexpr NegativeRow negative[] = {
    {.partition = 1, .step = Carrier, .at = {-9, 17, 67}, .rot = Yaw(-45)},  // carrier 0
    {.partition = 1, .at = {0, 0, 0}, .carrier = 0},
    {.partition = 1, .at = {-2, 0, 0}, .carrier = 0},
    {.partition = 1, .at = {2, 0, 0}, .carrier = 0},
    {.partition = 1, .step = Carrier, .at = {-17, 17, 67}, .rot = Yaw(-45)},  // carrier 1
    {.partition = 1, .at = {0, 0, 0}, .carrier = 1},
    {.partition = 1, .at = {-2, 0, 0}, .carrier = 1},
    {.partition = 1, .at = {2, 0, 0}, .carrier = 1},
    {.partition = 1, .step = Carrier, .at = {-20, 19.5f, 79}},  // carrier 2
    {.partition = 1, .step = Formation, .carrier = 2, .formation = 1},
    {.partition = 1, .at = {-19, 22, 89}, .ref = 22},
    {.partition = 1, .at = {-20, 22, 90}, .ref = 22},
    {.partition = 1, .at = {-21, 22, 94}, .ref = 22},
    {.partition = 1, .at = {-20, 22, 95}, .ref = 22},
    {.partition = 1, .step = Carrier, .at = {-19.5f, 23, 107}, .rot = {0, 95, -30}},  // carrier 3
    {.partition = 1, .at = {0, 0, 0}, .carrier = 3},
    {.partition = 1, .at = {-3, 0, 0}, .carrier = 3},
    {.partition = 1, .at = {3, 0, 0}, .carrier = 3},
    {.partition = 1, .step = Carrier, .at = {-15, 28, 116}, .rot = Yaw(-45), .flags = 1},  // carrier 4
    {.partition = 1, .at = {0, 0, 0}, .carrier = 4},
    {.partition = 1, .at = {1.5f, 0, 0}, .carrier = 4},
    {.partition = 1, .step = Carrier, .at = {-12, 28, 121}, .rot = Yaw(-45)},  // carrier 5
    {.partition = 1, .at = {0, 0, 0}, .carrier = 5},
    {.partition = 1, .at = {1.5f, 0, 0}, .carrier = 5},
    {.partition = 1, .step = Carrier, .at = {-2, 28, 127}, .rot = {-25, 60, 0}},  // carrier 6
    {.partition = 1, .step = Formation, .carrier = 6, .formation = 26},
    {.partition = 1, .step = Carrier, .at = {29, 33, 129}, .rot = {-25, 105, 0}},  // carrier 7
    {.partition = 1, .step = Formation, .carrier = 7, .formation = 27},
    {.partition = 1, .step = Carrier, .at = {38, 38, 125}},  // carrier 8
    {.partition = 1, .at = {1.5f, 0, 0}, .carrier = 8},
    {.partition = 1, .step = Carrier, .at = {43, 38, 120}},  // carrier 9
    {.partition = 1, .at = {1.5f, 0, 0}, .carrier = 9},
    {.partition = 1, .step = Carrier, .at = {48, 38, 109}, .rot = {25, 0, 0}},  // carrier 10
    {.partition = 1, .at = {-4, 0, 0}, .carrier = 10},
    {.partition = 1, .at = {0, 0, 4}, .carrier = 10},
    {.partition = 1, .at = {0, 0, -4}, .carrier = 10},
    {.partition = 1, .step = Carrier, .at = {48, 43, 96}, .flags = 1},  // carrier 11
    {.partition = 1, .at = {0, 0, 4}, .carrier = 11},
    {.partition = 1, .at = {-1.5f, 0, 4}, .carrier = 11},
    {.partition = 1, .at = {1.5f, 0, 4}, .carrier = 11},
    {.partition = 1, .step = Carrier, .at = {49, 43, 80}, .rot = {25, 0, 0}},  // carrier 12
    {.partition = 1, .at = {4, 0, 0}, .carrier = 12},
    {.partition = 1, .at = {0, 0, 4}, .carrier = 12},
    {.partition = 1, .at = {0, 0, -4}, .carrier = 12},
    {.partition = 1, .at = {43, 47, 70}, .ref = 47},
    {.partition = 1, .at = {41, 47, 70}, .ref = 47},
    {.partition = 1, .at = {41, 47, 68}, .ref = 47},
};

// The place in the table is the pad number, and padsSwitchedOff names pads by it, so a pad
// inserted before 14 means changing that list as well; one added at the end leaves the numbers
// alone. Pads 2 to 9 climb five units at a time, from height 12 to 47. Pads 14 to 20 come down by
// the same step, from 47 to 17, and are exactly the ones on the list.
constexpr Pad pads[] = {
    {.at = {21, 1, 23}, .partition = 1},                 // pad 0
    {.at = {21, 7, 42}, .partition = 1},                 // pad 1
    {.at = {7, 12, 56}, .yaw = -45, .partition = 1},     // pad 2
    {.at = {-18, 17, 72}, .partition = 1},               // pad 3
    {.at = {-20, 22, 100}, .partition = 1},              // pad 4
    {.at = {-8, 27, 124}, .yaw = 45, .partition = 1},    // pad 5
    {.at = {21, 32, 130}, .yaw = 90, .partition = 1},    // pad 6
    {.at = {46, 37, 117}, .yaw = 135, .partition = 1},   // pad 7
    {.at = {48, 42, 88}, .yaw = 181, .partition = 1},    // pad 8
    {.at = {36, 47, 65}, .yaw = -135, .partition = 1},   // pad 9
    {.at = {13.5f, 55, 66}, .partition = 1},             // pad 10
    {.at = {22.5f, 60, 93}, .yaw = 90, .partition = 1},  // pad 11
    {.at = {9, 32, 130}, .yaw = 90, .partition = 1},     // pad 12
    {.at = {13, 37, 130}, .yaw = 90, .partition = 1},    // pad 13
    {.at = {40, 47, 96}, .partition = 1},                // pad 14
    {.at = {35, 42, 116}, .yaw = -45, .partition = 1},   // pad 15
    {.at = {14, 37, 122}, .yaw = -90, .partition = 1},   // pad 16
    {.at = {-7, 32, 113}, .yaw = -135, .partition = 1},  // pad 17
    {.at = {-12, 27, 93}, .yaw = 180, .partition = 1},   // pad 18
    {.at = {-7, 22, 73}, .yaw = 135, .partition = 1},    // pad 19
    {.at = {14, 17, 64}, .partition = 1},                // pad 20
};

// The way down stays shut until the unlock puzzle raises the last bridge.
constexpr int padsSwitchedOff[] = {14, 15, 16, 17, 18, 19, 20};

// The second angle turns a flat bridge: 0 leaves its length along z, while 90 or -90 puts it along
// x. The first nine rows share one scale and rise by five from height 7 to 47. The Reshape row
// names a side but no bridge, so keep it directly after the bridge it follows. With a reach of
// 1.28 per unit of scale.y, group 0 ends at 15 + 3 * 1.28 = 18.84 and group 1 starts at 21.4 - 2 *
// 1.28 = 18.84, so they meet end to end once group 1 is brought up from -1 to 60.
constexpr BridgeRow bridges[] = {
    {.at = {21, 7, 36}, .rot = {90, 0, 0}, .scale = {1.5f, 7, 1}, .sides = kAllSides, .partition = 1},
    {.at = {14, 12, 56}, .rot = {90, -90, 0}, .scale = {1.5f, 7, 1}, .sides = kAllSides, .partition = 1},
    {.at = {-13, 17, 67}, .rot = {90, -45, 0}, .scale = {1.5f, 7, 1}, .sides = kAllSides, .partition = 1},
    {.at = {-20, 22, 93}, .rot = {90, 0, 0}, .scale = {1.5f, 7, 1}, .sides = kAllSides, .partition = 1},
    {.at = {-13, 27, 119}, .rot = {90, 45, 0}, .scale = {1.5f, 7, 1}, .sides = kAllSides, .partition = 1},
    {.at = {14, 32, 130}, .rot = {90, 90, 0}, .scale = {1.5f, 7, 1}, .sides = kAllSides, .partition = 1},
    {.at = {41, 37, 122}, .rot = {90, -45, 0}, .scale = {1.5f, 7, 1}, .sides = kAllSides, .partition = 1},
    {.at = {48, 42, 96}, .rot = {90, 0, 0}, .scale = {1.5f, 7, 1}, .sides = kAllSides, .partition = 1},
    {.at = {41, 47, 70}, .rot = {90, 45, 0}, .scale = {1.5f, 7, 1}, .sides = kAllSides, .partition = 1},
    {.at = {19, 52, 56}, .rot = {90, -90, 0}, .scale = {1.5f, 3, 1}, .sides = kAllButBack, .partition = 1},
    {.at = {13.63f, 52, 58.6f},
     .rot = {90, 90, 0},
     .scale = {4, 1.2f, 1},
     .sides = kAllButLeft,
     .partition = 1},
    {.step = Reshape, .at = {-0.375f, 1.27f, -0.25f}, .scale = {1.26f, 0.01f, 1.75f}, .side = Back},
    {.at = {13.53f, 53.4f, 65.31f},
     .rot = {60, 0, 90},
     .scale = {2.5f, 1.2f, 1},
     .sides = kAllButLeft,
     .partition = 1},
    {.step = ListedBridge,
     .at = {15, 60, 93},
     .rot = {90, 90, 0},
     .scale = {1.5f, 3, 1},
     .sides = kAllSides,
     .partition = 1},  // group 0
    {.step = ListedBridge,
     .at = {21.4f, -1, 93},
     .rot = {90, 90, 0},
     .scale = {1.5f, 2, 1},
     .sides = kAllButFront,
     .partition = 1},  // group 1
};

// The members for checkpoints and builds are not named, so they take their defaults, which is how
// a level without later partitions is written. Those that are named must stay in the order in
// which LevelLayout declares them, or the file will not compile. Two tables depend on the
// numbering of another: padsSwitchedOff on the rows of pads, and positive on the Carrier rows of
// negative, which run from 0 to 12.
constexpr LevelLayout layout = {
    .setup = setup,
    .walls = walls,
    .positive = positive,
    .negative = negative,
    .pads = pads,
    .padsSwitchedOff = padsSwitchedOff,
    .bridges = bridges,
};

}  // namespace

// Gives the level code its only way to these tables, which have internal linkage. Level 9 returns
// the same type, so a level with checkpoints and one without can be read by the same code.
const LevelLayout& Level10() {
    // Returned by const reference, so callers share one set of rows and cannot alter it through
    // the result; it is a compile-time constant and needs no set-up before the first call.
    return layout;
}

// clang-format on
}  // namespace game::layouts
