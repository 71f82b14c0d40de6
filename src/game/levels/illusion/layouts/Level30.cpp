// Level 30: a course of 230 along the big mirror, in 3 partitions.

#include "game/levels/illusion/layouts/CourseRows.h"

namespace game::course {
namespace {

using enum Put;
using enum Ring;
using enum Energies;

// Sets out one level as constant tables that end up in a single Level, with carriers as the links
// between them. Numbers run on from table to table in placing order: fixed gives 0 to 2, dynamic
// gives 3 and 4, the partition 2 build pieces give 5 to 10, and the negative table gives 11 and
// 12. Carrier 2 takes a number of its own although it rides on carrier 0. Parts of one carrier may
// be spread out: carriers 0 and 1 are placed in fixed, while their fences are in dynamic.
// Renumbering thus touches several tables.
constexpr Setup setup = {
    .time = 180, .partitions = 3, .mirrorLength = 230, .goalZ = 251, .stars = {8, 19, 39}};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {{91.5f, 8, 50}};

// Partitions 0 and 1, placed with the level after the big mirror.
constexpr Piece fixed[] = {
    WallPair(12, 25, 0),
    WallAcross(37, 0),
    {.put = Carrier, .at = {91, 8, 64.5f}, .partition = 1, .flags = 2},
    {.put = Organ, .at = {0, 0, 0}, .scale = {0.1f, 8, 30}, .on = 0},
    {.put = Carrier, .at = {109, 8, 64.5f}, .partition = 1},
    {.put = Organ, .at = {0, 0, 0}, .scale = {0.1f, 8, 30}, .on = 1},
    {.put = SeeThrough, .at = {0.5f, 3.5f, 1}, .on = 0},
    {.put = SeeThrough, .at = {0.5f, -3.5f, 1}, .on = 0},
    {.put = Carrier, .at = {0.5f, 0, 1}, .scale = {1, 6, 1}, .on = 0},
    {.put = Organ, .at = {0, 0, 0}, .on = 2},
};

// Negative energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece negative[] = {
    // partition 0
    {.put = Negative, .at = {107, 0.7f, 23}},
    {.put = Negative, .at = {107, 0.7f, 25}},
    {.put = Negative, .at = {97, 0.7f, 29}},
    {.put = Negative, .at = {97, 0.7f, 31}},
    // partition 1
    {.put = Negative, .at = {-1, -2, -14.5f}, .partition = 1, .on = 1},
    {.put = Negative, .at = {-1, -2, -12.5f}, .partition = 1, .on = 1},
    {.put = Negative, .at = {-1, 0, -12.5f}, .partition = 1, .on = 1},
    {.put = Negative, .at = {-1, 2, -12.5f}, .partition = 1, .on = 1},
    {.put = Negative, .at = {105, 0.7f, 58.5f}, .partition = 1, .ref = 8},
    {.put = Negative, .at = {105, 0.7f, 58.5f}, .partition = 1, .ref = 10},
    {.put = Negative, .at = {105, 0.7f, 58.5f}, .partition = 1, .ref = 12},
    {.put = Negative, .at = {105, 0.7f, 62.5f}, .partition = 1, .ref = 8},
    {.put = Negative, .at = {105, 0.7f, 62.5f}, .partition = 1, .ref = 10},
    {.put = Negative, .at = {105, 0.7f, 62.5f}, .partition = 1, .ref = 12},
    {.put = Negative, .at = {105, 0.7f, 60.5f}, .partition = 1, .ref = 8},
    {.put = Negative, .at = {105, 0.7f, 60.5f}, .partition = 1, .ref = 12},
    {.put = Negative, .at = {105, 0.7f, 68.5f}, .partition = 1, .ref = 5.5f},
    {.put = Negative, .at = {105, 0.7f, 68.5f}, .partition = 1, .ref = 8.5f},
    {.put = Negative, .at = {105, 0.7f, 74.5f}, .partition = 1, .ref = 5.5f},
    {.put = Negative, .at = {105, 0.7f, 74.5f}, .partition = 1, .ref = 8.5f},
    {.put = Negative, .at = {105, 0.7f, 71.5f}, .partition = 1, .ref = 4.5f},
    {.put = Negative, .at = {105, 0.7f, 71.5f}, .partition = 1, .ref = 7},
    {.put = Negative, .at = {105, 0.7f, 71.5f}, .partition = 1, .ref = 9.5f},
    // partition 2
    // carrier 11
    {.put = Carrier, .at = {95, 5.5f, 93}, .partition = 2},
    {.put = Negative, .at = {0, 1, -1.5f}, .partition = 2, .on = 11},
    {.put = Negative, .at = {0, 1.5f, 1}, .partition = 2, .on = 11},
    {.put = Negative, .at = {0, -1, 1.5f}, .partition = 2, .on = 11},
    {.put = Negative, .at = {0, -1.5f, -1}, .partition = 2, .on = 11},
    // carrier 12
    {.put = Carrier, .at = {105, 8, 209.5f}, .rot = {90, 0, 0}, .partition = 2},
    {.put = Negative, .partition = 2, .on = 12, .ring = Flat12, .radius = 2.25f},
};

// Positive energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece positive[] = {
    // partition 0
    {.put = Small, .at = {109, 0.7f, 23}},
    {.put = Medium, .at = {109, 0.7f, 25}},
    {.put = Small, .at = {99, 0.7f, 29}},
    {.put = Medium, .at = {99, 0.7f, 31}},
    // partition 1
    {.put = Small, .at = {-1, -1, -9}, .partition = 1, .on = 0},
    {.put = Medium, .at = {-1, -1, -6}, .partition = 1, .on = 1},
    {.put = Medium, .at = {105, 0.7f, 77}, .partition = 1, .ref = 5},
    // partition 2
    {.put = Large, .at = {105, 0.7f, 93}, .partition = 2, .ref = 4},
    {.put = Large, .at = {95, 0.7f, 120}, .partition = 2, .ref = 8},
    {.put = Large, .at = {95, 0.7f, 209.5f}, .partition = 2, .ref = 7},
};

