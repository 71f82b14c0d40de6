// Level 4: pads in three stretches, bars crossing the twin's half in turn and rings rising and sinking as
// they spin.

#include "game/levels/illusion/scripts/IllusionScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

constexpr PadHop first[] = {{.pad = 0, .to = {95, 0, 59}}};
constexpr PadHop second[] = {
    {.pad = 1, .to = {95, 0, 105}},
    {.pad = 2, .to = {105, 3, 121}, .figure = Figure::Twin},
};
constexpr PadHop third[] = {
    {.pad = 3, .to = {102, 2, 141}, .figure = Figure::Twin},
    {.pad = 4, .to = {108, 3, 161}, .figure = Figure::Twin},
    {.pad = 5, .to = {105, 0, 181}, .figure = Figure::Twin},
    {.pad = 6, .to = {105, 0, 201}, .figure = Figure::Twin},
    {.pad = 7, .to = {95, 0, 220}},
};
constexpr PadBlock pads[] = {
    {.gate = Built(0), .chain = first},
    {.gate = Built(1), .chain = second},
    {.gate = Built(2), .chain = third},
};

// Two bars crossing the course against each other.
constexpr GroupMember pairA[] = {
    {.object = 0,
     .atHigh = {107, 1, 35},
     .atLow = {103, 1, 35},
     .toWhenSet = {102.9f, 1, 35},
     .toWhenClear = {107.1f, 1, 35}},
    {.object = 1,
     .atHigh = {103, 1, 40},
     .atLow = {107, 1, 40},
     .toWhenSet = {107.1f, 1, 40},
     .toWhenClear = {102.9f, 1, 40}},
};
// Three rings, the middle one rising while the outer two sink.
constexpr GroupMember trioB[] = {
    {.object = 2,
     .atHigh = {106, 5, 66},
     .atLow = {106, 1, 66},
     .toWhenSet = {106, 0.9f, 66},
     .toWhenClear = {106, 5.1f, 66}},
    {.object = 3,
     .atHigh = {96, 1, 75},
     .atLow = {96, 5, 75},
     .toWhenSet = {96, 5.1f, 75},
     .toWhenClear = {96, 0.9f, 75}},
    {.object = 4,
     .atHigh = {106, 5, 84},
     .atLow = {106, 1, 84},
     .toWhenSet = {106, 0.9f, 84},
     .toWhenClear = {106, 5.1f, 84}},
};
constexpr Mover course[] = {
    ShuttleGroup{.axis = Axis::X, .low = 103, .high = 107, .flag = 0, .members = pairA},
    Spin{.object = 2, .axis = SpinAxis::Up, .speed = 75},
    Spin{.object = 3, .axis = SpinAxis::Up, .speed = 75},
    Spin{.object = 4, .axis = SpinAxis::Up, .speed = 75},
    ShuttleGroup{.axis = Axis::Y, .low = 1, .high = 5, .flag = 1, .members = trioB},
};
// One of the two partitions is always in place, so the block runs the whole level.
constexpr MoverBlock movers[] = {{.gate = BuiltEither(0, 2), .movers = course}};

constexpr LightSpot lights[] = {
    {LightChange::Dim, {95, 3, 121}},
    {LightChange::Restore, {95, 0, 181}},
};

constexpr LevelScript script = {
    .pads = pads,
    .movers = movers,
    .streaming = {.lastPartition = 3, .window = kIllusionCheckpointWindow},
    .lights = lights,
    .mirrorEnd = {230},
};

}  // namespace

const behaviours::LevelScript& IllusionScript04() {
    return script;
}

}  // namespace game::scripts
