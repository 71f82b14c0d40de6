// Level 16: light bridges she rides: two turn toward the next pad, one carries her forward, one lifts her.

#include "game/levels/illusion/scripts/IllusionScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

constexpr PadHop start[] = {{.pad = 0, .to = {109, 3, 47}, .figure = Figure::Twin}};  // she lands on bridge 0
constexpr PadHop middle[] = {
    {.pad = 1, .to = {95, 3, 75}},
    {.pad = 2, .to = {99, 3, 103}},
    {.pad = 3, .to = {105, 1, 135}, .figure = Figure::Twin},  // she lands on bridge 3
};
constexpr PadHop end[] = {
    {.pad = 4, .to = {105, 3, 163}, .figure = Figure::Twin},
    {.pad = 5, .to = {95, 0, 185}},
};
constexpr PadBlock pads[] = {
    {.gate = Built(0), .chain = start},
    {.gate = Built(1), .chain = middle},
    {.gate = Built(2), .chain = end},
};

// Turned to yaw 14 bridges 0 and 1 point at pads 1 and 2; turned to -15 bridge 4 points at pad 5.
constexpr Reaction reactions[] = {
    {.gate = Built(1), .when = Touch(0), .action = Board{.ride = BridgeGroup(0)}},
    {.gate = Built(1), .when = On(0), .action = Pose{.object = BridgeGroup(0), .target = {.yaw = 14}}},
    {.gate = Built(1), .when = Touch(1), .action = Board{.ride = BridgeGroup(1)}},
    {.gate = Built(1), .when = On(1), .action = Pose{.object = BridgeGroup(1), .target = {.yaw = 14}}},
    {.gate = Built(1), .when = Touch(2), .action = Board{.ride = BridgeGroup(2)}},
    {.gate = Built(1), .when = On(2), .action = Advance{.object = BridgeGroup(2), .speed = 5, .untilZ = 114}},
    {.gate = Built(2), .when = Touch(3), .action = Board{.ride = BridgeGroup(3)}},
    {.gate = Built(2),
     .when = On(3),
     .action = SlideTo{.object = BridgeGroup(3),
                       .to = {95, 3, 135},
                       .k = kSwitchEase,
                       .arrival = {.within = 0.01f, .detach = true, .clearSwitch = true}}},
    {.gate = Built(2),
     .when = Turned(0),
     .action = TwoWay{.object = BridgeGroup(4), .on = {.yaw = -15}, .off = {.yaw = 15}}},
};

constexpr LightSpot lights[] = {
    {LightChange::Dim, {95, 0, 35}},
    {LightChange::Restore, {95, 0, 185}},
};

constexpr LevelScript script = {
    .pads = pads,
    .reactions = reactions,
    .streaming = {.lastPartition = 3, .window = kIllusionCheckpointWindow},
    .lights = lights,
    .mirrorEnd = {198},
};

}  // namespace

const behaviours::LevelScript& IllusionScript16() {
    return script;
}

}  // namespace game::scripts
