// Level 18: a course of 189 along the big mirror, in 4 partitions.

#include "game/levels/illusion/layouts/CourseRows.h"

namespace game::course {
namespace {

using enum Put;
using enum Ring;
using enum Energies;

constexpr Setup setup = {
    .time = 130, .partitions = 4, .mirrorLength = 189, .goalZ = 209, .stars = {4, 7, 13}};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {{95, 0, 75}, {95, 0, 123}};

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
    {.put = Carrier, .at = {101, 1.5f, 40}},
    {.put = Negative, .at = {1, 1.25f, 0}, .on = 0},
    {.put = Negative, .at = {2, 1.25f, 0}, .on = 0},
    {.put = Negative, .at = {3, 1.25f, 0}, .on = 0},
    {.put = Negative, .at = {4, 1.25f, 0}, .on = 0},
    // carrier 1
    {.put = Carrier, .at = {109, 1.5f, 40}},
    {.put = Negative, .at = {-4, -0.25f, 0}, .on = 1},
    {.put = Negative, .at = {-3, -0.25f, 0}, .on = 1},
    {.put = Negative, .at = {-2, -0.25f, 0}, .on = 1},
    {.put = Negative, .at = {-1, -0.25f, 0}, .on = 1},
    // partition 1
    // carrier 2
    {.put = Carrier, .at = {102.5f, 1, 65}, .partition = 1},
    {.put = Negative, .at = {0.5f, 0, 1}, .partition = 1, .on = 2},
    {.put = Negative, .at = {-1.5f, 0, 1}, .partition = 1, .on = 2},
    {.put = Negative, .at = {0, 0, 0}, .partition = 1, .on = 2},
    {.put = Negative, .at = {-0.5f, 0, -1}, .partition = 1, .on = 2},
    {.put = Negative, .at = {1.5f, 0, -1}, .partition = 1, .on = 2},
    // carrier 3
    {.put = Carrier, .at = {109, 1, 92}, .partition = 1, .flags = 1},
    {.put = Negative, .at = {0, 0, 0}, .partition = 1, .on = 3},
    // carrier 4
    {.put = Carrier, .at = {106, 1, 98}, .partition = 1, .flags = 1},
    {.put = Negative, .at = {0, 0, 0}, .partition = 1, .on = 4},
    // carrier 5
    {.put = Carrier, .at = {109, 1, 98}, .partition = 1},
    {.put = Negative, .at = {0, 0, 0}, .partition = 1, .on = 5},
    // partition 2
    // carrier 6
    {.put = Carrier, .at = {97.75f, 1, 122}, .partition = 2, .flags = 1},
    {.put = Negative, .at = {-1.5f, 0, 0}, .partition = 2, .on = 6},
    {.put = Negative, .at = {1.5f, 0, 0}, .partition = 2, .on = 6},
    // carrier 7
    {.put = Carrier, .at = {97.75f, 1, 128}, .partition = 2},
    {.put = Negative, .at = {-1.5f, 0, 0}, .partition = 2, .on = 7},
    {.put = Negative, .at = {0, 0, 0}, .partition = 2, .on = 7},
    // carrier 8
    {.put = Carrier, .at = {107.75f, 1, 152}, .partition = 2},
    {.put = Negative, .at = {-1.5f, 0, 0}, .partition = 2, .on = 8},
    {.put = Negative, .at = {0, 0, 0}, .partition = 2, .on = 8},
    {.put = Negative, .at = {1.5f, 0, 0}, .partition = 2, .on = 8},
    // carrier 9
    {.put = Carrier, .at = {107.75f, 1, 158}, .partition = 2},
    {.put = Negative, .at = {-1.5f, 0, 0}, .partition = 2, .on = 9},
    {.put = Negative, .at = {0, 0, 0}, .partition = 2, .on = 9},
    {.put = Negative, .at = {1.5f, 0, 0}, .partition = 2, .on = 9},
    // partition 3
    {.put = Negative, .at = {90.75f, 0.7f, 185}, .partition = 3},
    {.put = Negative, .at = {93.75f, 0.7f, 185}, .partition = 3},
};

// Positive energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece positive[] = {
    // partition 0
    {.put = Small, .at = {96, 0.7f, 23}},
    {.put = Small, .at = {103, 0.7f, 27}},
    {.put = Small, .at = {93, 0.7f, 31}},
    {.put = Small, .at = {105, 0.7f, 45}},
    {.put = Small, .at = {105, 0.7f, 50}},
    {.put = Small, .at = {105, 0.7f, 55}},
    // partition 1
    {.put = Small, .at = {97.5f, 0.7f, 62}, .partition = 1},
    {.put = Small, .at = {97.5f, 0.7f, 68}, .partition = 1},
    {.put = Small, .at = {91.5f, 0.7f, 94}, .partition = 1},
    {.put = Medium, .at = {93.5f, 0.7f, 96}, .partition = 1},
    // partition 2
    {.put = Small, .at = {0, 0, 0}, .partition = 2, .on = 6},
    {.put = Small, .at = {1.5f, 0, 0}, .partition = 2, .on = 7},
    {.put = Small, .at = {102.25f, 0.7f, 125}, .partition = 2},
    {.put = Small, .at = {92.25f, 0.7f, 155}, .partition = 2},
    // partition 3
    {.put = Small, .at = {92.25f, 0.7f, 185}, .partition = 3},
};

// Every pad of the level, made with it.
constexpr Piece pads[] = {
    {.put = Pad, .at = {95, 1, 75}, .partition = 1},
    {.put = Pad, .at = {105, 1, 105}, .partition = 1},
    {.put = Pad, .at = {95, 1, 135}, .partition = 2},
    {.put = Pad, .at = {105, 1, 165}, .partition = 2},
};

// Every switch of the level, made with it: simple ones first.
constexpr Piece switches[] = {
    {.put = SimpleSwitch, .at = {95, 1, 36}},
};

// Carriers, bridges, fences and the end plates, made with the level.
constexpr Piece dynamic[] = {
    {.put = Organ, .at = {0, 0, 0}, .scale = {1, 3, 1}, .on = 0},
    {.put = Organ, .at = {0, -1, 0}, .scale = {1, 2, 1}, .on = 1},
    {.put = SeeThrough, .at = {95, 1, 65}, .scale = {1, 1, 8}, .partition = 1},
    {.put = SeeThrough, .at = {105, 1, 95}, .scale = {1, 1, 8}, .partition = 1},
    Plate({90.45f, 1, 195.1f}, 3),
    Plate({109.55f, 1, 195.1f}, 3),
};

// What each partition build places before its energies, in order.
constexpr Piece buildPieces[] = {
    // partition 2
    {.put = SeeThrough, .at = {95, 1, 125}, .scale = {1, 1, 8}, .partition = 2},
    {.put = SeeThrough, .at = {105, 1, 155}, .scale = {1, 1, 8}, .partition = 2},
    WallPair(112, 25, 2),
    WallPair(137, 25, 2),
    // partition 3
    {.put = SeeThrough, .at = {95, 1, 185}, .scale = {1, 1, 8}, .partition = 3},
    GatePair(199, 3),
    WallPair(162, 25, 3),
    WallPair(187, 25, 3),
    WallAcross(212, 3),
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

const Level& Level18() {
    return level;
}

}  // namespace game::course
