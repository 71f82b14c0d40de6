// Level 8: turning bars on the floor and on the high bridges, four sliding blocks in two rows, and the
// puzzle's bridge before the slow zigzag down.

#include "game/levels/introspection/scripts/FirstTenScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

// Up to gate 6 the pad number equals the gate number, one hop per gate. Gate 7 then takes the
// remaining four pads.
constexpr PadHop p0[] = {{.pad = 0, .to = {21, 0, 31}}};
constexpr PadHop p1[] = {{.pad = 1, .to = {21, 0, 67}}};
constexpr PadHop p2[] = {{.pad = 2, .to = {21, 7, 94}}};
constexpr PadHop p3[] = {{.pad = 3, .to = {21, 7, 134}}};
constexpr PadHop p4[] = {{.pad = 4, .to = {21, 7, 177}}};
constexpr PadHop p5[] = {{.pad = 5, .to = {21, 7, 213}}};
constexpr PadHop p6[] = {{.pad = 6, .to = {21, 7, 238}}};
// The zigzag swings x between 37 and 20 with z growing by 15 per hop. The last hop also moves 15
// but drops from height 7 to the ground at the default speed.
constexpr PadHop p7[] = {
    {.pad = 7, .to = {37, 7, 253}, .speed = kSlowPadSpeed},
    {.pad = 8, .to = {20, 7, 268}, .speed = kSlowPadSpeed},
    {.pad = 9, .to = {37, 7, 283}, .speed = kSlowPadSpeed},
    {.pad = 10, .to = {21, 0, 298}},
};
constexpr PadBlock pads[] = {
    {.gate = Built(0), .chain = p0}, {.gate = Built(1), .chain = p1}, {.gate = Built(2), .chain = p2},
    {.gate = Built(3), .chain = p3}, {.gate = Built(4), .chain = p4}, {.gate = Built(5), .chain = p5},
    {.gate = Built(6), .chain = p6}, {.gate = Built(7), .chain = p7},
};

constexpr Mover p0Bar[] = {Spin{.object = 0, .axis = SpinAxis::Up, .speed = 45}};
// Signs alternate, so the middle bar turns against the two beside it.
constexpr Mover p2Bars[] = {
    Spin{.object = 1, .axis = SpinAxis::Up, .speed = 45},
    Spin{.object = 2, .axis = SpinAxis::Up, .speed = -45},
    Spin{.object = 3, .axis = SpinAxis::Up, .speed = 45},
};
// Two rows, at z 141 and 149, each with a block on x 14 to 19 and another on 24 to 29. A set flag
// sends a block towards high here, the reverse of the sliders in level 7: object 4 aims at 19.1,
// just past 19. Both blocks of a row therefore head the same way for the same flag state, and the
// ranges never overlap. Flags run 0 to 3 for objects 4 to 7, so the two numbers are not
// interchangeable.
constexpr Mover blocks[] = {
    Shuttle{.object = 4,
            .low = 14,
            .high = 19,
            .line = {0, 9, 141},
            .flag = 0,
            .setTarget = 19.1f,
            .clearTarget = 13.9f},
    Shuttle{.object = 5,
            .low = 24,
            .high = 29,
            .line = {0, 9, 141},
            .flag = 1,
            .setTarget = 29.1f,
            .clearTarget = 23.9f},
    Shuttle{.object = 6,
            .low = 14,
            .high = 19,
            .line = {0, 9, 149},
            .flag = 2,
            .setTarget = 19.1f,
            .clearTarget = 13.9f},
    Shuttle{.object = 7,
            .low = 24,
            .high = 29,
            .line = {0, 9, 149},
            .flag = 3,
            .setTarget = 29.1f,
            .clearTarget = 23.9f},
};
// Equal and opposite speeds, twice those of the earlier bars on the Up axis.
constexpr Mover p5Bars[] = {Spin{.object = 8, .axis = SpinAxis::Up, .speed = 90},
                            Spin{.object = 9, .axis = SpinAxis::Up, .speed = -90}};
// No axis is named, so these use the default one, and all three turn the same way.
constexpr Mover p7Bars[] = {Spin{.object = 10, .speed = 75}, Spin{.object = 11, .speed = 75},
                            Spin{.object = 12, .speed = 75}};
// Object numbers run 0 to 12 across these blocks without a gap. Gates 1, 3 and 6 have no movers.
constexpr MoverBlock movers[] = {
    {.gate = Built(0), .movers = p0Bar},  {.gate = Built(2), .movers = p2Bars},
    {.gate = Built(4), .movers = blocks}, {.gate = Built(5), .movers = p5Bars},
    {.gate = Built(7), .movers = p7Bars},
};

// Dim lies before pad 2's landing, the first at height 7, and Restore 1 short of the final landing
// on the ground.
constexpr LightSpot lights[] = {{LightChange::Dim, {21, 0, 85}}, {LightChange::Restore, {21, 0, 297}}};

// The bridge stops at z 221.4, between the landings of pads 5 and 6 at 213 and 238, and has pad
// 6's gate.
constexpr LevelScript script = {
    .pads = pads,
    .movers = movers,
    .puzzle =
        {.kind = RewardKind::SlideAndOpen, .gate = Built(6), .group = 1, .to = {21, 7, 221.4f}, .opens = 0},
    .streaming = {.lastPartition = 7},
    .lights = lights,
};

}  // namespace

const behaviours::LevelScript& Script08() {
    return script;
}

}  // namespace game::scripts
