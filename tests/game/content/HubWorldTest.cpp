// The hub world as the game's components find it: every object they look up by path, with the
// component they take from it; the fence that must hold the girl however flat the ground is scaled; and
// the sounds they load by name.

#include <gtest/gtest.h>

#include <set>

#include "content/hub/Hub.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/Trail.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/NavAgent.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostEffects.h"
#include "engine/widgets/Widgets.h"

namespace content {
namespace {

using namespace engine;

struct HubFixture : ::testing::Test {
    World world;
    HubFixture() {
        physics::Install(world);
        BuildHubWorld(world);
    }
    template <class T>
    void ExpectOn(const char* path) {
        Object* o = world.TryFind(path);
        ASSERT_NE(o, nullptr) << path;
        EXPECT_NE(o->TryGet<T>(), nullptr) << path << " has no " << T::kTypeName;
    }
};

constexpr const char* kHatPath =
    "Character/Girl/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2/Bip001 Neck/Bip001 Head/"
    "ChristmasHat";

TEST_F(HubFixture, EveryObjectTheGameLooksUpIsThereWithItsComponent) {
    for (const char* path :
         {"Character", "ReferenceObject", "ReferenceObject/SubReferenceObject",
          "CharacterCameraReferencePoint", "EmptyGameObject", "Ground/WallGroup",
          "BonusSmallPositiveEnergyGroup", "BonusMediumPositiveEnergyGroup", "ChristmasGiftGroup",
          "SmallPositiveEnergyGroup", "MediumPositiveEnergyGroup", "Character/BlobShadowProjector",
          "Character/Girl/CharacterLeftWingPivot", "Character/Girl/CharacterRightWingPivot", kHatPath,
          "Mirrors/MirrorOfFreedom/MirrorOfFreedomReferencePoint"})
        EXPECT_NE(world.TryFind(path), nullptr) << path;

    ExpectOn<Camera>("CharacterCamera");
    ExpectOn<Light>("Directional Light");
    ExpectOn<Light>("AdditionalLight");
    ExpectOn<PostEffects>("MotionBlurPostProcessing");
    // The screen camera draws with the volume's effects, the ones the teleport and the glide switch on.
    EXPECT_EQ(world.Find("CharacterCamera").Get<Camera>().postEffects,
              world.Find("MotionBlurPostProcessing").TryGet<PostEffects>());
    ExpectOn<Trail>("TeleportTrail");
    ExpectOn<physics::CapsuleCollider>("Character");
    ExpectOn<physics::Body>("Character");
    ExpectOn<physics::NavAgent>("Character");
    ExpectOn<physics::GroundPlane>("Ground");
    ExpectOn<Canvas>("WorldCanvas");
    ExpectOn<Group>("WorldCanvas/MirrorBanner");
    ExpectOn<TextWidget>("WorldCanvas/MirrorBanner/BannerText");
    ExpectOn<SoundSource>("Music");
    for (const char* source :
         {"Sounds/CharacterSounds", "Sounds/InterfaceSounds", "Sounds/SecondInterfaceSounds",
          "Sounds/ParticleSounds", "Sounds/SecondParticleSounds", "Sounds/ThirdParticleSounds"})
        ExpectOn<SoundSource>(source);
    for (const char* particle :
         {"CharacterCamera/CameraParticles/SnowParticle", "Mirrors/VaveroRoZavizadedovoz/FlowParticle",
          "Mirrors/VaveroRoZavizadedovoz/VaveroRoZavizadedovozExpansionParticle",
          "Mirrors/ZevoraDuVuzovoro/SwirlParticle",
          "Mirrors/MirrorOfPurification/SmallPositiveEnergyFountainParticle",
          "Mirrors/MirrorOfFreedom/FeatherParticle", "Mirrors/MirrorOfFreedom/WingParticle",
          "Mirrors/MirrorOfContact/EmailParticle", "Mirrors/MirrorOfLanguage/LanguageParticle"})
        ExpectOn<ParticleEmitter>(particle);
    for (const char* eye :
         {"Mirrors/VaveroRoZavizadedovoz/MirrorCameraOne", "Mirrors/ZevoraDuVuzovoro/MirrorCameraTwo"}) {
        ExpectOn<Camera>(eye);
        EXPECT_NE(world.Find(eye).Get<Camera>().target, nullptr) << eye << " draws into a texture";
    }
    EXPECT_EQ(world.Find("Character").tag, "Character");
    EXPECT_EQ(world.Find("Ground").tag, "Ground");
    EXPECT_FALSE(world.Find(kHatPath).activeSelf());
    EXPECT_EQ(world.Find("EmptyGameObject").childCount(), 0u);
}

TEST_F(HubFixture, EveryMirrorsGlassHasAMaterialOfItsOwn) {
    // The game writes a camera's picture into each pane's material: one shared by two mirrors would show
    // in both. The Dizurevo's six round glasses always show the one picture, and share one material so
    // that they draw together.
    const char* panes[] = {
        "Mirrors/VaveroRoZavizadedovoz/Panel",    "Mirrors/ZevoraDuVuzovoro/Cylinder1",
        "Mirrors/MirrorOfPurification/Panel",     "Mirrors/MirrorOfTrade/Panel",
        "Mirrors/MirrorOfFreedom/LeftWing/Panel", "Mirrors/MirrorOfFreedom/RightWing/Panel",
        "Mirrors/MirrorOfContact/PanelOne",       "Mirrors/MirrorOfContact/PanelTwo",
        "Mirrors/MirrorOfLanguage/Panel"};
    std::set<const Material*> materials;
    for (const char* pane : panes) {
        const Material* m = world.Find(pane).Get<MeshRenderer>().material();
        ASSERT_NE(m, nullptr) << pane;
        EXPECT_NE(m->Picture("_MainTexture"), nullptr) << pane << " starts with a mirror camera's picture";
        materials.insert(m);
    }
    EXPECT_EQ(materials.size(), std::size(panes));
    const Material* first = world.Find("Mirrors/ZevoraDuVuzovoro/Cylinder1").Get<MeshRenderer>().material();
    for (int i = 2; i <= 6; ++i) {
        const std::string glass = "Mirrors/ZevoraDuVuzovoro/Cylinder" + std::to_string(i);
        EXPECT_EQ(world.Find(glass).Get<MeshRenderer>().material(), first) << glass;
    }
}

TEST_F(HubFixture, FenceHoldsTheGirlAtEveryGroundFlatness) {
    // The hub flattens the ground further at times; the fence inherits that scale and must still block.
    Object& girl = world.Find("Character");
    Object& ground = world.Find("Ground");
    struct Case {
        float groundScaleY;
        Vec3 start, push;
        bool inside;  // whether the wall lies at smaller coordinates than the start
        int axis;
        float wall;
    };
    const Case cases[] = {
        {0.0001f, {99.0f, 0.0f, 10.6f}, {0.0f, 0.0f, -0.25f}, true, 2, 9.75f},
        {0.00001f, {99.0f, 0.0f, 10.6f}, {0.0f, 0.0f, -0.25f}, true, 2, 9.75f},
        {0.00001f, {99.0f, 0.0f, 190.3f}, {0.0f, 0.0f, 0.25f}, false, 2, 191.1f},
        {0.00001f, {10.4f, 0.0f, 99.0f}, {-0.25f, 0.0f, 0.0f}, true, 0, 9.6f},
        {0.00001f, {185.0f, 0.0f, 99.0f}, {0.25f, 0.0f, 0.0f}, false, 0, 185.85f},
    };
    for (const Case& c : cases) {
        ground.transform().SetLocalScale({15000.0f, c.groundScaleY, 15000.0f});
        girl.transform().SetPosition(c.start);
        world.Step();
        for (int i = 0; i < 20; ++i) {
            girl.transform().Translate(c.push);
            world.Step();
        }
        const float at = girl.transform().position()[c.axis];
        if (c.inside)
            EXPECT_GT(at, c.wall) << "scale " << c.groundScaleY << " wall at " << c.wall;
        else
            EXPECT_LT(at, c.wall) << "scale " << c.groundScaleY << " wall at " << c.wall;
    }
}

TEST_F(HubFixture, EverySoundTheGameAsksForIsBakedAndOfItsKind) {
    // Music loops for a minute or more; effects are short.
    struct Clip {
        const char* path;
        double shortest, longest;
    };
    const Clip clips[] = {
        {"Sounds/Water Drops", 60.0, 120.0},
        {"Sounds/Footsteps", 0.3, 1.5},
        {"Sounds/Small Positive Energy", 0.1, 2.0},
        {"Sounds/Energy Boost", 0.1, 2.5},
        {"Sounds/Bubble", 0.1, 1.5},
        {"Sounds/Star Sound", 0.1, 2.5},
        {"Sounds/Electricity Sound", 0.1, 2.0},
        {"Sounds/Finish Signing", 0.3, 4.0},
        {"Sounds/Finish Level", 0.5, 5.0},
        {"Sounds/Christmas Ring", 0.5, 5.0},
        {"Sounds/Switch Sound", 0.05, 1.5},
        {"Sounds/Mysterious Protection", 0.5, 4.0},
        {"Sounds/Energy Transform", 0.2, 3.0},
        {"Sounds/Negative Energy Immunity", 0.5, 4.0},
        {"Sounds/Teleport Wind Sound", 0.5, 4.0},
        {"Sounds/White Fade", 0.5, 4.0},
        {"Sounds/Tap", 0.05, 1.5},
    };
    for (const Clip& c : clips) {
        const auto clip = world.resources().Get<AudioClip>(c.path);
        EXPECT_GE(clip->length(), c.shortest) << c.path;
        EXPECT_LE(clip->length(), c.longest) << c.path;
        // Music is read from its file as it plays; an effect must sound the moment it is asked for.
        EXPECT_EQ(clip->streamed(), c.shortest >= 60.0) << c.path;
    }
    EXPECT_TRUE(world.Find("Sounds/CharacterSounds").Get<SoundSource>().loop);
    EXPECT_TRUE(world.Find("Music").Get<SoundSource>().loop);
    EXPECT_TRUE(world.Find("Music").Get<SoundSource>().clip->streamed());
}

}  // namespace
}  // namespace content
