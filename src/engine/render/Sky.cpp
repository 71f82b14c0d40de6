#include "engine/render/Sky.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <utility>
#include <vector>

#include "engine/platform/ThreadCore.h"
#include "engine/render/Noise.h"

namespace engine {

namespace {

// Tuning of the baked look (degrees of elevation or azimuth unless said otherwise).
constexpr float kGradientCurve = 0.45f;  // below 1: the horizon's pale band is wide, the zenith deep
constexpr float kSunHaloWidth = 6.0f;    // power of the wide glow around the sun
constexpr float kSunHaloStrength = 0.22f;
constexpr float kCloudHazeHeight = 14.0f;  // clouds lower than this fade into the horizon's haze
constexpr float kMountainMaxHeight = 2.6f;
constexpr int kMostBakingThreads = 8;
constexpr float kCloudThreshold = 0.3f;  // lobe density where a cloud's edge lies
constexpr float kCloudEdgeSoftness = 0.12f;
constexpr float kCloudBillow = 0.42f;  // how much noise eats into and swells out of the edge
constexpr float kCloudMargin = 1.5f;   // degrees round a cloud's lobes that may still be cloud

struct Blob {
    Vec2 center;  // azimuth, elevation
    float radius;
};

struct Cloud {
    float azimuth;
    float base;
    float width;
    float height;
    float detail;  // size of the edge's bumps, degrees
    std::vector<Blob> blobs;
    Vec4 box;  // azimuth from and to, elevation from and to
};

Vec3 Direction(float azimuthDeg, float elevationDeg) {
    const float a = azimuthDeg * kDegToRad, e = elevationDeg * kDegToRad;
    return {std::sin(a) * std::cos(e), std::sin(e), std::cos(a) * std::cos(e)};
}

float Smooth(float e0, float e1, float x) {
    const float t = glm::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

float AzimuthDelta(float a, float b) {
    return std::fmod(a - b + 540.0f, 360.0f) - 180.0f;
}

// A cumulus: many round lobes inside a tower that is wide and flat at the base and domed on top.
Cloud MakeCloud(noise::Random& rnd, float azimuth, float scale) {
    Cloud c;
    c.azimuth = azimuth;
    c.base = rnd.Range(1.0f, 4.0f) + (1.0f - scale) * 2.5f;
    c.width = rnd.Range(18.0f, 30.0f) * scale;
    c.height = rnd.Range(0.55f, 1.0f) * c.width;
    const float lobe = c.width * 0.2f;
    c.detail = lobe * 0.45f;
    const int lobes = 56;
    for (int i = 0; i < lobes; ++i) {
        const float up = std::pow(rnd.Next(), 1.3f);  // more lobes low down
        const float halfWidth = c.width * 0.5f * (1.0f - 0.5f * std::pow(up, 1.2f));
        const float r = lobe * rnd.Range(0.6f, 1.15f) * (1.0f - 0.3f * up);
        const float x = rnd.Range(-1.0f, 1.0f) * std::max(0.0f, halfWidth - r);
        const float y = c.base + r * 0.35f + up * std::max(0.0f, c.height - 1.7f * r);
        c.blobs.push_back({{azimuth + x, y}, r});
    }
    c.box = {azimuth - c.width * 0.5f - lobe * 1.5f - kCloudMargin,
             azimuth + c.width * 0.5f + lobe * 1.5f + kCloudMargin, c.base - 0.5f,
             c.base + c.height + lobe + kCloudMargin};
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
    // Small (far) ones first, so that near ones cover them.
    std::sort(clouds.begin(), clouds.end(), [](const Cloud& a, const Cloud& b) { return a.width < b.width; });
    return clouds;
}

// Summed soft lobes: a smooth union, so lobes melt into one another with soft creases.
float Density(const Cloud& c, float azimuth, float elevation, std::uint32_t seed) {
    const float squeeze = std::cos(elevation * kDegToRad);
    float sum = 0.0f;
    for (const Blob& b : c.blobs) {
        const Vec2 d{AzimuthDelta(azimuth, b.center.x) * squeeze, elevation - b.center.y};
        const float q = 1.0f - glm::dot(d, d) / (b.radius * b.radius);
        if (q > 0.0f) sum += q * q;
    }
    // Cauliflower detail at a fraction of the lobes' size, stronger toward the sunlit top.
    const Vec2 p = Vec2{azimuth * squeeze, elevation} / c.detail;
    const float up = glm::clamp((elevation - c.base) / c.height, 0.0f, 1.0f);
    sum += (noise::Fractal(p, seed, 5) - 0.5f) * kCloudBillow * (0.6f + 0.6f * up);
    // Flat bottoms.
    return sum * Smooth(c.base - 0.2f, c.base + 0.5f, elevation);
}

// Colour (linear) and cover of one cloud at a point of the sky, lit from the side the sun is on.
Vec4 ShadeCloud(const Cloud& c, float azimuth, float elevation, float step, const SkyLook& look,
                Vec3 towardSun, std::uint32_t seed) {
    const float d = Density(c, azimuth, elevation, seed);
    const float cover = Smooth(kCloudThreshold, kCloudThreshold + kCloudEdgeSoftness, d);
    if (cover <= 0.0f) return Vec4(0);
    // The surface's slope from the density's change; the lit side faces the sun's azimuth and up.
    const float dx = Density(c, azimuth + step, elevation, seed) - d;
    const float dy = Density(c, azimuth, elevation + step, seed) - d;
    const Vec3 normal = glm::normalize(Vec3{-dx, -dy, step * 0.9f});
    const float sunSide = glm::clamp(
        AzimuthDelta(std::atan2(towardSun.x, towardSun.z) * kRadToDeg, c.azimuth) / 60.0f, -1.0f, 1.0f);
    const Vec3 light = glm::normalize(Vec3{sunSide * 0.7f, 0.9f, 0.5f});
    const float lambert = glm::dot(normal, light) * 0.5f + 0.5f;
    const float heightShare = glm::clamp((elevation - c.base) / c.height, 0.0f, 1.0f);
    const float thickness = Smooth(kCloudThreshold, kCloudThreshold + 0.6f, d);  // edges are thin and bright
    const float tone = glm::clamp(
        0.7f * lambert * lambert + 0.45f * heightShare + 0.2f * (1.0f - thickness) - 0.1f, 0.0f, 1.0f);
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

void Store(Image& img, int x, int y, Vec3 linear, float alpha) {
    const Vec3 s = LinearToSrgb(linear);
    std::uint8_t* p = img.at(x, y);
    p[0] = UnitByte(s.x);
    p[1] = UnitByte(s.y);
    p[2] = UnitByte(s.z);
    p[3] = UnitByte(alpha);
}

}  // namespace

float SkyElevationOfRow(float v) {
    const float s = 1.0f - glm::clamp(v, 0.0f, 1.0f);
    return kSkyLowestElevation + (90.0f - kSkyLowestElevation) * s * s;
}

float SkyRowOfElevation(float degrees) {
    const float s =
        std::sqrt(glm::clamp((degrees - kSkyLowestElevation) / (90.0f - kSkyLowestElevation), 0.0f, 1.0f));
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
    const float degreesPerColumn = 360.0f / float(width);
    // Every pixel is its own: bands of rows are baked side by side, on as many threads as the machine has.
    const auto bakeRows = [&](int firstRow, int endRow) {
        for (int y = firstRow; y < endRow; ++y) {
            const float elevation = SkyElevationOfRow((float(y) + 0.5f) / float(height));
            for (int x = 0; x < width; ++x) {
                const float u = (float(x) + 0.5f) / float(width);
                const float azimuth = u * 360.0f;
                Vec3 base = Gradient(look, Direction(azimuth, elevation), towardSun);

                const float ridge =
                    kMountainMaxHeight *
                    (0.25f + 0.75f * noise::Fractal(Vec2{u * 12.0f, 3.5f}, look.seed + 17u, 5, 12));
                // The range stands on the horizon and its foot melts into the haze.
                const float mountainCover =
                    Smooth(ridge + 0.08f, ridge - 0.08f, elevation) * Smooth(-0.4f, ridge * 0.6f, elevation);
                base = glm::mix(base, mountain, mountainCover * look.mountainOpacity);
                Store(*out.base, x, y, base, mountainCover);

                Vec3 rgb{0};
                float a = 0.0f;
                for (const Cloud& c : clouds) {
                    const float az = c.azimuth + AzimuthDelta(azimuth, c.azimuth);
                    if (az < c.box.x || az > c.box.y || elevation < c.box.z || elevation > c.box.w) continue;
                    const Vec4 layer =
                        ShadeCloud(c, azimuth, elevation, degreesPerColumn, look, towardSun, look.seed + 5u);
                    if (layer.w <= 0.0f) continue;
                    const float outA = layer.w + a * (1.0f - layer.w);
                    rgb = (Vec3(layer) * layer.w + rgb * a * (1.0f - layer.w)) / outA;
                    a = outA;
                }
                Store(*out.clouds, x, y, a > 0.0f ? rgb : base, a);
            }
        }
    };
    const int bands = std::clamp(int(std::thread::hardware_concurrency()), 1, kMostBakingThreads);
    std::vector<std::thread> workers;
    for (int b = 1; b < bands; ++b)
        workers.emplace_back([&bakeRows, from = height * b / bands, to = height * (b + 1) / bands] {
            LetThreadUseEveryCore();
            bakeRows(from, to);
        });
    bakeRows(0, height / bands);
    for (std::thread& w : workers) w.join();
    return out;
}

Sky::Sky() : material(Material::Make("Sky", "sky")) {
    material->SetNumber("_Exposure", 1.0f);
}

const SkyTextures& Sky::Textures(Vec3 towardSun) {
    if (!textures_.base) {
        textures_ = BakeSky(look, towardSun);
        // Only the GPU's copy is kept; another renderer that needs the pixels has them baked again.
        const SkyLook baked = look;
        textures_.base->reload = [baked, towardSun](Image& img) {
            img.pixels = std::move(BakeSky(baked, towardSun, img.width, img.height).base->pixels);
        };
        textures_.clouds->reload = [baked, towardSun](Image& img) {
            img.pixels = std::move(BakeSky(baked, towardSun, img.width, img.height).clouds->pixels);
        };
    }
    return textures_;
}

}  // namespace engine
