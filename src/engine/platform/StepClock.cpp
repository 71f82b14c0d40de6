#include "engine/platform/StepClock.h"

#include <algorithm>
#include <cmath>

namespace engine {

// A frame of exactly one step's length must give one step, not none and a remainder of 0.99999.
constexpr double kRoundingSlack = 1e-9;

int StepClock::Advance(double realSeconds) {
    if (realSeconds > 0) accumulator_ += realSeconds;
    int steps = static_cast<int>(std::floor(accumulator_ / step_ + kRoundingSlack));
    accumulator_ = std::max(0.0, accumulator_ - steps * step_);
    if (steps > kMaxStepsPerFrame) {
        steps = kMaxStepsPerFrame;
        accumulator_ = 0;  // drop the rest of the stall
    }
    return steps;
}

}  // namespace engine
