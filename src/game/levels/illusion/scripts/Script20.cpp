// Level 20: bars lifted and swapped by switches, a stair the advanced switch swings round, a light bridge
// she rides to a hidden switch that turns it toward the pads, and a run of pads handed across the mirror.

#include "game/levels/illusion/scripts/IllusionScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

// Each target lies at the mirror image of the next pad, which tests the other figure.
constexpr PadHop chain[] = {
    {.pad = 0, .to = {105, 6, 125}, .figure = Figure::Twin},
    {.pad = 1, .to = {105, 6, 151}, .figure = Figure::Twin},
    {.pad = 2, .to = {95, 5, 185}},
    {.pad = 3, .to = {105, 7, 197}, .figure = Figure::Twin},
    {.pad = 4, .to = {95, 3, 209}},
    {.pad = 5, .to = {105, 0, 221}, .figure = Figure::Twin},
};
constexpr PadBlock pads[] = {{.gate = Built(2), .chain = chain}};

constexpr Mover crosses[] = {
    Spin{.object = 3, .axis = SpinAxis::Forward, .speed = 60},
    Spin{.object = 4, .axis = SpinAxis::Forward, .speed = -60},
};
constexpr MoverBlock movers[] = {{.gate = Built(2), .movers = crosses}};

constexpr Reaction reactions[] = {
    {.gate = Built(0),
     .when = On(0),
     .action = Pose{.object = Carrier(0), .target = {.to = Point{93, 4, 44}}}},
    {.gate = Built(1),
     .when = Turned(0),
     .action =
         TwoWay{.object = Carrier(1), .on = {.to = Point{103, 4, 68}}, .off = {.to = Point{103, 1, 68}}}},
    {.gate = Built(1),
     .when = Turned(0),
     .action = TwoWay{.object = Carrier(2), .on = {.to = Point{93, 1, 78}}, .off = {.to = Point{93, 4, 78}}}},
    {.gate = Built(1),
     .when = Turned(1),
     .action = TwoWay{.object = BridgeGroup(0), .on = {.yaw = 0}, .off = {.yaw = -90}}},
    // She stays on the bridge after the ride; switch 2 comes out at its end and turns her toward pad 2.
    {.gate = Built(2), .when = Touch(1), .action = Board{.ride = BridgeGroup(1)}},
    {.gate = Built(2),
     .when = On(1),
     .action = SlideTo{.object = BridgeGroup(1),
                       .to = {95, 7.27f, 167},
                       .k = kSwitchEase,
                       .arrival = {.within = 0.1f, .clearSwitch = true, .showSwitch = 2}}},
    {.gate = Built(2), .when = On(2), .action = Pose{.object = BridgeGroup(1), .target = {.yaw = 45}}},
};

constexpr LightSpot lights[] = {
    {LightChange::Dim, {91.3f, 6.315f, 113}},
    {LightChange::Restore, {95, 0, 221}},
};

constexpr LevelScript script = {
    .pads = pads,
    .reactions = reactions,
    .movers = movers,
    .streaming = {.lastPartition = 3, .window = kIllusionCheckpointWindow},
    .lights = lights,
    .mirrorEnd = {234},
};

}  // namespace

const behaviours::LevelScript& IllusionScript20() {
    return script;
}

}  // namespace game::scripts
