// Level 1. The first walk: a fenced start corridor with two narrows, three raised bridge groups, pads and
// switches, and the goal box at the far end of partition 5.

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

// Six partitions means numbers 0 to 5. The first two are placed with the level, so four
// checkpoints ask for the rest: checkpoint 0 for partition 2, checkpoint 3 for partition 5. Adding
// a partition therefore means changing this count together with the checkpoint and build lists.
// The air wall leaves its yaw at 0, which sets it across the corridor, one unit past where the
// first rails start at z 5.
constexpr Setup setup = {
    .timeLimit = 150,
    .partitions = 6,
    .stars = {.one = 5, .two = 11, .three = 17},
    .firstAirWall = {.at = {21, 0.75f, 6}, .scale = {1.5f, 1, 1}},
    .puzzleSwitch = {46.5f, 1, 116},
    .puzzleSwitchPartition = 4,
    .goal = {55, 1.97f, 203},
};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {
    {21, 0, 48},
    {57, 0, 51},
    {46, 0, 74},
    {46, 0, 119},
};

// Yaw 0 runs towards +z, 90 towards +x, -90 towards -x and 180 towards -z. The goal box in
// partition 5 shows all four: (52, 196) to (58, 196), on to (58, 206), back to (52, 206) and down
// to (52, 196). Where the course turns, the inner rail is shorter: in partition 1 the rail at x 18
// runs to z 54 but the one at x 24 stops at z 48, so the way east stays open. The narrows cut a
// corridor 6 wide to about 2, their rails overlapping by 0.05 to 0.1.
constexpr Wall walls[] = {
    // partition 0, placed with the level
    {.kind = Plain, .from = {18, 0.7f, 5}, .length = 12},
    {.kind = Plain, .from = {24, 0.7f, 5}, .length = 12},
    {.kind = Plain, .from = {17.95f, 0.7f, 17}, .yaw = 90, .length = 2},
    {.kind = Plain, .from = {24.05f, 0.7f, 17}, .yaw = -90, .length = 2},
    {.kind = Plain, .from = {19.9f, 0.7f, 16.95f}, .length = 2},
    {.kind = Plain, .from = {22, 0.7f, 16.95f}, .length = 2},
    {.kind = Plain, .from = {19.95f, 0.7f, 18.95f}, .yaw = -90, .length = 2},
    {.kind = Plain, .from = {21.95f, 0.7f, 18.95f}, .yaw = 90, .length = 2},
    {.kind = Plain, .from = {18, 0.7f, 19}, .length = 12},
    {.kind = Plain, .from = {24, 0.7f, 19}, .length = 12},
    {.kind = Plain, .from = {17.95f, 0.7f, 31}, .yaw = 90, .length = 2},
    {.kind = Plain, .from = {24.05f, 0.7f, 31}, .yaw = -90, .length = 2},
    {.kind = Plain, .from = {19.9f, 0.7f, 30.95f}, .length = 2},
    {.kind = Plain, .from = {22, 0.7f, 30.95f}, .length = 2},
    {.kind = Plain, .from = {19.95f, 0.7f, 32.95f}, .yaw = -90, .length = 2},
    {.kind = Plain, .from = {21.95f, 0.7f, 32.95f}, .yaw = 90, .length = 2},
    // partition 1, placed with the level
    {.kind = StarOne, .from = {18, 0.7f, 33}, .length = 21, .partition = 1},
    {.kind = StarOne, .from = {24, 0.7f, 33}, .length = 15, .partition = 1},
    // partition 2
    {.kind = StarOne, .from = {18, 0.7f, 54}, .yaw = 90, .length = 40, .partition = 2},
    {.kind = StarOne, .from = {24, 0.7f, 48}, .yaw = 90, .length = 40, .partition = 2},
    {.kind = StarOne, .from = {58, 0.7f, 54}, .length = 5, .partition = 2},
    {.kind = StarOne, .from = {64, 0.7f, 48}, .length = 11, .partition = 2},
    {.kind = Plain, .from = {64, 0.7f, 59}, .yaw = -90, .length = 6, .partition = 2},
    // partition 3
    {.kind = Plain, .from = {64, 0.7f, 69}, .length = 5, .partition = 3},
    {.kind = StarOne, .from = {64, 0.7f, 69}, .yaw = -90, .length = 20, .partition = 3},
    {.kind = StarOne, .from = {64, 0.7f, 74}, .yaw = -90, .length = 15, .partition = 3},
    {.kind = StarOne, .from = {44, 0.7f, 69}, .length = 28, .partition = 3},
    {.kind = Plain, .from = {49, 0.7f, 74}, .length = 15, .partition = 3},
    // partition 4
    {.kind = Plain, .from = {49, 0.7f, 89}, .yaw = 90, .length = 3, .partition = 4},
    {.kind = Plain, .from = {52, 0.7f, 89}, .length = 3, .partition = 4},
    {.kind = Plain, .from = {52, 0.7f, 92}, .yaw = -90, .length = 3, .partition = 4},
    {.kind = StarOne, .from = {49, 0.7f, 92}, .length = 5, .partition = 4},
    {.kind = Plain, .from = {49, 0.7f, 97}, .yaw = -90, .length = 5, .partition = 4},
    {.kind = Plain, .from = {49, 0.7f, 109}, .yaw = -90, .length = 5, .partition = 4},
    {.kind = StarOne, .from = {44, 0.7f, 109}, .length = 10, .partition = 4},
    {.kind = StarOne, .from = {49, 0.7f, 109}, .length = 10, .partition = 4},
    {.kind = Plain, .from = {49, 0.7f, 119}, .yaw = -90, .length = 5, .partition = 4},
    // partition 5
    {.kind = StarOne, .from = {52, 0.7f, 196}, .yaw = 90, .length = 6, .partition = 5},
    {.kind = StarOne, .from = {58, 0.7f, 196}, .length = 10, .partition = 5},
    {.kind = StarOne, .from = {58, 0.7f, 206}, .yaw = -90, .length = 6, .partition = 5},
    {.kind = StarOne, .from = {52, 0.7f, 206}, .yaw = 180, .length = 10, .partition = 5},
};

