// Level 17: spinning crosses, a ring that rises and falls as it spins, a ramp the advanced switch swings
// into place, and a run of the twin's pads over the high floor.

#include "game/levels/illusion/scripts/IllusionScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

constexpr PadHop first[] = {{.pad = 0, .to = {95, 3, 78}}};
constexpr PadHop second[] = {{.pad = 1, .to = {105, 3, 104}, .figure = Figure::Twin}};
// Pad 2 stands in partition 1 but waits for partition 2.
constexpr PadHop third[] = {
    {.pad = 2, .to = {105, 3, 130}, .figure = Figure::Twin},
    {.pad = 3, .to = {109, 3, 152}, .figure = Figure::Twin},
    {.pad = 4, .to = {109, 3, 174}, .figure = Figure::Twin},
    {.pad = 5, .to = {109, 0, 196}, .figure = Figure::Twin},
};
constexpr PadBlock pads[] = {
    {.gate = Built(0), .chain = first},
    {.gate = Built(1), .chain = second},
    {.gate = Built(2), .chain = third},
};

constexpr Mover start[] = {
    Spin{.object = 0, .axis = SpinAxis::Up, .speed = 60},
    Spin{.object = 1, .axis = SpinAxis::Up, .speed = -60},
    Spin{.object = 2, .axis = SpinAxis::Up, .speed = 75},
    Shuttle{.object = 2,
            .axis = Axis::Y,
            .low = 3.75f,
            .high = 7.75f,
            .line = {91, 0, 57},
            .flag = 0,
            .setTarget = 7.85f,
            .clearTarget = 3.65f,
            .k = kSwitchEase},
};
constexpr Mover later[] = {
    Spin{.object = 3, .axis = SpinAxis::Up, .speed = 60},
    Shuttle{.object = 4,
            .axis = Axis::Y,
            .low = 4,
            .high = 7,
            .line = {95, 0, 111},
            .flag = 1,
            .setTarget = 3.9f,
            .clearTarget = 7.1f,
            .k = kSwitchEase},
};
constexpr MoverBlock movers[] = {{.gate = Built(0), .movers = start}, {.gate = Built(1), .movers = later}};

// Placed in its on pose: with the switch off it first glides to the off pose, its deck under pad 0.
constexpr Reaction reactions[] = {
    {.gate = Built(0),
     .when = Turned(0),
     .action = TwoWay{.object = BridgeGroup(0),
                      .on = {.to = Point{91, 2.75f, 57}, .yaw = -90},
                      .off = {.to = Point{95, 2.75f, 66}, .yaw = 0}}},
};

constexpr LightSpot lights[] = {
    {LightChange::Dim, {95, 3.75f, 66}},
    {LightChange::Restore, {91, 0, 196}},
};

constexpr LevelScript script = {
    .pads = pads,
    .reactions = reactions,
    .movers = movers,
    .streaming = {.lastPartition = 3, .window = kIllusionCheckpointWindow},
    .lights = lights,
    .mirrorEnd = {209},
};

}  // namespace

const behaviours::LevelScript& IllusionScript17() {
    return script;
}

}  // namespace game::scripts
