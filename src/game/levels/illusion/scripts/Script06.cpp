// Level 6: the twin hops from platform to platform, past two bars crossing her half, and round a corner of
// pads.

#include "game/levels/illusion/scripts/IllusionScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

// The targets are the twin's places, mirrored about x = 100 for her: x 106 puts her at 94. Pads 0
// to 3 land at height 3 and pad 4 returns to the floor.
constexpr PadHop chain[] = {
    {.pad = 0, .to = {106, 3, 72}, .figure = Figure::Twin},
    {.pad = 1, .to = {105, 3, 94}, .figure = Figure::Twin},
    {.pad = 2, .to = {102, 3, 114}, .figure = Figure::Twin},
    {.pad = 3, .to = {105, 3, 134}, .figure = Figure::Twin},
    {.pad = 4, .to = {105, 0, 159}, .figure = Figure::Twin},
    {.pad = 5, .to = {101, 0, 181}, .figure = Figure::Twin},  // onto pad 6
    {.pad = 6, .to = {109, 0, 181}, .figure = Figure::Twin},  // onto pad 7
    {.pad = 7, .to = {109, 0, 193}, .figure = Figure::Twin},
};
constexpr PadBlock pads[] = {{.gate = Always(), .chain = chain}};

// Object 0 leads. With the flag set it heads for x 101.9, a tenth past the low bound of 102, so it
// crosses the bound instead of stopping short. Object 1 runs opposite: the two x values add up to
// 210, keeping the pair balanced about x 105.
constexpr GroupMember pair[] = {
    {.object = 0,
     .atHigh = {108, 4, 139},
     .atLow = {102, 4, 139},
     .toWhenSet = {101.9f, 4, 139},
     .toWhenClear = {108.1f, 4, 139}},
    {.object = 1,
     .atHigh = {102, 4, 144},
     .atLow = {108, 4, 144},
     .toWhenSet = {108.1f, 4, 144},
     .toWhenClear = {101.9f, 4, 144}},
};
// The bounds repeat the leader's atLow and atHigh x, so change them together.
constexpr Mover bars[] = {ShuttleGroup{.axis = Axis::X, .low = 102, .high = 108, .flag = 0, .members = pair}};
constexpr MoverBlock movers[] = {{.gate = Built(2), .movers = bars}};

// Both points match flights: z 72 at height 3 is pad 0's landing, z 159 is pad 4's.
constexpr LightSpot lights[] = {
    {LightChange::Dim, {95, 3, 72}},
    {LightChange::Restore, {95, 0, 159}},
};

constexpr LevelScript script = {
    .pads = pads,
    .movers = movers,
    .streaming = {.lastPartition = 2, .window = kIllusionCheckpointWindow},
    .lights = lights,
    .mirrorEnd = {203},
};

}  // namespace

const behaviours::LevelScript& IllusionScript06() {
    return script;
}

}  // namespace game::scripts
