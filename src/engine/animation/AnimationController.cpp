#include "engine/animation/AnimationController.h"

#include <cmath>
#include <utility>

#include "engine/scene/World.h"

namespace engine {

namespace {

// More fades stacked than this and the oldest is dropped: only a frantic switch flicker gets there.
constexpr std::size_t kMaxPlaying = 4;

enum Channel : unsigned { kRotation = 1, kPosition = 2, kScale = 4 };

/// The channels a track moves.
unsigned ChannelsOf(const BoneTrack& track) {
    return (track.rotation.empty() ? 0u : kRotation) | (track.position.empty() ? 0u : kPosition) |
           (track.scale.empty() ? 0u : kScale);
}

}  // namespace

AnimationController::AnimationController(std::shared_ptr<const AnimationGraph> graph)
    : graph_(std::move(graph)) {
    if (!graph_ || graph_->states.empty()) throw Error("animation graph has no states");
    parameters_ = graph_->parameters;
    for (const auto& t : graph_->transitions) {
        if (!t.from.empty()) StateIndex(t.from);
        StateIndex(t.to);
        // A switch a condition reads but the graph forgot to list starts off.
        for (const auto& c : t.when)
            if (ParameterIndex(c.parameter) < 0) parameters_.push_back({c.parameter, false});
    }
    for (const auto& t : graph_->transitions) {
        Route route{t.from.empty() ? -1 : StateIndex(t.from), StateIndex(t.to), {}, t.blend};
        for (const auto& c : t.when) route.when.emplace_back(ParameterIndex(c.parameter), c.value);
        routes_.push_back(std::move(route));
    }
}

// ---- switches ----

int AnimationController::ParameterIndex(const std::string& name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

void AnimationController::SetBool(const std::string& name, bool value) {
    const int i = ParameterIndex(name);
    if (i >= 0) parameters_[static_cast<std::size_t>(i)].value = value;
}

bool AnimationController::GetBool(const std::string& name) const {
    const int i = ParameterIndex(name);
    return i >= 0 && parameters_[static_cast<std::size_t>(i)].value;
}

int AnimationController::StateIndex(const std::string& name) const {
    for (std::size_t i = 0; i < graph_->states.size(); ++i)
        if (graph_->states[i].name == name) return static_cast<int>(i);
    throw Error("animation graph has no state '" + name + "'");
}

// ---- binding ----

void AnimationController::Started() {
    Bind();
    if (playing_.empty()) {
        Enter(0, 0.0f);
        ComposePose(stepPose_);
        previousPose_ = stepPose_;
        Write(stepPose_);
    }
}

void AnimationController::Bind() {
    if (bound_) return;
    BindBones(rest_.empty());
    bound_ = true;
}

void AnimationController::BindBones(bool captureRest) {
    bonePaths_.clear();
    channels_.clear();
    states_.clear();
    for (const auto& state : graph_->states) {
        BoundState bound;
        if (state.clip) {
            bound.frames = ClipFrames(*state.clip);
            for (const BoneTrack& track : state.clip->tracks) {
                std::size_t b = 0;
                while (b < bonePaths_.size() && bonePaths_[b] != track.path) ++b;
                if (b == bonePaths_.size()) {
                    bonePaths_.push_back(track.path);
                    channels_.push_back(0);
                }
                channels_[b] |= ChannelsOf(track);
                bound.trackBone.push_back(static_cast<int>(b));
            }
        }
        states_.push_back(std::move(bound));
    }
    // What each state's clip leaves of what some clip moves starts from the rest pose.
    for (std::size_t i = 0; i < states_.size(); ++i) {
        std::vector<unsigned> moved(bonePaths_.size(), 0u);
        if (const auto& clip = graph_->states[i].clip)
            for (std::size_t k = 0; k < clip->tracks.size(); ++k)
                moved[static_cast<std::size_t>(states_[i].trackBone[k])] |= ChannelsOf(clip->tracks[k]);
        for (std::size_t b = 0; b < moved.size(); ++b)
            if ((channels_[b] & ~moved[b]) != 0u) states_[i].restFill.push_back(static_cast<int>(b));
    }
    bones_.clear();
    for (const std::string& path : bonePaths_) bones_.emplace_back(&object().Find(path));
    KeepBoneTransforms();
    if (captureRest) {
        rest_.clear();
        for (const Ref<Object>& bone : bones_) {
            const Transform& t = bone->transform();
            rest_.push_back({t.localPosition(), t.localRotation(), t.localScale()});
        }
    }
}

void AnimationController::Remap(const CloneMap& map) {
    if (!bound_) return;
    for (Ref<Object>& bone : bones_) {
        Object* original = bone.raw();
        Object* copy = map.Map(original);
        if (copy == original) {
            bound_ = false;  // a bone outside the copied tree: look the paths up again in the copy
            break;
        }
        bone = Ref<Object>(copy);
    }
    KeepBoneTransforms();
}

void AnimationController::KeepBoneTransforms() {
    liveBones_ = nullptr;
    boneTransforms_.clear();
    boneIds_.clear();
    for (const Ref<Object>& bone : bones_) {
        Object* o = bone.raw();
        if (o && !liveBones_) liveBones_ = detail::LiveSlotsOf(o->world());
        boneTransforms_.push_back(o ? &o->transform() : nullptr);
        boneIds_.push_back(o ? o->id() : ObjectId{});
    }
}

// ---- playing ----

void AnimationController::Step() {
    if (advanceEachStep) Advance(world().dt());
}

void AnimationController::Advance(float dt) {
    Bind();
    if (playing_.empty()) Enter(0, 0.0f);
    TakeTransition();

    const float step = dt * speed;
    for (Playing& p : playing_) {
        const AnimationGraph::State& state = graph_->states[static_cast<std::size_t>(p.state)];
        p.time += step * state.speed;
        if (state.clip) p.time = state.clip->LocalTime(p.time);
    }
    // Only the newest fade goes on; one that was interrupted holds its mixture while the newcomer fades in
    // over it, so the pose moves one way toward the new state.
    Playing& top = playing_.back();
    if (top.fade < 1.0f)
        top.fade = top.duration > 0.0f ? std::min(1.0f, top.fade + std::fabs(step) / top.duration) : 1.0f;
    // Whatever lies under a state that has fully faded in no longer shows.
    for (std::size_t i = playing_.size(); i-- > 1;) {
        if (playing_[i].fade >= 1.0f) {
            playing_.erase(playing_.begin(), playing_.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }

    // The pose composed next starts from the rest pose in full, so the older buffer can take it.
    std::swap(previousPose_, stepPose_);
    ComposePose(stepPose_);
    if (previousPose_.size() != stepPose_.size()) previousPose_ = stepPose_;
    Write(stepPose_);
}

void AnimationController::TakeTransition() {
    const int current = playing_.back().state;
    for (const Route& r : routes_) {
        if (r.to == current) continue;
        if (r.from >= 0 && r.from != current) continue;
        bool holds = true;
        for (const auto& [parameter, value] : r.when)
            holds = holds && parameters_[static_cast<std::size_t>(parameter)].value == value;
        if (!holds) continue;
        Enter(r.to, r.blend);
        return;
    }
}

void AnimationController::Play(const std::string& state, float blend) {
    const int index = StateIndex(state);
    Bind();
    if (!playing_.empty() && playing_.back().state == index) return;
    Enter(index, blend);
}

void AnimationController::Enter(int state, float blend) {
    playing_.push_back({state, 0.0f, blend > 0.0f && !playing_.empty() ? 0.0f : 1.0f, blend});
    if (playing_.size() > kMaxPlaying) playing_.erase(playing_.begin());
}

// ---- poses ----

void AnimationController::ComposePose(std::vector<LocalPose>& out) const {
    if (playing_.empty() || rest_.size() != bonePaths_.size()) {
        out = rest_;
        if (playing_.empty()) return;
    }
    for (std::size_t i = 0; i < playing_.size(); ++i) {
        const Playing& p = playing_[i];
        const auto& clip = graph_->states[static_cast<std::size_t>(p.state)].clip;
        const BoundState& bound = states_[static_cast<std::size_t>(p.state)];
        const auto& trackBone = bound.trackBone;
        std::vector<LocalPose>& target = i == 0 ? out : scratch_;
        // Only the channels some clip moves are ever written to the bones, and of those the state's own
        // clip sets all but the ones its rest fill names: the rest of the pose needs no copy of the rest.
        if (rest_.size() == bonePaths_.size()) {
            target.resize(rest_.size());
            for (int b : bound.restFill)
                target[static_cast<std::size_t>(b)] = rest_[static_cast<std::size_t>(b)];
        } else if (i > 0) {
            target = rest_;
        }
        const ClipFrames& frames = bound.frames;
        if (clip && frames.usable()) {
            frames.Sample(*clip, p.time, trackBone, target);
        } else if (clip) {
            for (std::size_t k = 0; k < clip->tracks.size(); ++k)
                clip->Sample(clip->tracks[k], p.time, target[static_cast<std::size_t>(trackBone[k])]);
        }
        if (i > 0)
            for (std::size_t b = 0; b < out.size(); ++b) out[b] = Blend(out[b], scratch_[b], p.fade);
    }
}

void AnimationController::Write(const std::vector<LocalPose>& pose) {
    for (std::size_t b = 0; b < boneTransforms_.size() && b < pose.size(); ++b) {
        // A bone destroyed under the figure: nothing left to move.
        if (!boneTransforms_[b] || !liveBones_->Alive(boneIds_[b])) continue;
        Transform& t = *boneTransforms_[b];
        const LocalPose& p = pose[b];
        // Only what some clip moves is written, so game code may still place a bone's other channels.
        if (channels_[b] & kRotation) t.SetLocalRotation(p.rotation);
        if (channels_[b] & kPosition) t.SetLocalPosition(p.position);
        if (channels_[b] & kScale) t.SetLocalScale(p.scale);
    }
}

void AnimationController::ShowBetweenSteps(float alpha) {
    if (previousPose_.size() != stepPose_.size()) return;
    scratch_.resize(stepPose_.size());
    for (std::size_t b = 0; b < stepPose_.size(); ++b)
        scratch_[b] = Blend(previousPose_[b], stepPose_[b], alpha);
    Write(scratch_);
}

void AnimationController::ShowStepPose() {
    Write(stepPose_);
}

// ---- read back ----

const std::string& AnimationController::currentState() const {
    const int s = playing_.empty() ? 0 : playing_.back().state;
    return graph_->states[static_cast<std::size_t>(s)].name;
}

float AnimationController::stateTime() const {
    return playing_.empty() ? 0.0f : playing_.back().time;
}

}  // namespace engine
