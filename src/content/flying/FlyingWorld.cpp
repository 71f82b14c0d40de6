/*
 * Puts together the flying world's objects: scenery, wing models, effects, pictures and sounds.
 * The entry point finds or makes one root and hands it to the builders, which hang their objects
 * beneath it at fixed offsets; the pictures and sounds go under two holders of their own instead.
 * Much of it starts dormant: the wing sets are switched off, and the skill emitters do not play on
 * enable and wait far from the course until they are moved and started. Every emitter here has its
 * own fixed random seed, so a new one needs a number not yet taken.
 */
#include "content/flying/FlyingWorld.h"

#include <cstdint>
#include <map>
#include <string>

#include "content/Scenes.h"
#include "content/figures/Wings.h"
#include "content/flying/FlyingParts.h"
#include "content/hub/HubParts.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/particles/EffectTextures.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/Trail.h"
#include "engine/render/ImageFile.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/widgets/ImageWidget.h"

namespace content {

using namespace engine;
using flying::BuildClouds;
using flying::Rgb;
using hub::LitMaterial;
using hub::Place;
using hub::UnlitMaterial;

namespace {

// Parking place for the skill effects and the wall, hundreds of units from the bridge and the
// flight course, so that an idle one stays out of sight without being switched off.
const Vec3 kWaiting{-500, -500, -500};
// Distance along x between neighbouring wing sets: the six centres run from 0 to 35 within the
// carousel.
constexpr float kSetSpacing = 7;

// ---- the light bridge ----

void BuildLightBridge(World& world, Object& root) {
    // From the end of the mirror's walk out to where the wings are fastened: a sheet of light with bright
    // edges, its top at y 500 from z 6 to 10.75.
    Object& bridge = Place(world, "LightBridgePlatform", &root, {100, 500, 8.375f});
    // The extra unit lengthens the deck backwards only. Its centre also moves by -0.5, so the 5.75
    // long sheet covers z 5 to 10.75: the far end stays put and the near end overlaps the walk by
    // one unit.
    constexpr float kLength = 4.75f + 1.0f, kWidth = 1.6f;
    // Sunk by half its thickness, which puts the top of the deck exactly at the height of the
    // bridge's origin.
    Object& deck = Place(world, "Deck", &bridge, {0, -0.03f, -0.5f});
    deck.Add<MeshRenderer>(shapes::Box({kWidth, 0.06f, kLength}),
                           UnlitMaterial("light bridge deck", "#BFF7FF"));
    for (float side : {-1.0f, 1.0f}) {
        // With a width of 1.6 the strips sit at x -0.8 and 0.8, half over the rim of the deck, and
        // rise 0.05 above its top.
        Object& edge =
            Place(world, side < 0 ? "LeftEdge" : "RightEdge", &bridge, {side * kWidth / 2, 0.02f, -0.5f});
        edge.Add<MeshRenderer>(shapes::Box({0.06f, 0.06f, kLength}),
                               UnlitMaterial("light bridge edge", "#FFFFFF"));
    }
    auto& motes = Place(world, "BridgeMotes", &bridge, {0, 0.1f, -0.5f}).Add<ParticleEmitter>();
    motes.randomSeed = 9102;
    motes.shape.kind = EmitterShapeKind::Box;
    motes.shape.boxSize = {kWidth, 0.05f, kLength};
    motes.rateOverTime = 14;
    motes.startLifetime = {1.2f, 2};
    motes.startSpeed = {0.1f, 0.3f};
    motes.shape.euler = {-90, 0, 0};
    motes.startSize = {0.05f, 0.12f};
    motes.startColor = ColorRange{Rgb(143, 240, 255), Rgb(255, 255, 255)};
    motes.colorOverLifetime = ColorGradient::Fade(Vec4(1.0f), 0.2f, 0.5f);
    motes.look.sprite = EffectSprite(EffectTexture::Sparkle);
    motes.look.glow = 0.6f;
}

// ---- wing sets ----

struct WingSetRow {
    const char* set;
    const char* prefix;
    WingKind kind;
    // Height of both wings within their set, measured from the set's origin; the angel's pair
    // hangs half a unit low.
    float restY;
};
// Row order is the order along the carousel. The loop up to kWingKinds indexes this table
// directly, so it needs at least that many rows; the kind is read from the row, not from the
// index.
const WingSetRow kSets[] = {
    {"ButterflyWingSet", "Butterfly", WingKind::Butterfly, 0},
    {"PigeonWingSet", "Pigeon", WingKind::Pigeon, 0},
    {"EagleWingSet", "Eagle", WingKind::Eagle, 0.1f},
    {"WyvernWingSet", "Wyvern", WingKind::Wyvern, 0.1f},
    {"PhoenixWingSet", "Phoenix", WingKind::Phoenix, 0.1f},
    {"AngelWingSet", "Angel", WingKind::Angel, -0.5f},
};

// The feathers' colours come from the mesh's vertex colours, so the lit material is white: another
// colour would tint them. A kind that glows takes the unlit material instead, brightened to 1.25.
std::shared_ptr<Material> WingMaterial(WingKind kind) {
    if (WingGlows(kind)) {
        auto m = Material::Make("Unlit", "glowing wing");
        m->SetNumber("_Intensity", 1.25f);
        return m;
    }
    auto m = LitMaterial("wing", "#FFFFFF", 0.5f);
    m->SetNumber("_Ambient", 0.9f);
    return m;
}

// The trail starts off in two ways, with emission off and a time of zero, so a streak behind the
// wing appears only once both have been set.
void AddGlideTrail(World& world, Object& wing, const std::string& name) {
    auto& trail = Place(world, name, &wing).Add<Trail>();
    trail.time = 0;
    trail.width = 0.35f;
    trail.emitting = false;
    trail.colorGradient = ColorGradient::Fade(Vec4(1.0f), 0.0f, 0.8f);
}

void BuildWingSets(World& world, Object& root) {
    Object& sets = Place(world, "WingSets", &root, {100, 501, 11});
    for (int i = 0; i < kWingKinds; ++i) {
        const WingSetRow& row = kSets[i];
        Object& set = Place(world, row.set, &sets, {kSetSpacing * i, 0, 0});
        // Each mesh is centred on its own origin, so moving it out by half its span brings its
        // root to the middle of the set. A half span of 1.5 would lay the right wing over x 0 to 3
        // and the left over -3 to 0.
        const float x = WingHalfSpan(row.kind);
        // One material serves both wings of a set, so a change made to it shows on the pair.
        const auto material = WingMaterial(row.kind);
        for (bool left : {true, false}) {
            // Gives names such as ButterflyLeftWingParticle; changing a row's prefix renames both
            // wings.
            const std::string name = std::string(row.prefix) + (left ? "Left" : "Right") + "WingParticle";
            Object& wing = Place(world, name, &set, {left ? -x : x, row.restY, 0});
            wing.Add<MeshRenderer>(WingMesh(row.kind, left), material);
            if (row.kind == WingKind::Eagle)
                AddGlideTrail(world, wing,
                              std::string("Eagle") + (left ? "Left" : "Right") + "WingGlidingTrail");
            if (row.kind == WingKind::Phoenix) {
                // Embers shed from the flaming feathers.
                auto& embers = Place(world, "Embers", &wing).Add<ParticleEmitter>();
                // The seeds, 9110 on the right and 9111 on the left, differ so that the two wings
                // do not shed the same pattern.
                embers.randomSeed = 9110 + (left ? 1 : 0);
                embers.shape.kind = EmitterShapeKind::Box;
                // Twice the half span is the full width of one wing, so embers leave it from root
                // to tip.
                embers.shape.boxSize = {2 * x, 1.0f, 0.1f};
                embers.rateOverTime = 12;
                embers.startLifetime = {0.6f, 1.2f};
                embers.startSpeed = {0.2f, 0.6f};
                embers.startSize = {0.05f, 0.12f};
                embers.startColor = ColorRange{Rgb(255, 214, 107), Rgb(232, 80, 79)};
                embers.colorOverLifetime = ColorGradient::Fade(Vec4(1.0f), 0.1f, 0.5f);
                embers.look.sprite = EffectSprite(EffectTexture::Sparkle);
                embers.look.glow = 0.8f;
            }
        }
    }
    // Switching off the parent hides all six sets at once. The motes below hang from the root, so
    // this call does not reach them.
    sets.SetActive(false);

    // Motes of light drifting behind the carousel while a set is chosen.
    Object& background = Place(world, "WingBackgroundParticle", &root, {100, 502, 20});
    auto& e = background.Add<ParticleEmitter>();
    e.randomSeed = 9103;
    e.shape.kind = EmitterShapeKind::Box;
    e.shape.boxSize = {16, 8, 2};
    e.rateOverTime = 18;
    e.startLifetime = {3, 5};
    e.startSpeed = {0.05f, 0.2f};
    e.startSize = {0.08f, 0.2f};
    e.startColor = ColorRange{Rgb(255, 255, 255), Rgb(143, 240, 255)};
    e.colorOverLifetime = ColorGradient::Fade(Vec4(1.0f), 0.3f, 0.4f);
    e.look.sprite = EffectSprite(EffectTexture::SoftGlow);
    e.look.glow = 0.5f;
}

// ---- the skills' effects ----

ParticleEmitter& Effect(World& world, Object& parent, const char* name, std::uint64_t seed) {
    // The emitter goes back with only the shared settings made: the caller fills in shape, rate
    // and colours, and replaces the soft glow where it wants sparkles. Enabling the holder does
    // not start it; it has to be played explicitly.
    Object& holder = Place(world, name, &parent, kWaiting);
    auto& e = holder.Add<ParticleEmitter>();
    e.randomSeed = seed;
    e.playOnEnable = false;
    e.look.sprite = EffectSprite(EffectTexture::SoftGlow);
    return e;
}

// An emitter that runs on holds about rate times lifetime particles, so raising either adds to the
// load: the powder keeps some 40 x 0.9 = 36 alive, the tornado some 150 x 1.2 = 180.
void BuildEffects(World& world, Object& root) {
    Object& particles = Place(world, "Particles", &root);

    // The butterfly's dodge leaves a cloud of glittering scales.
    auto& powder = Effect(world, particles, "SurvivalPowderParticle", 9120);
    powder.shape.kind = EmitterShapeKind::Sphere;
    powder.shape.radius = 0.8f;
    powder.rateOverTime = 40;
    powder.startLifetime = {0.6f, 1.2f};
    powder.startSpeed = {0.2f, 0.8f};
    powder.startSize = {0.06f, 0.16f};
    powder.startColor = ColorRange{Rgb(143, 240, 255), Rgb(255, 214, 107)};
    powder.colorOverLifetime = ColorGradient::Fade(Vec4(1.0f), 0.1f, 0.5f);
    powder.look.sprite = EffectSprite(EffectTexture::Sparkle);
    powder.look.glow = 0.7f;

    // A burst of light where the pigeon's grace dissolves a negative energy.
    auto& burst = Effect(world, particles, "NegativeEnergyEliminationParticle", 9121);
    // A single shot: with the rate at zero the particles come from the burst of 24 alone, and each
    // lives at most 0.9 seconds, less than the one-second duration.
    burst.looping = false;
    burst.duration = 1;
    burst.rateOverTime = 0;
    burst.bursts = {ParticleBurst{.count = FloatRange{24.0f}}};
    burst.shape.kind = EmitterShapeKind::Sphere;
    burst.shape.radius = 0.3f;
    burst.startLifetime = {0.5f, 0.9f};
    burst.startSpeed = {2, 4};
    burst.startSize = {0.1f, 0.25f};
    burst.startColor = ColorRange{Rgb(255, 255, 255), Rgb(255, 214, 107)};
    burst.look.sprite = EffectSprite(EffectTexture::Sparkle);
    burst.look.glow = 0.8f;

    // The peaceful wall: a veil of pale light across the course ahead.
    Object& wall = Place(world, "PeacefulStateWall", &particles, kWaiting);
    auto veil = Material::Make("Additive", "peaceful wall");
    veil->SetColour("_Color", Rgb(190, 245, 255, 0.45f));
    veil->SetNumber("_WaveSpeedX", 7).SetNumber("_WaveSpeedY", -7);
    veil->SetPicture("_MainTexture", MakeEffectImage(EffectTexture::SoftGlow, 128));
    // The wall is made of meshes, not particles, so it does not go through Effect. Sheet and ring
    // share one parent, and moving that parent carries both.
    Object& sheet = Place(world, "Veil", &wall);
    sheet.transform().SetLocalEuler({0, 180, 0});
    sheet.Add<MeshRenderer>(shapes::Quad(16, 9), veil);
    Object& ring = Place(world, "Ring", &wall);
    ring.transform().SetLocalEuler({90, 0, 0});
    ring.Add<MeshRenderer>(shapes::Torus(4.2f, 0.08f, 64, 8), UnlitMaterial("peaceful ring", "#DFFBFF"));

    // The calm that gathers round the flyer before the wall rises.
    auto& calm = Effect(world, particles, "PeacefulStateParticle", 9122);
    calm.shape.kind = EmitterShapeKind::Sphere;
    calm.shape.radius = 1.4f;
    calm.rateOverTime = 24;
    calm.startLifetime = {1, 1.6f};
    calm.startSpeed = {0.1f, 0.3f};
    calm.startSize = {0.1f, 0.25f};
    calm.startColor = ColorRange{Rgb(255, 255, 255), Rgb(190, 245, 255)};
    calm.colorOverLifetime = ColorGradient::Fade(Vec4(1.0f), 0.2f, 0.5f);
    calm.look.glow = 0.5f;

    // The wyvern's tornado: a twisting column of grey-blue wind.
    auto& tornado = Effect(world, particles, "TornadoParticle", 9123);
    tornado.shape.kind = EmitterShapeKind::Cone;
    // A quarter turn about x stands the cone up as a column; the flame below leaves its cone
    // unturned and so follows its holder's own direction.
    tornado.shape.euler = {-90, 0, 0};
    tornado.shape.radius = 0.6f;
    tornado.shape.angle = 18;
    // Dense and slate-dark, so that it stands out against the bright sea of clouds.
    tornado.rateOverTime = 150;
    tornado.startLifetime = {0.9f, 1.5f};
    tornado.startSpeed = {4, 6};
    tornado.startSize = {1.0f, 2.2f};
    tornado.startColor = ColorRange{Rgb(150, 168, 205, 0.7f), Rgb(82, 98, 140, 0.65f)};
    tornado.colorOverLifetime = ColorGradient::Fade(Vec4(1.0f), 0.15f, 0.5f);
    tornado.look.blend = EffectBlend::Alpha;
    tornado.look.stretch = 0.08f;

    // The phoenix's flame: a tongue of fire along the course ahead.
    auto& flame = Effect(world, particles, "FlameParticle", 9124);
    flame.shape.kind = EmitterShapeKind::Cone;
    flame.shape.radius = 0.3f;
    flame.shape.angle = 14;
    flame.rateOverTime = 90;
    flame.startLifetime = {0.45f, 0.7f};
    // Speed times lifetime sets the reach: from 14 x 0.45 to 20 x 0.7, a tongue of roughly 6 to 14
    // units. Changing either one alone alters the flame's length.
    flame.startSpeed = {14, 20};
    flame.startSize = {0.7f, 1.5f};
    flame.startColor = ColorRange{Rgb(255, 176, 64, 0.95f), Rgb(226, 64, 40, 0.9f)};
    flame.colorOverLifetime = ColorGradient::Fade(Vec4(1.0f), 0.05f, 0.6f);
    // Laid over the scene rather than added to it: added light vanishes against white cloud.
    flame.look.blend = EffectBlend::Alpha;
    flame.look.glow = 0.3f;
    flame.look.stretch = 0.03f;
}

// ---- pictures and sounds ----

/// Decoded once for the whole run: the level scene is built again by every test and playtest.
std::shared_ptr<AudioClip> Clip(const std::string& name) {
    // The map outlives the worlds built from it and keeps a share in each clip, so a clip stays
    // loaded after its scene is gone.
    static std::map<std::string, std::shared_ptr<AudioClip>> clips;
    // Indexing adds an empty entry for a new name, and the load then fills it through the
    // reference. Should a load give null, the next call for that name tries again.
    auto& clip = clips[name];
    if (!clip) clip = LoadAudioFile(AssetDirectory() + "/sounds/" + name + ".ogg");
    return clip;
}

void BuildSpritesAndSounds(World& world) {
    // The holder is reused if the world already has one. Its children are created without such a
    // lookup, so a world should pass through here once.
    Object* sprites = world.TryFind("LevelSprites");
    if (!sprites) sprites = &world.Create("LevelSprites");
    const std::pair<const char*, const char*> pictures[] = {{"PeaceSprite", "skill-peace"},
                                                            {"GlidingSprite", "skill-glide"},
                                                            {"TornadoSprite", "skill-tornado"},
                                                            {"FlameSprite", "skill-flame"}};
    for (const auto& [name, file] : pictures) {
        Object& holder = world.Create(name, sprites);
        holder.Add<ImageWidget>(
            Sprite::Whole(LoadImageFile(AssetDirectory() + "/sprites/" + file + ".png"), file));
        // Inactive, so the holder keeps the picture at hand without showing it.
        holder.SetActive(false);
    }
    Object* sounds = world.TryFind("LevelSounds");
    if (!sounds) sounds = &world.Create("LevelSounds");
    struct SoundRow {
        const char* name;
        const char* clip;
        float volume;
        bool loop;
    };
    // A looping row has no end of its own and sounds until something stops it; the wing beat and
    // the dodge play through once.
    const SoundRow rows[] = {
        {"WingSounds", "wing-light", 0.5f, false}, {"DodgeSound", "dodge", 0.8f, false},
        {"TornadoSound", "tornado", 0.8f, true},   {"FlameSound", "flame", 0.7f, true},
        {"AmbientSounds", "breeze", 0.6f, true},   {"FreedomMusic", "freedom-flight", 0.7f, true}};
    for (const SoundRow& row : rows) {
        auto& source = world.Create(row.name, sounds).Add<SoundSource>();
        source.clip = Clip(row.clip);
        source.volume = row.volume;
        source.loop = row.loop;
    }
    // Clips the flight swaps in: the other wing beats, and the gale.
    for (const char* clip : {"wing-medium", "wing-heavy", "gale"}) {
        // These sources only carry a clip, under names such as Clip-gale; volume and looping stay
        // at their defaults.
        auto& source = world.Create(std::string("Clip-") + clip, sounds).Add<SoundSource>();
        source.clip = Clip(clip);
    }
}

}  // namespace

// The root has to exist before the builders run, since all but the last parent their objects to
// it. One already in the world is reused, so whatever hangs from it stays.
void BuildFlyingWorld(World& world) {
    Object* found = world.TryFind("FlyingSystemRoot");
    Object& root = found ? *found : world.Create("FlyingSystemRoot");
    // The wind's cloud is placed at the same height, half a unit aside and six units further along
    // z, so moving one changes the gap between them.
    Place(world, "CharacterFlyingReference", &root, {100, 505, 50});
    BuildClouds(world, root);
    BuildLightBridge(world, root);
    BuildWingSets(world, root);
    BuildEffects(world, root);
    BuildSpritesAndSounds(world);
}

}  // namespace content
