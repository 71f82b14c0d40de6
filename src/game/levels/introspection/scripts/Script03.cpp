// Level 3: two raised bridge groups, the one ride of the first ten (switch 2 carries her over on its own
// bridge), the puzzle's bridge and a slow hop over the last gap.

#include "game/levels/introspection/scripts/FirstTenScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

constexpr PadHop p0[] = {{.pad = 0, .to = {21, 0, 44}}};
constexpr PadHop p1[] = {{.pad = 1, .to = {21, 0, 63}}};
constexpr PadHop p3[] = {{.pad = 2, .to = {6, 0, 117}}};
constexpr PadHop p4[] = {{.pad = 3, .to = {43, 0, 132}}, {.pad = 4, .to = {56, 0, 130}}};
// The puzzle's bridge stops at x 129, between these two landings at 115 and 144, and carries the
// same gate, Built(6).
constexpr PadHop p6[] = {{.pad = 5, .to = {115, 0, 131}},
                         {.pad = 6, .to = {144, 7, 125}, .speed = kSlowPadSpeed}};
// The zigzag moves 15 along x per hop, with z swinging between 137 and 125 at height 7. The last
// hop goes down to the ground at the default speed.
constexpr PadHop p7[] = {
    {.pad = 7, .to = {159, 7, 137}, .speed = kSlowPadSpeed},
    {.pad = 8, .to = {174, 7, 125}, .speed = kSlowPadSpeed},
    {.pad = 9, .to = {189, 7, 137}, .speed = kSlowPadSpeed},
    {.pad = 10, .to = {204, 0, 126}},
};
// Gates 2 and 5 have no chain; the reactions below cover them with a raised bridge and the ride.
constexpr PadBlock pads[] = {
    {.gate = Built(0), .chain = p0}, {.gate = Built(1), .chain = p1}, {.gate = Built(3), .chain = p3},
    {.gate = Built(4), .chain = p4}, {.gate = Built(6), .chain = p6}, {.gate = Built(7), .chain = p7},
};

// Ends the ride: detach undoes the Board reaction below, and the switch that started the slide is
// cleared.
constexpr Arrival rideEnd = {
    .within = 0.1f, .fenceOff = kBackFence, .detach = true, .showSkills = true, .clearSwitch = true};

// The last two rows make up the ride and work as a pair: touching switch 2 boards her on group 2,
// and the switch being on slides that group. Both must name the same group, or she would be
// attached to a bridge other than the one that moves.
constexpr Reaction reactions[] = {
    {.gate = Built(2), .when = On(0), .action = SlideTo{.object = BridgeGroup(0), .to = {3, 2.75f, 84}}},
    {.gate = Built(3), .when = On(1), .action = SlideTo{.object = BridgeGroup(1), .to = {13, 2.75f, 131}}},
    {.gate = Built(5), .when = Touch(2), .action = Board{.ride = BridgeGroup(2)}},
    {.gate = Built(5),
     .when = On(2),
     .action = SlideTo{.object = BridgeGroup(2), .to = {68.72f, 2.75f, 133}, .k = 1.43f, .arrival = rideEnd}},
};

constexpr SignRow signs[] = {
    {.sign = 0, .partition = 2, .trigger = {21, 2, 78}, .to = {21, 2, 78}},
    {.sign = 1, .partition = 2, .trigger = {-1, 2, 74}, .to = {-1, 2, 74}},
    {.sign = 2, .partition = 3, .trigger = {3, 2, 134}, .to = {3, 2, 134}},
};

// Each pair spans a bridge. Group 1 stops at x 13, for example, with Dim at 5 and Restore at 21.
// The last pair runs on from the puzzle's bridge to 1 short of pad 10's landing.
constexpr LightSpot lights[] = {
    {LightChange::Dim, {3, 0, 77}},    {LightChange::Restore, {3, 0, 92}},
    {LightChange::Dim, {5, 0, 131}},   {LightChange::Restore, {21, 0, 131}},
    {LightChange::Dim, {62, 0, 129}},  {LightChange::Restore, {78, 0, 133}},
    {LightChange::Dim, {121, 0, 131}}, {LightChange::Restore, {203, 0, 126}},
};

// Group 3 is the puzzle's, since the reactions take groups 0 to 2.
constexpr LevelScript script = {
    .pads = pads,
    .reactions = reactions,
    .puzzle = {.kind = RewardKind::EndlessSlide, .gate = Built(6), .group = 3, .to = {129, 2.75f, 131}},
    .streaming = {.lastPartition = 7},
    .signs = signs,
    .lights = lights,
};

}  // namespace

const behaviours::LevelScript& Script03() {
    return script;
}

}  // namespace game::scripts