// After its walls, each partition build places energies and may move the air wall.
constexpr Build builds[] = {
    {.partition = 2,
     .energies = PositiveOnly,
     .airWall = AirWall{.at = {21, 0.75f, 33}, .scale = {1.5f, 1, 1}}},
    {.partition = 3,
     .energies = PositiveOnly,
     .airWall = AirWall{.at = {25, 0.75f, 51}, .yaw = 90, .scale = {1.5f, 1, 1}}},
    {.partition = 4,
     .energies = PositiveOnly,
     .airWall = AirWall{.at = {59, 0.75f, 71}, .yaw = 90, .scale = {1.5f, 1, 1}}},
    {.partition = 5,
     .energies = PositiveOnly,
     .airWall = AirWall{.at = {46.5f, 0.75f, 110}, .scale = {1.5f, 1, 1}}},
};

// Rows without a kind are Small, and rows without a carrier hang in their partition. The partition
// decides when a row appears, not where: the first row of partition 5 shares x 46.5 and z 103 with
// the row of partition 4, but comes one build later. The last three rows sit halfway between pads,
// so they must move with them: pads 7 and 8 at (46.5, 138) and (55, 153) give (50.75, 145.5).
constexpr PositiveRow positive[] = {
    {.partition = 0, .at = {21, 0.7f, 17}},
    {.partition = 0, .at = {21, 0.7f, 22}},
    {.partition = 0, .at = {21, 0.7f, 27}},
    {.partition = 1, .at = {21, 0.7f, 35}},
    {.partition = 1, .at = {21, 0.7f, 40}},
    {.partition = 1, .at = {21, 0.7f, 45}},
    {.partition = 2, .at = {28, 0.7f, 49}},
    {.partition = 2, .at = {37.5f, 0.7f, 51}},
    {.partition = 2, .at = {51.5f, 0.7f, 51}},
    {.partition = 2, .at = {61, 0.7f, 53}},
    {.partition = 3, .at = {56, 0.7f, 73}},
    {.partition = 3, .at = {51, 0.7f, 73}},
    {.partition = 3, .at = {61, 0.7f, 73}},
    {.partition = 3, .at = {46.5f, 0.7f, 78}},
    {.partition = 3, .at = {46.5f, 0.7f, 82}},
    {.partition = 4, .at = {46.5f, 0.7f, 103}, .ref = 2.75f},
    {.partition = 5, .at = {46.5f, 4, 103}, .ref = 4},
    {.partition = 5, .at = {50.75f, 4, 145.5f}, .ref = 4},
    {.partition = 5, .at = {51, 4, 160.5f}, .ref = 4},
    {.partition = 5, .at = {51, 4, 175.5f}, .ref = 4},
};

