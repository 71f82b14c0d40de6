// Level 7. Narrows with side pockets and half rings, then the walkway at height 7 with energy frames.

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

// The highest partition in the tables is 7, which makes the count 8, and the six checkpoints
// request partitions 2 to 7. A checkpoint stands in the partition before the one it requests: the
// one at z = 155 is on the bridge of partition 4 and asks for 5, which holds the bridge at z =
// 175.6. Placed too far along, it would let the player reach the end of one part before the next
// is there. The switch is in partition 6 with the group 0 bridge and stands one above it, at
// height 8 over 7.
constexpr Setup setup = {
    .timeLimit = 140,
    .partitions = 8,
    .stars = {.one = 7, .two = 16, .three = 28},
    .firstAirWall = {.at = {21, 0.75f, 6}, .scale = {2, 1, 1}},
    .puzzleSwitch = {21, 8, 205},
    .puzzleSwitchPartition = 6,
    .goal = {46, 1.97f, 313},
};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {
    {21, 0, 74}, {21, 0, 103}, {21, 0, 133}, {21, 7, 155}, {21, 7, 182}, {21, 7, 201},
};

// The corridor is mirrored about x = 21, with its sides at 17 and 25, and each side is a chain in
// which a wall ends where the next begins. The first left pocket runs from {17, 35} to {12, 35},
// on to {12, 37} and back to {17, 37}, so changing one length opens a gap unless the later starts
// move as well. Partitions 1, 2 and 3 begin at z = 64, 89 and 112, and builds moves the air wall
// to these same places when it adds partitions 2, 3 and 4; keep the two tables in step.
constexpr Wall walls[] = {
    // partition 0, placed with the level
    {.kind = Plain, .from = {17, 0.7f, 5}, .length = 30},
    {.kind = Plain, .from = {25, 0.7f, 5}, .length = 30},
    {.kind = Plain, .from = {17, 0.7f, 35}, .yaw = -90, .length = 5},
    {.kind = Plain, .from = {12, 0.7f, 35}, .length = 2},
    {.kind = Plain, .from = {12, 0.7f, 37}, .yaw = 90, .length = 5},
    {.kind = Plain, .from = {25, 0.7f, 35}, .yaw = 90, .length = 5},
    {.kind = Plain, .from = {30, 0.7f, 35}, .length = 2},
    {.kind = Plain, .from = {30, 0.7f, 37}, .yaw = -90, .length = 5},
    {.kind = Plain, .from = {17, 0.7f, 37}, .length = 25},
    {.kind = Plain, .from = {25, 0.7f, 37}, .length = 25},
    {.kind = Plain, .from = {17, 0.7f, 62}, .yaw = -90, .length = 5},
    {.kind = Plain, .from = {12, 0.7f, 62}, .length = 2},
    {.kind = Plain, .from = {12, 0.7f, 64}, .yaw = 90, .length = 5},
    {.kind = Plain, .from = {25, 0.7f, 62}, .yaw = 90, .length = 5},
    {.kind = Plain, .from = {30, 0.7f, 62}, .length = 2},
    {.kind = Plain, .from = {30, 0.7f, 64}, .yaw = -90, .length = 5},
    // partition 1, placed with the level
    {.kind = StarOne, .from = {17, 0.7f, 64}, .length = 25, .partition = 1},
    {.kind = StarOne, .from = {25, 0.7f, 64}, .length = 25, .partition = 1},
    // partition 2
    {.kind = Plain, .from = {17, 0.7f, 89}, .yaw = -90, .length = 3, .partition = 2},
    {.kind = Plain, .from = {14, 0.7f, 89}, .length = 8, .partition = 2},
    {.kind = Plain, .from = {14, 0.7f, 97}, .yaw = 90, .length = 3, .partition = 2},
    {.kind = Plain, .from = {25, 0.7f, 89}, .yaw = 90, .length = 3, .partition = 2},
    {.kind = Plain, .from = {28, 0.7f, 89}, .length = 8, .partition = 2},
    {.kind = Plain, .from = {28, 0.7f, 97}, .yaw = -90, .length = 3, .partition = 2},
    {.kind = Plain, .from = {17, 0.7f, 97}, .length = 15, .partition = 2},
    {.kind = Plain, .from = {25, 0.7f, 97}, .length = 15, .partition = 2},
    // partition 3
    {.kind = Plain, .from = {17, 0.7f, 112}, .yaw = -90, .length = 3, .partition = 3},
    {.kind = Plain, .from = {14, 0.7f, 112}, .length = 8, .partition = 3},
    {.kind = Plain, .from = {14, 0.7f, 120}, .yaw = 90, .length = 3, .partition = 3},
    {.kind = Plain, .from = {25, 0.7f, 112}, .yaw = 90, .length = 3, .partition = 3},
    {.kind = Plain, .from = {28, 0.7f, 112}, .length = 8, .partition = 3},
    {.kind = Plain, .from = {28, 0.7f, 120}, .yaw = -90, .length = 3, .partition = 3},
    {.kind = StarOne, .from = {17, 0.7f, 120}, .length = 15, .partition = 3},
    {.kind = StarOne, .from = {25, 0.7f, 120}, .length = 15, .partition = 3},
    {.kind = Plain, .from = {25, 0.7f, 135}, .yaw = -90, .length = 8, .partition = 3},
    // partition 7
    {.kind = StarOne, .from = {43, 0.7f, 315}, .yaw = 180, .length = 10, .partition = 7},
    {.kind = StarOne, .from = {43, 0.7f, 305}, .yaw = 90, .length = 6, .partition = 7},
    {.kind = StarOne, .from = {49, 0.7f, 305}, .length = 10, .partition = 7},
    {.kind = StarOne, .from = {49, 0.7f, 315}, .yaw = -90, .length = 6, .partition = 7},
};

