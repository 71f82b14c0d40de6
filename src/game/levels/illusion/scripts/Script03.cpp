// Level 3: one pad for her, then three for the twin across her half; two flat rings turning.

#include "game/levels/illusion/scripts/IllusionScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

constexpr PadHop chain[] = {
    {.pad = 0, .to = {95, 0, 72}},
    {.pad = 1, .to = {105, 0, 139}, .figure = Figure::Twin},
    {.pad = 2, .to = {109, 0, 154}, .figure = Figure::Twin},
    {.pad = 3, .to = {109, 0, 169}, .figure = Figure::Twin},
};
constexpr PadBlock pads[] = {{.gate = Always(), .chain = chain}};

constexpr Mover rings[] = {
    Spin{.object = 0, .axis = SpinAxis::Up, .speed = 45},
    Spin{.object = 1, .axis = SpinAxis::Up, .speed = 45},
};
constexpr MoverBlock movers[] = {{.gate = Built(0), .movers = rings}};

constexpr LevelScript script = {
    .pads = pads,
    .movers = movers,
    .streaming = {.lastPartition = 3, .window = kIllusionCheckpointWindow},
    .mirrorEnd = {178},
};

}  // namespace

const behaviours::LevelScript& IllusionScript03() {
    return script;
}

}  // namespace game::scripts
