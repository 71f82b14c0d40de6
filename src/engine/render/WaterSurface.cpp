/*
 * Bakes two square, tiling images on the CPU in two passes. The first pass fills the crust's four
 * channels, with ridges and shades taken from jittered cell distances and the rest from noise, and
 * stores one ripple height per texel in a float array. The second pass needs that array complete,
 * since it turns differences between neighbouring heights into slopes for the normals. Cell
 * indices wrap, waves have whole crest counts and each noise period equals its scale, so left and
 * right edges meet, as do top and bottom.
 */
#include "engine/render/WaterSurface.h"

#include <cmath>
#include <vector>

#include "engine/render/Noise.h"

namespace engine {

namespace {

constexpr int kCrustCells = 7;         // polygons across one tile
constexpr float kRidgeWidth = 0.07f;   // share of a cell
constexpr int kRippleNoisePeriod = 8;  // noise cells across one tile

// Distances to the nearest and second nearest of jittered points, one per cell, wrapping round the tile.
Vec2 CellDistances(Vec2 p, std::uint32_t seed, int cells, float* cellShade) {
    const Vec2 cell = glm::floor(p);
    float f1 = 1e9f, f2 = 1e9f;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int cx = int(cell.x) + dx, cy = int(cell.y) + dy;
            // Wrapped indices choose the random values while the site keeps its unwrapped place.
            // With 7 cells, cell -1 takes the jitter and shade of cell 6 but still lies left of
            // the tile, so the polygons continue across the seam.
            const int wx = noise::Wrap(cx, cells), wy = noise::Wrap(cy, cells);
            const Vec2 jitter{noise::Lattice(wx, wy, seed), noise::Lattice(wx, wy, seed + 1u)};
            const Vec2 site = Vec2{float(cx), float(cy)} + 0.15f + jitter * 0.7f;
            const float d = glm::length(site - p);
            if (d < f1) {
                // The old nearest has to move down to second before it is overwritten.
                f2 = f1;
                f1 = d;
                *cellShade = noise::Lattice(wx, wy, seed + 2u);
            } else if (d < f2) {
                f2 = d;
            }
        }
    return {f1, f2};
}

// Ripple heights: a few long waves whose whole number of crests fits the tile, plus tiled noise.
float RippleHeight(Vec2 uv, std::uint32_t seed) {
    // kx and ky must stay whole numbers: going from uv 0 to 1 then adds full turns and the sine
    // returns to its start.
    constexpr struct {
        float kx, ky, amp, phase;
    } waves[] = {
        {3, 1, 0.35f, 0.0f}, {-2, 3, 0.3f, 1.7f},   {1, -4, 0.2f, 4.1f},
        {5, 2, 0.12f, 2.3f}, {-4, -5, 0.08f, 5.2f},
    };
    float h = 0.0f;
    for (const auto& w : waves) h += w.amp * std::sin(2.0f * kPi * (w.kx * uv.x + w.ky * uv.y) + w.phase);
    h += (noise::Fractal(uv * float(kRippleNoisePeriod), seed, 3, kRippleNoisePeriod) - 0.5f) * 0.6f;
    return h;
}

}  // namespace

WaterTextures BakeWaterTextures(int size, std::uint32_t seed) {
    WaterTextures out{Image::Make(size, size, "salt crust"), Image::Make(size, size, "ripple normals")};
    for (auto* img : {out.crust.get(), out.normals.get()}) {
        img->repeat = true;
        img->mipmaps = true;
        img->linearData = true;
    }
    std::vector<float> heights(std::size_t(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const Vec2 uv{(float(x) + 0.5f) / float(size), (float(y) + 0.5f) / float(size)};
            float shade = 0.0f;
            const Vec2 f = CellDistances(uv * float(kCrustCells), seed, kCrustCells, &shade);
            // Ridges are uneven: some edges stand high and wide, others have all but worn away.
            const float height = 0.3f + 0.7f * noise::Fractal(uv * 6.0f, seed + 5u, 3, 6);
            const float width = kRidgeWidth * (0.6f + 0.8f * noise::Fractal(uv * 9.0f, seed + 6u, 2, 9));
            // The gap f.y - f.x is 0 on the border between two polygons and grows inward. With
            // both noises at 0.5, width is 0.07 and height 0.65, so a gap of 0.035 gives 0.5 *
            // 0.65 = 0.325.
            const float ridge = (1.0f - glm::smoothstep(0.0f, width, f.y - f.x)) * height;
            const float grain = noise::Fractal(uv * 64.0f, seed + 9u, 2, 64);
            const float patches = noise::Fractal(uv * 3.0f, seed + 12u, 3, 3);
            std::uint8_t* c = out.crust->at(x, y);
            c[0] = UnitByte(ridge);
            c[1] = UnitByte(shade);
            c[2] = UnitByte(grain);
            c[3] = UnitByte(patches);
            heights[std::size_t(y) * size + x] = RippleHeight(uv, seed + 31u);
        }
    // Neighbours two texels apart differ less as the size grows; scaling by size keeps the slopes
    // alike at each resolution. At 256 the factor is 6.4.
    const float slopeScale = float(size) / 40.0f;
    auto height = [&](int x, int y) {
        return heights[std::size_t(noise::Wrap(y, size)) * size + noise::Wrap(x, size)];
    };
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float sx = (height(x + 1, y) - height(x - 1, y)) * slopeScale;
            const float sz = (height(x, y + 1) - height(x, y - 1)) * slopeScale;
            std::uint8_t* n = out.normals->at(x, y);
            // Level water gives 0.5; ground rising toward +x gives less, as the normal leans away
            // from the climb.
            n[0] = UnitByte(0.5f - sx * 0.5f);
            n[1] = UnitByte(0.5f - sz * 0.5f);
            n[2] = UnitByte(height(x, y) * 0.5f + 0.5f);
            n[3] = 255;
        }
    return out;
}

const WaterTextures& SharedWaterTextures() {
    static const WaterTextures textures = BakeWaterTextures();
    return textures;
}

}  // namespace engine
