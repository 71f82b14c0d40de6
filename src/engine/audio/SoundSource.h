#pragma once
/// A place in the scene that plays sound: one clip of its own, plus any number of one-shot effects.
///
/// What the game can read back (`isPlaying`, `position`) is worked out from the clip's length and game
/// time alone, never from the device, so a run sounds the same in the playtest tool as on a phone:
/// - `Play` starts `clip` from its beginning, replacing what the clip was doing (even when paused);
///   one-shots that are still sounding carry on. `loop` is read at that moment.
/// - `PlayOneShot` adds a clip that plays once beside the rest; `Stop` ends everything.
/// - `Pause` holds everything where it is; `UnPause` goes on from there. Starting a sound (`Play`,
///   `PlayOneShot`) wakes a paused source.
/// - `isPlaying` is true while the source is not paused and any of its sounds has not yet run out.
/// - `mute` and `volume` may be written at any time; the change is heard from the next step, and a
///   muted source goes on playing silently.
/// - A source that is disabled, or whose object is deactivated, stops. It plays only while live:
///   `Play` on a disabled source does nothing. With `playOnEnable`, it plays each time it is enabled.
/// A clone starts silent, with the settings of its original.

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSystem;

class SoundSource final : public Component {
    ENGINE_COMPONENT(SoundSource)

  public:
    SoundSource() = default;
    /// A copy for cloning: the same settings, no sound.
    SoundSource(const SoundSource& other);
    ~SoundSource() override;

    std::shared_ptr<AudioClip> clip;
    bool mute = false;
    float volume = 1.0f;  // 0..1, clamped when heard
    bool loop = false;
    bool playOnEnable = false;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);

    bool isPlaying() const;
    bool paused() const { return paused_; }
    /// Seconds into `clip` of the sound `Play` started (within one turn of a loop); 0 when there is none.
    double position() const;

    void Enabled() override;
    void Disabled() override;
    void Destroyed() override;

  private:
    friend class AudioSystem;

    struct Voice {
        std::shared_ptr<AudioClip> clip;
        double startedAt = 0.0;  // game time of the first sample, moved on by the time spent paused
        bool loop = false;
        bool fromPlay = false;  // started by Play (rather than PlayOneShot)
        float volumeScale = 1.0f;
        VoiceId id = 0;
        float heardGain = 0.0f;  // what the backend was last told
    };

    double Now() const;
    /// Game time as the source's sounds see it: frozen while paused.
    double SoundTime() const { return paused_ ? pausedAt_ : Now(); }
    bool Sounding(const Voice& v, double t) const;
    float Gain(const Voice& v) const;
    void StartVoice(std::shared_ptr<AudioClip> c, bool looping, bool fromPlay, float volumeScale);
    void EndVoices(bool onlyFromPlay);
    /// Called by the system once a step: retires sounds that have run out and passes on mute and volume.
    void Refresh();
    /// The system's backend is going away: forget the voices it held, keep what the game sees.
    void ForgetBackendVoices();
    AudioBackend* Backend() const;

    std::vector<Voice> voices_;
    bool paused_ = false;
    double pausedAt_ = 0.0;
    AudioSystem* system_ = nullptr;  // set while tracked; cleared by the system when it goes first
};

}  // namespace engine
