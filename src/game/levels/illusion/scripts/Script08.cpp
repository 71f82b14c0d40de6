// Level 8: fast little sweepers, rings with a gap, and two dark stretches between the twin's pads.

#include "game/levels/illusion/scripts/IllusionScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

// Between pads 1 and 2 the twin walks; pad 2 then lifts her to height 5, and pad 3 brings her down
// 8 units further on.
constexpr PadHop chain[] = {
    {.pad = 0, .to = {105, 0, 37}, .figure = Figure::Twin},
    {.pad = 1, .to = {105, 0, 107}, .figure = Figure::Twin},
    {.pad = 2, .to = {105, 5, 188.4f}, .figure = Figure::Twin},  // a little below pad 3, which takes her on
    {.pad = 3, .to = {105, 0, 196.4f}, .figure = Figure::Twin},
};
constexpr PadBlock pads[] = {{.gate = Always(), .chain = chain}};

constexpr Mover sweepers[] = {
    Spin{.object = 0, .axis = SpinAxis::Up, .speed = 180},
    Spin{.object = 1, .axis = SpinAxis::Up, .speed = 180},
    Spin{.object = 2, .axis = SpinAxis::Up, .speed = 180},
};
constexpr Mover bar[] = {Spin{.object = 3, .axis = SpinAxis::Up, .speed = 75}};
constexpr Mover rings[] = {
    Spin{.object = 4, .axis = SpinAxis::Up, .speed = 45},
    Spin{.object = 5, .axis = SpinAxis::Up, .speed = 45},
    Spin{.object = 6, .axis = SpinAxis::Up, .speed = 45},
};
constexpr Mover last[] = {
    Spin{.object = 7, .axis = SpinAxis::Up, .speed = 45},
    Spin{.object = 8, .axis = SpinAxis::Up, .speed = 45},
};
// Each block waits for the partition its objects belong to, and the object numbers run on across
// blocks: 0 to 2, 3, 4 to 6, then 7 and 8. An object added to the layout ahead of these shifts the
// indices after it.
constexpr MoverBlock movers[] = {
    {.gate = Built(0), .movers = sweepers},
    {.gate = Built(1), .movers = bar},
    {.gate = Built(2), .movers = rings},
    {.gate = Built(3), .movers = last},
};

// Each Dim is paired with a Restore further along. The first pair covers z 110 to 124, just after
// pad 1's landing at 107; the second ends at z 196.4, where pad 3 lands.
constexpr LightSpot lights[] = {
    {LightChange::Dim, {95, 0, 110}},
    {LightChange::Restore, {95, 0, 124}},
    {LightChange::Dim, {95, 0, 180.4f}},
    {LightChange::Restore, {95, 0, 196.4f}},
};

// Designated initialisers must keep the order in which LevelScript declares its members, so a new
// entry has to go in its proper place.
constexpr LevelScript script = {
    .pads = pads,
    .movers = movers,
    .streaming = {.lastPartition = 4, .window = kIllusionCheckpointWindow},
    .lights = lights,
    .mirrorEnd = {213},
};

}  // namespace

const behaviours::LevelScript& IllusionScript08() {
    return script;
}

}  // namespace game::scripts
