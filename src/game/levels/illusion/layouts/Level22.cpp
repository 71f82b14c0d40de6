// Level 22: a course of 215 along the big mirror, in 4 partitions.

#include "game/levels/illusion/layouts/CourseRows.h"

namespace game::course {
namespace {

using enum Put;
using enum Ring;
using enum Energies;

// Lays out level 22 as constant tables joined into one record. Partitions 0 and 1 come with the
// level, and the two checkpoints bring partitions 2 and 3. Between the wall pairs at the start and
// the end, the course runs along see-through panels and organs on carriers. The fences that frame
// the later panels are made with the level, while the panels themselves arrive with their
// partition, so one framed panel is described in two tables. Carrier numbers also cross tables and
// follow the order in which pieces are placed, which ties the tables to the order of the builds.
constexpr Setup setup = {
    .time = 150, .partitions = 4, .mirrorLength = 215, .goalZ = 233, .stars = {6, 16, 22}};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {{92.5f, 8, 46}, {96, 8, 118}};

// Partitions 0 and 1, placed with the level after the big mirror.
constexpr Piece fixed[] = {
    WallPair(12, 25, 0),
    WallAcross(37, 0),
    {.put = SeeThrough, .at = {92, 8, 60}, .scale = {0.1f, 8, 30}, .partition = 1},
    {.put = SeeThrough, .at = {108, 8, 60}, .scale = {0.1f, 8, 30}, .partition = 1},
    {.put = SeeThrough, .at = {92.5f, 8, 50}, .rot = {45, 0, 0}, .scale = {1, 4, 1}, .partition = 1},
};

// Negative energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece negative[] = {
    // partition 0
    {.put = Negative, .at = {105, 0.7f, 29}},
    // partition 1
    {.put = Negative, .at = {107, 0.7f, 55}, .partition = 1, .ref = 4},
    {.put = Negative, .at = {107, 0.7f, 55}, .partition = 1, .ref = 5},
    {.put = Negative, .at = {107, 0.7f, 55}, .partition = 1, .ref = 9},
    {.put = Negative, .at = {107, 0.7f, 55}, .partition = 1, .ref = 10},
    {.put = Negative, .at = {93, 0.7f, 63}, .partition = 1, .ref = 7},
    {.put = Negative, .at = {107, 0.7f, 70}, .partition = 1, .ref = 7},
    {.put = Negative, .at = {107, 0.7f, 72}, .partition = 1, .ref = 7},
    // partition 2
    // carrier 4
    {.put = Carrier, .at = {105, 8, 92}, .rot = {0, 0, -90}, .partition = 2},
    {.put = Negative, .at = {-1, 0, -1}, .partition = 2, .on = 4},
    {.put = Negative, .at = {-1, 0, 1}, .partition = 2, .on = 4},
    // carrier 5
    {.put = Carrier, .at = {95, 8, 99}, .rot = {0, 0, -90}, .partition = 2},
    {.put = Negative, .at = {-1, 0, -1}, .partition = 2, .on = 5},
    {.put = Negative, .at = {1, 0, 1}, .partition = 2, .on = 5},
    // carrier 6
    {.put = Carrier, .at = {97, 9.5f, 123}, .rot = {0, 0, -90}, .partition = 2, .flags = 1},
    {.put = Negative, .partition = 2, .on = 6, .ring = Flat12, .radius = 2.25f},
    // partition 3
    // carrier 7
    {.put = Carrier, .at = {95, 10, 150}, .partition = 3, .flags = 1},
    {.put = Negative, .at = {0, 0, -3}, .partition = 3, .on = 7},
    {.put = Negative, .at = {0, 0, 3}, .partition = 3, .on = 7},
    // carrier 8
    {.put = Carrier, .at = {95, 6, 159}, .partition = 3},
    {.put = Negative, .at = {0, 0, -3}, .partition = 3, .on = 8},
    {.put = Negative, .at = {0, 0, 1}, .partition = 3, .on = 8},
    // carrier 9
    {.put = Carrier, .at = {107, 8, 199}, .rot = {0, 0, 90}, .partition = 3},
    {.put = Negative, .partition = 3, .on = 9, .ring = Flat10, .radius = 3},
    // carrier 10
    {.put = Carrier, .at = {93, 8, 199}, .rot = {0, 0, 90}, .partition = 3},
    {.put = Negative, .partition = 3, .on = 10, .ring = Flat10, .radius = 4.5f},
    {.put = Negative, .at = {107, 0.7f, 182}, .partition = 3, .ref = 7},
    {.put = Negative, .at = {107, 0.7f, 186}, .partition = 3, .ref = 7},
    {.put = Negative, .at = {107, 0.7f, 190}, .partition = 3, .ref = 7},
};

// Positive energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece positive[] = {
    // partition 0
    {.put = Small, .at = {95, 0.7f, 23}},
    {.put = Medium, .at = {95, 0.7f, 26}},
    // partition 1
    {.put = Small, .at = {93, 0.7f, 60}, .partition = 1, .ref = 7},
    {.put = Medium, .at = {107, 0.7f, 66}, .partition = 1, .ref = 7},
    // partition 2
    {.put = Small, .at = {1, 0, 1}, .partition = 2, .on = 4, .ref = 7},
    {.put = Small, .at = {1, 0, -1}, .partition = 2, .on = 4, .ref = 7},
    {.put = Small, .at = {1, 0, -1}, .partition = 2, .on = 5, .ref = 7},
    {.put = Small, .at = {-1, 0, 1}, .partition = 2, .on = 5, .ref = 7},
    {.put = Large, .at = {103, 0.7f, 123}, .partition = 2, .ref = 8.5f},
    {.put = Small, .at = {94.5f, 0.7f, 128}, .partition = 2, .ref = 7},
    {.put = Medium, .at = {105.5f, 0.7f, 130}, .partition = 2, .ref = 7},
    // partition 3
    {.put = Small, .at = {0, 0, 1}, .partition = 3, .on = 7},
    {.put = Small, .at = {0, 0, -1}, .partition = 3, .on = 7},
    {.put = Small, .at = {0, 0, -1}, .partition = 3, .on = 8},
    {.put = Small, .at = {0, 0, 3}, .partition = 3, .on = 8},
    {.put = Small, .at = {93, 0.7f, 180}, .partition = 3, .ref = 7},
    {.put = Small, .at = {93, 0.7f, 184}, .partition = 3, .ref = 7},
    {.put = Small, .at = {93, 0.7f, 188}, .partition = 3, .ref = 7},
    {.put = Small, .at = {93, 0.7f, 192}, .partition = 3, .ref = 7},
};

