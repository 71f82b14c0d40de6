// Level 29: a course of 266 along the big mirror, in 3 partitions.

#include "game/levels/illusion/layouts/CourseRows.h"

namespace game::course {
namespace {

using enum Put;
using enum Ring;
using enum Energies;

// Holds one level as compile-time data: tables of pieces for three partitions, joined in one Level
// that callers read through a const reference. Carriers are numbered across tables in placing
// order, and riders name them by that number. The dynamic table gives carrier 0 with the level,
// the partition 2 build pieces give 1 and 2, and the negative table then gives 3 to 6. A carrier
// added to an earlier table moves the numbers in the later ones, so the on values must be changed
// along with it.
constexpr Setup setup = {
    .time = 180, .partitions = 3, .mirrorLength = 266, .goalZ = 284, .stars = {8, 17, 26}};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {{92, 8, 50}};

// Partitions 0 and 1, placed with the level after the big mirror.
constexpr Piece fixed[] = {
    WallPair(12, 25, 0),
    WallAcross(37, 0),
};

// Negative energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece negative[] = {
    // partition 0
    {.put = Negative, .at = {92, 0.7f, 23}},
    {.put = Negative, .at = {96, 0.7f, 23}},
    {.put = Negative, .at = {93, 0.7f, 26}},
    {.put = Negative, .at = {97, 0.7f, 26}},
    {.put = Negative, .at = {94, 0.7f, 29}},
    {.put = Negative, .at = {98, 0.7f, 29}},
    // partition 2
    // carrier 3
    {.put = Carrier, .at = {95, 9, 89.5f}, .partition = 2, .flags = 1},
    {.put = Negative, .at = {0, 0, -2}, .partition = 2, .on = 3},
    {.put = Negative, .at = {0, 0, 2}, .partition = 2, .on = 3},
    // carrier 4
    {.put = Carrier, .at = {95, 9, 89.5f}, .partition = 2, .flags = 1},
    {.put = Negative, .at = {-2, 0, -2}, .partition = 2, .on = 4},
    {.put = Negative, .at = {-2, 0, 0}, .partition = 2, .on = 4},
    {.put = Negative, .at = {-2, 0, 2}, .partition = 2, .on = 4},
    {.put = Negative, .at = {2, 0, -2}, .partition = 2, .on = 4},
    {.put = Negative, .at = {2, 0, 0}, .partition = 2, .on = 4},
    {.put = Negative, .at = {2, 0, 2}, .partition = 2, .on = 4},
    // carrier 5
    {.put = Carrier, .at = {95, 8, 230}, .partition = 2},
    {.put = Negative, .at = {-1, 1, 0}, .partition = 2, .on = 5},
    {.put = Negative, .at = {1, -1, 0}, .partition = 2, .on = 5},
    // carrier 6
    {.put = Carrier, .at = {105, 8, 240}, .partition = 2},
    {.put = Negative, .at = {-1, 1, 0}, .partition = 2, .on = 6},
    {.put = Negative, .at = {1, -1, 0}, .partition = 2, .on = 6},
    {.put = Negative, .at = {93, 0.7f, 129}, .partition = 2, .ref = 7.5f},
    {.put = Negative, .at = {93, 0.7f, 132}, .partition = 2, .ref = 7.5f},
    {.put = Negative, .at = {93, 0.7f, 135}, .partition = 2, .ref = 7.5f},
    {.put = Negative, .at = {103, 0.7f, 129}, .partition = 2, .ref = 7.5f},
    {.put = Negative, .at = {103, 0.7f, 132}, .partition = 2, .ref = 7.5f},
    {.put = Negative, .at = {103, 0.7f, 135}, .partition = 2, .ref = 7.5f},
    {.put = Negative, .at = {103, 0.7f, 198}, .partition = 2, .ref = 7.5f},
    {.put = Negative, .at = {94, 0.7f, 150}, .partition = 2, .ref = 7.5f},
    {.put = Negative, .at = {94, 0.7f, 153}, .partition = 2, .ref = 7.5f},
    {.put = Negative, .at = {94, 0.7f, 156}, .partition = 2, .ref = 7.5f},
    {.put = Negative, .at = {104, 0.7f, 161}, .partition = 2, .ref = 7.5f},
    {.put = Negative, .at = {104, 0.7f, 164}, .partition = 2, .ref = 7.5f},
    {.put = Negative, .at = {104, 0.7f, 167}, .partition = 2, .ref = 7.5f},
    {.put = Negative, .at = {105, 0.7f, 182}, .partition = 2, .ref = 7.5f},
    {.put = Negative, .at = {105, 0.7f, 196}, .partition = 2, .ref = 7.5f},
    {.put = Negative, .at = {107, 0.7f, 184}, .partition = 2, .ref = 7.5f},
    {.put = Negative, .at = {109, 0.7f, 186}, .partition = 2, .ref = 7.5f},
    {.put = Negative, .at = {101, 0.7f, 200}, .partition = 2, .ref = 7.5f},
    {.put = Negative, .at = {107, 0.7f, 210}, .partition = 2, .ref = 6},
    {.put = Negative, .at = {107, 0.7f, 210}, .partition = 2, .ref = 7.5f},
    {.put = Negative, .at = {97, 0.7f, 220}, .partition = 2, .ref = 6},
    {.put = Negative, .at = {97, 0.7f, 220}, .partition = 2, .ref = 7.5f},
};

// Positive energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece positive[] = {
    // partition 0
    {.put = Small, .at = {106, 0.7f, 23}},
    {.put = Medium, .at = {105, 0.7f, 26}},
    {.put = Small, .at = {104, 0.7f, 29}},
    // partition 1
    {.put = Small, .at = {93.5f, 0.7f, 53.5f}, .partition = 1, .ref = 7},
    {.put = Small, .at = {93.5f, 0.7f, 55.5f}, .partition = 1, .ref = 7},
    {.put = Small, .at = {103.5f, 0.7f, 59.5f}, .partition = 1, .ref = 7},
    {.put = Small, .at = {103.5f, 0.7f, 61.5f}, .partition = 1, .ref = 7},
    // partition 2
    {.put = Large, .at = {105, 0.7f, 89.5f}, .partition = 2, .ref = 8},
    {.put = Medium, .at = {95, 0.7f, 250}, .partition = 2, .ref = 8.5f},
    {.put = Large, .at = {102, 0.7f, 250}, .partition = 2, .ref = 8.5f},
};

