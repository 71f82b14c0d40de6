#pragma once
/// The small value types that effects are described with: random ranges, curves, gradients and a look.
///
/// Content writes these as plain aggregates: `FloatRange{0.2f, 0.4f}` is a random value between the two,
/// `FloatRange{1.5f}` a constant; `FloatCurve{{0, 1}, {1, 0}}` falls from 1 to 0 over its span. Curves and
/// gradients are sampled at a share t in [0, 1] (of a particle's life, or of a trail's length) and are linear
/// between their keys, constant beyond the first and last.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Image.h"

namespace engine {

/// The random numbers of an effect: a few bytes of state, where a general-purpose generator keeps
/// kilobytes. A level runs a hundred emitters right after a drawn frame has emptied the caches, and
/// each spawning one would otherwise fetch its generator's state anew every step. Float ranges include
/// both ends, as `Random`'s do; the same seed gives the same numbers on every run.
class EffectRandom {
  public:
    explicit EffectRandom(std::uint64_t seed = 1) : state_(seed) {}
    void Seed(std::uint64_t seed) { state_ = seed; }
    float Range(float minInclusive, float maxInclusive) {
        constexpr int kBits = 24;  // a float's mantissa: every share is exact, and both ends are reachable
        constexpr float kLargest = static_cast<float>((1u << kBits) - 1u);
        const float share = static_cast<float>(Next() >> (64 - kBits)) / kLargest;
        const float v = minInclusive + (maxInclusive - minInclusive) * share;
        return std::clamp(v, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
    }
    float Value() { return Range(0.0f, 1.0f); }

  private:
    // A counter stepped by an odd constant (the golden ratio's fraction), each value then mixed so that
    // every bit of it depends on every bit of the counter.
    std::uint64_t Next() {
        std::uint64_t z = state_ += 0x9E3779B97F4A7C15ull;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    std::uint64_t state_;
};

/// A constant, or a random value between two ends (both included).
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;

    FloatRange() = default;
    FloatRange(float constant) : min(constant), max(constant) {}  // NOLINT: a constant reads as a range
    FloatRange(float lo, float hi) : min(lo), max(hi) {}

    /// Draws only when the ends differ, so a constant takes no random number and leaves the sequence alone.
    float Pick(EffectRandom& random) const { return min == max ? min : random.Range(min, max); }
};

/// A constant colour, or a random blend between two colours.
struct ColorRange {
    Vec4 a{1.0f};
    Vec4 b{1.0f};

    ColorRange() = default;
    ColorRange(Vec4 constant) : a(constant), b(constant) {}  // NOLINT: a constant reads as a range
    ColorRange(Vec4 from, Vec4 to) : a(from), b(to) {}

    Vec4 Pick(EffectRandom& random) const { return a == b ? a : glm::mix(a, b, random.Value()); }
};

/// A piecewise linear function of t; an empty curve is 1 everywhere.
class FloatCurve {
  public:
    struct Key {
        float t;
        float value;
    };

    FloatCurve() = default;
    FloatCurve(float constant) : constant_(constant) {}  // NOLINT: a constant reads as a curve
    FloatCurve(std::initializer_list<Key> k);
    FloatCurve(const FloatCurve& other);
    FloatCurve& operator=(const FloatCurve& other);
    FloatCurve(FloatCurve&&) noexcept = default;
    FloatCurve& operator=(FloatCurve&&) noexcept = default;

    float Evaluate(float t) const { return count_ == 0 ? constant_ : Sample(t); }
    /// Whether the curve is the same all along: then it is read without looking at any keys.
    bool flat() const { return count_ == 0; }

  private:
    float Sample(float t) const;

    // A curve of one key or none is a constant and keeps no keys: most curves of an effect are, and the
    // step reads them for every effect, so they should cost neither a fetch from elsewhere in memory nor
    // much room in the effect's own lines (this is 16 bytes).
    float constant_ = 1.0f;
    std::uint32_t count_ = 0;  // two or more, or none
    std::unique_ptr<Key[]> keys_;
};

/// A piecewise linear colour of t; an empty gradient is opaque white everywhere (so it leaves colours be).
struct ColorGradient {
    struct Key {
        float t;
        Vec4 color;
    };
    std::vector<Key> keys;

    ColorGradient() = default;
    ColorGradient(std::initializer_list<Key> k) : keys(k) {}

    Vec4 Evaluate(float t) const;
    /// The common case: a colour that fades in over `fadeIn` and out over the last `fadeOut` of its span.
    static ColorGradient Fade(Vec4 color, float fadeIn, float fadeOut);
};

/// How a colour lands on the picture. Additive light never darkens and needs no sorting.
enum class EffectBlend : int { Alpha = 0, Additive = 1 };

/// What a particle, trail or world sprite looks like, beyond its shape and colour.
struct EffectLook {
    /// The picture; none gives the soft round glow for particles and a soft ribbon for trails.
    std::shared_ptr<Sprite> sprite;
    EffectBlend blend = EffectBlend::Additive;
    /// 0..1: lifts the densest part of the picture toward white, a hot core inside a coloured glow.
    float glow = 0.0f;
    /// Above 0: each particle also carries a faint wide halo of the soft glow, this many times its size.
    float halo = 0.0f;
    float haloOpacity = 0.2f;
    /// Above 0: particles stretch along their motion by this many seconds of travel (sparks, rain, streaks).
    float stretch = 0.0f;
    /// Drawn in ascending order; within one order, far things before near ones.
    int sortingOrder = 0;
};

}  // namespace engine
