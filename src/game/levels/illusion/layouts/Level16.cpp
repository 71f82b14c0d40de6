// Level 16: a course of 186 along the big mirror, in 4 partitions.

#include "game/levels/illusion/layouts/CourseRows.h"

namespace game::course {
namespace {

using enum Put;
using enum Ring;
using enum Energies;

constexpr Setup setup = {
    .time = 125, .partitions = 4, .mirrorLength = 186, .goalZ = 204, .stars = {6, 12, 23}};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {{95, 0, 100}, {95, 0, 150}};

// Partitions 0 and 1, placed with the level after the big mirror.
constexpr Piece fixed[] = {
    WallPair(12, 25, 0),
    WallAcross(37, 0),
};

// Negative energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece negative[] = {
    // partition 0
    {.put = Negative, .at = {91, 0.7f, 23}},  {.put = Negative, .at = {91, 0.7f, 29}},
    {.put = Negative, .at = {93, 0.7f, 23}},  {.put = Negative, .at = {93, 0.7f, 29}},
    {.put = Negative, .at = {107, 0.7f, 26}}, {.put = Negative, .at = {109, 0.7f, 26}},
};

// Positive energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece positive[] = {
    // partition 0
    {.put = Small, .at = {95, 0.7f, 23}},
    {.put = Small, .at = {105, 0.7f, 26}},
    {.put = Small, .at = {95, 0.7f, 29}},
    // partition 1
    {.put = Small, .at = {91, 0.7f, 51}, .partition = 1, .ref = 3},
    {.put = Small, .at = {93.90306f, 0.7f, 58.64355f}, .partition = 1, .ref = 3},
    {.put = Small, .at = {95, 0.7f, 79}, .partition = 1, .ref = 3},
    {.put = Small, .at = {97.9f, 0.7f, 86.64f}, .partition = 1, .ref = 3},
    {.put = Small, .at = {101, 0.7f, 107}, .partition = 1, .ref = 3},
    {.put = Small, .at = {101, 0.7f, 119}, .partition = 1, .ref = 3},
    // partition 2
    {.put = Small, .at = {95, 0.7f, 139}, .partition = 2, .ref = 1},
    {.put = Medium, .at = {105, 0.7f, 147}, .partition = 2, .ref = 3},
    {.put = Small, .at = {93.44708f, 0.7f, 167.7955f}, .partition = 2, .ref = 3},
    {.put = Large, .at = {102.15299f, 0.7f, 172.6252f}, .partition = 2, .ref = 3},
};

// Every pad of the level, made with it.
constexpr Piece pads[] = {
    {.put = Pad, .at = {105, 1, 35}, .rot = {0, 45, 0}},
    {.put = Pad, .at = {94.87075f, 4, 62.52473f}, .partition = 1},
    {.put = Pad, .at = {98.86769f, 4, 90.52118f}, .partition = 1},
    {.put = Pad, .at = {101, 4, 123}, .rot = {0, 45, 0}, .partition = 1},
    {.put = Pad, .at = {105, 4, 151}, .partition = 2},
    {.put = Pad, .at = {92.15299f, 4, 172.6252f}, .rot = {0, 45, 0}, .partition = 2},
};

// Every switch of the level, made with it: simple ones first.
constexpr Piece switches[] = {
    {.put = SimpleSwitch, .at = {91, 4, 55}, .partition = 1},
    {.put = SimpleSwitch, .at = {95, 4, 83}, .partition = 1},
    {.put = SimpleSwitch, .at = {101, 4, 111}, .partition = 1},
    {.put = SimpleSwitch, .at = {95, 2, 143}, .partition = 2},
    {.put = AdvancedSwitch, .at = {105, 3, 163}, .partition = 2},
};

// Carriers, bridges, fences and the end plates, made with the level.
constexpr Piece dynamic[] = {
    {.put = BridgeGroup, .at = {91, 3, 47}, .partition = 1},
    {.put = Bridge, .at = {0, 0, 8}, .rot = {90, 0, 0}, .scale = {1, 7, 1}, .on = 0, .sides = kAllSides},
    {.put = BridgeGroup, .at = {95, 3, 75}, .partition = 1},
    {.put = Bridge, .at = {0, 0, 8}, .rot = {90, 0, 0}, .scale = {1, 7, 1}, .on = 1, .sides = kAllSides},
    {.put = BridgeGroup, .at = {98.85f, 3, 102}, .partition = 1},
    {.put = Bridge, .at = {0, 0, 5}, .rot = {90, 0, 0}, .scale = {1, 4, 1}, .on = 2, .sides = kAllSides},
    {.put = BridgeGroup, .at = {95, 1, 135}, .partition = 2},
    {.put = Bridge, .at = {0, 0, 8}, .rot = {90, 0, 0}, .scale = {1, 7, 1}, .on = 3, .sides = kAllSides},
    {.put = BridgeGroup, .at = {95, 3, 162}, .rot = {0, 15, 0}, .partition = 2},
    {.put = Bridge, .at = {0, 0, 6}, .rot = {90, 0, 0}, .scale = {1, 5, 1}, .on = 4, .sides = kAllSides},
    Plate({90.45f, 1, 190.1f}, 3),
    Plate({109.55f, 1, 190.1f}, 3),
};

// What each partition build places before its energies, in order.
constexpr Piece buildPieces[] = {
    // partition 3
    WallAcross(182, 3),
    GatePair(194, 3),
    WallPair(182, 25, 3),
    WallAcross(207, 3),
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

const Level& Level16() {
    return level;
}

}  // namespace game::course
