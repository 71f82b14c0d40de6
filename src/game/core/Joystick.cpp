#include "game/core/Joystick.h"

#include "engine/platform/Platform.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/widgets/Controls.h"

namespace game {

namespace {
// The knob's reach on a screen 768 pixels high; it scales with the screen's height.
constexpr float kReachAt768 = 77.5f;
constexpr float kReferenceHeight = 768.0f;
// Share of the way home the released knob travels each frame, and how near it snaps.
constexpr float kSpringShare = 0.15f;
constexpr float kSnapPixels = 1.0f;
}  // namespace

void Joystick::Created() {
    joystickControllerTransform = &object().Find("JoystickController").transform();
    joystickBackgroundTransform = &object().Find("JoystickBackground").transform();
    const auto& platform = world().Service<engine::Platform>();
    maxMovingDistance = static_cast<float>(platform.screenHeight()) * kReachAt768 / kReferenceHeight;
    Connect();
}

void Joystick::Started() {
    Connect();
}

// The drag handler may be added after this component (or replaced by a clone); hook it up at both points.
void Joystick::Connect() {
    auto* handler = object().TryGet<engine::DragHandler>();
    if (!handler) return;
    handler->onDrag = [this](engine::Vec2 p) { Drag(p); };
    handler->onDragEnd = [this] { EndDrag(); };
}

void Joystick::Drag(engine::Vec2 p) {
    isMoving = true;
    const engine::Vec3 base = joystickBackgroundTransform->position();
    const engine::Vec2 b{base.x, base.y};
    engine::Vec2 knob = p;
    const engine::Vec2 d = p - b;
    if (glm::dot(d, d) > maxMovingDistance * maxMovingDistance)
        knob = b + maxMovingDistance * d / glm::length(d);
    joystickControllerTransform->SetPosition({knob.x, knob.y, 0.0f});
    x = knob.x - b.x;
    y = knob.y - b.y;
    reset = false;
}

void Joystick::EndDrag() {
    isMoving = false;
    reset = true;
}

void Joystick::Step() {
    if (!reset) return;
    const engine::Vec3 base = joystickBackgroundTransform->position();
    engine::Vec3 knob = joystickControllerTransform->position();
    knob -= (knob - base) * kSpringShare;
    knob.z = 0.0f;
    if (std::abs(knob.x - base.x) < kSnapPixels) {
        knob = base;
        reset = false;
    }
    joystickControllerTransform->SetPosition(knob);
}

}  // namespace game
