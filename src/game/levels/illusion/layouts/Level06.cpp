// Level 6: a course of 191 along the big mirror, in 3 partitions.

#include "game/levels/illusion/layouts/CourseRows.h"

namespace game::course {
namespace {

using enum Put;
using enum Ring;
using enum Energies;

// Describes a course that runs on side walls up to 62, crosses a chain of raised bridges and
// returns to side walls at 156. Partition 1 has no row in fixed or buildPieces: it is made up of
// energies, pads and bridges marked with that partition. Energies over the bridges keep y 0.7 and
// carry ref 3, the height of the bridges, while pads and carriers there use y 4, one above them.
// Moving a bridge up or down therefore touches the energy, pad and dynamic tables together.
constexpr Setup setup = {
    .time = 130, .partitions = 3, .mirrorLength = 191, .goalZ = 209, .stars = {5, 11, 17}};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {{95, 0, 72}};

// Partitions 0 and 1, placed with the level after the big mirror.
constexpr Piece fixed[] = {
    WallPair(12, 25, 0),
    WallPair(37, 25, 0),
    {.put = SeeThrough, .at = {91, 1, 27}, .scale = {1.25f, 1.25f, 1.25f}},
    {.put = SeeThrough, .at = {98, 1, 34}, .scale = {1.25f, 1.25f, 1.25f}},
    {.put = SeeThrough, .at = {101, 1, 40}, .scale = {1.25f, 1.25f, 1.25f}},
    {.put = SeeThrough, .at = {108, 1, 47}, .scale = {1.25f, 1.25f, 1.25f}},
    WallAcross(62, 0),
};

// Negative energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece negative[] = {
    // partition 0
    {.put = Negative, .at = {92.5f, 0.7f, 28.5f}},
    {.put = Negative, .at = {94.5f, 0.7f, 30.5f}},
    {.put = Negative, .at = {96.5f, 0.7f, 32.5f}},
    {.put = Negative, .at = {102.5f, 0.7f, 41.5f}},
    {.put = Negative, .at = {104.5f, 0.7f, 43.5f}},
    {.put = Negative, .at = {106.5f, 0.7f, 45.5f}},
    // partition 1
    {.put = Negative, .at = {92, 0.7f, 74}, .partition = 1, .ref = 3},
    {.put = Negative, .at = {96, 0.7f, 74}, .partition = 1, .ref = 3},
    {.put = Negative, .at = {94, 0.7f, 74}, .partition = 1, .ref = 3},
    {.put = Negative, .at = {94, 0.7f, 81}, .partition = 1, .ref = 3},
    {.put = Negative, .at = {94, 0.7f, 83}, .partition = 1, .ref = 3},
    {.put = Negative, .at = {96.5f, 0.7f, 79}, .partition = 1, .ref = 3},
    {.put = Negative, .at = {98.5f, 0.7f, 79}, .partition = 1, .ref = 3},
    // partition 2
    // carrier 0
    {.put = Carrier, .at = {105, 4, 139}, .partition = 2, .flags = 1},
    {.put = Negative, .at = {-0.5f, 0, 0}, .partition = 2, .on = 0},
    {.put = Negative, .at = {0.5f, 0, 0}, .partition = 2, .on = 0},
    // carrier 1
    {.put = Carrier, .at = {105, 4, 144}, .partition = 2},
    {.put = Negative, .at = {-0.5f, 0, 0}, .partition = 2, .on = 1},
    {.put = Negative, .at = {0.5f, 0, 0}, .partition = 2, .on = 1},
};

// Positive energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece positive[] = {
    // partition 0
    {.put = Small, .at = {91, 0.7f, 25}},
    {.put = Small, .at = {98, 0.7f, 32}},
    {.put = Small, .at = {101, 0.7f, 38}},
    {.put = Small, .at = {108, 0.7f, 45}},
    {.put = Medium, .at = {91, 0.7f, 51}},
    {.put = Small, .at = {107, 0.7f, 54}},
    // partition 1
    {.put = Small, .at = {102, 0.7f, 72.5f}, .partition = 1, .ref = 3},
    {.put = Small, .at = {102, 0.7f, 76.5f}, .partition = 1, .ref = 3},
    {.put = Small, .at = {106, 0.7f, 76.5f}, .partition = 1, .ref = 3},
    {.put = Small, .at = {106, 0.7f, 79}, .partition = 1, .ref = 3},
    {.put = Small, .at = {104, 0.7f, 81}, .partition = 1, .ref = 3},
    {.put = Small, .at = {105, 0.7f, 97.75f}, .partition = 1, .ref = 3},
    {.put = Small, .at = {105, 0.7f, 101.75f}, .partition = 1, .ref = 3},
    {.put = Small, .at = {102, 0.7f, 117.75f}, .partition = 1, .ref = 3},
    {.put = Small, .at = {102, 0.7f, 121.75f}, .partition = 1, .ref = 3},
    // partition 2
    {.put = Medium, .at = {105, 0.7f, 141}, .partition = 2, .ref = 3},
    {.put = Small, .at = {103, 0.7f, 164}, .partition = 2},
};