// A pad's number is its place in this list, so a new pad belongs at the end unless everything that
// refers to later numbers changes too. Yaw is read as for the walls: pad 1 at 45 sends her towards
// +x and +z, pad 2 at 135 towards +x and -z. Pads 6 to 10 are 15 apart in z and swing from side to
// side in x, with the yaw of each aimed at the side of the next.
constexpr Pad pads[] = {
    {.at = {21, 1, 29}, .partition = 0},                 // pad 0
    {.at = {33, 1, 49}, .yaw = 45, .partition = 2},      // pad 1
    {.at = {47, 1, 53}, .yaw = 135, .partition = 2},     // pad 2
    {.at = {45, 1, 76}, .yaw = 45, .partition = 3},      // pad 3
    {.at = {48, 1, 80}, .yaw = -45, .partition = 3},     // pad 4
    {.at = {45, 1, 84}, .yaw = 45, .partition = 3},      // pad 5
    {.at = {46.5f, 3.75f, 123}, .partition = 4},         // pad 6
    {.at = {46.5f, 5, 138}, .yaw = 45, .partition = 5},  // pad 7
    {.at = {55, 5, 153}, .yaw = -45, .partition = 5},    // pad 8
    {.at = {47, 5, 168}, .yaw = 45, .partition = 5},     // pad 9
    {.at = {55, 5, 183}, .partition = 5},                // pad 10
};

// The puzzle switch is not in this list; it is part of the setup. Switch 1 stands at the centre of
// the 3 by 3 pocket that the first three walls of partition 4 make, entered through the gap in the
// x 49 rails between z 89 and z 92.
constexpr Switch switches[] = {
    {.at = {61, 1, 55}, .partition = 2},        // switch 0
    {.at = {50.5f, 1, 90.5f}, .partition = 4},  // switch 1
};

// Only the group rows here join the bridge-group list, so the transparent wall takes no index. A
// bridge that names a group is placed in that group's frame: the first ramp of group 0 starts at
// world z 64 - 4.78 = 59.22. Groups 0 and 1 are centred on the gaps in the floor rails, z 59 to 69
// and z 97 to 109, and have a ramp at each end. Group 2 has one ramp and a shorter landing, fenced
// on three sides. A group row placed earlier in the list would renumber the later groups.
constexpr BridgeRow bridges[] = {
    {.step = Group, .at = {61, -2.75f, 64}, .partition = 3},  // group 0
    {.at = {0, -1.28f, -4.777214f},
     .rot = {60, 0, 0},
     .scale = {1, 2, 1},
     .sides = kLeftAndRight,
     .group = 0},
    {.at = {0, 0, 0}, .rot = {90, 0, 0}, .scale = {1, 2, 1}, .sides = kLeftAndRight, .group = 0},
    {.at = {0, -1.28f, 4.775795f},
     .rot = {60, -180, 0},
     .scale = {1, 2, 1},
     .sides = kLeftAndRight,
     .group = 0},
    {.step = Group, .at = {46.5f, -2.75f, 103}, .partition = 4},  // group 1
    {.at = {0, -1.28f, -4.777214f},
     .rot = {60, 0, 0},
     .scale = {1, 2, 1},
     .sides = kLeftAndRight,
     .group = 1},
    {.at = {0, 0, 0}, .rot = {90, 0, 0}, .scale = {1, 2, 1}, .sides = kLeftAndRight, .group = 1},
    {.at = {0, -1.28f, 4.775795f},
     .rot = {60, -180, 0},
     .scale = {1, 2, 1},
     .sides = kLeftAndRight,
     .group = 1},
    {.step = Group, .at = {46.5f, -2.75f, 125}, .partition = 4},  // group 2
    {.at = {0, -1.28f, -4.777214f},
     .rot = {60, 0, 0},
     .scale = {1, 2, 1},
     .sides = kLeftAndRight,
     .group = 2},
    {.at = {0, 0, -1.28f}, .rot = {90, 0, 0}, .sides = kAllButFront, .group = 2},
    {.step = TransparentWall, .at = {61, 1, 74}, .scale = {4, 2, 0.1f}, .partition = 3},
};

// Each sign stands on the rail or wall line that she faces at a turn, near the middle of the
// corridor: sign 0 at x 21 lies between the rails at x 18 and 24, on the rail at z 54. If a corner
// moves, its sign has to move with it.
constexpr Sign signs[] = {
    {.at = {21, -1, 54}, .yaw = 180, .partition = 2},    // sign 0
    {.at = {64, -1, 50}, .yaw = 90, .partition = 2},     // sign 1
    {.at = {61, -1, 74}, .partition = 3},                // sign 2
    {.at = {44, -1, 71.5f}, .yaw = 90, .partition = 3},  // sign 3
};

// The negative energies and the list of pads to switch off are left out and so are empty. The
// builds match this by asking for positive energies only; negative rows added here would also need
// that setting changed. The spans only point at the arrays above, which live as long as the
// program.
constexpr LevelLayout layout = {
    .setup = setup,
    .checkpoints = checkpoints,
    .walls = walls,
    .builds = builds,
    .positive = positive,
    .pads = pads,
    .switches = switches,
    .bridges = bridges,
    .signs = signs,
};

}  // namespace

// The reference is to a constant with static storage, so pointers into the layout, such as the one
// to its setup, stay valid after the call.
const LevelLayout& Level01() {
    return layout;
}

// clang-format on
}  // namespace game::layouts