// Every pad of the level, made with it.
constexpr Piece pads[] = {
    {.put = Pad, .at = {95, 1, 35}},
    {.put = Pad, .at = {103.5f, 8, 65}, .partition = 1},
    {.put = Pad, .at = {95, 9, 99}, .partition = 1},
    {.put = Pad, .at = {108, 9, 250}, .rot = {0, -45, 0}, .partition = 2},
};

// Every switch of the level, made with it: simple ones first.
constexpr Piece switches[] = {
    {.put = SimpleSwitch, .at = {93.5f, 8, 57.5f}, .partition = 1},
    {.put = SimpleSwitch, .at = {98, 9.5f, 114}, .partition = 2},
};

// Carriers, bridges, fences and the end plates, made with the level.
constexpr Piece dynamic[] = {
    {.put = Carrier, .at = {92, 8, 57.5f}, .partition = 1, .flags = 1},
    {.put = Organ, .at = {0, 0, 0}, .scale = {1, 1, 16}, .on = 0},
    {.put = Fence, .at = {0, 0.5f, 0}, .rot = {0, 0, 90}, .scale = {0.0005f, 4, 16}, .on = 0},
    {.put = Fence, .at = {0, -0.5f, 0}, .rot = {0, 0, 90}, .scale = {0.0005f, 4, 16}, .on = 0},
    {.put = Fence, .at = {0, 0, -8}, .rot = {0, 90, 0}, .scale = {0.0005f, 4, 4}, .on = 0},
    {.put = Fence, .at = {0, 0, 8}, .rot = {0, 90, 0}, .scale = {0.0005f, 4, 4}, .on = 0},
    {.put = Bridge,
     .at = {95, 8, 89.5f},
     .rot = {90, 0, 0},
     .scale = {4, 8, 1},
     .partition = 2,
     .sides = kAllSides},
    Plate({90.45f, 1, 270.1f}, 2),
    Plate({109.55f, 1, 270.1f}, 2),
};

