// Level 6: the high road, pad to pad above the ground from the first step to the last, with spinning bars
// and the puzzle's bridge on the way, and a slow drop down the steps at the end.

#include "game/levels/introspection/scripts/FirstTenScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

// Heights rise in steps of 5, from 7 through 12 to 17, so a changed y here also changes the climb
// of the hop after it.
constexpr PadHop p1[] = {
    {.pad = 0, .to = {21, 7, 29}},  {.pad = 1, .to = {36, 7, 59}},  {.pad = 2, .to = {6, 7, 89}},
    {.pad = 3, .to = {6, 12, 119}}, {.pad = 4, .to = {6, 17, 149}}, {.pad = 5, .to = {31, 17, 157.1f}},
};
constexpr PadHop p2[] = {
    {.pad = 6, .to = {46, 17, 157.1f}},
    {.pad = 7, .to = {71, 17, 157.1f}},
    {.pad = 8, .to = {86, 17, 157.1f}},
    {.pad = 9, .to = {101, 12, 157}},
};
// Pad 12 is a peak: up 7 to height 24, then back down to 17 with pad 13.
constexpr PadHop p3[] = {
    {.pad = 10, .to = {111, 17, 157.1f}}, {.pad = 11, .to = {126, 17, 157}},
    {.pad = 12, .to = {141, 24, 157}},    {.pad = 13, .to = {151, 17, 157}},
    {.pad = 14, .to = {191, 17, 157}},
};
constexpr PadHop p4[] = {{.pad = 15, .to = {224, 17, 157}}};
constexpr PadHop p5[] = {{.pad = 16, .to = {254, 27, 157}}};
// The steps repeat a two-hop pattern: one hop drops 11 and moves x back by 1, the next rises 1 and
// moves x on by 11. So (264, 26) leads to (263, 15), then (274, 16). The final hop leaves the
// pattern and lands on the ground at the default speed.
constexpr PadHop p6[] = {
    {.pad = 17, .to = {264, 26, 157}, .speed = kSlowPadSpeed},
    {.pad = 18, .to = {263, 15, 157}, .speed = kSlowPadSpeed},
    {.pad = 19, .to = {274, 16, 157}, .speed = kSlowPadSpeed},
    {.pad = 20, .to = {273, 5, 157}, .speed = kSlowPadSpeed},
    {.pad = 21, .to = {284, 6, 157}, .speed = kSlowPadSpeed},
    {.pad = 22, .to = {299, 0, 157}},
};
constexpr PadBlock pads[] = {
    {.gate = Built(1), .chain = p1}, {.gate = Built(2), .chain = p2}, {.gate = Built(3), .chain = p3},
    {.gate = Built(4), .chain = p4}, {.gate = Built(5), .chain = p5}, {.gate = Built(6), .chain = p6},
};

// The bars jump from object 1 here to object 4 in the next array. Nothing in this script moves 2
// and 3, and closing the gap would spin the wrong objects.
constexpr Mover p2Bars[] = {Spin{.object = 0, .speed = -60}, Spin{.object = 1, .speed = 60}};
constexpr Mover p4Bars[] = {Spin{.object = 4, .axis = SpinAxis::Up, .speed = -60},
                            Spin{.object = 5, .axis = SpinAxis::Up, .speed = 60}};
constexpr MoverBlock movers[] = {{.gate = Built(2), .movers = p2Bars}, {.gate = Built(4), .movers = p4Bars}};

// One pair covers the whole road: Dim lies before pad 0's landing and Restore 1 short of the last.
constexpr LightSpot lights[] = {{LightChange::Dim, {21, 0, 22}}, {LightChange::Restore, {298, 0, 157}}};

// The bridge stops at x 235.675, between the landings of pads 15 and 16 at 224 and 254, and shares
// gate Built(5) with pad 16.
constexpr LevelScript script = {
    .pads = pads,
    .movers = movers,
    .puzzle = {.kind = RewardKind::SlideAndOpen,
               .gate = Built(5),
               .group = 1,
               .to = {235.675f, 17, 157.1f},
               .opens = 0},
    .streaming = {.lastPartition = 6},
    .lights = lights,
};

}  // namespace

const behaviours::LevelScript& Script06() {
    return script;
}

}  // namespace game::scripts
