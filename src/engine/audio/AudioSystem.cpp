/*
 * Keeps a list of the sources that have voices and refreshes them at the end of a step. A source
 * enters through Track when its first voice starts and leaves through Untrack when its last one
 * goes, so idle sources cost nothing per step. Source and system hold raw pointers to each other,
 * and whichever is destroyed first clears the other's.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/SoundSource.h"

namespace engine {

AudioSystem::AudioSystem(World& world, std::unique_ptr<AudioBackend> backend)
    : world_(world), backend_(backend ? std::move(backend) : std::make_unique<NullAudioBackend>()) {
    // Looked up each time rather than bound to this object, so that a replaced service is never called.
    world.AddSystem(Phase::EndOfStep, [&world] {
        if (AudioSystem* system = world.TryService<AudioSystem>()) system->Refresh();
    });
}

AudioSystem::~AudioSystem() {
    // backend_ still exists here, since members are destroyed after this body. Clearing system_
    // keeps a source that outlives the system from calling Untrack on it.
    for (SoundSource* s : sources_) {
        for (const SoundSource::Voice& v : s->voices_) backend_->Stop(v.id);
        s->system_ = nullptr;
    }
}

AudioSystem& AudioSystem::Install(World& world, std::unique_ptr<AudioBackend> backend) {
    if (AudioSystem* existing = world.TryService<AudioSystem>()) {
        existing->ReplaceBackend(std::move(backend));
        return *existing;
    }
    return world.AddService<AudioSystem>(world, std::move(backend));
}

AudioSystem& AudioSystem::Of(World& world) {
    if (AudioSystem* existing = world.TryService<AudioSystem>()) return *existing;
    return world.AddService<AudioSystem>(world, nullptr);
}

void AudioSystem::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    backend_->SetOutputPaused(paused);
}

void AudioSystem::Track(SoundSource& source) {
    source.system_ = this;
    sources_.push_back(&source);
}

void AudioSystem::Untrack(SoundSource& source) {
    source.system_ = nullptr;
    std::erase(sources_, &source);
}

void AudioSystem::ReplaceBackend(std::unique_ptr<AudioBackend> backend) {
    for (SoundSource* s : sources_) {
        for (const SoundSource::Voice& v : s->voices_) backend_->Stop(v.id);
        s->ForgetBackendVoices();
    }
    backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    // The new backend has not heard an earlier SetPaused, and SetPaused ignores repeats, so the
    // state is handed over here.
    backend_->SetOutputPaused(paused_);
}

void AudioSystem::Refresh() {
    // A source may let go of itself while refreshed: walk a copy, kept from step to step.
    walk_.assign(sources_.begin(), sources_.end());
    for (SoundSource* s : walk_) s->Refresh();
}

}  // namespace engine
