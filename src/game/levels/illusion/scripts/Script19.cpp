// Level 19: posts that sink at a switch, plates of energies that an advanced switch flips over, and two
// pads on posts that come down to the ground one after the other.

#include "game/levels/illusion/scripts/IllusionScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

constexpr PadHop first[] = {{.pad = 0, .to = {95, 0, 77}}};
constexpr PadHop second[] = {{.pad = 1, .to = {95, 0, 152}}};
// Pads 2 and 3 ride posts 6 and 7 and are out of reach until switch 3 has sunk them.
constexpr PadHop third[] = {
    {.pad = 2, .to = {95, 0, 173}},
    {.pad = 3, .to = {105, 0, 185}, .figure = Figure::Twin},
};
constexpr PadBlock pads[] = {
    {.gate = Built(1), .chain = first},
    {.gate = Built(2), .chain = second},
    {.gate = Built(3), .chain = third},
};

constexpr FlipPlate plate3[] = {
    {.object = 3, .raised = {96, 4, 92}, .rest = {96, 0, 92}, .turned = {0, 0, 0}, .unturned = {0, 0, 180}},
};
constexpr FlipPlate plates45[] = {
    {.object = 4,
     .raised = {104, 4, 115},
     .rest = {104, 0, 115},
     .turned = {0, 0, 0},
     .unturned = {0, 0, 180}},
    {.object = 5, .raised = {96, 4, 125}, .rest = {96, 0, 125}, .turned = {0, 0, 180}, .unturned = {0, 0, 0}},
};

constexpr Reaction reactions[] = {
    {.gate = Built(0),
     .when = On(0),
     .action = Pose{.object = Carrier(0), .target = {.to = Point{91, -1.5f, 40}}}},
    {.gate = Built(0),
     .when = On(1),
     .action = Pose{.object = Carrier(1), .target = {.to = Point{109, -1.5f, 49}}}},
    {.gate = Built(0),
     .when = On(2),
     .action = Pose{.object = Carrier(2), .target = {.to = Point{91, -1.5f, 59}}}},
    {.gate = Built(1),
     .when = Turned(0),
     .action = FlipPlates{.latch = 0, .moving = 1, .turn = 2, .plates = plate3}},
    {.gate = Built(1),
     .when = Turned(1),
     .action = FlipPlates{.latch = 3, .moving = 4, .turn = 5, .plates = plates45}},
    {.gate = Built(3),
     .when = On(3),
     .action = Pose{.object = Carrier(6), .target = {.to = Point{95, -1.5f, 161}}}},
    {.gate = Built(3),
     .when = On(3),
     .action = FollowOn{.after = {.object = Carrier(6), .axis = Axis::Y, .value = 0},
                        .pose = {.object = Carrier(7), .target = {.to = Point{105, -1.5f, 173}}}}},
};

constexpr LevelScript script = {
    .pads = pads,
    .reactions = reactions,
    .streaming = {.lastPartition = 3, .window = kIllusionCheckpointWindow},
    .mirrorEnd = {203},
};

}  // namespace

const behaviours::LevelScript& IllusionScript19() {
    return script;
}

}  // namespace game::scripts
