// Level 27: a course of 130 along the big mirror, in 3 partitions.

#include "game/levels/illusion/layouts/CourseRows.h"

namespace game::course {
namespace {

using enum Put;
using enum Ring;
using enum Energies;

constexpr Setup setup = {
    .time = 180, .partitions = 3, .mirrorLength = 130, .goalZ = 148, .stars = {6, 13, 24}};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {{92, 8, 50}};

// Partitions 0 and 1, placed with the level after the big mirror.
constexpr Piece fixed[] = {
    WallPair(12, 25, 0),
    WallAcross(37, 0),
};

// Negative energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece negative[] = {
    // partition 0
    {.put = Negative, .at = {91, 0.7f, 29}},
    {.put = Negative, .at = {99, 0.7f, 29}},
    {.put = Negative, .at = {93, 0.7f, 31}},
    {.put = Negative, .at = {97, 0.7f, 31}},
    {.put = Negative, .at = {95, 0.7f, 33}},
    // partition 1
    {.put = Negative, .at = {91, 0.7f, 52}, .partition = 1, .ref = 8},
    {.put = Negative, .at = {92.5f, 0.7f, 57}, .partition = 1, .ref = 12},
    // partition 2
    // carrier 2
    {.put = Carrier, .at = {105, 9, 82}, .partition = 2, .flags = 1},
    {.put = Negative, .at = {-2, -2, 0}, .partition = 2, .on = 2},
    {.put = Negative, .at = {-2, 0, 0}, .partition = 2, .on = 2},
    {.put = Negative, .at = {-2, 2, 0}, .partition = 2, .on = 2},
    {.put = Negative, .at = {2, -2, 0}, .partition = 2, .on = 2},
    {.put = Negative, .at = {2, 0, 0}, .partition = 2, .on = 2},
    {.put = Negative, .at = {2, 2, 0}, .partition = 2, .on = 2},
    {.put = Negative, .at = {95.5f, 0.7f, 105}, .partition = 2, .ref = 12},
    {.put = Negative, .at = {95.5f, 0.7f, 107}, .partition = 2, .ref = 12},
    {.put = Negative, .at = {91.5f, 0.7f, 105}, .partition = 2, .ref = 12},
    {.put = Negative, .at = {91.5f, 0.7f, 107}, .partition = 2, .ref = 12},
    {.put = Negative, .at = {93.5f, 0.7f, 107}, .partition = 2, .ref = 12},
    {.put = Negative, .at = {94.5f, 0.7f, 111}, .partition = 2, .ref = 12},
    {.put = Negative, .at = {98.5f, 0.7f, 111}, .partition = 2, .ref = 8},
    {.put = Negative, .at = {96.5f, 0.7f, 111}, .partition = 2, .ref = 8},
    {.put = Negative, .at = {96.5f, 0.7f, 113}, .partition = 2, .ref = 8},
    {.put = Negative, .at = {92, 0.7f, 112}, .partition = 2, .ref = 12},
};

// Positive energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece positive[] = {
    // partition 0
    {.put = Small, .at = {105, 0.7f, 24}},
    {.put = Small, .at = {105, 0.7f, 27}},
    {.put = Medium, .at = {105, 0.7f, 30}},
    // partition 1
    {.put = Small, .at = {97, 0.7f, 50.5f}, .partition = 1, .ref = 8},
    {.put = Large, .at = {109.5f, 0.7f, 57}, .partition = 1, .ref = 12},
    // partition 2
    {.put = Small, .at = {95, 0.7f, 81}, .partition = 2, .ref = 8},
    {.put = Medium, .at = {95, 0.7f, 83}, .partition = 2, .ref = 8},
    {.put = Medium, .at = {90, 0.7f, 109}, .partition = 2, .ref = 12},
    {.put = Large, .at = {93.5f, 0.7f, 105}, .partition = 2, .ref = 12},
};

// Every pad of the level, made with it.
constexpr Piece pads[] = {
    {.put = Pad, .at = {95, 1, 35}},
    {.put = Pad, .at = {96, 9, 57}, .partition = 1},
    {.put = Pad, .at = {105, 9, 91.5f}, .partition = 2},
    {.put = Pad, .at = {90.5f, 13, 114}, .rot = {0, 45, 0}, .partition = 2, .hidden = true},
};

// Every switch of the level, made with it: simple ones first.
constexpr Piece switches[] = {
    {.put = SimpleSwitch, .at = {107, 13, 50.5f}, .partition = 1},
    {.put = SimpleSwitch, .at = {98, 9, 113}, .partition = 2},
    {.put = AdvancedSwitch, .at = {91, 9, 54}, .partition = 1},
    {.put = AdvancedSwitch, .at = {94, 9, 107}, .partition = 2},
    {.put = AdvancedSwitch, .at = {90, 9, 112}, .partition = 2},
};

// Carriers, bridges, fences and the end plates, made with the level.
constexpr Piece dynamic[] = {
    {.put = Carrier, .at = {92, 8, 49.5f}, .partition = 1, .flags = 1},
    {.put = Organ, .at = {0, 0, 4}, .scale = {4, 0.0005f, 8}, .on = 0},
    {.put = Fence, .at = {-2, 0, 4}, .scale = {0.0005f, 4, 8}, .on = 0},
    {.put = Fence, .at = {2, 0, 4}, .scale = {0.0005f, 4, 8}, .on = 0},
    {.put = Fence, .at = {0, 0, 0}, .rot = {0, 90, 0}, .scale = {0.0005f, 4, 4}, .on = 0},
    {.put = Fence, .at = {0, 0, 8}, .rot = {0, 90, 0}, .scale = {0.0005f, 4, 4}, .on = 0},
    {.put = AdoptSwitch, .on = 0, .index = 0},
    {.put = Bridge,
     .at = {95, 8, 82},
     .rot = {90, 0, 0},
     .scale = {1, 8, 1},
     .partition = 2,
     .sides = kAllSides},
    {.put = Carrier, .at = {92, 8, 109.5f}, .partition = 2, .flags = 1},
    {.put = Organ, .at = {0, 0, 0}, .scale = {6, 0.0005f, 10}, .on = 1},
    // The fences along the second lift run its whole deck, end fence to end fence.
    {.put = Fence, .at = {-3, 0, 0}, .scale = {0.0005f, 4, 10}, .on = 1},
    {.put = Fence, .at = {3, 0, 0}, .scale = {0.0005f, 4, 10}, .on = 1},
    {.put = Fence, .at = {0, 0, -5}, .rot = {0, 90, 0}, .scale = {0.0005f, 4, 6}, .on = 1},
    {.put = Fence, .at = {0, 0, 5}, .rot = {0, 90, 0}, .scale = {0.0005f, 4, 6}, .on = 1},
    {.put = AdoptSwitch, .on = 1, .index = 1},
    {.put = AdoptSwitch, .on = 1, .index = 2},
    Plate({90.45f, 1, 134.1f}, 2),
    Plate({109.55f, 1, 134.1f}, 2),
};

// What each partition build places before its energies, in order.
constexpr Piece buildPieces[] = {
    // partition 2
    GatePair(138, 2),
    WallAcross(126, 2),
    WallPair(126, 25, 2),
    WallAcross(151, 2),
};

constexpr Build builds[] = {
    {.partition = 2, .energies = NegativeThenPositive, .airWall = kSunkAirWall},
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

const Level& Level27() {
    return level;
}

}  // namespace game::course
