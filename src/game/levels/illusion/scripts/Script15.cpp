// Level 15: two chains of switches, each sending one bar further across the course.

#include "game/levels/illusion/scripts/IllusionScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

// The landing is written for the twin, at x 105; her own place is its mirror image about x 100, at
// 95.
constexpr PadHop chain[] = {{.pad = 0, .to = {105, 0, 107}, .figure = Figure::Twin}};
constexpr PadBlock pads[] = {{.gate = Built(1), .chain = chain}};

// Switches 1 to 3 share carrier 2, and 4 to 6 share carrier 3. Each later link clears the switch
// before it; without that, On(1) and On(2) could both hold and pull the bar to z 74 and z 84 at
// once. The first link of a chain has nothing to clear. Switch 3 gives a stretch but no point, so
// the bar's place comes from the earlier links. A new link must clear its predecessor too.
constexpr Reaction reactions[] = {
    {.gate = Built(0),
     .when = On(0),
     .action = Pose{.object = Carrier(0), .target = {.to = Point{92.25f, 1, 37}, .yaw = 45}}},
    {.gate = Built(0),
     .when = On(0),
     .action = Pose{.object = Carrier(1), .target = {.to = Point{102.25f, 1, 37}, .yaw = 45}}},
    {.gate = Built(1),
     .when = On(1),
     .action = Pose{.object = Carrier(2), .target = {.to = Point{105, 1, 74}}}},
    {.gate = Built(1),
     .when = On(2),
     .action = Pose{.object = Carrier(2), .target = {.to = Point{105, 1, 84}}},
     .clears = 1},
    {.gate = Built(1),
     .when = On(3),
     .action = Pose{.object = Carrier(2), .target = {.stretch = 4}},
     .clears = 2},
    {.gate = Built(2),
     .when = On(4),
     .action = Pose{.object = Carrier(3), .target = {.to = Point{95, 1, 121}, .yaw = -45, .stretch = 11.5f}}},
    {.gate = Built(2),
     .when = On(5),
     .action = Pose{.object = Carrier(3), .target = {.to = Point{95, 1, 131}, .yaw = 45, .stretch = 11.5f}},
     .clears = 4},
    {.gate = Built(2),
     .when = On(6),
     .action =
         Pose{.object = Carrier(3), .target = {.to = Point{94.5f, 1, 140.5f}, .yaw = -45, .stretch = 10}},
     .clears = 5},
};

// The bars move by reactions alone, so there is no movers entry.
constexpr LevelScript script = {
    .pads = pads,
    .reactions = reactions,
    .streaming = {.lastPartition = 3, .window = kIllusionCheckpointWindow},
    .mirrorEnd = {178},
};

}  // namespace

const behaviours::LevelScript& IllusionScript15() {
    return script;
}

}  // namespace game::scripts
