// Level 13: three pairs of blocks that part one after another, then one bridge that carries her on a
// carrier in five legs, each set off by the next switch along its way, easing out and then coasting in;
// the pads bob her up and down over the last stretch.

#include "game/levels/introspection/scripts/LaterScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

constexpr PadHop chain[] = {
    {.pad = 0, .to = {21, 7, 43}},
    {.pad = 1, .to = {21, 7, 84}},
    {.pad = 2, .to = {6, 7, 203}},
    {.pad = 3, .to = {6, 2, 243}, .speed = kSlowPadSpeed},
    {.pad = 4, .to = {6, 12, 273}, .speed = kSlowPadSpeed},
    {.pad = 5, .to = {6, 2, 303}, .speed = kSlowPadSpeed},
    {.pad = 6, .to = {6, 12, 333}, .speed = kSlowPadSpeed},
    {.pad = 7, .to = {6, 0, 363}},
};
constexpr PadBlock pads[] = {{.gate = Always(), .chain = chain}};

// A pair parts once the pair before it is well on its way; the first pair at the wall ends it.
constexpr ChainLink parting[] = {
    {.carrier = 0, .to = {28, 8, 51}, .partner = 1, .partnerTo = {14, 8, 52}},
    {.carrier = 2,
     .to = {28, 8, 56},
     .partner = 3,
     .partnerTo = {14, 8, 57},
     .startsWhen = Above(Axis::X, 24)},
    {.carrier = 4,
     .to = {28, 8, 61},
     .partner = 5,
     .partnerTo = {14, 8, 62},
     .startsWhen = Above(Axis::X, 24)},
};

constexpr float kLegEase = 0.71f;
constexpr float kLegArrival = 0.1f;
constexpr CarrierTravel Leg(Point to, Test eased) {
    return {.carrier = 6,
            .group = 0,
            .to = to,
            .k = kLegEase,
            .within = kLegArrival,
            .stays = true,
            .eased = eased};
}
constexpr CarrierBoard kBoard = {.carrier = 6, .group = 0};

constexpr LaterReaction reactions[] = {
    {.gate = Built(1),
     .when = OnSwitch(0),
     .action = Chain{.links = parting, .nested = true, .endWhen = AtLeast(Axis::X, 28)}},
    {.gate = Built(2), .when = Touching(1), .action = kBoard},
    {.gate = Built(2), .when = OnSwitch(1), .action = Leg({21, 7, 116}, AtMost(Axis::Z, 111))},
    {.gate = Built(2), .when = Touching(2), .action = kBoard},
    {.gate = Built(2), .when = OnSwitch(2), .action = Leg({6, 7, 116}, AtLeast(Axis::X, 11))},
    {.gate = Built(2), .when = Touching(3), .action = kBoard},
    {.gate = Built(2), .when = OnSwitch(3), .action = Leg({6, 2, 146}, AtMost(Axis::Z, 141))},
    {.gate = Built(2), .when = Touching(4), .action = kBoard},
    {.gate = Built(2), .when = OnSwitch(4), .action = Leg({6, 2, 176}, AtMost(Axis::Z, 171))},
    {.gate = Built(2), .when = Touching(5), .action = kBoard},
    {.gate = Built(2), .when = OnSwitch(5), .action = Leg({6, 2, 191}, AtMost(Axis::Z, 186))},
};

constexpr LaterMover rollers[] = {Spin{.object = 7, .speed = 75}, Spin{.object = 8, .speed = 75}};
constexpr LaterMoverBlock movers[] = {{.gate = Built(2), .movers = rollers}};

constexpr LightSpot lights[] = {{LightChange::Dim, {21, 1, 38}}, {LightChange::Restore, {6, 0, 363}}};

constexpr LaterScript script = {
    .shared = {.pads = pads,
               .puzzle = {.kind = RewardKind::SlideAndOpen,
                          .gate = Built(3),
                          .group = 2,
                          .to = {6, 7, 212.4f},
                          .opens = 1},
               .streaming = {.lastPartition = 4},
               .lights = lights},
    .reactions = reactions,
    .movers = movers,
};

}  // namespace

const behaviours::LaterScript& Script13() {
    return script;
}

}  // namespace game::scripts
