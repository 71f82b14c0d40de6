// Level 23: high rolling beams that turn the figures walking on them round with them.

#include "game/levels/illusion/scripts/IllusionScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

constexpr float kWall = kWallPadReach;

// Flags 0, 1 and 2 tie the figures to beams 4, 5 and 6. Each hop lowers the flag of the beam it
// leaves, so that two beams don't turn them at once. Pad 3 goes straight from beam 5 to beam 6 and
// so needs both fields: it lowers 1 and raises 2.
constexpr PadHop chain[] = {
    {.pad = 0,
     .to = {105, 8, 46},
     .carrierFlag = {0, true},
     .figure = Figure::Twin,
     .reach = kWall,
     .wall = OntoWall(kFlatWall, {95, 8, 46}, {0, 0.5f, 0})},
    {.pad = 1,
     .to = {95, 8, 99},
     .carrierFlag = {0, false},
     .reach = kWall,
     .wall = OntoWall(kFlatWall, {95, 8, 99})},
    {.pad = 2,
     .to = {105, 8, 125},
     .carrierFlag = {1, true},
     .figure = Figure::Twin,
     .reach = kWall,
     .wall = OntoWall(kFlatWall, {95, 8, 125}, {0, 0.5f, 0})},
    {.pad = 3,
     .to = {95, 8, 168},
     .carrierFlag = {1, false},
     .reach = kWall,
     .secondFlag = {2, true},
     .wall = OntoWall(kFlatWall, {95, 8, 168}, {0, 0.5f, 0})},
    {.pad = 4, .to = {95, 0, 214}, .carrierFlag = {2, false}, .reach = kWall, .wall = kOffWall},
};
constexpr PadBlock pads[] = {{.gate = Always(), .chain = chain}};

// Objects 2 and 3 just spin. Object 4 is also walked on, so it has a WallFollow, listed after its
// Spin.
constexpr Mover first[] = {
    Spin{.object = 2, .axis = SpinAxis::Forward, .speed = 45},
    Spin{.object = 3, .axis = SpinAxis::Forward, .speed = -45},
    Spin{.object = 4, .axis = SpinAxis::Forward, .speed = -45},
    WallFollow{.object = 4, .flag = 0, .copy = CopyKind::WorldRotation},
};
// Beams 5 and 6 roll opposite ways, so the figures' turn reverses at pad 3.
constexpr Mover later[] = {
    Spin{.object = 5, .axis = SpinAxis::Forward, .speed = 45},
    WallFollow{.object = 5, .flag = 1, .copy = CopyKind::WorldRotation},
    Spin{.object = 6, .axis = SpinAxis::Forward, .speed = -45},
    WallFollow{.object = 6, .flag = 2, .copy = CopyKind::WorldRotation},
};
constexpr MoverBlock movers[] = {{.gate = Built(0), .movers = first}, {.gate = Built(2), .movers = later}};

// The dimming spot is tested for the twin, hence x 105; the restoring one uses the default figure
// at pad 4's landing.
constexpr LightSpot lights[] = {
    {LightChange::Dim, {105, 0, 35}, Figure::Twin},
    {LightChange::Restore, {95, 0, 214}},
};

// There are no reactions: pads and movers run the whole level.
constexpr LevelScript script = {
    .pads = pads,
    .movers = movers,
    .streaming = {.lastPartition = 2, .window = kIllusionCheckpointWindow},
    .lights = lights,
    .mirrorEnd = {227},
};

}  // namespace

const behaviours::LevelScript& IllusionScript23() {
    return script;
}

}  // namespace game::scripts
