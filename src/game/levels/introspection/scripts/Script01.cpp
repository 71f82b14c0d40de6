// Level 1: pads across the first corners, two bridge groups raised by switches, the puzzle's bridge to the
// pad tower, and the dark stretches under the bridges.

#include "game/levels/introspection/scripts/FirstTenScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

constexpr PadHop start[] = {{.pad = 0, .to = {21, 0, 46}}};
constexpr PadHop corner[] = {{.pad = 1, .to = {42, 0, 53}}, {.pad = 2, .to = {56, 0, 49}}};
constexpr PadHop zigzag[] = {
    {.pad = 3, .to = {49, 0, 81}}, {.pad = 4, .to = {44, 0, 85}}, {.pad = 5, .to = {48, 0, 87}}};
constexpr PadHop up[] = {{.pad = 6, .to = {46.5f, 5, 139}}};
// Pads 7 to 9 zigzag at height 5: x swings between 56 and 46 while z grows by 15. Pad 10 drops to
// the ground and names no speed, so it keeps the field's default.
constexpr PadHop tower[] = {
    {.pad = 7, .to = {56, 5, 154}, .speed = kSlowPadSpeed},
    {.pad = 8, .to = {46, 5, 169}, .speed = kSlowPadSpeed},
    {.pad = 9, .to = {56, 5, 184}, .speed = kSlowPadSpeed},
    {.pad = 10, .to = {55, 0, 198}},
};
// The chains number pads 0 to 10 straight through, with no pad in two chains. Gate 1 has no chain.
constexpr PadBlock pads[] = {
    {.gate = Built(0), .chain = start},  {.gate = Built(2), .chain = corner},
    {.gate = Built(3), .chain = zigzag}, {.gate = Built(4), .chain = up},
    {.gate = Built(5), .chain = tower},
};

// The two groups end at different corners of the route, so each row pairs its own switch with its
// own group.
constexpr Reaction reactions[] = {
    {.gate = Built(3), .when = On(0), .action = SlideTo{.object = BridgeGroup(0), .to = {61, 2.75f, 64}}},
    {.gate = Built(4), .when = On(1), .action = SlideTo{.object = BridgeGroup(1), .to = {46.5f, 2.75f, 103}}},
};

constexpr SignRow signs[] = {
    {.sign = 0, .partition = 2, .trigger = {21, 2, 54}, .to = {21, 2, 54}},
    {.sign = 1, .partition = 2, .trigger = {64, 2, 50}, .to = {64, 2, 50}},
    {.sign = 2, .partition = 3, .trigger = {61, 2, 74}, .to = {61, 2, 74}},
    {.sign = 3, .partition = 3, .trigger = {44, 2, 71.5f}, .to = {44, 2, 71.5f}},
};

// The first two pairs bracket the raised bridges. Group 0 stops at z 64, with Dim at 57 and
// Restore at 71, 7 either side; group 1 stops at 103, between 96 and 110. Move a bridge and its
// lights have to move too.
constexpr LightSpot lights[] = {
    {LightChange::Dim, {61, 0, 57}},     {LightChange::Restore, {61, 0, 71}},
    {LightChange::Dim, {46.5f, 0, 96}},  {LightChange::Restore, {46.5f, 0, 110}},
    {LightChange::Dim, {46.5f, 0, 116}}, {LightChange::Restore, {55, 0, 198}},
};

// Group 2 is the puzzle's because the reactions use 0 and 1. Its stop at z 124 lies between group
// 1 at 103 and pad 6's landing at 139.
constexpr LevelScript script = {
    .pads = pads,
    .reactions = reactions,
    .puzzle = {.kind = RewardKind::EndlessSlide, .gate = Built(4), .group = 2, .to = {46.5f, 2.75f, 124}},
    .streaming = {.lastPartition = 5},
    .signs = signs,
    .lights = lights,
};

}  // namespace

const behaviours::LevelScript& Script01() {
    return script;
}

}  // namespace game::scripts
