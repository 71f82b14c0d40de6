// Level 25: a course of 256 along the big mirror, in 3 partitions.

#include "game/levels/illusion/layouts/CourseRows.h"

namespace game::course {
namespace {

using enum Put;
using enum Ring;
using enum Energies;

// Defines a level as constant data, from its limits and goal to the rows that furnish it, and
// gives access through one function. All four long tracks sit in dynamic and so are made with the
// level, although their carriers are tagged partition 2; buildPieces holds just the closing gates
// and walls. Riders name their carrier with .on and give offsets from it, so a track's fences need
// no edit when its carrier moves. Energies standing on their own use level coordinates plus a ref,
// and have to be moved by hand to match.
constexpr Setup setup = {
    .time = 125, .partitions = 3, .mirrorLength = 256, .goalZ = 274, .stars = {7, 20, 31}};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {{95, 6, 55.5f}};

// Partitions 0 and 1, placed with the level after the big mirror.
constexpr Piece fixed[] = {
    WallPair(12, 25, 0),
    WallAcross(37, 0),
};

// Negative energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece negative[] = {
    // partition 0
    {.put = Negative, .at = {91, 0.7f, 23}},
    {.put = Negative, .at = {91, 0.7f, 31}},
    {.put = Negative, .at = {95, 0.7f, 23}},
    {.put = Negative, .at = {95, 0.7f, 27}},
    {.put = Negative, .at = {95, 0.7f, 31}},
    {.put = Negative, .at = {99, 0.7f, 27}},
    // partition 1
    {.put = Negative, .at = {99, 0.7f, 94.5f}, .partition = 1, .ref = 6},
    {.put = Negative, .at = {97, 0.7f, 98.5f}, .partition = 1, .ref = 6},
    // partition 2
    // carrier 4
    {.put = Carrier, .at = {93.5f, 8, 135}, .partition = 2, .flags = 1},
    {.put = Negative, .at = {0, 0, 0}, .partition = 2, .on = 4},
    // carrier 5
    {.put = Carrier, .at = {93.5f, 8, 138}, .partition = 2},
    {.put = Negative, .at = {0, 0, 0}, .partition = 2, .on = 5},
    // carrier 6
    {.put = Carrier, .at = {93.5f, 8, 141}, .partition = 2},
    {.put = Negative, .at = {0, 0, 0}, .partition = 2, .on = 6},
    // carrier 7
    {.put = Carrier, .at = {93.5f, 8, 144}, .partition = 2},
    {.put = Negative, .at = {0, 0, 0}, .partition = 2, .on = 7},
    // carrier 8
    {.put = Carrier, .at = {93.5f, 8, 147}, .partition = 2},
    {.put = Negative, .at = {0, 0, 0}, .partition = 2, .on = 8},
    {.put = Negative, .at = {95.35355f, 0.7f, 201.5f}, .partition = 2, .ref = 8.06066f},
    {.put = Negative, .at = {96.41422f, 0.7f, 201.5f}, .partition = 2, .ref = 7},
    {.put = Negative, .at = {97.47488f, 0.7f, 201.5f}, .partition = 2, .ref = 5.93934f},
    {.put = Negative, .at = {106.06066f, 0.7f, 207.5f}, .partition = 2, .ref = 9.47487f},
    {.put = Negative, .at = {105, 0.7f, 207.5f}, .partition = 2, .ref = 8.414213f},
    {.put = Negative, .at = {103.93934f, 0.7f, 207.5f}, .partition = 2, .ref = 7.353554f},
};

// Positive energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece positive[] = {
    // partition 0
    {.put = Small, .at = {107, 0.7f, 23}},
    {.put = Small, .at = {103, 0.7f, 27}},
    {.put = Small, .at = {107, 0.7f, 31}},
    // partition 1
    {.put = Small, .at = {95, 0.7f, 55.5f}, .partition = 1, .ref = 5},
    {.put = Medium, .at = {107, 0.7f, 66.5f}, .partition = 1, .ref = 5},
    {.put = Large, .at = {94.5f, 0.7f, 83.5f}, .partition = 1, .ref = 5},
    // partition 2
    // carrier 9
    {.put = Carrier, .at = {103.5f, 8, 166}, .partition = 2, .flags = 1},
    {.put = Small, .at = {0, 0, 0}, .partition = 2, .on = 9},
    // carrier 10
    {.put = Carrier, .at = {103.5f, 8, 170}, .partition = 2},
    {.put = Small, .at = {0, 0, 0}, .partition = 2, .on = 10},
    // carrier 11
    {.put = Carrier, .at = {103.5f, 8, 174}, .partition = 2},
    {.put = Small, .at = {0, 0, 0}, .partition = 2, .on = 11},
    // carrier 12
    {.put = Carrier, .at = {103.5f, 8, 178}, .partition = 2},
    {.put = Small, .at = {0, 0, 0}, .partition = 2, .on = 12},
    // carrier 13
    {.put = Carrier, .at = {103.5f, 8, 182}, .partition = 2},
    {.put = Small, .at = {0, 0, 0}, .partition = 2, .on = 13},
    {.put = Medium, .at = {107, 0.7f, 230}, .partition = 2, .ref = 10},
    {.put = Large, .at = {103, 0.7f, 235}, .partition = 2, .ref = 10},
};

