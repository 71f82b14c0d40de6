/*
 * Turns a clip into figures and the figures into a list of faults. MeasureClip judges nothing
 * itself: it fills a ClipFigures, in which a loop gets seam figures and any other clip an edge
 * figure. Faults then sets those against the limits, and relies on unmeasured figures staying at
 * zero to pass.
 */
#include "ClipReport.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace bake {

namespace {
constexpr std::size_t kSeamNeighbourhood = 256;  // frames either side of a loop's seam to compare it with
}

ClipFigures MeasureClip(const engine::AudioClip& clip, bool loop, double target) {
    ClipFigures f;
    f.name = clip.name;
    f.loop = loop;
    f.seconds = clip.length();
    f.level = Measure(clip);
    f.target = target;
    for (std::int16_t s : clip.samples())
        if (s >= 32767 || s <= -32768) ++f.fullScale;

    const std::size_t frames = clip.frames();
    const int channels = clip.channels;
    auto at = [&](std::size_t frame, int c) { return clip.samples()[frame * channels + c] / 32768.0; };
    if (!loop && frames > 0)
        for (int c = 0; c < channels; ++c)
            f.edge = std::max({f.edge, std::fabs(at(0, c)), std::fabs(at(frames - 1, c))});
    // A loop under 512 frames keeps both seam figures at 0, so Faults finds no step in it. Past
    // this point the two neighbourhoods cannot overlap or index before frame 0.
    if (!loop || frames < 2 * kSeamNeighbourhood) return f;
    for (int c = 0; c < channels; ++c) {
        f.seamJump = std::max(f.seamJump, std::fabs(at(0, c) - at(frames - 1, c)));
        for (std::size_t i = 1; i < kSeamNeighbourhood; ++i) {
            f.seamTypical = std::max(f.seamTypical, std::fabs(at(i, c) - at(i - 1, c)));
            f.seamTypical = std::max(f.seamTypical, std::fabs(at(frames - i, c) - at(frames - i - 1, c)));
        }
    }
    return f;
}

std::string Faults(const ClipFigures& f) {
    std::ostringstream out;
    if (f.fullScale > 0) out << f.fullScale << " samples at full scale; ";
    if (std::fabs(f.level.loudness - f.target) > kLoudnessSlack)
        out << "loudness " << f.level.loudness << " LUFS against " << f.target << "; ";
    // With steps of up to 0.02 beside the seam, a jump of 0.03 is still accepted.
    if (f.loop && f.seamJump > kSeamAllowance * f.seamTypical)
        out << "a step of " << f.seamJump << " at the loop's seam against " << f.seamTypical
            << " beside it; ";
    if (!f.loop && f.edge > kEdgeLimit) out << "starts or ends at " << f.edge << " of full scale; ";
    return out.str();
}

}  // namespace bake
