// The registries: the mirror banners' late set-up, the start-screen clean-up, the interface walks and the
// buttons they wire, and the screen reset two seconds in.

#include <gtest/gtest.h>

#include "FlowFixture.h"

namespace {

// The quarter second falls between the sixth step, when the banner field is still empty, and the
// ninth, when the ready flag is up. The flag is asserted before the loop, because the loop reads
// through references that are filled by then.
TEST(Registry, BannersAppearAQuarterSecondInUnderTheirMirrors) {
    flow::FlowWorld hub;
    auto& registry = hub.registry();
    hub.Step(6);
    EXPECT_FALSE(registry.mirror(game::HubMirror::Trade).bannerTransform);
    EXPECT_FALSE(hub.attributes().mirrorCamerasReady);
    hub.Step(3);
    ASSERT_TRUE(hub.attributes().mirrorCamerasReady);
    // Mirrors and expected positions share one index, so the order of flow::kMirrorPositions has
    // to follow the order of the registry's mirrors.
    for (int i = 0; i < game::kHubMirrorCount; ++i) {
        const auto& mirror = registry.mirrors[i];
        ASSERT_TRUE(mirror.bannerTransform) << i;
        const engine::Vec3 at = mirror.bannerTransform->position();
        // A banner hangs under WorldCanvas, not under its mirror. It takes x and z from the mirror
        // but a fixed height of 0.2, so the bobbing does not carry it along.
        EXPECT_EQ(mirror.bannerTransform->object().parent(), &hub.world.Find("WorldCanvas"));
        EXPECT_NEAR(at.x, flow::kMirrorPositions[i].x, 1e-4f);
        EXPECT_NEAR(at.y, 0.2f, 1e-4f);
        EXPECT_NEAR(at.z, flow::kMirrorPositions[i].z, 1e-4f);
        // The mirrors bob from their first step: the height is read a quarter second in.
        EXPECT_NEAR(glm::distance(mirror.position, flow::kMirrorPositions[i]), 0.0f, 0.1f);
    }
    // The loop checks places only, and would pass if two mirrors had swapped banner objects. These
    // two checks tie a mirror to its banner by name; the object for Dizurevo is called
    // ZevoraDuVuzovoroBanner, so its name cannot be derived from the enumerator.
    EXPECT_EQ(registry.mirror(game::HubMirror::Language).bannerTransform->object().name,
              "MirrorOfLanguageBanner");
    EXPECT_EQ(&registry.mirror(game::HubMirror::Dizurevo).bannerText->object(),
              &hub.world.Find("WorldCanvas/ZevoraDuVuzovoroBanner/BannerText"));
}

// Calls the clean-up directly instead of loading a level scene, then looks at both sides of it:
// the canvas fields, which turn empty with their objects, and the scene paths, which no longer
// resolve.
TEST(Registry, StartScreenObjectsGoOnceTheLevelSceneIsWired) {
    flow::FlowWorld hub;
    hub.Step();
    auto& canvas = hub.canvas();
    // Copied while the holder still exists and asserted to be set, so that the comparison after
    // the clean-up cannot pass by matching one empty value with another.
    const auto topDown = canvas.topDownCameraSprite;
    ASSERT_TRUE(topDown);
    hub.registry().DestroyObjects();
    // Destroyed objects go during a step, not at the call, so the references are read only after
    // this one.
    hub.Step();
    EXPECT_FALSE(canvas.heading);
    EXPECT_FALSE(canvas.subheadingText);
    EXPECT_FALSE(canvas.bubbleTwoCanvasGroup);
    EXPECT_EQ(hub.world.TryFind("CharacterCanvas/CharacterCanvasTotalLayer/OpeningLayer/Heading"), nullptr);
    EXPECT_EQ(hub.world.TryFind("Sprites/EnglishHeadingSprite"), nullptr);
    EXPECT_EQ(hub.world.TryFind("Sprites/TopDownCameraSprite"), nullptr);
    EXPECT_EQ(canvas.topDownCameraSprite, topDown) << "the registry keeps the pictures of destroyed holders";
    EXPECT_NE(hub.world.TryFind("Sprites/CzechHeadingSprite"), nullptr) << "not among the destroyed holders";
}

TEST(Registry, WalksSkipInactiveWidgetsAndRootsFillTheirOwnFields) {
    const std::string mainLayer = std::string(game::CharacterCanvas::kPrefix) + "NoneOpeningLayer/MainLayer/";
    flow::FlowWorld hub({}, {}, [&](engine::World& world) {
        // Switched off before the interface walk runs, because the walk decides by the active flag
        // at that moment whether a widget is taken.
        world.Find(mainLayer + "MagnetButton").SetActive(false);
        // A second "SkillsButton" in the skills panel is wired like the first.
    });
    hub.Step();
    auto& canvas = hub.canvas();
    // A skipped widget costs two things: its canvas field stays empty and its button gets no click
    // handler. Code that uses such a field has to allow for the empty reference.
    EXPECT_FALSE(canvas.magnetButton);
    EXPECT_TRUE(hub.world.Find(mainLayer + "MagnetButton").Get<engine::Button>().onClick.empty());
    // Some widgets are kept twice, as a transform and as a root object. Both fields have to name
    // the same object, or scaling one and switching the other would act on different things.
    EXPECT_EQ(&canvas.exitContentTransform->object(), &*canvas.exitContentRoot);
    EXPECT_EQ(&canvas.frostedGlassLayerTransform->object(), &*canvas.frostedGlassLayerRoot);
    EXPECT_EQ(canvas.batteryBarTransform->localScale().x, 0.0f);
    EXPECT_FALSE(canvas.wingsSelectionLayer->activeSelf());
    EXPECT_FALSE(canvas.tutorialYesButton->object().activeSelf());
    // The count is exact because a button wired twice would run its action twice on one click.
    EXPECT_EQ(canvas.tutorialYesButton->onClick.size(), 1u) << "the tutorials' Yes";
    EXPECT_EQ(canvas.exitContactButton->onClick.size(), 1u);
}

TEST(Registry, EachLanguageButtonSelectsItsOwnLanguage) {
    flow::FlowWorld hub;
    hub.Wait(0.6);
    auto& canvas = hub.canvas();
    // The position in this table gives the language id: entry 0 is id 1 (Arabic), entry 17 is id
    // 18 (Turkish). A button put in the middle would shift the ids of those after it.
    const engine::Ref<engine::Button> game::CharacterCanvas::*buttons[] = {
        &game::CharacterCanvas::arabicButton,  &game::CharacterCanvas::chineseButton,
        &game::CharacterCanvas::czechButton,   &game::CharacterCanvas::englishButton,
        &game::CharacterCanvas::frenchButton,  &game::CharacterCanvas::germanButton,
        &game::CharacterCanvas::greekButton,   &game::CharacterCanvas::hindiButton,
        &game::CharacterCanvas::italianButton, &game::CharacterCanvas::japaneseButton,
        &game::CharacterCanvas::koreanButton,  &game::CharacterCanvas::persianButton,
        &game::CharacterCanvas::polishButton,  &game::CharacterCanvas::portugueseButton,
        &game::CharacterCanvas::russianButton, &game::CharacterCanvas::spanishButton,
        &game::CharacterCanvas::thaiButton,    &game::CharacterCanvas::turkishButton,
    };
    // Each click has to change the id left by the one before. After Turkish has set 18, a Thai
    // button that did nothing would leave 18 where 17 is expected.
    for (int id = 18; id >= 1; --id) {
        (canvas.*buttons[id - 1])->Click();
        EXPECT_EQ(hub.attributes().languageId, id);
    }
}

// Reads the screen at 1.9 s and again at 2.1 s, so the reset has to fall between the two. The
// first reading matters as much as the second: without it, layers that had been hidden from the
// start would pass.
TEST(Registry, ScreenIsResetTwoSecondsIn) {
    flow::FlowWorld hub;
    auto& canvas = hub.canvas();
    hub.Wait(1.9);
    EXPECT_EQ(canvas.mainLayerTransform->localScale().x, 1.0f);
    EXPECT_EQ(hub.attributes().referenceHeight, 0.0f);
    hub.Wait(0.2);
    EXPECT_EQ(hub.attributes().referenceWidth, 1366.0f);
    EXPECT_EQ(hub.attributes().referenceHeight, 768.0f);
    // The loop goes over pointers to the canvas fields. These layers are hidden by a scale of
    // zero, so their scale is what shows whether they are visible.
    for (auto* layer : {&canvas.noneOpeningLayerTransform, &canvas.mainLayerTransform,
                        &canvas.multiContentPanelTransform, &canvas.tutorialLayerTransform})
        EXPECT_EQ((*layer)->localScale().x, 0.0f);
    EXPECT_EQ(canvas.frostedGlassLayerTransform->localScale().x, 0.0f);
    EXPECT_EQ(hub.tween().languageSelectionPanelOriginalPosition,
              canvas.languageSelectionPanelTransform->position())
        << "read at full scale, where the panel rests when shown";
    // This layer is hidden by its active flag instead, so bringing it back takes SetActive and not
    // a scale.
    EXPECT_FALSE(canvas.levelLayerTransform->object().activeSelf());
    EXPECT_EQ(canvas.contactBackground->sprite->name, "Sprites/ContactPanelBackground") << "set at 1.25 s";
}

// Builds the level's objects inside the hub world and calls ProcessObjects by hand, which checks
// the lookup and the first hiding without loading a level. The strings have to match the scene
// paths exactly, spaces included.
TEST(Registry, LevelSceneObjectsAreFoundOnceWiredAndStartHidden) {
    const char* levelPaths[] = {
        "PartitionObjectRoot",
        "LargePositiveEnergyGroup",
        "SmallNegativeEnergyGroup",
        "LargeNegativeEnergyGroup",
        "ObstacleGroup",
        "ObstacleWithStarOneGroup",
        "ObstacleWithStarTwoGroup",
        "TransparentObstacleGroup",
        "OrganObstacleGroup",
        "MagicObstacleGroup",
        "FlyingSystemRoot/BatteryGroup",
        "TransparentCharacter/Girl/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2/Bip001 Neck/"
        "Bip001 Head/TransparentChristmasHat",
        "CharacterHoldPose/ChristmasHat",
        "TransparentCharacterTeleportTrail",
        "CharacterParticles/CharacterNegativeEnergyParticle",
        "FountainParticle",
        "OtherLevelObjects/AirWall",
        "OtherLevelObjects/BigMirror",
        "OtherLevelObjects/VerticalWallLeftReferencePoint",
        "OtherLevelObjects/VerticalWallRightReferencePoint",
        "OtherLevelObjects/NormalDashLineFanShapeSprite",
        "OtherLevelObjects/Destination/LightColumnParticle",
        "OtherLevelObjects/Destination/TeleportParticleEmitter",
        "Character/Girl/CharacterLeftWingPivot",
        "Character/Girl/CharacterRightWingPivot",
        "FlyingSystemRoot/Cloud",
        "FlyingSystemRoot/CloudParticle",
        "FlyingSystemRoot/WingBackgroundParticle",
        "FlyingSystemRoot/LightBridgePlatform",
        "FlyingSystemRoot/Particles/SurvivalPowderParticle",
        "FlyingSystemRoot/Particles/NegativeEnergyEliminationParticle",
        "FlyingSystemRoot/Particles/PeacefulStateWall",
        "FlyingSystemRoot/Particles/PeacefulStateParticle",
        "FlyingSystemRoot/Particles/TornadoParticle",
        "FlyingSystemRoot/Particles/FlameParticle"};
    flow::FlowWorld hub({}, {}, [&](engine::World& world) {
        for (const char* path : levelPaths) flow::Ensure(world, path);
        flow::Ensure(world, "FlyingSystemRoot/CharacterFlyingReference");
        // Six wing sets with two sides make twelve trails. Angel and Left, for example, give
        // FlyingSystemRoot/WingSets/AngelWingSet/AngelLeftWingParticle/AngelLeftWingGlidingTrail.
        for (const char* set : {"Butterfly", "Pigeon", "Eagle", "Wyvern", "Phoenix", "Angel"})
            for (const char* side : {"Left", "Right"})
                flow::Ensure(world, std::string("FlyingSystemRoot/WingSets/") + set + "WingSet/" + set +
                                        side + "WingParticle/" + set + side + "WingGlidingTrail");
        // The group is inactive before the lookup begins, so the test covers finding parts beneath
        // a hidden root as well as leaving that root hidden.
        world.Find("FlyingSystemRoot/WingSets").SetActive(false);
    });
    hub.Step();
    auto& registry = hub.registry();
    registry.ProcessObjects();
    EXPECT_FALSE(registry.transparentCharacterTransform->object().activeSelf());
    EXPECT_FALSE(registry.bigMirrorTransform->object().activeSelf());
    EXPECT_FALSE(registry.characterHoldPoseChristmasHat->activeSelf());
    // The destination is put away by position, 100 units down, so its active flag does not tell
    // whether it is in use.
    EXPECT_EQ(registry.destinationTransform->position(), engine::Vec3(0, -100, 0));
    EXPECT_EQ(registry.characterFlyingReferenceTransform->parent(), &*registry.flyingSystemRootTransform);
    // Right wing of the last set in the loop above: it is found although its group was hidden when
    // the lookup started.
    EXPECT_TRUE(registry.angelRightWingParticleTransform);
    EXPECT_FALSE(registry.wingSetsTransform->object().activeSelf())
        << "hidden again after its parts were found";
    EXPECT_FALSE(registry.peacefulStateWallTransform->object().activeSelf());
    // Checks only that the last path of the list was found, not whether the particle is hidden.
    EXPECT_TRUE(registry.flameParticleTransform);
}

}  // namespace