// Every pad of the level, made with it.
constexpr Piece pads[] = {
    {.put = Pad, .at = {95, 1, 35}},
    {.put = Pad, .at = {105, 7, 61}, .rot = {0, 45, 0}, .partition = 1},
    {.put = Pad, .at = {91, 7, 76}, .rot = {0, 45, 0}, .partition = 1},
    {.put = Pad, .at = {98, 7, 102}, .partition = 1},
    {.put = Pad, .at = {102, 3, 117}, .rot = {0, 45, 0}, .partition = 1},
    {.put = Pad, .at = {93.5f, 8, 150}, .rot = {0, 45, 0}, .partition = 2},
    {.put = Pad, .at = {96.5f, 8, 183}, .partition = 2},
    {.put = Pad, .at = {103.5f, 8.5f, 211.5f}, .partition = 2},
    {.put = Pad, .at = {107, 10.5f, 240}, .rot = {0, -45, 0}, .partition = 2},
};

// Carriers, bridges, fences and the end plates, made with the level.
constexpr Piece dynamic[] = {
    {.put = Bridge,
     .at = {95, 6, 55.5f},
     .rot = {90, 0, 0},
     .scale = {1, 5, 1},
     .partition = 1,
     .sides = kAllSides},
    {.put = Bridge,
     .at = {98, 6, 96.5f},
     .rot = {90, 0, 0},
     .scale = {1, 5, 1},
     .partition = 1,
     .sides = kAllSides},
    {.put = Carrier, .at = {92, 8, 141}, .rot = {0, 0, -90}, .partition = 2, .flags = 1},
    {.put = SeeThrough, .at = {0, 0, 0}, .scale = {1, 1, 20}, .on = 0},
    {.put = Fence, .at = {-0.75f, 0, 0}, .scale = {0.0005f, 4, 20}, .on = 0},
    {.put = Fence, .at = {0.75f, 0, 0}, .scale = {0.0005f, 4, 20}, .on = 0},
    {.put = Fence, .at = {0, 0, -10}, .rot = {0, 90, 0}, .scale = {0.0005f, 4, 4}, .on = 0},
    {.put = Fence, .at = {0, 0, 10}, .rot = {0, 90, 0}, .scale = {0.0005f, 4, 4}, .on = 0},
    {.put = Carrier, .at = {98, 8, 174}, .rot = {0, 0, -90}, .partition = 2, .flags = 1},
    {.put = SeeThrough, .at = {0, 0, 0}, .scale = {1, 1, 20}, .on = 1},
    {.put = Fence, .at = {-0.75f, 0, 0}, .scale = {0.0005f, 4, 20}, .on = 1},
    {.put = Fence, .at = {0.75f, 0, 0}, .scale = {0.0005f, 4, 20}, .on = 1},
    {.put = Fence, .at = {0, 0, -10}, .rot = {0, 90, 0}, .scale = {0.0005f, 4, 4}, .on = 1},
    {.put = Fence, .at = {0, 0, 10}, .rot = {0, 90, 0}, .scale = {0.0005f, 4, 4}, .on = 1},
    {.put = Carrier, .at = {95, 8, 204.5f}, .rot = {0, 0, -45}, .partition = 2, .flags = 1},
    {.put = SeeThrough, .at = {0, 0, 0}, .scale = {6, 0.0005f, 15}, .on = 2},
    {.put = Fence, .at = {-3, 0, 0}, .scale = {0.0005f, 4, 15}, .on = 2},
    {.put = Fence, .at = {3, 0, 0}, .scale = {0.0005f, 4, 15}, .on = 2},
    {.put = Fence, .at = {0, 0, -7.5f}, .rot = {0, 90, 0}, .scale = {0.0005f, 4, 6}, .on = 2},
    {.put = Fence, .at = {0, 0, 7.5f}, .rot = {0, 90, 0}, .scale = {0.0005f, 4, 6}, .on = 2},
    {.put = Carrier, .at = {95, 12, 233}, .partition = 2, .flags = 1},
    {.put = SeeThrough, .at = {0, 0, 0}, .scale = {6, 0.0005f, 15}, .on = 3},
    {.put = Fence, .at = {-3, 0, 0}, .scale = {0.0005f, 4, 15}, .on = 3},
    {.put = Fence, .at = {3, 0, 0}, .scale = {0.0005f, 4, 15}, .on = 3},
    {.put = Fence, .at = {0, 0, -7.5f}, .rot = {0, 90, 0}, .scale = {0.0005f, 4, 6}, .on = 3},
    {.put = Fence, .at = {0, 0, 7.5f}, .rot = {0, 90, 0}, .scale = {0.0005f, 4, 6}, .on = 3},
    Plate({90.45f, 1, 260.1f}, 2),
    Plate({109.55f, 1, 260.1f}, 2),
};

// What each partition build places before its energies, in order.
constexpr Piece buildPieces[] = {
    // partition 2
    GatePair(264, 2),
    WallAcross(252, 2),
    WallPair(252, 25, 2),
    WallAcross(277, 2),
};

constexpr Build builds[] = {
    {.partition = 2, .energies = NegativeThenPositive, .airWall = kSunkAirWall},
};

// The loose negatives near z 204.5 are laid out for the track on carrier 2, which is rolled by 45
// degrees. They are 1.5 apart along the slope, so x and ref each change by 1.5 sin 45°, about
// 1.0607: x 95.354, 96.414, 97.475 goes with ref 8.061, 7, 5.939. The group around x 105 has x and
// ref falling together instead. Their z values, 201.5 and 207.5, lie 3 either side of the carrier.
// A new angle or position for that carrier calls for new numbers in all six rows.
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

// Gives out the one shared, read-only instance; nothing is built on the call, and the reference
// holds for the life of the program. When changing the length of this course, keep the numbers
// near the end in step, since they are written out rather than computed: mirrorLength 256 goes
// with goalZ 274, plates at 260.1, gates at 264, and walls that start at 252 and run 25 to the
// cross wall at 277. The pads at 150, 183, 211.5 and 240 likewise stand just short of the track
// ends at 151, 184, 212 and 240.5.
const Level& Level25() {
    return level;
}

}  // namespace game::course