// What each partition build places before its energies, in order.
constexpr Piece buildPieces[] = {
    // partition 2
    {.put = Carrier, .at = {95, 8, 114}, .partition = 2, .flags = 1},
    {.put = Organ, .at = {0, 0, 0}, .scale = {6, 1, 1}, .partition = 2, .on = 1},
    {.put = Fence, .at = {-3, 0, 0}, .scale = {0.0005f, 4, 4}, .partition = 2, .on = 1},
    {.put = Fence, .at = {3, 0, 0}, .scale = {0.0005f, 4, 4}, .partition = 2, .on = 1},
    {.put = Fence, .at = {0, 0, -0.5f}, .rot = {0, 90, 0}, .scale = {0.0005f, 4, 6}, .partition = 2, .on = 1},
    {.put = Fence, .at = {0, 0, 0.5f}, .rot = {0, 90, 0}, .scale = {0.0005f, 4, 6}, .partition = 2, .on = 1},
    {.put = Carrier, .at = {105, 8, 114}, .partition = 2, .flags = 1},
    {.put = Organ, .at = {0, 0, 0}, .scale = {6, 1, 1}, .partition = 2, .on = 2},
    {.put = Fence, .at = {-3, 0, 0}, .scale = {0.0005f, 4, 4}, .partition = 2, .on = 2},
    {.put = Fence, .at = {3, 0, 0}, .scale = {0.0005f, 4, 4}, .partition = 2, .on = 2},
    {.put = Fence, .at = {0, 0, -0.5f}, .rot = {0, 90, 0}, .scale = {0.0005f, 4, 6}, .partition = 2, .on = 2},
    {.put = Fence, .at = {0, 0, 0.5f}, .rot = {0, 90, 0}, .scale = {0.0005f, 4, 6}, .partition = 2, .on = 2},
    GatePair(274, 2),
    WallAcross(262, 2),
    WallPair(262, 25, 2),
    WallAcross(287, 2),
};

// Partition 2 is the one built later, when checkpoint 0 asks for it, and every row in buildPieces
// carries that partition number. Those rows go in before the energies, which the numbering relies
// on: the two carriers at z 114 must become 1 and 2 so that the first negative carrier is 3. If
// the negatives went first, their own carriers would take 1 to 4, and riders with on = 3 would sit
// on the wrong one.
constexpr Build builds[] = {
    {.partition = 2, .energies = NegativeThenPositive, .airWall = kSunkAirWall},
};

// C++ wants designated initializers in the order the fields are declared, so this list says
// nothing about placing order: dynamic comes after negative here, yet its carrier is number 0.
// Some rows look like duplicates but are not. Carriers 3 and 4 share the point {95, 9, 89.5}, and
// their riders fill different cells: two at x 95, six at x 93 and 97, over z 87.5 to 91.5.
// Likewise the paired negatives at z 210 and at z 220 differ only in ref, 6 against 7.5.
constexpr Level level = {
    .setup = setup,
    .checkpoints = checkpoints,
    .fixed = fixed,
    .negative = negative,
    .positive = positive,
    .pads = pads,
    .switches = switches,
    .dynamic = dynamic,
    .builds = builds,
    .buildPieces = buildPieces,
};

}  // namespace

// Gives the rest of the program its only way to this data, since the tables above have internal
// linkage. Each call returns the same object and does no building, so it is cheap to call again
// and two results can be compared by address.
const Level& Level29() {
    // Returning a reference works because level is at namespace scope. Moved into the function as
    // a plain local, it would be gone by the time the caller read it.
    return level;
}

}  // namespace game::course
