// Level 21: a course of 166 along the big mirror, in 3 partitions.

#include "game/levels/illusion/layouts/CourseRows.h"

namespace game::course {
namespace {

using enum Put;
using enum Ring;
using enum Energies;

// Defines level 21 as constant data, with one checkpoint and one build because only partition 2
// comes later than the level itself. Wall pairs stand only at the two ends, from 12 to 37 and from
// 162 to 187; in between, the sides are see-through panels and, in partition 2, two organs turned
// upright on carriers. The fences around these surfaces are separate rows with positions worked
// out by hand, so a panel and its fences have to be edited together.
constexpr Setup setup = {
    .time = 120, .partitions = 3, .mirrorLength = 166, .goalZ = 184, .stars = {6, 16, 24}};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {{107.9f, 8, 71}};

// Partitions 0 and 1, placed with the level after the big mirror.
constexpr Piece fixed[] = {
    WallPair(12, 25, 0),
    WallAcross(37, 0),
    {.put = SeeThrough, .at = {92, 5, 53}, .scale = {1, 1, 17}},
    {.put = SeeThrough, .at = {108, 5, 53}, .scale = {1, 1, 17}},
    {.put = SeeThrough, .at = {92, 8, 90}, .scale = {0.1f, 8, 40}, .partition = 1},
    {.put = SeeThrough, .at = {108, 8, 90}, .scale = {0.1f, 8, 40}, .partition = 1},
    {.put = SeeThrough, .at = {92.5f, 7, 75}, .scale = {1, 6, 1}, .partition = 1},
    {.put = SeeThrough, .at = {92.5f, 9, 80}, .scale = {1, 6, 1}, .partition = 1},
};

// Negative energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece negative[] = {
    // partition 0
    {.put = Negative, .at = {95, 0.7f, 26}},
    // partition 1
    {.put = Negative, .at = {92.5f, 0.7f, 85}, .partition = 1, .ref = 7},
    {.put = Negative, .at = {92.5f, 0.7f, 87}, .partition = 1, .ref = 7},
    {.put = Negative, .at = {92.5f, 0.7f, 89}, .partition = 1, .ref = 7},
    {.put = Negative, .at = {92.5f, 0.7f, 95}, .partition = 1, .ref = 5},
    {.put = Negative, .at = {92.5f, 0.7f, 95}, .partition = 1, .ref = 9},
    {.put = Negative, .at = {92.5f, 0.7f, 97}, .partition = 1, .ref = 5},
    {.put = Negative, .at = {92.5f, 0.7f, 97}, .partition = 1, .ref = 9},
    {.put = Negative, .at = {92.5f, 0.7f, 99}, .partition = 1, .ref = 5},
    {.put = Negative, .at = {92.5f, 0.7f, 99}, .partition = 1, .ref = 9},
    {.put = Negative, .at = {107.5f, 0.7f, 104}, .partition = 1, .ref = 4},
    {.put = Negative, .at = {107.5f, 0.7f, 104}, .partition = 1, .ref = 6},
    {.put = Negative, .at = {107.5f, 0.7f, 104}, .partition = 1, .ref = 8},
    {.put = Negative, .at = {107.5f, 0.7f, 108}, .partition = 1, .ref = 6},
    {.put = Negative, .at = {107.5f, 0.7f, 108}, .partition = 1, .ref = 8},
    {.put = Negative, .at = {107.5f, 0.7f, 108}, .partition = 1, .ref = 10},
    // partition 2
    // carrier 2
    {.put = Carrier, .at = {94, 5, 130}, .partition = 2},
    {.put = Negative, .at = {0, -2, 0}, .partition = 2, .on = 2},
    {.put = Negative, .at = {0, 0, 0}, .partition = 2, .on = 2},
    {.put = Negative, .at = {0, 2, 0}, .partition = 2, .on = 2},
    // carrier 3
    {.put = Carrier, .at = {106, 7, 138}, .partition = 2},
    {.put = Negative, .at = {0, -2, 0}, .partition = 2, .on = 3},
    {.put = Negative, .at = {0, 0, 0}, .partition = 2, .on = 3},
    {.put = Negative, .at = {0, 2, 0}, .partition = 2, .on = 3},
    {.put = Negative, .at = {102, 0.7f, 169}, .partition = 2},
};

// Positive energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece positive[] = {
    // partition 0
    {.put = Small, .at = {105, 0.7f, 23}},
    {.put = Small, .at = {108, 0.7f, 26}},
    {.put = Small, .at = {105, 0.7f, 29}},
    {.put = Small, .at = {94.25f, 0.7f, 48}, .ref = 4},
    {.put = Small, .at = {94.25f, 0.7f, 51}, .ref = 4},
    {.put = Small, .at = {94.25f, 0.7f, 54}, .ref = 4},
    {.put = Small, .at = {105.75f, 0.7f, 57}, .ref = 4},
    // partition 1
    {.put = Medium, .at = {107.5f, 0.7f, 77.5f}, .partition = 1, .ref = 7},
    {.put = Small, .at = {92.5f, 0.7f, 97}, .partition = 1, .ref = 7},
    {.put = Medium, .at = {107.5f, 0.7f, 106}, .partition = 1, .ref = 7},
    // partition 2
    {.put = Small, .at = {94, 0.7f, 134}, .partition = 2, .ref = 5},
    {.put = Medium, .at = {94, 0.7f, 136}, .partition = 2, .ref = 5},
    {.put = Large, .at = {93, 0.7f, 169}, .partition = 2},
};

