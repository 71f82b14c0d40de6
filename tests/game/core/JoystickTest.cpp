#include "game/core/Joystick.h"

#include <gtest/gtest.h>

#include "CharacterFixture.h"

namespace {

TEST(Joystick, KnobStaysWithinItsCircle) {
    fixture::CharacterWorld w;
    const float r = w.joystick->maxMovingDistance;
    EXPECT_FLOAT_EQ(r, 77.5f);
    struct Case {
        engine::Vec2 offset;
        engine::Vec2 knob;
    };
    const Case cases[] = {
        {{300, 0}, {r, 0}},  // level with the base centre
        {{300, 400}, {r * 0.6f, r * 0.8f}},
        {{-30, 20}, {-30, 20}},  // inside: the knob is where the finger is
    };
    for (const Case& c : cases) {
        w.Hold(c.offset);
        EXPECT_TRUE(w.joystick->isMoving);
        EXPECT_NEAR(w.joystick->x, c.knob.x, 1e-3f);
        EXPECT_NEAR(w.joystick->y, c.knob.y, 1e-3f);
        const engine::Vec3 knob = w.joystick->joystickControllerTransform->position();
        EXPECT_NEAR(knob.x - fixture::kStickBase.x, c.knob.x, 1e-3f);
        EXPECT_EQ(knob.z, 0.0f);
    }
}

TEST(Joystick, ReleasedKnobSpringsHomeAndSnapsByItsX) {
    fixture::CharacterWorld w;
    w.Hold({60, 0});
    w.Release();
    EXPECT_FALSE(w.joystick->isMoving);
    w.Step();
    EXPECT_TRUE(w.joystick->reset);
    EXPECT_NEAR(w.joystick->joystickControllerTransform->position().x, fixture::kStickBase.x + 51, 1e-3f);

    // Half a pixel off in x snaps home on the next frame, whatever the height.
    w.joystick->joystickControllerTransform->SetPosition(
        {fixture::kStickBase.x + 0.5f, fixture::kStickBase.y + 40, 0});
    w.Step();
    EXPECT_FALSE(w.joystick->reset);
    const engine::Vec3 knob = w.joystick->joystickControllerTransform->position();
    EXPECT_EQ(knob.x, fixture::kStickBase.x);
    EXPECT_EQ(knob.y, fixture::kStickBase.y);
    // The offset keeps its last value after the drag.
    EXPECT_FLOAT_EQ(w.joystick->x, 60);
}

}  // namespace
