/*
 * Sums the 16-bit output of several pull sources into a buffer, with a gain for each voice. A
 * voice sounds while fadeLeft is -1; Stop sets it to the fade length, MixInto counts it down, and
 * the voice is erased at 0 or when its source runs short. The public methods that touch voices
 * take guard_, so calls may come from different threads.
 */
#include "engine/audio/StreamMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int kStopFadeMs = 12;  // as the device's own channels fade a stopped sound
}  // namespace

// At 44100 frames a second the fade is 529 frames. The minimum of 1 matters because MixInto
// divides by it.
StreamMixer::StreamMixer(int channels, int sampleRate)
    : channels_(std::max(1, channels)), fadeFrames_(std::max(1, sampleRate * kStopFadeMs / 1000)) {}

void StreamMixer::Add(VoiceId voice, Source source, float gain) {
    const std::lock_guard<std::mutex> lock(guard_);
    voices_.push_back(Voice{.id = voice, .source = std::move(source), .gain = gain});
}

bool StreamMixer::Has(VoiceId voice) const {
    const std::lock_guard<std::mutex> lock(guard_);
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.id == voice && v.fadeLeft < 0; });
}

// The caller must hold guard_, which cannot be locked twice by one thread. Fading voices are
// passed over, so a second Stop does not restart the fade.
StreamMixer::Voice* StreamMixer::Find(VoiceId voice) {
    for (Voice& v : voices_)
        if (v.id == voice && v.fadeLeft < 0) return &v;
    return nullptr;
}

void StreamMixer::SetGain(VoiceId voice, float gain) {
    const std::lock_guard<std::mutex> lock(guard_);
    if (Voice* v = Find(voice)) v->gain = gain;
}

void StreamMixer::Hold(VoiceId voice, bool held) {
    const std::lock_guard<std::mutex> lock(guard_);
    if (Voice* v = Find(voice)) v->held = held;
}

void StreamMixer::Stop(VoiceId voice) {
    const std::lock_guard<std::mutex> lock(guard_);
    Voice* v = Find(voice);
    if (!v) return;
    // A held sound is silent already: nothing to click.
    if (v->held) {
        // MixInto skips held voices, so a fade begun here would never count down.
        std::erase_if(voices_, [&](const Voice& other) { return &other == v; });
        return;
    }
    v->fadeLeft = fadeFrames_;
}

void StreamMixer::SetOutputPaused(bool paused) {
    const std::lock_guard<std::mutex> lock(guard_);
    outputPaused_ = paused;
}

void StreamMixer::MixInto(std::int16_t* out, std::size_t frames) {
    const std::lock_guard<std::mutex> lock(guard_);
    if (outputPaused_) return;
    const std::size_t samples = frames * std::size_t(channels_);
    if (scratch_.size() < samples) scratch_.resize(samples);
    for (Voice& v : voices_) {
        if (v.held) continue;
        const std::size_t got = v.source(scratch_.data(), frames);
        const float gain = std::clamp(v.gain, 0.0f, 1.0f);
        for (std::size_t f = 0; f < got; ++f) {
            float g = gain;
            if (v.fadeLeft >= 0) {
                // The first frame plays at full gain, the next at 528/529 for a 529-frame fade,
                // and so on to 0. The count carries over between buffers.
                g *= float(v.fadeLeft) / float(fadeFrames_);
                if (v.fadeLeft > 0) --v.fadeLeft;
            }
            for (std::size_t c = 0; c < std::size_t(channels_); ++c) {
                const std::size_t i = f * std::size_t(channels_) + c;
                const float mixed = float(out[i]) + float(scratch_[i]) * g;
                // Clamping keeps loud sums from wrapping: 30000 plus 10000 at half gain is 35000
                // and is stored as 32767.
                out[i] = std::int16_t(std::lround(std::clamp(mixed, -32768.0f, 32767.0f)));
            }
        }
        if (got < frames) v.source = nullptr;  // ran out on its own
    }
    std::erase_if(voices_, [](const Voice& v) { return !v.source || v.fadeLeft == 0; });
}

}  // namespace engine
