// Level 22: from side wall to side wall past spinning posts, a folding panel with a shuttling ring, and
// rings that rise and sink against each other.

#include "game/levels/illusion/scripts/IllusionScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

constexpr float kWall = kWallPadReach;

// Pad 2 raises flag 0 as the figures land on the folding panel, and pad 3 lowers it as they leave;
// left up, the panel would go on turning them. For the twin's hops the wall point is the mirror
// image of the landing: x 106 gives 94.
constexpr PadHop chain[] = {
    {.pad = 0, .to = {92.5f, 8, 46}, .reach = kWall, .wall = OntoWall(kSideWall, {92.5f, 8, 46})},
    {.pad = 1,
     .to = {106, 8, 86},
     .figure = Figure::Twin,
     .reach = kWall,
     .wall = OntoWall(kSideWall, {94, 8, 86})},
    {.pad = 2,
     .to = {96, 8, 118},
     .carrierFlag = {0, true},
     .reach = kWall,
     .wall = OntoWall(kSideWall, {96, 8, 118})},
    {.pad = 3,
     .to = {106, 8, 146},
     .carrierFlag = {0, false},
     .figure = Figure::Twin,
     .reach = kWall,
     .wall = OntoWall(kSideWall, {94, 8, 146})},
    {.pad = 4, .to = {92, 8, 176}, .reach = kWall, .wall = OntoWall(kSideWall, {92, 8, 176})},
    {.pad = 5, .to = {95, 0, 214}, .reach = kWall, .wall = kOffWall},
};
constexpr PadBlock pads[] = {{.gate = Always(), .chain = chain}};

// Carrier 2 is the panel that WallFollow copies from, so figures standing on it turn as it folds.
// Carrier 3 folds with it but has no follower.
constexpr Reaction reactions[] = {
    {.gate = Built(2),
     .when = On(0),
     .action = Pose{.object = Carrier(2), .target = {.rotation = Angles{0, 0, 0}}}},
    {.gate = Built(2),
     .when = On(0),
     .action = Pose{.object = Carrier(3), .target = {.rotation = Angles{0, 0, 0}}}},
};

constexpr Mover posts[] = {
    Spin{.object = 0, .axis = SpinAxis::Left, .speed = -75},
    Spin{.object = 1, .axis = SpinAxis::Left, .speed = 75},
};
// Object 6 has two movers that don't clash: one turns it, the other shifts its x. The line fixes y
// 9.5 and z 123, while x runs from 97 to 100. With flag 1 set it heads for 100.1, just past the
// bound, and with it clear for 96.9.
constexpr Mover panel[] = {
    Spin{.object = 4, .axis = SpinAxis::Up, .speed = 60},
    Spin{.object = 5, .axis = SpinAxis::Up, .speed = 60},
    WallFollow{.object = 2, .flag = 0, .copy = CopyKind::WorldRotation},
    Spin{.object = 6, .axis = SpinAxis::Up, .speed = 75},
    Shuttle{.object = 6,
            .axis = Axis::X,
            .low = 97,
            .high = 100,
            .line = {0, 9.5f, 123},
            .flag = 1,
            .setTarget = 100.1f,
            .clearTarget = 96.9f,
            .k = 0.71f},
};
// Object 7 leads between heights 6 and 10 while object 8 does the reverse on the twin's half, so
// their end heights add up to 16. The end places put both back in step at each turn.
constexpr GroupMember rings[] = {
    {.object = 7,
     .atHigh = {95, 10, 150},
     .atLow = {95, 6, 150},
     .toWhenSet = {95, 10.1f, 150},
     .toWhenClear = {95, 5.9f, 150}},
    {.object = 8,
     .atHigh = {105, 6, 159},
     .atLow = {105, 10, 159},
     .toWhenSet = {105, 5.9f, 159},
     .toWhenClear = {105, 10.1f, 159}},
};
// Each flag has one job across the level: 0 for the panel's riders, 1 for the shuttling ring, 2
// for this pair.
constexpr Mover end[] = {
    ShuttleGroup{.axis = Axis::Y, .low = 6, .high = 10, .flag = 2, .k = 0.71f, .members = rings},
    Spin{.object = 9, .axis = SpinAxis::Up, .speed = 30},
    Spin{.object = 10, .axis = SpinAxis::Up, .speed = -30},
};
constexpr MoverBlock movers[] = {
    {.gate = Built(1), .movers = posts},
    {.gate = Built(2), .movers = panel},
    {.gate = Built(3), .movers = end},
};

// Restore matches the landing of pad 5, the hop off the walls.
constexpr LightSpot lights[] = {
    {LightChange::Dim, {95, 0, 35}},
    {LightChange::Restore, {95, 0, 214}},
};

constexpr LevelScript script = {
    .pads = pads,
    .reactions = reactions,
    .movers = movers,
    .streaming = {.lastPartition = 3, .window = kIllusionCheckpointWindow},
    .lights = lights,
    .mirrorEnd = {227},
};

}  // namespace

const behaviours::LevelScript& IllusionScript22() {
    return script;
}

}  // namespace game::scripts
