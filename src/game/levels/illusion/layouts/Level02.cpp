// Level 2: a course of 166 along the big mirror, in 4 partitions.

#include "game/levels/illusion/layouts/CourseRows.h"

namespace game::course {
namespace {

using enum Put;
using enum Ring;
using enum Energies;

// The mirror covers z 12 to 178, the goal stands 6 beyond its end, and the cross wall at z 187
// closes the course. The positive rows add up to 14 small ones at +1 each: 2 in partition 0, 6 in
// partition 1 and 6 in partition 2. The thresholds must stay in rising order and below that sum;
// 11 leaves three to spare. Partitions 0 and 1 come with the level, so `partitions = 4` leaves two
// to build, one for each checkpoint.
constexpr Setup setup = {
    .time = 125, .partitions = 4, .mirrorLength = 166, .goalZ = 184, .stars = {4, 7, 11}};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {{95, 0, 80}, {95, 0, 109}};

// Partitions 0 and 1, placed with the level after the big mirror.
constexpr Piece fixed[] = {
    WallPair(12, 25, 0),
    WallPair(37, 25, 0),
    {.put = SeeThrough, .at = {91, 1, 64}, .scale = {1.5f, 1.5f, 8}},
    {.put = SeeThrough, .at = {92.5f, 1, 65}, .scale = {1.5f, 1.5f, 6}},
    {.put = SeeThrough, .at = {94, 1, 66}, .scale = {1.5f, 1.5f, 4}},
    {.put = SeeThrough, .at = {95.5f, 1, 67}, .scale = {1.5f, 1.5f, 2}},
    {.put = SeeThrough, .at = {101, 1, 62}, .scale = {1.5f, 1.5f, 8}},
    {.put = SeeThrough, .at = {102.5f, 1, 61}, .scale = {1.5f, 1.5f, 6}},
    {.put = SeeThrough, .at = {104, 1, 60}, .scale = {1.5f, 1.5f, 4}},
    {.put = SeeThrough, .at = {105.5f, 1, 59}, .scale = {1.5f, 1.5f, 2}},
    WallPair(62, 20, 1),
    WallAcross(82, 1),
};

// Negative energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece negative[] = {
    // partition 0
    {.put = Negative, .at = {93, 0.7f, 24}},
    {.put = Negative, .at = {93, 0.7f, 26}},
    {.put = Negative, .at = {93, 0.7f, 28}},
    {.put = Negative, .at = {97, 0.7f, 24}},
    {.put = Negative, .at = {97, 0.7f, 26}},
    {.put = Negative, .at = {97, 0.7f, 28}},
    {.put = Negative, .at = {102.5f, 0.7f, 33}},
    {.put = Negative, .at = {102.5f, 0.7f, 65.25f}},
    {.put = Negative, .at = {107.5f, 0.7f, 33}},
    {.put = Negative, .at = {103, 0.7f, 35}},
    {.put = Negative, .at = {107, 0.7f, 35}},
    {.put = Negative, .at = {103.5f, 0.7f, 37}},
    {.put = Negative, .at = {106.5f, 0.7f, 37}},
    {.put = Negative, .at = {105.5f, 0.7f, 61.25f}},
    {.put = Negative, .at = {104, 0.7f, 63.25f}},
    {.put = Negative, .at = {101, 0.7f, 67.25f}},
    // partition 1
    // carrier 0
    {.put = Carrier, .at = {105, 3.25f, 87}, .partition = 1},
    {.put = Negative, .partition = 1, .on = 0, .ring = Upright8, .radius = 2.5f},
    // partition 2
    {.put = Negative, .at = {95, 0.7f, 102}, .partition = 2},
    {.put = Negative, .at = {95, 0.7f, 104}, .partition = 2},
    {.put = Negative, .at = {95, 0.7f, 106}, .partition = 2},
    {.put = Negative, .at = {103, 0.7f, 112}, .partition = 2},
    {.put = Negative, .at = {103, 0.7f, 114}, .partition = 2},
    {.put = Negative, .at = {103, 0.7f, 116}, .partition = 2},
    {.put = Negative, .at = {103, 0.7f, 122}, .partition = 2},
    {.put = Negative, .at = {107, 0.7f, 112}, .partition = 2},
    {.put = Negative, .at = {107, 0.7f, 114}, .partition = 2},
    {.put = Negative, .at = {107, 0.7f, 116}, .partition = 2},
    {.put = Negative, .at = {107, 0.7f, 122}, .partition = 2},
    {.put = Negative, .at = {105, 0.7f, 122}, .partition = 2},
    {.put = Negative, .at = {93, 0.7f, 131}, .partition = 2},
    {.put = Negative, .at = {93, 0.7f, 134}, .partition = 2},
    {.put = Negative, .at = {93, 0.7f, 137}, .partition = 2},
    {.put = Negative, .at = {93, 0.7f, 140}, .partition = 2},
    {.put = Negative, .at = {97, 0.7f, 131}, .partition = 2},
    {.put = Negative, .at = {97, 0.7f, 134}, .partition = 2},
    {.put = Negative, .at = {97, 0.7f, 137}, .partition = 2},
    {.put = Negative, .at = {97, 0.7f, 140}, .partition = 2},
    // partition 3
    {.put = Negative, .at = {101, 0.7f, 147}, .partition = 3},
    {.put = Negative, .at = {103, 0.7f, 149}, .partition = 3},
    {.put = Negative, .at = {105, 0.7f, 151}, .partition = 3},
    {.put = Negative, .at = {107, 0.7f, 153}, .partition = 3},
};

// Positive energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece positive[] = {
    // partition 0
    {.put = Small, .at = {95, 0.7f, 26}},
    {.put = Small, .at = {105, 0.7f, 35}},
    // partition 1
    {.put = Small, .at = {91, 0.7f, 59.25f}, .partition = 1},
    {.put = Small, .at = {92.5f, 0.7f, 61.25f}, .partition = 1},
    {.put = Small, .at = {94, 0.7f, 63.25f}, .partition = 1},
    {.put = Small, .at = {95.5f, 0.7f, 65.25f}, .partition = 1},
    {.put = Small, .at = {95, 0.7f, 74}, .partition = 1},
    {.put = Small, .at = {105, 0.7f, 87}, .partition = 1, .ref = 2.75f},
    // partition 2
    {.put = Small, .at = {95, 0.7f, 114}, .partition = 2},
    {.put = Small, .at = {95, 0.7f, 132.5f}, .partition = 2},
    {.put = Small, .at = {95, 0.7f, 138.5f}, .partition = 2},
    {.put = Small, .at = {91, 0.7f, 158}, .partition = 2},
    {.put = Small, .at = {109, 0.7f, 161}, .partition = 2},
    {.put = Small, .at = {91, 0.7f, 164}, .partition = 2},
};

