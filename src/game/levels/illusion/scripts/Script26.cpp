// Level 26: two platforms that tip under her weight, each turned round by a switch, and a quad of
// energies opening and closing between them.

#include "game/levels/illusion/scripts/IllusionScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

constexpr float kWall = kWallPadReach;

constexpr PadHop chain[] = {
    {.pad = 0,
     .to = {107.4588f, 8.5f, 49.8237f},
     .carrierFlag = {0, true},
     .figure = Figure::Twin,
     .reach = kWall,
     .wall = OntoWall(kTurnedFlatWall, {95, 8, 59}, {0, 0.5f, -9})},
    {.pad = 1,
     .to = {95, 8, 83},
     .carrierFlag = {0, false},
     .reach = kWall,
     .wall = OntoWall(kFlatWall, {95, 8, 83})},
    // Flag 1 stays set to the end of the level.
    {.pad = 2,
     .to = {106.4929f, 8, 116.0649f},
     .carrierFlag = {1, true},
     .figure = Figure::Twin,
     .reach = kWall,
     .wall = OntoWall(kTurnedSideWall, {95, 8, 125.5f}, {0, 0.5f, -9})},
    {.pad = 3, .to = {105, 0, 149}, .figure = Figure::Twin, .reach = kWall, .wall = kOffWall},
};
constexpr PadBlock pads[] = {{.gate = Always(), .chain = chain}};

// The switches turn the platforms' heading round and leave their tilt alone.
constexpr Reaction reactions[] = {
    {.gate = Built(1),
     .when = On(0),
     .action =
         Pose{
             .object = Carrier(1), .target = {.rotation = Angles{0, -15, 0}, .keepPitch = true}, .k = 1.43f}},
    {.gate = Built(2),
     .when = On(1),
     .action = Pose{.object = Carrier(2),
                    .target = {.rotation = Angles{0, -15, -90}, .keepPitch = true},
                    .k = 1.43f}},
};

// The wall point takes the platform's pose before this frame's tilt. On the first platform her weight
// comes back as she steps on.
constexpr Mover first[] = {
    Spin{.object = 0, .axis = SpinAxis::Forward, .speed = 60},
    WallFollow{.object = 1, .flag = 0, .copy = CopyKind::WorldRotation},
    Leaning{.object = 1, .flag = 0, .centre = 59, .from = 49.4f, .to = 69.6f, .roll = 0, .gravity = true},
};
constexpr GroupMember quad[] = {
    {.object = 3,
     .atHigh = {94.5f, 9, 88},
     .atLow = {92.5f, 9, 88},
     .toWhenSet = {92.4f, 9, 88},
     .toWhenClear = {94.6f, 9, 88}},
    {.object = 4,
     .atHigh = {95.5f, 9, 88},
     .atLow = {97.5f, 9, 88},
     .toWhenSet = {97.6f, 9, 88},
     .toWhenClear = {95.4f, 9, 88}},
    {.object = 5,
     .atHigh = {105, 11.5f, 96},
     .atLow = {105, 9.5f, 96},
     .toWhenSet = {105, 9.4f, 96},
     .toWhenClear = {105, 11.6f, 96}},
    {.object = 6,
     .atHigh = {105, 6.5f, 96},
     .atLow = {105, 8.5f, 96},
     .toWhenSet = {105, 8.6f, 96},
     .toWhenClear = {105, 6.4f, 96}},
};
constexpr Mover second[] = {
    WallFollow{.object = 2, .flag = 1, .copy = CopyKind::WorldRotation},
    Leaning{.object = 2, .flag = 1, .centre = 125.5f, .from = 116, .to = 135, .roll = -90},
    ShuttleGroup{.axis = Axis::X, .low = 92.5f, .high = 94.5f, .flag = 2, .k = kSwitchEase, .members = quad},
    Spin{.object = 7, .axis = SpinAxis::Up, .speed = 75},
};
constexpr MoverBlock movers[] = {{.gate = Built(1), .movers = first}, {.gate = Built(2), .movers = second}};

constexpr LightSpot lights[] = {
    {LightChange::Dim, {95, 0, 35}},
    {LightChange::Restore, {95, 0, 149}},
};

constexpr LevelScript script = {
    .pads = pads,
    .reactions = reactions,
    .movers = movers,
    .streaming = {.lastPartition = 2, .window = kIllusionCheckpointWindow},
    .lights = lights,
    .mirrorEnd = {162},
};

}  // namespace

const behaviours::LevelScript& IllusionScript26() {
    return script;
}

}  // namespace game::scripts
