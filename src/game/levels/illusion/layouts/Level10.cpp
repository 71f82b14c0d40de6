// Level 10: a course of 289 along the big mirror, in 4 partitions.

#include "game/levels/illusion/layouts/CourseRows.h"

namespace game::course {
namespace {

using enum Put;
using enum Ring;
using enum Energies;

// The course is 80 longer than that of level 9 (289 against 209) on the same time, and its end
// rows sit exactly 80 further on: goal 307, end plates 293.1, gate pair 297, last cross wall 310.
// They are plain numbers, so they have to be shifted together when the length changes. Between the
// cross wall at 37 and the one at 285 no table has a wall row; that stretch is made up of pads,
// bridges and carriers, so moving one of those changes the route itself.
constexpr Setup setup = {
    .time = 135, .partitions = 4, .mirrorLength = 289, .goalZ = 307, .stars = {7, 15, 22}};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {{95, 0, 83}, {95, 0, 160}};

// Partitions 0 and 1, placed with the level after the big mirror.
constexpr Piece fixed[] = {
    WallPair(12, 25, 0),
    WallAcross(37, 0),
};

// Negative energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece negative[] = {
    // partition 1
    // carrier 0
    {.put = Carrier, .at = {95, 4, 53}, .partition = 1, .flags = 1},
    {.put = Negative, .at = {-2.5f, 0, 0}, .partition = 1, .on = 0},
    {.put = Negative, .at = {0, 0, 0}, .partition = 1, .on = 0},
    {.put = Negative, .at = {2.5f, 0, 0}, .partition = 1, .on = 0},
    // carrier 1
    {.put = Carrier, .at = {105, 7, 61}, .partition = 1},
    {.put = Negative, .at = {-2.5f, 0, 0}, .partition = 1, .on = 1},
    {.put = Negative, .at = {0, 0, 0}, .partition = 1, .on = 1},
    {.put = Negative, .at = {2.5f, 0, 0}, .partition = 1, .on = 1},
    // carrier 2
    {.put = Carrier, .at = {95, 4, 69}, .partition = 1},
    {.put = Negative, .at = {-2.5f, 0, 0}, .partition = 1, .on = 2},
    {.put = Negative, .at = {2.5f, 0, 0}, .partition = 1, .on = 2},
    // carrier 3
    {.put = Carrier, .at = {105, 7, 69}, .partition = 1},
    {.put = Negative, .at = {0, 0, 0}, .partition = 1, .on = 3},
    // carrier 4
    {.put = Carrier, .at = {93, 3, 86}, .partition = 1, .flags = 1},
    {.put = Negative, .at = {0, 0, 0}, .partition = 1, .on = 4},
    {.put = Negative, .at = {2, 0, 0}, .partition = 1, .on = 4},
    // carrier 5
    {.put = Carrier, .at = {97, 3, 88}, .partition = 1},
    {.put = Negative, .at = {-2, 0, 0}, .partition = 1, .on = 5},
    {.put = Negative, .at = {0, 0, 0}, .partition = 1, .on = 5},
    // carrier 6
    {.put = Carrier, .at = {103, 3, 94}, .partition = 1},
    {.put = Negative, .at = {0, 0, 0}, .partition = 1, .on = 6},
    {.put = Negative, .at = {2, 0, 0}, .partition = 1, .on = 6},
    // carrier 7
    {.put = Carrier, .at = {107, 3, 96}, .partition = 1},
    {.put = Negative, .at = {-2, 0, 0}, .partition = 1, .on = 7},
    {.put = Negative, .at = {0, 0, 0}, .partition = 1, .on = 7},
    // partition 2
    // carrier 8
    {.put = Carrier, .at = {91, 4, 164}, .partition = 2, .flags = 1},
    {.put = Negative, .at = {0, 0, 0}, .partition = 2, .on = 8},
    {.put = Negative, .at = {2, 0, 0}, .partition = 2, .on = 8},
    // carrier 9
    {.put = Carrier, .at = {104, 4, 168}, .partition = 2},
    {.put = Negative, .at = {0, 0, 0}, .partition = 2, .on = 9},
    {.put = Negative, .at = {2, 0, 0}, .partition = 2, .on = 9},
    // partition 3
    // carrier 12
    {.put = Carrier, .at = {95, 4, 173}, .partition = 3, .flags = 1},
    {.put = Negative, .at = {0, 0, 0}, .partition = 3, .on = 12},
    // carrier 13
    {.put = Carrier, .at = {95, 4, 175}, .partition = 3},
    {.put = Negative, .at = {0, 0, 0}, .partition = 3, .on = 13},
    // carrier 14
    {.put = Carrier, .at = {95, 4, 177}, .partition = 3},
    {.put = Negative, .at = {0, 0, 0}, .partition = 3, .on = 14},
    // carrier 15
    {.put = Carrier, .at = {95, 4, 179}, .partition = 3},
    {.put = Negative, .at = {0, 0, 0}, .partition = 3, .on = 15},
    // carrier 16
    {.put = Carrier, .at = {95, 4, 181}, .partition = 3},
    {.put = Negative, .at = {0, 0, 0}, .partition = 3, .on = 16},
    // carrier 17
    {.put = Carrier, .at = {95, 3, 198}, .partition = 3},
    {.put = Negative, .at = {0, 2, 0}, .partition = 3, .on = 17},
    {.put = Negative, .at = {-2, 0, 3}, .partition = 3, .on = 17},
    {.put = Negative, .at = {0, -2, 6}, .partition = 3, .on = 17},
    {.put = Negative, .at = {2, 0, 9}, .partition = 3, .on = 17},
    {.put = Negative, .at = {0, 2, 12}, .partition = 3, .on = 17},
    // carrier 18
    {.put = Carrier, .at = {105, 3, 231}, .partition = 3},
    {.put = Negative, .partition = 3, .on = 18, .ring = Upright8, .radius = 2.5f},
    // carrier 19
    {.put = Carrier, .at = {95, 3, 246}, .partition = 3},
    {.put = Negative, .partition = 3, .on = 19, .ring = Upright8, .radius = 2.5f},
    // carrier 20
    {.put = Carrier, .at = {105, 3, 261}, .partition = 3},
    {.put = Negative, .partition = 3, .on = 20, .ring = Upright8, .radius = 2.5f},
};

// Positive energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece positive[] = {
    // partition 0
    {.put = Small, .at = {106, 0.7f, 23}},
    {.put = Small, .at = {96, 0.7f, 27}},
    {.put = Small, .at = {94, 0.7f, 31}},
    // partition 1
    {.put = Small, .at = {95, 0.7f, 57}, .partition = 1, .ref = 3},
    {.put = Small, .at = {105, 0.7f, 65}, .partition = 1, .ref = 3},
    {.put = Medium, .at = {105, 0.7f, 91}, .partition = 1, .ref = 2},
    // partition 2
    // carrier 10
    {.put = Carrier, .at = {104, 4, 164}, .partition = 2},
    {.put = Small, .at = {0, 0, 0}, .partition = 2, .on = 10},
    {.put = Small, .at = {2, 0, 0}, .partition = 2, .on = 10},
    // carrier 11
    {.put = Carrier, .at = {91, 4, 168}, .partition = 2},
    {.put = Small, .at = {0, 0, 0}, .partition = 2, .on = 11},
    {.put = Small, .at = {2, 0, 0}, .partition = 2, .on = 11},
    // partition 3
    {.put = Small, .at = {105, 0.7f, 173}, .partition = 3, .ref = 3},
    {.put = Small, .at = {105, 0.7f, 175}, .partition = 3, .ref = 3},
    {.put = Small, .at = {105, 0.7f, 177}, .partition = 3, .ref = 3},
    {.put = Small, .at = {105, 0.7f, 179}, .partition = 3, .ref = 3},
    {.put = Small, .at = {105, 0.7f, 181}, .partition = 3, .ref = 3},
    {.put = Large, .at = {105, 0.7f, 213}, .partition = 3, .ref = 3},
};