// Every pad of the level, made with it.
constexpr Piece pads[] = {
    {.put = Pad, .at = {105, 1, 43}, .rot = {0, 45, 0}},
    {.put = Pad, .at = {105, 1, 130}, .partition = 2},
    {.put = Pad, .at = {109, 1, 155}, .partition = 3},
};

// Carriers, bridges, fences and the end plates, made with the level.
constexpr Piece dynamic[] = {
    {.put = BridgeGroup, .at = {95, 2.75f, 87}, .partition = 1},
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
    Plate({90.45f, 1, 170.1f}, 3),
    Plate({109.55f, 1, 170.1f}, 3),
};

// What each partition build places before its energies, in order.
constexpr Piece buildPieces[] = {
    // partition 2
    WallAcross(92, 2),
    WallPair(92, 25, 2),
    WallPair(117, 25, 2),
    // partition 3
    GatePair(174, 3),
    WallPair(142, 25, 3),
    WallPair(167, 20, 3),
    WallAcross(187, 3),
};

// Build 2 parks partition 0, whose stepped obstacles on the left reach past its side walls at z
// 62: with scale read as length, 64 + 8/2 and 67 + 2/2 both end at z 68, where the air wall goes.
// Build 3 parks partition 1 with its bridge group and puts the air wall at z 95, past the cross
// wall at z 92. Both places lie behind the checkpoints that ask for them, z 80 and z 109.
// Partition 3 has four negatives and no positives, so its second half adds nothing, but
// `PositiveOnly` or `Neither` would lose those four.
constexpr Build builds[] = {
    {.partition = 2, .energies = NegativeThenPositive, .airWall = AirWallAt(68)},
    {.partition = 3, .energies = NegativeThenPositive, .airWall = AirWallAt(95)},
};

// `negative` also brings a carrier: its row must come before the ring that names it with `on = 0`,
// and both carry partition 1 so that the same call places them. In `dynamic`, `on = 0` means
// bridge group 0 instead, a separate list. The two face each other across the mirror at x 100, the
// bridge at x 95 and the ring at x 105, both at z 87, so move them together. A row put in the
// middle of `pads` renumbers those after it: the pad at z 130 is index 1 and the one at z 155
// index 2. `switches` stays empty.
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

// Each call hands out the same constant, which lasts for the whole run, so a caller may keep its
// address; `CourseLayout` relies on this when it returns a pointer.
const Level& Level02() {
    return level;
}

}  // namespace game::course
