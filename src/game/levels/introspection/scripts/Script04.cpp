// Level 4: one chain of pads that works wherever she stands on it, a raised bridge group, spinning bars on
// the high bridges and the puzzle's bridge that opens the way to the last pads.

#include "game/levels/introspection/scripts/FirstTenScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

constexpr PadHop chain[] = {
    {.pad = 0, .to = {21, 0, 46}},
    {.pad = 1, .to = {21, 0, 79}},
    {.pad = 2, .to = {11.5f, 0, 151.5f}},
    {.pad = 3, .to = {11, 7, 168}},
    {.pad = 4, .to = {11, 10, 277}, .speed = kSlowPadSpeed},
    {.pad = 5, .to = {26, 0, 293}},
};
constexpr PadBlock pads[] = {{.gate = Always(), .chain = chain}};

constexpr Reaction reactions[] = {
    {.gate = Built(2), .when = On(0), .action = SlideTo{.object = BridgeGroup(0), .to = {25.5f, 2.75f, 109}}},
};

constexpr Mover p5[] = {Spin{.object = 0, .speed = -60}, Spin{.object = 1, .speed = 60}};
constexpr Mover p6[] = {Spin{.object = 2, .speed = -60}};
constexpr Mover p7[] = {
    Spin{.object = 3, .speed = -75},
    Spin{.object = 4, .speed = 75},
    Spin{.object = 5, .speed = -75},
    Spin{.object = 6, .speed = 75},
};
constexpr MoverBlock movers[] = {
    {.gate = Built(5), .movers = p5}, {.gate = Built(6), .movers = p6}, {.gate = Built(7), .movers = p7}};

// Partition 4's floor is 8 wide at its checkpoint: hugging the far wall would pass it, and the pad at the
// end of the partition would fly her onto the high bridge of partition 5 before it is there.
constexpr WideCheckpoint wider[] = {{.partition = 5, .reach = 4.5f}};

constexpr SignRow signs[] = {
    {.sign = 0, .partition = 2, .trigger = {21, 3.75f, 110}, .reach = 3.5f, .to = {21, 3.75f, 110}},
    {.sign = 1, .partition = 2, .trigger = {31.25f, 3.75f, 109}, .reach = 3.5f, .to = {31.25f, 3.75f, 109}},
};

constexpr LightSpot lights[] = {
    {LightChange::Dim, {21, 0, 103}},
    {LightChange::Restore, {30, 0, 115}},
    {LightChange::Dim, {11, 7, 168}},
    {LightChange::Restore, {26, 0, 292}},
};

constexpr LevelScript script = {
    .pads = pads,
    .reactions = reactions,
    .movers = movers,
    .puzzle =
        {.kind = RewardKind::SlideAndOpen, .gate = Built(6), .group = 2, .to = {11, 7, 215.85f}, .opens = 1},
    .streaming = {.lastPartition = 7, .wider = wider},
    .signs = signs,
    .lights = lights,
};

}  // namespace

const behaviours::LevelScript& Script04() {
    return script;
}

}  // namespace game::scripts
