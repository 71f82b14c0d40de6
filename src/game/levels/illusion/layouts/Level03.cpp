// Level 3: a course of 166 along the big mirror, in 4 partitions.

#include "game/levels/illusion/layouts/CourseRows.h"

namespace game::course {
namespace {

using enum Put;
using enum Ring;
using enum Energies;

// Describes one course as compile-time tables and hands them out through a single accessor. The
// fixed table covers partitions 0 and 1, while buildPieces holds what partitions 2 and 3 add, each
// tied to a row in builds and asked for by a checkpoint. Energies are split by sign into two
// tables, and a row with an on value rides the carrier of that number. The split does not make the
// tables independent: four Small rows ride carrier 1, which is a row of the negative table. The
// setup and tables are gathered in level, which has to follow them because its initialiser names
// them.
constexpr Setup setup = {
    .time = 130, .partitions = 4, .mirrorLength = 166, .goalZ = 184, .stars = {6, 10, 15}};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {{95, 0, 85}, {95, 0, 140}};

// Partitions 0 and 1, placed with the level after the big mirror.
constexpr Piece fixed[] = {
    WallPair(12, 25, 0),
    WallPair(37, 25, 0),
    WallPair(62, 25, 1),
    WallPair(87, 25, 1),
    {.put = SeeThrough, .at = {105, 1, 77}, .rot = {0, 45, 0}, .scale = {1, 1, 6}, .partition = 1},
};

// Negative energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece negative[] = {
    // partition 0
    // carrier 0
    {.put = Carrier, .at = {105, 1, 38}, .rot = {0, 60, 0}},
    {.put = Negative, .on = 0, .ring = Flat10, .radius = 3},
    // carrier 1
    {.put = Carrier, .at = {105, 1, 53}},
    {.put = Negative, .at = {0, 0, 0}, .on = 1},
    {.put = Negative, .at = {93, 0.7f, 26}},
    {.put = Negative, .at = {97, 0.7f, 26}},
    {.put = Negative, .at = {104, 0.7f, 29}},
    {.put = Negative, .at = {108, 0.7f, 29}},
    // partition 1
    {.put = Negative, .at = {93, 0.7f, 90}, .partition = 1},
    {.put = Negative, .at = {93, 0.7f, 96}, .partition = 1},
    {.put = Negative, .at = {97, 0.7f, 90}, .partition = 1},
    {.put = Negative, .at = {97, 0.7f, 96}, .partition = 1},
    {.put = Negative, .at = {101, 0.7f, 93}, .partition = 1},
    {.put = Negative, .at = {101, 0.7f, 99}, .partition = 1},
    {.put = Negative, .at = {105, 0.7f, 93}, .partition = 1},
    {.put = Negative, .at = {105, 0.7f, 99}, .partition = 1},
    {.put = Negative, .at = {109, 0.7f, 93}, .partition = 1},
    {.put = Negative, .at = {109, 0.7f, 99}, .partition = 1},
    // partition 2
    {.put = Negative, .at = {105, 0.7f, 109}, .partition = 2},
    {.put = Negative, .at = {105, 0.7f, 117}, .partition = 2},
    {.put = Negative, .at = {109, 0.7f, 109}, .partition = 2},
    {.put = Negative, .at = {109, 0.7f, 113}, .partition = 2},
    {.put = Negative, .at = {109, 0.7f, 127}, .partition = 2},
    {.put = Negative, .at = {107, 0.7f, 111}, .partition = 2},
    {.put = Negative, .at = {107, 0.7f, 157}, .partition = 2},
    {.put = Negative, .at = {101, 0.7f, 113}, .partition = 2},
    {.put = Negative, .at = {101, 0.7f, 117}, .partition = 2},
    {.put = Negative, .at = {101, 0.7f, 157}, .partition = 2},
    {.put = Negative, .at = {103, 0.7f, 115}, .partition = 2},
    {.put = Negative, .at = {103, 0.7f, 127}, .partition = 2},
    {.put = Negative, .at = {106, 0.7f, 127}, .partition = 2},
    {.put = Negative, .at = {91, 0.7f, 142}, .partition = 2},
    {.put = Negative, .at = {93, 0.7f, 142}, .partition = 2},
    {.put = Negative, .at = {97, 0.7f, 142}, .partition = 2},
    {.put = Negative, .at = {99, 0.7f, 142}, .partition = 2},
    {.put = Negative, .at = {104, 0.7f, 157}, .partition = 2},
};

// Positive energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece positive[] = {
    // partition 0
    {.put = Small, .at = {95, 0.7f, 26}},
    {.put = Small, .at = {106, 0.7f, 29}},
    {.put = Medium, .at = {95, 0.7f, 38}},
    {.put = Small, .at = {0, 0, 3}, .on = 1},
    {.put = Small, .at = {0, 0, -3}, .on = 1},
    {.put = Small, .at = {3, 0, 0}, .on = 1},
    {.put = Small, .at = {-3, 0, 0}, .on = 1},
    // partition 1
    {.put = Small, .at = {106, 0.7f, 82}, .partition = 1},
    // partition 2
    {.put = Medium, .at = {105, 0.7f, 104}, .partition = 2},
    {.put = Medium, .at = {105, 0.7f, 121}, .partition = 2},
    {.put = Small, .at = {101, 0.7f, 126}, .partition = 2},
    {.put = Small, .at = {105, 0.7f, 141}, .partition = 2},
    {.put = Small, .at = {109, 0.7f, 156}, .partition = 2},
};

