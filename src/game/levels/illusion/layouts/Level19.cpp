// Level 19: a course of 189 along the big mirror, in 4 partitions.

#include "game/levels/illusion/layouts/CourseRows.h"

namespace game::course {
namespace {

using enum Put;
using enum Ring;
using enum Energies;

// Describes level 19 wholly as compile-time data; the only thing that runs is the accessor that
// hands out the finished record. Piece rows are sorted into tables by when and as what they are
// placed: partitions 0 and 1 come with the level, while the walls, gate and energies of partitions
// 2 and 3 wait for a checkpoint. Pads, switches and end plates are made with the level even when
// they carry a later partition number. Rows refer to each other by number, not by pointer:
// .partition names a stretch of the course and .on names a carrier, so the order of rows matters.
constexpr Setup setup = {
    .time = 165, .partitions = 4, .mirrorLength = 189, .goalZ = 209, .stars = {14, 19, 24}};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {{95, 0, 80}, {95, 0, 145}};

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
    {.put = Carrier, .at = {91, 1.5f, 40}},
    // carrier 1
    {.put = Carrier, .at = {109, 1.5f, 49}},
    // carrier 2
    {.put = Carrier, .at = {91, 1.5f, 59}},
    // partition 1
    // carrier 3
    {.put = Carrier, .at = {96, 0, 92}, .rot = {0, 0, 180}, .partition = 1, .flags = 3},
    {.put = Negative, .at = {2, 1.25f, -3}, .partition = 1, .on = 3},
    {.put = Negative, .at = {2, 1.25f, -2}, .partition = 1, .on = 3},
    {.put = Negative, .at = {2, 1.25f, -1}, .partition = 1, .on = 3},
    {.put = Negative, .at = {1, 1.25f, -1}, .partition = 1, .on = 3},
    {.put = Negative, .at = {-2, 1.25f, -2}, .partition = 1, .on = 3},
    {.put = Negative, .at = {-2, 1.25f, -3}, .partition = 1, .on = 3},
    {.put = Negative, .at = {-1, 1.25f, 2}, .partition = 1, .on = 3},
    {.put = Negative, .at = {-1, 1.25f, 3}, .partition = 1, .on = 3},
    {.put = Negative, .at = {-2, -1.25f, -3}, .partition = 1, .on = 3},
    {.put = Negative, .at = {-1, -1.25f, -3}, .partition = 1, .on = 3},
    {.put = Negative, .at = {1, -1.25f, -3}, .partition = 1, .on = 3},
    {.put = Negative, .at = {2, -1.25f, -3}, .partition = 1, .on = 3},
    {.put = Negative, .at = {2, -1.25f, -2}, .partition = 1, .on = 3},
    {.put = Negative, .at = {2, -1.25f, -1}, .partition = 1, .on = 3},
    {.put = Negative, .at = {2, -1.25f, 1}, .partition = 1, .on = 3},
    {.put = Negative, .at = {2, -1.25f, 2}, .partition = 1, .on = 3},
    {.put = Negative, .at = {2, -1.25f, 3}, .partition = 1, .on = 3},
    {.put = Negative, .at = {0, -1.25f, 3}, .partition = 1, .on = 3},
    {.put = Negative, .at = {-1, -1.25f, 3}, .partition = 1, .on = 3},
    {.put = Negative, .at = {0, -1.25f, 0}, .partition = 1, .on = 3},
    // carrier 4
    {.put = Carrier, .at = {104, 0, 115}, .rot = {0, 0, 180}, .partition = 1, .flags = 3},
    {.put = Negative, .at = {-3, 1.25f, -3}, .partition = 1, .on = 4},
    {.put = Negative, .at = {-3, 1.25f, -1.5f}, .partition = 1, .on = 4},
    {.put = Negative, .at = {-3, 1.25f, 0}, .partition = 1, .on = 4},
    {.put = Negative, .at = {-3, 1.25f, 1.5f}, .partition = 1, .on = 4},
    {.put = Negative, .at = {-3, 1.25f, 3}, .partition = 1, .on = 4},
    {.put = Negative, .at = {-1.5f, 1.25f, 3}, .partition = 1, .on = 4},
    {.put = Negative, .at = {0, 1.25f, 3}, .partition = 1, .on = 4},
    {.put = Negative, .at = {1.5f, 1.25f, 3}, .partition = 1, .on = 4},
    {.put = Negative, .at = {3, 1.25f, 3}, .partition = 1, .on = 4},
    {.put = Negative, .at = {3, 1.25f, 1.5f}, .partition = 1, .on = 4},
    {.put = Negative, .at = {3, 1.25f, 0}, .partition = 1, .on = 4},
    {.put = Negative, .at = {3, 1.25f, -1.5f}, .partition = 1, .on = 4},
    {.put = Negative, .at = {3, 1.25f, -3}, .partition = 1, .on = 4},
    {.put = Negative, .at = {1.5f, 1.25f, -3}, .partition = 1, .on = 4},
    {.put = Negative, .at = {0, 1.25f, -3}, .partition = 1, .on = 4},
    {.put = Negative, .at = {0, 1.25f, -1.5f}, .partition = 1, .on = 4},
    {.put = Negative, .at = {0, 1.25f, 0.5f}, .partition = 1, .on = 4},
    {.put = Negative, .at = {-2, -1.25f, 2}, .partition = 1, .on = 4},
    {.put = Negative, .at = {2, -1.25f, 2}, .partition = 1, .on = 4},
    {.put = Negative, .at = {2, -1.25f, -2}, .partition = 1, .on = 4},
    {.put = Negative, .at = {-2, -1.25f, -2}, .partition = 1, .on = 4},
    {.put = Negative, .at = {0, -1.25f, 0}, .partition = 1, .on = 4},
    // carrier 5
    {.put = Carrier, .at = {96, 0, 125}, .partition = 1},
    {.put = Negative, .at = {0, 1.25f, -2}, .partition = 1, .on = 5},
    {.put = Negative, .at = {2, 1.25f, 0}, .partition = 1, .on = 5},
    {.put = Negative, .at = {0, 1.25f, 2}, .partition = 1, .on = 5},
    {.put = Negative, .at = {-2, 1.25f, 0}, .partition = 1, .on = 5},
    {.put = Negative, .at = {0, -1.25f, -3}, .partition = 1, .on = 5},
    {.put = Negative, .at = {2, -1.25f, -1}, .partition = 1, .on = 5},
    {.put = Negative, .at = {2, -1.25f, 1}, .partition = 1, .on = 5},
    {.put = Negative, .at = {0, -1.25f, 3}, .partition = 1, .on = 5},
    // partition 3
    {.put = Negative, .at = {-4, 2.5f, 0}, .partition = 3, .on = 6},
    {.put = Negative, .at = {-2, 2.5f, 0}, .partition = 3, .on = 6},
    {.put = Negative, .at = {2, 2.5f, 0}, .partition = 3, .on = 6},
    {.put = Negative, .at = {4, 2.5f, 0}, .partition = 3, .on = 6},
    {.put = Negative, .at = {-4, 2.5f, 0}, .partition = 3, .on = 7},
    {.put = Negative, .at = {-2, 2.5f, 0}, .partition = 3, .on = 7},
    {.put = Negative, .at = {2, 2.5f, 0}, .partition = 3, .on = 7},
    {.put = Negative, .at = {4, 2.5f, 0}, .partition = 3, .on = 7},
};

// Positive energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece positive[] = {
    // partition 0
    {.put = Small, .at = {95, 0.7f, 23}},
    {.put = Small, .at = {106, 0.7f, 27}},
    {.put = Small, .at = {94, 0.7f, 31}},
    {.put = Small, .at = {0, 2.5f, 0}, .on = 0},
    {.put = Medium, .at = {0, 2.5f, 0}, .on = 1},
    {.put = Large, .at = {0, 2.5f, 0}, .on = 2},
    // partition 1
    {.put = Small, .at = {0, 1.5f, -2.5f}, .partition = 1, .on = 3},
    {.put = Small, .at = {1.5f, 1.5f, 2}, .partition = 1, .on = 3},
    {.put = Small, .at = {-2, -1.5f, -1.5f}, .partition = 1, .on = 3},
    {.put = Small, .at = {-0.5f, -1.5f, 1.5f}, .partition = 1, .on = 3},
    {.put = Small, .at = {1.5f, 1.5f, -1.5f}, .partition = 1, .on = 4},
    {.put = Small, .at = {-1, -1.5f, 1}, .partition = 1, .on = 4},
    {.put = Small, .at = {1, -1.5f, 1}, .partition = 1, .on = 4},
    {.put = Small, .at = {1, -1.5f, -1}, .partition = 1, .on = 4},
    {.put = Small, .at = {-1, -1.5f, -1}, .partition = 1, .on = 4},
    {.put = Small, .at = {0, 1.5f, 0}, .partition = 1, .on = 5},
    {.put = Small, .at = {0, -1.5f, 0}, .partition = 1, .on = 5},
};

