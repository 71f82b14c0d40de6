// Level 12: a row of blocks that sinks one after another, a raised bridge, two tilting plates, a ride over
// the water, a sliding stair of blocks and a pair of gates that swing open and shut.

#include "game/levels/introspection/scripts/LaterScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

constexpr PadHop start[] = {
    {.pad = 0, .to = {21, 0, 33}}, {.pad = 1, .to = {18, 0, 75}},  {.pad = 2, .to = {24, 0, 85}},
    {.pad = 3, .to = {21, 0, 94}}, {.pad = 4, .to = {21, 7, 124}}, {.pad = 5, .to = {36, 7, 212}},
};
constexpr PadHop last[] = {
    {.pad = 6, .to = {36, 8, 237}},
    {.pad = 7, .to = {46, 3, 247}, .speed = kSlowPadSpeed},
    {.pad = 8, .to = {36, 8, 257}, .speed = kSlowPadSpeed},
    {.pad = 9, .to = {46, 8, 267}, .speed = kSlowPadSpeed},
    {.pad = 10, .to = {40, 12, 277}, .speed = kSlowPadSpeed},
    {.pad = 11, .to = {55, 0, 292}},
};
constexpr PadBlock pads[] = {{.gate = Always(), .chain = start}, {.gate = Built(5), .chain = last}};

// Each block sinks once the one before it is down to the water.
constexpr ChainLink sinking[] = {
    {.carrier = 0, .to = {24, -3, 40}},
    {.carrier = 1, .to = {22.5f, -3, 40}, .startsWhen = AtMost(Axis::Y, 0)},
    {.carrier = 2, .to = {21, -3, 40}, .startsWhen = AtMost(Axis::Y, 0)},
    {.carrier = 3, .to = {19.5f, -3, 40}, .startsWhen = AtMost(Axis::Y, 0)},
    {.carrier = 4, .to = {18, -3, 40}, .startsWhen = AtMost(Axis::Y, 0)},
};
// Each step slides in once the one before it has come past x 30.
constexpr ChainLink stair[] = {
    {.carrier = 13, .to = {19, 7.5f, 173}},
    {.carrier = 14, .to = {20, 7.5f, 175}, .startsWhen = AtMost(Axis::X, 30)},
    {.carrier = 15, .to = {21, 7.5f, 177}, .startsWhen = AtMost(Axis::X, 30)},
    {.carrier = 16, .to = {22, 7.5f, 179}, .startsWhen = AtMost(Axis::X, 30)},
    {.carrier = 17, .to = {23, 7.5f, 181}, .startsWhen = AtMost(Axis::X, 30)},
};

constexpr LaterReaction reactions[] = {
    {.gate = Built(0),
     .when = Touching(0),
     .action = Chain{.links = sinking, .endWhen = AtMost(Axis::Y, -3)}},
    {.gate = Built(0),
     .when = OnSwitch(1),
     .action = SlideTo{.object = BridgeGroup(0), .to = {21, 2.75f, 53}}},
    {.gate = Built(2),
     .when = OnSwitch(2),
     .action = TurnTo{.object = Carrier(5), .to = {0, 0, 20}, .k = 1.43f, .world = true}},
    {.gate = Built(2),
     .when = OnSwitch(3),
     .action = TurnTo{.object = Carrier(6), .to = {0, 0, -20}, .k = 1.43f, .world = true}},
    {.gate = Built(3),
     .when = Touching(4),
     .action = CarrierBoard{.carrier = 10, .group = 1, .frontFenceOn = true}},
    {.gate = Built(3),
     .when = OnSwitch(4),
     .action = CarrierTravel{.carrier = 10, .group = 1, .to = {36, 7, 153.915f}}},
    {.gate = Built(4), .when = Touching(5), .action = Chain{.links = stair, .endWhen = AtMost(Axis::X, 23)}},
};

constexpr LaterMover spinning[] = {
    Spin{.object = 7, .axis = SpinAxis::Up, .speed = 45},
    Spin{.object = 8, .axis = SpinAxis::Up, .speed = 45},
    Spin{.object = 9, .axis = SpinAxis::Up, .speed = 45},
};
// The two gates turn a quarter turn in opposite directions and back, led by the yaw of the first.
constexpr LaterMover gates[] = {SwingPair{
    .a = 11,
    .b = 12,
    .world = true,
    .first = {.from = 269, .to = 271, .a = {0, 270, 0}, .b = {0, 90, 0}},
    .second = {.from = 359, .to = 1},
    .flag = 0,
    .aWhenClear = {0, 270, 0},
    .bWhenClear = {0, 90, 0},
}};
constexpr LaterMoverBlock movers[] = {{.gate = Built(3), .movers = spinning},
                                      {.gate = Built(4), .movers = gates}};

constexpr LightSpot lights[] = {
    {LightChange::Dim, {21, 1, 46}},
    {LightChange::Dim, {21, 1, 119}},
    {LightChange::Restore, {21, 0, 60}},
    {LightChange::Restore, {55, 0, 292}},
};

constexpr LaterScript script = {
    .shared = {.pads = pads,
               .puzzle = {.kind = RewardKind::SlideAndOpen,
                          .gate = Built(4),
                          .group = 3,
                          .to = {36, 7, 221.4f},
                          .opens = 2},
               .streaming = {.lastPartition = 5},
               .lights = lights},
    .reactions = reactions,
    .movers = movers,
};

}  // namespace

const behaviours::LaterScript& Script12() {
    return script;
}

}  // namespace game::scripts
