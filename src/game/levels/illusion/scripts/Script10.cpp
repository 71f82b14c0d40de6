// Level 10: a long dark course. The twin and she hand a flight back and forth across the mirror, rings
// and bars rise and cross, a row of energies falls and rises like a wave, and a slow long flight ends it.

#include "game/levels/illusion/scripts/IllusionScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

// Pad 0 stands in partition 0 but waits for partition 1, which is there from the start as well.
constexpr PadHop first[] = {
    {.pad = 0, .to = {105, 3, 47}, .figure = Figure::Twin},
    {.pad = 1, .to = {105, 2, 83}, .figure = Figure::Twin},
    {.pad = 2, .to = {109, 3, 111}, .figure = Figure::Twin},  // she lands on pad 3
};
// Each flight lands the other figure on her next pad, so one flight runs through all four.
constexpr PadHop second[] = {
    {.pad = 3, .to = {99, 3, 123}},
    {.pad = 4, .to = {109, 3, 135}, .figure = Figure::Twin},
    {.pad = 5, .to = {99, 3, 147}},
    {.pad = 6, .to = {105, 3, 159}, .figure = Figure::Twin},
};
constexpr PadHop third[] = {
    {.pad = 7, .to = {95, 3, 195}},
    {.pad = 8, .to = {95, 3, 276}, .speed = kSlowPadSpeed},  // a little below pad 9, which takes her on
    {.pad = 9, .to = {95, 0, 288}},
};
constexpr PadBlock pads[] = {
    {.gate = Built(1), .chain = first},
    {.gate = Built(2), .chain = second},
    {.gate = Built(3), .chain = third},
};

// Only the leader aims past its bounds; the others aim at their snap heights.
constexpr GroupMember quadE[] = {
    {.object = 0,
     .atHigh = {95, 7, 53},
     .atLow = {95, 4, 53},
     .toWhenSet = {95, 3.9f, 53},
     .toWhenClear = {95, 7.1f, 53}},
    {.object = 1,
     .atHigh = {105, 4, 61},
     .atLow = {105, 7, 61},
     .toWhenSet = {105, 7, 61},
     .toWhenClear = {105, 4, 61}},
    {.object = 2,
     .atHigh = {95, 7, 69},
     .atLow = {95, 4, 69},
     .toWhenSet = {95, 4, 69},
     .toWhenClear = {95, 7, 69}},
    {.object = 3,
     .atHigh = {105, 4, 69},
     .atLow = {105, 7, 69},
     .toWhenSet = {105, 7, 69},
     .toWhenClear = {105, 4, 69}},
};
constexpr GroupMember quadF[] = {
    {.object = 4,
     .atHigh = {93, 3, 86},
     .atLow = {91, 3, 86},
     .toWhenSet = {90.9f, 3, 86},
     .toWhenClear = {93.1f, 3, 86}},
    {.object = 5,
     .atHigh = {97, 3, 88},
     .atLow = {99, 3, 88},
     .toWhenSet = {99, 3, 88},
     .toWhenClear = {97, 3, 88}},
    {.object = 6,
     .atHigh = {103, 3, 94},
     .atLow = {101, 3, 94},
     .toWhenSet = {101, 3, 94},
     .toWhenClear = {103, 3, 94}},
    {.object = 7,
     .atHigh = {107, 3, 96},
     .atLow = {109, 3, 96},
     .toWhenSet = {109, 3, 96},
     .toWhenClear = {107, 3, 96}},
};
constexpr Mover partition1[] = {
    ShuttleGroup{.axis = Axis::Y, .low = 4, .high = 7, .flag = 0, .members = quadE},
    ShuttleGroup{.axis = Axis::X, .low = 91, .high = 93, .flag = 1, .k = 1.43f, .members = quadF},
};

constexpr GroupMember quadG[] = {
    {.object = 8,
     .atHigh = {94, 4, 164},
     .atLow = {91, 4, 164},
     .toWhenSet = {90.9f, 4, 164},
     .toWhenClear = {94.1f, 4, 164}},
    {.object = 9,
     .atHigh = {104, 4, 168},
     .atLow = {101, 4, 168},
     .toWhenSet = {101, 4, 168},
     .toWhenClear = {104, 4, 168}},
    {.object = 10,
     .atHigh = {101, 4, 164},
     .atLow = {104, 4, 164},
     .toWhenSet = {104, 4, 164},
     .toWhenClear = {101, 4, 164}},
    {.object = 11,
     .atHigh = {91, 4, 168},
     .atLow = {94, 4, 168},
     .toWhenSet = {94, 4, 168},
     .toWhenClear = {91, 4, 168}},
};
constexpr Mover partition2[] = {
    ShuttleGroup{.axis = Axis::X, .low = 91, .high = 94, .flag = 2, .k = 1.43f, .members = quadG},
};

// The wave: it starts high with the flag clear, so it first falls from the front backwards.
constexpr int wave[] = {12, 13, 14, 15, 16};
constexpr float risingAfter[] = {1.6f, 2.2f, 2.8f, 3.4f};
constexpr float fallingAfter[] = {3.4f, 2.8f, 2.2f, 1.6f};
constexpr Mover partition3[] = {
    RisingRow{.objects = wave,
              .low = 1,
              .high = 4,
              .lowTarget = 0.9f,
              .highTarget = 4.1f,
              .risingAfter = risingAfter,
              .fallingAfter = fallingAfter,
              .flag = 3},
    Spin{.object = 17, .axis = SpinAxis::Forward, .speed = 30},
    Spin{.object = 18, .axis = SpinAxis::Forward, .speed = 75},
    Spin{.object = 19, .axis = SpinAxis::Forward, .speed = 75},
    Spin{.object = 20, .axis = SpinAxis::Forward, .speed = 75},
};
constexpr MoverBlock movers[] = {
    {.gate = Built(1), .movers = partition1},
    {.gate = Built(2), .movers = partition2},
    {.gate = Built(3), .movers = partition3},
};

constexpr LightSpot lights[] = {
    {LightChange::Dim, {95, 0, 35}},
    {LightChange::Restore, {95, 0, 288}},
};

constexpr LevelScript script = {
    .pads = pads,
    .movers = movers,
    .streaming = {.lastPartition = 3, .window = kIllusionCheckpointWindow},
    .lights = lights,
    .mirrorEnd = {301},
};

}  // namespace

const behaviours::LevelScript& IllusionScript10() {
    return script;
}

}  // namespace game::scripts
