// Touch routing of the widget system: hit testing, finger capture, clicks, slider and scroll drags.

#include <algorithm>

#include "engine/widgets/Controls.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextWidget.h"
#include "engine/widgets/WidgetSystem.h"

namespace engine {

namespace {

// A disabled or untouchable image does not settle the answer: the text on the same object can
// still take the touch.
bool TakesTouches(const Object& o) {
    if (const ImageWidget* image = o.TryGet<ImageWidget>(); image && image->enabled() && image->touchable)
        return true;
    const TextWidget* text = o.TryGet<TextWidget>();
    return text && text->enabled() && text->touchable;
}

/// Visits in drawing order, so the last widget found is the one on top.
void HitWalk(Object& o, Vec2 p, Vec4 clip, Object*& top) {
    if (!o.activeSelf()) return;
    if (Flattened(o.transform().localScale())) return;
    // A group that does not block touches takes its whole subtree out of the search, children with
    // touchable images included, so the touch goes to whatever was found beneath.
    if (const Group* g = o.TryGet<Group>(); g && g->enabled() && !g->blocksTouches) return;
    const Rect* rect = o.TryGet<Rect>();
    if (rect && TakesTouches(o) && InBox(p, clip) && rect->Contains(p)) top = &o;
    // The object itself was tested against its ancestors' clip; its own mask limits only its
    // children. `clip` is passed by value, so siblings keep the wider box.
    if (const Mask* mask = o.TryGet<Mask>(); mask && mask->enabled() && rect)
        clip = Intersection(clip, rect->WorldBounds());
    for (Object* child : o.children()) HitWalk(*child, p, clip, top);
}

constexpr Vec4 kNoClip{-1e30f, -1e30f, 1e30f, 1e30f};

}  // namespace

Object* WidgetSystem::HitTest(Vec2 screenPoint) {
    const std::vector<Canvas*> canvases = Canvases(CanvasSpace::Screen);
    // Backwards through drawing order, so the topmost canvas with a hit ends the search.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Object* top = nullptr;
        HitWalk((*it)->object(), screenPoint, kNoClip, top);
        if (top) return top;
    }
    return nullptr;
}

// Climbs from the widget, so a touch on a button's label finds the button. A disabled control is
// passed over and an ancestor may hold the touch instead. On one object a drag handler wins over a
// slider, a slider over a button, a button over a scroll view.
WidgetSystem::Hold WidgetSystem::HolderOf(Object* widget, Object*& holder) const {
    for (Object* o = widget; o; o = o->parent()) {
        holder = o;
        if (const DragHandler* d = o->TryGet<DragHandler>(); d && d->enabled()) return Hold::Drag;
        if (const Slider* s = o->TryGet<Slider>(); s && s->enabled()) return Hold::Slider;
        if (const Button* b = o->TryGet<Button>(); b && b->enabled()) return Hold::Button;
        if (const ScrollView* v = o->TryGet<ScrollView>(); v && v->enabled()) return Hold::Scroll;
        // Tested after the controls, so one on the canvas object itself still counts, but the
        // climb goes no higher.
        if (o->TryGet<Canvas>()) break;
    }
    holder = nullptr;
    return Hold::None;
}

// The pointer goes into `fingers_`, so adding or erasing a finger makes it stale.
WidgetSystem::Finger* WidgetSystem::FindFinger(int id) {
    for (Finger& f : fingers_)
        if (f.id == id) return &f;
    return nullptr;
}

// Each event takes full effect before the next, so a finger that goes down and up within one step
// can still click.
void WidgetSystem::Route(const std::vector<InputEvent>& events) {
    for (const InputEvent& e : events) {
        switch (e.kind) {
            case InputEvent::Kind::Down:
                FingerDown(e.id, e.position);
                break;
            case InputEvent::Kind::Move:
                FingerMoved(e.id, e.position);
                break;
            case InputEvent::Kind::Up:
                FingerUp(e.id, e.position);
                break;
            default:
                break;
        }
    }
}

