// Level 25: pad to pad up to the high floor, then a side wall, the opposite wall, a slope and the ceiling,
// past rows of energies that sweep across in a wave.

#include "game/levels/illusion/scripts/IllusionScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

constexpr float kWall = kWallPadReach;

constexpr PadHop chain[] = {
    {.pad = 0, .to = {95, 6, 50}},
    {.pad = 1, .to = {109, 6, 76}, .figure = Figure::Twin},
    {.pad = 2, .to = {98, 6, 91}},
    {.pad = 3, .to = {98, 3, 117}},
    {.pad = 4,
     .to = {108, 8, 132},
     .figure = Figure::Twin,
     .reach = kWall,
     .wall = OntoWall(kSideWall, {92, 8, 132}, {0, 0.5f, 0})},
    {.pad = 5,
     .to = {98, 8, 165},
     .reach = kWall,
     .wall = OntoWall(kReversedSideWall, {98, 8, 165}, {0, 0.5f, 0})},
    {.pad = 6, .to = {95, 8, 198}, .reach = kWall, .wall = OntoWall(kSlopeWall, {95, 8, 198})},
    {.pad = 7,
     .to = {105, 12, 226},
     .figure = Figure::Twin,
     .reach = kWall,
     .wall = OntoWall(kCeilingWall, {95, 12, 226})},
    {.pad = 8, .to = {105, 0, 255}, .figure = Figure::Twin, .reach = kWall, .wall = kOffWall},
};
constexpr PadBlock pads[] = {{.gate = Always(), .chain = chain}};

// Each one sets off once the one before it is past the middle of the row's way.
constexpr int negatives[] = {4, 5, 6, 7, 8};
constexpr int positives[] = {9, 10, 11, 12, 13};
constexpr float pastMiddleLeft[] = {95, 95, 95, 95};
constexpr float pastMiddleRight[] = {105, 105, 105, 105};
constexpr Mover rows[] = {
    RisingRow{.objects = negatives,
              .axis = Axis::X,
              .low = 93.5f,
              .high = 96.5f,
              .lowTarget = 93.4f,
              .highTarget = 96.6f,
              .risingAfter = pastMiddleLeft,
              .fallingAfter = pastMiddleLeft,
              .flag = 0,
              .k = 1.43f},
    RisingRow{.objects = positives,
              .axis = Axis::X,
              .low = 103.5f,
              .high = 106.5f,
              .lowTarget = 103.4f,
              .highTarget = 106.6f,
              .risingAfter = pastMiddleRight,
              .fallingAfter = pastMiddleRight,
              .flag = 1,
              .k = 1.43f},
};
constexpr MoverBlock movers[] = {{.gate = Built(2), .movers = rows}};

constexpr LightSpot lights[] = {
    {LightChange::Dim, {95, 0, 35}},
    {LightChange::Restore, {95, 0, 255}},
};

constexpr LevelScript script = {
    .pads = pads,
    .movers = movers,
    .streaming = {.lastPartition = 2, .window = kIllusionCheckpointWindow},
    .lights = lights,
    .mirrorEnd = {268},
};

}  // namespace

const behaviours::LevelScript& IllusionScript25() {
    return script;
}

}  // namespace game::scripts