// Every pad of the level, made with it.
constexpr Piece pads[] = {
    {.put = Pad, .at = {95, 1, 65}, .partition = 1},
    {.put = Pad, .at = {95, 1, 140}, .partition = 2},
};

// Every switch of the level, made with it: simple ones first.
constexpr Piece switches[] = {
    {.put = SimpleSwitch, .at = {95, 1, 36}},
    {.put = SimpleSwitch, .at = {105, 1, 45}},
    {.put = SimpleSwitch, .at = {95, 1, 54}},
    {.put = SimpleSwitch, .at = {95, 1, 157}, .partition = 3},
    {.put = AdvancedSwitch, .at = {95, 1, 82}, .partition = 1},
    {.put = AdvancedSwitch, .at = {105, 1, 105}, .partition = 1},
};

// Carriers, bridges, fences and the end plates, made with the level.
constexpr Piece dynamic[] = {
    {.put = Organ, .at = {0, 0, 0}, .scale = {1, 3, 1}, .on = 0},
    {.put = Organ, .at = {0, 0, 0}, .scale = {1, 3, 1}, .on = 1},
    {.put = Organ, .at = {0, 0, 0}, .scale = {1, 3, 1}, .on = 2},
    {.put = Organ, .at = {0, 0, 0}, .scale = {6, 0.05f, 8}, .on = 3},
    {.put = Organ, .at = {0, 0, 0}, .scale = {6, 0.05f, 8}, .on = 4},
    {.put = Organ, .at = {0, 0, 0}, .scale = {6, 0.05f, 8}, .on = 5},
    Plate({90.45f, 1, 195.1f}, 3),
    Plate({109.55f, 1, 195.1f}, 3),
};

