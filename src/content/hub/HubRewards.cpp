// What the hub's rewards clone: the magnet's streaks, the December gift boxes, and the small fountains of
// the purification area.

#include "content/hub/HubRewards.h"

#include <cmath>

#include "content/hub/HubParts.h"
#include "engine/particles/EffectTextures.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Resources.h"
#include "game/hub/Calendar.h"
#include "game/hub/Magnet.h"
#include "game/hub/Purification.h"

namespace content {

using namespace engine;

namespace {

using hub::kGold;
constexpr Vec4 kAmber{1.0f, 0.62f, 0.22f, 1.0f};
/// A small fountain's shaft: three quarters of the main fountain's (1.6 by 4.8).
constexpr Vec2 kSmallColumnSize{1.3f, 3.6f};
/// The pool of light at a small fountain's foot, some twice its basin's width across.
constexpr float kPoolRadius = 1.5f;

std::uint64_t NextSeed() {
    static std::uint64_t seed = 7301;
    return seed++;
}

/// A streak of the magnet: a short bright trail of motes.
void BuildMagnetStreak(Object& root) {
    root.Add<game::MagnetParticle>();
    auto& e = hub::AddSparks(root, NextSeed(), kGold, 0.7f, 0.05f, 0.6f);
    e.shape.kind = EmitterShapeKind::Sphere;
    e.shape.radius = 0.1f;
    e.rateOverTime = 40.0f;
    e.space = SimulationSpace::World;
    e.startLifetime = {0.3f, 0.5f};
    e.startSpeed = {0.0f, 0.2f};
    e.startSize = {0.08f, 0.16f};
}

/// A gift box: coral paper, a white ribbon each way and a bow. Authored lying on its side (the gift turns
/// itself upright with a pitch of −90), so the box's "up" is its local −z.
void BuildGiftBox(World& world, Object& root) {
    root.Add<game::ChristmasGift>();
    Object& box = world.Create("Box", &root);
    box.transform().SetLocalPosition({0, 0, -0.3f});
    box.Add<MeshRenderer>(shapes::Box({0.6f, 0.6f, 0.6f}), hub::LitMaterial("gift paper", "#E8504F", 0.4f));
    Object& ribbonA = world.Create("RibbonA", &root);
    ribbonA.transform().SetLocalPosition({0, 0, -0.3f});
    ribbonA.Add<MeshRenderer>(shapes::Box({0.64f, 0.12f, 0.64f}),
                              hub::LitMaterial("gift ribbon", "#F4F1EA", 0.4f));
    Object& ribbonB = world.Create("RibbonB", &root);
    ribbonB.transform().SetLocalPosition({0, 0, -0.3f});
    ribbonB.Add<MeshRenderer>(shapes::Box({0.12f, 0.64f, 0.64f}),
                              hub::LitMaterial("gift ribbon", "#F4F1EA", 0.4f));
    Object& bow = world.Create("Bow", &root);
    bow.transform().SetLocalPosition({0, 0, -0.66f});
    bow.transform().SetLocalEuler({90, 0, 0});
    bow.Add<MeshRenderer>(shapes::Torus(0.12f, 0.04f), hub::LitMaterial("gift bow", "#FFD66B", 0.5f));
}

/// A pool of the column's light lying on the water round a small fountain, wider than its basin: a fan whose
/// middle takes the picture's bright core and whose rim the outer part of its soft sides, at the height
/// where the shaft is fullest, so that the same picture fades out from the middle in every direction.
std::shared_ptr<Mesh> LightPool(float radius, float height) {
    constexpr int kRimPoints = 32;
    constexpr float kFullestRow = 0.8f;  // down the picture, where the shaft is brightest
    constexpr float kRimAcross = 0.2f;   // across it, where its soft sides have all but faded
    auto pool = Mesh::Make("small fountain pool");
    pool->positions.push_back({0, height, 0});
    pool->uvs.push_back({0.5f, kFullestRow});
    for (int i = 0; i < kRimPoints; ++i) {
        const float a = 2.0f * glm::pi<float>() * static_cast<float>(i) / kRimPoints;
        pool->positions.push_back({radius * std::cos(a), height, radius * std::sin(a)});
        pool->uvs.push_back({kRimAcross, kFullestRow});
        const auto rim = static_cast<std::uint32_t>(i + 1);
        pool->indices.insert(pool->indices.end(), {0, rim % kRimPoints + 1, rim});
    }
    pool->normals.assign(pool->positions.size(), kUp);
    pool->MarkChanged();
    return pool;
}

/// A small fountain's shaft of light: two crossed sheets in one mesh, so that it reads from any side without
/// turning to the camera as the main fountain does, and the pool of light at its foot, which is what the
/// area's high camera sees of it best (it looks down the sheets nearly edge-on); all one draw.
std::shared_ptr<Mesh> SmallColumn() {
    static const std::shared_ptr<Mesh> mesh = [] {
        auto quad = shapes::Quad(kSmallColumnSize.x, kSmallColumnSize.y);
        auto both = Mesh::Make("small fountain column");
        both->Append(*quad);
        both->Append(*quad, glm::mat4_cast(FromEuler({0.0f, 90.0f, 0.0f})));
        // The mesh stands on its middle, half the shaft above its object: the pool lies on the water.
        both->Append(*LightPool(kPoolRadius, hub::kWaterLine + 0.02f - kSmallColumnSize.y / 2));
        return both;
    }();
    return mesh;
}

/// A small fountain: warm energy rising and falling back in a soft column.
void BuildSmallFountain(Object& root) {
    root.Add<game::Fountain>();
    // A low ring lying on the water marks it from across the area, where its sparks are too small to see:
    // made standing, it is laid flat, and its tube sits on the water line so that half of it shows.
    Object& basin = root.world().Create("Basin", &root);
    basin.transform().SetLocalPosition({0, hub::kWaterLine, 0});
    basin.transform().SetLocalEuler({90, 0, 0});
    basin.Add<MeshRenderer>(shapes::Torus(0.6f, 0.09f),
                            hub::LitMaterial("small fountain basin", "#F2C35A", 0.5f));
    Object& column = root.world().Create("LightColumn", &root);
    column.transform().SetLocalPosition({0, kSmallColumnSize.y / 2, 0});
    // Laid over the flat as the main fountain's shaft is, from the same picture.
    auto light = Material::Make("Transparent", "small fountain column");
    light->SetColour("_Color", Vec4(1.0f, 0.78f, 0.34f, 1.0f));
    light->blend = BlendMode::Alpha;
    light->doubleSided = true;
    light->queue = 1;
    light->SetPicture("_MainTexture", FountainColumnLight());
    column.Add<MeshRenderer>(SmallColumn(), light);
    auto& e = hub::AddSparks(root, NextSeed(), kGold, 0.8f, 0.1f, 0.4f);
    // Gold to amber, never white, and laid over the flat rather than added to it: added light turns white
    // on the pale water and the column vanishes, where the main fountain's gold shaft reads.
    e.startColor = ColorRange{kGold, kAmber};
    e.look.blend = EffectBlend::Alpha;
    e.look.sprite = nullptr;  // the soft round glow: a sparkle's thin rays are lost at the area's distance
    e.shape.kind = EmitterShapeKind::Cone;
    e.shape.euler = {-90.0f, 0.0f, 0.0f};
    e.shape.radius = 0.25f;
    e.shape.angle = 8.0f;
    e.rateOverTime = 80.0f;
    e.startLifetime = {1.3f, 1.8f};
    e.startSpeed = {3.4f, 4.4f};
    e.gravityModifier = 0.3f;
    e.startSize = {0.16f, 0.32f};
}

}  // namespace

std::shared_ptr<Image> FountainColumnLight() {
    // A bright core in soft sides across, rising out of the basin, at its fullest low down and fading out
    // towards the top, so that the quad reads as a shaft of light, never a card.
    static const std::shared_ptr<Image> picture = [] {
        constexpr int kWidth = 64, kHeight = 256;
        auto image = Image::Make(kWidth, kHeight, "fountain column light");
        for (int y = 0; y < kHeight; ++y) {
            const float up =
                1.0f - static_cast<float>(y) / (kHeight - 1);  // 0 at the foot (bottom row), 1 at the top
            const float along = std::pow(1.0f - up, 1.4f) * glm::smoothstep(0.0f, 0.3f, up);
            for (int x = 0; x < kWidth; ++x) {
                const float across = std::abs((x + 0.5f) / kWidth * 2.0f - 1.0f);
                const float sides = std::pow(1.0f - glm::smoothstep(0.0f, 1.0f, across), 2.0f);
                const float core = std::exp(-across * across * 14.0f);
                const float v = glm::clamp((0.5f * sides + 0.9f * core) * along, 0.0f, 1.0f);
                std::uint8_t* px = image->at(x, y);
                px[0] = px[1] = px[2] = 255;
                px[3] = UnitByte(v);
            }
        }
        image->version++;
        return image;
    }();
    return picture;
}

void RegisterRewardResources(World& world) {
    Resources& resources = world.resources();
    resources.RegisterTemplate(game::Magnet::kStreakPath, [](Object& root) { BuildMagnetStreak(root); });
    resources.RegisterTemplate("Objects/ChristmasGift",
                               [&world](Object& root) { BuildGiftBox(world, root); });
    resources.RegisterTemplate("Particles/SmallPositiveEnergyFountainParticle",
                               [](Object& root) { BuildSmallFountain(root); });
}

}  // namespace content
