// Level 18: a gate of two posts, gaps that open and close across the twin's half, and platforms that
// rise and sink against each other.

#include "game/levels/illusion/scripts/IllusionScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

// Hops alternate between the figures, and the place belongs to the figure named: x 95 for her, x
// 105 for the twin.
constexpr PadHop first[] = {
    {.pad = 0, .to = {95, 0, 87}},
    {.pad = 1, .to = {105, 0, 117}, .figure = Figure::Twin},
};
constexpr PadHop second[] = {
    {.pad = 2, .to = {95, 0, 147}},
    {.pad = 3, .to = {105, 0, 177}, .figure = Figure::Twin},
};
// The chain is split so that pads 2 and 3 wait for partition 2, as the lifts do.
constexpr PadBlock pads[] = {{.gate = Built(1), .chain = first}, {.gate = Built(2), .chain = second}};

// The leader starts below its low bound: the first frame puts the pair on it.
constexpr GroupMember gap[] = {
    {.object = 4,
     .atHigh = {109, 1, 98},
     .atLow = {108, 1, 98},
     .toWhenSet = {107.9f, 1, 98},
     .toWhenClear = {109.1f, 1, 98}},
    {.object = 5,
     .atHigh = {106, 1, 98},
     .atLow = {107, 1, 98},
     .toWhenSet = {107, 1, 98},
     .toWhenClear = {106, 1, 98}},
};
// Targets lie 0.1 past the bounds because an eased move slows as it nears its target: heading for
// 105.9, object 3 still crosses 106 and can turn back. In the gap pair the centres are 1 apart at
// the low end (108 and 107) and 3 apart at the high end (109 and 106).
constexpr Mover partition1[] = {
    Spin{.object = 2, .axis = SpinAxis::Up, .speed = 60},
    Shuttle{.object = 3,
            .axis = Axis::X,
            .low = 106,
            .high = 109,
            .line = {0, 1, 92},
            .flag = 0,
            .setTarget = 105.9f,
            .clearTarget = 109.1f,
            .k = kSwitchEase},
    ShuttleGroup{.axis = Axis::X, .low = 108, .high = 109, .flag = 1, .k = 1.43f, .members = gap},
};
// Object 6 leads, and the bounds 1 and 4 are its heights. Object 7 mirrors it, so at either end
// the two heights add up to 5. The follower's targets can sit exactly on its end places, as the
// turn hangs on the leader.
constexpr GroupMember lifts[] = {
    {.object = 6,
     .atHigh = {97.75f, 4, 122},
     .atLow = {97.75f, 1, 122},
     .toWhenSet = {97.75f, 0.9f, 122},
     .toWhenClear = {97.75f, 4.1f, 122}},
    {.object = 7,
     .atHigh = {97.75f, 1, 128},
     .atLow = {97.75f, 4, 128},
     .toWhenSet = {97.75f, 4, 128},
     .toWhenClear = {97.75f, 1, 128}},
};
// Flag 2 keeps this group's direction apart from flags 0 and 1, which the partition 1 movers hold.
constexpr Mover partition2[] = {
    ShuttleGroup{.axis = Axis::Y, .low = 1, .high = 4, .flag = 2, .k = kSwitchEase, .members = lifts},
    Spin{.object = 8, .axis = SpinAxis::Up, .speed = 60},
    Spin{.object = 9, .axis = SpinAxis::Up, .speed = 60},
};
constexpr MoverBlock movers[] = {{.gate = Built(1), .movers = partition1},
                                 {.gate = Built(2), .movers = partition2}};

// One switch opens both posts, turning them opposite ways.
constexpr Reaction reactions[] = {
    {.gate = Built(0), .when = On(0), .action = Pose{.object = Carrier(0), .target = {.yaw = -90}}},
    {.gate = Built(0), .when = On(0), .action = Pose{.object = Carrier(1), .target = {.yaw = 90}}},
};

constexpr LevelScript script = {
    .pads = pads,
    .reactions = reactions,
    .movers = movers,
    .streaming = {.lastPartition = 3, .window = kIllusionCheckpointWindow},
    .mirrorEnd = {203},
};

}  // namespace

const behaviours::LevelScript& IllusionScript18() {
    return script;
}

}  // namespace game::scripts
