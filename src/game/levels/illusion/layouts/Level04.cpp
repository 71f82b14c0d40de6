// Level 4: a course of 218 along the big mirror, in 4 partitions.

#include "game/levels/illusion/layouts/CourseRows.h"

namespace game::course {
namespace {

using enum Put;
using enum Ring;
using enum Energies;

constexpr Setup setup = {
    .time = 130, .partitions = 4, .mirrorLength = 218, .goalZ = 236, .stars = {7, 12, 17}};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {{95, 0, 85}, {95, 0, 182}};

// Partitions 0 and 1, placed with the level after the big mirror.
constexpr Piece fixed[] = {
    WallPair(12, 25, 0), WallPair(37, 25, 0), WallPair(62, 25, 1), WallPair(87, 25, 1), WallAcross(112, 1),
};

// Negative energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece negative[] = {
    // partition 0
    // carrier 0
    {.put = Carrier, .at = {107, 1, 36}, .flags = 1},
    {.put = Negative, .at = {-2, 0, 0}, .on = 0},
    {.put = Negative, .at = {0, 0, 0}, .on = 0},
    {.put = Negative, .at = {2, 0, 0}, .on = 0},
    // carrier 1
    {.put = Carrier, .at = {103, 1, 40}},
    {.put = Negative, .at = {-2, 0, 0}, .on = 1},
    {.put = Negative, .at = {0, 0, 0}, .on = 1},
    {.put = Negative, .at = {2, 0, 0}, .on = 1},
    // partition 1
    // carrier 2
    {.put = Carrier, .at = {106, 1, 66}, .partition = 1, .flags = 1},
    {.put = Negative, .partition = 1, .on = 2, .ring = Flat12, .radius = 2.25f},
    // carrier 3
    {.put = Carrier, .at = {96, 1, 75}, .partition = 1},
    {.put = Negative, .partition = 1, .on = 3, .ring = Flat12, .radius = 2.25f},
    // carrier 4
    {.put = Carrier, .at = {106, 1, 84}, .partition = 1},
    {.put = Negative, .partition = 1, .on = 4, .ring = Flat12, .radius = 2.25f},
    // partition 2
    {.put = Negative, .at = {91, 0.7f, 186}, .partition = 2},
    {.put = Negative, .at = {99, 0.7f, 186}, .partition = 2},
    {.put = Negative, .at = {93, 0.7f, 188}, .partition = 2},
    {.put = Negative, .at = {97, 0.7f, 188}, .partition = 2},
    {.put = Negative, .at = {101, 0.7f, 205}, .partition = 2},
    {.put = Negative, .at = {109, 0.7f, 205}, .partition = 2},
    {.put = Negative, .at = {103, 0.7f, 207}, .partition = 2},
    {.put = Negative, .at = {107, 0.7f, 207}, .partition = 2},
};

// Positive energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece positive[] = {
    // partition 0
    {.put = Small, .at = {95, 0.7f, 26}},
    {.put = Small, .at = {97, 0.7f, 29}},
    {.put = Small, .at = {104, 0.7f, 32}},
    {.put = Large, .at = {95, 0.7f, 38}},
    {.put = Small, .at = {94, 0.7f, 66}},
    // partition 1
    {.put = Small, .at = {104, 0.7f, 75}, .partition = 1},
    {.put = Medium, .at = {94, 0.7f, 84}, .partition = 1},
    // partition 2
    {.put = Small, .at = {95, 0.7f, 125}, .partition = 2, .ref = 3},
    {.put = Small, .at = {98, 0.7f, 145}, .partition = 2, .ref = 2},
    {.put = Small, .at = {92, 0.7f, 165}, .partition = 2, .ref = 3},
};

// Every pad of the level, made with it.
constexpr Piece pads[] = {
    {.put = Pad, .at = {95, 1, 47}},
    {.put = Pad, .at = {95, 1, 93}, .partition = 1},
    {.put = Pad, .at = {105, 1, 109}, .partition = 1},
    {.put = Pad, .at = {105, 4, 129}, .rot = {0, -45, 0}, .partition = 2},
    {.put = Pad, .at = {102, 3, 149}, .rot = {0, 45, 0}, .partition = 2},
    {.put = Pad, .at = {108, 4, 169}, .rot = {0, -45, 0}, .partition = 2},
    {.put = Pad, .at = {105, 1, 189}, .partition = 2},
    {.put = Pad, .at = {95, 1, 208}, .partition = 2},
};

// Carriers, bridges, fences and the end plates, made with the level.
constexpr Piece dynamic[] = {
    {.put = Bridge,
     .at = {95, 3, 125},
     .rot = {90, 0, 0},
     .scale = {1, 4, 1},
     .partition = 2,
     .sides = kAllSides},
    {.put = Bridge,
     .at = {98, 2, 145},
     .rot = {90, 0, 0},
     .scale = {1, 4, 1},
     .partition = 2,
     .sides = kAllSides},
    {.put = Bridge,
     .at = {92, 3, 165},
     .rot = {90, 0, 0},
     .scale = {1, 4, 1},
     .partition = 2,
     .sides = kAllSides},
    Plate({90.45f, 1, 222.1f}, 3),
    Plate({109.55f, 1, 222.1f}, 3),
};

// What each partition build places before its energies, in order.
constexpr Piece buildPieces[] = {
    // partition 2
    WallAcross(178, 2),
    WallPair(178, 25, 2),
    WallPair(203, 36, 2),
    // partition 3
    GatePair(226, 3),
    WallAcross(239, 3),
};

constexpr Build builds[] = {
    {.partition = 2, .energies = NegativeThenPositive, .airWall = AirWallAt(62)},
    {.partition = 3, .energies = Neither},
};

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

const Level& Level04() {
    return level;
}

}  // namespace game::course
