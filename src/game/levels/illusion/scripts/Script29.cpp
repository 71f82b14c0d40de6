// Level 29: a side wall that slides to the middle, then a roller that carries both figures down the course,
// rocking them as it rolls, past shuttling energies.

#include "game/levels/illusion/scripts/IllusionScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

constexpr float kWall = kWallPadReach;

// The wall point's base plus its offset must meet the landing: for pad 0, z 57.5 - 7.5 gives 50.
// The hops off a wall, pads 1 and 3, clear the flag that the hop before them set, so the wall
// point stops following that carrier.
constexpr PadHop chain[] = {
    {.pad = 0,
     .to = {92, 8, 50},
     .carrierFlag = {0, true},
     .reach = kWall,
     .wall = OntoWall(kSideWall, {92, 8, 57.5f}, {0, 0.5f, -7.5f})},
    {.pad = 1, .to = {105, 8, 80}, .carrierFlag = {0, false}, .figure = Figure::Twin, .wall = kOffWall},
    {.pad = 2,
     .to = {95, 8.5f, 114},
     .carrierFlag = {1, true},
     .reach = kWall,
     .wall = OntoWall(kFlatWall, {95, 8, 114}, {0, 0.5f, 0})},
    {.pad = 3, .to = {105, 0, 265}, .carrierFlag = {1, false}, .figure = Figure::Twin, .wall = kOffWall},
};
constexpr PadBlock pads[] = {{.gate = Always(), .chain = chain}};

// The slide ends at x 95 and keeps y 8 and z 57.5, the base of pad 0's wall point, so the wall
// moves sideways alone. The roller's run from z 114 to 250 changes pace at 164: 50 units at 2.5,
// then 86 at 3. Its turn goes from 36 to 40 degrees per unit (90 / 2.5, 120 / 3), so the roll is
// not locked to the distance. Keep endZ and the z of end equal.
constexpr Reaction reactions[] = {
    {.gate = Built(1),
     .when = On(0),
     .action = Pose{.object = Carrier(0), .target = {.to = Point{95, 8, 57.5f}}, .k = kToggleEase}},
    {.gate = Built(2),
     .when = On(1),
     .action = Travel{.object = Carrier(1),
                      .endZ = 250,
                      .faster = 164,
                      .speed = 2.5f,
                      .fastSpeed = 3,
                      .spin = SpinAxis::Right,
                      .turn = 90,
                      .fastTurn = 120,
                      .end = {95, 8, 250}}},
};

// Position is enough here, since the reaction on this wall gives it no rotation.
constexpr Mover wall[] = {WallFollow{.object = 0, .flag = 0, .copy = CopyKind::LocalPosition}};
// The wall point takes the roller's turn as well as its place, so the figures on it rock as it rolls.
constexpr Mover roller[] = {
    Shuttle{.object = 3,
            .axis = Axis::X,
            .low = 92,
            .high = 98,
            .line = {0, 9, 89.5f},
            .flag = 2,
            .setTarget = 91.9f,
            .clearTarget = 98.1f,
            .k = kSwitchEase},
    Shuttle{.object = 4,
            .axis = Axis::Z,
            .low = 86.5f,
            .high = 92.5f,
            .line = {105, 9, 0},
            .flag = 3,
            .setTarget = 86.4f,
            .clearTarget = 92.6f,
            .k = kSwitchEase},
    TwinSurface{.object = 2, .of = 1, .flag = 1, .kind = TwinKind::Roller},
    WallFollow{.object = 1, .flag = 1, .copy = CopyKind::WorldPose},
    Spin{.object = 5, .axis = SpinAxis::Up, .speed = 60},
    Spin{.object = 6, .axis = SpinAxis::Up, .speed = 60},
};
// The shuttles in roller have flags 2 and 3 to themselves, because the pads write 0 and 1.
constexpr MoverBlock movers[] = {{.gate = Built(1), .movers = wall}, {.gate = Built(2), .movers = roller}};

constexpr LightSpot lights[] = {
    {LightChange::Dim, {95, 0, 35}},
    {LightChange::Restore, {95, 0, 265}},
};

// The mirror ends 13 past the last landing, 265 + 13, so a moved finish needs both numbers
// changed.
constexpr LevelScript script = {
    .pads = pads,
    .reactions = reactions,
    .movers = movers,
    .streaming = {.lastPartition = 2, .window = kIllusionCheckpointWindow},
    .lights = lights,
    .mirrorEnd = {278},
};

}  // namespace

const behaviours::LevelScript& IllusionScript29() {
    return script;
}

}  // namespace game::scripts
