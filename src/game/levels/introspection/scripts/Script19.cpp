// Level 19: two lifts in opposite phase that hand her on from one to the other, spinners, and a pair of
// shuttles.

#include "game/levels/introspection/scripts/LaterScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

// Describes one level wholly as constant data, with no code here that runs per frame. Hops, rules
// and moves sit in small tables, which are gathered into gated blocks and then into one
// LaterScript that Script19() hands out by reference. A table has to be declared above the one
// that names it. Entries find their targets by pad, object and flag number, so renumbering one
// means following it through the others.
constexpr PadHop start[] = {
    {.pad = 0, .to = {21, 7, 36}},   {.pad = 1, .to = {21, 7, 91}},   {.pad = 2, .to = {21, 7, 121}},
    {.pad = 3, .to = {21, 7, 159}},  {.pad = 4, .to = {21, 7, 189}},  {.pad = 5, .to = {28.5f, 14, 179}},
    {.pad = 6, .to = {21, 14, 196}}, {.pad = 7, .to = {21, 15, 235}},
};
constexpr PadHop last[] = {
    {.pad = 8, .to = {21, 15, 265}, .speed = kSlowPadSpeed},
    {.pad = 9, .to = {21, 15, 295}, .speed = kSlowPadSpeed},
    {.pad = 10, .to = {21, 15, 325}, .speed = kSlowPadSpeed},
    {.pad = 11, .to = {21, 15, 355}, .speed = kSlowPadSpeed},
    {.pad = 12, .to = {21, 0, 385}},
};
constexpr PadBlock pads[] = {{.gate = Always(), .chain = start}, {.gate = Built(4), .chain = last}};

// She boards the first lift, passes to the second, and steps off beyond it.
constexpr ParentRule ride[] = {
    {.zFrom = 38, .zTo = 54, .carrier = 0, .need = Need::NoParent},
    {.zFrom = 54, .zTo = 80.5f, .carrier = 1, .need = Need::HasParent},
    {.zFrom = 80.5f, .need = Need::HasParent},
};
constexpr GroupMember lifts[] = {
    {.object = 0,
     .atHigh = {21, 3.5f, 46},
     .atLow = {21, 0.5f, 46},
     .toWhenSet = {21, 0.49f, 46},
     .toWhenClear = {21, 3.51f, 46}},
    {.object = 1,
     .atHigh = {21, 0.5f, 62},
     .atLow = {21, 3.5f, 62},
     .toWhenSet = {21, 3.51f, 62},
     .toWhenClear = {21, 0.49f, 62}},
};
// The limits 12 and 17 in the ShuttleGroup fit object 7's x alone; object 8 keeps step 13 units
// further on, from 25 to 30. A change to object 7's travel needs the same change there.
constexpr GroupMember shuttles[] = {
    {.object = 7,
     .atHigh = {17, 8, 129},
     .atLow = {12, 8, 129},
     .toWhenSet = {11.9f, 8, 129},
     .toWhenClear = {17.1f, 8, 129}},
    {.object = 8,
     .atHigh = {30, 8, 129},
     .atLow = {25, 8, 129},
     .toWhenSet = {24.9f, 8, 129},
     .toWhenClear = {30.1f, 8, 129}},
};

constexpr LaterMover spinner[] = {Spin{.object = 2, .axis = SpinAxis::Up, .speed = 75}};
constexpr LaterMover first[] = {
    Parenting{.rules = ride},
    ShuttleGroup{.axis = Axis::Y, .low = 0.5f, .high = 3.5f, .flag = 0, .members = lifts},
    Spin{.object = 3, .axis = SpinAxis::Up, .speed = 60},
    Spin{.object = 4, .axis = SpinAxis::Up, .speed = 60},
    Spin{.object = 5, .axis = SpinAxis::Up, .speed = 60},
    Spin{.object = 6, .axis = SpinAxis::Up, .speed = 60},
};
constexpr LaterMover second[] = {
    ShuttleGroup{.low = 12, .high = 17, .flag = 1, .members = shuttles},
    Spin{.object = 9, .speed = 60},
};
constexpr LaterMoverBlock movers[] = {
    {.gate = Built(0), .movers = spinner},
    {.gate = Built(1), .movers = first},
    {.gate = Built(2), .movers = second},
};

constexpr LightSpot lights[] = {{LightChange::Dim, {21, 1, 23}}, {LightChange::Restore, {21, 0, 385}}};

// The puzzle's target is 9.4 beyond pad 6's landing (196 + 9.4 = 205.4) at the same x and y, so
// the two need to move together.
constexpr LaterScript script = {
    .shared = {.pads = pads,
               .puzzle = {.kind = RewardKind::SlideAndOpen,
                          .gate = Built(3),
                          .group = 1,
                          .to = {21, 14, 205.4f},
                          .opens = 0},
               .streaming = {.lastPartition = 4},
               .lights = lights},
    .movers = movers,
};

}  // namespace

const behaviours::LaterScript& Script19() {
    return script;
}

}  // namespace game::scripts
