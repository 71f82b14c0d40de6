// Level 9: two pads up and over for her, three for the twin in the dark, and a stretch of shuttling pairs.

#include "game/levels/illusion/scripts/IllusionScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

constexpr PadHop chain[] = {
    {.pad = 0, .to = {95, 3, 71}},  // onto pad 1
    {.pad = 1, .to = {95, 0, 83}},
    {.pad = 2, .to = {109, 3, 184}, .figure = Figure::Twin},  // onto pad 3
    {.pad = 3, .to = {101, 3, 196}, .figure = Figure::Twin},  // onto pad 4
    {.pad = 4, .to = {109, 0, 208}, .figure = Figure::Twin},
};
constexpr PadBlock pads[] = {{.gate = Always(), .chain = chain}};

constexpr Mover start[] = {Spin{.object = 0, .axis = SpinAxis::Up, .speed = 90}};
constexpr Mover grids[] = {
    Spin{.object = 1, .axis = SpinAxis::Up, .speed = 45},
    Spin{.object = 2, .axis = SpinAxis::Up, .speed = -45},
};
// Flag 0 came with carrier 0, a spinner; it steers carrier 3 all the same.
constexpr GroupMember pair[] = {
    {.object = 5,
     .atHigh = {109, 1, 163},
     .atLow = {105, 1, 163},
     .toWhenSet = {104.9f, 1, 163},
     .toWhenClear = {109.1f, 1, 163}},
    {.object = 6,
     .atHigh = {105, 1, 159},
     .atLow = {105, 1, 163},
     .toWhenSet = {105, 1, 163},
     .toWhenClear = {105, 1, 159}},
};
constexpr Mover shuttles[] = {
    Shuttle{.object = 3,
            .axis = Axis::X,
            .low = 101,
            .high = 105,
            .line = {105, 1, 139},
            .flag = 0,
            .setTarget = 100.9f,
            .clearTarget = 105.1f},
    Shuttle{.object = 4,
            .axis = Axis::Z,
            .low = 148,
            .high = 152,
            .line = {95, 1, 152},
            .flag = 1,
            .setTarget = 147.9f,
            .clearTarget = 152.1f},
    ShuttleGroup{.axis = Axis::X, .low = 105, .high = 109, .flag = 2, .members = pair},
};
constexpr MoverBlock movers[] = {
    {.gate = Built(0), .movers = start},
    {.gate = Built(1), .movers = grids},
    {.gate = Built(2), .movers = shuttles},
};

// Both points are on the twin's side, where her pads stand and land.
constexpr LightSpot lights[] = {
    {LightChange::Dim, {109, 0, 172}, Figure::Twin},
    {LightChange::Restore, {109, 0, 208}, Figure::Twin},
};

constexpr LevelScript script = {
    .pads = pads,
    .movers = movers,
    .streaming = {.lastPartition = 3, .window = kIllusionCheckpointWindow},
    .lights = lights,
    .mirrorEnd = {221},
};

}  // namespace

const behaviours::LevelScript& IllusionScript09() {
    return script;
}

}  // namespace game::scripts
