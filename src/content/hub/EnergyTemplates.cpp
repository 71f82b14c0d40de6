#include "content/hub/EnergyTemplates.h"

#include "content/Scenes.h"
#include "content/hub/HubParts.h"
#include "engine/particles/EffectTextures.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/WorldSprite.h"
#include "engine/render/ImageFile.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Resources.h"
#include "game/hub/SkillEffects.h"

namespace content {

using namespace engine;

namespace {

/// Templates wait far below the flat, where nothing tests them and no camera looks.
const Vec3 kParked{0, -20, 0};
using hub::kGold;
const Vec4 kViolet{0.706f, 0.298f, 1.0f, 1.0f};  // #B44CFF
const Vec4 kDusk{0.169f, 0.09f, 0.271f, 1.0f};   // #2B1745

enum class Kind { Positive, Negative };
struct PieceRow {
    const char* group;
    const char* name;
    Kind kind;
    float width;  // world units
    bool inHub;
};
constexpr PieceRow kPieces[] = {
    {"SmallPositiveEnergyGroup", "SmallPositiveEnergy", Kind::Positive, 0.55f, true},
    {"MediumPositiveEnergyGroup", "MediumPositiveEnergy", Kind::Positive, 0.8f, true},
    {"LargePositiveEnergyGroup", "LargePositiveEnergy", Kind::Positive, 1.15f, false},
    {"SmallNegativeEnergyGroup", "SmallNegativeEnergy", Kind::Negative, 0.6f, false},
    {"LargeNegativeEnergyGroup", "LargeNegativeEnergy", Kind::Negative, 1.3f, false},
};

std::shared_ptr<Sprite> PieceSprite(Kind kind, float width) {
    static std::shared_ptr<Image> images[2];
    auto& image = images[static_cast<int>(kind)];
    if (!image)
        image = LoadImageFile(AssetDirectory() + (kind == Kind::Positive ? "/sprites/energy-positive.png"
                                                                         : "/sprites/energy-negative.png"));
    auto sprite = Sprite::Whole(image, kind == Kind::Positive ? "energy-positive" : "energy-negative");
    sprite->pixelsPerUnit = static_cast<float>(sprite->width) / width;
    return sprite;
}

std::uint64_t NextSeed() {
    static std::uint64_t seed = 4101;
    return seed++;
}

/// The piece's motes: gold sparks drifting up from a warm orb, or violet smoke curling off a dark burr.
void AddPieceParticle(World& world, Object& piece, Kind kind, float width) {
    Object& holder = world.Create(piece.name + "Particle", &piece);
    auto& e = holder.Add<ParticleEmitter>();
    e.randomSeed = NextSeed();
    e.shape.kind = EmitterShapeKind::Sphere;
    e.shape.radius = width * 0.35f;
    e.startLifetime = {0.8f, 1.4f};
    e.startSize = {width * 0.08f, width * 0.16f};
    e.look.sortingOrder = -1;
    if (kind == Kind::Positive) {
        e.rateOverTime = 10.0f;
        e.startSpeed = {0.05f, 0.2f};
        e.velocityOverLifetime = {0, 0.35f, 0};
        e.startColor = ColorRange{Vec4{1, 1, 1, 1}, kGold};
        e.look.sprite = EffectSprite(EffectTexture::Sparkle);
        e.look.blend = EffectBlend::Additive;
        e.look.glow = 0.6f;
    } else {
        e.rateOverTime = 14.0f;
        e.startSpeed = {0.1f, 0.3f};
        e.startRotation = {0.0f, 360.0f};
        e.rotationOverLifetime = {-90.0f, 90.0f};
        e.startColor = ColorRange{kViolet, kDusk};
        e.look.sprite = EffectSprite(EffectTexture::SoftGlow);
        e.look.blend = EffectBlend::Alpha;
    }
    e.colorOverLifetime = ColorGradient::Fade(Vec4(1.0f), 0.2f, 0.5f);
    e.sizeOverLifetime = FloatCurve{{0.0f, 0.6f}, {0.4f, 1.0f}, {1.0f, 0.3f}};
}

Object& BuildPiece(World& world, Object* parent, const std::string& name, Kind kind, float width) {
    Object& piece = world.Create(name, parent);
    // Tagged by kind, as the level's pieces are: clearing a level returns each to its pool by its tag.
    piece.tag = name;
    auto& sprite = piece.Add<WorldSprite>(PieceSprite(kind, width));
    // Laid over the flat rather than added to it: added, the gold burns out to white over the bright water
    // and the pieces read as specks of glare.
    sprite.look.blend = EffectBlend::Alpha;
    sprite.look.glow = kind == Kind::Positive ? 0.3f : 0.0f;
    AddPieceParticle(world, piece, kind, width);
    return piece;
}

void BuildPieces(World& world, bool hub) {
    for (const PieceRow& row : kPieces) {
        if (row.inHub != hub) continue;
        Object* group = world.TryFind(row.group);
        if (!group) group = &world.Create(row.group);
        Object& piece = BuildPiece(world, group, row.name, row.kind, row.width);
        piece.transform().SetPosition(kParked);
    }
}

}  // namespace

void BuildHubEnergyTemplates(World& world) {
    BuildPieces(world, true);

    // The wall lines of the levels copy the scale and place of this one animated line: a thin glowing
    // rail from the origin along +z.
    Object& reference = world.Create("ReferenceObstacle");
    reference.transform().SetPosition(kParked);
    Object& line = world.Create("Line", &reference);
    line.Add<MeshRenderer>(shapes::Box({0.1f, 0.1f, 1.0f}),
                           hub::UnlitMaterial("ReferenceObstacleLine", "#8FF0FF"));
    line.transform().SetLocalPosition({0, 0, 0.5f});

    // The magnet's pull: a swirl of gold motes drawn in toward the character.
    Object& attractor = world.Create("AttractorParticle");
    attractor.transform().SetPosition(kParked);
    auto& e = hub::AddSparks(attractor, NextSeed(), kGold, 0.5f, 0.2f, 0.3f);
    e.shape.kind = EmitterShapeKind::Sphere;
    e.shape.radius = 2.5f;
    e.shape.radiusThickness = 0.0f;
    e.rateOverTime = 30.0f;
    e.startLifetime = {0.8f, 1.2f};
    e.startSpeed = {-2.4f, -1.6f};
    e.startSize = {0.06f, 0.14f};
}

void BuildLevelEnergyTemplates(World& world) {
    BuildPieces(world, false);
}

void RegisterEnergyResources(World& world) {
    Resources& resources = world.resources();
    resources.RegisterTemplate("Particles/ConvertedSmallPositiveEnergy", [&world](Object& root) {
        Object& piece = BuildPiece(world, &root, "ConvertedSmallPositiveEnergy", Kind::Positive, 0.55f);
        piece.Add<game::ConvertedSmallPositiveEnergy>();
    });
    resources.RegisterTemplate("Particles/MysteriousProtectionParticle", [&world](Object& root) {
        // A soft violet-white shock ring that sweeps outward, with motes thrown along it.
        Object& burst = world.Create("MysteriousProtectionParticle", &root);
        burst.Add<game::MysteriousProtection>();
        auto& ring = burst.Add<ParticleEmitter>();
        ring.randomSeed = NextSeed();
        ring.looping = false;
        ring.duration = 1.2f;
        ring.rateOverTime = 0.0f;
        ring.bursts = {{.time = 0.0f, .count = 1.0f, .cycles = 3, .interval = 0.3f}};
        ring.shape.kind = EmitterShapeKind::Point;
        ring.startLifetime = 1.0f;
        ring.startSpeed = 0.0f;
        ring.startSize = 0.5f;
        ring.sizeOverLifetime = FloatCurve{{0.0f, 0.5f}, {1.0f, 12.0f}};
        ring.startColor = Vec4{0.9f, 0.85f, 1.0f, 1.0f};
        ring.colorOverLifetime = ColorGradient::Fade(Vec4(1.0f), 0.05f, 0.7f);
        ring.look.sprite = EffectSprite(EffectTexture::Ring);
        ring.look.blend = EffectBlend::Additive;
        Object& motes = world.Create("Motes", &burst);
        auto& m = hub::AddSparks(motes, NextSeed(), kViolet, 0.5f, 0.0f, 0.6f);
        m.looping = false;
        m.duration = 1.0f;
        m.rateOverTime = 0.0f;
        m.bursts = {{.time = 0.05f, .count = 40.0f}};
        m.shape.kind = EmitterShapeKind::Circle;
        m.shape.radius = 0.3f;
        m.shape.euler = {90, 0, 0};
        m.startLifetime = {0.6f, 1.0f};
        m.startSpeed = {3.0f, 5.0f};
        m.startSize = {0.06f, 0.14f};
    });
    resources.RegisterTemplate("Particles/EnergyTransformParticle", [&world](Object& root) {
        // A warm flash where the arc turns darkness into light: gold sparks rising in a fan.
        Object& flash = world.Create("EnergyTransformParticle", &root);
        flash.Add<game::EnergyTransformParticle>();
        auto& e = hub::AddSparks(flash, NextSeed(), kGold, 0.6f, 0.1f, 0.5f);
        e.looping = false;
        e.duration = 3.0f;
        e.rateOverTime = 20.0f;
        e.bursts = {{.time = 0.0f, .count = 30.0f}};
        e.shape.kind = EmitterShapeKind::Cone;
        e.shape.angle = 40.0f;
        e.shape.radius = 1.0f;
        e.shape.euler = {-90, 0, 0};
        e.startLifetime = {0.8f, 1.6f};
        e.startSpeed = {0.8f, 2.0f};
        e.startSize = {0.08f, 0.2f};
    });
}

}  // namespace content