// Every pad of the level, made with it.
constexpr Piece pads[] = {
    {.put = Pad, .at = {95, 1, 35}, .rot = {0, -45, 0}},
    {.put = Pad, .at = {107, 8, 74}, .rot = {0, -45, 0}, .partition = 1},
    {.put = Pad, .at = {95, 8, 104}, .rot = {0, 45, 0}, .partition = 1},
    {.put = Pad, .at = {104, 8, 132}, .rot = {0, -45, 0}, .partition = 2},
    {.put = Pad, .at = {95, 8, 164}, .rot = {0, 45, 0}, .partition = 3},
    {.put = Pad, .at = {93, 8, 199}, .rot = {0, 45, 0}, .partition = 3},
};

// Every switch of the level, made with it: simple ones first.
constexpr Piece switches[] = {
    {.put = SimpleSwitch, .at = {97, 9.5f, 123}, .partition = 2},
};

// Carriers, bridges, fences and the end plates, made with the level.
constexpr Piece dynamic[] = {
    {.put = Fence, .at = {92, 12.25f, 60}, .rot = {0, 0, 90}, .scale = {0.0005f, 3, 30}, .partition = 1},
    {.put = Fence, .at = {92, 3.75f, 60}, .rot = {0, 0, 90}, .scale = {0.0005f, 3, 30}, .partition = 1},
    {.put = Fence, .at = {92, 8, 45}, .rot = {0, 90, 0}, .scale = {0.0005f, 8, 3}, .partition = 1},
    {.put = Fence, .at = {92, 8, 75}, .rot = {0, 90, 0}, .scale = {0.0005f, 8, 3}, .partition = 1},
    {.put = Fence, .at = {108, 12.25f, 60}, .rot = {0, 0, 90}, .scale = {0.0005f, 3, 30}, .partition = 1},
    {.put = Fence, .at = {108, 3.75f, 60}, .rot = {0, 0, 90}, .scale = {0.0005f, 3, 30}, .partition = 1},
    {.put = Fence, .at = {108, 8, 45}, .rot = {0, 90, 0}, .scale = {0.0005f, 8, 3}, .partition = 1},
    {.put = Fence, .at = {108, 8, 75}, .rot = {0, 90, 0}, .scale = {0.0005f, 8, 3}, .partition = 1},
    {.put = Carrier, .at = {92.5f, 10.5f, 68}, .partition = 1},
    {.put = Organ, .at = {0, 0, 0}, .scale = {1, 3, 1}, .on = 0},
    {.put = Carrier, .at = {92.5f, 5.5f, 68}, .partition = 1},
    {.put = Organ, .at = {0, 0, 0}, .scale = {1, 3, 1}, .on = 1},
    {.put = Fence, .at = {94, 11.25f, 95}, .rot = {0, 0, 90}, .scale = {0.0005f, 3, 20}, .partition = 2},
    {.put = Fence, .at = {94, 4.75f, 95}, .rot = {0, 0, 90}, .scale = {0.0005f, 3, 20}, .partition = 2},
    {.put = Fence, .at = {94, 8, 85}, .rot = {0, 90, 0}, .scale = {0.0005f, 6, 3}, .partition = 2},
    {.put = Fence, .at = {94, 8, 105}, .rot = {0, 90, 0}, .scale = {0.0005f, 6, 3}, .partition = 2},
    {.put = Fence, .at = {106, 11.25f, 95}, .rot = {0, 0, 90}, .scale = {0.0005f, 3, 20}, .partition = 2},
    {.put = Fence, .at = {106, 4.75f, 95}, .rot = {0, 0, 90}, .scale = {0.0005f, 3, 20}, .partition = 2},
    {.put = Fence, .at = {106, 8, 85}, .rot = {0, 90, 0}, .scale = {0.0005f, 6, 3}, .partition = 2},
    {.put = Fence, .at = {106, 8, 105}, .rot = {0, 90, 0}, .scale = {0.0005f, 6, 3}, .partition = 2},
    {.put = Fence, .at = {94, 11.25f, 155}, .rot = {0, 0, 90}, .scale = {0.0005f, 3, 20}, .partition = 3},
    {.put = Fence, .at = {94, 4.75f, 155}, .rot = {0, 0, 90}, .scale = {0.0005f, 3, 20}, .partition = 3},
    {.put = Fence, .at = {94, 8, 145}, .rot = {0, 90, 0}, .scale = {0.0005f, 6, 3}, .partition = 3},
    {.put = Fence, .at = {94, 8, 165}, .rot = {0, 90, 0}, .scale = {0.0005f, 6, 3}, .partition = 3},
    {.put = Fence, .at = {106, 11.25f, 155}, .rot = {0, 0, 90}, .scale = {0.0005f, 3, 20}, .partition = 3},
    {.put = Fence, .at = {106, 4.75f, 155}, .rot = {0, 0, 90}, .scale = {0.0005f, 3, 20}, .partition = 3},
    {.put = Fence, .at = {106, 8, 145}, .rot = {0, 90, 0}, .scale = {0.0005f, 6, 3}, .partition = 3},
    {.put = Fence, .at = {106, 8, 165}, .rot = {0, 90, 0}, .scale = {0.0005f, 6, 3}, .partition = 3},
    {.put = Fence, .at = {92, 12.25f, 190}, .rot = {0, 0, 90}, .scale = {0.0005f, 3, 30}, .partition = 3},
    {.put = Fence, .at = {92, 3.75f, 190}, .rot = {0, 0, 90}, .scale = {0.0005f, 3, 30}, .partition = 3},
    {.put = Fence, .at = {92, 8, 175}, .rot = {0, 90, 0}, .scale = {0.0005f, 8, 3}, .partition = 3},
    {.put = Fence, .at = {92, 8, 205}, .rot = {0, 90, 0}, .scale = {0.0005f, 8, 3}, .partition = 3},
    {.put = Fence, .at = {108, 12.25f, 190}, .rot = {0, 0, 90}, .scale = {0.0005f, 3, 30}, .partition = 3},
    {.put = Fence, .at = {108, 3.75f, 190}, .rot = {0, 0, 90}, .scale = {0.0005f, 3, 30}, .partition = 3},
    {.put = Fence, .at = {108, 8, 175}, .rot = {0, 90, 0}, .scale = {0.0005f, 8, 3}, .partition = 3},
    {.put = Fence, .at = {108, 8, 205}, .rot = {0, 90, 0}, .scale = {0.0005f, 8, 3}, .partition = 3},
    Plate({90.45f, 1, 219.1f}, 3),
    Plate({109.55f, 1, 219.1f}, 3),
};

