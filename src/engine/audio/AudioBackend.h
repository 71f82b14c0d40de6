#pragma once
/// Where sound goes: the one seam between the simulation's sound sources and a real device.
///
/// The `AudioSystem` drives a backend with voices: a voice is one clip sounding once or looping, with a
/// gain. The backend only ever follows; nothing it does flows back into the game. A voice that ends on
/// its own is simply forgotten by the game, so a backend must let it finish and reuse its slot.

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

/// Names a voice of a backend; 0 names none (a backend that could not start the sound returns 0).
using VoiceId = std::uint64_t;

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    /// Starts `clip` from its beginning at `gain` (0..1), once or repeating without a gap.
    virtual VoiceId Start(std::shared_ptr<const AudioClip> clip, bool loop, float gain) = 0;
    virtual void SetGain(VoiceId voice, float gain) = 0;
    /// Holds a voice where it is; `Resume` goes on from there.
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    /// Ends a voice now (a device may take a few milliseconds to fade it, to avoid a click).
    virtual void Stop(VoiceId voice) = 0;
    /// Silences or restores the whole output, keeping every voice where it is (the app in the background).
    virtual void SetOutputPaused(bool paused) = 0;
    /// True when nothing is heard whatever is played (no device).
    virtual bool silent() const = 0;
};

/// No device: every call is accepted and nothing is heard. Tests, the playtest tool, and a machine
/// without sound use it.
class NullAudioBackend final : public AudioBackend {
  public:
    VoiceId Start(std::shared_ptr<const AudioClip>, bool, float) override { return ++lastVoice_; }
    void SetGain(VoiceId, float) override {}
    void Pause(VoiceId) override {}
    void Resume(VoiceId) override {}
    void Stop(VoiceId) override {}
    void SetOutputPaused(bool) override {}
    bool silent() const override { return true; }

  private:
    VoiceId lastVoice_ = 0;
};

}  // namespace engine
