#include "engine/particles/EffectTypes.h"

#include <algorithm>

namespace engine {

namespace {

// Finds the pair of keys around t and the share between them; shared by curves and gradients.
template <class Key, class Value, class Get>
Value SampleKeys(const std::vector<Key>& keys, float t, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().t) return get(keys.front());
    if (t >= keys.back().t) return get(keys.back());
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
    if (k.size() == 1) {
        constant_ = k.begin()->value;
    } else if (k.size() > 1) {
        keys_.assign(k);
    }
}

float FloatCurve::Sample(float t) const {
    return SampleKeys(keys_, t, 1.0f, [](const Key& k) { return k.value; });
}

Vec4 ColorGradient::Evaluate(float t) const {
    return SampleKeys(keys, t, Vec4{1.0f}, [](const Key& k) { return k.color; });
}

ColorGradient ColorGradient::Fade(Vec4 color, float fadeIn, float fadeOut) {
    const Vec4 clear{color.x, color.y, color.z, 0.0f};
    return ColorGradient{{0.0f, clear}, {fadeIn, color}, {1.0f - fadeOut, color}, {1.0f, clear}};
}

}  // namespace engine
