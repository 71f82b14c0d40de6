// The immunity's shields and their motes under "ParticleObjectRoot": one for her and one for the mirrored
// twin. The skill moves them in world coordinates, so the root stays at the origin, unturned.

#include "content/level/SkillObjects.h"

#include <cstdint>
#include <string>

#include "content/hub/HubParts.h"
#include "content/level/LevelLook.h"

namespace content {

using namespace engine;
using level::Rgb;

namespace {

/// Well below the flat until the skill raises it.
constexpr Vec3 kBelow{0, -3, 0};
constexpr std::uint64_t kSeeds[] = {8201, 8202, 8203, 8204};

/// A soft bubble of light round her with a bright ring at its widest. The group's origin is the point the
/// skill holds 1.5 above her feet, so the bubble hangs a little lower and reaches down to the water.
void BuildShield(World& world, Object& root, const std::string& name, Vec4 tint, std::uint64_t seed) {
    Object& shield = world.Create(name, &root);
    shield.transform().SetLocalPosition(kBelow);
    Object& bubble = world.Create("Bubble", &shield);
    bubble.transform().SetLocalPosition({0, -0.55f, 0});
    auto skin = Material::Make("Transparent", name + " bubble");
    skin->SetColour("_Color", Vec4(Vec3(tint), 0.16f));
    skin->doubleSided = true;
    bubble.Add<MeshRenderer>(shapes::Sphere(1.15f, 32, 20), skin);
    Object& ring = world.Create("Ring", &shield);
    ring.transform().SetLocalPosition({0, -0.55f, 0});
    ring.transform().SetLocalEuler({90, 0, 0});  // the ring is made standing; laid level round her
    ring.Add<MeshRenderer>(shapes::Torus(1.16f, 0.03f, 64, 8),
                           level::Glow(name + " ring", Vec4(Vec3(tint) * 0.8f, 1)));
    // A few sparks held on the ring, turning with the shield.
    Object& held = world.Create("Sparks", &shield);
    held.transform().SetLocalPosition({0, -0.55f, 0});
    auto& sparks = hub::AddSparks(held, seed, tint, 0.8f, 0.2f, 0.4f);
    sparks.shape.kind = EmitterShapeKind::Circle;
    sparks.shape.radius = 1.16f;
    sparks.shape.radiusThickness = 0.0f;
    sparks.shape.euler = {90, 0, 0};
    sparks.rateOverTime = 14.0f;
    sparks.startLifetime = {0.6f, 1.0f};
    sparks.startSpeed = 0.0f;
    sparks.startSize = {0.08f, 0.16f};
    shield.SetActive(false);
}

/// Motes rising round her feet while the shield holds.
void BuildMotes(World& world, Object& root, const std::string& name, Vec4 tint, std::uint64_t seed) {
    Object& motes = world.Create(name, &root);
    motes.transform().SetLocalPosition(kBelow);
    auto& e = hub::AddSparks(motes, seed, tint, 0.7f, 0.2f, 0.5f);
    e.shape.kind = EmitterShapeKind::Circle;
    e.shape.radius = 0.9f;
    e.shape.euler = {90, 0, 0};
    e.rateOverTime = 18.0f;
    e.startLifetime = {1.0f, 1.6f};
    e.startSpeed = {0.6f, 1.2f};
    e.velocityOverLifetime = {0, 0.6f, 0};
    e.startSize = {0.05f, 0.12f};
    motes.SetActive(false);
}

}  // namespace

void BuildSkillObjects(World& world) {
    Object* found = world.TryFind("ParticleObjectRoot");
    Object& root = found ? *found : world.Create("ParticleObjectRoot");
    const Vec4 hers = Rgb(190, 235, 255), twins = Rgb(225, 235, 250);
    BuildShield(world, root, "ShieldGroup", hers, kSeeds[0]);
    BuildShield(world, root, "ShieldGroupTwo", twins, kSeeds[1]);
    BuildMotes(world, root, "NegativeEnergyImmunityParticle", hers, kSeeds[2]);
    BuildMotes(world, root, "NegativeEnergyImmunityParticleTwo", twins, kSeeds[3]);
}

}  // namespace content
