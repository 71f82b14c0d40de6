// Level 26: a course of 150 along the big mirror, in 3 partitions.

#include "game/levels/illusion/layouts/CourseRows.h"

namespace game::course {
namespace {

using enum Put;
using enum Ring;
using enum Energies;

constexpr Setup setup = {
    .time = 130, .partitions = 3, .mirrorLength = 150, .goalZ = 168, .stars = {6, 14, 22}};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {{95, 8, 50}};

// Partitions 0 and 1, placed with the level after the big mirror.
constexpr Piece fixed[] = {
    WallPair(12, 25, 0),
    WallAcross(37, 0),
    {.put = SeeThrough, .at = {95, 3.5f, 59}, .rot = {90, 0, 0}, .scale = {1, 1, 8}, .partition = 1},
};

// Negative energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece negative[] = {
    // partition 0
    {.put = Negative, .at = {91, 0.7f, 23}},
    {.put = Negative, .at = {91, 0.7f, 31}},
    {.put = Negative, .at = {93, 0.7f, 23}},
    {.put = Negative, .at = {93, 0.7f, 31}},
    {.put = Negative, .at = {95, 0.7f, 23}},
    {.put = Negative, .at = {95, 0.7f, 27}},
    {.put = Negative, .at = {95, 0.7f, 31}},
    {.put = Negative, .at = {97, 0.7f, 27}},
    {.put = Negative, .at = {99, 0.7f, 27}},
    // partition 1
    // carrier 0
    {.put = Carrier, .at = {108, 9, 59}, .partition = 1},
    {.put = Negative, .at = {-4, 0, 0}, .partition = 1, .on = 0},
    {.put = Negative, .at = {-2, 0, 0}, .partition = 1, .on = 0},
    {.put = Negative, .at = {0, 0, 0}, .partition = 1, .on = 0},
    {.put = Negative, .at = {2, 0, 0}, .partition = 1, .on = 0},
    {.put = Negative, .at = {4, 0, 0}, .partition = 1, .on = 0},
    // partition 2
    // carrier 3
    {.put = Carrier, .at = {94.5f, 9, 88}, .partition = 2, .flags = 1},
    {.put = Negative, .at = {-2, 0, 0}, .partition = 2, .on = 3},
    {.put = Negative, .at = {0, 0, 0}, .partition = 2, .on = 3},
    // carrier 4
    {.put = Carrier, .at = {95.5f, 9, 88}, .partition = 2},
    {.put = Negative, .at = {0, 0, 0}, .partition = 2, .on = 4},
    {.put = Negative, .at = {2, 0, 0}, .partition = 2, .on = 4},
    // carrier 5
    {.put = Carrier, .at = {95, 9.5f, 96}, .partition = 2},
    {.put = Negative, .at = {0, 0, 0}, .partition = 2, .on = 5},
    {.put = Negative, .at = {0, 2, 0}, .partition = 2, .on = 5},
    // carrier 6
    {.put = Carrier, .at = {95, 8.5f, 96}, .partition = 2},
    {.put = Negative, .at = {0, -2, 0}, .partition = 2, .on = 6},
    {.put = Negative, .at = {0, 0, 0}, .partition = 2, .on = 6},
    // carrier 7
    {.put = Carrier, .at = {105, 8, 125.5f}, .partition = 2},
    {.put = Negative, .at = {-2, -2, 0}, .partition = 2, .on = 7},
    {.put = Negative, .at = {-2, 0, 0}, .partition = 2, .on = 7},
    {.put = Negative, .at = {-2, 2, 0}, .partition = 2, .on = 7},
};

// Positive energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece positive[] = {
    // partition 0
    {.put = Small, .at = {107, 0.7f, 21}},
    {.put = Small, .at = {103, 0.7f, 25}},
    {.put = Small, .at = {107, 0.7f, 29}},
    // partition 1
    {.put = Large, .at = {102.60098f, 0.7f, 50.04674f}, .partition = 1, .ref = 5.1905f},
    // partition 2
    {.put = Medium, .at = {105, 0.7f, 92}, .partition = 2, .ref = 8},
    {.put = Large, .at = {106.34457f, 0.7f, 134.3817f}, .partition = 2, .ref = 3.750808f},
};

// Every pad of the level, made with it.
constexpr Piece pads[] = {
    {.put = Pad, .at = {105, 1, 35}},
    {.put = Pad, .at = {92.60098f, 6.690502f, 67.95326f}, .partition = 1},
    {.put = Pad, .at = {105, 9, 101.5f}, .partition = 2},
    {.put = Pad, .at = {101.72357f, 5.750807f, 117.1359f}, .partition = 2},
};

// Every switch of the level, made with it: simple ones first.
constexpr Piece switches[] = {
    {.put = SimpleSwitch, .at = {102.60098f, 6.690501f, 67.95326f}, .partition = 1},
    {.put = SimpleSwitch, .at = {101.72358f, 5.750809f, 133.8641f}, .partition = 2},
};

// Carriers, bridges, fences and the end plates, made with the level.
constexpr Piece dynamic[] = {
    {.put = Carrier, .at = {95, 8, 59}, .rot = {0, 15, 0}, .partition = 1, .flags = 1},
    {.put = Organ, .at = {0, 0, 0}, .scale = {1, 1, 20}, .on = 1},
    {.put = Fence, .at = {-0.75f, 0, 0}, .scale = {0.0005f, 4, 20}, .on = 1},
    {.put = Fence, .at = {0.75f, 0, 0}, .scale = {0.0005f, 4, 20}, .on = 1},
    {.put = Fence, .at = {0, 0, -10}, .rot = {0, 90, 0}, .scale = {0.0005f, 4, 4}, .on = 1},
    {.put = Fence, .at = {0, 0, 10}, .rot = {0, 90, 0}, .scale = {0.0005f, 4, 4}, .on = 1},
    {.put = Bridge,
     .at = {95, 8, 92},
     .rot = {90, 0, 0},
     .scale = {1, 8, 1},
     .partition = 2,
     .sides = kAllSides},
    Plate({90.45f, 1, 154.1f}, 2),
    Plate({109.55f, 1, 154.1f}, 2),
};

// What each partition build places before its energies, in order.
constexpr Piece buildPieces[] = {
    // partition 2
    {.put = SeeThrough, .at = {95, 3.5f, 125.5f}, .rot = {90, 0, 0}, .scale = {1, 1, 8}, .partition = 2},
    {.put = Carrier, .at = {95, 8, 125.5f}, .rot = {0, 15, -90}, .partition = 2, .flags = 1},
    {.put = Organ, .at = {0, 0, 0}, .scale = {1, 1, 20}, .partition = 2, .on = 2},
    {.put = Fence, .at = {-0.75f, 0, 0}, .scale = {0.0005f, 4, 20}, .partition = 2, .on = 2},
    {.put = Fence, .at = {0.75f, 0, 0}, .scale = {0.0005f, 4, 20}, .partition = 2, .on = 2},
    {.put = Fence, .at = {0, 0, -10}, .rot = {0, 90, 0}, .scale = {0.0005f, 4, 4}, .partition = 2, .on = 2},
    {.put = Fence, .at = {0, 0, 10}, .rot = {0, 90, 0}, .scale = {0.0005f, 4, 4}, .partition = 2, .on = 2},
    GatePair(158, 2),
    WallAcross(146, 2),
    WallPair(146, 25, 2),
    WallAcross(171, 2),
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

const Level& Level26() {
    return level;
}

}  // namespace game::course