void WidgetSystem::FingerDown(int id, Vec2 pos) {
    if (FindFinger(id)) FingerUp(id, pos);  // a lost release: close the old touch first
    Finger f;
    f.id = id;
    f.down = pos;
    Object* hit = HitTest(pos);
    Object* holder = nullptr;
    f.hold = HolderOf(hit, holder);
    f.holder = holder;
    // Starts above the holder: a scroll view that holds the touch itself has nothing to hand over
    // to.
    for (Object* o = holder ? holder->parent() : nullptr; o && !f.scroll; o = o->parent())
        if (ScrollView* v = o->TryGet<ScrollView>(); v && v->enabled()) f.scroll = v;

    switch (holder ? f.hold : Hold::None) {  // a hold always has its holder
        case Hold::Button:
            if (Button& b = holder->Get<Button>(); b.Answers()) b.pressed_ = true;
            break;
        case Hold::Slider:
            if (Slider& s = holder->Get<Slider>(); s.Answers()) s.SetValue(s.ValueAt(pos));
            break;
        case Hold::Drag:
            if (auto& d = holder->Get<DragHandler>(); d.onPress) d.onPress(pos);
            break;
        case Hold::Scroll:
            if (ScrollView& v = holder->Get<ScrollView>(); v.Answers()) v.BeginDrag(pos);
            break;
        case Hold::None:
            break;
    }
    fingers_.push_back(f);
}

void WidgetSystem::FingerMoved(int id, Vec2 pos) {
    Finger* f = FindFinger(id);
    if (!f || !f->holder) return;
    // Measured straight from the point of touch, and once set it stays set. On a screen 1536
    // pixels high the scale is 2 and the threshold 20, so a move of (12, 16), exactly 20 long, is
    // not yet a drag.
    if (!f->dragged && glm::length(pos - f->down) > dragThresholdPixels()) {
        f->dragged = true;
        // A drag that starts on a button inside a scroll view belongs to the view: no click.
        if (f->hold == Hold::Button && f->scroll && f->scroll->Answers()) {
            // Cleared here because the hold becomes Scroll, and the release will then no longer
            // reach the button.
            f->holder->Get<Button>().pressed_ = false;
            f->hold = Hold::Scroll;
            f->holder = Ref<Object>(&f->scroll->object());
            // Begun at the point of touch, not the present one, so that `Drag(pos)` below also
            // covers the distance spent reaching the threshold.
            f->scroll->BeginDrag(f->down);
        }
    }
    switch (f->hold) {
        case Hold::Drag:
            if (auto& d = f->holder->Get<DragHandler>(); d.onDrag) {
                // Handlers get moves below the threshold too; this flag lets the release send
                // `onDragEnd` only after a drag was sent.
                f->dragSent = true;
                d.onDrag(pos);
            }
            break;
        case Hold::Slider:
            if (Slider& s = f->holder->Get<Slider>(); s.Answers()) s.SetValue(s.ValueAt(pos));
            break;
        case Hold::Scroll:
            f->holder->Get<ScrollView>().Drag(pos);
            break;
        case Hold::Button:
        case Hold::None:
            break;
    }
}

void WidgetSystem::FingerUp(int id, Vec2 pos) {
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; });
    if (it == fingers_.end()) return;
    // Copied and erased before any handler runs, so a handler that leads back to `fingers_` cannot
    // spoil what is read below.
    const Finger f = *it;
    fingers_.erase(it);
    if (!f.holder) return;  // went down on nothing, or its widget was destroyed since
    switch (f.hold) {
        case Hold::Button: {
            Button& b = f.holder->Get<Button>();
            const bool wasPressed = b.pressed_;
            b.pressed_ = false;
            Object* over = nullptr;
            // Compares holders, not the widgets hit: lifting over a child of the button still
            // clicks, while lifting over nothing leaves `over` null.
            HolderOf(HitTest(pos), over);
            if (wasPressed && over == &b.object() && b.Answers()) b.Click();
            break;
        }
        case Hold::Drag:
            if (auto& d = f.holder->Get<DragHandler>(); f.dragSent && d.onDragEnd) d.onDragEnd();
            break;
        case Hold::Scroll:
            f.holder->Get<ScrollView>().EndDrag();
            break;
        // The slider took its value on the press and the moves; the release position is not
        // applied.
        case Hold::Slider:
        case Hold::None:
            break;
    }
}

}  // namespace engine
