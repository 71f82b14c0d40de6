// Level 12: a course of 166 along the big mirror, in 4 partitions.

#include "game/levels/illusion/layouts/CourseRows.h"

namespace game::course {
namespace {

using enum Put;
using enum Ring;
using enum Energies;

constexpr Setup setup = {
    .time = 125, .partitions = 4, .mirrorLength = 166, .goalZ = 184, .stars = {5, 9, 19}};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {{95, 0, 72}, {95, 0, 128}};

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
    {.put = Negative, .at = {94, 0.7f, 24}},
    {.put = Negative, .at = {96, 0.7f, 24}},
    // partition 1
    {.put = Negative, .at = {101, 0.7f, 77.5f}, .partition = 1},
    {.put = Negative, .at = {101, 0.7f, 80.5f}, .partition = 1},
    {.put = Negative, .at = {102, 0.7f, 112}, .partition = 1},
    {.put = Negative, .at = {102, 0.7f, 115}, .partition = 1},
    {.put = Negative, .at = {102, 0.7f, 118}, .partition = 1},
    {.put = Negative, .at = {108, 0.7f, 112}, .partition = 1},
    {.put = Negative, .at = {108, 0.7f, 115}, .partition = 1},
    {.put = Negative, .at = {108, 0.7f, 118}, .partition = 1},
    // partition 2
    {.put = Negative, .at = {101, 0.7f, 149}, .partition = 2},
    {.put = Negative, .at = {103, 0.7f, 149}, .partition = 2},
    {.put = Negative, .at = {105, 0.7f, 149}, .partition = 2},
    {.put = Negative, .at = {95, 0.7f, 159}, .partition = 2},
    {.put = Negative, .at = {97, 0.7f, 159}, .partition = 2},
    {.put = Negative, .at = {99, 0.7f, 159}, .partition = 2},
};

// Positive energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece positive[] = {
    // partition 0
    {.put = Small, .at = {95, 0.7f, 26}},
    {.put = Small, .at = {91, 0.7f, 41}},
    {.put = Small, .at = {99, 0.7f, 47}},
    {.put = Small, .at = {95, 0.7f, 53}},
    // partition 1
    {.put = Small, .at = {94.5f, 0.7f, 77.5f}, .partition = 1},
    {.put = Small, .at = {96, 0.7f, 80.5f}, .partition = 1},
    {.put = Small, .at = {98.5f, 0.7f, 85}, .partition = 1},
    {.put = Small, .at = {98, 0.7f, 90}, .partition = 1},
    {.put = Small, .at = {102, 0.7f, 93}, .partition = 1},
    {.put = Small, .at = {105, 0.7f, 115}, .partition = 1},
    // partition 2
    {.put = Small, .at = {102, 0.7f, 154}, .partition = 2},
    {.put = Large, .at = {98, 0.7f, 164}, .partition = 2},
};

// Every pad of the level, made with it.
constexpr Piece pads[] = {
    {.put = Pad, .at = {102, 1, 87}, .partition = 1},
    {.put = Pad, .at = {105, 1, 118}, .partition = 2},
};

// Every switch of the level, made with it: simple ones first.
constexpr Piece switches[] = {
    {.put = SimpleSwitch, .at = {105, 1, 31}},
    {.put = SimpleSwitch, .at = {95, 1, 63}, .partition = 1},
    {.put = SimpleSwitch, .at = {95, 1, 104}, .partition = 1},
    {.put = SimpleSwitch, .at = {105, 1, 135}, .partition = 2},
};

// Carriers, bridges, fences and the end plates, made with the level.
constexpr Piece dynamic[] = {
    {.put = Carrier, .at = {101.75f, 1, 35}, .scale = {3, 1, 1}},
    {.put = Organ, .at = {0, 0, 0}, .on = 0},
    {.put = Carrier, .at = {105, 1, 35}, .scale = {3, 1, 1}},
    {.put = Organ, .at = {0, 0, 0}, .on = 1},
    {.put = Carrier, .at = {108.25f, 1, 35}, .scale = {3, 1, 1}},
    {.put = Organ, .at = {0, 0, 0}, .on = 2},
    {.put = Carrier, .at = {101.75f, 1, 67}, .scale = {3, 1, 1}, .partition = 1},
    {.put = Organ, .at = {0, 0, 0}, .on = 3},
    {.put = Carrier, .at = {105, 1, 67}, .scale = {3, 1, 1}, .partition = 1},
    {.put = Organ, .at = {0, 0, 0}, .on = 4},
    {.put = Carrier, .at = {108.25f, 1, 67}, .scale = {3, 1, 1}, .partition = 1},
    {.put = Organ, .at = {0, 0, 0}, .on = 5},
    {.put = SeeThrough, .at = {100.75f, 1, 108}, .partition = 1},
    {.put = Carrier, .at = {105, 1, 108}, .scale = {7, 1, 1}, .partition = 1},
    {.put = Organ, .at = {0, 0, 0}, .on = 6},
    {.put = SeeThrough, .at = {109.25f, 1, 108}, .partition = 1},
    Plate({109.55f, 1, 72.8f}, 1),
    Plate({109.55f, 1, 74.6f}, 1),
    Plate({90.45f, 1, 170.1f}, 3),
    Plate({109.55f, 1, 170.1f}, 3),
};

// What each partition build places before its energies, in order.
constexpr Piece buildPieces[] = {
    // partition 2
    {.put = SeeThrough, .at = {99.25f, 1, 139}, .partition = 2},
    {.put = Carrier, .at = {89.75f, 1, 139.5f}, .partition = 2},
    {.put = Organ, .at = {4.75f, 0, -0.5f}, .scale = {8.25f, 1, 1}, .partition = 2, .on = 7},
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

const Level& Level12() {
    return level;
}

}  // namespace game::course
