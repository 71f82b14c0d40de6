// Level 7: a course of 191 along the big mirror, in 5 partitions.

#include "game/levels/illusion/layouts/CourseRows.h"

namespace game::course {
namespace {

using enum Put;
using enum Ring;
using enum Energies;

// Describes a course of five partitions in which many energies ride on carriers, and returns it as
// one constant object. Riders give offsets from their carrier and name it by number. The numbers
// follow the order of placing, not the order of rows in one table: the negative rows of partitions
// 0 and 1 take 0 to 2, the positive rows of those partitions take 3 and 4, and the negative rows
// of partition 2 go on from 5 to 12. Partitions 2 to 4 are built by the rows of builds, one for
// each checkpoint.
constexpr Setup setup = {
    .time = 130, .partitions = 5, .mirrorLength = 191, .goalZ = 209, .stars = {4, 9, 16}};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {{95, 0, 72}, {95, 0, 96}, {95, 0, 150}};

// Partitions 0 and 1, placed with the level after the big mirror.
constexpr Piece fixed[] = {
    WallPair(12, 25, 0),
    WallPair(37, 25, 0),
    WallPair(62, 25, 1),
};

// Negative energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece negative[] = {
    // partition 0
    // carrier 0
    {.put = Carrier, .at = {101, 1, 40}, .flags = 1},
    {.put = Negative, .at = {0, 0, 0}, .on = 0},
    {.put = Negative, .at = {0, 0, 2}, .on = 0},
    {.put = Negative, .at = {0, 0, 4}, .on = 0},
    {.put = Negative, .at = {0, 0, 6}, .on = 0},
    // carrier 1
    {.put = Carrier, .at = {91, 1, 60}},
    {.put = Negative, .at = {0, 0, 0}, .on = 1},
    {.put = Negative, .at = {0, 0, 2}, .on = 1},
    {.put = Negative, .at = {0, 0, 4}, .on = 1},
    {.put = Negative, .at = {0, 0, 6}, .on = 1},
    // partition 1
    // carrier 2
    {.put = Carrier, .at = {100, 1, 80}, .partition = 1},
    {.put = Negative, .at = {-6, 0, 0}, .partition = 1, .on = 2},
    {.put = Negative, .at = {-4, 0, 0}, .partition = 1, .on = 2},
    {.put = Negative, .at = {-1.5f, 0, 0}, .partition = 1, .on = 2},
    {.put = Negative, .at = {1.5f, 0, 0}, .partition = 1, .on = 2},
    {.put = Negative, .at = {4, 0, 0}, .partition = 1, .on = 2},
    {.put = Negative, .at = {6, 0, 0}, .partition = 1, .on = 2},
    // partition 2
    // carrier 5
    {.put = Carrier, .at = {99, 1, 105}, .partition = 2, .flags = 1},
    {.put = Negative, .at = {0, 0, 0}, .partition = 2, .on = 5},
    {.put = Negative, .at = {-2, 0, 2}, .partition = 2, .on = 5},
    // carrier 6
    {.put = Carrier, .at = {101, 1, 105}, .partition = 2},
    {.put = Negative, .at = {0, 0, 0}, .partition = 2, .on = 6},
    {.put = Negative, .at = {2, 0, 2}, .partition = 2, .on = 6},
    // carrier 7
    {.put = Carrier, .at = {99, 1, 103}, .partition = 2},
    {.put = Negative, .at = {0, 0, 0}, .partition = 2, .on = 7},
    {.put = Negative, .at = {-2, 0, -2}, .partition = 2, .on = 7},
    // carrier 8
    {.put = Carrier, .at = {101, 1, 103}, .partition = 2},
    {.put = Negative, .at = {0, 0, 0}, .partition = 2, .on = 8},
    {.put = Negative, .at = {2, 0, -2}, .partition = 2, .on = 8},
    // carrier 9
    {.put = Carrier, .at = {99, 1, 131}, .partition = 2, .flags = 1},
    {.put = Negative, .at = {-4, 0, 0}, .partition = 2, .on = 9},
    {.put = Negative, .at = {-4, 0, 2}, .partition = 2, .on = 9},
    {.put = Negative, .at = {-4, 0, 4}, .partition = 2, .on = 9},
    {.put = Negative, .at = {-2, 0, 4}, .partition = 2, .on = 9},
    {.put = Negative, .at = {0, 0, 4}, .partition = 2, .on = 9},
    // carrier 10
    {.put = Carrier, .at = {101, 1, 131}, .partition = 2},
    {.put = Negative, .at = {4, 0, 0}, .partition = 2, .on = 10},
    {.put = Negative, .at = {4, 0, 2}, .partition = 2, .on = 10},
    {.put = Negative, .at = {4, 0, 4}, .partition = 2, .on = 10},
    {.put = Negative, .at = {2, 0, 4}, .partition = 2, .on = 10},
    {.put = Negative, .at = {0, 0, 4}, .partition = 2, .on = 10},
    // carrier 11
    {.put = Carrier, .at = {99, 1, 129}, .partition = 2},
    {.put = Negative, .at = {-4, 0, 0}, .partition = 2, .on = 11},
    {.put = Negative, .at = {-4, 0, -2}, .partition = 2, .on = 11},
    {.put = Negative, .at = {-4, 0, -4}, .partition = 2, .on = 11},
    {.put = Negative, .at = {-2, 0, -4}, .partition = 2, .on = 11},
    {.put = Negative, .at = {0, 0, -4}, .partition = 2, .on = 11},
    // carrier 12
    {.put = Carrier, .at = {101, 1, 129}, .partition = 2},
    {.put = Negative, .at = {4, 0, 0}, .partition = 2, .on = 12},
    {.put = Negative, .at = {4, 0, -2}, .partition = 2, .on = 12},
    {.put = Negative, .at = {4, 0, -4}, .partition = 2, .on = 12},
    {.put = Negative, .at = {2, 0, -4}, .partition = 2, .on = 12},
    {.put = Negative, .at = {0, 0, -4}, .partition = 2, .on = 12},
    // partition 3
    {.put = Negative, .at = {91, 0.7f, 155}, .partition = 3},
    {.put = Negative, .at = {91, 0.7f, 157}, .partition = 3},
    {.put = Negative, .at = {91, 0.7f, 167}, .partition = 3},
    {.put = Negative, .at = {91, 0.7f, 169}, .partition = 3},
    {.put = Negative, .at = {93, 0.7f, 155}, .partition = 3},
    {.put = Negative, .at = {93, 0.7f, 157}, .partition = 3},
    {.put = Negative, .at = {93, 0.7f, 167}, .partition = 3},
    {.put = Negative, .at = {93, 0.7f, 169}, .partition = 3},
    {.put = Negative, .at = {95, 0.7f, 155}, .partition = 3},
    {.put = Negative, .at = {95, 0.7f, 157}, .partition = 3},
    {.put = Negative, .at = {95, 0.7f, 167}, .partition = 3},
    {.put = Negative, .at = {95, 0.7f, 169}, .partition = 3},
    {.put = Negative, .at = {97, 0.7f, 155}, .partition = 3},
    {.put = Negative, .at = {97, 0.7f, 157}, .partition = 3},
    {.put = Negative, .at = {97, 0.7f, 167}, .partition = 3},
    {.put = Negative, .at = {97, 0.7f, 169}, .partition = 3},
    {.put = Negative, .at = {99, 0.7f, 155}, .partition = 3},
    {.put = Negative, .at = {99, 0.7f, 157}, .partition = 3},
    {.put = Negative, .at = {99, 0.7f, 167}, .partition = 3},
    {.put = Negative, .at = {99, 0.7f, 169}, .partition = 3},
};

// Positive energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece positive[] = {
    // partition 0
    {.put = Small, .at = {97, 0.7f, 25}},
    {.put = Small, .at = {103, 0.7f, 30}},
    // carrier 3
    {.put = Carrier, .at = {105, 1, 50}},
    {.put = Small, .at = {1.5f, 0, 0}, .on = 3},
    {.put = Small, .at = {-1.5f, 0, 0}, .on = 3},
    // partition 1
    // carrier 4
    {.put = Carrier, .at = {95, 1, 70}, .partition = 1},
    {.put = Small, .at = {1.5f, 0, 0}, .partition = 1, .on = 4},
    {.put = Small, .at = {-1.5f, 0, 0}, .partition = 1, .on = 4},
    // partition 2
    {.put = Small, .at = {92, 0.7f, 104}, .partition = 2},
    {.put = Medium, .at = {103, 0.7f, 104}, .partition = 2},
    {.put = Small, .at = {97.5f, 0.7f, 128}, .partition = 2},
    {.put = Large, .at = {102.5f, 0.7f, 132}, .partition = 2},
};

