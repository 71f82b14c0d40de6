#pragma once
/// The main tutorial's step table: one row per id that has a step. Only the tutorial's sources include it.
///
/// A row runs once a frame while its id is current, in this order: a fade-out that runs beside the test
/// (`fadeOutMeanwhile`), the pointer's pulse, the `first` condition (nothing more happens until it holds),
/// the per-frame work `each`, the row's own fade (nothing more until it completes), the `until`
/// condition, and then `then` and the move to `next`. A row whose `next` is 0 waits for a click or a
/// delayed call to move it on.

#include <span>

#include "game/tutorial/Tutorial.h"

namespace game::tutorial_steps {

using Test = bool (*)(Tutorial&);
using Action = void (*)(Tutorial&);

enum class Fade { None, In, Out, YesIn };

struct MainStep {
    int id = 0;
    Fade fade = Fade::None;
    bool pulse = false;
    bool fadeOutMeanwhile = false;
    Test first = nullptr;
    Action each = nullptr;
    Test until = nullptr;
    Action then = nullptr;
    int next = 0;
};

/// Ids 1-43: the hub.
std::span<const MainStep> HubSteps();
/// Ids 44-92: the first level, the fountains, the shop and the skills.
std::span<const MainStep> MirrorSteps();

/// Pointer placements beside a target, for the 1366 × 768 screen, with the pointer's turn.
struct Beside {
    engine::Vec2 offset;
    float angle;
};
inline constexpr Beside kUpLeft{{-135, 145}, -135};
inline constexpr Beside kDownLeft{{-135, -145}, -45};
inline constexpr Beside kDownRight{{135, -145}, 45};
inline constexpr Beside kUpRight{{135, 145}, 135};

}  // namespace game::tutorial_steps
