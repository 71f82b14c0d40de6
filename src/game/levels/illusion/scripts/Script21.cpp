// Level 21: onto the side walls and along them, two wall panels that fold flat, and down again.

#include "game/levels/illusion/scripts/IllusionScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

// The last hop needs this reach as well, since the figures are still on a wall when they come to
// pad 3.
constexpr float kWall = kWallPadReach;

// Wall points are given on her side even when the hop is the twin's: x 107.9 becomes 200 - 107.9 =
// 92.1. Change both together. Pad 2 also raises flag 0, which makes the folding panel, object 0,
// carry the figures.
constexpr PadHop chain[] = {
    {.pad = 0, .to = {92.5f, 5, 45}, .reach = kWall, .wall = OntoWall(kSideWall, {92.5f, 5, 45})},
    {.pad = 1,
     .to = {107.9f, 8, 71},
     .figure = Figure::Twin,
     .reach = kWall,
     .wall = OntoWall(kSideWall, {92.1f, 8, 71})},
    {.pad = 2,
     .to = {106.9f, 6, 126},
     .carrierFlag = {0, true},
     .figure = Figure::Twin,
     .reach = kWall,
     .wall = OntoWall(kSideWall, {93.1f, 6, 126})},
    {.pad = 3, .to = {97, 0, 164}, .reach = kWall, .wall = kOffWall},
};
constexpr PadBlock pads[] = {{.gate = Always(), .chain = chain}};

// All three angles are given, not just a yaw, because a wall panel has to roll to lie flat. Both
// panels fold on the same switch.
constexpr Reaction reactions[] = {
    {.gate = Built(2),
     .when = On(0),
     .action = Pose{.object = Carrier(0), .target = {.rotation = Angles{0, 0, 0}}}},
    {.gate = Built(2),
     .when = On(0),
     .action = Pose{.object = Carrier(1), .target = {.rotation = Angles{0, 0, 0}}}},
};

// The folding panel carries the figures standing on it.
constexpr Mover panels[] = {
    WallFollow{.object = 0, .flag = 0, .copy = CopyKind::WorldRotation},
    Spin{.object = 2, .axis = SpinAxis::Forward, .speed = -60},
    Spin{.object = 3, .axis = SpinAxis::Forward, .speed = 60},
};
constexpr MoverBlock movers[] = {{.gate = Built(2), .movers = panels}};

// The light comes back at the very point where pad 3 sets her down.
constexpr LightSpot lights[] = {
    {LightChange::Dim, {95, 0, 35}},
    {LightChange::Restore, {97, 0, 164}},
};

constexpr LevelScript script = {
    .pads = pads,
    .reactions = reactions,
    .movers = movers,
    .streaming = {.lastPartition = 2, .window = kIllusionCheckpointWindow},
    .lights = lights,
    .mirrorEnd = {178},
};

}  // namespace

const behaviours::LevelScript& IllusionScript21() {
    return script;
}

}  // namespace game::scripts
