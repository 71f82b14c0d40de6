// Level 21: two gates that turn aside as she comes up to them, pads over the gaps, three rollers.

#include "game/levels/introspection/scripts/LaterScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

// Ties the level's pads, gates, rollers, camera and lights to its partitions through constant
// tables, which Script21() returns as one script. The Built number on a block decides when its
// entries come into play, so an entry under the wrong number would start with the wrong part of
// the level. Partition 5 carries the most: the last pads, the rollers and the puzzle.
constexpr PadHop third[] = {{.pad = 0, .to = {21, 0, 121}}};
constexpr PadHop fourth[] = {{.pad = 1, .to = {21, 0, 142}}, {.pad = 2, .to = {31, 5.735f, 190}}};
constexpr PadHop fifth[] = {
    {.pad = 3, .to = {38, 17, 226}},
    {.pad = 4, .to = {38, 17, 266}},
    {.pad = 5, .to = {38, 17, 296}, .speed = kSlowPadSpeed},
    {.pad = 6, .to = {38, 17, 326}, .speed = kSlowPadSpeed},
    {.pad = 7, .to = {38, 0, 356}},
};
constexpr PadBlock pads[] = {{.gate = Built(3), .chain = third},
                             {.gate = Built(4), .chain = fourth},
                             {.gate = Built(5), .chain = fifth}};

// Both gates set .relative, so this is a distance and not a place along z.
constexpr float kGateNear = 6.5f;
constexpr LaterMover firstGate[] = {LatchedTurn{
    .object = 2, .flag = 0, .relative = true, .mark = kGateNear, .to = {0, 180, 0}, .world = true}};
// Flag 1 keeps this latch apart from the first gate's flag 0. The zero angles are a real world
// heading to turn to, not an empty value.
constexpr LaterMover secondGate[] = {
    LatchedTurn{.object = 3, .flag = 1, .relative = true, .mark = kGateNear, .to = {0, 0, 0}, .world = true}};
constexpr LaterMover rollers[] = {Spin{.object = 4, .speed = 60}, Spin{.object = 5, .speed = -60},
                                  Spin{.object = 6, .speed = 60}};
constexpr LaterMoverBlock movers[] = {
    {.gate = Built(1), .movers = firstGate},
    {.gate = Built(2), .movers = secondGate},
    {.gate = Built(5), .movers = rollers},
};

constexpr CameraZone camera[] = {
    {.at = {21, 0, 72}, .state = 1},
    {.at = {21, 0, 101}, .state = 3},
    {.at = {21, 0, 150}, .state = 1},
    {.at = {31, 0, 172}, .state = 3},
};

constexpr LightSpot lights[] = {{LightChange::Dim, {31, 0, 176}}, {LightChange::Restore, {38, 0, 356}}};

// The puzzle's z of 235.4 is pad 3's landing, 226, plus 9.4.
constexpr LaterScript script = {
    .shared = {.pads = pads,
               .puzzle = {.kind = RewardKind::SlideAndOpen,
                          .gate = Built(5),
                          .group = 1,
                          .to = {38, 17, 235.4f},
                          .opens = 0},
               .streaming = {.lastPartition = 5},
               .lights = lights},
    .movers = movers,
    .camera = camera,
};

}  // namespace

const behaviours::LaterScript& Script21() {
    return script;
}

}  // namespace game::scripts
