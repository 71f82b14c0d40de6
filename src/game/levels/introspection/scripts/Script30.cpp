// Level 30, the boss: a raised bridge, two plates that tilt, walls that sink when the cubes' switches go,
// spinning groups and rollers, a flight of pads round the top, and a heavy block that the puzzle tips over.

#include "game/levels/introspection/scripts/LaterScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

// Pads 3 to 8 land at y 25 and circle the top slowly before pad 9 drops to the ground. Pads 6 and
// 7 bow outwards, x going from -6 to -21 and back, and are the slow ones that do not force the
// camera.
constexpr PadHop chain[] = {
    {.pad = 0, .to = {43, 9, 53}},
    {.pad = 1, .to = {35, 0, 52}},
    {.pad = 2, .to = {21, 11, 75.5f}},
    {.pad = 3, .to = {24, 25, 132}, .speed = kSlowPadSpeed, .forceCamera = true},
    {.pad = 4, .to = {-6, 25, 132}, .speed = kSlowPadSpeed, .forceCamera = true},
    {.pad = 5, .to = {-6, 25, 102}, .speed = kSlowPadSpeed, .forceCamera = true},
    {.pad = 6, .to = {-21, 25, 72}, .speed = kSlowPadSpeed},
    {.pad = 7, .to = {-6, 25, 42}, .speed = kSlowPadSpeed},
    {.pad = 8, .to = {40, 25, 42}, .speed = kSlowPadSpeed, .forceCamera = true},
    {.pad = 9, .to = {40, 0, 70}, .forceCamera = true},
};
constexpr PadBlock pads[] = {{.gate = Always(), .chain = chain}};

// A turn is given as a whole rotation, so carrier 4 repeats its yaw of 180; with that, the same
// roll of -45 tilts it the opposite way to carrier 3. The last two rows sink carriers 0 and 1 to y
// -100 and keep their x and z.
constexpr LaterReaction reactions[] = {
    {.gate = Built(1),
     .when = OnSwitch(0),
     .action = SlideLocal{.object = BridgeGroup(0), .to = {21, 2.75f, 30}}},
    {.gate = Built(1), .when = OnSwitch(1), .action = TurnTo{.object = Carrier(3), .to = {0, 0, -45}}},
    {.gate = Built(1), .when = OnSwitch(2), .action = TurnTo{.object = Carrier(4), .to = {0, 180, -45}}},
    {.gate = Built(1),
     .when = OnSwitch(3),
     .action = SlideLocal{.object = Carrier(0), .to = {21, -100, 45.5f}}},
    {.gate = Built(1), .when = OnSwitch(4), .action = SlideLocal{.object = Carrier(1), .to = {21, -100, 47}}},
};

// Groups 2 and 3 turn against each other, and of the single objects 8 alone runs backwards.
constexpr LaterMover spinning[] = {
    SpinGroup{.group = 2, .speed = 60}, SpinGroup{.group = 3, .speed = -60}, Spin{.object = 5, .speed = 60},
    Spin{.object = 6, .speed = 60},     Spin{.object = 7, .speed = 60},      Spin{.object = 8, .speed = -60},
    Spin{.object = 9, .speed = 60},
};
constexpr LaterMoverBlock movers[] = {{.gate = Always(), .movers = spinning}};

constexpr Release nearSwitch[] = {{.content = Content::Switch, .at = {35, 1, 40}}};
constexpr Release farSwitch[] = {{.content = Content::Switch, .at = {47, 6.5f, 50}}};
constexpr CubeRelease cubeRows[] = {
    {.cube = 0, .flag = 0, .contents = nearSwitch},
    {.cube = 1, .flag = 1, .contents = farSwitch},
};
constexpr CubeGroup cubes[] = {{.placeIn = 1, .cubes = cubeRows}};

constexpr int parked[] = {0, 1};
// The second zone reads switch 3 and also asks for five switches, the number the reactions use (0
// to 4). Two of the level's switches come out of cubes, so the list can be shorter at first.
constexpr CameraZone camera[] = {
    {.at = {21, 0, 37}, .state = 1},
    {.at = {21, 0, 46},
     .state = 3,
     .when = {.test = LaterTest::On, .index = 3, .minSwitches = 5},
     .parksGroups = parked},
};

// The spots work in pairs, each Dim followed by its Restore. The first pair lies either side of
// the bridge's place at z 30, and the last Restore is the landing of pad 9, so it must move with
// that pad.
constexpr LightSpot lights[] = {
    {LightChange::Dim, {21, 0, 23}},
    {LightChange::Restore, {21, 0, 37}},
    {LightChange::Dim, {35, 0, 47}},
    {LightChange::Restore, {40, 0, 70}},
};

// Pads and puzzle are open from the start, and no streaming row is given, unlike the levels that
// build partition after partition.
constexpr LaterScript script = {
    .shared =
        {.pads = pads,
         .puzzle = {.kind = RewardKind::EndlessTurn, .gate = Always(), .carrier = 2, .turnTo = {80, 0, -15}},
         .lights = lights},
    .reactions = reactions,
    .movers = movers,
    .cubes = cubes,
    .camera = camera,
};

}  // namespace

const behaviours::LaterScript& Script30() {
    return script;
}

}  // namespace game::scripts
