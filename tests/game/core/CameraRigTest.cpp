/*
 * Checks where the camera rig puts the character's camera: its resting pose in several views, when
 * it holds still, and how teleport blur and wind alter it. Each test builds its own
 * CharacterWorld, sets the shared attributes, calls Start and then steps the world at 30 frames a
 * second. The rig eases toward its goals, so pose checks come only after enough frames to settle.
 * Some tests write the rig's or the wind's state fields directly, to reach one phase without
 * playing through those before it.
 */
#include "game/core/CameraRig.h"

#include <gtest/gtest.h>

#include "CharacterFixture.h"
#include "engine/render/PostEffects.h"
#include "game/core/Attributes.h"
#include "game/flying/RandomWindSystem.h"

namespace {

// The fountain area's view frames its fountains rather than keep one pose: PurificationViewTest.cpp.
TEST(CameraRig, HubViewsSettleOnTheirPose) {
    struct Case {
        game::CameraMode mode;
        engine::Vec3 offset;
        float pitch;
    };
    const Case cases[] = {
        {game::CameraMode::TopDown, {0, 6, -4}, 40},
        {game::CameraMode::IllusionWorld, {0, 8, -6}, 35},
    };
    for (const Case& c : cases) {
        // A new world for each case, so that no pose carries over from the one before.
        fixture::CharacterWorld w;
        w.attributes->cameraMode = c.mode;
        w.Start();
        // 150 frames are five seconds. The fixture's camera already starts in the top-down pose,
        // {99.5, 6, 85} for her at {99.5, 0, 89}, while the other view has to travel to {99.5, 8,
        // 83}.
        w.Step(150);
        EXPECT_NEAR(glm::distance(w.camera->transform().position(), w.Position() + c.offset), 0.0f, 1e-3f);
        EXPECT_NEAR(w.camera->transform().euler().x, c.pitch, 0.01f);
    }
}

TEST(CameraRig, ThirdPersonStandsBehindAndAbove) {
    fixture::CharacterWorld w;
    w.attributes->cameraMode = game::CameraMode::ThirdPerson;
    w.Start();
    w.Step(200);
    const engine::Vec3 cam = w.camera->transform().position();
    const engine::Vec3 she = w.Position();
    EXPECT_NEAR(cam.y - she.y, 4.5f, 1e-2f);
    EXPECT_NEAR(glm::length(engine::Vec3{cam.x - she.x, 0, cam.z - she.z}), 5.0f, 1e-2f);
    // The camera aims at a point 3 above her origin, not at her feet. For two unit vectors, a dot
    // product within 1e-4 of 1 means they are less than one degree apart.
    const engine::Vec3 look = glm::normalize(she + engine::Vec3{0, 3, 0} - cam);
    EXPECT_NEAR(glm::dot(w.camera->transform().forward(), look), 1.0f, 1e-4f);
}

TEST(CameraRig, PinchWithTheStickAtRestHoldsTheHubCamera) {
    fixture::CharacterWorld w;
    w.Start();
    // One step lets the rig finish starting up before its position is taken as the one to hold.
    w.Step();
    w.controller->pinchZooming = true;
    const engine::Vec3 held = w.camera->transform().position();
    // She is moved about 15 units at one stroke. A camera that still followed would have shifted
    // within the ten frames, so the exact comparison below is meant.
    w.character->transform().SetPosition({110, 0, 100});
    w.Step(10);
    EXPECT_EQ(w.camera->transform().position(), held);
    w.Hold({10, 0});  // a drag ends the pinch, and the camera follows again
    w.Step(2);
    EXPECT_FALSE(w.controller->pinchZooming);
    EXPECT_NE(w.camera->transform().position(), held);
}

TEST(CameraRig, NearestMirrorTakesTheFirstOfEqualDistances) {
    const std::vector<engine::Vec3> mirrors = {{10, 0, 0}, {0, 0, 10}, {-10, 0, 0}};
    EXPECT_EQ(game::CameraRig::NearestMirror(mirrors, {0, 0, 0}), 0);
    // The squared distances are 122, 82 and 82, so the last two mirrors tie and the lower index
    // wins.
    EXPECT_EQ(game::CameraRig::NearestMirror(mirrors, {-1, 0, 1}), 1);
    EXPECT_EQ(game::CameraRig::NearestMirror(mirrors, {-9, 0, 0}), 2);
}

TEST(CameraRig, PosesUnderTheReferencePoint) {
    fixture::CharacterWorld w;
    w.attributes->cameraMode = game::CameraMode::Introspection;
    // The offset and pitch checked below are local ones, so they only mean something once the
    // camera is a child of the reference point.
    w.camera->SetParent(w.referencePoint, false);
    w.rig->cameraTransitionState = 3;
    w.Start();
    w.Step(300);
    EXPECT_NEAR(glm::distance(w.camera->transform().localPosition(), engine::Vec3{0, 5.5f, -4.5f}), 0.0f,
                1e-3f);
    EXPECT_NEAR(w.camera->transform().localEuler().x, 30.0f, 0.01f);
    // The point was created without a position, so being at hers shows that it is moved along with
    // her.
    EXPECT_NEAR(glm::distance(w.referencePoint->transform().position(), w.Position()), 0.0f, 1e-3f);
}

// The glow is tinted while the blur lasts and takes its own colours again once it has gone.
TEST(CameraRig, TeleportBlurFadesInAndEndsExactlyOnceTheBloomIsGone) {
    fixture::CharacterWorld w;
    auto& fx = w.camera->Add<engine::PostEffects>();
    // The rig reaches the effects through the registry, so the pointer is set before Start.
    w.registry->postEffects = &fx;
    w.Start();
    w.Step();
    w.teleport->PrepareTeleport({0, 0, 1}, {99.5f, 0, 140}, 0.0001f, true, false);
    // No step lies between the call and this check: the effects must be on at once, and only their
    // strength eases in.
    EXPECT_TRUE(fx.bloom && fx.depthOfField && fx.bloomTinted);
    w.Step(30);
    EXPECT_NEAR(fx.focusDistance, 3.25f, 0.01f);
    EXPECT_NEAR(fx.bloomIntensity, 0.5f, 0.01f);
    w.rig->motionBlurEffectState = 2;
    float intensity = fx.bloomIntensity;
    while (w.rig->motionBlurEffectState == 2) {
        // `intensity` is the bloom left by the previous frame. Checked while the state is still 2,
        // it shows that no earlier frame had already gone below the limit.
        EXPECT_GE(intensity, 0.01f);  // it ends in the first frame that takes the bloom below 0.01
        w.Step();
        intensity = fx.bloomIntensity;
    }
    // These are exact comparisons, because the end of the fade assigns the resting values instead
    // of easing toward them.
    EXPECT_EQ(fx.focusDistance, 10.0f);
    EXPECT_EQ(fx.bloomIntensity, 0.0f);
    EXPECT_EQ(fx.bloomThreshold, 1.0f);
    EXPECT_FALSE(fx.bloom || fx.depthOfField || fx.bloomTinted);
}

// A gust pushes the flight camera back along the wind, as far as 3 x force / 10, and once there shakes
// it by draws of at most 2.5 x force / 10; when the gust is over the push eases away at 0.65 a second.
TEST(CameraRig, AGustPushesTheFlightCameraBackAndShakesItUntilItIsOver) {
    fixture::CharacterWorld w;
    auto& wind = w.scripts->Add<game::RandomWindSystem>();
    w.Start();
    w.attributes->gameState = game::GameState::FreedomLevel;
    w.rig->cameraEffectState = 1;
    w.rig->enableCameraShaking = true;
    wind.windState = game::RandomWindSystem::kGust;
    wind.windForce = 6;
    w.Step(20);
    // 3 x 6 / 10 = 1.8, reached within 20 frames.
    EXPECT_NEAR(w.rig->windForceBackwardOffset, 1.8f, 1e-4f);
    // The starting values lie outside what is expected, so the first frame's draw replaces
    // `smallest`: no draw may exceed 2.5 x 0.6 = 1.5.
    float largest = 0, smallest = 10;
    for (int i = 0; i < 60; ++i) {
        w.Step();
        largest = std::max(largest, w.rig->cameraShakingOffset);
        smallest = std::min(smallest, w.rig->cameraShakingOffset);
        EXPECT_NEAR(glm::length(w.rig->cameraShakingDirection), 1.0f, 1e-4f);
        EXPECT_EQ(w.rig->cameraShakingDirection.z, 0);
    }
    EXPECT_LE(largest, 2.5f * 0.6f);
    EXPECT_GT(largest - smallest, 0.3f) << "a fresh shake each frame";
    wind.windState = game::RandomWindSystem::kBetweenGusts;
    w.Step(30);
    EXPECT_NEAR(w.rig->windForceBackwardOffset, 1.8f - 0.65f, 0.01f);
    // Two more seconds at 0.65 would take off 1.3, more than the 1.15 that is left. The push has
    // to stop at exactly 0 and not turn into a forward one.
    w.Step(60);
    EXPECT_EQ(w.rig->windForceBackwardOffset, 0);
}

}  // namespace
