// Level 10, the tower: pads spiral up round it to the top, where the puzzle slides the bridge that brings
// out the hidden pads; they carry her slowly back down the other way. Everything here moves from the
// first frame: the level has only its two first partitions.

#include "game/levels/introspection/scripts/FirstTenScripts.h"

namespace game::scripts {
namespace {

using namespace behaviours;

constexpr PadHop up[] = {
    {.pad = 0, .to = {21, 7, 28}},    {.pad = 1, .to = {21, 12, 56}},     {.pad = 2, .to = {-8, 17, 62}},
    {.pad = 3, .to = {-20, 22, 85}},  {.pad = 4, .to = {-18, 27, 114}},   {.pad = 5, .to = {6, 32, 130}},
    {.pad = 6, .to = {36, 37, 127}},  {.pad = 7, .to = {48, 42, 103}},    {.pad = 8, .to = {46, 47, 75}},
    {.pad = 9, .to = {22, 52, 56}},   {.pad = 10, .to = {13.5f, 60, 93}}, {.pad = 12, .to = {13, 37, 130}},
    {.pad = 13, .to = {17, 32, 130}},
};
constexpr PadHop down[] = {
    {.pad = 11, .to = {40, 47, 96}, .forceCamera = true},
    {.pad = 14, .to = {35, 42, 116}, .speed = kSlowPadSpeed, .forceCamera = true},
    {.pad = 15, .to = {14, 37, 122}, .speed = kSlowPadSpeed, .forceCamera = true},
    {.pad = 16, .to = {-7, 32, 113}, .speed = kSlowPadSpeed, .forceCamera = true},
    {.pad = 17, .to = {-12, 27, 93}, .speed = kSlowPadSpeed, .forceCamera = true},
    {.pad = 18, .to = {-7, 22, 73}, .speed = kSlowPadSpeed, .forceCamera = true},
    {.pad = 19, .to = {14, 17, 64}, .speed = kSlowPadSpeed, .forceCamera = true},
    {.pad = 20, .to = {17, 0, 89}, .speed = kSlowPadSpeed, .forceCamera = true},
};
constexpr PadBlock pads[] = {{.gate = Always(), .chain = up}, {.gate = PadShown(14), .chain = down}};

// The two blocks that slide along the diagonal past each other.
constexpr GroupMember diagonal[] = {
    {.object = 4,
     .atHigh = {-15, 28, 116},
     .atLow = {-16, 28, 117},
     .toWhenSet = {-16.1f, 28, 117.1f},
     .toWhenClear = {-14.9f, 28, 115.9f}},
    {.object = 5,
     .atHigh = {-12, 28, 121},
     .atLow = {-11, 28, 120},
     .toWhenSet = {-10.9f, 28, 119.9f},
     .toWhenClear = {-12.1f, 28, 121.1f}},
};
constexpr Mover moving[] = {
    Spin{.object = 0, .speed = 60},
    Spin{.object = 1, .speed = -60},
    Spin{.object = 2, .speed = 75},
    ShuttleGroup{.low = -16, .high = -15, .flag = 0, .k = 1.43f, .members = diagonal},
    Spin{.object = 8, .axis = SpinAxis::Up, .speed = 75},
    Spin{.object = 9, .axis = SpinAxis::Up, .speed = -75},
    Swing{.object = 11, .nearEnd = {0, 0, 0}, .farEnd = {0, 180, 0}, .flag = 1, .k = 1.43f},
};
constexpr MoverBlock movers[] = {{.gate = Always(), .movers = moving}};

constexpr int hiddenPads[] = {14, 15, 16, 17, 18, 19, 20};

constexpr LightSpot lights[] = {{LightChange::Dim, {21, 1, 23}}, {LightChange::Restore, {17, 0, 89}}};

constexpr LevelScript script = {
    .pads = pads,
    .movers = movers,
    .puzzle = {.kind = RewardKind::SlideAndOpen,
               .gate = Built(1),
               .group = 1,
               .to = {21.4f, 60, 93},
               .opens = 0,
               .padsShown = hiddenPads},
    .lights = lights,
};

}  // namespace

const behaviours::LevelScript& Script10() {
    return script;
}

}  // namespace game::scripts
