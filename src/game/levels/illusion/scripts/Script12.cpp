// Level 12: rows of short bars that spread, turn and stretch into a maze, and two pads for the twin.

#include "game/levels/illusion/scripts/IllusionScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

constexpr PadHop chain[] = {
    {.pad = 0, .to = {102, 0, 99}, .figure = Figure::Twin},
    {.pad = 1, .to = {105, 0, 130}, .figure = Figure::Twin},  // lies 500 below until partition 2 is in
};
// The gate is open from the start even though pad 1 belongs with partition 2; its depth keeps it
// out of reach until then.
constexpr PadBlock pads[] = {{.gate = Always(), .chain = chain}};

// Rows sharing a switch move together, so each switch sets a whole group. Switch 1 sends carriers
// 3, 4 and 5 to (105, 81), (106.5, 78) and (108, 75) in x and z: each is 1.5 across and 3 back
// from the one before, and all turn 45, making parallel staggered bars. Switch 2 names just a
// stretch and switch 3 just a turn. Keep the spacing even when moving one of a group.
constexpr Reaction reactions[] = {
    {.gate = Built(0),
     .when = On(0),
     .action = Pose{.object = Carrier(0), .target = {.to = Point{101.25f, 1, 45}, .stretch = 2}}},
    {.gate = Built(0),
     .when = On(0),
     .action = Pose{.object = Carrier(1), .target = {.to = Point{105, 1, 51}, .stretch = 2}}},
    {.gate = Built(0),
     .when = On(0),
     .action = Pose{.object = Carrier(2), .target = {.to = Point{108.75f, 1, 39}, .stretch = 2}}},
    {.gate = Built(1),
     .when = On(1),
     .action = Pose{.object = Carrier(3), .target = {.to = Point{105, 1, 81}, .yaw = 45, .stretch = 5}}},
    {.gate = Built(1),
     .when = On(1),
     .action = Pose{.object = Carrier(4), .target = {.to = Point{106.5f, 1, 78}, .yaw = 45, .stretch = 5}}},
    {.gate = Built(1),
     .when = On(1),
     .action = Pose{.object = Carrier(5), .target = {.to = Point{108, 1, 75}, .yaw = 45, .stretch = 5}}},
    {.gate = Built(1), .when = On(2), .action = Pose{.object = Carrier(6), .target = {.stretch = 4}}},
    {.gate = Built(2), .when = On(3), .action = Pose{.object = Carrier(7), .target = {.yaw = -30}}},
};

// No movers are listed, so the bars change through the reactions alone.
constexpr LevelScript script = {
    .pads = pads,
    .reactions = reactions,
    .streaming = {.lastPartition = 3, .window = kIllusionCheckpointWindow},
    .mirrorEnd = {178},
};

}  // namespace

const behaviours::LevelScript& IllusionScript12() {
    return script;
}

}  // namespace game::scripts