// Every pad of the level, made with it.
constexpr Piece pads[] = {
    {.put = Pad, .at = {95, 1, 60}},
    {.put = Pad, .at = {101, 1, 127}, .rot = {0, 45, 0}, .partition = 2},
    {.put = Pad, .at = {105, 1, 142}, .rot = {0, 45, 0}, .partition = 2},
    {.put = Pad, .at = {109, 1, 157}, .partition = 2},
};

// Carriers, bridges, fences and the end plates, made with the level.
constexpr Piece dynamic[] = {
    Plate({90.45f, 1, 170.1f}, 3),
    Plate({109.55f, 1, 170.1f}, 3),
};

// What each partition build places before its energies, in order.
constexpr Piece buildPieces[] = {
    // partition 2
    {.put = SeeThrough, .at = {92, 1.25f, 109}, .partition = 2},
    {.put = SeeThrough, .at = {95, 1.25f, 109}, .partition = 2},
    {.put = SeeThrough, .at = {98, 1.25f, 109}, .partition = 2},
    {.put = SeeThrough, .at = {93.5f, 1.25f, 113}, .partition = 2},
    {.put = SeeThrough, .at = {96.5f, 1.25f, 113}, .partition = 2},
    {.put = SeeThrough, .at = {92, 1.25f, 117}, .partition = 2},
    {.put = SeeThrough, .at = {95, 1.25f, 117}, .partition = 2},
    {.put = SeeThrough, .at = {98, 1.25f, 117}, .partition = 2},
    WallPair(112, 25, 2),
    WallPair(137, 25, 2),
    // partition 3
    GatePair(174, 3),
    WallPair(162, 25, 3),
    WallAcross(187, 3),
};

// Partitions 2 and 3 need a row here because checkpoints 0 and 1 ask for them. The air walls lie
// 22 short of those checkpoints, 85 - 22 = 63 and 140 - 22 = 118, so moving a checkpoint means
// looking at its air wall too. No energy row is marked partition 3, so what the tables give that
// build is the gate pair at 174, the wall pair at 162 and the wall across at 187.
constexpr Build builds[] = {
    {.partition = 2, .energies = NegativeThenPositive, .airWall = AirWallAt(63)},
    {.partition = 3, .energies = NegativeThenPositive, .airWall = AirWallAt(118)},
};

// The far end of the course is spread over several tables as plain numbers that follow
// mirrorLength 166: the plates are at 166 + 4.1 = 170.1, the gate pair at 166 + 8 = 174, goalZ at
// 166 + 18 = 184 and the closing wall at 166 + 21 = 187. Nothing computes one from another, so a
// new length has to be carried through by hand.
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

// The accessor is the way in from other files, since level sits in an unnamed namespace and cannot
// be named outside this one. That also lets the level files reuse names such as setup and builds
// without clashing at link time.
const Level& Level03() {
    // The object has static storage, so the reference stays valid for the whole run and the caller
    // has nothing to free.
    return level;
}

}  // namespace game::course
