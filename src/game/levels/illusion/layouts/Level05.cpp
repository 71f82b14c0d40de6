// Level 5: a course of 199 along the big mirror, in 4 partitions.

#include "game/levels/illusion/layouts/CourseRows.h"

namespace game::course {
namespace {

using enum Put;
using enum Ring;
using enum Energies;

// Describes a course whose side walls stop at 152 and resume at 195, with a raised bridge in the
// gap, and exposes it as one constant object. Partitions 0 and 1 take their walls from fixed;
// partitions 2 and 3 take theirs from buildPieces, through the rows of builds. Height is tied
// across tables: the bridge is at y 3, the five Small energies along it keep y 0.7 but carry ref
// 3, and the pad at 186 uses y 4, one above the bridge. Raising the bridge therefore means
// changing the ref of those energies and the height of that pad as well.
constexpr Setup setup = {
    .time = 130, .partitions = 4, .mirrorLength = 199, .goalZ = 217, .stars = {8, 15, 20}};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {{95, 0, 85}, {95, 0, 160}};

// Partitions 0 and 1, placed with the level after the big mirror.
constexpr Piece fixed[] = {
    WallPair(12, 25, 0),
    WallPair(37, 25, 0),
    WallPair(62, 25, 1),
    WallPair(87, 25, 1),
};

// Negative energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece negative[] = {
    // partition 0
    // carrier 0
    {.put = Carrier, .at = {105, 1, 53}},
    {.put = Negative, .at = {-4, 0, 0}, .on = 0},
    {.put = Negative, .at = {-2, 0, 0}, .on = 0},
    {.put = Negative, .at = {0, 0, 0}, .on = 0},
    {.put = Negative, .at = {2, 0, 0}, .on = 0},
    {.put = Negative, .at = {4, 0, 0}, .on = 0},
    {.put = Negative, .at = {105, 0.7f, 27}},
    {.put = Negative, .at = {105, 0.7f, 33}},
    {.put = Negative, .at = {105, 0.7f, 39}},
    {.put = Negative, .at = {107, 0.7f, 27}},
    {.put = Negative, .at = {107, 0.7f, 39}},
    {.put = Negative, .at = {109, 0.7f, 27}},
    {.put = Negative, .at = {109, 0.7f, 39}},
    {.put = Negative, .at = {101, 0.7f, 33}},
    {.put = Negative, .at = {103, 0.7f, 33}},
    {.put = Negative, .at = {95, 0.7f, 50}},
    {.put = Negative, .at = {95, 0.7f, 53}},
    {.put = Negative, .at = {95, 0.7f, 56}},
    // partition 1
    {.put = Negative, .at = {106, 0.7f, 81}, .partition = 1},
    {.put = Negative, .at = {106, 0.7f, 97}, .partition = 1},
    {.put = Negative, .at = {104, 0.7f, 83}, .partition = 1},
    {.put = Negative, .at = {104, 0.7f, 95}, .partition = 1},
    {.put = Negative, .at = {109, 0.7f, 83}, .partition = 1},
    {.put = Negative, .at = {109, 0.7f, 95}, .partition = 1},
    {.put = Negative, .at = {102, 0.7f, 85}, .partition = 1},
    {.put = Negative, .at = {102, 0.7f, 93}, .partition = 1},
    {.put = Negative, .at = {107, 0.7f, 85}, .partition = 1},
    {.put = Negative, .at = {107, 0.7f, 93}, .partition = 1},
    {.put = Negative, .at = {105, 0.7f, 87}, .partition = 1},
    {.put = Negative, .at = {105, 0.7f, 91}, .partition = 1},
    {.put = Negative, .at = {103, 0.7f, 89}, .partition = 1},
    // partition 2
    {.put = Negative, .at = {93, 0.7f, 120}, .partition = 2},
    {.put = Negative, .at = {93, 0.7f, 123}, .partition = 2},
    {.put = Negative, .at = {93, 0.7f, 126}, .partition = 2},
    {.put = Negative, .at = {97, 0.7f, 120}, .partition = 2},
    {.put = Negative, .at = {97, 0.7f, 123}, .partition = 2},
    {.put = Negative, .at = {97, 0.7f, 126}, .partition = 2},
    {.put = Negative, .at = {97, 0.7f, 135}, .partition = 2},
    {.put = Negative, .at = {95, 0.7f, 132}, .partition = 2},
    {.put = Negative, .at = {95, 0.7f, 135}, .partition = 2},
    {.put = Negative, .at = {95, 0.7f, 141}, .partition = 2},
    {.put = Negative, .at = {95, 0.7f, 144}, .partition = 2},
    {.put = Negative, .at = {99, 0.7f, 132}, .partition = 2},
    {.put = Negative, .at = {99, 0.7f, 135}, .partition = 2},
    {.put = Negative, .at = {91, 0.7f, 141}, .partition = 2},
    {.put = Negative, .at = {91, 0.7f, 144}, .partition = 2},
    {.put = Negative, .at = {107, 0.7f, 144}, .partition = 2},
    {.put = Negative, .at = {105, 0.7f, 166}, .partition = 2},
    {.put = Negative, .at = {105, 0.7f, 170}, .partition = 2},
    {.put = Negative, .at = {105, 0.7f, 174}, .partition = 2},
    {.put = Negative, .at = {105, 0.7f, 178}, .partition = 2},
    {.put = Negative, .at = {105, 0.7f, 182}, .partition = 2},
};

// Positive energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece positive[] = {
    // partition 0
    {.put = Small, .at = {93, 0.7f, 29}},
    {.put = Small, .at = {97, 0.7f, 35}},
    {.put = Small, .at = {93, 0.7f, 41}},
    {.put = Medium, .at = {95, 0.7f, 60}},
    // partition 1
    {.put = Small, .at = {93.5f, 0.7f, 83}, .partition = 1},
    {.put = Small, .at = {95.5f, 0.7f, 85}, .partition = 1},
    {.put = Small, .at = {97.5f, 0.7f, 87}, .partition = 1},
    {.put = Small, .at = {99, 0.7f, 89}, .partition = 1},
    {.put = Small, .at = {97.5f, 0.7f, 91}, .partition = 1},
    {.put = Small, .at = {95.5f, 0.7f, 93}, .partition = 1},
    {.put = Small, .at = {93.5f, 0.7f, 95}, .partition = 1},
    // partition 2
    {.put = Small, .at = {105, 0.7f, 123}, .partition = 2},
    {.put = Small, .at = {103, 0.7f, 133.5f}, .partition = 2},
    {.put = Medium, .at = {107, 0.7f, 142.5f}, .partition = 2},
    {.put = Small, .at = {95, 0.7f, 166}, .partition = 2, .ref = 3},
    {.put = Small, .at = {95, 0.7f, 170}, .partition = 2, .ref = 3},
    {.put = Small, .at = {95, 0.7f, 174}, .partition = 2, .ref = 3},
    {.put = Small, .at = {95, 0.7f, 178}, .partition = 2, .ref = 3},
    {.put = Small, .at = {95, 0.7f, 182}, .partition = 2, .ref = 3},
};

