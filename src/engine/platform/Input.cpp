#include "engine/platform/Input.h"

#include <algorithm>
#include <utility>

namespace engine {

Input::Input(World& world) {
    world.AddSystem(Phase::Input, [this] { BeginStep(); });
}

const Touch* Input::FindTouch(int id) const {
    for (const Touch& t : touches_)
        if (t.id == id) return &t;
    return nullptr;
}

Touch* Input::TouchToChange(int id) {
    return const_cast<Touch*>(std::as_const(*this).FindTouch(id));
}

void Input::ReleaseAll() {
    for (const Touch& t : touches_)
        if (t.phase != TouchPhase::Ended) Push({InputEvent::Kind::Up, t.id, t.position, Key::A});
    for (int k = 0; k < static_cast<int>(Key::Count); ++k)
        if (keyHeld_[k]) Push({InputEvent::Kind::KeyUp, 0, Vec2{0}, static_cast<Key>(k)});
}

void Input::BeginStep() {
    // What ended last step is gone; what is still held stands still until an event says otherwise.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.delta = Vec2{0};
    }
    std::fill(std::begin(keyDown_), std::end(keyDown_), false);
    std::fill(std::begin(keyChanged_), std::end(keyChanged_), false);
    stepEvents_.clear();

    std::size_t used = 0;
    while (used < queue_.size() && Apply(queue_[used])) ++used;
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(used));

    UpdatePointer();
}

// Applies one event to this step's state. Returns false when the event is a second change of the same
// touch or key in this step: it and everything after it wait for the next step, keeping the order.
bool Input::Apply(const InputEvent& e) {
    using Kind = InputEvent::Kind;
    Touch* touch = TouchToChange(e.id);

    switch (e.kind) {
        case Kind::Down:
            if (touch && touch->phase == TouchPhase::Ended) return false;
            if (touch) return Apply({Kind::Move, e.id, e.position, e.key});  // a lost release: keep going
            touches_.push_back({e.id, TouchPhase::Began, e.position, Vec2{0}});
            break;
        case Kind::Move:
            if (!touch || touch->phase == TouchPhase::Ended || touch->position == e.position) return true;
            if (touch->phase != TouchPhase::Began) {
                touch->delta += e.position - touch->position;
                touch->phase = TouchPhase::Moved;
            }
            touch->position = e.position;
            break;
        case Kind::Up:
            if (!touch || touch->phase == TouchPhase::Ended) return true;
            if (touch->phase == TouchPhase::Began) return false;
            touch->delta += e.position - touch->position;
            touch->position = e.position;
            touch->phase = TouchPhase::Ended;
            break;
        case Kind::KeyDown: {
            const int k = static_cast<int>(e.key);
            if (keyChanged_[k] && !keyHeld_[k]) return false;
            if (keyHeld_[k]) return true;  // the system's key repeat
            keyHeld_[k] = keyDown_[k] = keyChanged_[k] = true;
            break;
        }
        case Kind::KeyUp: {
            const int k = static_cast<int>(e.key);
            if (!keyHeld_[k]) return true;
            if (keyChanged_[k]) return false;
            keyHeld_[k] = false;
            keyChanged_[k] = true;
            break;
        }
    }
    stepEvents_.push_back(e);
    return true;
}

// The primary pointer is the first touch (mouse or finger) to go down while none was held; it stays
// primary until it is released, whatever other fingers do meanwhile.
void Input::UpdatePointer() {
    pointerDown_ = pointerUp_ = false;
    if (!hasPrimary_) {
        for (const Touch& t : touches_) {
            if (t.phase != TouchPhase::Began) continue;
            hasPrimary_ = true;
            primaryId_ = t.id;
            break;
        }
    }
    if (!hasPrimary_) {
        pointerHeld_ = false;
        return;
    }
    const Touch* primary = FindTouch(primaryId_);
    if (!primary) {
        hasPrimary_ = pointerHeld_ = false;
        return;
    }
    pointerPosition_ = primary->position;
    pointerDown_ = primary->phase == TouchPhase::Began;
    pointerUp_ = primary->phase == TouchPhase::Ended;
    pointerHeld_ = !pointerUp_;
    if (pointerUp_) hasPrimary_ = false;
}

}  // namespace engine
