// Level 2: the twin'\''s pads, and an upright ring of energies turning across her half.

#include "game/levels/illusion/scripts/IllusionScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

constexpr PadHop chain[] = {
    {.pad = 0, .to = {109, 0, 55}, .figure = Figure::Twin},
    {.pad = 1, .to = {105, 0, 142}, .figure = Figure::Twin},
    {.pad = 2, .to = {109, 0, 167}, .figure = Figure::Twin},
};
constexpr PadBlock pads[] = {{.gate = Always(), .chain = chain}};

// Forward turns the ring about the course direction, which keeps it upright; the flat rings of
// other levels use Up.
constexpr Mover ring[] = {Spin{.object = 0, .axis = SpinAxis::Forward, .speed = 75}};
constexpr MoverBlock movers[] = {{.gate = Always(), .movers = ring}};

// The points lie on her half, so no figure is named. The dim stretch runs 14 units, between pad
// 0's landing at z 55 and pad 1's at 142.
constexpr LightSpot lights[] = {
    {LightChange::Dim, {95, 0, 80}},
    {LightChange::Restore, {95, 0, 94}},
};

constexpr LevelScript script = {
    .pads = pads,
    .movers = movers,
    .streaming = {.lastPartition = 3, .window = kIllusionCheckpointWindow},
    .lights = lights,
    .mirrorEnd = {178},
};

}  // namespace

// The script has static storage, so the address IllusionScript() hands out stays valid.
const behaviours::LevelScript& IllusionScript02() {
    return script;
}

}  // namespace game::scripts
