// Level 8: a course of 201 along the big mirror, in 5 partitions.

#include "game/levels/illusion/layouts/CourseRows.h"

namespace game::course {
namespace {

using enum Put;
using enum Ring;
using enum Energies;

constexpr Setup setup = {
    .time = 135, .partitions = 5, .mirrorLength = 201, .goalZ = 219, .stars = {6, 13, 18}};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {{95, 0, 90}, {95, 0, 135}, {95, 0, 165}};

// Partitions 0 and 1, placed with the level after the big mirror.
constexpr Piece fixed[] = {
    WallPair(12, 25, 0), WallPair(37, 25, 0), WallPair(62, 25, 1), WallPair(87, 25, 1), WallAcross(112, 1),
};

// Negative energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece negative[] = {
    // partition 0
    // carrier 0
    {.put = Carrier, .at = {104, 1, 50}, .flags = 1},
    {.put = Negative, .at = {2, 0, 0}, .on = 0},
    // carrier 1
    {.put = Carrier, .at = {106, 1, 60}},
    {.put = Negative, .at = {2, 0, 0}, .on = 1},
    // carrier 2
    {.put = Carrier, .at = {104, 1, 70}},
    {.put = Negative, .at = {2, 0, 0}, .on = 2},
    // partition 1
    // carrier 3
    {.put = Carrier, .at = {95, 1, 85}, .partition = 1},
    {.put = Negative, .at = {-2, 0, 0}, .partition = 1, .on = 3},
    {.put = Negative, .at = {2, 0, 0}, .partition = 1, .on = 3},
    // partition 2
    // carrier 4
    {.put = Carrier, .at = {95, 1, 135}, .partition = 2},
    {.put = Negative, .partition = 2, .on = 4, .ring = Flat7, .radius = 2.5f},
    // carrier 5
    {.put = Carrier, .at = {105, 1, 140}, .rot = {0, 180, 0}, .partition = 2},
    {.put = Negative, .partition = 2, .on = 5, .ring = Flat7, .radius = 2.5f},
    // carrier 6
    {.put = Carrier, .at = {95, 1, 145}, .partition = 2},
    {.put = Negative, .partition = 2, .on = 6, .ring = Flat7, .radius = 2.5f},
    // partition 3
    // carrier 7
    {.put = Carrier, .at = {95, 1, 165}, .rot = {0, 45, 0}, .partition = 3},
    {.put = Negative, .at = {2.5f, 0, 0}, .partition = 3, .on = 7},
    {.put = Negative, .at = {-2.5f, 0, 0}, .partition = 3, .on = 7},
    {.put = Negative, .at = {0, 0, 2.5f}, .partition = 3, .on = 7},
    {.put = Negative, .at = {1.75f, 0, 1.75f}, .partition = 3, .on = 7},
    {.put = Negative, .at = {-1.75f, 0, -1.75f}, .partition = 3, .on = 7},
    {.put = Negative, .at = {0, 0, -2.5f}, .partition = 3, .on = 7},
    // carrier 8
    {.put = Carrier, .at = {105, 1, 165}, .partition = 3},
    {.put = Negative, .at = {-2, 0, -2}, .partition = 3, .on = 8},
    {.put = Negative, .at = {-2, 0, 2}, .partition = 3, .on = 8},
    {.put = Negative, .at = {2, 0, -2}, .partition = 3, .on = 8},
    {.put = Negative, .at = {2, 0, 2}, .partition = 3, .on = 8},
};

// Positive energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece positive[] = {
    // partition 0
    {.put = Small, .at = {105, 0.7f, 28}},
    {.put = Small, .at = {105, 0.7f, 31}},
    {.put = Small, .at = {105, 0.7f, 34}},
    {.put = Small, .at = {105, 0.7f, 45}},
    {.put = Small, .at = {109, 0.7f, 50}},
    {.put = Small, .at = {105, 0.7f, 55}},
    {.put = Small, .at = {101, 0.7f, 60}},
    {.put = Small, .at = {105, 0.7f, 65}},
    {.put = Small, .at = {109, 0.7f, 70}},
    {.put = Small, .at = {105, 0.7f, 75}},
    // partition 1
    {.put = Medium, .at = {105, 0.7f, 85}, .partition = 1},
    {.put = Small, .at = {105, 0.7f, 117}, .partition = 1, .ref = 2.75f},
    // partition 2
    {.put = Small, .at = {95, 0.7f, 135}, .partition = 2},
    {.put = Small, .at = {105, 0.7f, 140}, .partition = 2},
    {.put = Small, .at = {95, 0.7f, 145}, .partition = 2},
    // partition 3
    {.put = Small, .at = {95, 0.7f, 165}, .partition = 3},
    {.put = Medium, .at = {105, 0.7f, 165}, .partition = 3},
    {.put = Small, .at = {95, 0.7f, 188.4f}, .partition = 3, .ref = 4.5f},
};

// Every pad of the level, made with it.
constexpr Piece pads[] = {
    {.put = Pad, .at = {105, 1, 25}},
    {.put = Pad, .at = {105, 1, 95}, .partition = 1},
    {.put = Pad, .at = {105, 1, 180.4f}, .partition = 3},
    {.put = Pad, .at = {105, 5.5f, 188.4f}, .partition = 3},
};

// Carriers, bridges, fences and the end plates, made with the level.
constexpr Piece dynamic[] = {
    {.put = BridgeGroup, .at = {95, 2.75f, 117}, .partition = 1},
    {.put = Bridge,
     .at = {0, -1.28f, -4.777214f},
     .rot = {60, 0, 0},
     .scale = {1, 2, 1},
     .on = 0,
     .sides = kLeftAndRight},
    {.put = Bridge, .at = {0, 0, 0}, .rot = {90, 0, 0}, .scale = {1, 2, 1}, .on = 0, .sides = kLeftAndRight},
    {.put = Bridge,
     .at = {0, -1.28f, 4.775795f},
     .rot = {60, -180, 0},
     .scale = {1, 2, 1},
     .on = 0,
     .sides = kLeftAndRight},
    Plate({90.45f, 1, 205.1f}, 4),
    Plate({109.55f, 1, 205.1f}, 4),
};

// What each partition build places before its energies, in order.
constexpr Piece buildPieces[] = {
    // partition 2
    WallAcross(122, 2),
    WallPair(122, 25, 2),
    // partition 3
    {.put = SeeThrough, .at = {95, 2, 185}, .rot = {-30, 0, 0}, .scale = {1, 1, 7}, .partition = 3},
    {.put = SeeThrough, .at = {95, 2, 191.6f}, .rot = {30, 0, 0}, .scale = {1, 1, 7}, .partition = 3},
    WallPair(147, 25, 3),
    WallPair(172, 25, 3),
    // partition 4
    GatePair(209, 4),
    WallPair(197, 25, 4),
    WallAcross(222, 4),
};

constexpr Build builds[] = {
    {.partition = 2, .energies = NegativeThenPositive, .airWall = AirWallAt(62)},
    {.partition = 3, .energies = NegativeThenPositive},
    {.partition = 4, .energies = NegativeThenPositive, .airWall = AirWallAt(147)},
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

const Level& Level08() {
    return level;
}

}  // namespace game::course