// After its walls, each partition build places energies and may move the air wall.
constexpr Build builds[] = {
    {.partition = 2,
     .energies = PositiveThenNegative,
     .airWall = AirWall{.at = {21, 0.75f, 64}, .scale = {2, 1, 1}}},
    {.partition = 3,
     .energies = PositiveThenNegative,
     .airWall = AirWall{.at = {21, 0.75f, 89}, .scale = {2, 1, 1}}},
    {.partition = 4,
     .energies = PositiveThenNegative,
     .airWall = AirWall{.at = {21, 0.75f, 112}, .scale = {2, 1, 1}}},
    {.partition = 5, .energies = PositiveThenNegative},
    {.partition = 6, .energies = PositiveThenNegative},
    {.partition = 7, .energies = PositiveThenNegative},
};

// The ground rows fill gaps that negative leaves open, so check the same z there before moving
// one. At z = 75 the negative energies take x = 20, 22 and 24 and the positive one 18; at z = 80
// they take 18 and 24, with the positive one between them at 21. The Medium ones at z = 93 and 116
// are in the middle of the pockets from 89 to 97 and 112 to 120, with a carrier half a unit to
// either side. Partition 6 has rows in neither energy table although builds lists it, so its build
// places no energies.
constexpr PositiveRow positive[] = {
    {.partition = 0, .at = {21, 0.7f, 18}},
    {.partition = 0, .at = {21, 0.7f, 23}},
    {.partition = 0, .at = {21, 0.7f, 28}},
    {.partition = 0, .at = {21, 0.7f, 45}},
    {.partition = 0, .at = {21, 0.7f, 50}},
    {.partition = 0, .at = {21, 0.7f, 55}},
    {.partition = 1, .at = {21, 0.7f, 67}},
    {.partition = 1, .at = {18, 0.7f, 75}},
    {.partition = 1, .at = {21, 0.7f, 80}},
    {.partition = 2, .kind = Medium, .at = {21, 0.7f, 93}},
    {.partition = 2, .at = {19, 0.7f, 103}},
    {.partition = 2, .at = {19, 0.7f, 107}},
    {.partition = 3, .kind = Medium, .at = {21, 0.7f, 116}},
    {.partition = 3, .at = {22, 0.7f, 124}},
    {.partition = 3, .at = {20, 0.7f, 127}},
    {.partition = 3, .at = {22, 0.7f, 130}},
    {.partition = 4, .at = {21, 7, 146}, .ref = 7},
    {.partition = 4, .at = {21, 7, 154.5f}, .ref = 7},
    {.partition = 5, .at = {21, 7, 165}, .ref = 7},
    {.partition = 5, .at = {21, 7, 173.5f}, .ref = 7},
    {.partition = 5, .kind = Large, .at = {21, 7, 182}, .ref = 7},
};

