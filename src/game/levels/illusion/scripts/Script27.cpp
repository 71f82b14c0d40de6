// Level 27: two lifts that switches riding on them raise and push across, and a hidden pad down.

#include "game/levels/illusion/scripts/IllusionScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

constexpr float kWall = kWallPadReach;

// Pad 0 gives flag 0 as true and pad 1 gives it as false; the WallFollow in first names the same
// index. Pad 2 lands the twin at x 108 with its wall point at x 92, the mirror about x 100 (200 -
// 108), and 109.5 - 3.5 gives the landing's z of 106. Pad 3 must be shown, so its hop waits for
// the Show reaction below.
constexpr PadHop chain[] = {
    {.pad = 0,
     .to = {92, 8, 50},
     .carrierFlag = {0, true},
     .reach = kWall,
     .wall = OntoWall(kFlatWall, {92, 8, 50}, {0, 0, 0.5f})},
    {.pad = 1,
     .to = {95, 8, 72},
     .carrierFlag = {0, false},
     .reach = kWall,
     .wall = OntoWall(kFlatWall, {95, 8, 72}, {0, 0, 0.5f})},
    // Flag 1 stays set to the end of the level.
    {.pad = 2,
     .to = {108, 8, 106},
     .carrierFlag = {1, true},
     .figure = Figure::Twin,
     .reach = kWall,
     .wall = OntoWall(kFlatWall, {92, 8, 109.5f}, {0, 0, -3.5f})},
    {.pad = 3, .to = {95, 0, 129}, .reach = kWall, .onlyIf = PadShown(3), .wall = kOffWall},
};
constexpr PadBlock pads[] = {{.gate = Always(), .chain = chain}};

// An axis named in keep is left alone, and the 0 written for it is a filler. So one reaction can
// push a lift to x 96 while another moves it between heights 8 and 12. Without the masks each
// would spoil the other's axis, pulling the lift to y 0 or x 0.
constexpr Reaction reactions[] = {
    {.gate = Built(1),
     .when = On(0),
     .action =
         Pose{.object = Carrier(0), .target = {.to = Point{96, 0, 49.5f}, .keep = kKeepY}, .k = kToggleEase}},
    {.gate = Built(1),
     .when = Turned(0),
     .action = TwoWay{.object = Carrier(0),
                      .on = {.to = Point{0, 12, 49.5f}, .keep = kKeepX},
                      .off = {.to = Point{0, 8, 49.5f}, .keep = kKeepX}}},
    {.gate = Built(2), .when = On(1), .action = Show{.object = PadObject(3)}},
    {.gate = Built(2),
     .when = Turned(1),
     .action = TwoWay{.object = Carrier(1),
                      .on = {.to = Point{0, 12, 109.5f}, .keep = kKeepX},
                      .off = {.to = Point{0, 8, 109.5f}, .keep = kKeepX}}},
    {.gate = Built(2),
     .when = Turned(2),
     .action = TwoWay{.object = Carrier(1),
                      .on = {.to = Point{96, 0, 109.5f}, .keep = kKeepY},
                      .off = {.to = Point{92, 0, 109.5f}, .keep = kKeepY}}},
};

constexpr Mover first[] = {WallFollow{.object = 0, .flag = 0, .copy = CopyKind::LocalPosition}};
// Flag 2 is the drift's own. The pads use 0 and 1, and sharing one would tie the drift to a hop.
constexpr Mover second[] = {
    WallFollow{.object = 1, .flag = 1, .copy = CopyKind::LocalPose},
    Spin{.object = 2, .axis = SpinAxis::Up, .speed = 60},
    Drift{.object = 2, .axis = Axis::Z, .low = 81, .high = 87, .flag = 2, .speed = 2},
};
constexpr MoverBlock movers[] = {{.gate = Built(1), .movers = first}, {.gate = Built(2), .movers = second}};

constexpr LightSpot lights[] = {
    {LightChange::Dim, {95, 0, 35}},
    {LightChange::Restore, {95, 0, 129}},
};

constexpr LevelScript script = {
    .pads = pads,
    .reactions = reactions,
    .movers = movers,
    .streaming = {.lastPartition = 2, .window = kIllusionCheckpointWindow},
    .lights = lights,
    .mirrorEnd = {142},
};

}  // namespace

const behaviours::LevelScript& IllusionScript27() {
    return script;
}

}  // namespace game::scripts
