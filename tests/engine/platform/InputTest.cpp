/*
 * Pushes raw touch and key events into the input service and checks what the game sees of them
 * after each world step. Events wait in order until a step takes them in, so a test first pushes,
 * then steps, then reads phases, deltas and the pointer. An event that would undo a change made in
 * the same step waits for the next one, and holds back those behind it.
 */
#include <gtest/gtest.h>

#include "engine/platform/Input.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

class InputTest : public ::testing::Test {
  protected:
    World world;
    // The world must be declared first, as the service is made in it.
    Input& input = world.AddService<Input>(world);

    void Push(Kind kind, int id, Vec2 at) { input.Push({kind, id, at, Key::A}); }
    void PushKey(Kind kind, Key key) { input.Push({kind, 0, Vec2{0}, key}); }
    TouchPhase PhaseOf(int id) const {
        const Touch* t = input.FindTouch(id);
        EXPECT_TRUE(t) << "no touch " << id;
        // A missing touch has already failed the test by now, so the fallback only avoids reading
        // through null.
        return t ? t->phase : TouchPhase::Stationary;
    }
};

TEST_F(InputTest, APressAndReleaseBetweenTwoStepsIsSeenAsBeganThenEnded) {
    Push(Kind::Down, 0, {10, 20});
    Push(Kind::Up, 0, {12, 20});
    Push(Kind::Down, 1, {50, 50});  // arrived after the release: waits with it

    world.Step();
    EXPECT_EQ(input.touchCount(), 1);
    EXPECT_EQ(PhaseOf(0), TouchPhase::Began);
    EXPECT_TRUE(input.pointerDown());
    EXPECT_EQ(input.pointerPosition(), (Vec2{10, 20}));
    EXPECT_EQ(input.stepEvents().size(), 1u);

    world.Step();
    EXPECT_EQ(PhaseOf(0), TouchPhase::Ended);
    // The release has a place of its own, so the last delta is 12 - 10 = 2. An ended touch can
    // still be found during this step and is gone after the next.
    EXPECT_EQ(input.FindTouch(0)->delta, (Vec2{2, 0}));
    EXPECT_EQ(PhaseOf(1), TouchPhase::Began);
    EXPECT_TRUE(input.pointerUp());
    EXPECT_FALSE(input.pointerHeld());

    world.Step();
    EXPECT_EQ(input.FindTouch(0), nullptr);
    EXPECT_EQ(PhaseOf(1), TouchPhase::Stationary);
    EXPECT_FALSE(input.pointerDown());  // finger 1 went down while finger 0 was the pointer
}

TEST_F(InputTest, MovesAddUpToOneDeltaPerStepAndAStillFingerIsStationary) {
    Push(Kind::Down, 3, {100, 100});
    world.Step();
    Push(Kind::Move, 3, {110, 100});
    Push(Kind::Move, 3, {115, 90});
    world.Step();
    EXPECT_EQ(PhaseOf(3), TouchPhase::Moved);
    // Measured from where the finger was a step ago: 100 to 115 and 100 to 90. Both moves still
    // count singly among the step's events.
    EXPECT_EQ(input.FindTouch(3)->delta, (Vec2{15, -10}));
    EXPECT_EQ(input.stepEvents().size(), 2u);

    Push(Kind::Move, 3, {115, 90});  // no change of place is no move
    world.Step();
    EXPECT_EQ(PhaseOf(3), TouchPhase::Stationary);
    EXPECT_EQ(input.FindTouch(3)->delta, (Vec2{0}));
    EXPECT_TRUE(input.pointerHeld());
    EXPECT_EQ(input.pointerPosition(), (Vec2{115, 90}));

    Push(Kind::Move, 9, {1, 1});  // a finger nobody saw go down
    Push(Kind::Up, 9, {1, 1});
    world.Step();
    // The one touch left is finger 3. Events of the unknown finger are dropped altogether, from
    // the step's list too.
    EXPECT_EQ(input.touchCount(), 1);
    EXPECT_TRUE(input.stepEvents().empty());
}

TEST_F(InputTest, TheMouseIsATouchAndThePointerFollowsTheFirstTouchOnly) {
    Push(Kind::Down, Input::kMouseTouchId, {5, 5});
    world.Step();
    EXPECT_EQ(PhaseOf(Input::kMouseTouchId), TouchPhase::Began);
    EXPECT_TRUE(input.pointerDown());

    Push(Kind::Down, 0, {300, 300});
    Push(Kind::Move, Input::kMouseTouchId, {7, 5});
    world.Step();
    EXPECT_EQ(input.touchCount(), 2);
    EXPECT_FALSE(input.pointerDown());
    EXPECT_EQ(input.pointerPosition(), (Vec2{7, 5}));

    Push(Kind::Up, Input::kMouseTouchId, {7, 5});
    world.Step();
    EXPECT_TRUE(input.pointerUp());
    world.Step();  // the finger still held does not become the pointer halfway through its press
    EXPECT_FALSE(input.pointerHeld());

    // Only after every finger is up does a new press become the pointer.
    Push(Kind::Up, 0, {300, 300});
    world.Step();
    Push(Kind::Down, 0, {40, 40});
    world.Step();
    EXPECT_TRUE(input.pointerDown());
    EXPECT_EQ(input.pointerPosition(), (Vec2{40, 40}));
}

// The first step takes the press and its repeat, and stops at the release of the same key. D was
// pushed after that release, so it goes down only in the second step.
TEST_F(InputTest, KeysChangeOncePerStepAndIgnoreRepeats) {
    PushKey(Kind::KeyDown, Key::Back);
    PushKey(Kind::KeyDown, Key::Back);  // the system's key repeat
    PushKey(Kind::KeyUp, Key::Back);
    PushKey(Kind::KeyDown, Key::D);
    world.Step();
    EXPECT_TRUE(input.keyDown(Key::Back));
    EXPECT_TRUE(input.keyHeld(Key::Back));
    EXPECT_FALSE(input.keyHeld(Key::D));

    world.Step();
    EXPECT_FALSE(input.keyDown(Key::Back));
    EXPECT_FALSE(input.keyHeld(Key::Back));
    EXPECT_TRUE(input.keyDown(Key::D));

    world.Step();
    EXPECT_FALSE(input.keyDown(Key::D));
    EXPECT_TRUE(input.keyHeld(Key::D));
}

TEST_F(InputTest, ReleaseAllLetsGoOfEveryTouchAndKey) {
    Push(Kind::Down, 0, {1, 1});
    Push(Kind::Down, 1, {2, 2});
    PushKey(Kind::KeyDown, Key::A);
    world.Step();
    // Letting go takes effect in the next step and shows as ordinary ended touches, which are gone
    // one step later.
    input.ReleaseAll();
    world.Step();
    EXPECT_EQ(PhaseOf(0), TouchPhase::Ended);
    EXPECT_EQ(PhaseOf(1), TouchPhase::Ended);
    EXPECT_TRUE(input.pointerUp());
    EXPECT_FALSE(input.keyHeld(Key::A));
    world.Step();
    EXPECT_EQ(input.touchCount(), 0);
}

}  // namespace
}  // namespace engine
