#include "Loudness.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace bake {

namespace {

constexpr double kBlockSeconds = 0.4;  // measuring window
constexpr double kHopSeconds = 0.1;    // windows overlap by three quarters
constexpr double kAbsoluteGate = -70.0;
constexpr double kRelativeGate = -10.0;  // below the first estimate, a window is a pause and not counted
constexpr double kLoudnessOffset = -0.691;

/// One second-order filter section, direct form I.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double Run(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

/// The hearing weighting: a high shelf of about +4 dB above 1.5 kHz, then a high pass near 38 Hz,
/// worked out for the clip's sample rate.
std::pair<Biquad, Biquad> KWeighting(double rate) {
    double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    double k = std::tan(M_PI * f0 / rate);
    const double vh = std::pow(10.0, gainDb / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1.0 + k / q + k * k;
    const Biquad shelf{(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0,
                       (vh - vb * k / q + k * k) / a0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
    f0 = 38.13547087602444;
    q = 0.5003270373238773;
    k = std::tan(M_PI * f0 / rate);
    a0 = 1.0 + k / q + k * k;
    const Biquad highPass{1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
    return {shelf, highPass};
}

double ToLoudness(double meanSquare) {
    return kLoudnessOffset + 10.0 * std::log10(std::max(meanSquare, 1e-20));
}

}  // namespace

Level Measure(const engine::AudioClip& clip) {
    Level level;
    const std::size_t frames = clip.frames();
    const int channels = clip.channels;
    if (frames == 0) return level;

    // Weighted squares, summed over channels (front left and right count alike).
    const std::vector<std::int16_t>& samples = clip.samples();
    std::vector<double> power(frames, 0.0);
    int peak = 0;
    for (int c = 0; c < channels; ++c) {
        auto [shelf, highPass] = KWeighting(clip.sampleRate);
        for (std::size_t i = 0; i < frames; ++i) {
            const int s = samples[i * channels + c];
            peak = std::max(peak, std::abs(s));
            const double y = highPass.Run(shelf.Run(s / 32768.0));
            power[i] += y * y;
        }
    }
    level.peak = 20.0 * std::log10(std::max(peak, 1) / 32768.0);

    // Mean power of each window; a sound shorter than one window is one window.
    const std::size_t block = std::min(frames, std::size_t(kBlockSeconds * clip.sampleRate));
    const std::size_t hop = std::max<std::size_t>(1, std::size_t(kHopSeconds * clip.sampleRate));
    std::vector<double> blocks;
    for (std::size_t start = 0; start + block <= frames; start += hop) {
        double sum = 0.0;
        for (std::size_t i = start; i < start + block; ++i) sum += power[i];
        blocks.push_back(sum / block);
    }
    auto gatedMean = [&](double gate) {
        double sum = 0.0;
        int n = 0;
        for (double b : blocks)
            if (ToLoudness(b) > gate) {
                sum += b;
                ++n;
            }
        return n ? sum / n : 0.0;
    };
    const double ungated = gatedMean(kAbsoluteGate);
    if (ungated <= 0.0) return level;
    level.loudness = ToLoudness(gatedMean(ToLoudness(ungated) + kRelativeGate));
    return level;
}

double GainTo(const Level& level, double target, double ceiling) {
    return std::min(target - level.loudness, ceiling - level.peak);
}

}  // namespace bake
