#pragma once
/// Small deterministic noise for the baked textures: hashed lattice values, smooth value noise that tiles
/// with a given period, and sums of octaves.

#include <cstdint>

#include "engine/math/Math.h"

namespace engine::noise {

inline std::uint32_t Hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

/// 0..1 from a lattice point.
inline float Lattice(int x, int y, std::uint32_t seed) {
    return float(Hash(std::uint32_t(x), std::uint32_t(y), seed) & 0xFFFFFFu) / float(0xFFFFFF);
}

inline int Wrap(int v, int period) {
    return period > 0 ? ((v % period) + period) % period : v;
}

/// Smooth value noise, 0..1, repeating every `period` lattice cells on both axes (0: no repeat).
inline float Value(Vec2 p, std::uint32_t seed, int period = 0) {
    const Vec2 cell = glm::floor(p);
    const Vec2 f = p - cell;
    const Vec2 s = f * f * (3.0f - 2.0f * f);
    const int x0 = Wrap(int(cell.x), period), y0 = Wrap(int(cell.y), period);
    const int x1 = Wrap(int(cell.x) + 1, period), y1 = Wrap(int(cell.y) + 1, period);
    const float a = Lattice(x0, y0, seed), b = Lattice(x1, y0, seed);
    const float c = Lattice(x0, y1, seed), d = Lattice(x1, y1, seed);
    return glm::mix(glm::mix(a, b, s.x), glm::mix(c, d, s.x), s.y);
}

/// Octaves of value noise, 0..1; each doubles the frequency (and the period, so the sum still tiles).
inline float Fractal(Vec2 p, std::uint32_t seed, int octaves, int period = 0) {
    float sum = 0.0f, weight = 0.5f, total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        sum += Value(p, seed + std::uint32_t(i) * 101u, period) * weight;
        total += weight;
        p *= 2.0f;
        period *= 2;
        weight *= 0.5f;
    }
    return sum / total;
}

/// A small generator for placing things.
class Random {
  public:
    explicit Random(std::uint32_t seed) : state_(seed * 747796405u + 2891336453u) {}
    float Next() {
        state_ = state_ * 747796405u + 2891336453u;
        std::uint32_t w = ((state_ >> ((state_ >> 28u) + 4u)) ^ state_) * 277803737u;
        return float(((w >> 22u) ^ w) & 0xFFFFFFu) / float(0x1000000);
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }

  private:
    std::uint32_t state_;
};

}  // namespace engine::noise
