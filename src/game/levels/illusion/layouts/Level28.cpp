// Level 28: a course of 268 along the big mirror, in 3 partitions.

#include "game/levels/illusion/layouts/CourseRows.h"

namespace game::course {
namespace {

using enum Put;
using enum Ring;
using enum Energies;

// Describes one level as constant tables of pieces, gathered into a single Level and handed out by
// reference. Rows are tied together by carrier number: the on value of a row picks a carrier,
// counted in the order in which carriers are placed. Here the dynamic table gives carriers 0 and 1
// with the level, and the negative table gives 2 to 5 with partition 2. Adding, dropping or moving
// a carrier row therefore shifts the later numbers, and the on values that use them must follow.
constexpr Setup setup = {
    .time = 180, .partitions = 3, .mirrorLength = 268, .goalZ = 286, .stars = {8, 16, 24}};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {{95, 8.5f, 50.5f}};

// Partitions 0 and 1, placed with the level after the big mirror.
constexpr Piece fixed[] = {
    WallPair(12, 25, 0),
    WallAcross(37, 0),
};

// Negative energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece negative[] = {
    // partition 0
    {.put = Negative, .at = {95, 0.7f, 32}},
    // partition 1
    {.put = Negative, .at = {95, 0.7f, 62}, .partition = 1, .ref = 7.5f},
    {.put = Negative, .at = {95, 0.7f, 65}, .partition = 1, .ref = 7.5f},
    {.put = Negative, .at = {95, 0.7f, 68}, .partition = 1, .ref = 7.5f},
    {.put = Negative, .at = {92, 0.7f, 77}, .partition = 1, .ref = 7.5f},
    {.put = Negative, .at = {92, 0.7f, 80}, .partition = 1, .ref = 7.5f},
    {.put = Negative, .at = {92, 0.7f, 83}, .partition = 1, .ref = 7.5f},
    {.put = Negative, .at = {92, 0.7f, 119}, .partition = 1, .ref = 7.5f},
    {.put = Negative, .at = {92, 0.7f, 122}, .partition = 1, .ref = 7.5f},
    {.put = Negative, .at = {92, 0.7f, 125}, .partition = 1, .ref = 7.5f},
    {.put = Negative, .at = {98, 0.7f, 77}, .partition = 1, .ref = 7.5f},
    {.put = Negative, .at = {98, 0.7f, 80}, .partition = 1, .ref = 7.5f},
    {.put = Negative, .at = {98, 0.7f, 83}, .partition = 1, .ref = 7.5f},
    {.put = Negative, .at = {98, 0.7f, 113}, .partition = 1, .ref = 7.5f},
    {.put = Negative, .at = {98, 0.7f, 116}, .partition = 1, .ref = 7.5f},
    {.put = Negative, .at = {98, 0.7f, 119}, .partition = 1, .ref = 7.5f},
    {.put = Negative, .at = {105, 0.7f, 98}, .partition = 1, .ref = 7.5f},
    // partition 2
    // carrier 2
    {.put = Carrier, .at = {105, 9, 150}, .partition = 2},
    {.put = Negative, .at = {0, 0, -2}, .partition = 2, .on = 2},
    {.put = Negative, .at = {0, 0, 2}, .partition = 2, .on = 2},
    // carrier 3
    {.put = Carrier, .at = {105, 9, 165}, .partition = 2},
    {.put = Negative, .at = {0, 0, -2}, .partition = 2, .on = 3},
    // carrier 4
    {.put = Carrier, .at = {95, 9, 165}, .partition = 2},
    // carrier 5
    {.put = Carrier, .at = {105, 9, 234}, .partition = 2},
    {.put = Negative, .at = {-6, 0, 0}, .partition = 2, .on = 5},
    {.put = Negative, .at = {-3, 0, 0}, .partition = 2, .on = 5},
    {.put = Negative, .at = {0, 0, 0}, .partition = 2, .on = 5},
    {.put = Negative, .at = {3, 0, 0}, .partition = 2, .on = 5},
    {.put = Negative, .at = {6, 0, 0}, .partition = 2, .on = 5},
    {.put = Negative, .at = {91, 0.7f, 178}, .partition = 2, .ref = 7.5f},
    {.put = Negative, .at = {99, 0.7f, 178}, .partition = 2, .ref = 7.5f},
    {.put = Negative, .at = {92, 0.7f, 179}, .partition = 2, .ref = 7.5f},
    {.put = Negative, .at = {92, 0.7f, 195}, .partition = 2, .ref = 7.5f},
    {.put = Negative, .at = {98, 0.7f, 179}, .partition = 2, .ref = 7.5f},
    {.put = Negative, .at = {93, 0.7f, 180}, .partition = 2, .ref = 7.5f},
    {.put = Negative, .at = {97, 0.7f, 180}, .partition = 2, .ref = 7.5f},
    {.put = Negative, .at = {94, 0.7f, 195}, .partition = 2, .ref = 7.5f},
    {.put = Negative, .at = {107, 0.7f, 219}, .partition = 2, .ref = 7.5f},
};

// Positive energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece positive[] = {
    // partition 0
    {.put = Small, .at = {105, 0.7f, 23}},
    {.put = Small, .at = {105, 0.7f, 26}},
    {.put = Medium, .at = {105, 0.7f, 29}},
    // partition 1
    {.put = Small, .at = {97, 0.7f, 53}, .partition = 1, .ref = 7.5f},
    {.put = Medium, .at = {108, 0.7f, 53}, .partition = 1, .ref = 7.5f},
    {.put = Small, .at = {105, 0.7f, 80}, .partition = 1, .ref = 7.5f},
    {.put = Large, .at = {102, 0.7f, 140}, .partition = 1, .ref = 7.5f},
    // partition 2
    {.put = Small, .at = {0, 0, 2}, .partition = 2, .on = 4},
    {.put = Small, .at = {105, 0.7f, 180}, .partition = 2, .ref = 7.5f},
    {.put = Small, .at = {102, 0.7f, 195}, .partition = 2, .ref = 7.5f},
    {.put = Small, .at = {104, 0.7f, 195}, .partition = 2, .ref = 7.5f},
    {.put = Small, .at = {93, 0.7f, 210}, .partition = 2, .ref = 7.5f},
    {.put = Small, .at = {93, 0.7f, 213}, .partition = 2, .ref = 7.5f},
    {.put = Small, .at = {93, 0.7f, 216}, .partition = 2, .ref = 7.5f},
    {.put = Medium, .at = {108, 0.7f, 250}, .partition = 2, .ref = 12.5f},
};

