// Level 15: a course of 166 along the big mirror, in 4 partitions.

#include "game/levels/illusion/layouts/CourseRows.h"

namespace game::course {
namespace {

using enum Put;
using enum Ring;
using enum Energies;

// Describes one course entirely as constant data: a setup record, tables of rows, and a Level that
// ties them together for the accessor at the end. Rows are grouped by the partition they belong
// to, and a row without .partition belongs to partition 0. Partitions 0 and 1 get their walls from
// the fixed table, while 2 and 3 get theirs from buildPieces once a checkpoint asks for them. The
// lengths here have to agree with those rows: wall pairs start every 25 from 12 to 162, the gate
// stands at 174, goalZ is 184, and the closing wall at 187 is where the last pair ends (162 + 25).
constexpr Setup setup = {
    .time = 130, .partitions = 4, .mirrorLength = 166, .goalZ = 184, .stars = {6, 13, 18}};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {{95, 0, 75}, {95, 0, 123}};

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
    {.put = Negative, .at = {105, 0.7f, 43}},
    {.put = Negative, .at = {105, 0.7f, 49}},
    // partition 1
    {.put = Negative, .at = {91, 0.7f, 68}, .partition = 1},
    {.put = Negative, .at = {93, 0.7f, 68}, .partition = 1},
    {.put = Negative, .at = {93, 0.7f, 70}, .partition = 1},
    {.put = Negative, .at = {97, 0.7f, 78}, .partition = 1},
    {.put = Negative, .at = {97, 0.7f, 82}, .partition = 1},
    {.put = Negative, .at = {99, 0.7f, 78}, .partition = 1},
    {.put = Negative, .at = {99, 0.7f, 82}, .partition = 1},
    // partition 2
    {.put = Negative, .at = {102, 0.7f, 118}, .partition = 2},
    {.put = Negative, .at = {105, 0.7f, 128}, .partition = 2},
    {.put = Negative, .at = {105, 0.7f, 150}, .partition = 2},
    {.put = Negative, .at = {107, 0.7f, 130}, .partition = 2},
    {.put = Negative, .at = {101, 0.7f, 150}, .partition = 2},
    {.put = Negative, .at = {101, 0.7f, 156}, .partition = 2},
    {.put = Negative, .at = {103, 0.7f, 150}, .partition = 2},
    {.put = Negative, .at = {103, 0.7f, 156}, .partition = 2},
};

// Positive energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece positive[] = {
    // partition 0
    {.put = Small, .at = {96, 0.7f, 23}},
    {.put = Small, .at = {95, 0.7f, 40}},
    {.put = Small, .at = {95, 0.7f, 46}},
    {.put = Small, .at = {95, 0.7f, 52}},
    // partition 1
    {.put = Small, .at = {96, 0.7f, 66}, .partition = 1},
    {.put = Small, .at = {103, 0.7f, 69}, .partition = 1},
    {.put = Small, .at = {103, 0.7f, 72}, .partition = 1},
    {.put = Small, .at = {93, 0.7f, 75}, .partition = 1},
    {.put = Small, .at = {106, 0.7f, 80}, .partition = 1},
    {.put = Small, .at = {105, 0.7f, 98}, .partition = 1},
    {.put = Small, .at = {95, 0.7f, 101}, .partition = 1},
    {.put = Small, .at = {105, 0.7f, 104}, .partition = 1},
    // partition 2
    {.put = Small, .at = {107, 0.7f, 118}, .partition = 2},
    {.put = Small, .at = {105, 0.7f, 120}, .partition = 2},
    {.put = Small, .at = {109, 0.7f, 126}, .partition = 2},
    {.put = Small, .at = {109, 0.7f, 129}, .partition = 2},
    {.put = Small, .at = {103, 0.7f, 153}, .partition = 2},
    {.put = Medium, .at = {101.5f, 0.7f, 159}, .partition = 2},
};

// Every pad of the level, made with it.
constexpr Piece pads[] = {
    {.put = Pad, .at = {105, 1, 95}, .partition = 1},
};

// Every switch of the level, made with it: simple ones first.
constexpr Piece switches[] = {
    {.put = SimpleSwitch, .at = {105, 1, 26}},
    {.put = SimpleSwitch, .at = {95, 1, 60}},
    {.put = SimpleSwitch, .at = {109, 1, 70}, .partition = 1},
    {.put = SimpleSwitch, .at = {101, 1, 80}, .partition = 1},
    {.put = SimpleSwitch, .at = {95, 1, 112}, .partition = 1},
    {.put = SimpleSwitch, .at = {102, 1, 122}, .partition = 2},
    {.put = SimpleSwitch, .at = {109, 1, 132}, .partition = 2},
};

