// Level 11: gates of bars that swing or slide aside as the switches go off, and one pad for the twin.

#include "game/levels/illusion/scripts/IllusionScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

constexpr PadHop chain[] = {{.pad = 0, .to = {105, 0, 106}, .figure = Figure::Twin}};
// The pad waits for partition 1, like the reactions of switches 1 and 2.
constexpr PadBlock pads[] = {{.gate = Built(1), .chain = chain}};

// Each row ties one switch to one carrier, so a switch that moves two bars needs two rows.
// Switches and carriers are numbered separately: switch 2 moves carriers 3 and 4. Those two end as
// mirror images, at x 90.75 and 109.25, which add up to 200, with yaws 45 and -45. A row without a
// position names just a turn, and the row for switch 4 names just a place.
constexpr Reaction reactions[] = {
    {.gate = Built(0), .when = On(0), .action = Pose{.object = Carrier(0), .target = {.yaw = -90}}},
    {.gate = Built(0), .when = On(0), .action = Pose{.object = Carrier(1), .target = {.yaw = 90}}},
    {.gate = Built(1), .when = On(1), .action = Pose{.object = Carrier(2), .target = {.yaw = 90}}},
    {.gate = Built(1),
     .when = On(2),
     .action = Pose{.object = Carrier(3), .target = {.to = Point{90.75f, 1, 87}, .yaw = 45}}},
    {.gate = Built(1),
     .when = On(2),
     .action = Pose{.object = Carrier(4), .target = {.to = Point{109.25f, 1, 87}, .yaw = -45}}},
    {.gate = Built(2),
     .when = On(3),
     .action = Pose{.object = Carrier(5), .target = {.to = Point{93.75f, 1, 120}, .yaw = 30, .stretch = 8}}},
    {.gate = Built(2),
     .when = On(3),
     .action =
         Pose{.object = Carrier(6), .target = {.to = Point{103.75f, 1, 129}, .yaw = -30, .stretch = 8}}},
    {.gate = Built(2),
     .when = On(4),
     .action = Pose{.object = Carrier(7), .target = {.to = Point{95, 1, 155}}}},
};

constexpr LevelScript script = {
    .pads = pads,
    .reactions = reactions,
    .streaming = {.lastPartition = 3, .window = kIllusionCheckpointWindow},
    .mirrorEnd = {178},
};

}  // namespace

const behaviours::LevelScript& IllusionScript11() {
    return script;
}

}  // namespace game::scripts