// Small negative energies, with the carriers that hold formations of them.
constexpr NegativeRow negative[] = {
    {.partition = 0, .step = Carrier, .at = {13, 1, 36}, .flags = 1},  // carrier 0
    {.partition = 0, .step = Formation, .carrier = 0, .formation = 12},
    {.partition = 0, .step = Carrier, .at = {23, 1, 58}, .flags = 1},  // carrier 1
    {.partition = 0, .step = Formation, .carrier = 1, .formation = 12},
    {.partition = 1, .at = {18, 0.7f, 70}},
    {.partition = 1, .at = {20, 0.7f, 70}},
    {.partition = 1, .at = {22, 0.7f, 70}},
    {.partition = 1, .at = {20, 0.7f, 75}},
    {.partition = 1, .at = {22, 0.7f, 75}},
    {.partition = 1, .at = {24, 0.7f, 75}},
    {.partition = 1, .at = {18, 0.7f, 80}},
    {.partition = 1, .at = {24, 0.7f, 80}},
    {.partition = 2, .step = Carrier, .at = {20.5f, 1, 93}, .flags = 1},  // carrier 2
    {.partition = 2, .step = Formation, .carrier = 2, .formation = 13},
    {.partition = 2, .step = Carrier, .at = {21.5f, 1, 93}, .flags = 1},  // carrier 3
    {.partition = 2, .step = Formation, .carrier = 3, .formation = 14},
    {.partition = 2, .at = {21, 0.7f, 102}},
    {.partition = 2, .at = {21, 0.7f, 104}},
    {.partition = 2, .at = {21, 0.7f, 106}},
    {.partition = 2, .at = {21, 0.7f, 108}},
    {.partition = 3, .step = Carrier, .at = {20.5f, 1, 116}, .flags = 1},  // carrier 4
    {.partition = 3, .step = Formation, .carrier = 4, .formation = 13},
    {.partition = 3, .step = Carrier, .at = {21.5f, 1, 116}, .flags = 1},  // carrier 5
    {.partition = 3, .step = Formation, .carrier = 5, .formation = 14},
    {.partition = 4, .step = Carrier, .at = {10, 7, 149}, .flags = 1},  // carrier 6
    {.partition = 4, .step = Formation, .carrier = 6, .formation = 5},
    {.partition = 4, .step = Carrier, .at = {32, 7, 160}, .flags = 1},  // carrier 7
    {.partition = 4, .step = Formation, .carrier = 7, .formation = 5},
    {.partition = 5, .step = Carrier, .at = {21, 7, 170}, .flags = 1},  // carrier 8
    {.partition = 5, .step = Formation, .carrier = 8, .formation = 15},
    {.partition = 5, .step = Carrier, .at = {21, 11, 177}, .flags = 1},  // carrier 9
    {.partition = 5, .step = Formation, .carrier = 9, .formation = 15},
    {.partition = 7, .at = {26, 1, 226}, .ref = 1},
    {.partition = 7, .at = {16, 1, 226}, .ref = 1},
    {.partition = 7, .at = {16, 10, 226}, .ref = 10},
    {.partition = 7, .at = {26, 10, 226}, .ref = 10},
    {.partition = 7, .at = {26, 1, 236}, .ref = 1},
    {.partition = 7, .at = {16, 1, 236}, .ref = 1},
    {.partition = 7, .at = {16, 10, 236}, .ref = 10},
    {.partition = 7, .at = {26, 10, 236}, .ref = 10},
    {.partition = 7, .at = {26, 1, 246}, .ref = 1},
    {.partition = 7, .at = {16, 1, 246}, .ref = 1},
    {.partition = 7, .at = {16, 10, 246}, .ref = 10},
    {.partition = 7, .at = {26, 10, 246}, .ref = 10},
    {.partition = 7, .at = {36, 1, 236}, .ref = 1},
    {.partition = 7, .at = {36, 10, 236}, .ref = 10},
    {.partition = 7, .at = {36, 1, 246}, .ref = 1},
    {.partition = 7, .at = {36, 10, 246}, .ref = 10},
    {.partition = 7, .at = {36, 1, 256}, .ref = 1},
    {.partition = 7, .at = {26, 1, 256}, .ref = 1},
    {.partition = 7, .at = {26, 10, 256}, .ref = 10},
    {.partition = 7, .at = {36, 10, 256}, .ref = 10},
    {.partition = 7, .at = {36, 1, 266}, .ref = 1},
    {.partition = 7, .at = {26, 1, 266}, .ref = 1},
    {.partition = 7, .at = {26, 10, 266}, .ref = 10},
    {.partition = 7, .at = {36, 10, 266}, .ref = 10},
    {.partition = 7, .at = {36, 1, 276}, .ref = 1},
    {.partition = 7, .at = {26, 1, 276}, .ref = 1},
    {.partition = 7, .at = {26, 10, 276}, .ref = 10},
    {.partition = 7, .at = {36, 10, 276}, .ref = 10},
};