// Every pad of the level, made with it.
constexpr Piece pads[] = {
    {.put = Pad, .at = {105, 1, 60}},
    {.put = Pad, .at = {103, 4, 82}, .partition = 1},
    {.put = Pad, .at = {102, 4, 101.75f}, .partition = 1},
    {.put = Pad, .at = {105, 4, 121.75f}, .partition = 1},
    {.put = Pad, .at = {105, 4, 147}, .partition = 2},
    {.put = Pad, .at = {101, 1, 169}, .partition = 2},
    {.put = Pad, .at = {101, 1, 181}, .rot = {0, 90, 0}, .partition = 2},
    {.put = Pad, .at = {109, 1, 181}, .partition = 2},
};

// Carriers, bridges, fences and the end plates, made with the level.
constexpr Piece dynamic[] = {
    {.put = Bridge,
     .at = {95, 3, 77},
     .rot = {90, 0, 0},
     .scale = {4, 5, 1},
     .partition = 1,
     .sides = kAllSides},
    {.put = Bridge,
     .at = {95, 3, 97},
     .rot = {90, 0, 0},
     .scale = {1, 3, 1},
     .partition = 1,
     .sides = kAllButBack},
    {.put = Bridge,
     .at = {96.5f, 3, 101.8f},
     .rot = {90, 90, 0},
     .scale = {1, 2, 1},
     .partition = 1,
     .sides = kAllSides},
    {.put = ReshapeSide, .at = {1, 0.5f, -1}, .scale = {0.01f, 1.5f, 1.85f}, .index = 4},
    {.put = Bridge,
     .at = {98, 3, 117},
     .rot = {90, 0, 0},
     .scale = {1, 3, 1},
     .partition = 1,
     .sides = kAllButBack},
    {.put = Bridge,
     .at = {96.5f, 3, 121.8f},
     .rot = {90, -90, 0},
     .scale = {1, 2, 1},
     .partition = 1,
     .sides = kAllSides},
    {.put = ReshapeSide, .at = {-1, 0.5f, -1}, .scale = {0.01f, 1.5f, 1.65f}, .index = 2},
    {.put = Bridge,
     .at = {95, 3, 141},
     .rot = {90, 0, 0},
     .scale = {1, 6, 1},
     .partition = 2,
     .sides = kAllSides},
    Plate({90.45f, 1, 195.1f}, 2),
    Plate({109.55f, 1, 195.1f}, 2),
};

// What each partition build places before its energies, in order.
constexpr Piece buildPieces[] = {
    // partition 2
    WallAcross(156, 2),
    WallPair(156, 25, 2),
    {.put = SeeThrough, .at = {106.5f, 1, 175}, .scale = {7, 1, 1}, .partition = 2},
    {.put = SeeThrough, .at = {103.5f, 1, 187}, .scale = {7, 1, 1}, .partition = 2},
    GatePair(199, 2),
    WallPair(181, 31, 2),
    WallAcross(212, 2),
};

// A single row is enough because the course has 3 partitions, 0 to 2, and its one checkpoint asks
// for 0 + 2 = 2. Negative energies go first here, and this partition's negative rows include
// carriers 0 and 1 at z 139 and 144, with a Medium energy between them at 141. The airWall member
// is not given, so it keeps the default from Build. Adding a fourth partition would take a new row
// here, a second checkpoint and a higher count in setup.
constexpr Build builds[] = {
    {.partition = 2, .energies = NegativeThenPositive},
};

// Row order inside the tables matters as well as their content. In dynamic, each ReshapeSide row
// gives an index but no partition, and stands directly after a bridge turned by 90 or -90 degrees,
// so keep the two together when rows are moved. In negative, riders refer to carriers by number,
// so a carrier inserted ahead of carrier 0 would shift what on = 0 and on = 1 mean.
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

// Gives callers the finished description without exposing the separate tables, which stay local to
// this file. A table can be split, extended or reordered here without changing the signature that
// other files depend on.
const Level& Level06() {
    // No copy is made by this return; callers that compare addresses or call again see the same
    // object.
    return level;
}

}  // namespace game::course