// Every pad of the level, made with it.
constexpr Piece pads[] = {
    {.put = Pad, .at = {105, 1, 150}, .partition = 3},
    {.put = Pad, .at = {105, 3, 162}, .partition = 3},
    {.put = Pad, .at = {105, 3, 174}, .partition = 3},
};

// Carriers, bridges, fences and the end plates, made with the level.
constexpr Piece dynamic[] = {
    Plate({90.45f, 1, 195.1f}, 3),
    Plate({109.55f, 1, 195.1f}, 3),
};

// What each partition build places before its energies, in order.
constexpr Piece buildPieces[] = {
    // partition 2
    WallPair(87, 25, 2),
    WallPair(112, 25, 2),
    // partition 3
    WallPair(137, 25, 3),
    WallPair(162, 25, 3),
    // partition 4
    GatePair(199, 4),
    WallPair(187, 25, 4),
    WallAcross(212, 4),
};

// Three checkpoints ask for partitions 2, 3 and 4, so there are three rows. Each air wall shares
// its z with the start of a wall pair, 62, 87 and 137, and lies short of the checkpoint that asks
// for the build, at 72, 96 and 150. Negative energies must come before positive ones to keep the
// carrier numbers of partition 2 as written. Partition 3 has only negative rows, and partition 4
// has no energy rows, so its pieces are the gate pair, the last wall pair and the wall across.
constexpr Build builds[] = {
    {.partition = 2, .energies = NegativeThenPositive, .airWall = AirWallAt(62)},
    {.partition = 3, .energies = NegativeThenPositive, .airWall = AirWallAt(87)},
    {.partition = 4, .energies = NegativeThenPositive, .airWall = AirWallAt(137)},
};

// A new carrier needs care because on values are plain numbers spread over two tables. One more
// negative carrier at the end of partition 1 would become 3, pushing the positive carriers from 3
// and 4 to 4 and 5, and those of partition 2 from 5 to 12 up to 6 to 13; each rider's on value
// would have to move with them. Offsets are easier to check: carrier 9 at x 99, z 131 with a rider
// at -4, 0, 4 puts that energy at x 95, z 135.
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

// Hands out the layout as a whole, so the caller gets tables that belong together: a partition
// number in one table means the same partition in the others, and an on value in the positive
// table counts carriers from the negative table too. Mixing tables from two levels would break
// both links.
const Level& Level07() {
    // The tables and level itself live at namespace scope, so they outlast this call and the
    // reference can be kept. Being constexpr, they are ready before any run-time initialisation,
    // and even code that runs during static start-up can call this.
    return level;
}

}  // namespace game::course
