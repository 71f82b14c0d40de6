// Level 5: three pads at the start, then one chain up onto the wide high decks, turning and spinning bars,
// and the puzzle's bridge at the end of the decks.

#include "game/levels/introspection/scripts/FirstTenScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

constexpr PadHop start[] = {
    {.pad = 0, .to = {21, 0, 36}}, {.pad = 1, .to = {18, 0, 54}}, {.pad = 2, .to = {18, 0, 72}}};
constexpr PadHop chain[] = {
    {.pad = 3, .to = {40, 0, 132}}, {.pad = 4, .to = {40, 7, 156}},
    {.pad = 5, .to = {40, 7, 221}}, {.pad = 6, .to = {40, 8, 293}, .speed = kSlowPadSpeed},
    {.pad = 7, .to = {55, 0, 308}},
};
constexpr PadBlock pads[] = {{.gate = Built(0), .chain = start}, {.gate = Always(), .chain = chain}};

constexpr Reaction reactions[] = {
    {.gate = Built(2), .when = On(0), .action = SlideTo{.object = BridgeGroup(0), .to = {21, 2.75f, 96}}},
};

constexpr Mover p3[] = {Spin{.object = 0, .axis = SpinAxis::Up, .speed = -60},
                        Spin{.object = 1, .axis = SpinAxis::Up, .speed = 60}};
constexpr Mover p4[] = {Spin{.object = 2, .speed = 60}, Spin{.object = 3, .speed = -60}};
constexpr Mover p5[] = {
    Spin{.object = 4, .speed = -60},
    Spin{.object = 5, .speed = 60},
    Spin{.object = 6, .axis = SpinAxis::Up, .speed = -60},
};
constexpr Mover p7[] = {
    Spin{.object = 7, .speed = -75},
    Spin{.object = 8, .speed = 75},
    Spin{.object = 9, .speed = -75},
    Spin{.object = 10, .speed = 75},
};
constexpr MoverBlock movers[] = {
    {.gate = Built(3), .movers = p3},
    {.gate = Built(4), .movers = p4},
    {.gate = Built(5), .movers = p5},
    {.gate = Built(7), .movers = p7},
};

// Partition 3's floor and the decks of partitions 4 and 5 are ten wide between their fences, wider than a
// checkpoint's usual reach: going round the checkpoint by a fence, she would take the pad onto the deck of
// partition 4, or walk on off the end of its deck, before the floor there is in place.
constexpr WideCheckpoint wider[] = {{.partition = 4, .reach = 5}, {.partition = 5, .reach = 5}};

constexpr SignRow signs[] = {{.sign = 0, .partition = 2, .trigger = {20, 2, 116}, .to = {20, 2, 116}}};

constexpr LightSpot lights[] = {
    {LightChange::Dim, {21, 0, 88}},
    {LightChange::Restore, {21, 0, 104}},
    {LightChange::Dim, {40, 7, 156}},
    {LightChange::Restore, {55, 0, 307}},
};

constexpr LevelScript script = {
    .pads = pads,
    .reactions = reactions,
    .movers = movers,
    .puzzle =
        {.kind = RewardKind::SlideAndOpen, .gate = Built(6), .group = 2, .to = {40, 7, 230.4f}, .opens = 1},
    .streaming = {.lastPartition = 7, .wider = wider},
    .signs = signs,
    .lights = lights,
};

}  // namespace

const behaviours::LevelScript& Script05() {
    return script;
}

}  // namespace game::scripts
