// Level 14: a course of 166 along the big mirror, in 4 partitions.

#include "game/levels/illusion/layouts/CourseRows.h"

namespace game::course {
namespace {

using enum Put;
using enum Ring;
using enum Energies;

constexpr Setup setup = {
    .time = 135, .partitions = 4, .mirrorLength = 166, .goalZ = 184, .stars = {6, 15, 21}};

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
    {.put = Negative, .at = {95, 0.7f, 29}},
    {.put = Negative, .at = {105, 0.7f, 33}},
    // partition 1
    {.put = Negative, .at = {101, 0.7f, 88}, .partition = 1},
    {.put = Negative, .at = {102, 0.7f, 88}, .partition = 1},
    {.put = Negative, .at = {103, 0.7f, 88}, .partition = 1},
    {.put = Negative, .at = {104, 0.7f, 88}, .partition = 1},
    // partition 2
    {.put = Negative, .at = {102, 0.7f, 107}, .partition = 2},
    {.put = Negative, .at = {102, 0.7f, 115}, .partition = 2},
    {.put = Negative, .at = {105, 0.7f, 107}, .partition = 2},
    {.put = Negative, .at = {105, 0.7f, 115}, .partition = 2},
    {.put = Negative, .at = {108, 0.7f, 107}, .partition = 2},
    {.put = Negative, .at = {108, 0.7f, 115}, .partition = 2},
    {.put = Negative, .at = {100.5f, 0.7f, 111}, .partition = 2},
    {.put = Negative, .at = {103.5f, 0.7f, 111}, .partition = 2},
    {.put = Negative, .at = {106.5f, 0.7f, 111}, .partition = 2},
    {.put = Negative, .at = {109.5f, 0.7f, 111}, .partition = 2},
    {.put = Negative, .at = {96, 0.7f, 144}, .partition = 2},
    {.put = Negative, .at = {96, 0.7f, 146}, .partition = 2},
    {.put = Negative, .at = {97.5f, 0.7f, 144}, .partition = 2},
    {.put = Negative, .at = {97.5f, 0.7f, 146}, .partition = 2},
    {.put = Negative, .at = {99, 0.7f, 144}, .partition = 2},
    {.put = Negative, .at = {99, 0.7f, 146}, .partition = 2},
};

// Positive energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece positive[] = {
    // partition 0
    {.put = Small, .at = {95, 0.7f, 25}},
    {.put = Small, .at = {105, 0.7f, 37}},
    {.put = Small, .at = {97, 0.7f, 41}},
    {.put = Small, .at = {107, 0.7f, 45}},
    {.put = Small, .at = {93, 0.7f, 59}},
    // partition 1
    {.put = Small, .at = {98, 0.7f, 67}, .partition = 1},
    {.put = Small, .at = {102, 0.7f, 71}, .partition = 1},
    {.put = Large, .at = {107, 0.7f, 82}, .partition = 1},
    // partition 2
    {.put = Small, .at = {92.5f, 0.7f, 142}, .partition = 2},
    {.put = Small, .at = {98.5f, 0.7f, 139}, .partition = 2},
    {.put = Medium, .at = {97.5f, 0.7f, 142}, .partition = 2},
    {.put = Small, .at = {95, 0.7f, 162}, .partition = 2},
    {.put = Small, .at = {105, 0.7f, 166}, .partition = 2},
};

// Every pad of the level, made with it.
constexpr Piece pads[] = {
    {.put = Pad, .at = {92.5f, 1, 146}, .partition = 2},
};

// Every switch of the level, made with it: simple ones first.
constexpr Piece switches[] = {
    {.put = SimpleSwitch, .at = {105, 1, 96}, .partition = 1},
    {.put = AdvancedSwitch, .at = {95, 1, 50}},
    {.put = AdvancedSwitch, .at = {105, 1, 76}, .partition = 1},
    {.put = AdvancedSwitch, .at = {95, 1, 126}, .partition = 2},
};

// Carriers, bridges, fences and the end plates, made with the level.
constexpr Piece dynamic[] = {
    {.put = Carrier, .at = {93, 1, 57}, .scale = {5, 1, 1}},
    {.put = Organ, .at = {0, 0, 0}, .on = 0},
    {.put = SeeThrough, .at = {91, 1, 59}, .rot = {0, 90, 0}, .scale = {3, 1, 1}},
    {.put = SeeThrough, .at = {95, 1, 59}, .rot = {0, 90, 0}, .scale = {3, 1, 1}},
    {.put = SeeThrough, .at = {93, 1, 61}, .scale = {5, 1, 1}},
    {.put = Carrier, .at = {105, 1, 82}, .rot = {0, 90, 0}, .scale = {5, 1, 1}, .partition = 1},
    {.put = Organ, .at = {0, 0, 0}, .on = 1},
    {.put = SeeThrough, .at = {107, 1, 80}, .scale = {3, 1, 1}, .partition = 1},
    {.put = SeeThrough, .at = {107, 1, 84}, .scale = {3, 1, 1}, .partition = 1},
    {.put = SeeThrough, .at = {109, 1, 82}, .rot = {0, 90, 0}, .scale = {5, 1, 1}, .partition = 1},
    {.put = Carrier, .at = {92.6f, 1, 100}, .scale = {4.6f, 1, 1}, .partition = 1},
    {.put = Organ, .at = {0, 0, 0}, .on = 2},
    {.put = Carrier, .at = {97.4f, 1, 100}, .scale = {4.6f, 1, 1}, .partition = 1},
    {.put = Organ, .at = {0, 0, 0}, .on = 3},
    Plate({90.45f, 1, 57.5f}, 1),
    Plate({90.45f, 1, 134.4f}, 2),
    Plate({99.45f, 1, 134.4f}, 2),
    Plate({90.45f, 1, 135.4f}, 2),
    Plate({99.45f, 1, 135.4f}, 2),
    Plate({94.56f, 1, 138.75f}, 2, kAcross),
    Plate({95.45f, 1, 138.75f}, 2, kAcross),
    Plate({90.45f, 1, 170.1f}, 3),
    Plate({109.55f, 1, 170.1f}, 3),
};

// What each partition build places before its energies, in order.
constexpr Piece buildPieces[] = {
    // partition 2
    {.put = Carrier, .at = {95, 1, 138.75f}, .rot = {0, -45, 0}, .partition = 2},
    {.put = Organ, .at = {0, 0, -3}, .scale = {1, 1, 6}, .partition = 2, .on = 4},
    {.put = SeeThrough, .at = {95, 1, 143}, .scale = {1, 1, 8}, .partition = 2},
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

const Level& Level14() {
    return level;
}

}  // namespace game::course