// Every pad of the level, made with it.
constexpr Piece pads[] = {
    {.put = Pad, .at = {105, 1, 65}},
    {.put = Pad, .at = {109, 1, 102}, .rot = {0, -45, 0}, .partition = 1},
    {.put = Pad, .at = {105, 1, 150}, .partition = 1},
    {.put = Pad, .at = {105, 4, 186}, .rot = {0, -45, 0}, .partition = 2},
};

// Carriers, bridges, fences and the end plates, made with the level.
constexpr Piece dynamic[] = {
    {.put = Bridge,
     .at = {95, 3, 174},
     .rot = {90, 0, 0},
     .scale = {1, 10, 1},
     .partition = 2,
     .sides = kAllSides},
    Plate({90.45f, 1, 203.1f}, 3),
    Plate({109.55f, 1, 203.1f}, 3),
};

// What each partition build places before its energies, in order.
constexpr Piece buildPieces[] = {
    // partition 2
    WallPair(112, 25, 2),
    WallPair(137, 15, 2),
    WallAcross(152, 2),
    // partition 3
    WallAcross(195, 3),
    GatePair(207, 3),
    WallPair(195, 25, 3),
    WallAcross(220, 3),
};

// The two rows answer the two checkpoints, 0 + 2 = 2 at z 85 and 1 + 2 = 3 at z 160. Partition 3
// says Neither because no row in the negative or positive table is marked partition 3; if one is
// added, this value has to be changed along with it. That row also leaves airWall out, so the
// member takes the default that Build gives it, while partition 2 sets its air wall at 62, where
// the wall pair of partition 1 begins.
constexpr Build builds[] = {
    {.partition = 2, .energies = NegativeThenPositive, .airWall = AirWallAt(62)},
    {.partition = 3, .energies = Neither},
};

// Designated initialisers must follow the order in which Level declares its members, so these
// lines cannot be shuffled freely. The tables have to agree on where the course ends: with
// mirrorLength 199 the plates are at 199 + 4.1 = 203.1, the gate pair at 199 + 8 = 207, goalZ at
// 199 + 18 = 217 and the last wall across at 199 + 21 = 220. That last wall also meets the end of
// the side walls, which start at 195 and run 25.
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

// Takes no arguments and does no work at run time: the tables are built as constants, so calling
// it early, late or repeatedly gives the same object.
const Level& Level05() {
    // Returned by const reference, so a caller can read the layout but not adjust it in place;
    // state that changes during play has to be kept elsewhere.
    return level;
}

}  // namespace game::course