// Pad 2 stands at z = 133, two short of the wall that closes the corridor at 135, and leads up to
// the bridge at height 7. Pad 5 is turned by 45 degrees because pad 6 lies ten further on in both
// x and z, from {21, 231} to {31, 241}. Both are centred among the negative energies of partition
// 7, pad 5 between x = 16 and 26 and pad 6 between 26 and 36, so moving either pad means moving
// the energies around it. Pad 7 comes after the last of them, at z = 276, and turns towards the
// goal at {46, 313}.
constexpr Pad pads[] = {
    {.at = {21, 1, 16}, .partition = 0},              // pad 0
    {.at = {21, 1, 43}, .partition = 0},              // pad 1
    {.at = {21, 1, 133}, .partition = 3},             // pad 2
    {.at = {21, 8, 186}, .partition = 5},             // pad 3
    {.at = {21, 8, 211}, .partition = 6},             // pad 4
    {.at = {21, 8, 231}, .yaw = 45, .partition = 7},  // pad 5
    {.at = {31, 8, 241}, .partition = 7},             // pad 6
    {.at = {31, 8, 291}, .yaw = 45, .partition = 7},  // pad 7
};

// The first two bridges make one walkway along z. The one at 150 leaves out its Back side and the
// one at 175.6 its Front, a matching pair, so neither should get its missing side back alone. They
// arrive separately, in partitions 4 and 5: the checkpoint at z = 155 brings in the second while
// the player is on the first. A new length, the second scale number, also calls for a new distance
// between the centres, now 25.6. Group 1 is placed at height -1, eight below group 0, and its z of
// 210.4 is nearly that of pad 4 at 211.
constexpr BridgeRow bridges[] = {
    {.at = {21, 7, 150}, .rot = {90, 0, 0}, .scale = {2, 10, 1}, .sides = kAllButBack, .partition = 4},
    {.at = {21, 7, 175.6f}, .rot = {90, 0, 0}, .scale = {2, 10, 1}, .sides = kAllButFront, .partition = 5},
    {.step = ListedBridge,
     .at = {21, 7, 204},
     .rot = {90, 0, 0},
     .scale = {1, 3, 1},
     .sides = kAllSides,
     .partition = 6},  // group 0
    {.step = ListedBridge,
     .at = {21, -1, 210.4f},
     .rot = {90, 0, 0},
     .scale = {1, 2, 1},
     .sides = kAllButFront,
     .partition = 6},  // group 1
};

// Nothing but the .partition number ties the tables together: the walls, energies, pads and
// bridges of one stage carry the same value, so renumbering a stage has to reach all of them,
// along with builds, the checkpoints and the switch partition in setup. Carriers are found by
// position instead. Carrier 6 is the seventh Carrier row in negative, and removing an earlier one
// would leave the Formation rows after it pointing one carrier too far.
constexpr LevelLayout layout = {
    .setup = setup,
    .checkpoints = checkpoints,
    .walls = walls,
    .builds = builds,
    .positive = positive,
    .negative = negative,
    .pads = pads,
    .bridges = bridges,
};

}  // namespace

const LevelLayout& Level07() {
    // No copy is made: callers get the one constant object, which lives as long as the program, so
    // they may keep the reference.
    return layout;
}

// clang-format on
}  // namespace game::layouts
