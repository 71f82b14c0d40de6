// The girl on the real hub scene, driven as the playtest tool drives her: launch, the title tap, then the
// stick held through the touch path in both hub views, `walk` to a point, and a short walk to a chosen point.

#include <gtest/gtest.h>

#include "Driver.h"
#include "HalvaneSetup.h"
#include "engine/scene/Object.h"
#include "game/core/Attributes.h"
#include "game/core/Controller.h"
#include "game/core/GameObjectManager.h"

namespace {

struct Hub : ::testing::Test {
    playtest::Driver driver{playtest::Options{}, std::make_unique<playtest::HalvaneSetup>()};
    game::Attributes* attributes = nullptr;
    game::Controller* controller = nullptr;
    engine::Transform* girl = nullptr;
    void SetUp() override {
        driver.preferences().SetInt("FirstTimePlay", 0);
        driver.Execute("hub");
        auto& scripts = driver.world().Find("Scripts");
        attributes = &scripts.Get<game::Attributes>();
        controller = &scripts.Get<game::Controller>();
        girl = &*scripts.Get<game::GameObjectManager>().characterTransform;
    }
};

TEST_F(Hub, StickMovesHerInBothViewsAndWalkReachesAPoint) {
    ASSERT_EQ(attributes->gameState, game::GameState::Hub);
    ASSERT_EQ(attributes->cameraMode, game::CameraMode::TopDown);
    driver.Execute("put 99.5 0 80");  // away from the mirrors, which would take her in
    engine::Vec3 start = girl->position();
    driver.Execute("stick 1 0");
    driver.Execute("wait 1");
    driver.Execute("stick off");
    EXPECT_GT(girl->position().x - start.x, 3.0f);  // screen right is world +x from above
    EXPECT_NEAR(girl->position().z, start.z, 0.01f);

    driver.Execute("tap CameraSwitchingButton");
    EXPECT_EQ(attributes->cameraMode, game::CameraMode::ThirdPerson);
    driver.Execute("wait 2");
    start = girl->position();
    driver.Execute("stick 0 1");
    driver.Execute("wait 1");
    driver.Execute("stick off");
    EXPECT_GT(glm::distance(girl->position(), start), 3.0f);

    driver.Execute("walk 92 100");
    EXPECT_LT(glm::length(engine::Vec2{girl->position().x - 92, girl->position().z - 100}), 0.5f);
    EXPECT_THROW(driver.Execute("walk 92 300"), playtest::CommandError);  // the fence stops her: stuck
}

// `put` sets her down as if she had been standing there: the camera comes along with her, so that a
// picture taken from behind her after a jump across the hub still looks the way she faced before.
TEST_F(Hub, PutBringsTheCameraAlong) {
    driver.Execute("tap CameraSwitchingButton");
    driver.Execute("put 99.5 0 80");
    driver.Execute("wait 3");
    auto& camera = *driver.world().Find("Scripts").Get<game::GameObjectManager>().characterCameraTransform;
    const engine::Vec3 before = camera.position() - girl->position();
    for (const char* to : {"put 52.4 0 86", "put 104.5 0 83"}) {
        driver.Execute(to);
        driver.Execute("wait 1");
        const engine::Vec3 after = camera.position() - girl->position();
        EXPECT_LT(glm::distance(after, before), 0.1f) << to;
    }
}

TEST_F(Hub, ArriveWalksHerToANearPoint) {
    const engine::Vec3 target = girl->position() + engine::Vec3{3, 0, 4};
    controller->Arrive(target);
    EXPECT_TRUE(controller->pathfindingProcessing);
    driver.Execute("wait 3");
    EXPECT_FALSE(controller->pathfindingProcessing);
    EXPECT_LT(glm::distance(girl->position(), target), 1.0f);
}

}  // namespace
