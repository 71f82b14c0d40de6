// Level 26: a platform that leans as she walks along it, an upper floor she is held to, pads that take her
// up and down between the floors, and three switches whose place tells which blocks they move.

#include "game/levels/introspection/scripts/LaterScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

constexpr PadHop p0[] = {{.pad = 0, .to = {21, 0, 41}}};
constexpr PadHop p1[] = {{.pad = 1, .to = {21, 8.167963f, 53.46364f}}};
constexpr PadHop p2[] = {
    {.pad = 2, .to = {35, 7, 64}}, {.pad = 3, .to = {21, 7, 57}},  {.pad = 4, .to = {21, 7, 78}},
    {.pad = 5, .to = {35, 7, 64}}, {.pad = 6, .to = {21, 7, 120}},
};
// Up to the upper floor and back down; each says which floor's height cap holds.
constexpr PadHop floors[] = {
    {.pad = 7, .to = {10, 9, 124}, .carrierFlag = {.index = 0, .value = true}},
    {.pad = 8, .to = {21, 7, 121}, .carrierFlag = {.index = 0, .value = false}},
    {.pad = 9, .to = {32, 9, 124}, .carrierFlag = {.index = 0, .value = true}},
    {.pad = 10, .to = {21, 7, 121}, .carrierFlag = {.index = 0, .value = false}},
};
constexpr PadHop p4[] = {
    {.pad = 11, .to = {21, 7, 173}},
    {.pad = 12, .to = {6, 7, 213}},
    {.pad = 13, .to = {8.5f, 7, 222}, .speed = kSlowPadSpeed},
    {.pad = 14, .to = {36, 7, 252}, .speed = kSlowPadSpeed},
    {.pad = 15, .to = {33.5f, 7, 261}, .speed = kSlowPadSpeed},
    {.pad = 16, .to = {6, 7, 291}, .speed = kSlowPadSpeed},
    {.pad = 17, .to = {8.5f, 7, 300}, .speed = kSlowPadSpeed},
    {.pad = 18, .to = {21, 0, 330}},
};
constexpr PadBlock pads[] = {
    {.gate = Built(0), .chain = p0}, {.gate = Built(1), .chain = p1},
    {.gate = Built(2), .chain = p2}, {.gate = BuiltNoFlight(3), .chain = floors},
    {.gate = Built(4), .chain = p4},
};

// A switch on the left of the near side moves block 5, one on its right block 6, one beyond z 130 blocks
// 3 and 4, which stay in the middle while 6 and 5 have not yet moved out of their way.
constexpr Spot kNearLeft = {.xTo = 21, .zTo = 130};
constexpr Spot kNearRight = {.xFrom = 21, .zTo = 130};
constexpr Spot kFar = {.zFrom = 130};
constexpr When At(int i, Spot spot) {
    return {.test = LaterTest::On, .index = i, .spot = spot};
}
constexpr When AtWhile(int i, int carrier, Test test) {
    return {.test = LaterTest::On, .index = i, .spot = kFar, .guardCarrier = carrier, .guard = test};
}
/// Row `row` of the six that every one of the three switches runs.
constexpr LaterReaction Routed(int i, int row) {
    switch (row) {
        case 0:
            return {
                .gate = Built(3), .when = At(i, kNearLeft), .action = SlideLocal{Carrier(5), {18, 8, 140}}};
        case 1:
            return {
                .gate = Built(3), .when = At(i, kNearRight), .action = SlideLocal{Carrier(6), {24, 8, 131}}};
        case 2:
            return {.gate = Built(3), .when = At(i, kFar), .action = SlideLocal{Carrier(3), {28, 8, 135}}};
        case 3:
            return {.gate = Built(3), .when = At(i, kFar), .action = SlideLocal{Carrier(4), {14, 8, 136.5f}}};
        case 4:
            return {.gate = Built(3),
                    .when = AtWhile(i, 6, Above(Axis::Z, 131.1f)),
                    .action = SetLocal{Carrier(3), {21.5f, 8, 135}}};
        default:
            return {.gate = Built(3),
                    .when = AtWhile(i, 5, Below(Axis::Z, 139.9f)),
                    .action = SetLocal{Carrier(4), {20.5f, 8, 136.5f}}};
    }
}
constexpr LaterReaction reactions[] = {
    Routed(0, 0), Routed(0, 1), Routed(0, 2), Routed(0, 3), Routed(0, 4), Routed(0, 5),
    Routed(1, 0), Routed(1, 1), Routed(1, 2), Routed(1, 3), Routed(1, 4), Routed(1, 5),
    Routed(2, 0), Routed(2, 1), Routed(2, 2), Routed(2, 3), Routed(2, 4), Routed(2, 5),
};

constexpr LaterMover p2Movers[] = {Tilt{.object = 0, .xFrom = 20, .xTo = 22, .zFrom = 52.5f, .zTo = 60}};
constexpr LaterMover p3Movers[] = {HeightCap{.flag = 0, .whenSet = 9.1f, .whenClear = 7.1f}};
constexpr LaterMoverBlock movers[] = {{.gate = Built(2), .movers = p2Movers},
                                      {.gate = Built(3), .movers = p3Movers}};

constexpr Release leftSwitch[] = {{.content = Content::Switch, .at = {11.25f, 10, 126.5f}}};
constexpr Release rightSwitch[] = {{.content = Content::Switch, .at = {30.75f, 10, 126.5f}}};
constexpr CubeRelease thirdCubes[] = {
    {.cube = 0, .flag = 0, .contents = leftSwitch},
    {.cube = 1, .flag = 1, .contents = rightSwitch},
};
constexpr CubeGroup cubes[] = {{.partition = 3, .cubes = thirdCubes}};

constexpr CameraZone camera[] = {{.at = {21, 7, 60}, .state = 1}, {.at = {21, 8, 143}, .state = 3}};

constexpr LightSpot lights[] = {{LightChange::Dim, {21, 7, 53}}, {LightChange::Restore, {21, 0, 330}}};

constexpr LaterScript script = {
    .shared = {.pads = pads,
               .puzzle = {.kind = RewardKind::SlideAndOpen,
                          .gate = Built(4),
                          .group = 1,
                          .to = {21, 7, 182.4f},
                          .opens = 0},
               .streaming = {.lastPartition = 5},
               .lights = lights},
    .reactions = reactions,
    .movers = movers,
    .cubes = cubes,
    .camera = camera,
};

}  // namespace

const behaviours::LaterScript& Script26() {
    return script;
}

}  // namespace game::scripts
