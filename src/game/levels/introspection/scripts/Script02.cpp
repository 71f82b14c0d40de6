// Level 2: a long run of pads over the water, the puzzle's bridge, and four spinning bars at the end.

#include "game/levels/introspection/scripts/FirstTenScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

// The number in each chain's name is its gate below, not its pad: p3 goes with Built(3) but holds
// pad 2. There is no p2, as gate 2 has no chain.
constexpr PadHop p0[] = {{.pad = 0, .to = {18, 0, 47}}};
constexpr PadHop p1[] = {{.pad = 1, .to = {24, 0, 69}}};
constexpr PadHop p3[] = {{.pad = 2, .to = {66, 0, 78.5f}}};
constexpr PadHop p4[] = {{.pad = 3, .to = {84, 4.005f, 72}}};
constexpr PadHop p5[] = {{.pad = 4, .to = {96, 0, 78.5f}}, {.pad = 5, .to = {112.5f, 4.005f, 81}}};
constexpr PadHop p6[] = {{.pad = 6, .to = {141, 0, 78.5f}}, {.pad = 7, .to = {162, 0, 78.5f}}};
constexpr PadHop p7[] = {{.pad = 8, .to = {193, 6, 78}}};
// Pad 10 lands 83 further along x than pad 9, the longest stretch here, and is the one slow hop of
// the level.
constexpr PadHop p8[] = {
    {.pad = 9, .to = {208, 6, 68}},
    {.pad = 10, .to = {291, 6, 69}, .speed = kSlowPadSpeed},
    {.pad = 11, .to = {306, 0, 78}},
};
constexpr PadBlock pads[] = {
    {.gate = Built(0), .chain = p0}, {.gate = Built(1), .chain = p1}, {.gate = Built(3), .chain = p3},
    {.gate = Built(4), .chain = p4}, {.gate = Built(5), .chain = p5}, {.gate = Built(6), .chain = p6},
    {.gate = Built(7), .chain = p7}, {.gate = Built(8), .chain = p8},
};

// Neighbouring bars have opposite signs, so they turn against each other.
constexpr Mover bars[] = {
    Spin{.object = 0, .speed = 75},
    Spin{.object = 1, .speed = -75},
    Spin{.object = 2, .speed = 75},
    Spin{.object = 3, .speed = -75},
};
constexpr MoverBlock movers[] = {{.gate = Built(8), .movers = bars}};

// Unlike the signs of level 1, this one has two different points: the trigger is at z 79 and the
// destination 3 further on, at 82.
constexpr SignRow signs[] = {{.sign = 0, .partition = 2, .trigger = {21, 2, 79}, .to = {21, 2, 82}}};

// The first three spots repeat the landing points of pads 3, 4 and 5 exactly, so a change to one
// of those hops belongs here as well.
constexpr LightSpot lights[] = {
    {LightChange::Dim, {84, 4.005f, 72}},     {LightChange::Restore, {96, 0, 78.5f}},
    {LightChange::Dim, {112.5f, 4.005f, 81}}, {LightChange::Restore, {122, 0, 81}},
    {LightChange::Dim, {170, 0, 78.5f}},      {LightChange::Restore, {305, 0, 78}},
};

// With no reactions in this level, the puzzle's bridge is group 0. It stops at x 178, between the
// landings of pads 7 and 8 at 162 and 193.
constexpr LevelScript script = {
    .pads = pads,
    .movers = movers,
    .puzzle = {.kind = RewardKind::EndlessSlide, .gate = Built(7), .group = 0, .to = {178, 2.75f, 78.5f}},
    .streaming = {.lastPartition = 8},
    .signs = signs,
    .lights = lights,
};

}  // namespace

const behaviours::LevelScript& Script02() {
    return script;
}

}  // namespace game::scripts
