// The fixed step: systems by phase, pending scene loads, component steps and delayed calls.

#include <algorithm>

#include "engine/scene/World.h"

namespace engine {

namespace {
// Delayed calls fall due on step boundaries; this absorbs the rounding of 1/30 s sums.
constexpr double kDueSlack = 1e-7;
}  // namespace

// ---- systems ----

void World::AddSystem(Phase phase, std::function<void()> run) {
    systems_.emplace_back(phase, std::move(run));
}

// ---- delayed calls ----

void World::ScheduleCall(Component& owner, std::string key, double delay, double interval,
                         std::function<void()> fn) {
    calls_.push_back(Call{time_ + std::max(0.0, delay), nextCallOrder_++, frame_, &owner, std::move(key),
                          interval, std::move(fn)});
}

void World::CancelCalls(const Component& owner, const std::string* key) {
    for (Call& c : calls_)
        if (c.owner == &owner && (!key || c.key == *key)) c.cancelled = true;
}

bool World::HasPendingCall(const Component& owner, const std::string& key) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return !c.cancelled && c.owner == &owner && c.key == key; });
}

void World::RunCalls() {
    std::vector<Call*>& due = dueCalls_;
    due.clear();
    for (Call& c : calls_)
        if (!c.cancelled && c.frameScheduled < frame_ && c.due <= time_ + kDueSlack) due.push_back(&c);
    std::sort(due.begin(), due.end(), [](const Call* a, const Call* b) {
        return a->due != b->due ? a->due < b->due : a->order < b->order;
    });
    for (Call* c : due) {
        if (c->cancelled) continue;  // cancelled by an earlier call of this step
        if (c->interval < 0) {
            c->cancelled = true;
        } else {
            c->due += std::max(c->interval, kStep);
            c->frameScheduled = frame_;
        }
        // Called where it lies: calls leave the list only after this walk, and nothing rewrites one.
        c->fn();
    }
    calls_.remove_if([](const Call& c) { return c.cancelled; });
}

// ---- the step ----

void World::RunSystems(Phase phase) {
    // By index: a system may add another while it runs; the new one joins from the next step.
    // The list is a deque, so the one running stays where it is while another is added.
    const std::size_t count = systems_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (systems_[i].first == phase) systems_[i].second();
}

void World::Step() {
    ++frame_;
    time_ = static_cast<double>(frame_) * kStep;

    RunSystems(Phase::Input);
    PartEnded(StepPart::Input);
    BuildPendingScenes();
    PartEnded(StepPart::SceneLoads);
    RunSystems(Phase::BeforeStarts);
    PartEnded(StepPart::BeforeStarts);
    RunStarts();
    PartEnded(StepPart::Starts);
    StepComponents();
    PartEnded(StepPart::Components);
    RunCalls();
    PartEnded(StepPart::Calls);
    RunSystems(Phase::Late);
    PartEnded(StepPart::Late);
    FinishDestruction();
    PartEnded(StepPart::Destruction);
    RunSystems(Phase::EndOfStep);
    PartEnded(StepPart::EndOfStep);
}

void World::BuildPendingScenes() {
    if (pendingLoads_.empty()) return;
    auto loads = std::move(pendingLoads_);
    pendingLoads_.clear();
    for (auto& [name, load] : loads) {
        BuildScene(name);
        load->done = true;
    }
}

void World::StepComponents() {
    // A copy, as a step may add or remove components; kept from step to step.
    std::vector<Component*>& order = stepWalk_;
    order.assign(stepList_.begin(), stepList_.end());
    bool foundStepless = false;
    // The step usually finds the caches emptied by the frame before it, and each component would wait for
    // its first line before it could even be asked whether it is live: the walk asks for them ahead.
    constexpr std::size_t kAhead = 6;
    const std::size_t count = order.size();
    for (std::size_t i = 0; i < std::min(kAhead, count); ++i) __builtin_prefetch(order[i]);
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kAhead < count) __builtin_prefetch(order[i + kAhead]);
        Component* c = order[i];
        if (!c->started_ || !c->LiveAt(sceneVersion_)) continue;
        c->Step();
        if (stepWatch_) stepWatch_->ComponentStepped(*c);
        foundStepless = foundStepless || c->stepless_;
    }
    if (foundStepless)
        stepList_.erase(
            std::remove_if(stepList_.begin(), stepList_.end(), [](Component* c) { return c->stepless_; }),
            stepList_.end());
}

}  // namespace engine
