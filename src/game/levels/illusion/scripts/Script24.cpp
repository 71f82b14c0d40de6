// Level 24: a beam the switch turns onto its side, bringing out the wall that opens the twin's pad, and
// two long rockers.

#include "game/levels/illusion/scripts/IllusionScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

constexpr float kWall = kWallPadReach;

// The rider flag passes from 1 to 2 to 4 as the figures go from object 2 to 4 to 5, and pad 3
// lowers the last. Pad 1 stays shut until switch 0 has shown carrier 3. On pad 2 the wall point
// and its offset add up to the landing: z 142 - 14 = 128.
constexpr PadHop chain[] = {
    {.pad = 0,
     .to = {95, 8, 46},
     .carrierFlag = {1, true},
     .reach = kWall,
     .wall = OntoWall(kFlatWall, {95, 8, 46}, {0, 0.5f, 0})},
    {.pad = 1,
     .to = {105, 8, 85},
     .carrierFlag = {1, false},
     .figure = Figure::Twin,
     .reach = kWall,
     .onlyIf = CarrierShown(3),
     .secondFlag = {2, true},
     .wall = OntoWall(kFlatWall, {95, 8, 85}, {0, 0.5f, 0})},
    {.pad = 2,
     .to = {95, 8, 128},
     .carrierFlag = {2, false},
     .reach = kWall,
     .secondFlag = {4, true},
     .wall = OntoWall(kSideWall, {95, 8, 142}, {0, 0.5f, -14})},
    {.pad = 3,
     .to = {105, 0, 171},
     .carrierFlag = {4, false},
     .figure = Figure::Twin,
     .reach = kWall,
     .wall = kOffWall},
};
constexpr PadBlock pads[] = {{.gate = Always(), .chain = chain}};

// One switch does both jobs, so the beam is sent onto its side by the same press that opens pad 1.
constexpr Reaction reactions[] = {
    {.gate = Built(1), .when = On(0), .action = Show{.object = Carrier(3)}},
    {.gate = Built(1),
     .when = On(0),
     .action = Pose{.object = Carrier(2), .target = {.rotation = Angles{0, 0, -90}}}},
};

// Object 0 leads between 9.5 and 12.5, and object 1 takes the opposite height, so the end heights
// add up to 22.
constexpr GroupMember pair[] = {
    {.object = 0,
     .atHigh = {105, 12.5f, 51},
     .atLow = {105, 9.5f, 51},
     .toWhenSet = {105, 12.6f, 51},
     .toWhenClear = {105, 9.4f, 51}},
    {.object = 1,
     .atHigh = {95, 9.5f, 55},
     .atLow = {95, 12.5f, 55},
     .toWhenSet = {95, 9.4f, 55},
     .toWhenClear = {95, 12.6f, 55}},
};
constexpr Mover beam[] = {
    ShuttleGroup{.axis = Axis::Y, .low = 9.5f, .high = 12.5f, .flag = 0, .k = 1.43f, .members = pair},
    WallFollow{.object = 2, .flag = 1, .copy = CopyKind::WorldRotation},
};
// Angles run from 0 to 360, so down 350 means -10 and object 4 rocks through 20 degrees about
// level; object 5 rocks 15 each way, rolled onto its side. Flags 3 and 5 belong to the rocking, 2
// and 4 to the riders, so the numbers must not be shared.
constexpr Mover rockers[] = {
    Rocker{.object = 4, .up = 10, .down = 350, .roll = 0, .flag = 3},
    WallFollow{.object = 4, .flag = 2, .copy = CopyKind::WorldRotation},
    Rocker{.object = 5, .up = 15, .down = 345, .roll = -90, .flag = 5},
    WallFollow{.object = 5, .flag = 4, .copy = CopyKind::WorldRotation},
};
constexpr MoverBlock movers[] = {{.gate = Built(1), .movers = beam}, {.gate = Built(2), .movers = rockers}};

// Pad 3 lands the twin at x 105, so her restoring spot is the mirror image, x 95.
constexpr LightSpot lights[] = {
    {LightChange::Dim, {105, 0, 35}, Figure::Twin},
    {LightChange::Restore, {95, 0, 171}},
};

constexpr LevelScript script = {
    .pads = pads,
    .reactions = reactions,
    .movers = movers,
    .streaming = {.lastPartition = 2, .window = kIllusionCheckpointWindow},
    .lights = lights,
    .mirrorEnd = {185},
};

}  // namespace

const behaviours::LevelScript& IllusionScript24() {
    return script;
}

}  // namespace game::scripts
