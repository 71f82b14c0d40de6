// Level 1: a course of 166 along the big mirror, in 4 partitions.

#include "game/levels/illusion/layouts/CourseRows.h"

namespace game::course {
namespace {

using enum Put;
using enum Ring;
using enum Energies;

// The mirror starts at z 12, so a length of 166 ends it at z 178; the goal at z 184 stands past it
// and just before the closing cross wall at z 187. Change one and the others need checking.
// `partitions` counts 0 to 3. The rows hold 17 small positives at +1 each (3, 8 and 6 in
// partitions 0, 1 and 2), so the top threshold of 14 leaves three to spare; taking energies away
// narrows that margin.
constexpr Setup setup = {
    .time = 120, .partitions = 4, .mirrorLength = 166, .goalZ = 184, .stars = {5, 9, 14}};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {{95, 0, 75}, {95, 0, 130}};

// Partitions 0 and 1, placed with the level after the big mirror.
constexpr Piece fixed[] = {
    WallPair(12, 25, 0),
    WallPair(37, 25, 0),
    {.put = SeeThrough, .at = {94, 1, 39}, .rot = {0, 90, 0}, .scale = {1, 1, 8}},
    {.put = SeeThrough, .at = {97.5f, 1, 47}, .rot = {0, 90, 0}, .scale = {1, 1, 5}},
    {.put = SeeThrough, .at = {102, 1, 55}, .rot = {0, 90, 0}, .scale = {1, 1, 4}},
    {.put = SeeThrough, .at = {108, 1, 55}, .rot = {0, 90, 0}, .scale = {1, 1, 4}},
    WallPair(62, 25, 1),
    WallPair(87, 15, 1),
    WallAcross(102, 1),
};

// Positive energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece positive[] = {
    // partition 0
    {.put = Small, .at = {95, 0.7f, 23}},
    {.put = Small, .at = {104, 0.7f, 27}},
    {.put = Small, .at = {93, 0.7f, 31}},
    // partition 1
    {.put = Small, .at = {99, 0.7f, 39}, .partition = 1},
    {.put = Small, .at = {94, 0.7f, 47}, .partition = 1},
    {.put = Small, .at = {95, 0.7f, 58}, .partition = 1},
    {.put = Small, .at = {95, 0.7f, 61}, .partition = 1},
    {.put = Small, .at = {105, 0.7f, 73}, .partition = 1},
    {.put = Small, .at = {105, 0.7f, 76}, .partition = 1},
    {.put = Small, .at = {95, 0.7f, 88}, .partition = 1},
    {.put = Small, .at = {105, 0.7f, 91}, .partition = 1},
    // partition 2
    {.put = Small, .at = {105, 0.7f, 106}, .partition = 2, .ref = 2.75f},
    {.put = Small, .at = {105, 0.7f, 109}, .partition = 2, .ref = 2.75f},
    {.put = Small, .at = {106, 0.7f, 123.5f}, .partition = 2},
    {.put = Small, .at = {103, 0.7f, 126.5f}, .partition = 2},
    {.put = Small, .at = {94, 0.7f, 145}, .partition = 2, .ref = 2.75f},
    {.put = Small, .at = {94, 0.7f, 148}, .partition = 2, .ref = 2.75f},
};

// Every pad of the level, made with it.
constexpr Piece pads[] = {
    {.put = Pad, .at = {95, 1, 55}},
    {.put = Pad, .at = {105, 1, 70}, .partition = 1},
    {.put = Pad, .at = {95, 1, 85}, .partition = 1},
    {.put = Pad, .at = {94, 3.75f, 142}, .partition = 2},
    {.put = Pad, .at = {95, 3.75f, 154}, .partition = 2},
};

// Carriers, bridges, fences and the end plates, made with the level.
constexpr Piece dynamic[] = {
    {.put = BridgeGroup, .at = {95, 2.75f, 107}, .partition = 1},
    {.put = Bridge,
     .at = {0, -1.28f, -4.777214f},
     .rot = {60, 0, 0},
     .scale = {1, 2, 1},
     .on = 0,
     .sides = kLeftAndRight},
    {.put = Bridge, .at = {0, 0, 0}, .rot = {90, 0, 0}, .scale = {1, 2, 1}, .on = 0, .sides = kLeftAndRight},
    {.put = Bridge,
     .at = {0, -1.28f, 4.775795f},
     .rot = {60, -180, 0},
     .scale = {1, 2, 1},
     .on = 0,
     .sides = kLeftAndRight},
    {.put = BridgeGroup, .at = {94, 2.75f, 143}, .partition = 2},
    {.put = Bridge,
     .at = {0, -1.28f, -4.777214f},
     .rot = {60, 0, 0},
     .scale = {1, 2, 1},
     .on = 1,
     .sides = kLeftAndRight},
    {.put = Bridge, .at = {0, 0, -1.28f}, .rot = {90, 0, 0}, .on = 1, .sides = kAllButFront},
    Plate({90.45f, 1, 122.15f}, 2),
    Plate({90.575f, 1, 123.55f}, 2),
    Plate({100.45f, 1, 125.4f}, 2),
    Plate({100.45f, 1, 126.85f}, 2),
    Plate({90.45f, 1, 170.1f}, 3),
    Plate({109.55f, 1, 170.1f}, 3),
};

// What each partition build places before its energies, in order.
constexpr Piece buildPieces[] = {
    // partition 2
    WallAcross(112, 2),
    WallPair(112, 25, 2),
    {.put = SeeThrough, .at = {93, 1, 125}, .rot = {0, 45, 0}, .scale = {1, 1, 7}, .partition = 2},
    {.put = SeeThrough, .at = {103, 1, 124}, .rot = {0, -45, 0}, .scale = {1, 1, 7}, .partition = 2},
    WallPair(137, 25, 2),
    // partition 3
    GatePair(174, 3),
    WallPair(162, 25, 3),
    WallAcross(187, 3),
};

// The checkpoint at z 75 asks for the first build, the one at z 130 for the second. Build 2 parks
// partition 0, whose side walls end at z 62, and the air wall goes there. Build 3 parks partition
// 1, which also holds the first bridge group, so the air wall moves to z 113, just past the cross
// wall at z 112. `Neither` fits partition 3 because no energy row names it; a row added there
// would stay unplaced until this value changes.
constexpr Build builds[] = {
    {.partition = 2, .energies = PositiveOnly, .airWall = AirWallAt(62)},
    {.partition = 3, .energies = Neither, .airWall = AirWallAt(113)},
};

// `negative` and `switches` are left out and stay empty, which agrees with builds that ask for no
// negatives. The spans only point at the arrays above and copy nothing, so those arrays must keep
// static storage. The fields must be named in the order `Level` declares them.
constexpr Level level = {
    .setup = setup,
    .checkpoints = checkpoints,
    .fixed = fixed,
    .positive = positive,
    .pads = pads,
    .dynamic = dynamic,
    .builds = builds,
    .buildPieces = buildPieces,
};

}  // namespace

// The tables sit in an unnamed namespace, so other level files can reuse names such as `setup` and
// `pads`; this function is the one way in.
const Level& Level01() {
    return level;
}

}  // namespace game::course
