// Level 9: a course of 209 along the big mirror, in 4 partitions.

#include "game/levels/illusion/layouts/CourseRows.h"

namespace game::course {
namespace {

using enum Put;
using enum Ring;
using enum Energies;

constexpr Setup setup = {
    .time = 135, .partitions = 4, .mirrorLength = 209, .goalZ = 227, .stars = {7, 14, 20}};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {{95, 0, 90}, {95, 0, 150}};

// Partitions 0 and 1, placed with the level after the big mirror.
constexpr Piece fixed[] = {
    WallPair(12, 25, 0), WallPair(37, 25, 0), WallAcross(62, 0),
    WallAcross(80, 1),   WallPair(80, 25, 1), WallPair(105, 25, 1),
};

// Negative energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece negative[] = {
    // partition 0
    // carrier 0
    {.put = Carrier, .at = {95, 1, 45}, .flags = 1},
    {.put = Negative, .at = {-2.5f, 0, 0}, .on = 0},
    {.put = Negative, .at = {2.5f, 0, 0}, .on = 0},
    {.put = Negative, .at = {103, 0.7f, 42}},
    {.put = Negative, .at = {103, 0.7f, 44}},
    {.put = Negative, .at = {103, 0.7f, 46}},
    {.put = Negative, .at = {103, 0.7f, 48}},
    {.put = Negative, .at = {107, 0.7f, 42}},
    {.put = Negative, .at = {107, 0.7f, 44}},
    {.put = Negative, .at = {107, 0.7f, 46}},
    {.put = Negative, .at = {107, 0.7f, 48}},
    // partition 1
    // carrier 1
    {.put = Carrier, .at = {95, 1, 109}, .partition = 1},
    {.put = Negative, .at = {-2, 0, -3}, .partition = 1, .on = 1},
    {.put = Negative, .at = {-2, 0, -1}, .partition = 1, .on = 1},
    {.put = Negative, .at = {-2, 0, 1}, .partition = 1, .on = 1},
    {.put = Negative, .at = {-2, 0, 3}, .partition = 1, .on = 1},
    {.put = Negative, .at = {2, 0, -3}, .partition = 1, .on = 1},
    {.put = Negative, .at = {2, 0, -1}, .partition = 1, .on = 1},
    {.put = Negative, .at = {2, 0, 1}, .partition = 1, .on = 1},
    {.put = Negative, .at = {2, 0, 3}, .partition = 1, .on = 1},
    // carrier 2
    {.put = Carrier, .at = {105, 1, 125}, .partition = 1},
    {.put = Negative, .at = {-2, 0, -3}, .partition = 1, .on = 2},
    {.put = Negative, .at = {-2, 0, -1}, .partition = 1, .on = 2},
    {.put = Negative, .at = {-2, 0, 1}, .partition = 1, .on = 2},
    {.put = Negative, .at = {-2, 0, 3}, .partition = 1, .on = 2},
    {.put = Negative, .at = {2, 0, -3}, .partition = 1, .on = 2},
    {.put = Negative, .at = {2, 0, -1}, .partition = 1, .on = 2},
    {.put = Negative, .at = {2, 0, 1}, .partition = 1, .on = 2},
    {.put = Negative, .at = {2, 0, 3}, .partition = 1, .on = 2},
    {.put = Negative, .at = {91, 0.7f, 84}, .partition = 1},
    {.put = Negative, .at = {91, 0.7f, 94}, .partition = 1},
    {.put = Negative, .at = {93, 0.7f, 84}, .partition = 1},
    {.put = Negative, .at = {93, 0.7f, 94}, .partition = 1},
    {.put = Negative, .at = {107, 0.7f, 85}, .partition = 1},
    {.put = Negative, .at = {109, 0.7f, 85}, .partition = 1},
    {.put = Negative, .at = {103, 0.7f, 86}, .partition = 1},
    {.put = Negative, .at = {103, 0.7f, 88}, .partition = 1},
    {.put = Negative, .at = {103, 0.7f, 91}, .partition = 1},
    {.put = Negative, .at = {95, 0.7f, 88}, .partition = 1},
    {.put = Negative, .at = {97, 0.7f, 88}, .partition = 1},
    {.put = Negative, .at = {97, 0.7f, 91}, .partition = 1},
    {.put = Negative, .at = {99, 0.7f, 91}, .partition = 1},
    {.put = Negative, .at = {105, 0.7f, 91}, .partition = 1},
    // partition 2
    // carrier 3
    {.put = Carrier, .at = {105, 1, 139}, .partition = 2, .flags = 1},
    {.put = Negative, .at = {0, 0, -2}, .partition = 2, .on = 3},
    {.put = Negative, .at = {0, 0, 2}, .partition = 2, .on = 3},
    // carrier 4
    {.put = Carrier, .at = {95, 1, 152}, .partition = 2, .flags = 1},
    {.put = Negative, .at = {-2, 0, 0}, .partition = 2, .on = 4},
    {.put = Negative, .at = {2, 0, 0}, .partition = 2, .on = 4},
    // carrier 5
    {.put = Carrier, .at = {105, 1, 163}, .partition = 2, .flags = 1},
    {.put = Negative, .at = {0, 0, -2}, .partition = 2, .on = 5},
    {.put = Negative, .at = {0, 0, 2}, .partition = 2, .on = 5},
    // carrier 6
    {.put = Carrier, .at = {105, 1, 163}, .partition = 2},
    {.put = Negative, .at = {-2, 0, 0}, .partition = 2, .on = 6},
    {.put = Negative, .at = {2, 0, 0}, .partition = 2, .on = 6},
};

// Positive energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece positive[] = {
    // partition 0
    {.put = Small, .at = {96, 0.7f, 28}},
    {.put = Small, .at = {106, 0.7f, 31}},
    {.put = Small, .at = {95, 0.7f, 34}},
    {.put = Small, .at = {105, 0.7f, 45}},
    {.put = Medium, .at = {105, 0.7f, 55}},
    // partition 1
    {.put = Small, .at = {95, 0.7f, 89.5f}, .partition = 1},
    {.put = Small, .at = {105, 0.7f, 92.5f}, .partition = 1},
    {.put = Medium, .at = {95, 1, 97}, .partition = 1},
    {.put = Small, .at = {0, 0, 0}, .partition = 1, .on = 1},
    {.put = Small, .at = {0, 0, 0}, .partition = 1, .on = 2},
    // partition 2
    {.put = Small, .at = {105, 1, 139}, .partition = 2},
    {.put = Small, .at = {95, 1, 153}, .partition = 2},
    {.put = Large, .at = {105, 0.7f, 164}, .partition = 2},
};

