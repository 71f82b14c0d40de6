// The sound report on made-up sounds: each fault it is there to catch, and a clean sound that passes.

#include "ClipReport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace bake {
namespace {

constexpr int kRate = 44100;

/// A stereo tone of `cycles` whole periods over `frames` frames, at `amplitude` of full scale, with a
/// fade of `fade` frames at each end.
std::shared_ptr<engine::AudioClip> Tone(int frames, double cycles, double amplitude, int fade = 0,
                                        double phase = 0.0) {
    std::vector<std::int16_t> samples;
    for (int i = 0; i < frames; ++i) {
        double gain = amplitude;
        if (fade > 0) gain *= std::min({1.0, double(i) / fade, double(frames - 1 - i) / fade});
        const double v = std::sin(2.0 * M_PI * cycles * i / frames + phase) * gain * 32768.0;
        const auto s = static_cast<std::int16_t>(std::clamp(std::lround(v), -32768L, 32767L));
        samples.insert(samples.end(), {s, s});
    }
    return engine::AudioClip::Make("tone", kRate, 2, std::move(samples));
}

TEST(ClipReport, FindsClippingLoudnessSeamsAndCutEdges) {
    const double clean = MeasureClip(*Tone(kRate, 440, 0.25, 400), false, -16).level.loudness;
    const struct {
        const char* what;
        std::shared_ptr<engine::AudioClip> clip;
        bool loop;
        double target;
        const char* fault;  // a word of the fault expected, or "" for none
    } cases[] = {
        {"a faded effect at its loudness", Tone(kRate, 440, 0.25, 400), false, clean, ""},
        {"a tone driven past full scale", Tone(kRate, 440, 1.4, 400), false, clean, "full scale"},
        {"far quieter than its score asks", Tone(kRate, 440, 0.05, 400), false, clean, "loudness"},
        {"an effect cut off mid-wave", Tone(kRate, 440.25, 0.25), false, clean, "starts or ends"},
        {"a loop of whole periods", Tone(kRate, 440, 0.25), true, clean, ""},
        {"a loop that stops a quarter period short", Tone(kRate, 440.25, 0.25), true, clean, "seam"},
    };
    for (const auto& c : cases) {
        const std::string faults = Faults(MeasureClip(*c.clip, c.loop, c.target));
        if (*c.fault == '\0')
            EXPECT_EQ(faults, "") << c.what;
        else
            EXPECT_NE(faults.find(c.fault), std::string::npos) << c.what << ": " << faults;
    }
}

}  // namespace
}  // namespace bake