// Every pad of the level, made with it.
constexpr Piece pads[] = {
    {.put = Pad, .at = {105, 1, 35}},
    {.put = Pad, .at = {105, 4, 71}, .partition = 1},
    {.put = Pad, .at = {105, 3, 99}, .rot = {0, 45, 0}, .partition = 1},
    {.put = Pad, .at = {91, 3, 111}, .rot = {0, 45, 0}, .partition = 2},
    {.put = Pad, .at = {101, 3, 123}, .rot = {0, 45, 0}, .partition = 2},
    {.put = Pad, .at = {91, 3, 135}, .rot = {0, 45, 0}, .partition = 2},
    {.put = Pad, .at = {101, 3, 147}, .partition = 2},
    {.put = Pad, .at = {95, 3, 183}, .partition = 3},
    {.put = Pad, .at = {95, 4, 216}, .partition = 3},
    {.put = Pad, .at = {95, 4, 276}, .partition = 3},
};

// Carriers, bridges, fences and the end plates, made with the level.
constexpr Piece dynamic[] = {
    {.put = Bridge,
     .at = {95, 3, 59},
     .rot = {90, 0, 0},
     .scale = {1, 10, 1},
     .partition = 1,
     .sides = kAllSides},
    {.put = Bridge,
     .at = {95, 2, 91},
     .rot = {90, 0, 0},
     .scale = {1, 7, 1},
     .partition = 1,
     .sides = kAllSides},
    {.put = Bridge,
     .at = {95, 3, 171},
     .rot = {90, 0, 0},
     .scale = {1, 10, 1},
     .partition = 2,
     .sides = kAllSides},
    {.put = Bridge,
     .at = {95, 3, 205.5f},
     .rot = {90, 0, 0},
     .scale = {1, 9, 1},
     .partition = 3,
     .sides = kAllSides},
    Plate({90.45f, 1, 293.1f}, 3),
    Plate({109.55f, 1, 293.1f}, 3),
};

