// Level 14: a turntable that carries her half round, three lifts in a row, and a climb of slow pads.

#include "game/levels/introspection/scripts/LaterScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

// These hops keep to x 21 and height 7.
constexpr PadHop start[] = {
    {.pad = 0, .to = {21, 7, 43}}, {.pad = 1, .to = {21, 7, 103}}, {.pad = 2, .to = {21, 7, 192}}};
// The first and last hops leave the speed at its default; the five between are slow. The last one
// drops from height 25 to 0.
constexpr PadHop climb[] = {
    {.pad = 3, .to = {21, 8, 219}},
    {.pad = 4, .to = {27, 8, 243}, .speed = kSlowPadSpeed},
    {.pad = 5, .to = {10, 8, 267}, .speed = kSlowPadSpeed},
    {.pad = 6, .to = {12, 14, 287}, .speed = kSlowPadSpeed},
    {.pad = 7, .to = {24, 23, 319}, .speed = kSlowPadSpeed},
    {.pad = 8, .to = {22, 25, 339}, .speed = kSlowPadSpeed},
    {.pad = 9, .to = {37, 0, 369}},
};
// The climb waits for partition 3, the same gate as the puzzle and the last one streamed.
constexpr PadBlock pads[] = {{.gate = Always(), .chain = start}, {.gate = Built(3), .chain = climb}};

// Mount and turntable both name carrier 0, so she rides what turns. The target yaw is -180, but
// the arrival window is written in positive degrees: -180 is the same angle as 180, the middle of
// 179.5 to 180.5.
constexpr LaterReaction reactions[] = {
    {.gate = Built(1), .when = Touching(0), .action = Mount{.ride = Carrier(0)}},
    {.gate = Built(1),
     .when = OnSwitch(0),
     .action = Turntable{.carrier = 0, .to = {0, -180, 0}, .yawFrom = 179.5f, .yawTo = 180.5f, .opens = 0}},
};

// A lift takes her on in its stretch and lets her go in the next.
constexpr ParentRule liftTwo[] = {{.zFrom = 113, .zTo = 127.5f, .carrier = 2, .need = Need::NoParent},
                                  {.zFrom = 127.5f, .zTo = 137.5f, .need = Need::HasParent}};
// The first stretch is centred on its lift: z 145 less and plus 7.5 gives 137.5 and 152.5. It
// starts where the second rule of liftTwo ends, so the stretches join without a gap or overlap.
constexpr ParentRule liftThree[] = {{.zFrom = 137.5f, .zTo = 152.5f, .carrier = 3, .need = Need::NoParent},
                                    {.zFrom = 152.5f, .zTo = 162.5f, .need = Need::HasParent}};
// The release rule gives no zTo, since no further lift follows.
constexpr ParentRule liftFour[] = {{.zFrom = 162.5f, .zTo = 168.5f, .carrier = 4, .need = Need::NoParent},
                                   {.zFrom = 168.5f, .need = Need::HasParent}};
// Moves between heights 0.5 and 3.5, toward 0.49 while the flag is set and 3.51 while it is clear.
// The targets lie 0.01 past the limits, so a move that slows as it nears its target still crosses
// the limit. Lifts need different flags, or they would share one direction.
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
// The carrier in a rule set is the object of the lift beside it: 2, 3 and 4. Moving a lift along z
// means moving its stretches too.
constexpr LaterMover lifts[] = {
    Parenting{.rules = liftTwo},  Lift(2, 120, 0),    Parenting{.rules = liftThree}, Lift(3, 145, 1),
    Parenting{.rules = liftFour}, Lift(4, 165.5f, 2),
};
constexpr LaterMoverBlock movers[] = {{.gate = Built(2), .movers = lifts}};

// The restoring spot is the landing of pad 9, the end of the climb.
constexpr LightSpot lights[] = {{LightChange::Dim, {21, 1, 38}}, {LightChange::Restore, {37, 0, 369}}};

constexpr LaterScript script = {
    .shared = {.pads = pads,
               .puzzle = {.kind = RewardKind::SlideAndOpen,
                          .gate = Built(3),
                          .group = 3,
                          .to = {21, 7, 201.4f},
                          .opens = 2},
               .streaming = {.lastPartition = 3},
               .lights = lights},
    .reactions = reactions,
    .movers = movers,
};

}  // namespace

const behaviours::LaterScript& Script14() {
    return script;
}

}  // namespace game::scripts
