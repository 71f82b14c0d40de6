// Level 5: the twin's pads, one onto the high floor and one back down, and a turning row of energies.

#include "game/levels/illusion/scripts/IllusionScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

constexpr PadHop chain[] = {
    {.pad = 0, .to = {108, 0, 77}, .figure = Figure::Twin},
    {.pad = 1, .to = {105, 0, 114}, .figure = Figure::Twin},
    {.pad = 2, .to = {105, 3, 162}, .figure = Figure::Twin},
    {.pad = 3, .to = {105, 0, 198}, .figure = Figure::Twin},
};
constexpr PadBlock pads[] = {{.gate = Always(), .chain = chain}};

constexpr Mover row[] = {Spin{.object = 0, .axis = SpinAxis::Up, .speed = 60}};
constexpr MoverBlock movers[] = {{.gate = Built(0), .movers = row}};

constexpr LightSpot lights[] = {
    {LightChange::Dim, {95, 3, 162}},
    {LightChange::Restore, {95, 0, 198}},
};

constexpr LevelScript script = {
    .pads = pads,
    .movers = movers,
    .streaming = {.lastPartition = 3, .window = kIllusionCheckpointWindow},
    .lights = lights,
    .mirrorEnd = {211},
};

}  // namespace

const behaviours::LevelScript& IllusionScript05() {
    return script;
}

}  // namespace game::scripts
