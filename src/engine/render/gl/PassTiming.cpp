/*
 * Shares out a frame's draw calls, and its time when timed, among the nested parts of the frame.
 * Each change of part first charges what has built up to the part on top of the stack and only
 * then changes the stack; outside `Begin` and `End` nothing is charged.
 */
#include "engine/render/gl/PassTiming.h"

#include <atomic>

#include "engine/render/gl/Gl.h"

namespace engine::gl {

namespace {

std::atomic<bool> timingOn{false};

}  // namespace

const char* FramePassName(FramePass pass) {
    switch (pass) {
        case FramePass::Targets:
            return "targets";
        case FramePass::Reflection:
            return "reflection";
        case FramePass::Opaque:
            return "opaque";
        case FramePass::Sky:
            return "sky";
        case FramePass::Transparent:
            return "transparent";
        case FramePass::Effects:
            return "effects";
        case FramePass::WorldUi:
            return "worldUi";
        case FramePass::Post:
            return "post";
        case FramePass::ScreenUi:
            return "screenUi";
        case FramePass::Other:
        case FramePass::Count:
            break;
    }
    return "other";
}

// The renderer reads this once as a frame begins, so a change takes hold with the next frame.
void SetPassTiming(bool on) {
    timingOn = on;
}
bool PassTimingOn() {
    return timingOn;
}

void PassClock::Begin(FrameStats& stats, bool timed) {
    stats_ = &stats;
    timed_ = timed;
    counted_ = stats.drawCalls;
    stack_.clear();
    if (!timed_) return;
    // Work queued earlier must finish first, or its time would fall to this frame's first part.
    glFinish();
    last_ = std::chrono::steady_clock::now();
}

void PassClock::End() {
    Charge();
    stats_ = nullptr;
}

void PassClock::Enter(FramePass pass) {
    Charge();
    stack_.push_back(pass);
}

void PassClock::Leave() {
    Charge();
    if (!stack_.empty()) stack_.pop_back();
}

void PassClock::Charge() {
    if (!stats_) return;
    // With 10 calls drawn and 7 already charged, the current part gets 3.
    stats_->passCalls[std::size_t(current())] += stats_->drawCalls - counted_;
    counted_ = stats_->drawCalls;
    if (!timed_) return;
    glFinish();
    const auto now = std::chrono::steady_clock::now();
    stats_->passMs[std::size_t(current())] += std::chrono::duration<double, std::milli>(now - last_).count();
    last_ = now;
}

}  // namespace engine::gl
