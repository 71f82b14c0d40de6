// Level 24: a course of 173 along the big mirror, in 3 partitions.

#include "game/levels/illusion/layouts/CourseRows.h"

namespace game::course {
namespace {

using enum Put;
using enum Ring;
using enum Energies;

// Holds a whole level as compile-time rows and exposes them through one function returning a
// constant reference. Partitions 0 and 1 go in with the level, as do the pads, the switch and the
// dynamic rows, even those tagged partition 2; the remaining partition 2 rows belong to the single
// entry in builds. A row with .on gives its position relative to a numbered carrier, so the
// negatives at -2, 0 and 2 on carrier 0, which is at x 105, start out around x 103, 105 and 107.
// Energies of partitions 1 and 2 that ride on nothing give a ref instead.
constexpr Setup setup = {
    .time = 150, .partitions = 3, .mirrorLength = 173, .goalZ = 191, .stars = {8, 16, 26}};

// Checkpoint k asks for partition k + 2.
constexpr Point checkpoints[] = {{95, 8, 46}};

// Partitions 0 and 1, placed with the level after the big mirror.
constexpr Piece fixed[] = {
    WallPair(12, 25, 0),
    WallAcross(37, 0),
};

// Negative energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece negative[] = {
    // partition 0
    {.put = Negative, .at = {106, 0.7f, 23}},
    {.put = Negative, .at = {104, 0.7f, 28}},
    // partition 1
    // carrier 0
    {.put = Carrier, .at = {105, 9.5f, 51}, .partition = 1, .flags = 1},
    {.put = Negative, .at = {-2, 0, 0}, .partition = 1, .on = 0},
    {.put = Negative, .at = {0, 0, 0}, .partition = 1, .on = 0},
    {.put = Negative, .at = {2, 0, 0}, .partition = 1, .on = 0},
    // carrier 1
    {.put = Carrier, .at = {95, 9.5f, 55}, .partition = 1},
    {.put = Negative, .at = {-2, 0, 0}, .partition = 1, .on = 1},
    {.put = Negative, .at = {0, 0, 0}, .partition = 1, .on = 1},
    {.put = Negative, .at = {2, 0, 0}, .partition = 1, .on = 1},
    // partition 2
    {.put = Negative, .at = {105, 0.7f, 89.83721f}, .partition = 2, .ref = 8.360647f},
    {.put = Negative, .at = {105, 0.7f, 95.74606f}, .partition = 2, .ref = 9.40254f},
    {.put = Negative, .at = {105, 0.7f, 101.6549f}, .partition = 2, .ref = 10.44443f},
    {.put = Negative, .at = {105, 0.7f, 107.5638f}, .partition = 2, .ref = 11.48632f},
    {.put = Negative, .at = {105, 0.7f, 130.4089f}, .partition = 2, .ref = 3.89417f},
    {.put = Negative, .at = {105, 0.7f, 136.2045f}, .partition = 2, .ref = 5.447085f},
    {.put = Negative, .at = {105, 0.7f, 144.8978f}, .partition = 2, .ref = 7.776458f},
    {.put = Negative, .at = {105, 0.7f, 150.6933f}, .partition = 2, .ref = 9.32937f},
};

// Positive energies, and the carriers some of them ride on, by the partition that places them.
constexpr Piece positive[] = {
    // partition 0
    {.put = Small, .at = {92, 0.7f, 25}},
    {.put = Small, .at = {94, 0.7f, 25}},
    {.put = Small, .at = {92, 0.7f, 23}},
    {.put = Small, .at = {96, 0.7f, 30}},
    {.put = Small, .at = {98, 0.7f, 30}},
    {.put = Small, .at = {98, 0.7f, 28}},
    // partition 1
    {.put = Medium, .at = {95, 0.7f, 53}, .partition = 1, .ref = 8.5f},
    {.put = Medium, .at = {95, 0.7f, 65.5f}, .partition = 1, .ref = 8.5f},
    // partition 2
    {.put = Small, .at = {95, 0.7f, 92.96529f}, .partition = 2, .ref = 6.103218f},
    {.put = Medium, .at = {95, 0.7f, 98.87413f}, .partition = 2, .ref = 5.061328f},
    {.put = Large, .at = {95, 0.7f, 104.783f}, .partition = 2, .ref = 4.019439f},
    {.put = Small, .at = {95, 0.7f, 133.3067f}, .partition = 2, .ref = 9.32937f},
    {.put = Small, .at = {95, 0.7f, 139.1022f}, .partition = 2, .ref = 7.776457f},
    {.put = Medium, .at = {95, 0.7f, 147.7956f}, .partition = 2, .ref = 5.447086f},
    {.put = Large, .at = {95, 0.7f, 153.5911f}, .partition = 2, .ref = 3.894173f},
};

// Every pad of the level, made with it.
constexpr Piece pads[] = {
    {.put = Pad, .at = {95, 1, 35}},
    {.put = Pad, .at = {103.5f, 8, 65.5f}, .partition = 1},
    {.put = Pad, .at = {95, 4.051025f, 113.067f}, .partition = 2},
    {.put = Pad, .at = {105, 5.247125f, 156}, .partition = 2},
};

// Every switch of the level, made with it: simple ones first.
constexpr Piece switches[] = {
    {.put = SimpleSwitch, .at = {95, 9.5f, 70}, .partition = 1},
};

// Carriers, bridges, fences and the end plates, made with the level.
constexpr Piece dynamic[] = {
    {.put = SeeThrough, .at = {95, 8, 53}, .scale = {1, 1, 15}, .partition = 1},
    {.put = Fence, .at = {94.25f, 8, 53}, .scale = {0.0005f, 4, 15}, .partition = 1},
    {.put = Fence, .at = {95.75f, 8, 53}, .scale = {0.0005f, 4, 15}, .partition = 1},
    {.put = Fence, .at = {95, 8, 45.5f}, .rot = {0, 90, 0}, .scale = {0.0005f, 4, 4}, .partition = 1},
    {.put = Carrier, .at = {95, 8, 65.5f}, .partition = 1, .flags = 1},
    {.put = Organ, .at = {0, 0, 0}, .scale = {1, 1, 10}, .on = 2},
    {.put = Fence, .at = {-0.75f, 0, 0}, .scale = {0.0005f, 4, 10}, .on = 2},
    {.put = Fence, .at = {0.75f, 0, 0}, .scale = {0.0005f, 4, 10}, .on = 2},
    {.put = Fence, .at = {0, 0, 5}, .rot = {0, 90, 0}, .scale = {0.0005f, 4, 4}, .on = 2},
    {.put = Fence,
     .at = {0, 0, -5},
     .rot = {0, 90, 0},
     .scale = {0.0005f, 4, 4},
     .on = 2,
     .listed = true,
     .hidden = true},
    Plate({90.45f, 1, 177.1f}, 2),
    Plate({109.55f, 1, 177.1f}, 2),
};

// What each partition build places before its energies, in order.
constexpr Piece buildPieces[] = {
    // partition 2
    {.put = Carrier, .at = {95, 8, 85}, .rot = {-10, 0, 0}, .partition = 2, .flags = 2},
    {.put = Organ, .at = {0, 0, 14}, .scale = {1, 1, 30}, .partition = 2, .on = 4},
    {.put = Fence, .at = {-0.75f, 0, 14}, .scale = {0.0005f, 4, 30}, .partition = 2, .on = 4},
    {.put = Fence, .at = {0.75f, 0, 14}, .scale = {0.0005f, 4, 30}, .partition = 2, .on = 4},
    {.put = Fence, .at = {0, 0, -1}, .rot = {0, 90, 0}, .scale = {0.0005f, 4, 4}, .partition = 2, .on = 4},
    {.put = Fence, .at = {0, 0, 29}, .rot = {0, 90, 0}, .scale = {0.0005f, 4, 4}, .partition = 2, .on = 4},
    {.put = Carrier, .at = {95, 8, 142}, .rot = {-10, 0, -90}, .partition = 2, .flags = 2},
    {.put = Organ, .at = {0, 0, 0}, .scale = {1, 1, 30}, .partition = 2, .on = 5},
    {.put = Fence, .at = {-0.75f, 0, 0}, .scale = {0.0005f, 4, 30}, .partition = 2, .on = 5},
    {.put = Fence, .at = {0.75f, 0, 0}, .scale = {0.0005f, 4, 30}, .partition = 2, .on = 5},
    {.put = Fence, .at = {0, 0, -15}, .rot = {0, 90, 0}, .scale = {0.0005f, 4, 4}, .partition = 2, .on = 5},
    {.put = Fence, .at = {0, 0, 15}, .rot = {0, 90, 0}, .scale = {0.0005f, 4, 4}, .partition = 2, .on = 5},
    GatePair(181, 2),
    WallAcross(169, 2),
    WallPair(169, 25, 2),
    WallAcross(194, 2),
};

// The energies along the first organ of this build follow its 10 degree tilt, so their z and ref
// values belong together. Neighbouring negatives lie 6 apart along the slope: z grows by 6 cos
// 10°, about 5.909 (89.837 to 95.746), and ref by 6 sin 10°, about 1.042 (8.361 to 9.403). The
// positives on the other side use the same steps with ref falling. Changing the carrier's angle or
// position means working out these rows again, and the pad at z 113.067 too, which is 28.5 cos 10°
// beyond 85.
constexpr Build builds[] = {
    {.partition = 2, .energies = NegativeThenPositive, .airWall = kSunkAirWall},
};

// Member order is fixed by the language here, which is why switches comes between pads and
// dynamic. In partition 1 two tracks meet exactly: the SeeThrough piece at z 53 with length 15
// ends at 60.5, and the organ on carrier 2 at 65.5 with length 10 starts there. The first track
// has no fence row at that end; the fence at the seam is the one riding at -5, the only row marked
// listed and hidden. Shifting or resizing either track without the other opens a gap or an
// overlap.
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

// Returns the same object on each call, without copying or building anything, so it is cheap to
// call repeatedly and the reference stays valid until the program ends. Since the level is const,
// progress made during play has to be kept elsewhere.
const Level& Level24() {
    return level;
}

}  // namespace game::course
