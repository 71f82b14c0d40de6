#pragma once
/// The on-screen stick: turns the drags of the finger that went down on it into a knob offset.
///
/// Sits on ".../NoneOpeningLayer/Joystick". The knob follows the finger but never leaves a circle of
/// `maxMovingDistance` pixels about the base; on release it springs back. The controller reads `x`, `y` only
/// while `isMoving`; other components clear `isMoving` when they take the character out of the player's
/// hands.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace game {

/// Where the stick sits in the screen canvas.
inline constexpr const char* kJoystickPath =
    "CharacterCanvas/CharacterCanvasTotalLayer/NoneOpeningLayer/Joystick";

class Joystick final : public engine::Component {
    ENGINE_COMPONENT(Joystick)
  public:
    /// The knob, child "JoystickController".
    engine::Transform* joystickControllerTransform = nullptr;
    /// The base, child "JoystickBackground".
    engine::Transform* joystickBackgroundTransform = nullptr;
    /// Knob radius in screen pixels: screen height × 77.5 / 768.
    float maxMovingDistance = 0.0f;
    /// A drag is under way.
    bool isMoving = false;
    /// Knob offset from the base centre in screen pixels after the last drag event.
    float x = 0.0f;
    float y = 0.0f;
    /// The knob is springing back to the base.
    bool reset = false;

    void Created() override;
    void Started() override;
    void Step() override;

    /// A drag event of the finger, at screen position `p` (pixels from the bottom left).
    void Drag(engine::Vec2 p);
    /// The finger lifted.
    void EndDrag();

  private:
    void Connect();
};

}  // namespace game