// Every pad of the level, made with it.
constexpr Piece pads[] = {
    {.put = Pad, .at = {95, 1, 35}},
    {.put = Pad, .at = {105.75f, 5, 60}},
    {.put = Pad, .at = {107.25f, 5, 109}, .rot = {0, -45, 0}, .partition = 1},
    {.put = Pad, .at = {94, 6, 144}, .rot = {0, 45, 0}, .partition = 2},
};

// Every switch of the level, made with it: simple ones first.
constexpr Piece switches[] = {
    {.put = SimpleSwitch, .at = {94, 8.5f, 126}, .partition = 2},
};

// Carriers, bridges, fences and the end plates, made with the level.
constexpr Piece dynamic[] = {
    {.put = Fence, .at = {92, 5.75f, 53}, .rot = {0, 0, 90}, .scale = {0.0005f, 3, 17}},
    {.put = Fence, .at = {92, 4.25f, 53}, .rot = {0, 0, 90}, .scale = {0.0005f, 3, 17}},
    {.put = Fence, .at = {92, 5, 44.5f}, .rot = {0, 90, 0}, .scale = {0.0005f, 3, 3}},
    {.put = Fence, .at = {92, 5, 61.5f}, .rot = {0, 90, 0}, .scale = {0.0005f, 3, 3}},
    {.put = Fence, .at = {92, 12.25f, 90}, .rot = {0, 0, 90}, .scale = {0.0005f, 3, 40}, .partition = 1},
    {.put = Fence, .at = {92, 3.75f, 90}, .rot = {0, 0, 90}, .scale = {0.0005f, 3, 40}, .partition = 1},
    {.put = Fence, .at = {92, 8, 70}, .rot = {0, 90, 0}, .scale = {0.0005f, 8, 3}, .partition = 1},
    {.put = Fence, .at = {92, 8, 110}, .rot = {0, 90, 0}, .scale = {0.0005f, 8, 3}, .partition = 1},
    {.put = Fence, .at = {108, 12.25f, 90}, .rot = {0, 0, 90}, .scale = {0.0005f, 3, 40}, .partition = 1},
    {.put = Fence, .at = {108, 3.75f, 90}, .rot = {0, 0, 90}, .scale = {0.0005f, 3, 40}, .partition = 1},
    {.put = Fence, .at = {108, 8, 70}, .rot = {0, 90, 0}, .scale = {0.0005f, 8, 3}, .partition = 1},
    {.put = Fence, .at = {108, 8, 110}, .rot = {0, 90, 0}, .scale = {0.0005f, 8, 3}, .partition = 1},
    Plate({90.45f, 1, 170.1f}, 2),
    Plate({109.55f, 1, 170.1f}, 2),
};

