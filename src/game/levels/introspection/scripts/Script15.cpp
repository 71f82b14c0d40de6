// Level 15: a cascade of four sliding blocks, three shuttles, a lift and two pairs of sliding plates.

#include "game/levels/introspection/scripts/LaterScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

constexpr PadHop start[] = {
    {.pad = 0, .to = {21, 7, 28}},  {.pad = 1, .to = {21, 7, 73}},  {.pad = 2, .to = {21, 7, 112}},
    {.pad = 3, .to = {21, 7, 158}}, {.pad = 4, .to = {21, 7, 192}},
};
// Landings are 30 apart in z, from 231 to 351. The three middle hops are slow and stay at height
// 9; the last comes down to 0.
constexpr PadHop last[] = {
    {.pad = 5, .to = {21, 9, 231}},
    {.pad = 6, .to = {21, 9, 261}, .speed = kSlowPadSpeed},
    {.pad = 7, .to = {21, 9, 291}, .speed = kSlowPadSpeed},
    {.pad = 8, .to = {21, 9, 321}, .speed = kSlowPadSpeed},
    {.pad = 9, .to = {21, 0, 351}},
};
// The last chain waits for partition 5, one after the puzzle's gate.
constexpr PadBlock pads[] = {{.gate = Always(), .chain = start}, {.gate = Built(5), .chain = last}};

// Slides between x 19 and 23, toward 18.9 or 23.1 by the flag. The targets lie 0.1 outside the
// limits so that an easing move still reaches them. The line holds the fixed height and z; its x
// is 0 because x is what moves.
constexpr Shuttle Across(int object, float z, int flag) {
    return {.object = object,
            .axis = Axis::X,
            .low = 19,
            .high = 23,
            .line = {0, 8, z},
            .flag = flag,
            .setTarget = 18.9f,
            .clearTarget = 23.1f};
}
// Takes her on around the lift at z 124 and lets her go from 133.5 onward; the second rule sets no
// upper end.
constexpr ParentRule lift[] = {{.zFrom = 114, .zTo = 133.5f, .carrier = 9, .need = Need::NoParent},
                               {.zFrom = 133.5f, .need = Need::HasParent}};
// Objects 10 and 12 move with the group's own range, while 11 and 13 mirror them about x 21. With
// the flag set, 10 heads for 18.9 as 11 heads for 23.1. A changed range has to be carried into the
// four positions of each member.
constexpr GroupMember plates[] = {
    {.object = 10,
     .atHigh = {23, 8, 162},
     .atLow = {19, 8, 162},
     .toWhenSet = {18.9f, 8, 162},
     .toWhenClear = {23.1f, 8, 162}},
    {.object = 11,
     .atHigh = {19, 8, 163},
     .atLow = {23, 8, 163},
     .toWhenSet = {23.1f, 8, 163},
     .toWhenClear = {18.9f, 8, 163}},
    {.object = 12,
     .atHigh = {23, 8, 170},
     .atLow = {19, 8, 170},
     .toWhenSet = {18.9f, 8, 170},
     .toWhenClear = {23.1f, 8, 170}},
    {.object = 13,
     .atHigh = {19, 8, 171},
     .atLow = {23, 8, 171},
     .toWhenSet = {23.1f, 8, 171},
     .toWhenClear = {18.9f, 8, 171}},
};

constexpr LaterMover spinner[] = {Spin{.object = 4, .axis = SpinAxis::Up, .speed = 75}};
// Blocks, lines and flags go together by position: block 2 runs on z 38 with flag 3. The start
// marks lie inside the travel of 15 to 18, each 2 from the end it is named for, so startLow (17)
// is the larger of the two. The phase has flag 0 to itself, apart from the blocks' flags 1 to 4.
constexpr LaterMover cascade[] = {Cascade{.blocks = {0, 1, 2, 3},
                                          .lineZ = {32, 35, 38, 41},
                                          .y = 8,
                                          .low = 15,
                                          .high = 18,
                                          .startLow = 17,
                                          .startHigh = 16,
                                          .phaseFlag = 0,
                                          .flags = {1, 2, 3, 4}}};
// Flags go on from the cascade's, which uses 0 to 4; a number used twice would tie two movers
// together.
constexpr LaterMover shuttles[] = {Across(5, 77, 5), Across(6, 82, 6), Across(7, 87, 7)};
// The rules for carrier 9 stand beside the shuttle that moves object 9. The lift takes flag 8 and
// the four plates share flag 9, which keeps the plates in step.
constexpr LaterMover liftAndPlates[] = {
    Parenting{.rules = lift},
    Shuttle{.object = 9,
            .axis = Axis::Y,
            .low = 0.5f,
            .high = 3.5f,
            .line = {21, 0, 124},
            .flag = 8,
            .setTarget = 0.49f,
            .clearTarget = 3.51f},
    ShuttleGroup{.low = 19, .high = 23, .flag = 9, .members = plates},
};
// The sets come in with partitions 0 to 3, before the puzzle's gate at 4.
constexpr LaterMoverBlock movers[] = {
    {.gate = Built(0), .movers = spinner},
    {.gate = Built(1), .movers = cascade},
    {.gate = Built(2), .movers = shuttles},
    {.gate = Built(3), .movers = liftAndPlates},
};

// The second spot is pad 9's landing; change both together.
constexpr LightSpot lights[] = {{LightChange::Dim, {21, 1, 23}}, {LightChange::Restore, {21, 0, 351}}};

// This level has no reactions: apart from the pads and the puzzle, its motion comes from the
// movers.
constexpr LaterScript script = {
    .shared = {.pads = pads,
               .puzzle = {.kind = RewardKind::SlideAndOpen,
                          .gate = Built(4),
                          .group = 1,
                          .to = {21, 7, 201.4f},
                          .opens = 0},
               .streaming = {.lastPartition = 5},
               .lights = lights},
    .movers = movers,
};

}  // namespace

const behaviours::LaterScript& Script15() {
    return script;
}

}  // namespace game::scripts
