// Level 11: pads up to the first bridge, a pair of blocks that part, two rides on a carrier that follows
// its bridge, then three bridges that extend one after another; the last stretch is a zigzag of pads.

#include "game/levels/introspection/scripts/LaterScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

// Read as x, height, z: the pads lead from z 28 to z 140, with the third landing dropping to
// height 0 before the climb to 17.
constexpr PadHop start[] = {
    {.pad = 0, .to = {18, 5, 28}},  {.pad = 1, .to = {18, 5, 43}},   {.pad = 2, .to = {21, 0, 48}},
    {.pad = 3, .to = {21, 7, 108}}, {.pad = 4, .to = {21, 17, 140}},
};
// The pattern repeats after four hops: x goes 21, 31, 21, 11 while the height goes 22, 12, 2, 12,
// and z grows by 15 a hop. So pads 5, 9 and 13 land alike at z 248, 308 and 368. Pad 14 breaks the
// step with 30 and comes down to height 0.
constexpr PadHop zigzag[] = {
    {.pad = 5, .to = {21, 22, 248}}, {.pad = 6, .to = {31, 12, 263}},  {.pad = 7, .to = {21, 2, 278}},
    {.pad = 8, .to = {11, 12, 293}}, {.pad = 9, .to = {21, 22, 308}},  {.pad = 10, .to = {31, 12, 323}},
    {.pad = 11, .to = {21, 2, 338}}, {.pad = 12, .to = {11, 12, 353}}, {.pad = 13, .to = {21, 22, 368}},
    {.pad = 14, .to = {21, 0, 398}},
};
// The zigzag shares its gate, Built(5), with the puzzle below, and 5 is also the last partition
// streamed.
constexpr PadBlock pads[] = {{.gate = Always(), .chain = start}, {.gate = Built(5), .chain = zigzag}};

// Switch 1 starts two slides, so carriers 3 and 4 part together to x 26 and x 16. Carrier 5 serves
// both rides: a board and its travel must name the same carrier and group, first group 1, then
// group 2. The three extending bridges end 15.36 apart in z (182.4, 197.76, 213.12), and their
// opens number is one below their group; the puzzle carries this on with group 7 and opens 6.
constexpr LaterReaction reactions[] = {
    {.gate = Built(2),
     .when = OnSwitch(0),
     .action = SlideTo{.object = BridgeGroup(0), .to = {29.5f, 2.75f, 84}}},
    {.gate = Built(3), .when = OnSwitch(1), .action = SlideTo{.object = Carrier(3), .to = {26, 8, 114}}},
    {.gate = Built(3), .when = OnSwitch(1), .action = SlideTo{.object = Carrier(4), .to = {16, 8, 115}}},
    {.gate = Built(3), .when = Touching(2), .action = CarrierBoard{.carrier = 5, .group = 1}},
    {.gate = Built(3),
     .when = OnSwitch(2),
     .action = CarrierTravel{.carrier = 5, .group = 1, .to = {21, 12, 144}}},
    {.gate = Built(3), .when = Touching(3), .action = CarrierBoard{.carrier = 5, .group = 2}},
    {.gate = Built(3),
     .when = OnSwitch(3),
     .action = CarrierTravel{.carrier = 5, .group = 2, .to = {21, 7, 154.24f}}},
    {.gate = Built(4), .when = Touching(4), .action = HideSkills{}},
    {.gate = Built(4), .when = OnSwitch(4), .action = Extend{.group = 4, .to = {21, 7, 182.4f}, .opens = 3}},
    {.gate = Built(4), .when = Touching(5), .action = HideSkills{}},
    {.gate = Built(4), .when = OnSwitch(5), .action = Extend{.group = 5, .to = {21, 7, 197.76f}, .opens = 4}},
    {.gate = Built(4), .when = Touching(6), .action = HideSkills{}},
    {.gate = Built(4), .when = OnSwitch(6), .action = Extend{.group = 6, .to = {21, 7, 213.12f}, .opens = 5}},
};

constexpr LaterMover first[] = {Spin{.object = 0, .speed = 75}};
// Equal speeds with opposite signs turn the two against each other.
constexpr LaterMover second[] = {Spin{.object = 1, .axis = SpinAxis::Up, .speed = 75},
                                 Spin{.object = 2, .axis = SpinAxis::Up, .speed = -75}};
constexpr LaterMoverBlock movers[] = {{.gate = Always(), .movers = first},
                                      {.gate = Built(2), .movers = second}};

// Listed by kind, not by place: along z they run dim at 79, restore at 89, dim at 104, restore at
// 398. The last is pad 14's landing and has to move with it.
constexpr LightSpot lights[] = {
    {LightChange::Dim, {21, 1, 104}},
    {LightChange::Dim, {23, 1, 79}},
    {LightChange::Restore, {23, 0, 89}},
    {LightChange::Restore, {21, 0, 398}},
};

constexpr LaterScript script = {
    .shared = {.pads = pads,
               .puzzle = {.kind = RewardKind::SlideAndOpen,
                          .gate = Built(5),
                          .group = 7,
                          .to = {21, 7, 223.36f},
                          .opens = 6},
               .streaming = {.lastPartition = 5},
               .lights = lights},
    .reactions = reactions,
    .movers = movers,
};

}  // namespace

// The script is a constant with static storage, so the reference stays good for the whole run.
const behaviours::LaterScript& Script11() {
    return script;
}

}  // namespace game::scripts
