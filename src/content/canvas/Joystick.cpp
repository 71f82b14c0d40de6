// The on-screen joystick in the lower left: a glass ring and a pearl knob, both centred on the joystick's
// own zero. The touch area is wider than the ring so that a thumb landing near it still takes hold.

#include "content/canvas/Builders.h"

namespace content::canvas {

using namespace engine;

namespace {
constexpr Vec2 kPlace{250, 147};
constexpr float kTouchArea = 300;
constexpr float kBase = 220;
constexpr float kKnob = 104;
}  // namespace

void BuildJoystick(Kit& kit, Object& noneOpening) {
    Object& joystick = CreateWidget(noneOpening, "Joystick", At({0, 0}, kPlace, {kTouchArea, kTouchArea}));
    joystick.Add<ImageWidget>(nullptr, kClear);
    joystick.Add<DragHandler>();
    for (const auto& [name, size, sprite] : {std::tuple{"JoystickBackground", kBase, "joystick-base"},
                                             {"JoystickController", kKnob, "joystick-knob"}}) {
        Object& part = Picture(kit, joystick, name, Centre({size, size}), sprite);
        part.Get<ImageWidget>().touchable = false;
        part.Add<Group>(1.0f);
    }
}

}  // namespace content::canvas
