#include "engine/audio/sdl/MixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/StreamMixer.h"
#include "engine/scene/Error.h"

namespace engine {

namespace {

constexpr int kDeviceRate = 44100;
constexpr int kDeviceChannels = 2;
constexpr int kBufferFrames = 1024;  // about 23 ms: short enough for a tap to feel immediate
constexpr int kFirstChannelCount = 32;
constexpr int kStopFadeMs = 12;  // a stop mid-wave would click; this fade is too short to hear as one

/// A clip converted to the device's format, as the mixer plays it.
struct DeviceSound {
    std::vector<Uint8> pcm;                 // converted samples, or none when the clip's suit the device
    std::shared_ptr<const AudioClip> clip;  // whose samples are played as they are
    Mix_Chunk* chunk = nullptr;
    DeviceSound() = default;
    DeviceSound(const DeviceSound&) = delete;
    DeviceSound& operator=(const DeviceSound&) = delete;
    ~DeviceSound() {
        if (chunk) Mix_FreeChunk(chunk);  // the samples are ours; the mixer frees only its record
    }
};

int MixerVolume(float gain) {
    return int(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

/// A streamed clip in the device's format: read from its file, converted by SDL when its rate or
/// channels differ from the device's.
class DeviceStream {
  public:
    DeviceStream(const AudioClip& clip, bool loop, int rate, Uint16 format, int channels)
        : clip_(clip, loop), deviceChannels_(channels) {
        if (clip_.sampleRate() != rate || clip_.channels() != channels) {
            convert_ = SDL_NewAudioStream(AUDIO_S16SYS, Uint8(clip_.channels()), clip_.sampleRate(), format,
                                          Uint8(channels), rate);
            if (!convert_)
                throw Error(std::string("cannot convert sound '") + clip.name + "': " + SDL_GetError());
        }
    }
    ~DeviceStream() {
        if (convert_) SDL_FreeAudioStream(convert_);
    }
    DeviceStream(const DeviceStream&) = delete;
    DeviceStream& operator=(const DeviceStream&) = delete;

    std::size_t Read(std::int16_t* out, std::size_t frames) {
        if (!convert_) return clip_.Read(out, frames);
        const int frameBytes = deviceChannels_ * int(sizeof(std::int16_t));
        const int wanted = int(frames) * frameBytes;
        while (SDL_AudioStreamAvailable(convert_) < wanted && !flushed_) {
            const std::size_t got = clip_.Read(piece_, kPieceFrames / std::size_t(clip_.channels()));
            if (got > 0)
                SDL_AudioStreamPut(convert_, piece_,
                                   int(got * std::size_t(clip_.channels()) * sizeof(std::int16_t)));
            if (got < kPieceFrames / std::size_t(clip_.channels())) {
                SDL_AudioStreamFlush(convert_);
                flushed_ = true;
            }
        }
        const int got = SDL_AudioStreamGet(convert_, out, wanted);
        return got > 0 ? std::size_t(got / frameBytes) : 0;
    }

  private:
    static constexpr std::size_t kPieceFrames = 4096;
    ClipStream clip_;
    SDL_AudioStream* convert_ = nullptr;
    int deviceChannels_;
    bool flushed_ = false;
    std::int16_t piece_[kPieceFrames];
};

void SDLCALL MixStreams(void* mixer, Uint8* stream, int bytes);

class MixerBackend final : public AudioBackend {
  public:
    MixerBackend(int rate, Uint16 format, int channels)
        : rate_(rate), format_(format), channels_(channels), streams_(channels, rate) {
        slots_.resize(std::size_t(Mix_AllocateChannels(kFirstChannelCount)));
        // Long clips (music) are mixed in from their files through the mixer's music hook.
        if (format_ == AUDIO_S16SYS) Mix_HookMusic(MixStreams, &streams_);
    }

    ~MixerBackend() override {
        Mix_HookMusic(nullptr, nullptr);
        Mix_HaltChannel(-1);
        slots_.clear();
        converted_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    VoiceId Start(std::shared_ptr<const AudioClip> clip, bool loop, float gain) override {
        if (clip && clip->streamed() && format_ == AUDIO_S16SYS) return StartStream(*clip, loop, gain);
        std::shared_ptr<DeviceSound> sound = Converted(clip);
        if (!sound) return 0;
        const int channel = FreeChannel();
        Mix_Volume(channel, MixerVolume(gain));
        if (Mix_PlayChannel(channel, sound->chunk, loop ? -1 : 0) < 0) return 0;
        if (outputPaused_) Mix_Pause(channel);
        slots_[std::size_t(channel)] = Slot{.voice = ++lastVoice_, .sound = std::move(sound)};
        return lastVoice_;
    }

    void SetGain(VoiceId voice, float gain) override {
        streams_.SetGain(voice, gain);
        if (const int channel = Find(voice); channel >= 0) Mix_Volume(channel, MixerVolume(gain));
    }

    void Pause(VoiceId voice) override {
        streams_.Hold(voice, /*held=*/true);
        const int channel = Find(voice);
        if (channel < 0) return;
        slots_[std::size_t(channel)].held = true;
        Mix_Pause(channel);
    }

    void Resume(VoiceId voice) override {
        streams_.Hold(voice, /*held=*/false);
        const int channel = Find(voice);
        if (channel < 0) return;
        slots_[std::size_t(channel)].held = false;
        if (!outputPaused_) Mix_Resume(channel);
    }

    void Stop(VoiceId voice) override {
        streams_.Stop(voice);
        const int channel = Find(voice);
        if (channel < 0) return;
        Slot& slot = slots_[std::size_t(channel)];
        slot.voice = 0;
        slot.held = false;
        // A paused channel would never finish its fade, and a held sound has nothing to click.
        if (Mix_Paused(channel)) {
            Mix_HaltChannel(channel);
        } else {
            Mix_FadeOutChannel(channel, kStopFadeMs);
        }
    }

    void SetOutputPaused(bool paused) override {
        outputPaused_ = paused;
        streams_.SetOutputPaused(paused);
        if (paused) {
            Mix_Pause(-1);
            return;
        }
        for (std::size_t i = 0; i < slots_.size(); ++i)
            if (!slots_[i].held) Mix_Resume(int(i));
    }

    bool silent() const override { return false; }

  private:
    struct Slot {
        VoiceId voice = 0;                   // 0 once stopped or never used
        std::shared_ptr<DeviceSound> sound;  // kept until the channel is reused: it may still be fading
        bool held = false;                   // paused by its source (as opposed to the whole output)
    };
    struct Cached {
        std::weak_ptr<const AudioClip> clip;
        std::shared_ptr<DeviceSound> sound;
    };

    /// The clip as the device plays it: converted the first time it is asked for, then kept while it is held.
    std::shared_ptr<DeviceSound> Converted(const std::shared_ptr<const AudioClip>& clip) {
        if (!clip || clip->frames() == 0) return nullptr;
        ForgetUnheldClips();
        if (auto it = converted_.find(clip.get()); it != converted_.end()) return it->second.sound;
        std::shared_ptr<DeviceSound> sound = Convert(clip);
        if (sound) converted_[clip.get()] = Cached{clip, sound};
        return sound;
    }

    /// Lets go of the clips nobody holds any more (one played as it is is held by its own sound alone).
    void ForgetUnheldClips() {
        std::erase_if(converted_, [](const auto& entry) {
            const auto& own = entry.second.sound->clip;
            return entry.second.clip.expired() || (own && own.use_count() == 1);
        });
    }

    /// A new sound in the device's format; none when the clip cannot be converted or has no samples.
    std::shared_ptr<DeviceSound> Convert(const std::shared_ptr<const AudioClip>& clip) const {
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, Uint8(clip->channels), clip->sampleRate, format_,
                              Uint8(channels_), rate_) < 0)
            return nullptr;
        auto sound = std::make_shared<DeviceSound>();
        const std::vector<std::int16_t>& samples = clip->samples();
        if (samples.empty()) return nullptr;
        const std::size_t bytes = samples.size() * sizeof(std::int16_t);
        if (cvt.needed) {
            sound->pcm.resize(bytes * std::size_t(std::max(1, cvt.len_mult)));
            std::memcpy(sound->pcm.data(), samples.data(), bytes);
            cvt.buf = sound->pcm.data();
            cvt.len = int(bytes);
            if (SDL_ConvertAudio(&cvt) < 0) return nullptr;
            sound->pcm.resize(std::size_t(cvt.len_cvt));
            sound->chunk = Mix_QuickLoad_RAW(sound->pcm.data(), Uint32(sound->pcm.size()));
        } else {
            // Already as the device wants it: played from the clip's own samples, which it keeps alive.
            sound->clip = clip;
            sound->chunk = Mix_QuickLoad_RAW(
                reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples.data())), Uint32(bytes));
        }
        return sound->chunk ? sound : nullptr;
    }

