// The camera gestures of Controller: swinging the Introspection camera with a finger on the right half of
// the screen or the A and D keys, and the hub's two-finger pinch that moves the camera nearer or farther.

#include "engine/platform/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/core/Controller.h"
#include "game/core/GameObjectManager.h"
#include "game/core/Joystick.h"

namespace game {

namespace {
// Swipe turning: a slow drag (under this share of the screen width per frame) turns by up to 10 pixels'
// worth at 11° per pixel-second, a fast one by up to 18 pixels' worth at 13.5°.
constexpr float kSlowSwipeShare = 0.008f;
constexpr float kSlowSwipeCap = 10.0f;
constexpr float kSlowSwipeRate = 11.0f;
constexpr float kFastSwipeCap = 18.0f;
constexpr float kFastSwipeRate = 13.5f;
constexpr float kKeyTurnRate = 90.0f;  // degrees per second while A or D is held
constexpr float kSwipeThreshold = 0.1f;
// Pinch: the band of camera distances in which the fingers steer it, how far a pixel of spread moves it,
// the step it takes back into the band, and its easing per second.
constexpr float kPinchNear = 2.0f;
constexpr float kPinchFar = 8.0f;
constexpr float kPinchPerPixel = 0.0375f;
constexpr float kPinchBandStep = 0.25f;
constexpr float kPinchRate = 2.14f;
constexpr float kPinchLookHeight = 1.2f;

bool IsDown(const engine::Touch& t) {
    return t.phase != engine::TouchPhase::Ended;
}
}  // namespace

void Controller::CameraControl() {
    if (!cameraControl) return;
    if (attributes->gameState != GameState::IntrospectionLevel) return;
    if (attributes->cameraMode != CameraMode::Introspection &&
        attributes->cameraMode != CameraMode::MirrorAdjustment)
        return;
    engine::Input* in = input();
    if (!in || !targetCameraRotationTransform) return;
    const float dt = world().dt();
    engine::Transform& target = *targetCameraRotationTransform;

    for (const engine::Touch& touch : in->touches()) {
        if (touch.phase != engine::TouchPhase::Moved || touch.position.x <= attributes->screenCenter.x)
            continue;
        const float d = touch.delta.x;
        // A leftward drag enters uncapped: the caps hold only the rightward pace.
        const float angle = d < attributes->screenWidth * kSlowSwipeShare
                                ? std::min(d, kSlowSwipeCap) * kSlowSwipeRate * dt
                                : std::min(d, kFastSwipeCap) * kFastSwipeRate * dt;
        cameraRotationThreshold = kSwipeThreshold;
        target.Rotate({0, angle, 0});
    }
    // A turns one way and D the other; A wins while both are held.
    const float keyRate = in->keyHeld(engine::Key::A)   ? kKeyTurnRate
                          : in->keyHeld(engine::Key::D) ? -kKeyTurnRate
                                                        : 0.0f;
    if (keyRate != 0.0f) {
        target.Rotate({0, keyRate * dt, 0});
        cameraRotationThreshold = kSwipeThreshold;
    }
    engine::Transform& point = *gameObjectManager->characterCameraReferencePointTransform;
    point.SetRotation(engine::Nlerp(point.rotation(), target.rotation(), cameraRotationThreshold));
}

void Controller::PinchZooming() {
    if (attributes->firstTimePlay != 0 || attributes->gameState != GameState::Hub) return;
    if (joystick && joystick->isMoving) return;
    engine::Input* in = input();
    if (!in) return;
    const engine::Touch* fingers[2] = {};
    int down = 0;
    for (const engine::Touch& t : in->touches())
        if (IsDown(t)) {
            if (down < 2) fingers[down] = &t;
            ++down;
        }
    if (down != 2) return;
    const engine::Touch& a = *fingers[0];
    const engine::Touch& b = *fingers[1];
    if (a.phase == engine::TouchPhase::Moved || b.phase == engine::TouchPhase::Moved) pinchZooming = true;

    const float before = glm::distance(a.position - a.delta, b.position - b.delta);
    const float now = glm::distance(a.position, b.position);
    engine::Transform& camera = *gameObjectManager->characterCameraTransform;
    const engine::Vec3 character = Character().position();
    const engine::Vec3 cam = camera.position();
    const float distance = glm::distance(cam, character);
    const engine::Vec3 u = engine::SafeNormalize(character - cam);
    const float share = world().dt() * kPinchRate;

    if (distance > kPinchNear && distance < kPinchFar) {
        camera.SetPosition(engine::EaseToward(cam, cam - u * (before - now) * kPinchPerPixel, share));
        const engine::Vec3 look = character + engine::Vec3{0, kPinchLookHeight, 0} - camera.position();
        camera.SetRotation(engine::Nlerp(camera.rotation(), engine::LookRotation(look), share));
    } else if (distance < kPinchNear) {
        camera.SetPosition(engine::EaseToward(cam, cam - u * kPinchBandStep, share));
    } else if (distance > kPinchFar) {
        camera.SetPosition(engine::EaseToward(cam, cam + u * kPinchBandStep, share));
    }
}

}  // namespace game
