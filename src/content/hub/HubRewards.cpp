// What the hub's rewards clone: the magnet's streaks, the December gift boxes, and the small fountains of
// the purification area.

#include "content/hub/HubRewards.h"

#include "content/hub/HubParts.h"
#include "engine/particles/EffectTextures.h"
#include "engine/particles/ParticleEmitter.h"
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

void RegisterRewardResources(World& world) {
    Resources& resources = world.resources();
    resources.RegisterTemplate(game::Magnet::kStreakPath, [](Object& root) { BuildMagnetStreak(root); });
    resources.RegisterTemplate("Objects/ChristmasGift",
                               [&world](Object& root) { BuildGiftBox(world, root); });
    resources.RegisterTemplate("Particles/SmallPositiveEnergyFountainParticle",
                               [](Object& root) { BuildSmallFountain(root); });
}

}  // namespace content
