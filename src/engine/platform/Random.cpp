#include <cstdint>

#include "engine/platform/Platform.h"

namespace engine {

// The draws are written out by hand rather than through the standard distributions, whose results differ
// between standard libraries: a seed must give the same game on every machine.

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(engine_() % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    // 24 random bits over 2^24 - 1 steps, so both ends can come up.
    constexpr std::uint64_t kSteps = (1u << 24) - 1;
    const float share = static_cast<float>(engine_() >> 40) / static_cast<float>(kSteps);
    return minInclusive + (maxInclusive - minInclusive) * share;
}

}  // namespace engine
