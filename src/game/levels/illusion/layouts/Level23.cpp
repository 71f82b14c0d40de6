// Level 23: a course of 215 along the big mirror, in 3 partitions.

#include "game/levels/illusion/layouts/CourseRows.h"

namespace game::course {
namespace {

using enum Put;
using enum Ring;
using enum Energies;

// Describes one level purely as constant tables, with no logic of its own, and hands them out
// bundled through a single accessor. Rows in fixed, pads and dynamic go in with the level, while
// buildPieces and the energies tagged partition 2 belong to the build listed in builds. Carrier
// numbers tie the tables together: a row with .on sits on that carrier, and its .at is an offset
// from it. Carrier rows hold no number themselves, so the count runs on across tables: 0 to 3 in
// negative, 4 in dynamic, 5 and 6 in buildPieces.
constexpr Setup setup = {
    .time = 150, .partitions = 3, .mirrorLength = 215, .goalZ = 233, .stars = {4, 14, 20}};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {{95, 8, 99}};

// Partitions 0 and 1, placed with the level after the big mirror.
constexpr Piece fixed[] = {
    WallPair(12, 25, 0),
    WallAcross(37, 0),
};

// Negative energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece negative[] = {
    // partition 0
    // carrier 0
    {.put = Carrier, .at = {95, 6.5f, 52}, .rot = {0, 0, 160}},
    {.put = Negative, .on = 0, .ring = Upright10, .radius = 3},
    // carrier 1
    {.put = Carrier, .at = {105, 6.5f, 57}, .rot = {0, 0, 250}},
    {.put = Negative, .on = 1, .ring = Upright10, .radius = 3},
    // carrier 2
    {.put = Carrier, .at = {95, 6.5f, 72}},
    {.put = Negative, .on = 2, .ring = Upright10, .radius = 3},
    // carrier 3
    {.put = Carrier, .at = {105, 6.5f, 77}},
    {.put = Negative, .on = 3, .ring = Upright10, .radius = 3},
    {.put = Negative, .at = {109, 0.7f, 23}},
    {.put = Negative, .at = {109, 0.7f, 33}},
    {.put = Negative, .at = {101, 0.7f, 28}},
    // partition 1
    {.put = Negative, .at = {94, 0.7f, 102}, .partition = 1, .ref = 8},
    {.put = Negative, .at = {94, 0.7f, 108}, .partition = 1, .ref = 8},
    {.put = Negative, .at = {96, 0.7f, 102}, .partition = 1, .ref = 8},
    {.put = Negative, .at = {96, 0.7f, 108}, .partition = 1, .ref = 8},
    // partition 2
    {.put = Negative, .at = {93, 0.7f, 131}, .partition = 2, .ref = 8.5f},
    {.put = Negative, .at = {95, 0.7f, 131}, .partition = 2, .ref = 8.5f},
    {.put = Negative, .at = {97, 0.7f, 131}, .partition = 2, .ref = 8.5f},
    {.put = Negative, .at = {106.5f, 0.7f, 136}, .partition = 2, .ref = 5},
    {.put = Negative, .at = {106.5f, 0.7f, 136}, .partition = 2, .ref = 7},
    {.put = Negative, .at = {106.5f, 0.7f, 136}, .partition = 2, .ref = 9},
    {.put = Negative, .at = {107, 0.7f, 142}, .partition = 2, .ref = 5.5f},
    {.put = Negative, .at = {105, 0.7f, 142}, .partition = 2, .ref = 5.5f},
    {.put = Negative, .at = {103, 0.7f, 142}, .partition = 2, .ref = 5.5f},
    {.put = Negative, .at = {96.5f, 0.7f, 147}, .partition = 2, .ref = 5},
    {.put = Negative, .at = {96.5f, 0.7f, 147}, .partition = 2, .ref = 7},
    {.put = Negative, .at = {96.5f, 0.7f, 147}, .partition = 2, .ref = 9},
    {.put = Negative, .at = {93.5f, 0.7f, 176}, .partition = 2, .ref = 7},
    {.put = Negative, .at = {95, 0.7f, 176}, .partition = 2, .ref = 5.5f},
    {.put = Negative, .at = {96.5f, 0.7f, 176}, .partition = 2, .ref = 7},
    {.put = Negative, .at = {96.5f, 0.7f, 184}, .partition = 2, .ref = 7},
    {.put = Negative, .at = {105, 0.7f, 180}, .partition = 2, .ref = 5.5f},
    {.put = Negative, .at = {105, 0.7f, 180}, .partition = 2, .ref = 8.5f},
    {.put = Negative, .at = {106.5f, 0.7f, 180}, .partition = 2, .ref = 7},
    {.put = Negative, .at = {95, 0.7f, 184}, .partition = 2, .ref = 5.5f},
    {.put = Negative, .at = {95, 0.7f, 184}, .partition = 2, .ref = 8.5f},
};

// Positive energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece positive[] = {
    // partition 0
    {.put = Small, .at = {93, 0.7f, 23}},
    {.put = Small, .at = {97, 0.7f, 28}},
    {.put = Small, .at = {93, 0.7f, 33}},
    // partition 1
    {.put = Small, .at = {95, 0.7f, 63}, .partition = 1, .ref = 8.5f},
    {.put = Medium, .at = {105, 0.7f, 67}, .partition = 1, .ref = 8.5f},
    {.put = Small, .at = {95, 0.7f, 104}, .partition = 1, .ref = 8},
    {.put = Medium, .at = {105, 0.7f, 106}, .partition = 1, .ref = 8},
    // partition 2
    {.put = Small, .at = {95, 0.7f, 176}, .partition = 2, .ref = 8.5f},
    {.put = Medium, .at = {96.5f, 0.7f, 180}, .partition = 2, .ref = 7},
    {.put = Large, .at = {106.5f, 0.7f, 184}, .partition = 2, .ref = 7},
};

