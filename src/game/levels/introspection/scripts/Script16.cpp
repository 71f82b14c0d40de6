// Level 16: three lifts along the course and a slow climb of pads at the end.

#include "game/levels/introspection/scripts/LaterScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

// Pads 4 and 5 shift the course from x 21 to x 36, where the puzzle's bridge and the final landing
// also lie.
constexpr PadHop start[] = {
    {.pad = 0, .to = {21, 7, 36}},  {.pad = 1, .to = {21, 7, 78}},  {.pad = 2, .to = {21, 7, 127}},
    {.pad = 3, .to = {21, 7, 165}}, {.pad = 4, .to = {36, 7, 214}}, {.pad = 5, .to = {36, 6, 254}},
};
// Four slow hops, 16 apart in z, climb from height 9 to 21; pad 10 then drops to 0 at the default
// speed.
constexpr PadHop climb[] = {
    {.pad = 6, .to = {29, 9, 270}, .speed = kSlowPadSpeed},
    {.pad = 7, .to = {27, 16, 286}, .speed = kSlowPadSpeed},
    {.pad = 8, .to = {29, 17, 302}, .speed = kSlowPadSpeed},
    {.pad = 9, .to = {36, 21, 318}, .speed = kSlowPadSpeed},
    {.pad = 10, .to = {36, 0, 349}},
};
constexpr PadBlock pads[] = {{.gate = Always(), .chain = start}, {.gate = Built(5), .chain = climb}};

// The flag picks the direction: set goes down toward 0.49, clear goes up toward 3.51. Both are
// just past the limits 0.5 and 3.5, so that the limit is really crossed. The line's height is 0
// because height is the moving axis.
constexpr Shuttle Lift(int object, float z, int flag) {
    return {.object = object,
            .axis = Axis::Y,
            .low = 0.5f,
            .high = 3.5f,
            .line = {21, 0, z},
            .flag = flag,
            .setTarget = 0.49f,
            .clearTarget = 3.51f};
}
// A stretch reaches 10.5 either side of its lift: z 48.5 gives 38 to 59. From 59 to 80.5 she is
// let go if she still has a parent.
constexpr ParentRule liftOne[] = {{.zFrom = 38, .zTo = 59, .carrier = 1, .need = Need::NoParent},
                                  {.zFrom = 59, .zTo = 80.5f, .need = Need::HasParent}};
// The release stretch is long, 101.5 to 167.5, and ends just where the next lift takes over.
constexpr ParentRule liftThree[] = {{.zFrom = 80.5f, .zTo = 101.5f, .carrier = 3, .need = Need::NoParent},
                                    {.zFrom = 101.5f, .zTo = 167.5f, .need = Need::HasParent}};
// The last release has no upper end, so it covers the rest of the course.
constexpr ParentRule liftFour[] = {{.zFrom = 167.5f, .zTo = 188.5f, .carrier = 4, .need = Need::NoParent},
                                   {.zFrom = 188.5f, .need = Need::HasParent}};

constexpr LaterMover spinner[] = {Spin{.object = 2, .axis = SpinAxis::Up, .speed = 75}};
// Rules and lift must agree on object 1 and on the place, z 48.5.
constexpr LaterMover first[] = {Parenting{.rules = liftOne}, Lift(1, 48.5f, 0)};
constexpr LaterMover second[] = {Parenting{.rules = liftThree}, Lift(3, 91, 1)};
constexpr LaterMover third[] = {Parenting{.rules = liftFour}, Lift(4, 178, 2)};
// The first lift also runs under partition 2, alongside the second set. Their rules can't both
// claim her, because one set ends at z 80.5 where the other begins. The lifts' flags 0, 1 and 2
// keep them independent.
constexpr LaterMoverBlock movers[] = {
    {.gate = Built(0), .movers = spinner},
    {.gate = Built(1), .movers = first, .orBuilt = 2},
    {.gate = Built(2), .movers = second},
    {.gate = Built(4), .movers = third},
};

// Light comes back at pad 10's landing.
constexpr LightSpot lights[] = {{LightChange::Dim, {21, 1, 23}}, {LightChange::Restore, {36, 0, 349}}};

constexpr LaterScript script = {
    .shared = {.pads = pads,
               .puzzle = {.kind = RewardKind::SlideAndOpen,
                          .gate = Built(4),
                          .group = 1,
                          .to = {36, 7, 223.4f},
                          .opens = 0},
               .streaming = {.lastPartition = 5},
               .lights = lights},
    .movers = movers,
};

}  // namespace

const behaviours::LaterScript& Script16() {
    return script;
}

}  // namespace game::scripts
