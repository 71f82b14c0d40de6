// Level 20: a course of 222 along the big mirror, in 4 partitions.

#include "game/levels/illusion/layouts/CourseRows.h"

namespace game::course {
namespace {

using enum Put;
using enum Ring;
using enum Energies;

// Supplies level 20 as one constant record assembled from tables at compile time. Walls line the
// course from 12 to the WallAcross at 112, then stop until 218; pads, switches, bridges and
// carriers fill the stretch between. Those pads, switches and bridges are made with the level
// although they belong to partition 2, so the build of that partition only adds energies and the
// carriers 3 and 4 they ride on. Partition 3 is the opposite case: its build adds walls and a gate
// and no energies.
constexpr Setup setup = {
    .time = 160, .partitions = 4, .mirrorLength = 222, .goalZ = 240, .stars = {8, 17, 26}};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {{95, 0, 80}, {95, 0, 145}};

// Partitions 0 and 1, placed with the level after the big mirror.
constexpr Piece fixed[] = {
    WallPair(12, 25, 0), WallPair(37, 25, 0), WallPair(62, 25, 1), WallPair(87, 25, 1), WallAcross(112, 1),
};

// Negative energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece negative[] = {
    // partition 0
    // carrier 0
    {.put = Carrier, .at = {93, 1, 44}},
    {.put = Negative, .at = {1.1f, 0, -3}, .on = 0},
    {.put = Negative, .at = {1.1f, 0, 0}, .on = 0},
    {.put = Negative, .at = {1.1f, 0, 3}, .on = 0},
    {.put = Negative, .at = {2.25f, 0, -3}, .on = 0},
    {.put = Negative, .at = {2.25f, 0, 0}, .on = 0},
    {.put = Negative, .at = {2.25f, 0, 3}, .on = 0},
    {.put = Negative, .at = {3.5f, 0, -3}, .on = 0},
    {.put = Negative, .at = {3.5f, 0, 0}, .on = 0},
    {.put = Negative, .at = {3.5f, 0, 3}, .on = 0},
    {.put = Negative, .at = {4.75f, 0, -3}, .on = 0},
    {.put = Negative, .at = {4.75f, 0, 0}, .on = 0},
    {.put = Negative, .at = {4.75f, 0, 3}, .on = 0},
    {.put = Negative, .at = {6, 0, -3}, .on = 0},
    {.put = Negative, .at = {6, 0, 0}, .on = 0},
    {.put = Negative, .at = {6, 0, 3}, .on = 0},
    {.put = Negative, .at = {3.5f, 0, -1.5f}, .on = 0},
    {.put = Negative, .at = {3.5f, 0, 1.5f}, .on = 0},
    // partition 1
    // carrier 1
    {.put = Carrier, .at = {103, 1, 68}, .partition = 1},
    {.put = Negative, .at = {2, 0, -3}, .partition = 1, .on = 1},
    {.put = Negative, .at = {2, 0, 3}, .partition = 1, .on = 1},
    {.put = Negative, .at = {4, 0, -3}, .partition = 1, .on = 1},
    {.put = Negative, .at = {4, 0, 3}, .partition = 1, .on = 1},
    {.put = Negative, .at = {6, 0, -3}, .partition = 1, .on = 1},
    {.put = Negative, .at = {6, 0, 3}, .partition = 1, .on = 1},
    // carrier 2
    {.put = Carrier, .at = {93, 4, 78}, .partition = 1},
    {.put = Negative, .at = {2, 0, -3}, .partition = 1, .on = 2},
    {.put = Negative, .at = {2, 0, 3}, .partition = 1, .on = 2},
    {.put = Negative, .at = {4, 0, -3}, .partition = 1, .on = 2},
    {.put = Negative, .at = {4, 0, 3}, .partition = 1, .on = 2},
    {.put = Negative, .at = {6, 0, -3}, .partition = 1, .on = 2},
    {.put = Negative, .at = {6, 0, 3}, .partition = 1, .on = 2},
    {.put = Negative, .at = {107, 0.7f, 67}, .partition = 1},
    {.put = Negative, .at = {107, 0.7f, 69}, .partition = 1},
    {.put = Negative, .at = {106, 0.7f, 68}, .partition = 1},
    {.put = Negative, .at = {108, 0.7f, 68}, .partition = 1},
    {.put = Negative, .at = {97, 0.7f, 78}, .partition = 1},
    // partition 2
    // carrier 3
    {.put = Carrier, .at = {95, 4.5f, 129}, .partition = 2},
    {.put = Negative, .at = {1.75f, -1.75f, 0}, .partition = 2, .on = 3},
    {.put = Negative, .at = {0, -2.5f, 0}, .partition = 2, .on = 3},
    {.put = Negative, .at = {-1.75f, -1.75f, 0}, .partition = 2, .on = 3},
    {.put = Negative, .at = {-2.5f, 0, 0}, .partition = 2, .on = 3},
    // carrier 4
    {.put = Carrier, .at = {105, 4.5f, 135}, .partition = 2},
    {.put = Negative, .at = {1.75f, -1.75f, 0}, .partition = 2, .on = 4},
    {.put = Negative, .at = {0, -2.5f, 0}, .partition = 2, .on = 4},
    {.put = Negative, .at = {-1.75f, -1.75f, 0}, .partition = 2, .on = 4},
    {.put = Negative, .at = {-2.5f, 0, 0}, .partition = 2, .on = 4},
};

// Positive energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece positive[] = {
    // partition 0
    {.put = Small, .at = {96, 0.7f, 23}},
    {.put = Small, .at = {106, 0.7f, 27}},
    {.put = Small, .at = {94, 0.7f, 31}},
    {.put = Small, .at = {94.675f, 0.7f, 45.5f}},
    {.put = Small, .at = {98.375f, 0.7f, 45.5f}},
    {.put = Small, .at = {94.675f, 0.7f, 42.5f}},
    {.put = Small, .at = {98.375f, 0.7f, 42.5f}},
    // partition 1
    {.put = Small, .at = {105, 0.7f, 69.5f}, .partition = 1},
    {.put = Small, .at = {109, 0.7f, 69.5f}, .partition = 1},
    {.put = Small, .at = {105, 0.7f, 66.5f}, .partition = 1},
    {.put = Small, .at = {109, 0.7f, 66.5f}, .partition = 1},
    {.put = Small, .at = {96, 0.7f, 79.5f}, .partition = 1},
    {.put = Small, .at = {98, 0.7f, 79.5f}, .partition = 1},
    {.put = Small, .at = {96, 0.7f, 76.5f}, .partition = 1},
    {.put = Small, .at = {98, 0.7f, 76.5f}, .partition = 1},
    // partition 2
    {.put = Small, .at = {90.95f, 0.7f, 102.7f}, .partition = 2, .ref = 1.47f},
    {.put = Small, .at = {91.25f, 0.7f, 106}, .partition = 2, .ref = 2.75f},
    {.put = Small, .at = {94.75f, 0.7f, 106.2f}, .partition = 2, .ref = 4.03f},
    {.put = Large, .at = {98.25f, 0.7f, 106.2f}, .partition = 2, .ref = 5.31f},
    {.put = Small, .at = {105, 0.7f, 132}, .partition = 2, .ref = 6},
    {.put = Small, .at = {105, 0.7f, 170.6199f}, .partition = 2, .ref = 8.55f},
};

