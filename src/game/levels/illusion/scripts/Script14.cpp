// Level 14: bars that the advanced switches push to and fro, and two that turn into sweepers once in place.

#include "game/levels/illusion/scripts/IllusionScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

// The hop names no figure, so it uses the default one, whose landings are on the x 95 side.
constexpr PadHop chain[] = {{.pad = 0, .to = {95, 0, 158}}};
constexpr PadBlock pads[] = {{.gate = Built(2), .chain = chain}};

// A TwoWay names a place for both states of its switch: carrier 0 goes to x 97 when turned and
// back to 93 when not. On(0) needs two entries because each action moves one object.
constexpr Reaction reactions[] = {
    {.gate = Built(0),
     .when = Turned(0),
     .action = TwoWay{.object = Carrier(0), .on = {.to = Point{97, 1, 57}}, .off = {.to = Point{93, 1, 57}}}},
    {.gate = Built(1),
     .when = Turned(1),
     .action =
         TwoWay{.object = Carrier(1), .on = {.to = Point{105, 1, 86}}, .off = {.to = Point{105, 1, 82}}}},
    {.gate = Built(2),
     .when = On(0),
     .action = SpinOnArrival{.object = Carrier(2), .to = {92, 1, 108}, .stretch = 3}},
    {.gate = Built(2),
     .when = On(0),
     .action = SpinOnArrival{.object = Carrier(3), .to = {98, 1, 114}, .stretch = 3}},
    {.gate = Built(2),
     .when = Turned(2),
     .action = TwoWay{.object = Carrier(4), .on = {.yaw = 45}, .off = {.yaw = -45}}},
};

// No movers are listed, because carriers 2 and 3 get their spin from SpinOnArrival.
constexpr LevelScript script = {
    .pads = pads,
    .reactions = reactions,
    .streaming = {.lastPartition = 3, .window = kIllusionCheckpointWindow},
    .mirrorEnd = {178},
};

}  // namespace

// The reference stays valid for the whole run, since the script is a constexpr object with static
// storage.
const behaviours::LevelScript& IllusionScript14() {
    return script;
}

}  // namespace game::scripts
