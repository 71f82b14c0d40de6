// Level 7: beams swinging across the course, then two crosses of energies that open to the corners and close.

#include "game/levels/illusion/scripts/IllusionScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

constexpr PadHop chain[] = {
    {.pad = 0, .to = {105, 3, 162}, .figure = Figure::Twin},  // onto pad 1
    {.pad = 1, .to = {105, 3, 174}, .figure = Figure::Twin},  // onto pad 2
    {.pad = 2, .to = {105, 0, 186}, .figure = Figure::Twin},
};
constexpr PadBlock pads[] = {{.gate = Always(), .chain = chain}};

// Beams 0 and 1 swing between 30 and 150 against each other; the long row swings between 60 and 300,
// through north.
constexpr SwingMember swing[] = {
    {.object = 0, .atHigh = 150, .atLow = 30, .toWhenSet = 29.9f, .toWhenClear = 150.1f},
    {.object = 1, .atHigh = 30, .atLow = 150, .toWhenSet = 150.1f, .toWhenClear = 29.9f},
    {.object = 2, .atHigh = 300, .atLow = 60, .toWhenSet = 59.9f, .toWhenClear = 300.1f},
};
constexpr Mover first[] = {
    SwingGroup{.low = 30, .high = 150, .flag = 0, .members = swing},
    Spin{.object = 3, .axis = SpinAxis::Up, .speed = 60},
    Spin{.object = 4, .axis = SpinAxis::Up, .speed = 60},
};

// With the flag set the four pieces spread out to the corners, with it clear they gather at the middle.
constexpr GroupMember quadC[] = {
    {.object = 5,
     .atHigh = {99, 1, 105},
     .atLow = {93, 1, 111},
     .toWhenSet = {92.9f, 1, 111},
     .toWhenClear = {99.1f, 1, 105}},
    {.object = 6,
     .atHigh = {101, 1, 105},
     .atLow = {107, 1, 111},
     .toWhenSet = {107, 1, 111},
     .toWhenClear = {101, 1, 105}},
    {.object = 7,
     .atHigh = {99, 1, 103},
     .atLow = {93, 1, 97},
     .toWhenSet = {93, 1, 97},
     .toWhenClear = {99, 1, 103}},
    {.object = 8,
     .atHigh = {101, 1, 103},
     .atLow = {107, 1, 97},
     .toWhenSet = {107, 1, 97},
     .toWhenClear = {101, 1, 103}},
};
constexpr GroupMember quadD[] = {
    {.object = 9,
     .atHigh = {99, 1, 131},
     .atLow = {95, 1, 135},
     .toWhenSet = {94.9f, 1, 135},
     .toWhenClear = {99.1f, 1, 131}},
    {.object = 10,
     .atHigh = {101, 1, 131},
     .atLow = {105, 1, 135},
     .toWhenSet = {105, 1, 135},
     .toWhenClear = {101, 1, 131}},
    {.object = 11,
     .atHigh = {99, 1, 129},
     .atLow = {95, 1, 125},
     .toWhenSet = {95, 1, 125},
     .toWhenClear = {99, 1, 129}},
    {.object = 12,
     .atHigh = {101, 1, 129},
     .atLow = {105, 1, 125},
     .toWhenSet = {105, 1, 125},
     .toWhenClear = {101, 1, 129}},
};
constexpr Mover second[] = {
    ShuttleGroup{.axis = Axis::X, .low = 93, .high = 99, .flag = 1, .members = quadC},
    ShuttleGroup{.axis = Axis::X, .low = 95, .high = 99, .flag = 2, .members = quadD},
};
constexpr MoverBlock movers[] = {
    {.gate = BuiltEither(0, 1), .movers = first},
    {.gate = Built(2), .movers = second},
};

constexpr LightSpot lights[] = {
    {LightChange::Dim, {95, 0, 150}},
    {LightChange::Restore, {95, 0, 186}},
};

constexpr LevelScript script = {
    .pads = pads,
    .movers = movers,
    .streaming = {.lastPartition = 4, .window = kIllusionCheckpointWindow},
    .lights = lights,
    .mirrorEnd = {203},
};

}  // namespace

const behaviours::LevelScript& IllusionScript07() {
    return script;
}

}  // namespace game::scripts