// Every pad of the level, made with it.
constexpr Piece pads[] = {
    {.put = Pad, .at = {95, 1, 59}},
    {.put = Pad, .at = {95, 3, 71}},
    {.put = Pad, .at = {109, 1, 172}, .partition = 3},
    {.put = Pad, .at = {109, 3, 184}, .rot = {0, -45, 0}, .partition = 3},
    {.put = Pad, .at = {101, 3, 196}, .rot = {0, 45, 0}, .partition = 3},
};

// Carriers, bridges, fences and the end plates, made with the level.
constexpr Piece dynamic[] = {
    Plate({90.45f, 1, 213.1f}, 3),
    Plate({109.55f, 1, 213.1f}, 3),
};

// What each partition build places before its energies, in order.
constexpr Piece buildPieces[] = {
    // partition 2
    WallPair(130, 25, 2),
    WallPair(155, 25, 2),
    // partition 3
    GatePair(217, 3),
    WallPair(180, 25, 3),
    WallPair(205, 25, 3),
    WallAcross(230, 3),
};

// Has one entry for each partition that fixed leaves out. The checkpoint at z 90 asks for
// partition 2, whose walls start at 130, and the one at z 150 asks for partition 3. The air wall
// of partition 3 stands at 130, where the walls of partition 2 begin, which puts it 20 behind the
// checkpoint that triggers it; past 150 it would stand ahead. Partition 3 has no rows in negative
// or positive, so its build comes down to its buildPieces rows and the air wall.
constexpr Build builds[] = {
    {.partition = 2, .energies = NegativeThenPositive},
    {.partition = 3, .energies = NegativeThenPositive, .airWall = AirWallAt(130)},
};

// Ties the tables together, and they depend on each other: the last two Small rows of partition 1
// in positive ride carriers 1 and 2, which are declared in negative. Adding a carrier before those
// shifts the numbers, so the on values in both tables must move with it. The level has no
// switches, so that member is left to its default; designated initializers must follow declaration
// order, so a switches table would go between pads and dynamic.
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

// The one name here with external linkage. The tables sit in an unnamed namespace, which lets each
// level file reuse names such as setup and level without a clash at link time.
const Level& Level09() {
    // Hands out a reference to a constant with static storage, so it stays valid for the whole run
    // and repeated calls give the same object.
    return level;
}

}  // namespace game::course
