// The camera gestures of the character controller, and the title tap that leads into the hub.

#include <gtest/gtest.h>

#include "CharacterFixture.h"
#include "game/core/Tween.h"
#include "game/ui/CharacterCanvas.h"

namespace {

// The heading comes from the forward vector, so it lies between -180 and 180, with 0 along +z and
// positive toward +x. A turn of 30 degrees to the left reads as -30 and not as 330, which lets the
// tests compare signs.
float SignedYaw(const engine::Transform& t) {
    const engine::Vec3 f = t.forward();
    return std::atan2(f.x, f.z) * engine::kRadToDeg;
}

// This only queues the event, so each caller steps the world afterwards for the controller to see
// it.
void Touch(fixture::CharacterWorld& w, engine::InputEvent::Kind kind, int id, engine::Vec2 at) {
    w.input->Push({.kind = kind, .id = id, .position = at});
}

TEST(CameraGestures, IntrospectionSwipeOnTheRightHalfTurnsTheCamera) {
    struct Case {
        float startX;
        float dx;
        float degrees;  // at one frame of 1/30 s
    };
    // The limit between slow and fast is 0.008 x 1280 = 10.24 pixels in a frame. 12 pixels are
    // fast and turn 12 x 13.5 / 30 = 5.4 degrees; 8 are slow and turn about 2.9. The 40 to the
    // right counts as 18, giving 8.1, while 40 to the left turns the full -14.7.
    const Case cases[] = {
        {900, 12, 12 * 13.5f / 30},    // a fast drag (at least 0.008 of 1280): up to 18 pixels at 13.5
        {900, 8, 8 * 11.0f / 30},      // a slow one: up to 10 pixels at 11
        {900, 40, 18 * 13.5f / 30},    // rightward pace is capped
        {900, -40, -40 * 11.0f / 30},  // leftward enters uncapped
        {300, 40, 0},                  // the left half belongs to the joystick
    };
    for (const Case& c : cases) {
        fixture::CharacterWorld w(1280, 720);
        w.Start();
        auto& a = *w.attributes;
        // The attributes are given the same 1280 as the screen. Their centre at 640 puts the start
        // at 900 in the right half and the one at 300 in the left.
        a.screenWidth = 1280;
        a.screenCenter = {640, 360, 0};
        a.gameState = game::GameState::IntrospectionLevel;
        a.cameraMode = game::CameraMode::Introspection;
        w.controller->cameraControl = true;
        Touch(w, engine::InputEvent::Kind::Down, 3, {c.startX, 300});
        // The press gets a frame of its own, so that the next frame sees a movement from a known
        // place.
        w.Step();
        Touch(w, engine::InputEvent::Kind::Move, 3, {c.startX + c.dx, 300});
        w.Step();
        // The target takes the whole turn in the frame of the drag, and the visible reference
        // point only follows it.
        EXPECT_NEAR(SignedYaw(*w.controller->targetCameraRotationTransform), c.degrees, 1e-3f) << c.dx;
        // The reference point swings a tenth of the way there each frame.
        EXPECT_NEAR(SignedYaw(w.referencePoint->transform()), c.degrees * 0.1f, 0.02f) << c.dx;
    }
}

TEST(CameraGestures, KeysTurnTheIntrospectionCameraAtNinetyDegreesASecond) {
    fixture::CharacterWorld w;
    w.Start();
    w.attributes->gameState = game::GameState::IntrospectionLevel;
    w.attributes->cameraMode = game::CameraMode::MirrorAdjustment;
    w.controller->cameraControl = true;
    w.input->Push({.kind = engine::InputEvent::Kind::KeyDown, .key = engine::Key::D});
    w.Step(10);
    // 90 degrees a second is 3 a frame, so ten frames make 30. D turns toward the negative side.
    EXPECT_NEAR(SignedYaw(*w.controller->targetCameraRotationTransform), -30.0f, 1e-3f);
    // D is still down, as no release was pushed, so the unchanged angle below is due to this
    // switch alone.
    w.controller->cameraControl = false;  // off: neither keys nor swipes turn it
    w.Step(10);
    EXPECT_NEAR(SignedYaw(*w.controller->targetCameraRotationTransform), -30.0f, 1e-3f);
}

TEST(CameraGestures, SpreadingTwoFingersBringsTheHubCameraCloser) {
    struct Case {
        bool stickHeld;
        bool moves;
    };
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        fixture::CharacterWorld w;
        w.Start();
        w.attributes->firstTimePlay = 0;
        w.Step();
        if (c.stickHeld) {
            w.attributes->selectedTeleportDestination = true;  // so that the held stick leaves her standing
            w.Hold({0, 20});
        }
        // The distance is measured from her and not from a fixed point, so it changes only when
        // the camera moves relative to her.
        const float before = glm::distance(w.camera->transform().position(), w.Position());
        Touch(w, engine::InputEvent::Kind::Down, 1, {900, 400});
        Touch(w, engine::InputEvent::Kind::Down, 2, {1000, 400});
        w.Step();
        // The fingers go from 100 to 200 pixels apart. With the stick held, the same movement must
        // neither start a pinch nor move the camera.
        Touch(w, engine::InputEvent::Kind::Move, 1, {850, 400});
        Touch(w, engine::InputEvent::Kind::Move, 2, {1050, 400});
        w.Step();
        const float after = glm::distance(w.camera->transform().position(), w.Position());
        EXPECT_EQ(w.controller->pinchZooming, c.moves);
        if (c.moves)
            EXPECT_LT(after, before - 0.1f);
        else
            EXPECT_NEAR(after, before, 1e-4f);
    }
}