    VoiceId StartStream(const AudioClip& clip, bool loop, float gain) {
        try {
            auto stream = std::make_shared<DeviceStream>(clip, loop, rate_, format_, channels_);
            streams_.Add(
                ++lastVoice_,
                [stream](std::int16_t* out, std::size_t frames) { return stream->Read(out, frames); },
                std::clamp(gain, 0.0f, 1.0f));
            return lastVoice_;
        } catch (const Error& e) {
            SDL_LogWarn(SDL_LOG_CATEGORY_AUDIO, "%s", e.what());
            return 0;
        }
    }

    /// A channel with nothing on it (paused ones count as busy); more channels when all are taken.
    int FreeChannel() {
        for (std::size_t i = 0; i < slots_.size(); ++i)
            if (!Mix_Playing(int(i))) return int(i);
        const int first = int(slots_.size());
        slots_.resize(std::size_t(Mix_AllocateChannels(first * 2)));
        return first;
    }

    int Find(VoiceId voice) const {
        if (voice == 0) return -1;
        for (std::size_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].voice == voice) return int(i);
        return -1;
    }

    int rate_;
    Uint16 format_;
    int channels_;
    std::vector<Slot> slots_;
    std::unordered_map<const AudioClip*, Cached> converted_;
    StreamMixer streams_;
    VoiceId lastVoice_ = 0;
    bool outputPaused_ = false;
};

