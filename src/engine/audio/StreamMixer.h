#pragma once
/// Mixes the streamed sounds (music read from its file as it plays) into a device's output.
///
/// A device asks for its next buffer on a thread of its own; the game starts, changes and stops sounds
/// on the main thread. Both go through this one lock, held by the device only while it mixes a buffer.
/// A stopped sound fades out over a few milliseconds, as a cut mid-wave would click, and is then let go;
/// one that runs out on its own is let go at once. Held sounds and a paused output keep their place.

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class StreamMixer {
  public:
    /// Fills up to `frames` frames in the output's format; fewer means the sound has ended.
    using Source = std::function<std::size_t(std::int16_t* out, std::size_t frames)>;

    /// An output of `channels` interleaved 16-bit channels at `sampleRate` frames a second.
    StreamMixer(int channels, int sampleRate);

    void Add(VoiceId voice, Source source, float gain);
    /// Whether the voice is still sounding (or held); false once it has ended or faded out.
    bool Has(VoiceId voice) const;
    void SetGain(VoiceId voice, float gain);
    void Hold(VoiceId voice, bool held);
    void Stop(VoiceId voice);
    void SetOutputPaused(bool paused);
    int channels() const { return channels_; }

    /// Adds `frames` frames of every sounding voice to `out`, clipped to the 16-bit range.
    void MixInto(std::int16_t* out, std::size_t frames);

  private:
    struct Voice {
        VoiceId id = 0;
        Source source;
        float gain = 1.0f;
        bool held = false;
        int fadeLeft = -1;  // frames of the stop fade still to play; -1 while not stopping
    };
    Voice* Find(VoiceId voice);

    int channels_;
    int fadeFrames_;
    mutable std::mutex guard_;
    std::vector<Voice> voices_;
    std::vector<std::int16_t> scratch_;
    bool outputPaused_ = false;
};

}  // namespace engine
