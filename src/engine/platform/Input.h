#pragma once
/// Touches, mouse and keys as the game sees them during one step.
///
/// The window layer (or a test driver) queues raw events at any time; at the start of each step the
/// queue is turned into this step's state. The mouse also appears as a touch (id `kMouseTouchId`), and
/// the first touch also appears as the mouse, so that code reading either works with both.
///
/// Each touch and key changes at most once per step: a finger that goes down and up between two steps
/// is seen as Began in one step and Ended in the next, so no press is lost however fast it was. Events
/// after such a second change wait in the queue for the following step.

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/World.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};  // screen pixels from the bottom left
    Vec2 delta{0};     // since the previous step
};

enum class Key { A, D, Back, Count };

/// A raw event as the window or a test driver reports it.
struct InputEvent {
    enum class Kind { Down, Move, Up, KeyDown, KeyUp } kind;
    int id = 0;        // finger id (the mouse uses kMouseTouchId)
    Vec2 position{0};  // screen pixels from the bottom left
    Key key = Key::A;
};

class Input final : public Service {
  public:
    static constexpr int kMouseTouchId = -1;

    /// Adds itself to the world's input phase: the queue becomes the step's state before anything else.
    explicit Input(World& world);

    /// Queues an event for the next step.
    void Push(const InputEvent& e) { queue_.push_back(e); }
    /// Lets go of every held touch and key at the next step (the window lost the player's attention).
    void ReleaseAll();
    /// Turns the queue into this step's state. The world's input phase calls it; a test may too.
    void BeginStep();

    // This step's state.
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch* FindTouch(int id) const;
    /// The primary pointer: the mouse, or the first finger.
    bool pointerDown() const { return pointerDown_; }  // went down this step
    bool pointerHeld() const { return pointerHeld_; }
    bool pointerUp() const { return pointerUp_; }  // went up this step
    Vec2 pointerPosition() const { return pointerPosition_; }
    bool keyDown(Key k) const { return keyDown_[static_cast<int>(k)]; }  // pressed this step
    bool keyHeld(Key k) const { return keyHeld_[static_cast<int>(k)]; }

    /// The events turned into this step's state, in arrival order (widgets route them).
    const std::vector<InputEvent>& stepEvents() const { return stepEvents_; }

  private:
    Touch* TouchToChange(int id);
    bool Apply(const InputEvent& e);
    void UpdatePointer();

    std::vector<InputEvent> queue_;
    std::vector<InputEvent> stepEvents_;
    std::vector<Touch> touches_;
    bool pointerDown_ = false, pointerHeld_ = false, pointerUp_ = false;
    int primaryId_ = 0;
    bool hasPrimary_ = false;
    Vec2 pointerPosition_{0};
    bool keyDown_[static_cast<int>(Key::Count)] = {};
    bool keyHeld_[static_cast<int>(Key::Count)] = {};
    bool keyChanged_[static_cast<int>(Key::Count)] = {};  // this step: a second change must wait
};

}  // namespace engine
