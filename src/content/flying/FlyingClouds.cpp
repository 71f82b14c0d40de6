// The flying world's sky: the sea of clouds far below, a bowl under a tiling billow texture made here,
// and the wind's own drifting cloud ahead of the flyer.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "content/flying/FlyingParts.h"
#include "content/hub/HubParts.h"
#include "engine/particles/EffectTextures.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Image.h"
#include "engine/render/MeshRenderer.h"

namespace content::flying {

using namespace engine;
using hub::Place;

namespace {

// The sea is a wide bowl under the camera: flat below the flyer, its rim rising a little over the flight
// camera's eye line (some 1 degree) where the camera stops drawing, so that it reaches the horizon and
// hides the foot of the sky's far mountains, which under a rim below the eye line stood as a grey stripe
// over the sea's pale edge. Its origin is the cloud object's, which keeps 1500 ahead of the camera, so the
// bowl is centred 1500 behind it.
constexpr float kBowlRadius = 960, kBowlRim = 480, kBowlBehind = 1500;
constexpr int kBowlRings = 48, kBowlSegments = 96;
constexpr int kCloudTexture = 256;
constexpr float kCloudTileScale = 0.001f, kCloudDrift = 0.5f;
const Vec3 kWindSource{100.5f, 505, 56};

float Hash(int x, int y) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

/// Smooth noise that tiles every `period` cells.
float Noise(float x, float y, int period) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - x0, fy = y - y0;
    const auto at = [&](int i, int j) {
        return Hash(((i % period) + period) % period, ((j % period) + period) % period);
    };
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
    const float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
    return a + (b - a) * sy;
}

/// Billows: several octaves of tiling noise, pushed toward round puffs.
std::shared_ptr<Image> CloudDensity() {
    auto image = Image::Make(kCloudTexture, kCloudTexture, "cloud density");
    image->repeat = true;
    image->linearData = true;
    image->mipmaps = true;
    for (int y = 0; y < kCloudTexture; ++y)
        for (int x = 0; x < kCloudTexture; ++x) {
            float v = 0, amplitude = 0.55f, total = 0;
            int period = 8;
            for (int octave = 0; octave < 5; ++octave) {
                const float scale = static_cast<float>(period) / kCloudTexture;
                v += amplitude * Noise(x * scale, y * scale, period);
                total += amplitude;
                amplitude *= 0.5f;
                period *= 2;
            }
            v /= total;
            const float puff = std::clamp((v - 0.32f) * 2.2f, 0.0f, 1.0f);
            const auto byte = static_cast<std::uint8_t>(std::sqrt(puff) * 255);
            std::uint8_t* p = image->at(x, y);
            p[0] = p[1] = p[2] = byte;
            p[3] = 255;
        }
    return image;
}

std::shared_ptr<Mesh> CloudBowl() {
    auto mesh = Mesh::Make("sea of clouds");
    mesh->positions.emplace_back(0, 0, -kBowlBehind);
    mesh->normals.emplace_back(0, 1, 0);
    mesh->uvs.emplace_back(0, 0);
    mesh->colors.emplace_back(1.0f);
    for (int ring = 1; ring <= kBowlRings; ++ring) {
        const float t = static_cast<float>(ring) / kBowlRings;
        const float r = kBowlRadius * t, h = kBowlRim * std::pow(t, 6.0f);
        for (int s = 0; s < kBowlSegments; ++s) {
            const float a = 2 * kPi * s / kBowlSegments;
            mesh->positions.emplace_back(r * std::cos(a), h, r * std::sin(a) - kBowlBehind);
            mesh->normals.emplace_back(0, 1, 0);
            mesh->uvs.emplace_back(0, 0);
            mesh->colors.emplace_back(1.0f);
        }
    }
    const auto at = [](int ring, int s) {
        return static_cast<std::uint32_t>(1 + (ring - 1) * kBowlSegments + s % kBowlSegments);
    };
    for (int s = 0; s < kBowlSegments; ++s)
        mesh->indices.insert(mesh->indices.end(), {0, at(1, s), at(1, s + 1)});
    for (int ring = 1; ring < kBowlRings; ++ring)
        for (int s = 0; s < kBowlSegments; ++s)
            mesh->indices.insert(mesh->indices.end(), {at(ring, s), at(ring + 1, s + 1), at(ring, s + 1),
                                                       at(ring, s), at(ring + 1, s), at(ring + 1, s + 1)});
    mesh->MarkChanged();
    return mesh;
}

}  // namespace

void BuildClouds(World& world, Object& root) {
    Object& cloud = Place(world, "Cloud", &root, {100, 50, 1500});
    auto material = Material::Make("Clouds", "sea of clouds");
    static const std::shared_ptr<Image> density = CloudDensity();
    material->SetPicture("_MainTexture", density);
    material->SetNumber("_FadeStart", 720).SetNumber("_FadeEnd", 955);
    // A tile of billows is a thousand units across: seen from the flying height the sea breaks into a few
    // broad banks with blue gaps between, where at half that it was a busy mottle of small puffs. The drift
    // is halved with it, so the clouds still pass under her at the same speed.
    material->SetNumber("_CloudScale", kCloudTileScale)
        .SetNumber("_WaveSpeedX", kCloudDrift)
        .SetNumber("_WaveSpeedY", kCloudDrift);
    cloud.Add<MeshRenderer>(CloudBowl(), material);

    // The wind's own cloud: a drifting tuft ahead of the flyer that turns toward the camera.
    Object& source = Place(world, "CloudParticle", &root, kWindSource);
    auto& e = source.Add<ParticleEmitter>();
    e.randomSeed = 9101;
    e.shape.kind = EmitterShapeKind::Sphere;
    e.shape.radius = 1.2f;
    e.rateOverTime = 6;
    e.startLifetime = {3, 5};
    e.startSpeed = {0.2f, 0.6f};
    e.startSize = {1.5f, 3.0f};
    e.startColor = ColorRange{Rgb(255, 255, 255, 0.35f), Rgb(185, 201, 230, 0.3f)};
    e.colorOverLifetime = ColorGradient::Fade(Vec4(1.0f), 0.2f, 0.5f);
    e.look.sprite = EffectSprite(EffectTexture::SoftGlow);
    e.look.blend = EffectBlend::Alpha;
    e.playOnEnable = false;
}

}  // namespace content::flying
