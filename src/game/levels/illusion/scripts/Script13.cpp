// Level 13: a swinging bar at the start, bars that part and fold into a lane, and a block that three switches
// send on one after another.

#include "game/levels/illusion/scripts/IllusionScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

constexpr PadHop chain[] = {{.pad = 0, .to = {95, 0, 168}}};
constexpr PadBlock pads[] = {{.gate = Built(2), .chain = chain}};

// Between yaw 90 and yaw 0; with the flag set it heads for 0.
constexpr Mover swing[] = {
    Swing{.object = 0, .nearEnd = {0, 90, 0}, .farEnd = {0, 0, 0}, .window = 1, .flag = 0, .k = 1.43f},
};
constexpr MoverBlock movers[] = {{.gate = Built(0), .movers = swing}};

constexpr Reaction reactions[] = {
    {.gate = Built(0), .when = On(0), .action = Pose{.object = Carrier(1), .target = {.yaw = -90}}},
    // The four bars round (94.5, 63) move apart.
    {.gate = Built(1),
     .when = On(1),
     .action = Pose{.object = Carrier(2), .target = {.to = Point{98, 1, 67}}}},
    {.gate = Built(1),
     .when = On(1),
     .action = Pose{.object = Carrier(3), .target = {.to = Point{92.5f, 1, 69.5f}}}},
    {.gate = Built(1),
     .when = On(1),
     .action = Pose{.object = Carrier(4), .target = {.to = Point{92, 1, 59}}}},
    {.gate = Built(1),
     .when = On(1),
     .action = Pose{.object = Carrier(5), .target = {.to = Point{96.5f, 1, 56.5f}}}},
    {.gate = Built(1),
     .when = On(2),
     .action = Pose{.object = Carrier(6), .target = {.to = Point{93, 1, 104}, .yaw = 0, .stretch = 6}}},
    {.gate = Built(1),
     .when = On(2),
     .action = Pose{.object = Carrier(7), .target = {.to = Point{97, 1, 94}, .yaw = 0, .stretch = 6}}},
    {.gate = Built(1),
     .when = On(2),
     .action = Pose{.object = Carrier(8), .target = {.to = Point{105, 1, 99}, .yaw = 45, .stretch = 6}}},
    {.gate = Built(1),
     .when = On(2),
     .action = Pose{.object = Carrier(9), .target = {.to = Point{105, 1, 99}, .yaw = -45, .stretch = 6}}},
    // One block, three switches in a row: it follows the last one pressed.
    {.gate = Built(2),
     .when = On(3),
     .action = Pose{.object = Carrier(10), .target = {.to = Point{96, 1, 135}}}},
    {.gate = Built(2),
     .when = On(4),
     .action = Pose{.object = Carrier(10), .target = {.to = Point{94, 1, 150}}},
     .clears = 3},
    {.gate = Built(2),
     .when = On(5),
     .action = Pose{.object = Carrier(10), .target = {.to = Point{94, -20, 150}}},
     .clears = 4},
};

constexpr LevelScript script = {
    .pads = pads,
    .reactions = reactions,
    .movers = movers,
    .streaming = {.lastPartition = 3, .window = kIllusionCheckpointWindow},
    .mirrorEnd = {178},
};

}  // namespace

const behaviours::LevelScript& IllusionScript13() {
    return script;
}

}  // namespace game::scripts
