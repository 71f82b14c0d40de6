// The scene "Level", loaded on top of the hub on the first entry into a mirror world: the level pieces'
// templates and pools, the purification area's main fountain and the bootstrap on "LevelScripts".

#include "content/level/LevelScene.h"

#include <cmath>
#include <cstdint>

#include "content/Scenes.h"
#include "content/flying/FlyingWorld.h"
#include "content/hub/EnergyTemplates.h"
#include "content/hub/HubParts.h"
#include "content/hub/HubRewards.h"
#include "content/level/LevelTemplates.h"
#include "content/level/SkillObjects.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/particles/EffectTextures.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "game/core/LevelAssetManager.h"
#include "game/flying/EnergyAIData.h"
#include "game/flying/FlyingSystemObjectManager.h"
#include "game/flying/MirrorOfFreedomLevelDataOne.h"
#include "game/flying/MirrorOfFreedomLevelGameLogic.h"
#include "game/levels/framework/LevelObjectManager.h"
#include "game/levels/illusion/ZevoraDuVuzovoroLevelData.h"
#include "game/levels/illusion/ZevoraDuVuzovoroLevelGameLogic.h"
#include "game/levels/introspection/VaveroRoZavizadedovozGameLogicOne.h"
#include "game/levels/introspection/VaveroRoZavizadedovozLaterGameLogic.h"
#include "game/levels/introspection/VaveroRoZavizadedovozLaterLevelData.h"
#include "game/levels/introspection/VaveroRoZavizadedovozLevelDataOne.h"

