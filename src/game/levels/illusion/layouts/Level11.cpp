// Level 11: a course of 166 along the big mirror, in 4 partitions.

#include "game/levels/illusion/layouts/CourseRows.h"

namespace game::course {
namespace {

using enum Put;
using enum Ring;
using enum Energies;

constexpr Setup setup = {
    .time = 125, .partitions = 4, .mirrorLength = 166, .goalZ = 184, .stars = {7, 13, 19}};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {{95, 0, 74}, {95, 0, 122}};

// Partitions 0 and 1, placed with the level after the big mirror.
constexpr Piece fixed[] = {
    WallPair(12, 25, 0),
    WallPair(37, 25, 0),
    WallPair(62, 25, 1),
    WallPair(87, 25, 1),
};

// Negative energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece negative[] = {
    // partition 2
    {.put = Negative, .at = {95, 0.7f, 125}, .partition = 2},
    {.put = Negative, .at = {97, 0.7f, 125}, .partition = 2},
    {.put = Negative, .at = {99, 0.7f, 125}, .partition = 2},
};

// Positive energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece positive[] = {
    // partition 0
    {.put = Small, .at = {97, 0.7f, 25}},
    {.put = Small, .at = {97, 0.7f, 36}},
    {.put = Small, .at = {105, 0.7f, 41}},
    {.put = Small, .at = {96, 0.7f, 46}},
    // partition 1
    {.put = Small, .at = {96, 0.7f, 60}, .partition = 1},
    {.put = Small, .at = {104, 0.7f, 65}, .partition = 1},
    {.put = Small, .at = {94, 0.7f, 70}, .partition = 1},
    {.put = Medium, .at = {101.5f, 0.7f, 84}, .partition = 1},
    {.put = Small, .at = {98.5f, 0.7f, 89}, .partition = 1},
    // partition 2
    {.put = Small, .at = {99, 0.7f, 122}, .partition = 2},
    {.put = Small, .at = {107, 0.7f, 128}, .partition = 2},
    {.put = Medium, .at = {95, 0.7f, 134}, .partition = 2},
    {.put = Small, .at = {92, 0.7f, 154}, .partition = 2},
    {.put = Small, .at = {102, 0.7f, 155}, .partition = 2},
    {.put = Medium, .at = {105, 0.7f, 164}, .partition = 2},
};

// Every pad of the level, made with it.
constexpr Piece pads[] = {
    {.put = Pad, .at = {101.5f, 1, 94}, .partition = 1},
};

// Every switch of the level, made with it: simple ones first.
constexpr Piece switches[] = {
    {.put = SimpleSwitch, .at = {95, 1, 30}},
    {.put = SimpleSwitch, .at = {94, 1, 51}},
    {.put = SimpleSwitch, .at = {94, 1, 75}, .partition = 1},
    {.put = SimpleSwitch, .at = {104, 1, 111}, .partition = 2},
    {.put = SimpleSwitch, .at = {95, 1, 139}, .partition = 2},
};

// Carriers, bridges, fences and the end plates, made with the level.
constexpr Piece dynamic[] = {
    {.put = Carrier, .at = {90.25f, 1, 34}},
    {.put = Organ, .at = {4.75f, 0, -0.5f}, .scale = {9.5f, 1, 1}, .on = 0},
    {.put = Carrier, .at = {109.75f, 1, 34}},
    {.put = Organ, .at = {-4.75f, 0, -0.5f}, .scale = {9.5f, 1, 1}, .on = 1},
    {.put = Carrier, .at = {109.75f, 1, 55}},
    {.put = Organ, .at = {-4.75f, 0, -0.5f}, .scale = {9.5f, 1, 1}, .on = 2},
    {.put = Carrier, .at = {90.25f, 1, 79}, .partition = 1},
    {.put = Organ, .at = {4.75f, 0, -0.5f}, .scale = {9.5f, 1, 1}, .on = 3},
    {.put = Carrier, .at = {109.75f, 1, 79}, .partition = 1},
    {.put = Organ, .at = {-4.75f, 0, -0.5f}, .scale = {9.5f, 1, 1}, .on = 4},
    Plate({90.45f, 1, 85.1f}, 1),
    Plate({109.55f, 1, 85.1f}, 1),
    Plate({90.45f, 1, 87}, 1),
    Plate({109.55f, 1, 87}, 1),
    Plate({90.45f, 1, 121.1f}, 2),
    Plate({90.45f, 1, 122.5f}, 2),
    Plate({100.45f, 1, 125.5f}, 2),
    Plate({100.45f, 1, 127}, 2),
    Plate({90.45f, 1, 170.1f}, 3),
    Plate({109.55f, 1, 170.1f}, 3),
};

// What each partition build places before its energies, in order.
constexpr Piece buildPieces[] = {
    // partition 2
    {.put = Carrier, .at = {95, 1, 115}, .scale = {9.5f, 1, 1}, .partition = 2},
    {.put = Organ, .at = {0, 0, 0}, .partition = 2, .on = 5},
    {.put = Carrier, .at = {105, 1, 115}, .scale = {9.5f, 1, 1}, .partition = 2},
    {.put = Organ, .at = {0, 0, 0}, .partition = 2, .on = 6},
    {.put = SeeThrough, .at = {93, 1, 146}, .rot = {0, 45, 0}, .scale = {1, 1, 3}, .partition = 2},
    {.put = SeeThrough, .at = {97, 1, 146}, .rot = {0, -45, 0}, .scale = {1, 1, 3}, .partition = 2},
    {.put = Carrier, .at = {95, 1, 145}, .scale = {1, 1, 5}, .partition = 2},
    {.put = Organ, .at = {0, 0, 0}, .partition = 2, .on = 7},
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

const Level& Level11() {
    return level;
}

}  // namespace game::course