// What each partition build places before its energies, in order.
constexpr Piece buildPieces[] = {
    // partition 2
    {.put = Carrier, .at = {93, 6, 135}, .rot = {0, 0, -90}, .partition = 2, .flags = 1},
    {.put = Organ, .at = {0, 0, 0}, .scale = {6, 0.1f, 20}, .partition = 2, .on = 0},
    {.put = Fence, .at = {-3.25f, 0, 0}, .scale = {0.0005f, 3, 20}, .partition = 2, .on = 0},
    {.put = Fence, .at = {3.25f, 0, 0}, .scale = {0.0005f, 3, 20}, .partition = 2, .on = 0},
    {.put = Fence, .at = {0, 0, -10}, .rot = {90, 0, 90}, .scale = {0.0005f, 6, 3}, .partition = 2, .on = 0},
    {.put = Fence, .at = {0, 0, 10}, .rot = {90, 0, 90}, .scale = {0.0005f, 6, 3}, .partition = 2, .on = 0},
    {.put = Carrier, .at = {107, 6, 135}, .rot = {0, 0, 90}, .partition = 2},
    {.put = Organ, .at = {0, 0, 0}, .scale = {6, 0.1f, 20}, .partition = 2, .on = 1},
    {.put = Fence, .at = {-3.25f, 0, 0}, .scale = {0.0005f, 3, 20}, .partition = 2, .on = 1},
    {.put = Fence, .at = {3.25f, 0, 0}, .scale = {0.0005f, 3, 20}, .partition = 2, .on = 1},
    {.put = Fence, .at = {0, 0, -10}, .rot = {90, 0, 90}, .scale = {0.0005f, 6, 3}, .partition = 2, .on = 1},
    {.put = Fence, .at = {0, 0, 10}, .rot = {90, 0, 90}, .scale = {0.0005f, 6, 3}, .partition = 2, .on = 1},
    GatePair(174, 2),
    WallAcross(162, 2),
    WallPair(162, 25, 2),
    WallAcross(187, 2),
};

// This single row serves the checkpoint at z 71. The pieces of the build go down before its
// energies, and the carrier numbers depend on that order: the two Carrier rows in buildPieces are
// 0 and 1, and those in the negative table are 2 and 3, although negative comes earlier in the
// file. A third carrier among the build pieces would become 2 and push the negative ones to 3 and
// 4. The row takes kSunkAirWall instead of AirWallAt, so it holds no z to keep in step with the
// walls.
constexpr Build builds[] = {
    {.partition = 2, .energies = NegativeThenPositive, .airWall = kSunkAirWall},
};

// Energy rows with the same .at are not duplicates when .ref differs, so they must not be merged.
// At {92.5, 0.7, 97} there are two negatives with .ref 5 and 9 and a small positive with 7 between
// them; at {107.5, 0.7, 104} three negatives use 4, 6 and 8. The tables are passed whole and their
// lengths come from the rows, so adding a row needs no count changed, but the designated
// initializers must stay in the order in which Level declares its members.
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

// Fence positions follow from panel sizes. The panel centred at y 8 and z 90 with size 8 by 40
// spans y 4 to 12 and z 70 to 110; its long fences sit a quarter beyond, at y 3.75 and 12.25, and
// its end fences at z 70 and 110. On carriers 0 and 1 the organ is 6 wide, so the fences are at 3
// + 0.25 = 3.25 each way, and the carrier's quarter turn about z makes that width a height. At the
// far end the pair from 162 reaches 162 + 25 = 187, where the closing wall stands, 3 past goalZ.
const Level& Level21() {
    // Nothing is built here: level is a constant finished at compile time, so this can be called
    // at any moment, even while other globals are being initialized, and the result outlives every
    // caller.
    return level;
}

}  // namespace game::course
