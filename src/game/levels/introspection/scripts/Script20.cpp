// Level 20, the boss: two turning arms that carry her round and stretch out, three spinners, and the pad
// that the puzzle brings out, from which the hidden pads carry her over the top and down to the goal.

#include "game/levels/introspection/scripts/LaterScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

constexpr PadHop start[] = {
    {.pad = 0, .to = {21, 7, 30}},
    {.pad = 1, .to = {36, 8, 57}},
    {.pad = 2, .to = {36, 15, 80}},
    {.pad = 3, .to = {36, 16.29609f, 114.18238f}},
};
constexpr PadHop hidden[] = {
    {.pad = 4, .to = {36, 23, 133}, .forceCamera = true},
    {.pad = 5, .to = {36, 23, 148}, .speed = kSlowPadSpeed, .forceCamera = true},
    {.pad = 6, .to = {21, 23, 163}, .speed = kSlowPadSpeed, .forceCamera = true},
    {.pad = 7, .to = {6, 23, 148}, .speed = kSlowPadSpeed, .forceCamera = true},
    {.pad = 8, .to = {6, 30, 106}, .speed = kSlowPadSpeed, .forceCamera = true},
    {.pad = 9, .to = {66, 0, 106}, .forceCamera = true},
};
constexpr PadBlock pads[] = {{.gate = Always(), .chain = start}, {.gate = PadShown(4), .chain = hidden}};

constexpr When OnUnless(int on, int unless) {
    return {.test = LaterTest::On, .index = on, .unlessOn = unless};
}
constexpr When OnWhileArm(int on, int unless, float below) {
    return {.test = LaterTest::On,
            .index = on,
            .unlessOn = unless,
            .guardCarrier = 7,
            .guard = Below(Axis::X, below)};
}

// The first arm (carrier 3) turns her round and, at switch 1, turns back while its tip (4) stretches
// out; the second (6) turns with its arm (7) drawing in, and she rides a carrier (10) that follows it.
constexpr LaterReaction reactions[] = {
    {.when = Touching(0), .action = Board{.ride = Carrier(3)}},
    {.when = OnUnless(0, 1), .action = Spin{.object = 3, .axis = SpinAxis::Up, .speed = 15}},
    {.when = OnSwitch(1), .action = SetLocal{.object = Carrier(5), .at = {0, 2, 0.5f}}},
    {.when = OnSwitch(1), .action = Spin{.object = 3, .axis = SpinAxis::Up, .speed = -15}},
    {.when = OnSwitch(1), .action = SlideLocal{.object = Carrier(4), .to = {15.99456f, 0.5372458f, 0}}},
    {.when = OnSwitch(1), .action = ScaleTo{.object = Carrier(4), .to = {1.25f, 1, 8}}},
    {.when = Touching(2), .action = Board{.ride = Carrier(10)}},
    {.when = OnWhileArm(2, 3, 12.02f), .action = Spin{.object = 6, .axis = SpinAxis::Up, .speed = 15}},
    {.when = OnUnless(2, 3), .action = SlideLocal{.object = Carrier(7), .to = {12.00978f, 0.1886234f, 0}}},
    {.action = Follow{.follower = Carrier(10), .leader = Carrier(7), .offset = {0, 2, 0}, .rotation = true}},
    // Once the arm has drawn in, the wall at its inner end goes, so that she can walk off onto the hub.
    // Moved to the middle of the arm, as it once was, it could shut her in on the arm's outer half.
    {.when = OnWhileArm(3, -1, 8.03f), .action = Deactivate{.object = Carrier(9)}},
    {.when = OnSwitch(3), .action = SlideLocal{.object = Carrier(7), .to = {8.025f, -0.16f, 0}}},
};

constexpr LaterMover spinners[] = {
    Spin{.object = 0, .axis = SpinAxis::Up, .speed = 60},
    Spin{.object = 1, .axis = SpinAxis::Up, .speed = -60},
    Spin{.object = 2, .speed = 75},
};
constexpr LaterMoverBlock movers[] = {{.gate = Always(), .movers = spinners}};

constexpr LightSpot lights[] = {{LightChange::Dim, {21, 1, 26}}, {LightChange::Restore, {66, 0, 106}}};

constexpr LaterScript script = {
    .shared = {.pads = pads,
               .puzzle = {.kind = RewardKind::PadReveal, .gate = Always(), .group = 4, .carrier = 6},
               .lights = lights},
    .reactions = reactions,
    .movers = movers,
};

}  // namespace

const behaviours::LaterScript& Script20() {
    return script;
}

}  // namespace game::scripts
