#include "engine/render/Sky.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Noise.h"

namespace engine {

namespace {

// Tuning of the baked look (degrees of elevation or azimuth unless said otherwise).
constexpr float kGradientCurve = 0.45f;     // below 1: the horizon's pale band is wide, the zenith deep
constexpr float kSunHaloWidth = 6.0f;       // power of the wide glow around the sun
constexpr float kSunHaloStrength = 0.22f;
constexpr float kCloudEdgeSoftness = 0.14f;
constexpr float kCloudBillow = 0.38f;       // how much noise eats into the lobes' edges
constexpr float kCloudHazeHeight = 14.0f;   // clouds lower than this fade into the horizon's haze
constexpr float kMountainMaxHeight = 2.6f;

struct Blob {
    Vec2 center;  // azimuth, elevation
    float radius;
};

struct Cloud {
    float azimuth;
    float base;
    float width;
    float height;
    std::vector<Blob> blobs;
};

Vec3 Direction(float azimuthDeg, float elevationDeg) {
    const float a = azimuthDeg * kDegToRad, e = elevationDeg * kDegToRad;
    return {std::sin(a) * std::cos(e), std::sin(e), std::cos(a) * std::cos(e)};
}

float Smooth(float e0, float e1, float x) {
    const float t = glm::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// A cumulus: a row of lobes along a flat base, and a tower of lobes narrowing upward.
Cloud MakeCloud(noise::Random& rnd, float azimuth, float scale) {
    Cloud c;
    c.azimuth = azimuth;
    c.base = rnd.Range(1.5f, 5.0f) + (1.0f - scale) * 3.0f;
    c.width = rnd.Range(16.0f, 30.0f) * scale;
    c.height = rnd.Range(10.0f, 24.0f) * scale;
    const float baseRadius = c.width * 0.17f;
    const int baseLobes = 4 + int(rnd.Next() * 3.0f);
    for (int i = 0; i < baseLobes; ++i) {
        const float x = (float(i) / float(baseLobes - 1) - 0.5f) * (c.width - 2.0f * baseRadius);
        const float r = baseRadius * rnd.Range(0.75f, 1.05f);
        c.blobs.push_back({{azimuth + x, c.base + r * 0.75f}, r});
    }
    const int levels = 3 + int(rnd.Next() * 3.0f);
    for (int k = 1; k <= levels; ++k) {
        const float share = float(k) / float(levels);
        const float spread = c.width * 0.32f * (1.0f - share * 0.7f);
        const int lobes = 1 + int(rnd.Next() * 2.5f * (1.0f - share * 0.5f));
        for (int j = 0; j < lobes; ++j) {
            const float r = baseRadius * rnd.Range(0.8f, 1.15f) * (1.0f - 0.3f * share);
            const float x = rnd.Range(-spread, spread);
            const float y = c.base + baseRadius * 0.75f + share * (c.height - baseRadius * 1.6f);
            c.blobs.push_back({{azimuth + x, y}, r});
        }
    }
    return c;
}

std::vector<Cloud> MakeClouds(const SkyLook& look) {
    noise::Random rnd(look.seed);
    std::vector<Cloud> clouds;
    for (int i = 0; i < look.cloudCount; ++i) {
        // Spread round the sky with a jitter; a few are large and near, most are small and far.
        const float azimuth = (float(i) + rnd.Range(-0.3f, 0.3f)) * 360.0f / float(look.cloudCount);
        const float scale = rnd.Next() < 0.4f ? rnd.Range(0.9f, 1.3f) : rnd.Range(0.45f, 0.8f);
        clouds.push_back(MakeCloud(rnd, azimuth, scale));
    }
    std::sort(clouds.begin(), clouds.end(), [](const Cloud& a, const Cloud& b) { return a.height < b.height; });
    return clouds;
}

float AzimuthDelta(float a, float b) {
    float d = std::fmod(a - b + 540.0f, 360.0f) - 180.0f;
    return d;
}

// Colour (linear) and cover of one cloud at a point of the sky, lit from the side the sun is on.
Vec4 ShadeCloud(const Cloud& c, float azimuth, float elevation, const SkyLook& look, Vec3 towardSun,
                std::uint32_t seed) {
    const float squeeze = std::cos(elevation * kDegToRad);
    float best = -1.0f;
    Vec2 normal2{0};
    for (const Blob& b : c.blobs) {
        const Vec2 d{AzimuthDelta(azimuth, b.center.x) * squeeze, elevation - b.center.y};
        const float q = 1.0f - glm::length(d) / b.radius;
        if (q > best) {
            best = q;
            normal2 = d / b.radius;
        }
    }
    if (best < -kCloudBillow) return Vec4(0);
    const float billow = (noise::Fractal(Vec2{azimuth * 0.35f, elevation * 0.35f}, seed, 4) - 0.5f) * kCloudBillow;
    float cover = Smooth(0.0f, kCloudEdgeSoftness, best + billow);
    cover *= Smooth(c.base - 0.4f, c.base + 1.0f, elevation);  // flat bottoms
    if (cover <= 0.0f) return Vec4(0);

    const float sunSide = glm::clamp(AzimuthDelta(std::atan2(towardSun.x, towardSun.z) * kRadToDeg, c.azimuth) /
                                         60.0f, -1.0f, 1.0f);
    const Vec3 light = glm::normalize(Vec3{sunSide * 0.6f, 0.8f, 0.45f});
    const float nz = std::sqrt(std::max(0.0f, 1.0f - glm::dot(normal2, normal2)));
    const float lambert = glm::clamp(glm::dot(Vec3(normal2, nz), light), 0.0f, 1.0f);
    const float heightShare = glm::clamp((elevation - c.base) / c.height, 0.0f, 1.0f);
    const float tone = glm::clamp(0.15f + 0.6f * lambert + 0.4f * heightShare, 0.0f, 1.0f);
    Vec3 color = glm::mix(SrgbToLinear(Vec3(look.cloudShade)), SrgbToLinear(Vec3(look.cloud)), tone);
    const float haze = 0.45f * (1.0f - Smooth(0.0f, kCloudHazeHeight, elevation));
    color = glm::mix(color, SrgbToLinear(Vec3(look.horizon)), haze);
    return {color, cover};
}

Vec3 Gradient(const SkyLook& look, Vec3 dir, Vec3 towardSun) {
    const float up = glm::clamp(dir.y, 0.0f, 1.0f);
    Vec3 sky = glm::mix(SrgbToLinear(Vec3(look.horizon)), SrgbToLinear(Vec3(look.zenith)),
                        std::pow(up, kGradientCurve));
    const float facing = std::max(0.0f, glm::dot(dir, towardSun));
    sky += Vec3(1.0f, 0.96f, 0.88f) * (std::pow(facing, kSunHaloWidth) * kSunHaloStrength);
    return sky;
}

std::uint8_t Byte(float v) { return std::uint8_t(glm::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

void Store(Image& img, int x, int y, Vec3 linear, float alpha) {
    const Vec3 s = LinearToSrgb(linear);
    std::uint8_t* p = img.at(x, y);
    p[0] = Byte(s.x);
    p[1] = Byte(s.y);
    p[2] = Byte(s.z);
    p[3] = Byte(alpha);
}

}  // namespace

float SkyElevationOfRow(float v) {
    const float s = 1.0f - glm::clamp(v, 0.0f, 1.0f);
    return kSkyLowestElevation + (90.0f - kSkyLowestElevation) * s * s;
}

float SkyRowOfElevation(float degrees) {
    const float s = std::sqrt(glm::clamp((degrees - kSkyLowestElevation) / (90.0f - kSkyLowestElevation), 0.0f, 1.0f));
    return 1.0f - s;
}

SkyTextures BakeSky(const SkyLook& look, Vec3 towardSun, int width, int height) {
    towardSun = SafeNormalize(towardSun);
    SkyTextures out{Image::Make(width, height, "sky"), Image::Make(width, height, "sky clouds")};
    for (auto* img : {out.base.get(), out.clouds.get()}) {
        img->repeat = true;
        img->linearFiltering = true;
    }
    const std::vector<Cloud> clouds = MakeClouds(look);
    const Vec3 mountain = SrgbToLinear(Vec3(look.mountain));
    for (int y = 0; y < height; ++y) {
        const float elevation = SkyElevationOfRow((float(y) + 0.5f) / float(height));
        for (int x = 0; x < width; ++x) {
            const float u = (float(x) + 0.5f) / float(width);
            const float azimuth = u * 360.0f;
            Vec3 base = Gradient(look, Direction(azimuth, elevation), towardSun);

            const float ridge = kMountainMaxHeight *
                                (0.25f + 0.75f * noise::Fractal(Vec2{u * 12.0f, 3.5f}, look.seed + 17u, 5, 12));
            const float mountainCover = Smooth(ridge + 0.08f, ridge - 0.08f, elevation) *
                                        (0.55f + 0.45f * Smooth(-0.5f, ridge, elevation));
            base = glm::mix(base, mountain, mountainCover * look.mountainOpacity);
            Store(*out.base, x, y, base, mountainCover);

            Vec3 rgb{0};
            float a = 0.0f;
            for (const Cloud& c : clouds) {
                if (std::abs(AzimuthDelta(azimuth, c.azimuth)) > c.width * 1.2f / std::cos(elevation * kDegToRad) ||
                    elevation < c.base - 1.0f || elevation > c.base + c.height * 1.3f)
                    continue;
                const Vec4 layer = ShadeCloud(c, azimuth, elevation, look, towardSun, look.seed + 5u);
                if (layer.w <= 0.0f) continue;
                const float outA = layer.w + a * (1.0f - layer.w);
                rgb = (Vec3(layer) * layer.w + rgb * a * (1.0f - layer.w)) / outA;
                a = outA;
            }
            Store(*out.clouds, x, y, a > 0.0f ? rgb : base, a);
        }
    }
    return out;
}

Sky::Sky() : material(Material::Make("Sky", "sky")) { material->SetFloat("_Exposure", 1.0f); }

const SkyTextures& Sky::Textures(Vec3 towardSun) {
    if (!textures_.base) textures_ = BakeSky(look, towardSun);
    return textures_;
}

}  // namespace engine