// What each partition build places before its energies, in order.
constexpr Piece buildPieces[] = {
    // partition 3
    WallAcross(285, 3),
    GatePair(297, 3),
    WallPair(285, 25, 3),
    WallAcross(310, 3),
};

// The energy order matters here because partition 2 has carriers in both tables. The numbers run
// in placing order: negative rows of partition 2 hold carriers 8 and 9, its positive rows hold 10
// and 11, and partition 3 goes on from 12. With positive first, the carrier at {104, 4, 164} would
// come eighth instead of tenth, counting from 0, and the on values would no longer match.
// Partition 2 has no buildPieces rows, so its build places energies and their carriers only, and
// neither entry sets an air wall.
constexpr Build builds[] = {
    {.partition = 2, .energies = NegativeThenPositive},
    {.partition = 3, .energies = NegativeThenPositive},
};

// When editing the tables joined here, treat carrier numbers as one sequence across negative and
// positive. One more carrier at the end of partition 1 would become 8, so the present 8 to 20
// would each go up by one, along with the on values that name them, including 10 and 11 in
// positive. Pads and bridges tagged with partition 2 or 3 are still made with the level, not by a
// build, so they exist before their checkpoint is reached. Switches is not named and keeps its
// default, as the level has none.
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

// Gives other code its only way to this layout, since everything above has internal linkage. The
// result is const and holds no state of a running game: which partitions have been built has to be
// tracked by the caller's side, and a restart can read the same tables again.
const Level& Level10() {
    // No work is done at the call: the object is constexpr, so it is ready before any dynamic
    // initialization and can be fetched even from the constructor of another global.
    return level;
}

}  // namespace game::course
