#include "engine/platform/Input.h"

#include <algorithm>

namespace engine {

Input::Input(World& world) {
    world.AddSystem(Phase::Input, [this] { BeginStep(); });
}

const Touch* Input::FindTouch(int id) const {
    for (const Touch& t : touches_)
        if (t.id == id) return &t;
    return nullptr;
}

void Input::BeginStep() {
    stepEvents_.swap(queue_);
    queue_.clear();

    // Fingers lifted last step are gone; those that stayed still are stationary until they move again.
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) { return t.phase == TouchPhase::Ended; }),
                   touches_.end());
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.delta = Vec2{0};
    }
    for (bool& k : keyDown_) k = false;

    for (const InputEvent& e : stepEvents_) {
        Touch* touch = nullptr;
        for (Touch& t : touches_)
            if (t.id == e.id) touch = &t;
        switch (e.kind) {
            case InputEvent::Kind::Down:
                if (!touch) {
                    touches_.push_back(Touch{e.id, TouchPhase::Began, e.position, Vec2{0}});
                } else {
                    touch->phase = TouchPhase::Began;
                    touch->position = e.position;
                }
                break;
            case InputEvent::Kind::Move:
                // A mouse moving with no button held is not a touch.
                if (!touch) break;
                touch->delta += e.position - touch->position;
                touch->position = e.position;
                if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
                break;
            case InputEvent::Kind::Up:
                if (!touch) break;
                touch->delta += e.position - touch->position;
                touch->position = e.position;
                touch->phase = TouchPhase::Ended;
                break;
            case InputEvent::Kind::KeyDown:
                keyDown_[static_cast<int>(e.key)] = !keyHeld_[static_cast<int>(e.key)];
                keyHeld_[static_cast<int>(e.key)] = true;
                break;
            case InputEvent::Kind::KeyUp:
                keyHeld_[static_cast<int>(e.key)] = false;
                break;
        }
    }

    // The primary pointer: the mouse when it is down, else the first finger, kept until it lifts.
    pointerDown_ = pointerUp_ = false;
    const Touch* primary = hasPrimary_ ? FindTouch(primaryId_) : nullptr;
    if (!primary) {
        hasPrimary_ = false;
        for (const Touch& t : touches_)
            if (!primary || t.id == kMouseTouchId) primary = &t;
        if (primary) {
            hasPrimary_ = true;
            primaryId_ = primary->id;
        }
    }
    if (primary) {
        pointerPosition_ = primary->position;
        pointerDown_ = primary->phase == TouchPhase::Began;
        pointerUp_ = primary->phase == TouchPhase::Ended;
        pointerHeld_ = primary->phase != TouchPhase::Ended;
        if (pointerUp_) hasPrimary_ = false;
    } else {
        pointerHeld_ = false;
    }
}

}  // namespace engine