// Every pad of the level, made with it.
constexpr Piece pads[] = {
    {.put = Pad, .at = {108.7f, 6.315f, 113}, .rot = {0, -45, 0}, .partition = 2},
    {.put = Pad, .at = {105, 7, 139}, .partition = 2},
    {.put = Pad, .at = {97.55972f, 9.55f, 169.5597f}, .partition = 2},
    {.put = Pad, .at = {105, 5, 185}, .rot = {0, 45, 0}, .partition = 2},
    {.put = Pad, .at = {95, 7, 197}, .rot = {0, 45, 0}, .partition = 2},
    {.put = Pad, .at = {105, 3, 209}, .partition = 2},
};

// Every switch of the level, made with it: simple ones first.
constexpr Piece switches[] = {
    {.put = SimpleSwitch, .at = {95, 1, 36}},
    {.put = SimpleSwitch, .at = {105, 7.27f, 155}, .partition = 2},
    {.put = SimpleSwitch, .at = {105, 7, 163.3799f}, .partition = 2, .hidden = true},
    {.put = AdvancedSwitch, .at = {105, 1, 60}, .partition = 1},
    {.put = AdvancedSwitch, .at = {95, 1, 97}, .partition = 1},
};

// Carriers, bridges, fences and the end plates, made with the level.
constexpr Piece dynamic[] = {
    {.put = Organ, .at = {0, 0, 0}, .scale = {1, 1, 7}, .on = 0},
    {.put = Organ, .at = {0, 0, 0}, .scale = {1, 1, 7}, .on = 1},
    {.put = Organ, .at = {0, 0, 0}, .scale = {1, 1, 7}, .on = 2},
    {.put = BridgeGroup, .at = {91.5f, 2.75f, 106}, .rot = {0, -90, 0}, .partition = 1},
    {.put = Bridge,
     .at = {-0.5500036f, -1.28f, -3.1f},
     .rot = {60, 0, 0},
     .scale = {1, 2, 1},
     .on = 0,
     .sides = kLeftAndRight},
    {.put = Bridge, .at = {-0.25f, 0, 0.2f}, .rot = {90, 90, 0}, .on = 0, .sides = kFrontAndLeft},
    {.put = Bridge,
     .at = {3.25f, 1.28f, 0.2f},
     .rot = {60, 90, 0},
     .scale = {1, 2, 1},
     .on = 0,
     .sides = kLeftAndRight},
    {.put = Bridge, .at = {6.75f, 2.56f, 0.2f}, .rot = {90, 90, 0}, .on = 0, .sides = kAllButFront},
    {.put = Bridge,
     .at = {95, 6, 132},
     .rot = {90, 0, 0},
     .scale = {1, 6, 1},
     .partition = 2,
     .sides = kAllSides},
    {.put = BridgeGroup, .at = {95, 7.27f, 155}, .partition = 2},
    {.put = Bridge,
     .at = {0, -1.27f, -3.62f},
     .rot = {90, 0, 0},
     .scale = {1, 1.093752f, 1.093752f},
     .on = 1,
     .sides = kAllButBack},
    {.put = Bridge, .at = {0, 0, 0}, .rot = {60, 0, 0}, .scale = {1, 2, 1}, .on = 1, .sides = kLeftAndRight},
    {.put = Bridge,
     .at = {0, 1.28f, 3.62f},
     .rot = {90, 0, 0},
     .scale = {1, 1.093752f, 1.093752f},
     .on = 1,
     .sides = kAllButFront},
    Plate({90.45f, 1, 226.1f}, 3),
    Plate({109.55f, 1, 226.1f}, 3),
};

