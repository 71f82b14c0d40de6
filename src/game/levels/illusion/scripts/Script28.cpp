// Level 28: a turntable that carries both figures the length of the course, turning as it goes, and lifts
// them at the end; on it they are steered as on the ground.

#include "game/levels/illusion/scripts/IllusionScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

constexpr float kWall = kWallPadReach;

// Flag 0 stays set to the end of the level.
constexpr PadHop chain[] = {
    {.pad = 0,
     .to = {95, 8.5f, 50.5f},
     .carrierFlag = {0, true},
     .reach = kWall,
     .wall = OntoWall(kFlatWall, {95, 7.5f, 53}, {0, 0.5f, -2.5f}),
     .worldSteering = true},
    {.pad = 1, .to = {105, 0, 267}, .figure = Figure::Twin, .reach = kWall, .wall = kOffWall},
};
constexpr PadBlock pads[] = {{.gate = Always(), .chain = chain}};

constexpr Reaction reactions[] = {
    {.gate = Built(1),
     .when = On(0),
     .action = Travel{.object = Carrier(0),
                      .endZ = 250,
                      .faster = 120,
                      .speed = 2,
                      .fastSpeed = 2.5f,
                      .spin = SpinAxis::Up,
                      .turn = -60,
                      .fastTurn = -60,
                      .end = {95, 0, 250},
                      .keep = kKeepY}},
    {.gate = Built(2),
     .when = On(1),
     .action = Pose{.object = Carrier(0), .target = {.to = Point{95, 12, 250}}, .k = kToggleEase}},
};

constexpr Mover turntable[] = {
    TwinSurface{.object = 1, .of = 0, .flag = 0, .kind = TwinKind::Turntable},
    WallFollow{.object = 0, .flag = 0, .copy = CopyKind::WorldPose},
};
constexpr Mover later[] = {
    Spin{.object = 2, .axis = SpinAxis::Up, .speed = -90},
    Spin{.object = 3, .axis = SpinAxis::Up, .speed = -90},
    Spin{.object = 4, .axis = SpinAxis::Up, .speed = 90},
    Spin{.object = 5, .axis = SpinAxis::Forward, .speed = 60},
};
constexpr MoverBlock movers[] = {{.gate = Built(1), .movers = turntable},
                                 {.gate = Built(2), .movers = later}};

constexpr LightSpot lights[] = {
    {LightChange::Dim, {95, 0, 35}},
    {LightChange::Restore, {95, 0, 267}},
};

constexpr LevelScript script = {
    .pads = pads,
    .reactions = reactions,
    .movers = movers,
    .streaming = {.lastPartition = 2, .window = kIllusionCheckpointWindow},
    .lights = lights,
    .mirrorEnd = {280},
};

}  // namespace

const behaviours::LevelScript& IllusionScript28() {
    return script;
}

}  // namespace game::scripts
