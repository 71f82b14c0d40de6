// Turning a reflection mirror of the light-beam levels: the stick points the mirror, the fine-tuning
// slider then nudges it up to ten degrees either way.

#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/widgets/Controls.h"
#include "game/core/Attributes.h"
#include "game/core/Controller.h"
#include "game/core/GameObjectManager.h"
#include "game/core/Joystick.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/ui/CharacterCanvas.h"

namespace game {

namespace {
// Share per second with which the mirror turns toward where the stick or the slider points it.
constexpr float kMirrorTurnRate = 4.29f;
// The slider's middle, and the degrees from its middle to either end.
constexpr float kSliderMiddle = 0.5f;
constexpr float kFineTuningDegrees = 20.0f;
}  // namespace

void Controller::MirrorAdjustment() {
    if (attributes->cameraMode != CameraMode::MirrorAdjustment) return;
    if (!levelBackend) levelBackend = object().TryGet<LevelBackend>();
    if (!levelBackend || !levelBackend->nearestReflectionMirrorTransform) return;
    engine::Transform& mirror = *levelBackend->nearestReflectionMirrorTransform;
    engine::Slider* slider = characterCanvas ? characterCanvas->fineTuningSlideBar.get() : nullptr;

    engine::Quat target;
    if (joystick && joystick->isMoving) {
        // Each dragged frame becomes the new base of the slider, which goes back to its middle.
        const float h = JoystickHeading();
        if (slider) slider->SetValue(kSliderMiddle);
        levelBackend->originalReflectionMirrorQuaternion = mirror.localRotation();
        const engine::Quat now = mirror.localRotation();
        mirror.LookAt(mirror.position() + engine::Vec3{std::sin(h), 0, std::cos(h)});
        target = mirror.localRotation();
        mirror.SetLocalRotation(now);
    } else {
        const float v = slider ? slider->value() : kSliderMiddle;
        const engine::Vec3 e = engine::ToEuler(levelBackend->originalReflectionMirrorQuaternion);
        target = engine::FromEuler(e.x, e.y + (v - kSliderMiddle) * kFineTuningDegrees, e.z);
    }
    mirror.SetLocalRotation(engine::Nlerp(mirror.localRotation(), target, world().dt() * kMirrorTurnRate));
}

}  // namespace game
