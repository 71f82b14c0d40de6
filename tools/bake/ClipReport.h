#pragma once
/// What a player would hear wrong in a baked sound, measured: samples at full scale (clipping), its
/// loudness against what its score asks for, and for a loop the jump where its end runs into its start.

#include <string>
#include <vector>

#include "Loudness.h"
#include "engine/audio/AudioClip.h"

namespace bake {

struct ClipFigures {
    std::string name;
    bool loop = false;
    double seconds = 0.0;
    Level level;
    double target = -16.0;     // LUFS the score asks for
    int fullScale = 0;         // samples at the 16-bit limits
    double seamJump = 0.0;     // loops: largest step from the last frame to the first, 0..2 of full scale
    double seamTypical = 0.0;  // loops: the largest step between neighbouring frames just either side of it
    double edge = 0.0;         // effects: the larger of the first and last samples, 0..1 of full scale
};

/// `loop`: the clip is played round and round.
ClipFigures MeasureClip(const engine::AudioClip& clip, bool loop, double target);

/// Limits a sound must keep: none at full scale, within `kLoudnessSlack` of its target, a loop's seam no
/// larger a step than the sound takes anyway beside it, and an effect starting and ending near silence (a
/// sound cut off mid-wave clicks). Returns what is wrong, or "".
constexpr double kLoudnessSlack = 1.5;  // LU
constexpr double kSeamAllowance = 1.5;  // times the steps beside the seam
constexpr double kEdgeLimit = 0.01;     // -40 dBFS
std::string Faults(const ClipFigures& f);

}  // namespace bake