// Every pad of the level, made with it.
constexpr Piece pads[] = {
    {.put = Pad, .at = {95, 1, 35}},
    {.put = Pad, .at = {108, 13.5f, 252}, .rot = {0, -45, 0}, .partition = 2},
};

// Every switch of the level, made with it: simple ones first.
constexpr Piece switches[] = {
    {.put = SimpleSwitch, .at = {95, 9, 55.5f}, .partition = 1},
    {.put = SimpleSwitch, .at = {95, 9, 253}, .partition = 2},
};

// Carriers, bridges, fences and the end plates, made with the level.
constexpr Piece dynamic[] = {
    {.put = Carrier, .at = {95, 7.5f, 53}, .partition = 1, .flags = 1},
    {.put = Organ, .at = {0, 0, 0}, .scale = {6, 1, 6}, .on = 0},
    {.put = Fence, .at = {-3, 0, 0}, .scale = {0.0005f, 4, 6}, .on = 0},
    {.put = Fence, .at = {3, 0, 0}, .scale = {0.0005f, 4, 6}, .on = 0},
    {.put = Fence, .at = {0, 0, -3}, .rot = {0, 90, 0}, .scale = {0.0005f, 4, 6}, .on = 0},
    {.put = Fence, .at = {0, 0, 3}, .rot = {0, 90, 0}, .scale = {0.0005f, 4, 6}, .on = 0},
    {.put = Carrier, .at = {105, 7.5f, 53}, .partition = 1},
    {.put = Organ, .at = {0, 0, 0}, .scale = {6, 1, 6}, .on = 1},
    {.put = Fence, .at = {-3, 0, 0}, .scale = {0.0005f, 4, 6}, .on = 1},
    {.put = Fence, .at = {3, 0, 0}, .scale = {0.0005f, 4, 6}, .on = 1},
    {.put = Fence, .at = {0, 0, -3}, .rot = {0, 90, 0}, .scale = {0.0005f, 4, 6}, .on = 1},
    {.put = Fence, .at = {0, 0, 3}, .rot = {0, 90, 0}, .scale = {0.0005f, 4, 6}, .on = 1},
    Plate({90.45f, 1, 272.1f}, 2),
    Plate({109.55f, 1, 272.1f}, 2),
};

// What each partition build places before its energies, in order.
constexpr Piece buildPieces[] = {
    // partition 2
    GatePair(276, 2),
    WallAcross(264, 2),
    WallPair(264, 25, 2),
    WallAcross(289, 2),
};

// One entry is enough: of the 3 partitions, 0 and 1 are placed with the level, and checkpoint 0
// asks for 0 + 2 = 2. A fourth partition would need a second checkpoint as well as a second entry.
// The energy order matters too. The positive Small with on = 4 rides a carrier that the negative
// table places at {95, 9, 165}, so negatives must come first. Its offset {0, 0, 2} then puts it at
// z 167.
constexpr Build builds[] = {
    {.partition = 2, .energies = NegativeThenPositive, .airWall = kSunkAirWall},
};

// The end of the course is written out by hand in several of these tables, so a new mirrorLength
// means changing them together. Measured from 268, the near WallAcross is 4 short at 264, the
// plates are 4.1 past at 272.1, the gate pair is 8 past at 276 and goalZ is 18 past at 286. The
// far WallAcross at 289 is 264 plus the 25 given to WallPair, just as 12 + 25 gives 37 at the
// start.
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

// The one name here with external linkage. The tables sit in an unnamed namespace, so each level
// file can reuse short names such as setup and level without a clash at link time.
const Level& Level28() {
    // The object has static storage duration, so the reference stays valid for the whole run and
    // callers need not copy or free anything.
    return level;
}

}  // namespace game::course
