// Level 18: a raised bridge at the start, shuttles and a pair of shuttles over the gaps, four spinners.

#include "game/levels/introspection/scripts/LaterScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

// The first landing, at height 2.754997, is almost level with the bridge that slides to 2.75. Pads
// 1 and 2 then climb along x 30 before the course settles at x 23 and height 9.
constexpr PadHop start[] = {
    {.pad = 0, .to = {21, 2.754997f, 47}}, {.pad = 1, .to = {30, 4.2f, 61.723f}},
    {.pad = 2, .to = {30, 6.205f, 80}},    {.pad = 3, .to = {23, 9, 89}},
    {.pad = 4, .to = {23, 9, 119}},        {.pad = 5, .to = {23, 9, 149}},
    {.pad = 6, .to = {23, 9, 192}},        {.pad = 7, .to = {18, 9, 232}},
};
// Slow hops swing between x 28 and 18, rising 5 each time, until pad 11 drops to height 0.
constexpr PadHop last[] = {
    {.pad = 8, .to = {28, 14, 262}, .speed = kSlowPadSpeed},
    {.pad = 9, .to = {18, 19, 292}, .speed = kSlowPadSpeed},
    {.pad = 10, .to = {28, 24, 322}, .speed = kSlowPadSpeed},
    {.pad = 11, .to = {23, 0, 352}},
};
constexpr PadBlock pads[] = {{.gate = Always(), .chain = start}, {.gate = Built(4), .chain = last}};

// The bridge is the one thing here set off by a switch; the shuttles and spinners wait just for
// their partitions.
constexpr LaterReaction reactions[] = {
    {.gate = Built(0),
     .when = OnSwitch(0),
     .action = SlideTo{.object = BridgeGroup(0), .to = {21, 2.75f, 32}}},
};

// Both move the same way, not toward each other: object 2 stays 12 beyond object 1 in x, at 31
// against 19 and 27 against 15. The gap between them therefore keeps its width as they slide.
constexpr GroupMember pair[] = {
    {.object = 1,
     .atHigh = {19, 10, 127},
     .atLow = {15, 10, 127},
     .toWhenSet = {14.9f, 10, 127},
     .toWhenClear = {19.1f, 10, 127}},
    {.object = 2,
     .atHigh = {31, 10, 127},
     .atLow = {27, 10, 127},
     .toWhenSet = {26.9f, 10, 127},
     .toWhenClear = {31.1f, 10, 127}},
};
// No axis is named, and the limits are x values, as the line's 0 in x shows. The group's range of
// 15 to 19 is that of object 1, so both have to change together. Separate flags let the single
// shuttle and the pair turn back independently.
constexpr LaterMover second[] = {
    Shuttle{.object = 0,
            .low = 15,
            .high = 19,
            .line = {0, 10, 97},
            .flag = 0,
            .setTarget = 14.9f,
            .clearTarget = 19.1f},
    ShuttleGroup{.low = 15, .high = 19, .flag = 1, .members = pair},
};
// This one goes 1 further than the others, to 20, so its clear target is 20.1 to stay 0.1 outside
// the limit.
constexpr LaterMover third[] = {
    Shuttle{.object = 3,
            .low = 15,
            .high = 20,
            .line = {0, 10, 157},
            .flag = 2,
            .setTarget = 14.9f,
            .clearTarget = 20.1f},
};
constexpr LaterMover spinners[] = {
    Spin{.object = 4, .axis = SpinAxis::Up, .speed = 75},
    Spin{.object = 5, .axis = SpinAxis::Up, .speed = 75},
    Spin{.object = 6, .axis = SpinAxis::Up, .speed = 75},
    Spin{.object = 7, .axis = SpinAxis::Up, .speed = 75},
};
// The spinners come in with partition 4, together with the last pads; that is one after the
// puzzle's gate.
constexpr LaterMoverBlock movers[] = {
    {.gate = Built(2), .movers = second},
    {.gate = Built(3), .movers = third},
    {.gate = Built(4), .movers = spinners},
};

// Restored at pad 11's landing, the end of the last chain.
constexpr LightSpot lights[] = {{LightChange::Dim, {21, 1, 24}}, {LightChange::Restore, {23, 0, 352}}};

// Partition 4 is the last to be streamed, so no gate in this script may wait for a higher one.
constexpr LaterScript script = {
    .shared = {.pads = pads,
               .puzzle = {.kind = RewardKind::SlideAndOpen,
                          .gate = Built(3),
                          .group = 2,
                          .to = {23, 9, 201.4f},
                          .opens = 1},
               .streaming = {.lastPartition = 4},
               .lights = lights},
    .reactions = reactions,
    .movers = movers,
};

}  // namespace

const behaviours::LaterScript& Script18() {
    return script;
}

}  // namespace game::scripts