// What each partition build places before its energies, in order.
constexpr Piece buildPieces[] = {
    // partition 3
    WallAcross(218, 3),
    GatePair(230, 3),
    WallPair(218, 25, 3),
    WallAcross(243, 3),
};

// Partition 2 has no rows in buildPieces, so its build goes straight to the energies, negative
// first because that table also holds carriers. Its air wall at 62 lies behind the checkpoint at z
// 80 that asks for it. Partition 3 says Neither because neither energy table has a row for it; an
// energy added there needs this value changed as well. It names no air wall and so keeps the
// default of Build. Its pieces close the course: the pair from 218 is 25 long and meets the
// WallAcross at 243, with the gate at 230 and goalZ at 240 in between.
constexpr Build builds[] = {
    {.partition = 2, .energies = NegativeThenPositive, .airWall = AirWallAt(62)},
    {.partition = 3, .energies = Neither},
};

// In the dynamic table .on has two meanings. For an Organ it is a carrier number, here 0 to 2 from
// the negative rows; for a Bridge it is the number of a BridgeGroup, counted separately: 0 for the
// group at z 106 and 1 for the one at z 155. Adding a group before these therefore renumbers the
// bridges but not the organs. A Bridge without .on, such as the one at {95, 6, 132}, is placed in
// level coordinates. The heights are matched by hand: the first bridge of group 1 lies at 7.27 -
// 1.27 = 6, level with that free bridge.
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

// Some positive energies are placed to fit a carrier without riding on it, so moving the carrier
// means moving them too. Carrier 0 stands at x 93 and z 44, and its negative columns at 1.1 and
// 2.25 fall at x 94.1 and 95.25; the small energies at x 94.675 are exactly midway, and their z of
// 42.5 and 45.5 is 44 minus and plus 1.5. The free rows of partition 1 around z 68 and z 78 follow
// carriers 1 and 2 in the same way.
const Level& Level20() {
    // The reference is to a constant with static storage duration, so callers may keep it without
    // owning it, and repeated calls cost nothing and give the same address. Since it is const, a
    // value that changes during play has to be held elsewhere.
    return level;
}

}  // namespace game::course
