#pragma once
/// Turns the real time between two frames into fixed simulation steps.
///
/// Real time piles up in an accumulator; each whole step in it is one step to run, and what is left
/// over places the drawn frame between the last two steps (`alpha`). After a stall (a slow disk, a
/// debugger) only a few steps run and the rest of the time is dropped, so the game slows down for a
/// moment rather than racing to catch up.

#include "engine/scene/World.h"

namespace engine {

class StepClock {
  public:
    static constexpr int kMaxStepsPerFrame = 5;

    explicit StepClock(double step = World::kStep) : step_(step) {}

    /// Adds the real seconds since the last frame; returns how many steps to run now.
    int Advance(double realSeconds);
    /// Share of a step that has passed since the last step ran, in [0, 1).
    float alpha() const { return static_cast<float>(accumulator_ / step_); }
    /// Forgets the time gathered so far (on coming back from the background).
    void Reset() { accumulator_ = 0; }

  private:
    double step_;
    double accumulator_ = 0;
};

}  // namespace engine