// What each partition build places before its energies, in order.
constexpr Piece buildPieces[] = {
    // partition 2
    {.put = SeeThrough, .at = {94, 8, 95}, .scale = {0.1f, 6, 20}, .partition = 2},
    {.put = SeeThrough, .at = {106, 8, 95}, .scale = {0.1f, 6, 20}, .partition = 2},
    {.put = Carrier, .at = {96, 8, 125}, .rot = {0, 0, -90}, .partition = 2, .flags = 1},
    {.put = Organ, .at = {0, 0, 0}, .scale = {4, 0.1f, 16}, .partition = 2, .on = 2},
    {.put = Fence, .at = {-2.25f, 0, 0}, .scale = {0.0005f, 3, 16}, .partition = 2, .on = 2},
    {.put = Fence, .at = {2.25f, 0, 0}, .scale = {0.0005f, 3, 16}, .partition = 2, .on = 2},
    {.put = Fence, .at = {0, 0, -8}, .rot = {90, 0, 90}, .scale = {0.0005f, 4, 3}, .partition = 2, .on = 2},
    {.put = Fence, .at = {0, 0, 8}, .rot = {90, 0, 90}, .scale = {0.0005f, 4, 3}, .partition = 2, .on = 2},
    {.put = Carrier, .at = {104, 8, 125}, .rot = {0, 0, 90}, .partition = 2},
    {.put = Organ, .at = {0, 0, 0}, .scale = {4, 0.1f, 16}, .partition = 2, .on = 3},
    {.put = Fence, .at = {-2.25f, 0, 0}, .scale = {0.0005f, 3, 16}, .partition = 2, .on = 3},
    {.put = Fence, .at = {2.25f, 0, 0}, .scale = {0.0005f, 3, 16}, .partition = 2, .on = 3},
    {.put = Fence, .at = {0, 0, -8}, .rot = {90, 0, 90}, .scale = {0.0005f, 4, 3}, .partition = 2, .on = 3},
    {.put = Fence, .at = {0, 0, 8}, .rot = {90, 0, 90}, .scale = {0.0005f, 4, 3}, .partition = 2, .on = 3},
    // partition 3
    {.put = SeeThrough, .at = {94, 8, 155}, .scale = {0.1f, 6, 20}, .partition = 3},
    {.put = SeeThrough, .at = {106, 8, 155}, .scale = {0.1f, 6, 20}, .partition = 3},
    {.put = SeeThrough, .at = {94, 8, 155}, .scale = {0.1f, 6, 20}, .partition = 3},
    {.put = SeeThrough, .at = {106, 8, 155}, .scale = {0.1f, 6, 20}, .partition = 3},
    {.put = SeeThrough, .at = {92, 8, 190}, .scale = {0.1f, 8, 30}, .partition = 3},
    {.put = SeeThrough, .at = {108, 8, 190}, .scale = {0.1f, 8, 30}, .partition = 3},
    GatePair(223, 3),
    WallAcross(211, 3),
    WallPair(211, 25, 3),
    WallAcross(236, 3),
};