// Every pad of the level, made with it.
constexpr Piece pads[] = {
    {.put = Pad, .at = {95, 1, 35}},
    {.put = Pad, .at = {105, 9, 78.5f}, .partition = 1},
    {.put = Pad, .at = {105, 12, 98}, .partition = 2},
    {.put = Pad, .at = {95, 9, 127}, .partition = 2},
    {.put = Pad, .at = {105, 3, 142}, .partition = 2},
    {.put = Pad, .at = {95, 9, 157}, .rot = {0, -45, 0}, .partition = 2},
    {.put = Pad, .at = {109, 9, 172}, .rot = {0, -45, 0}, .partition = 2},
    {.put = Pad, .at = {99, 9, 187}, .rot = {0, -45, 0}, .partition = 2},
    {.put = Pad, .at = {105, 9, 202}, .partition = 2},
    {.put = Pad, .at = {95, 9, 217}, .partition = 2},
};

// Every switch of the level, made with it: simple ones first.
constexpr Piece switches[] = {
    {.put = SimpleSwitch, .at = {105, 11, 60.5f}, .partition = 1},
    {.put = SimpleSwitch, .at = {105, 9, 120}, .partition = 2},
};

// Carriers, bridges, fences and the end plates, made with the level.
constexpr Piece dynamic[] = {
    {.put = Fence, .at = {0, 4, 0}, .rot = {0, 0, 90}, .scale = {0.0005f, 4, 30}, .on = 0},
    {.put = Fence, .at = {0, -4, 0}, .rot = {0, 0, 90}, .scale = {0.0005f, 4, 30}, .on = 0},
    {.put = Fence, .at = {0, 0, -15}, .rot = {0, 90, 0}, .scale = {0.0005f, 8, 4}, .on = 0},
    {.put = Fence, .at = {0, 0, 15}, .rot = {0, 90, 0}, .scale = {0.0005f, 8, 4}, .on = 0},
    {.put = Fence, .at = {0, 4, 0}, .rot = {0, 0, 90}, .scale = {0.0005f, 4, 30}, .on = 1},
    {.put = Fence, .at = {0, -4, 0}, .rot = {0, 0, 90}, .scale = {0.0005f, 4, 30}, .on = 1},
    {.put = Fence, .at = {0, 0, -15}, .rot = {0, 90, 0}, .scale = {0.0005f, 8, 4}, .on = 1},
    {.put = Fence, .at = {0, 0, 15}, .rot = {0, 90, 0}, .scale = {0.0005f, 8, 4}, .on = 1},
    {.put = Carrier, .at = {91, 8, 95}, .rot = {0, 0, -90}, .partition = 2, .flags = 2},
    {.put = Organ, .at = {0, 0, 0}, .rot = {0, 0, 90}, .scale = {0.1f, 8, 8}, .on = 3},
    {.put = Fence, .at = {4, 0, 0}, .scale = {0.0005f, 4, 8}, .on = 3},
    {.put = Fence, .at = {-4, 0, 0}, .scale = {0.0005f, 4, 8}, .on = 3},
    {.put = Fence, .at = {0, 0, -4}, .rot = {90, 90, 0}, .scale = {0.0005f, 8, 4}, .on = 3},
    {.put = Fence, .at = {0, 0, 4}, .rot = {90, 90, 0}, .scale = {0.0005f, 8, 4}, .on = 3},
    {.put = Carrier, .at = {109, 8, 95}, .rot = {0, 0, 90}, .partition = 2},
    {.put = Organ, .at = {0, 0, 0}, .rot = {0, 0, 90}, .scale = {0.1f, 8, 8}, .on = 4},
    {.put = Fence, .at = {4, 0, 0}, .scale = {0.0005f, 4, 8}, .on = 4},
    {.put = Fence, .at = {-4, 0, 0}, .scale = {0.0005f, 4, 8}, .on = 4},
    {.put = Fence, .at = {0, 0, -4}, .rot = {90, 90, 0}, .scale = {0.0005f, 8, 4}, .on = 4},
    {.put = Fence, .at = {0, 0, 4}, .rot = {90, 90, 0}, .scale = {0.0005f, 8, 4}, .on = 4},
    {.put = Bridge,
     .at = {95, 8, 120},
     .rot = {90, 0, 0},
     .scale = {1, 6, 1},
     .partition = 2,
     .sides = kAllSides},
    Plate({90.45f, 1, 237.1f}, 2),
    Plate({109.55f, 1, 237.1f}, 2),
};