// Every pad of the level, made with it.
constexpr Piece pads[] = {
    {.put = Pad, .at = {105, 1, 35}},
    {.put = Pad, .at = {95, 9.5f, 84}, .partition = 1},
    {.put = Pad, .at = {105, 9.5f, 110}, .partition = 2},
    {.put = Pad, .at = {95, 9.5f, 153}, .partition = 2},
    {.put = Pad, .at = {95, 9.5f, 192}, .partition = 2},
};

// Carriers, bridges, fences and the end plates, made with the level.
constexpr Piece dynamic[] = {
    {.put = Bridge,
     .at = {95, 8, 104.5f},
     .rot = {90, 0, 0},
     .scale = {1, 5, 1},
     .partition = 1,
     .sides = kAllSides},
    {.put = Carrier, .at = {95, 8, 65}, .partition = 1, .flags = 1},
    {.put = Organ, .at = {0, 0, 0}, .scale = {1, 1, 40}, .on = 4},
    {.put = Fence, .at = {-0.75f, 0, 0}, .scale = {0.0005f, 4, 40}, .on = 4},
    {.put = Fence, .at = {0.75f, 0, 0}, .scale = {0.0005f, 4, 40}, .on = 4},
    {.put = Fence, .at = {0, 0, -20}, .rot = {0, 90, 0}, .scale = {0.0005f, 4, 4}, .on = 4},
    {.put = Fence, .at = {0, 0, 20}, .rot = {0, 90, 0}, .scale = {0.0005f, 4, 4}, .on = 4},
    Plate({90.45f, 1, 219.1f}, 2),
    Plate({109.55f, 1, 219.1f}, 2),
};

// What each partition build places before its energies, in order.
constexpr Piece buildPieces[] = {
    // partition 2
    {.put = Carrier, .at = {95, 8, 139}, .partition = 2, .flags = 1},
    {.put = Organ, .at = {0, 0, 0}, .scale = {1, 1, 30}, .partition = 2, .on = 5},
    {.put = Fence, .at = {-0.75f, 0, 0}, .scale = {0.0005f, 4, 30}, .partition = 2, .on = 5},
    {.put = Fence, .at = {0.75f, 0, 0}, .scale = {0.0005f, 4, 30}, .partition = 2, .on = 5},
    {.put = Fence, .at = {0, 0, -15}, .rot = {0, 90, 0}, .scale = {0.0005f, 4, 4}, .partition = 2, .on = 5},
    {.put = Fence, .at = {0, 0, 15}, .rot = {0, 90, 0}, .scale = {0.0005f, 4, 4}, .partition = 2, .on = 5},
    {.put = Carrier, .at = {95, 8, 180}, .partition = 2, .flags = 1},
    {.put = Organ, .at = {0, 0, 0}, .scale = {1, 1, 25}, .partition = 2, .on = 6},
    {.put = Fence, .at = {-0.75f, 0, 0}, .scale = {0.0005f, 4, 25}, .partition = 2, .on = 6},
    {.put = Fence, .at = {0.75f, 0, 0}, .scale = {0.0005f, 4, 25}, .partition = 2, .on = 6},
    {.put = Fence,
     .at = {0, 0, -12.5f},
     .rot = {0, 90, 0},
     .scale = {0.0005f, 4, 4},
     .partition = 2,
     .on = 6},
    {.put = Fence, .at = {0, 0, 12.5f}, .rot = {0, 90, 0}, .scale = {0.0005f, 4, 4}, .partition = 2, .on = 6},
    GatePair(223, 2),
    WallAcross(211, 2),
    WallPair(211, 25, 2),
    WallAcross(236, 2),
};

// Partition 2 pairs with checkpoint 0 by the k + 2 rule, so a fourth partition needs a second
// checkpoint and a second row here, besides a higher count in setup. The two organs of this build
// reach half their z scale either side of their carrier: 139 with length 30 spans 124 to 154, and
// 180 with length 25 spans 167.5 to 192.5. The pads at 153 and 192 stand just inside those far
// ends but live in another table, so moving a carrier means moving its pad as well.
constexpr Build builds[] = {
    {.partition = 2, .energies = NegativeThenPositive, .airWall = kSunkAirWall},
};

// Designated initialisers must follow the declaration order of the members, so a table added here
// has to go in its proper place. The switches member is left out and keeps its default, as this
// level has no switch. Some values in the tables depend on each other: with goalZ 233 the gates
// stand at 223, and the closing walls start at 211 and run 25 to meet the cross wall at 236.
// Negatives that share {106.5, 0.7, 136} are not duplicates, because their ref is 5, 7 and 9.
constexpr Level level = {
    .setup = setup,
    .checkpoints = checkpoints,
    .fixed = fixed,
    .negative = negative,
    .positive = positive,
    .pads = pads,
    .dynamic = dynamic,
    .builds = builds,
    .buildPieces = buildPieces,
};

}  // namespace

// The tables above have internal linkage, which lets each layout reuse names such as setup and
// fixed without a clash, so this function is the way to reach them from outside. It returns a
// reference to a constant with static storage, so callers may keep it for the whole run and must
// not free it. Being constexpr, the data is ready before any dynamic initialisation runs.
const Level& Level23() {
    return level;
}

}  // namespace game::course
