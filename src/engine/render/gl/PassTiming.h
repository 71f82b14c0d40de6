#pragma once
/// Per-part frame timing for profiling. While it is on, every change of part waits for the GL to finish
/// and charges the time since the last change to the part that was running; parts nest, and the outer
/// one gets its time back when the inner one ends. Off, each call is a single flag test.

#include <chrono>
#include <vector>

#include "engine/render/gl/Renderer.h"

namespace engine::gl {

bool PassTimingOn();

class PassClock {
  public:
    /// Starts a frame in `FramePass::Other`, charging draw calls into `stats`, and times too when `timed`.
    void Begin(FrameStats& stats, bool timed);
    void End();
    void Enter(FramePass pass);
    void Leave();
    /// The part running now.
    FramePass current() const { return stack_.empty() ? FramePass::Other : stack_.back(); }

  private:
    void Charge();
    FrameStats* stats_ = nullptr;
    bool timed_ = false;
    int counted_ = 0;  // the frame's draw calls already charged to a part
    std::vector<FramePass> stack_;
    std::chrono::steady_clock::time_point last_;
};

/// Charges the enclosed block to one part of the frame.
class PassScope {
  public:
    PassScope(PassClock& clock, FramePass pass) : clock_(clock) { clock_.Enter(pass); }
    ~PassScope() { clock_.Leave(); }
    PassScope(const PassScope&) = delete;
    PassScope& operator=(const PassScope&) = delete;

  private:
    PassClock& clock_;
};

}  // namespace engine::gl
