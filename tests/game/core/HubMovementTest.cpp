// The girl on the real hub scene: the joystick held through the touch path moves her in both hub views,
// and a chosen mirror point is walked to.

#include <gtest/gtest.h>

#include <sstream>

#include "Driver.h"
#include "content/Scenes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Object.h"

#include "game/core/Attributes.h"
#include "game/core/Controller.h"
#include "game/core/GameObjectManager.h"
#include "game/core/Joystick.h"

namespace {

class HubOnly final : public playtest::GameSetup {
public:
    void Install(engine::World& world, engine::Platform&, const playtest::Options&) override {
        if (!world.TryService<engine::physics::PhysicsWorld>()) engine::physics::Install(world);
        content::RegisterScenes(world);
        world.LoadScene(content::kHubScene);
    }
};

struct Hub : ::testing::Test {
    playtest::Driver driver{playtest::Options{}, std::make_unique<HubOnly>()};
    game::Attributes* attributes = nullptr;
    game::Joystick* joystick = nullptr;
    game::Controller* controller = nullptr;
    engine::Transform* girl = nullptr;
    void SetUp() override {
        driver.preferences().SetInt("FirstTimePlay", 0);
        auto& scripts = driver.world().Find("Scripts");
        attributes = &scripts.Get<game::Attributes>();
        controller = &scripts.Get<game::Controller>();
        girl = &*scripts.Get<game::GameObjectManager>().characterTransform;
        joystick = &driver.world().Find("CharacterCanvas/CharacterCanvasTotalLayer/NoneOpeningLayer/Joystick")
                        .Get<game::Joystick>();
        // From launch through the title: the tap on the title leads into the hub.
        ASSERT_TRUE(StepUntil(30, [&] { return attributes->gameState == game::GameState::Title; }));
        auto& white = driver.world().Find("CharacterCanvas/CharacterCanvasTotalLayer/WhitePanel").transform();
        ASSERT_TRUE(StepUntil(10, [&] { return white.localScale().x <= 0; }));
        Touch(0, engine::InputEvent::Kind::Down, {683, 384});
        Touch(0, engine::InputEvent::Kind::Up, {683, 384});
        EXPECT_EQ(attributes->cameraMode, game::CameraMode::TopDown);
        ASSERT_TRUE(StepUntil(2, [&] { return attributes->gameState == game::GameState::Hub; }));
        driver.Step(30);
    }
    template <class F>
    bool StepUntil(float seconds, F done) {
        for (int i = 0; i < static_cast<int>(seconds * 30) && !done(); ++i) driver.Step();
        return done();
    }
    engine::Vec2 Base() const {
        const engine::Vec3 b = joystick->joystickBackgroundTransform->position();
        return {b.x, b.y};
    }
    void Touch(int finger, engine::InputEvent::Kind kind, engine::Vec2 at) {
        driver.input().Push({.kind = kind, .id = finger, .position = at});
        driver.Step();
    }
};

TEST_F(Hub, HeldStickMovesHerInBothViews) {
    struct Case {
        game::CameraMode mode;
        engine::Vec2 stick;
    };
    for (const Case& c : {Case{game::CameraMode::TopDown, {1, 0}}, Case{game::CameraMode::ThirdPerson, {0, 1}}}) {
        attributes->cameraMode = c.mode;
        girl->SetPosition({99.5f, 0.0f, 80.0f});  // away from the mirrors, which would take her in
        driver.Step(60);  // the camera settles
        const engine::Vec3 start = girl->position();
        Touch(41, engine::InputEvent::Kind::Down, Base());
        Touch(41, engine::InputEvent::Kind::Move, Base() + c.stick * joystick->maxMovingDistance);
        EXPECT_TRUE(joystick->isMoving);
        driver.Step(30);
        Touch(41, engine::InputEvent::Kind::Up, Base() + c.stick * joystick->maxMovingDistance);
        EXPECT_FALSE(joystick->isMoving);
        const engine::Vec3 moved = girl->position() - start;
        EXPECT_GT(glm::length(moved), 3.0f) << static_cast<int>(c.mode);
        EXPECT_NEAR(moved.y, 0.0f, 0.03f);
        if (c.mode == game::CameraMode::TopDown) {
            EXPECT_GT(moved.x, 3.0f);  // screen right is world +x
        }
    }
}

TEST_F(Hub, ArriveWalksHerToANearPoint) {
    const engine::Vec3 target = girl->position() + engine::Vec3{3, 0, 4};
    controller->Arrive(target);
    EXPECT_TRUE(controller->pathfindingProcessing);
    driver.Step(90);
    EXPECT_FALSE(controller->pathfindingProcessing);
    EXPECT_LT(glm::distance(girl->position(), target), 1.0f);
}

}  // namespace
