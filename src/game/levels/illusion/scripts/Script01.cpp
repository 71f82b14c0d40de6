// Level 1: pads along both halves, the last one dropping her onto the next.

#include "game/levels/illusion/scripts/IllusionScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

constexpr PadHop chain[] = {
    {.pad = 0, .to = {95, 0, 67}},
    {.pad = 1, .to = {105, 0, 82}, .figure = Figure::Twin},
    {.pad = 2, .to = {95, 0, 97}},
    {.pad = 3, .to = {95, 2.75f, 154}},  // a little below pad 4, which takes her on
    {.pad = 4, .to = {95, 0, 166}},
};
constexpr PadBlock pads[] = {{.gate = Always(), .chain = chain}};

constexpr LightSpot lights[] = {
    {LightChange::Dim, {95, 0, 100}},
    {LightChange::Restore, {95, 0, 114}},
};

constexpr LevelScript script = {
    .pads = pads,
    .streaming = {.lastPartition = 3, .window = kIllusionCheckpointWindow},
    .lights = lights,
    .mirrorEnd = {178},
};

}  // namespace

const behaviours::LevelScript& IllusionScript01() {
    return script;
}

}  // namespace game::scripts