void SDLCALL MixStreams(void* mixer, Uint8* stream, int bytes) {
    // The mixer hands over its buffer silenced, in the device's format; its channels are added after.
    auto& streams = *static_cast<StreamMixer*>(mixer);
    streams.MixInto(reinterpret_cast<std::int16_t*>(stream),
                    std::size_t(bytes) / (std::size_t(streams.channels()) * sizeof(std::int16_t)));
}

}  // namespace

std::unique_ptr<AudioBackend> OpenMixerBackend() {
    // No device is a normal case (a server, a muted test machine): say so quietly and play silently.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        SDL_LogInfo(SDL_LOG_CATEGORY_AUDIO, "no sound: %s", SDL_GetError());
        return std::make_unique<NullAudioBackend>();
    }
    if (Mix_OpenAudio(kDeviceRate, MIX_DEFAULT_FORMAT, kDeviceChannels, kBufferFrames) != 0) {
        SDL_LogInfo(SDL_LOG_CATEGORY_AUDIO, "no sound device: %s", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<NullAudioBackend>();
    }
    int rate = kDeviceRate;
    Uint16 format = MIX_DEFAULT_FORMAT;
    int channels = kDeviceChannels;
    Mix_QuerySpec(&rate, &format, &channels);
    return std::make_unique<MixerBackend>(rate, format, channels);
}

}  // namespace engine
