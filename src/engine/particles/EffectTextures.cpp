/*
 * Paints small effect pictures from formulas and shares one sprite of each kind. A shape function
 * maps a point, with both axes in [-1, 1], to an opacity; Paint evaluates it at every pixel centre
 * and writes the result to alpha over white. MakeEffectImage picks the shape and returns a new
 * image on each call, while EffectSprite keeps what it makes in a static table under a mutex.
 */
#include "engine/particles/EffectTextures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <mutex>

#include "engine/math/Math.h"

namespace engine {

namespace {

constexpr int kSharedSize = 128;
constexpr int kRibbonWidth = 8;

// Gives 1 at d = 0 and about 0.61 at d = sigma. Sigma is divided by, so it must not be 0: callers
// with a varying width add a small floor to it.
float Gauss(float d, float sigma) {
    return std::exp(-(d * d) / (2.0f * sigma * sigma));
}

float SmoothStep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

/// Fades every shape to nothing before the border, so no quad ever shows its edge.
float EdgeFade(float r) {
    return 1.0f - SmoothStep(0.82f, 1.0f, r);
}

float SoftGlow(float x, float y) {
    // The three weights below add up to 1, so the centre is fully opaque without a cap.
    const float r = std::sqrt(x * x + y * y);
    // A tight core over a wide, faint skirt: reads as light rather than as a disc.
    const float a = 0.55f * Gauss(r, 0.11f) + 0.3f * Gauss(r, 0.26f) + 0.15f * Gauss(r, 0.5f);
    return a * EdgeFade(r);
}

// Dims and narrows toward its tip: halfway along a reach of 1 with thickness 0.04, left is 0.5, so
// brightness is 0.25 and sigma 0.026. The 0.006 keeps sigma above 0 at the tip.
float Ray(float along, float across, float reach, float thickness) {
    const float left = std::max(0.0f, 1.0f - std::abs(along) / reach);
    return left * left * Gauss(across, thickness * left + 0.006f);
}

float Sparkle(float x, float y) {
    const float r = std::sqrt(x * x + y * y);
    constexpr float kDiagonal = 0.70710678f;
    const float u = (x + y) * kDiagonal;
    const float v = (x - y) * kDiagonal;
    // Swapping the arguments turns a ray by 90 degrees; u and v are the same point on axes turned
    // by 45. The sum far exceeds 1 at the centre, hence the cap below.
    const float rays = Ray(x, y, 1.0f, 0.04f) + Ray(y, x, 1.0f, 0.04f) +
                       0.35f * (Ray(u, v, 0.55f, 0.025f) + Ray(v, u, 0.55f, 0.025f));
    const float core = Gauss(r, 0.07f) + 0.25f * Gauss(r, 0.22f);
    return std::min(1.0f, rays + core) * EdgeFade(r);
}

float Ring(float x, float y) {
    const float r = std::sqrt(x * x + y * y);
    constexpr float kRadius = 0.72f;
    const float line = Gauss(r - kRadius, 0.05f) + 0.35f * Gauss(r - kRadius, 0.13f);
    return std::min(1.0f, line) * EdgeFade(r);
}

float Streak(float x, float y) {
    // Tapered at both ends, widest a little behind the middle, like a feather or a comet's tail.
    const float along = std::abs(x);
    // The edges are given in reverse, so this factor is 1 up to 0.7 and falls to 0 at 1.
    const float taper = std::pow(std::max(0.0f, 1.0f - along), 0.8f) * SmoothStep(1.0f, 0.7f, along);
    const float width = 0.03f + 0.3f * taper;
    const float shaft = Gauss(y, 0.02f + 0.02f * taper);
    // Fine slanted barbs give the vanes a texture that catches the eye when they move.
    const float barbs = 0.85f + 0.15f * std::sin((x * 3.0f + std::abs(y) * 2.0f) * 40.0f);
    const float vanes = Gauss(y, width * 0.45f) * barbs;
    return std::min(1.0f, 0.6f * shaft + 0.6f * vanes) * taper;
}

// Ignores x, so all columns are alike and a strip of kRibbonWidth pixels is enough.
float RibbonProfile(float, float y) {
    return std::min(1.0f, 0.7f * Gauss(y, 0.16f) + 0.35f * Gauss(y, 0.4f)) * EdgeFade(std::abs(y));
}

std::shared_ptr<Image> Paint(int width, int height, const char* name,
                             const std::function<float(float, float)>& shape) {
    auto img = Image::Make(width, height, name);
    for (int py = 0; py < height; ++py) {
        for (int px = 0; px < width; ++px) {
            // Pixel centres in [-1, 1], y up.
            const float x = (static_cast<float>(px) + 0.5f) / static_cast<float>(width) * 2.0f - 1.0f;
            const float y = 1.0f - (static_cast<float>(py) + 0.5f) / static_cast<float>(height) * 2.0f;
            std::uint8_t* p = img->at(px, py);
            p[0] = p[1] = p[2] = 255;
            // Clamped before scaling, so the rounded value always fits a byte: 0.5 becomes 128.
            p[3] = static_cast<std::uint8_t>(std::lround(std::clamp(shape(x, y), 0.0f, 1.0f) * 255.0f));
        }
    }
    img->mipmaps = true;
    return img;
}

}  // namespace

std::shared_ptr<Image> MakeEffectImage(EffectTexture kind, int size) {
    size = std::max(size, 4);
    switch (kind) {
        case EffectTexture::SoftGlow:
            return Paint(size, size, "Effects/SoftGlow", SoftGlow);
        case EffectTexture::Sparkle:
            return Paint(size, size, "Effects/Sparkle", Sparkle);
        case EffectTexture::Ring:
            return Paint(size, size, "Effects/Ring", Ring);
        case EffectTexture::Streak:
            return Paint(size, size, "Effects/Streak", Streak);
        case EffectTexture::Ribbon:
            return Paint(kRibbonWidth, size, "Effects/Ribbon", RibbonProfile);
    }
    return Paint(size, size, "Effects/SoftGlow", SoftGlow);
}

std::shared_ptr<Sprite> EffectSprite(EffectTexture kind) {
    static std::array<std::shared_ptr<Sprite>, 5> shared;
    static std::mutex guard;
    const std::lock_guard lock(guard);
    // A new kind needs a larger array, as at() throws for an index past its end. The lock is held
    // while painting, so two first callers cannot both make the sprite.
    auto& slot = shared.at(static_cast<std::size_t>(kind));
    if (!slot) {
        auto img = MakeEffectImage(kind, kSharedSize);
        slot = Sprite::Whole(img, img->name);
        slot->pixelsPerUnit = static_cast<float>(kSharedSize);
    }
    return slot;
}

}  // namespace engine