// What each partition build places before its energies, in order.
constexpr Piece buildPieces[] = {
    // partition 2
    {.put = Carrier, .at = {94, 8, 134.5f}, .partition = 2},
    {.put = Organ, .at = {0, 0, 0}, .scale = {2, 6, 0.5f}, .partition = 2, .on = 5},
    {.put = Carrier, .at = {96, 8, 134.5f}, .partition = 2},
    {.put = Organ, .at = {0, 0, 0}, .scale = {2, 6, 0.5f}, .partition = 2, .on = 6},
    {.put = Carrier, .at = {104, 8, 149.5f}, .partition = 2},
    {.put = Organ, .at = {0, 0, 0}, .scale = {2, 6, 0.5f}, .partition = 2, .on = 7},
    {.put = Carrier, .at = {106, 8, 149.5f}, .partition = 2},
    {.put = Organ, .at = {0, 0, 0}, .scale = {2, 6, 0.5f}, .partition = 2, .on = 8},
    {.put = Carrier, .at = {94, 8, 164.5f}, .partition = 2},
    {.put = Organ, .at = {0, 0, 0}, .scale = {2, 6, 0.5f}, .partition = 2, .on = 9},
    {.put = Carrier, .at = {96, 8, 164.5f}, .partition = 2},
    {.put = Organ, .at = {0, 0, 0}, .scale = {2, 6, 0.5f}, .partition = 2, .on = 10},
    GatePair(241, 2),
    WallAcross(229, 2),
    WallPair(229, 25, 2),
    WallAcross(254, 2),
};

// Checkpoint 0 asks for partition 2, the last of the 3, so this single entry covers what is not
// placed with the level. Its build pieces come before the energies and place six carriers, each
// followed by the Organ that rides it, numbered 5 to 10. The negatives then add 11 and 12. One
// more carrier among the build pieces would turn 11 into 12 and leave the riders with on = 11 on
// the new piece's neighbour. No positive row rides a carrier from this build; those with an on
// value use 0 and 1.
constexpr Build builds[] = {
    {.partition = 2, .energies = NegativeThenPositive, .airWall = kSunkAirWall},
};

// Rider positions are offsets from their carrier. Carrier 1 is at {109, 8, 64.5}, so the negative
// at {-1, -2, -14.5} lands at {108, 6, 50}; moving a carrier row moves its riders too. The
// negatives around z 60 and z 71 repeat the same position with different ref values and are
// separate pieces. At z 58.5 and 62.5 the refs are 8, 10 and 12, while z 60.5 has just 8 and 12,
// which leaves a gap in the block. The row on carrier 12 gives a ring and a radius in place of a
// position.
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

// Hands out the finished level without copying or building it. The end of this course does not
// follow the spacing of the other levels here: goalZ 251 is 21 past mirrorLength 230, where they
// use 18, and the gates, plates and end walls are likewise 3 further on. Figures copied from
// another level therefore need that shift.
const Level& Level30() {
    // Everything behind this reference is constexpr, so it is ready before any code runs and
    // cannot be caught half initialized by another file's start-up code. It also means a row whose
    // value is not known at compile time will not build.
    return level;
}

}  // namespace game::course
