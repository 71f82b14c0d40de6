// Level 29: gates that turn aside once she has passed, cubes with random gifts, two spinning switches that
// turn a group a quarter turn at each spin, and a swinging pendulum.

#include "game/levels/introspection/scripts/LaterScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

// The chains start at partition 4; none is gated on an earlier one.
constexpr PadHop p4[] = {{.pad = 0, .to = {21, 7, 129}}};
constexpr PadHop p5[] = {{.pad = 1, .to = {21, 7, 173}}};
constexpr PadHop p6[] = {
    {.pad = 2, .to = {21, 7, 213}}, {.pad = 3, .to = {21, 3, 225}},
    {.pad = 4, .to = {21, 3, 235}}, {.pad = 5, .to = {21, 15, 265}, .speed = kSlowPadSpeed},
    {.pad = 6, .to = {21, 0, 295}},
};
constexpr PadBlock pads[] = {
    {.gate = Built(4), .chain = p4}, {.gate = Built(5), .chain = p5}, {.gate = Built(6), .chain = p6}};

// The four turns are listed so that neighbours differ in one switch, hence a quarter turn for each
// spin. From both off at 0, the second switch gives 90, then the first 180, then the second again
// 270, and the first leads back to 0. In plain counting order, some single spins would ask for a
// half turn.
constexpr LaterReaction reactions[] = {
    {.gate = Built(2), .when = OnSwitch(0), .action = TurnTo{.object = Carrier(2), .to = {90, 0, 0}}},
    // off-off, off-on, on-on, on-off
    {.gate = Built(4),
     .action = Toggle{.object = EmptyGroup(0),
                      .first = 0,
                      .second = 1,
                      .turnTo = {{{0, 0, 0}, {0, 90, 0}, {0, 180, 0}, {0, 270, 0}}}}},
    {.gate = Built(4),
     .when = OnSwitch(1),
     .action = SlideLocal{.object = EmptyGroup(1), .to = {13, 0.12f, 108}}},
};

// The two gates and the pendulum share this rate, so a change here alters the feel of all three.
constexpr float kGateEase = 3.57f;
// The gates turn opposite ways, -90 here and 90 for the next at mark 28. Each has a flag of its
// own, 0 and 1, and the pendulum uses 2, so that none disturbs another's state.
constexpr LaterMover m0[] = {
    LatchedTurn{.object = 0, .flag = 0, .mark = 18, .to = {0, -90, 0}, .k = kGateEase}};
constexpr LaterMover m1[] = {
    LatchedTurn{.object = 1, .flag = 1, .mark = 28, .to = {0, 90, 0}, .k = kGateEase}};
constexpr LaterMover m2[] = {Spin{.object = 3, .axis = SpinAxis::Up, .speed = 90},
                             Spin{.object = 4, .axis = SpinAxis::Up, .speed = -90}};
// Swings from +60 to -60 and back through the bottom, roll read in [0, 360).
constexpr LaterMover m5[] = {SwingPair{
    .a = 5,
    .angle = Axis::Z,
    .first = {.from = 290, .to = 300, .op = FlagOp::Clear, .a = {0, 0, 300}},
    .second = {.from = 60, .to = 70, .op = FlagOp::Set, .a = {0, 0, 60}},
    .flag = 2,
    .aWhenSet = {0, 0, 299.9f},
    .aWhenClear = {0, 0, 60.1f},
    .ka = kGateEase,
}};
// Partition 5's pendulum turns round inside two narrow bands. With flag 2 set it heads for 299.9,
// which lies within 290 to 300, so the flag clears and the aim becomes 60.1; that lies within 60
// to 70, so the flag is set again. An aim outside its band would leave the pendulum hanging there.
constexpr LaterMoverBlock movers[] = {
    {.gate = Built(0), .movers = m0},
    {.gate = Built(1), .movers = m1},
    {.gate = Built(2), .movers = m2},
    {.gate = Built(5), .movers = m5},
};

constexpr GiftCube first[] = {
    {.cube = 0, .flag = 0, .x = 16, .z = 41.5f}, {.cube = 1, .flag = 1, .x = 16, .z = 55.5f},
    {.cube = 2, .flag = 2, .x = 23, .z = 51},    {.cube = 3, .flag = 3, .x = 29, .z = 44},
    {.cube = 4, .flag = 4, .x = 23, .z = 46},    {.cube = 5, .flag = 5, .x = 29, .z = 52},
};
// Flag 6 is the first group's switch, so from here flags are one ahead of cubes: cube 6 has flag 7
// and cube 9 has flag 10, which leaves 11 for this group's switch.
constexpr GiftCube second[] = {
    {.cube = 6, .flag = 7, .x = 17, .z = 112},
    {.cube = 7, .flag = 8, .x = 29, .z = 108},
    {.cube = 8, .flag = 9, .x = 29, .z = 102},
    {.cube = 9, .flag = 10, .x = 13, .z = 104},
};
constexpr GiftGroup gifts[] = {
    {.partition = 2, .cubes = first, .switchFlag = 6, .energyY = 1},
    {.partition = 4, .cubes = second, .switchFlag = 11, .energyY = 1},
};

constexpr CameraZone camera[] = {
    {.at = {21, 0, 36}, .state = 1},
    {.at = {21, 0, 64}, .state = 3},
    {.at = {21, 0, 93}, .state = 1},
    {.at = {21, 0, 121}, .state = 3},
};

constexpr LightSpot lights[] = {{LightChange::Dim, {21, 7, 129}}, {LightChange::Restore, {21, 0, 295}}};

// The puzzle's group slides to z 182.4, which is 9.4 beyond the landing of pad 1 at 173.
constexpr LaterScript script = {
    .shared = {.pads = pads,
               .puzzle = {.kind = RewardKind::SlideAndOpen,
                          .gate = Built(6),
                          .group = 1,
                          .to = {21, 7, 182.4f},
                          .opens = 0},
               .streaming = {.lastPartition = 6},
               .lights = lights},
    .reactions = reactions,
    .movers = movers,
    .gifts = gifts,
    .camera = camera,
};

}  // namespace

const behaviours::LaterScript& Script29() {
    return script;
}

}  // namespace game::scripts
