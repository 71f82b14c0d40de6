/*
 * Evaluates the keys of curves and colour gradients, both through one sampler that interpolates
 * linearly between neighbours. Keys must come in ascending t, since the lookup is a binary search
 * and nothing here sorts them. A curve with fewer than two keys is stored as a plain constant.
 */
#include "engine/particles/EffectTypes.h"

#include <algorithm>

namespace engine {

namespace {

// Finds the pair of keys around t and the share between them; shared by curves and gradients.
template <class Key, class Value, class Get>
Value SampleKeys(std::span<const Key> keys, float t, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().t) return get(keys.front());
    if (t >= keys.back().t) return get(keys.back());
    // Here t lies strictly between the first and last key, so both neighbours exist. With keys {0,
    // 1} and {1, 0}, t = 0.25 gives the value 0.75.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.t; });
    const Key& hi = *next;
    const Key& lo = *(next - 1);
    const float span = hi.t - lo.t;
    const float share = span > 0.0f ? (t - lo.t) / span : 1.0f;
    return get(lo) + (get(hi) - get(lo)) * share;
}

}  // namespace

FloatCurve::FloatCurve(std::initializer_list<Key> k) {
    if (k.size() == 1) constant_ = k.begin()->value;
    if (k.size() < 2) return;
    count_ = static_cast<std::uint32_t>(k.size());
    keys_ = std::make_unique<Key[]>(count_);
    std::copy(k.begin(), k.end(), keys_.get());
}

FloatCurve::FloatCurve(const FloatCurve& other) : constant_(other.constant_), count_(other.count_) {
    if (count_ == 0) return;
    keys_ = std::make_unique<Key[]>(count_);
    std::copy(other.keys_.get(), other.keys_.get() + count_, keys_.get());
}

FloatCurve& FloatCurve::operator=(const FloatCurve& other) {
    // The copy is complete before this curve changes, so a failed allocation leaves it as it was.
    if (this != &other) *this = FloatCurve(other);
    return *this;
}

float FloatCurve::Sample(float t) const {
    return SampleKeys(std::span<const Key>(keys_.get(), count_), t, 1.0f,
                      [](const Key& k) { return k.value; });
}

Vec4 ColorGradient::Evaluate(float t) const {
    return SampleKeys(std::span<const Key>(keys), t, Vec4{1.0f}, [](const Key& k) { return k.color; });
}

// Expects fadeIn + fadeOut to be at most 1, or the keys fall out of order; 0.1 and 0.3 put them at
// 0, 0.1, 0.7 and 1.
ColorGradient ColorGradient::Fade(Vec4 color, float fadeIn, float fadeOut) {
    const Vec4 clear{color.x, color.y, color.z, 0.0f};
    return ColorGradient{{0.0f, clear}, {fadeIn, color}, {1.0f - fadeOut, color}, {1.0f, clear}};
}

}  // namespace engine