// Carriers, bridges, fences and the end plates, made with the level.
constexpr Piece dynamic[] = {
    {.put = Carrier, .at = {92.6f, 1, 30}, .scale = {4.6f, 1, 1}},
    {.put = Organ, .at = {0, 0, 0}, .on = 0},
    {.put = Carrier, .at = {102.4f, 1, 30}, .scale = {4.6f, 1, 1}},
    {.put = Organ, .at = {0, 0, 0}, .on = 1},
    {.put = SeeThrough, .at = {100.75f, 1, 64}},
    {.put = Carrier, .at = {105, 1, 64}, .scale = {7, 1, 1}, .partition = 1},
    {.put = Organ, .at = {0, 0, 0}, .on = 2},
    {.put = SeeThrough, .at = {109.25f, 1, 64}},
    {.put = SeeThrough, .at = {100.75f, 1, 74}, .partition = 1},
    {.put = SeeThrough, .at = {109.25f, 1, 74}, .partition = 1},
    {.put = SeeThrough, .at = {100.75f, 1, 84}, .partition = 1},
    {.put = SeeThrough, .at = {109.25f, 1, 84}, .partition = 1},
    Plate({90.45f, 1, 37.7f}, 0),
    Plate({90.45f, 1, 38.8f}, 0),
    Plate({100.45f, 1, 37.7f}, 0),
    Plate({100.45f, 1, 38.8f}, 0),
    Plate({91.25f, 1, 116.8f}, 2, kAcross),
    Plate({90.5f, 1, 117.3f}, 2),
    Plate({99.5f, 1, 124.7f}, 2),
    Plate({98.75f, 1, 125.5f}, 2, kAcross),
    Plate({90.5f, 1, 134.3f}, 2),
    Plate({98.75f, 1, 126.8f}, 2, kAcross),
    Plate({91.25f, 1, 136.5f}, 2, kAcross),
    Plate({90.5f, 1, 137.5f}, 2),
    Plate({90.45f, 1, 170.1f}, 3),
    Plate({109.55f, 1, 170.1f}, 3),
};

// What each partition build places before its energies, in order.
constexpr Piece buildPieces[] = {
    // partition 2
    {.put = Carrier, .at = {95, 1, 116}, .scale = {7, 1, 1}, .partition = 2},
    {.put = Organ, .at = {0, 0, 0}, .partition = 2, .on = 3},
    {.put = SeeThrough, .at = {90.75f, 1, 116}, .partition = 2},
    {.put = SeeThrough, .at = {99.25f, 1, 116}, .partition = 2},
    {.put = SeeThrough, .at = {90.75f, 1, 126}, .partition = 2},
    {.put = SeeThrough, .at = {99.25f, 1, 126}, .partition = 2},
    WallPair(112, 25, 2),
    WallPair(137, 25, 2),
    // partition 3
    {.put = SeeThrough, .at = {90.75f, 1, 136}, .partition = 3},
    {.put = SeeThrough, .at = {99.25f, 1, 136}, .partition = 3},
    GatePair(174, 3),
    WallPair(162, 25, 3),
    WallAcross(187, 3),
};

// There is one build for each checkpoint: checkpoint 0 at z 75 asks for partition 2, and
// checkpoint 1 at z 123 asks for partition 3. A build's .partition has to match the .partition on
// its rows in buildPieces. The air wall values equal the starts of the first wall pairs of
// partitions 1 and 2, 62 and 112, so each is a little lower than the z of the checkpoint that asks
// for the build, by 13 and 11. If a checkpoint or those walls move, recheck these numbers as well.
constexpr Build builds[] = {
    {.partition = 2, .energies = NegativeThenPositive, .airWall = AirWallAt(62)},
    {.partition = 3, .energies = NegativeThenPositive, .airWall = AirWallAt(112)},
};

// Carrier numbers used by .on run across the tables and don't restart in each one. The energy
// tables here hold no carriers, so the three in dynamic are 0, 1 and 2, and the one in buildPieces
// is 3, which is why its Organ says .on = 3. Adding a carrier to dynamic would make that one 4,
// and its Organ row would have to follow. Designated initializers must also keep the order in
// which Level declares its members, or this won't compile.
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

// The tables above have internal linkage, so other source files reach this course only through
// this function.
const Level& Level15() {
    // The object is a namespace-scope constant, so the reference stays valid for the whole run,
    // and every call gives the same object without building anything.
    return level;
}

}  // namespace game::course