// The checkpoint at z 46 asks for partition 2, whose first panels begin at z 85, and the one at z
// 118 asks for partition 3, whose first panels begin at z 145, so each build starts well ahead of
// the stretch it fills. The second checkpoint lies on an organ of partition 2: carrier 2 is
// centred at z 125 and its organ is 16 long, covering z 117 to 133. Both rows place negatives
// first because the carriers are in that table, and small positives ride on carriers 4, 5, 7 and
// 8. Only partition 2 sets an air wall; partition 3 keeps the default of Build.
constexpr Build builds[] = {
    {.partition = 2, .energies = NegativeThenPositive, .airWall = kSunkAirWall},
    {.partition = 3, .energies = NegativeThenPositive},
};

// Carrier numbers follow the order of placement, not the order of these members. The two carriers
// in dynamic are made with the level and are 0 and 1; the build of partition 2 adds 2 and 3 from
// buildPieces and then 4 to 6 from negative; partition 3 adds 7 to 10, since its pieces hold no
// carrier. A third carrier in dynamic would therefore shift every number from 2 up, in
// buildPieces, negative and positive alike. The numbers also rely on partition 2 being built
// before partition 3: the other way round, the first carrier of partition 3 would come fifth by
// count or earlier, not eighth.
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

// Several positions are written twice and must be changed together. The simple switch stands at
// {97, 9.5, 123}, the centre of carrier 6 and its ring of negatives, and the last pad at {93, 8,
// 199}, the centre of carrier 10. The ring rows give a radius in place of .at, so they are centred
// by the carrier alone. A panel and its fences are paired as well: the panel at {94, 8, 95}, 6
// high and 20 long, spans y 5 to 11 and z 85 to 105, so its fences are at y 4.75 and 11.25 and at
// z 85 and 105.
const Level& Level22() {
    // The record returned here already holds a closed end section, kept consistent by hand: the
    // last wall pair starts at 211 beside a WallAcross and is 25 long, so it meets the final
    // WallAcross at 236. The end plates at 219.1, the gate at 223 and goalZ at 233 lie between the
    // two and should shift by the same amount if the course changes length. The object itself is
    // constexpr with static storage duration, so the reference never dangles, and being const it
    // can be read from several threads without locking.
    return level;
}

}  // namespace game::course
