// Level 17: a course of 197 along the big mirror, in 4 partitions.

#include "game/levels/illusion/layouts/CourseRows.h"

namespace game::course {
namespace {

using enum Put;
using enum Ring;
using enum Energies;

constexpr Setup setup = {
    .time = 135, .partitions = 4, .mirrorLength = 197, .goalZ = 215, .stars = {5, 10, 16}};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {{95, 0, 90}, {95, 0, 150}};

// Partitions 0 and 1, placed with the level after the big mirror.
constexpr Piece fixed[] = {
    WallPair(12, 25, 0),
    WallPair(37, 25, 0),
    WallAcross(62, 0),
};

// Negative energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece negative[] = {
    // partition 0
    // carrier 0
    {.put = Carrier, .at = {94, 1, 30}, .flags = 1},
    {.put = Negative, .at = {-0.857f, 0, 0}, .on = 0},
    {.put = Negative, .at = {2.607f, 0, 0}, .on = 0},
    // carrier 1
    {.put = Carrier, .at = {104, 1, 40}, .flags = 1},
    {.put = Negative, .at = {-2.607f, 0, 0}, .on = 1},
    {.put = Negative, .at = {2.607f, 0, 0}, .on = 1},
    // carrier 2
    {.put = Carrier, .at = {91, 3.75f, 57}, .flags = 1},
    {.put = Negative, .on = 2, .ring = Flat12, .radius = 2.25f},
    // partition 1
    // carrier 3
    {.put = Carrier, .at = {95, 4, 85}, .partition = 1, .flags = 1},
    {.put = Negative, .at = {-2, 0, -2}, .partition = 1, .on = 3},
    {.put = Negative, .at = {-2, 0, 0}, .partition = 1, .on = 3},
    {.put = Negative, .at = {-2, 0, 2}, .partition = 1, .on = 3},
    {.put = Negative, .at = {2, 0, -2}, .partition = 1, .on = 3},
    {.put = Negative, .at = {2, 0, 0}, .partition = 1, .on = 3},
    {.put = Negative, .at = {2, 0, 2}, .partition = 1, .on = 3},
    {.put = Negative, .at = {0, 0, 2}, .partition = 1, .on = 3},
    // carrier 4
    {.put = Carrier, .at = {95, 4, 111}, .partition = 1, .flags = 1},
    {.put = Negative, .at = {10, 0, -4}, .partition = 1, .on = 4},
    {.put = Negative, .at = {10, 0, 0}, .partition = 1, .on = 4},
    {.put = Negative, .at = {10, 0, 4}, .partition = 1, .on = 4},
};

// Positive energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece positive[] = {
    // partition 0
    {.put = Small, .at = {-2.607f, 0, 0}, .on = 0},
    {.put = Small, .at = {0.857f, 0, 0}, .on = 0},
    {.put = Small, .at = {-0.857f, 0, 0}, .on = 1},
    {.put = Small, .at = {0.857f, 0, 0}, .on = 1},
    {.put = Large, .at = {91, 0.7f, 57}, .ref = 2.75f},
    // partition 1
    {.put = Small, .at = {105, 0.7f, 85}, .partition = 1, .ref = 3},
    {.put = Small, .at = {0, 0, -2}, .partition = 1, .on = 4, .ref = 3},
    {.put = Small, .at = {0, 0, 2}, .partition = 1, .on = 4, .ref = 3},
    // partition 2
    {.put = Small, .at = {105, 0.7f, 135}, .partition = 2, .ref = 3},
    {.put = Small, .at = {109, 0.7f, 157}, .partition = 2, .ref = 3},
    {.put = Small, .at = {109, 0.7f, 179}, .partition = 2, .ref = 3},
};

// Every pad of the level, made with it.
constexpr Piece pads[] = {
    {.put = Pad, .at = {95, 3.75f, 66}},
    {.put = Pad, .at = {105, 4, 92}, .partition = 1},
    {.put = Pad, .at = {105, 4, 118}, .partition = 1},
    {.put = Pad, .at = {105, 4, 140}, .rot = {0, 45, 0}, .partition = 2},
    {.put = Pad, .at = {109, 4, 162}, .partition = 2},
    {.put = Pad, .at = {109, 4, 184}, .partition = 2},
};

// Every switch of the level, made with it: simple ones first.
constexpr Piece switches[] = {
    {.put = AdvancedSwitch, .at = {102, 1, 52}},
};

// Carriers, bridges, fences and the end plates, made with the level.
constexpr Piece dynamic[] = {
    {.put = BridgeGroup, .at = {91, 2.75f, 57}, .rot = {0, -90, 0}, .partition = 1},
    {.put = Bridge,
     .at = {0, -1.28f, -3.5f},
     .rot = {60, 0, 0},
     .scale = {1, 2, 1},
     .on = 0,
     .sides = kLeftAndRight},
    {.put = Bridge, .at = {0, 0, 0}, .rot = {90, 0, 0}, .on = 0, .sides = kAllButFront},
    {.put = Bridge,
     .at = {95, 3, 85},
     .rot = {90, 0, 0},
     .scale = {1, 6, 1},
     .partition = 1,
     .sides = kAllSides},
    {.put = Bridge,
     .at = {95, 3, 111},
     .rot = {90, 0, 0},
     .scale = {1, 6, 1},
     .partition = 1,
     .sides = kAllSides},
    {.put = Bridge,
     .at = {95, 3, 135},
     .rot = {90, 0, 0},
     .scale = {1, 5, 1},
     .partition = 2,
     .sides = kAllSides},
    {.put = Bridge,
     .at = {91, 3, 157},
     .rot = {90, 0, 0},
     .scale = {1, 5, 1},
     .partition = 2,
     .sides = kAllSides},
    {.put = Bridge,
     .at = {91, 3, 179},
     .rot = {90, 0, 0},
     .scale = {1, 5, 1},
     .partition = 2,
     .sides = kAllSides},
    Plate({90.45f, 1, 201.1f}, 3),
    Plate({109.55f, 1, 201.1f}, 3),
};

// What each partition build places before its energies, in order.
constexpr Piece buildPieces[] = {
    // partition 3
    WallAcross(193, 3),
    GatePair(205, 3),
    WallPair(193, 25, 3),
    WallAcross(218, 3),
};

constexpr Build builds[] = {
    {.partition = 2, .energies = NegativeThenPositive},
    {.partition = 3, .energies = NegativeThenPositive},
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

const Level& Level17() {
    return level;
}

}  // namespace game::course