// What each partition build places before its energies, in order.
constexpr Piece buildPieces[] = {
    // partition 2
    WallPair(112, 25, 2),
    WallPair(137, 25, 2),
    // partition 3
    {.put = Carrier, .at = {95, 1.5f, 161}, .partition = 3},
    {.put = Organ, .at = {-4, 0, 0}, .scale = {1, 3, 1}, .partition = 3, .on = 6},
    {.put = Organ, .at = {4, 0, 0}, .scale = {1, 3, 1}, .partition = 3, .on = 6},
    {.put = Pad, .at = {0, 2.5f, 0}, .partition = 3, .on = 6},
    {.put = Carrier, .at = {105, 1.5f, 173}, .partition = 3},
    {.put = Organ, .at = {-4, 0, 0}, .scale = {1, 3, 1}, .partition = 3, .on = 7},
    {.put = Organ, .at = {4, 0, 0}, .scale = {1, 3, 1}, .partition = 3, .on = 7},
    {.put = Pad, .at = {0, 2.5f, 0}, .partition = 3, .on = 7},
    GatePair(199, 3),
    WallPair(162, 25, 3),
    WallPair(187, 25, 3),
    WallAcross(212, 3),
};

// The rows answer the checkpoints in order: the point at z 80 leads to partition 2, whose walls
// begin at 112, and the one at z 145 to partition 3, whose walls begin at 162. Each air wall lies
// behind the checkpoint that triggers it, where the walls of the partition before begin: 62
// against 80, then 112 against 145. A z larger than the checkpoint's would put it ahead on the
// course instead. Partition 2 has no energy rows, so only its two wall pairs appear; partition 3
// has negative rows but no positive ones.
constexpr Build builds[] = {
    {.partition = 2, .energies = NegativeThenPositive, .airWall = AirWallAt(62)},
    {.partition = 3, .energies = NegativeThenPositive, .airWall = AirWallAt(112)},
};

// Carrier numbers run on across the tables, so a carrier cannot be added or dropped in one table
// alone. The negative rows of partitions 0 and 1 hold carriers 0 to 5, and the two Carrier rows of
// buildPieces continue as 6 and 7, the numbers the partition 3 energies ride on. One more carrier
// at the end of partition 1 would become 6, and every .on of 6 or 7 would have to go up by one. A
// row with .on gives .at relative to its carrier: {2, 1.25, -3} on carrier 3 belongs near {96, 0,
// 92}, not near the start of the course.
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

// The end of the course is spread over several tables, and its numbers must move together: end
// plates at z 195.1, gate at 199, goalZ at 209 and the closing WallAcross at 212. The wall pairs
// start every 25 from 12 to 187 and are 25 long, so each ends where the next begins and the last
// one, 187 + 25 = 212, meets the closing wall. A goalZ raised on its own beyond 212 would lie
// behind that wall, and a pair with another length would leave a gap or an overlap.
const Level& Level19() {
    // Each call returns the same object. The record and its tables are constexpr at namespace
    // scope, so they have static storage duration and are ready before any start-up code runs; the
    // reference stays good for the whole run and must not be deleted. The unnamed namespace gives
    // them internal linkage, which is why other course files can reuse names such as setup and
    // level without a clash.
    return level;
}

}  // namespace game::course