namespace content {

using namespace engine;

namespace {

const Vec4 kGold{1.0f, 0.839f, 0.42f, 1.0f};  // #FFD66B
constexpr std::uint64_t kFountainSeed = 8101;
constexpr float kTickVolume = 0.6f;

/// The main fountain: a tall column of light that faces the camera, with energy welling up in it.
void BuildMainFountain(World& world) {
    Object& fountain = world.Create("FountainParticle");
    Object& column = world.Create("LightColumn", &fountain);
    column.transform().SetLocalPosition({0, 2.4f, 0});
    // The fountain turns its forward (+z) to the camera; the quad shows its face along −z, so it turns
    // round to face the same way.
    column.transform().SetLocalEuler({0, 180.0f, 0});
    // Laid over the pale flat rather than added to it, where added light would vanish into the white: a
    // warm gold shaft that reads from the high camera of the area.
    auto light = Material::Make("Transparent", "fountain column");
    light->SetColour("_Color", Vec4(1.0f, 0.8f, 0.36f, 1.0f));
    light->blend = BlendMode::Alpha;
    light->queue = 1;  // after the area's other see-through pieces, so that it never splits their batches
    light->SetPicture("_MainTexture", FountainColumnLight());
    column.Add<MeshRenderer>(shapes::Quad(1.6f, 4.8f), light);
    Object& basin = world.Create("Basin", &fountain);
    // The ring is made standing; the basin lies on the water, half of its tube above the water line (lower,
    // the water covers it whole).
    basin.transform().SetLocalPosition({0, hub::kWaterLine, 0});
    basin.transform().SetLocalEuler({90, 0, 0});
    basin.Add<MeshRenderer>(shapes::Torus(0.9f, 0.08f), hub::LitMaterial("fountain basin", "#F4F1EA", 0.5f));

    auto& e = fountain.Add<ParticleEmitter>();
    e.randomSeed = kFountainSeed;
    e.shape.kind = EmitterShapeKind::Cone;
    e.shape.euler = {-90.0f, 0.0f, 0.0f};
    e.shape.radius = 0.5f;
    e.shape.angle = 10.0f;
    e.rateOverTime = 70.0f;
    e.startLifetime = {1.6f, 2.2f};
    e.startSpeed = {3.5f, 4.8f};
    e.gravityModifier = 0.25f;
    e.startSize = {0.1f, 0.24f};
    e.startColor = ColorRange{Vec4{1, 1, 1, 1}, kGold};
    e.colorOverLifetime = ColorGradient::Fade(Vec4(1.0f), 0.1f, 0.4f);
    e.look.sprite = EffectSprite(EffectTexture::Sparkle);
    e.look.blend = EffectBlend::Additive;
    e.look.glow = 0.9f;
    // Shown at the entry into the area.
    fountain.SetActive(false);
}

/// The figures and markers the levels move around: the mirrored twin and the pose that holds a mirror (the
/// Zevora du Vuzovoro and the light-beam levels give them their bodies), the side-wall reference points, the
/// fan that shows a mirror's reach, the negative-energy cloud over her, and the hourglass's ticking.
void BuildLevelFigures(World& world) {
    // The twin's ribbon is pale glass, as she is.
    hub::AddFlightTrail(world.Create("TransparentCharacterTeleportTrail"), Vec4(0.9f, 0.97f, 1.0f, 0.9f),
                        Vec4(0.6f, 0.86f, 1.0f, 0.75f));
    Object& hold = world.Create("CharacterHoldPose");
    world.Create("ChristmasHat", &hold);
    Object& particles = world.Create("CharacterParticles");
    world.Create("CharacterNegativeEnergyParticle", &particles);
    Object& others = world.Find("OtherLevelObjects");
    world.Create("VerticalWallLeftReferencePoint", &others);
    world.Create("VerticalWallRightReferencePoint", &others);
    world.Create("NormalDashLineFanShapeSprite", &others);

    Object* sounds = world.TryFind("Sounds");
    if (!sounds) sounds = &world.Create("Sounds");
    auto& tick = world.Create("HourglassSounds", sounds).Add<SoundSource>();
    static const std::shared_ptr<AudioClip> clip =
        LoadAudioFile(AssetDirectory() + "/sounds/hourglass-tick.ogg");
    tick.clip = clip;
    tick.loop = true;
    tick.volume = kTickVolume;
}

}  // namespace

void BuildLevelScene(World& world) {
    RegisterLevelTemplates(world);
    // The energy pieces before the pools, whose templates they are.
    BuildLevelEnergyTemplates(world);
    BuildLevelPools(world);
    BuildMainFountain(world);
    BuildSkillObjects(world);
    hub::BuildTwin(world);
    BuildLevelFigures(world);
    BuildFlyingWorld(world);
    // Last: when its bootstrap starts, everything above exists. The flying course's bookkeeping comes
    // before the formations and recipes that find it.
    Object& scripts = world.Create("LevelScripts");
    scripts.Add<game::LevelObjectManager>();
    // The layouts of the walking levels, where the flow and the level scripts look them up.
    scripts.Add<game::VaveroRoZavizadedovozLevelDataOne>();
    scripts.Add<game::VaveroRoZavizadedovozLevelDataTwo>();
    scripts.Add<game::VaveroRoZavizadedovozLevelDataThree>();
    scripts.Add<game::ZevoraDuVuzovoroLevelDataOne>();
    scripts.Add<game::ZevoraDuVuzovoroLevelDataTwo>();
    scripts.Add<game::ZevoraDuVuzovoroLevelDataThree>();
    // The scripts of levels 1-10, 11-20 and 21-30 find the layouts above when they are created.
    scripts.Add<game::VaveroRoZavizadedovozGameLogicOne>();
    scripts.Add<game::VaveroRoZavizadedovozGameLogicTwo>();
    scripts.Add<game::VaveroRoZavizadedovozGameLogicThree>();
    scripts.Add<game::ZevoraDuVuzovoroLevelGameLogicOne>();
    scripts.Add<game::ZevoraDuVuzovoroLevelGameLogicTwo>();
    scripts.Add<game::ZevoraDuVuzovoroLevelGameLogicThree>();
    scripts.Add<game::FlyingSystemObjectManager>();
    scripts.Add<game::EnergyAIData>();
    scripts.Add<game::MirrorOfFreedomLevelDataOne>();
    scripts.Add<game::MirrorOfFreedomLevelGameLogic>();
    auto& assets = scripts.Add<game::LevelAssetManager>();
    static const std::shared_ptr<AudioClip> change =
        LoadAudioFile(AssetDirectory() + "/sounds/introspection-change.ogg");
    assets.changeAudioClip = change;
    // The mirror world's own music: open and airy, a harp and a flute over a soft choir.
    assets.openSkyAudioClip = hub::SharedClip("open-sky");
}

}  // namespace content
