// Level 13: a course of 166 along the big mirror, in 4 partitions.

#include "game/levels/illusion/layouts/CourseRows.h"

namespace game::course {
namespace {

using enum Put;
using enum Ring;
using enum Energies;

constexpr Setup setup = {
    .time = 130, .partitions = 4, .mirrorLength = 166, .goalZ = 184, .stars = {4, 12, 20}};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {{95, 0, 75}, {95, 0, 128}};

// Partitions 0 and 1, placed with the level after the big mirror.
constexpr Piece fixed[] = {
    WallPair(12, 25, 0),
    WallPair(37, 25, 0),
    WallPair(62, 25, 1),
    WallPair(87, 25, 1),
};

// Negative energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece negative[] = {
    // partition 0
    // carrier 0
    {.put = Carrier, .at = {109, 1, 34}, .flags = 1}, {.put = Negative, .at = {-8, 0, 0}, .on = 0},
    {.put = Negative, .at = {-6, 0, 0}, .on = 0},     {.put = Negative, .at = {-4, 0, 0}, .on = 0},
    {.put = Negative, .at = {-2, 0, 0}, .on = 0},     {.put = Negative, .at = {0, 0, 0}, .on = 0},
};

// Positive energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece positive[] = {
    // partition 0
    {.put = Small, .at = {95, 0.7f, 26}},
    {.put = Small, .at = {101, 0.7f, 41}},
    {.put = Small, .at = {97, 0.7f, 46}},
    {.put = Small, .at = {95, 0.7f, 51}},
    // partition 1
    {.put = Small, .at = {94.5f, 0.7f, 63}, .partition = 1},
    {.put = Large, .at = {109, 0.7f, 70}, .partition = 1},
    {.put = Small, .at = {93.5f, 0.7f, 84}, .partition = 1},
    {.put = Small, .at = {96.5f, 0.7f, 84}, .partition = 1},
    {.put = Small, .at = {93, 0.7f, 99}, .partition = 1},
    {.put = Small, .at = {97, 0.7f, 99}, .partition = 1},
    // partition 2
    {.put = Small, .at = {106, 0.7f, 120}, .partition = 2},
    {.put = Small, .at = {104, 0.7f, 135}, .partition = 2},
    {.put = Small, .at = {106, 0.7f, 150}, .partition = 2},
};

// Every pad of the level, made with it.
constexpr Piece pads[] = {
    {.put = Pad, .at = {95, 1, 156}, .partition = 2},
};

// Every switch of the level, made with it: simple ones first.
constexpr Piece switches[] = {
    {.put = SimpleSwitch, .at = {95, 1, 30}},
    {.put = SimpleSwitch, .at = {107, 1, 57}, .partition = 1},
    {.put = SimpleSwitch, .at = {95, 1, 78}, .partition = 1},
    {.put = SimpleSwitch, .at = {105, 1, 114}, .partition = 2},
    {.put = SimpleSwitch, .at = {105, 1, 129}, .partition = 2},
    {.put = SimpleSwitch, .at = {105, 1, 144}, .partition = 2},
};

// Carriers, bridges, fences and the end plates, made with the level.
constexpr Piece dynamic[] = {
    {.put = Carrier, .at = {90.25f, 1, 34}},
    {.put = Organ, .at = {4.75f, 0, -0.5f}, .scale = {9.5f, 1, 1}, .on = 1},
    {.put = Carrier, .at = {95, 1, 65}, .scale = {4, 1, 1}, .partition = 1},
    {.put = Organ, .at = {0, 0, 0}, .on = 2},
    {.put = Carrier, .at = {92.5f, 1, 63.5f}, .rot = {0, 90, 0}, .scale = {4, 1, 1}, .partition = 1},
    {.put = Organ, .at = {0, 0, 0}, .on = 3},
    {.put = Carrier, .at = {94, 1, 61}, .scale = {4, 1, 1}, .partition = 1},
    {.put = Organ, .at = {0, 0, 0}, .on = 4},
    {.put = Carrier, .at = {96.5f, 1, 62.5f}, .rot = {0, 90, 0}, .scale = {4, 1, 1}, .partition = 1},
    {.put = Organ, .at = {0, 0, 0}, .on = 5},
    {.put = Carrier, .at = {92, 1, 84}, .rot = {0, 90, 0}, .scale = {4, 1, 1}, .partition = 1},
    {.put = Organ, .at = {0, 0, 0}, .on = 6},
    {.put = Carrier, .at = {98, 1, 84}, .rot = {0, 90, 0}, .scale = {4, 1, 1}, .partition = 1},
    {.put = Organ, .at = {0, 0, 0}, .on = 7},
    {.put = Carrier, .at = {105, 1, 81.5f}, .scale = {7, 1, 1}, .partition = 1},
    {.put = Organ, .at = {0, 0, 0}, .on = 8},
    {.put = Carrier, .at = {105, 1, 86.5f}, .scale = {7, 1, 1}, .partition = 1},
    {.put = Organ, .at = {0, 0, 0}, .on = 9},
    Plate({90.45f, 1, 170.1f}, 3),
    Plate({109.55f, 1, 170.1f}, 3),
};

// What each partition build places before its energies, in order.
constexpr Piece buildPieces[] = {
    // partition 2
    {.put = SeeThrough, .at = {91.5f, 1, 120}, .rot = {0, 90, 0}, .scale = {5, 1, 1}, .partition = 2},
    {.put = SeeThrough, .at = {96.5f, 1, 120}, .rot = {0, 90, 0}, .scale = {5, 1, 1}, .partition = 2},
    {.put = SeeThrough, .at = {93.5f, 1, 135}, .rot = {0, 90, 0}, .scale = {5, 1, 1}, .partition = 2},
    {.put = SeeThrough, .at = {98.5f, 1, 135}, .rot = {0, 90, 0}, .scale = {5, 1, 1}, .partition = 2},
    {.put = SeeThrough, .at = {91.5f, 1, 150}, .rot = {0, 90, 0}, .scale = {5, 1, 1}, .partition = 2},
    {.put = SeeThrough, .at = {96.5f, 1, 150}, .rot = {0, 90, 0}, .scale = {5, 1, 1}, .partition = 2},
    {.put = Carrier, .at = {94, 1, 120}, .partition = 2},
    {.put = Organ, .at = {0, 0, -2}, .scale = {4, 1, 1}, .partition = 2, .on = 10},
    {.put = Organ, .at = {0, 0, 2}, .scale = {4, 1, 1}, .partition = 2, .on = 10},
    WallPair(112, 25, 2),
    WallPair(137, 25, 2),
    // partition 3
    GatePair(174, 3),
    WallPair(162, 25, 3),
    WallAcross(187, 3),
};

constexpr Build builds[] = {
    {.partition = 2, .energies = NegativeThenPositive, .airWall = AirWallAt(62)},
    {.partition = 3, .energies = NegativeThenPositive, .airWall = AirWallAt(112)},
};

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

const Level& Level13() {
    return level;
}

}  // namespace game::course
