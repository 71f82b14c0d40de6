// Level 7: sliding blocks across the corridor, pairs that open and close, rollers on the high bridge, two
// lifting steps, and the puzzle's bridge.

#include "game/levels/introspection/scripts/FirstTenScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

// Both pads land 5 short of a sliding block: z 31 before the block at 36, and z 58 before the one
// at 63.
constexpr PadHop p0[] = {{.pad = 0, .to = {21, 0, 31}}, {.pad = 1, .to = {21, 0, 58}}};
constexpr PadHop p3[] = {{.pad = 2, .to = {21, 7, 139}}};
constexpr PadHop p5[] = {{.pad = 3, .to = {21, 7, 201}}};
constexpr PadHop p6[] = {{.pad = 4, .to = {21, 7, 232}}};
constexpr PadHop p7[] = {
    {.pad = 5, .to = {32, 7, 242}, .speed = kSlowPadSpeed},
    {.pad = 6, .to = {31, 7, 292}, .speed = kSlowPadSpeed},
    {.pad = 7, .to = {46, 0, 307}},
};
constexpr PadBlock pads[] = {
    {.gate = Built(0), .chain = p0}, {.gate = Built(3), .chain = p3}, {.gate = Built(5), .chain = p5},
    {.gate = Built(6), .chain = p6}, {.gate = Built(7), .chain = p7},
};

// Each target lies 0.1 beyond a bound, so a block heading for it crosses the bound first: a set
// flag aims at 12.9, past low 13, and a clear one at 23.1, past high 23. The coordinate that low
// and high cover is written as 0 in line. Flags equal object numbers throughout this level, and no
// two movers share one.
constexpr Mover sliders[] = {
    Shuttle{.object = 0,
            .low = 13,
            .high = 23,
            .line = {0, 1, 36},
            .flag = 0,
            .setTarget = 12.9f,
            .clearTarget = 23.1f},
    Shuttle{.object = 1,
            .low = 13,
            .high = 23,
            .line = {0, 1, 63},
            .flag = 1,
            .setTarget = 12.9f,
            .clearTarget = 23.1f},
};
// Each pair: the left block works the left half, the right one the right half, in step.
constexpr Mover firstPair[] = {
    Shuttle{.object = 2,
            .low = 17.5f,
            .high = 20.5f,
            .line = {0, 1, 93},
            .flag = 2,
            .setTarget = 17.4f,
            .clearTarget = 20.6f},
    Shuttle{.object = 3,
            .low = 21.5f,
            .high = 24.5f,
            .line = {0, 1, 93},
            .flag = 3,
            .setTarget = 24.6f,
            .clearTarget = 21.4f},
};
// Same x numbers as the first pair, at z 116. Set flags send the blocks to 17.4 and 24.6, which
// opens the middle at x 21; clear flags send them to 20.6 and 21.4, which closes it. Each block
// has its own flag, so the ranges need to stay equally long, 3 units each, for the two to keep in
// step.
constexpr Mover secondPair[] = {
    Shuttle{.object = 4,
            .low = 17.5f,
            .high = 20.5f,
            .line = {0, 1, 116},
            .flag = 4,
            .setTarget = 17.4f,
            .clearTarget = 20.6f},
    Shuttle{.object = 5,
            .low = 21.5f,
            .high = 24.5f,
            .line = {0, 1, 116},
            .flag = 5,
            .setTarget = 24.6f,
            .clearTarget = 21.4f},
};
// Rollers take bounds but no targets. The range 10 to 32 is centred on x 21, the line the pads
// follow here.
constexpr Mover rollers[] = {
    Roller{.object = 6, .low = 10, .high = 32, .line = {0, 7, 149}, .flag = 6},
    Roller{.object = 7, .low = 10, .high = 32, .line = {0, 7, 160}, .flag = 7},
};
// These travel along y, so line holds the fixed x and z and leaves y at 0. The low bound, 7, is
// the height at which pads 2 and 3 land on either side of the steps.
constexpr Mover steps[] = {
    Shuttle{.object = 8,
            .axis = Axis::Y,
            .low = 7,
            .high = 11,
            .line = {21, 0, 170},
            .flag = 8,
            .setTarget = 6.9f,
            .clearTarget = 11.1f,
            .k = 1.43f},
    Shuttle{.object = 9,
            .axis = Axis::Y,
            .low = 7,
            .high = 11,
            .line = {21, 0, 177},
            .flag = 9,
            .setTarget = 6.9f,
            .clearTarget = 11.1f,
            .k = 1.43f},
};
// Gates 1, 6 and 7 have no movers. Both sliders share gate 0, as do the two pads that land before
// them.
constexpr MoverBlock movers[] = {
    {.gate = Built(0), .movers = sliders},    {.gate = Built(2), .movers = firstPair},
    {.gate = Built(3), .movers = secondPair}, {.gate = Built(4), .movers = rollers},
    {.gate = Built(5), .movers = steps},
};

constexpr LightSpot lights[] = {{LightChange::Dim, {21, 0, 133}}, {LightChange::Restore, {46, 0, 306}}};

// The bridge stops at z 210.4, between the landings of pads 3 and 4 at 201 and 232. Reactions and
// signs are left out and keep their defaults.
constexpr LevelScript script = {
    .pads = pads,
    .movers = movers,
    .puzzle =
        {.kind = RewardKind::SlideAndOpen, .gate = Built(6), .group = 1, .to = {21, 7, 210.4f}, .opens = 0},
    .streaming = {.lastPartition = 7},
    .lights = lights,
};

}  // namespace

const behaviours::LevelScript& Script07() {
    return script;
}

}  // namespace game::scripts
