/*
 * Steps the world frame by frame and checks the sky exposure, the directional light, the top bar's
 * opacity, the camera button and the outgoing links. Requests travel through the canvas: a test
 * writes 1 or 2 into one of its changing fields, steps the world, and the effects move the value
 * and put the field back to 0 on arrival. The fade, camera and link methods are called directly,
 * with no step between the call and the check.
 */
#include "game/ui/HubInterfaceEffects.h"

#include <gtest/gtest.h>

#include "../core/CharacterFixture.h"
#include "engine/render/Lighting.h"
#include "engine/widgets/Canvas.h"
#include "game/core/BuildSettings.h"
#include "game/ui/CharacterCanvas.h"

namespace {

struct HubEffects : ::testing::Test {
    fixture::CharacterWorld w;
    game::CharacterCanvas* canvas = nullptr;
    game::HubInterfaceEffects* effects = nullptr;
    engine::Group* topBar = nullptr;
    void SetUp() override {
        // The references are all wired before Start, so no component runs a frame with half of
        // them missing.
        canvas = &w.registry->object().Add<game::CharacterCanvas>();
        topBar = &w.world.Create("TopBar").Add<engine::Group>();
        canvas->topBarCanvasGroup = topBar;
        effects = &w.scripts->Add<game::HubInterfaceEffects>();
        effects->gameObjectManager = w.registry;
        effects->characterCanvas = canvas;
        w.Start();
    }
};

TEST_F(HubEffects, SkyRampStartsFromItsOwnValueAndEndsOnTheTarget) {
    canvas->changingExposure = 2;
    w.Step();
    EXPECT_NEAR(canvas->skyboxExposure, 1.018f, 1e-6f);
    w.Step(100);
    EXPECT_EQ(canvas->changingExposure, 0);
    EXPECT_FLOAT_EQ(canvas->skyboxExposure, 0.85f);
    canvas->changingExposure = 1;  // the brighten starts at 0.85 and takes 75 frames
    // From 0.85 to 1.0 in 75 frames is 0.15 / 75 = 0.002 a frame. The tolerance of 1e-4 is far
    // smaller than that, so a ramp one frame late fails while float rounding passes.
    w.Step(75);
    EXPECT_NEAR(canvas->skyboxExposure, 1.0f, 1e-4f);
    w.Step(2);
    EXPECT_EQ(canvas->changingExposure, 0);
    EXPECT_FLOAT_EQ(canvas->skyboxExposure, 1.0f);
}

TEST_F(HubEffects, LightBrightensOnlyInALevelAndDimsAnywhere) {
    auto& light = w.world.Create("Directional Light").Add<engine::Light>();
    light.intensity = 0.35f;
    w.registry->directionalLight = &light;
    canvas->changingLightIntensity = 1;
    w.Step(10);
    EXPECT_EQ(light.intensity, 0.35f);  // in the hub it waits
    // The request made in the hub is not repeated here, so it has to stay pending while the light
    // waits.
    w.attributes->gameState = game::GameState::IllusionLevel;
    w.Step(200);
    EXPECT_FLOAT_EQ(light.intensity, 0.65f);
    EXPECT_EQ(canvas->changingLightIntensity, 0);
    canvas->changingLightIntensity = 2;
    w.Step(200);
    EXPECT_FLOAT_EQ(light.intensity, 0.35f);
}

TEST_F(HubEffects, TopBarFadesInThirdPersonOnlyNearTheMirrorOfTrade) {
    w.attributes->cameraMode = game::CameraMode::ThirdPerson;
    const engine::Vec3 trade = fixture::kMirrorPositions[3];
    struct Case {
        float distance;
        float opacityAfter;
    };
    // One call moves the opacity by 0.02. At exactly 34 units it falls from 0.5 to 0.48, at 33.99
    // it rises to 0.52, so 34 itself already counts as far.
    const Case cases[] = {{34.0f, 0.48f}, {33.99f, 0.52f}};
    for (const Case& c : cases) {
        topBar->SetOpacity(0.5f);
        w.agent->SetEnabled(false);  // keep her exactly where she is put
        w.character->transform().SetPosition(trade + engine::Vec3{c.distance, 0, 0});
        effects->TopBarAutoFade();
        EXPECT_NEAR(topBar->opacity(), c.opacityAfter, 1e-5f) << c.distance;
    }
}

TEST_F(HubEffects, CameraButtonTogglesOnlyTheTwoHubViewsAndAlwaysEndsAPinch) {
    w.controller->pinchZooming = true;
    effects->controller = w.controller;
    w.attributes->cameraMode = game::CameraMode::Introspection;
    effects->SwitchCamera();
    EXPECT_FALSE(w.controller->pinchZooming);
    EXPECT_EQ(w.attributes->cameraMode, game::CameraMode::Introspection);
    EXPECT_EQ(canvas->changingExposure, 0);

    w.attributes->cameraMode = game::CameraMode::TopDown;
    effects->SwitchCamera();
    EXPECT_EQ(w.attributes->cameraMode, game::CameraMode::ThirdPerson);
    EXPECT_EQ(canvas->changingExposure, 1);
    effects->SwitchCamera();
    EXPECT_EQ(w.attributes->cameraMode, game::CameraMode::TopDown);
    EXPECT_EQ(canvas->changingExposure, 2);
}

TEST(HubLinks, FeedbackSubjectIsEscapedWithSpacesAsPercentTwenty) {
    // U+00B7 is two bytes in UTF-8, c2 and b7, and each is escaped separately in lowercase hex.
    // The hyphen passes through unchanged.
    EXPECT_EQ(game::HubInterfaceEffects::MyEscapeURL("My feedback - Halvane\u00b7Orvessa"),
              "My%20feedback%20-%20Halvane%c2%b7Orvessa");
    EXPECT_EQ(game::HubInterfaceEffects::MyEscapeURL("a+b c"), "a%2bb%20c");
    EXPECT_EQ(game::HubInterfaceEffects::MyEscapeURL(""), "");
}

}  // namespace

namespace {

TEST_F(HubEffects, OutsideLinksOpenOnlyTheNinePagesAndTheMailLink) {
    auto& platform = static_cast<engine::HeadlessPlatform&>(w.world.Service<engine::Platform>());
    effects->OpenURL(0);
    effects->OpenURL(10);
    EXPECT_TRUE(platform.openedUrls.empty());
    effects->OpenURL(1);
    // Page numbers count from 1 while the array counts from 0: page 1 opens pages[0] and page 9
    // opens pages[8].
    effects->OpenURL(9);
    effects->SendEmail();
    ASSERT_EQ(platform.openedUrls.size(), 3u);
    EXPECT_EQ(platform.openedUrls[0], game::kBuildSettings.pages[0]);
    EXPECT_EQ(platform.openedUrls[1], game::kBuildSettings.pages[8]);
    EXPECT_EQ(platform.openedUrls[2], std::string(game::kBuildSettings.feedbackMail) +
                                          "?subject=My%20feedback%20-%20Halvane%c2%b7Orvessa&body=");
}

}  // namespace