// The title screen with its white panel and opening layer. Canvas and tween sit on the registry's
// inactive object, so the tests set the panel's scale by hand to say how far the fade has come.
struct TitleTap : ::testing::Test {
    fixture::CharacterWorld w;
    game::CharacterCanvas* canvas = nullptr;
    game::Tween* tween = nullptr;
    engine::Object* whitePanel = nullptr;
    engine::Object* openingLayer = nullptr;
    // The controller's pointers to canvas and tween are set before Start, and one step then runs
    // in the title state before any tap.
    void SetUp() override {
        canvas = &w.registry->object().Add<game::CharacterCanvas>();
        tween = &w.registry->object().Add<game::Tween>();
        whitePanel = &w.world.Create("WhitePanel");
        openingLayer = &w.world.Create("OpeningLayer");
        canvas->whitePanelTransform = &whitePanel->transform();
        canvas->openingLayer = openingLayer;
        w.controller->characterCanvas = canvas;
        w.controller->tween = tween;
        w.attributes->gameState = game::GameState::Title;
        w.attributes->cameraMode = game::CameraMode::Still;
        w.Start();
        w.Step();
    }
    // Press and release each get a frame, so a tap takes two frames, which the timing below counts
    // on.
    void Tap() {
        Touch(w, engine::InputEvent::Kind::Down, 0, {600, 300});
        w.Step();
        Touch(w, engine::InputEvent::Kind::Up, 0, {600, 300});
        w.Step();
    }
};

TEST_F(TitleTap, IsIgnoredWhileTheTitleStillFadesIn) {
    // Any scale left on the panel means the fade is still running; 0.2 is close to its end, and
    // the tap must still do nothing.
    whitePanel->transform().SetLocalScale({0.2f, 0.2f, 1});
    Tap();
    EXPECT_EQ(w.attributes->cameraMode, game::CameraMode::Still);
    EXPECT_TRUE(openingLayer->activeSelf());
    EXPECT_FALSE(w.controller->showingNoneOpeningLayer);
}

TEST_F(TitleTap, RevealsTheHubOnceAndASecondTapSchedulesNoSecondReveal) {
    whitePanel->transform().SetLocalScale({0, 0, 1});
    // The title's pulse is running when the tap comes, so the Idle expected below shows that the
    // tap stopped it.
    tween->tweenState = game::TweenState::HeadingPulse;
    Tap();
    EXPECT_EQ(w.attributes->cameraMode, game::CameraMode::TopDown);
    EXPECT_EQ(tween->tweenState, game::TweenState::Idle);
    EXPECT_EQ(canvas->changingExposure, 2);
    EXPECT_FALSE(openingLayer->activeSelf());
    // 13 frames and the two of the next tap make 15, half a second from the first release to the
    // second.
    w.Step(13);
    Tap();  // half a second after the first
    w.Step(30);
    EXPECT_EQ(w.attributes->gameState, game::GameState::Hub);
    // Had the second tap scheduled a reveal of its own, it would come now.
    w.attributes->gameState = game::GameState::Title;
    whitePanel->transform().SetLocalScale({1, 1, 1});
    w.Step(30);
    // The state was put back to Title by hand after the first reveal, so a second one arriving
    // within this last second would show up as Hub.
    EXPECT_EQ(w.attributes->gameState, game::GameState::Title);
}

}  // namespace
