#pragma once
/// How loud a baked sound is, measured the way broadcast loudness is (K-weighted, gated, in LUFS), and
/// its sample peak. The build brings every sound to the loudness its score asks for, without letting the
/// peak reach the ceiling.

#include "engine/audio/AudioClip.h"

namespace bake {

struct Level {
    double loudness = -70.0;  // LUFS, integrated over the whole sound
    double peak = -96.0;      // dBFS, highest sample
};

Level Measure(const engine::AudioClip& clip);

/// The gain in dB that brings `level` to `target` LUFS, lowered if needed to keep the peak at `ceiling`.
double GainTo(const Level& level, double target, double ceiling);

}  // namespace bake
