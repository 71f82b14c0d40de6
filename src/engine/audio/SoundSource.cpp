/*
 * Holds a source's sounds as a list of voices whose progress is computed from world time; the
 * backend is told what to do but never asked how far it is. Play and PlayOneShot both end in
 * StartVoice, which registers the source with the AudioSystem, and the system then calls Refresh
 * to drop finished voices and send changed gains. When the list empties the source unregisters,
 * and system_ is null until the next sound.
 */
#include "engine/audio/SoundSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
// Game time is a whole number of steps; a clip that lasts exactly n steps has ended at the n-th one.
constexpr double kEndSlack = 1e-6;
}  // namespace

// Voices, pause state and system_ keep their defaults. A copied system_ would make StartVoice skip
// Track, and the clone would never be refreshed.
SoundSource::SoundSource(const SoundSource& other)
    : Component(other),
      clip(other.clip),
      mute(other.mute),
      volume(other.volume),
      loop(other.loop),
      playOnEnable(other.playOnEnable) {}

SoundSource::~SoundSource() {
    if (system_) system_->Untrack(*this);
}

// ---- what the game asks for ----

void SoundSource::Play() {
    // Comes before the checks, so Play without a clip still ends the clip that was playing.
    EndVoices(/*onlyFromPlay=*/true);
    if (!clip || !live()) return;
    // Must precede StartVoice: UnPause moves every voice's startedAt forward, which would put a
    // voice starting now in the future.
    UnPause();
    StartVoice(clip, loop, /*fromPlay=*/true, 1.0f);
}

void SoundSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot || !live()) return;
    UnPause();
    StartVoice(std::move(oneShot), /*looping=*/false, /*fromPlay=*/false, volumeScale);
}

void SoundSource::Stop() {
    EndVoices(/*onlyFromPlay=*/false);
    paused_ = false;
}

void SoundSource::Pause() {
    // A second Pause must not move pausedAt_, or the time already held would count as played.
    if (paused_ || voices_.empty()) return;
    paused_ = true;
    pausedAt_ = Now();
    if (AudioBackend* out = Backend())
        for (const Voice& v : voices_) out->Pause(v.id);
}

void SoundSource::UnPause() {
    if (!paused_) return;
    const double held = Now() - pausedAt_;
    paused_ = false;
    AudioBackend* out = Backend();
    for (Voice& v : voices_) {
        // Shifting the start cancels the pause. Started at 2, paused at 5 and resumed at 9, a
        // voice is held for 4 and now starts at 6, so it is still 3 seconds in.
        v.startedAt += held;
        if (out) out->Resume(v.id);
    }
}

bool SoundSource::isPlaying() const {
    if (paused_) return false;
    const double t = Now();
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return Sounding(v, t); });
}

double SoundSource::position() const {
    const double t = SoundTime();
    for (const Voice& v : voices_) {
        if (!v.fromPlay || !Sounding(v, t)) continue;
        const double into = t - v.startedAt;
        const double length = v.clip->length();
        return v.loop && length > 0.0 ? std::fmod(into, length) : into;
    }
    return 0.0;
}

// ---- life cycle ----

void SoundSource::Enabled() {
    if (playOnEnable) Play();
}

void SoundSource::Disabled() {
    Stop();
}

void SoundSource::Destroyed() {
    Stop();
}

// ---- steps ----

double SoundSource::Now() const {
    return world().time();
}

bool SoundSource::Sounding(const Voice& v, double t) const {
    // A loop never runs out unless its clip has no length. For the rest, the slack absorbs
    // rounding: 0.4999995 s into a 0.5 s clip already counts as ended.
    return v.loop ? v.clip->length() > 0.0 : t - v.startedAt + kEndSlack < v.clip->length();
}

float SoundSource::Gain(const Voice& v) const {
    return mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f) * std::clamp(v.volumeScale, 0.0f, 1.0f);
}

void SoundSource::StartVoice(std::shared_ptr<AudioClip> c, bool looping, bool fromPlay, float volumeScale) {
    AudioSystem& system = AudioSystem::Of(world());
    if (!system_) system.Track(*this);
    Voice v{.clip = std::move(c),
            .startedAt = Now(),
            .loop = looping,
            .fromPlay = fromPlay,
            .volumeScale = volumeScale};
    v.heardGain = Gain(v);
    // The voice is kept even if the backend returns 0 for a sound it could not start, so what the
    // game reads does not depend on the device.
    v.id = system.backend().Start(v.clip, v.loop, v.heardGain);
    voices_.push_back(std::move(v));
}

void SoundSource::EndVoices(bool onlyFromPlay) {
    AudioBackend* out = Backend();
    std::erase_if(voices_, [&](const Voice& v) {
        if (onlyFromPlay && !v.fromPlay) return false;
        if (out) out->Stop(v.id);
        return true;
    });
    if (voices_.empty() && system_) system_->Untrack(*this);
}

void SoundSource::Refresh() {
    if (!live()) {
        Stop();
        return;
    }
    // Sounds that have run out are let go: the device finishes them on its own.
    const double t = SoundTime();
    std::erase_if(voices_, [&](const Voice& v) { return !Sounding(v, t); });
    if (voices_.empty()) {
        paused_ = false;
        if (system_) system_->Untrack(*this);
        return;
    }
    AudioBackend* out = Backend();
    for (Voice& v : voices_) {
        const float gain = Gain(v);
        if (gain == v.heardGain) continue;
        v.heardGain = gain;
        if (out) out->SetGain(v.id, gain);
    }
}

void SoundSource::ForgetBackendVoices() {
    for (Voice& v : voices_) v.id = 0;
}

AudioBackend* SoundSource::Backend() const {
    return system_ ? &system_->backend() : nullptr;
}

}  // namespace engine
