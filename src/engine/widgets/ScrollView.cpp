#include "engine/widgets/ScrollView.h"

#include <cmath>

#include "engine/widgets/Canvas.h"

namespace engine {

namespace {
// Below this speed (content units per second) a glide stops.
constexpr float kRestSpeed = 1.0f;
// How much of a new step's motion goes into the drag's speed estimate.
constexpr float kVelocitySmoothing = 0.5f;

Vec2 ContentPosition(const Rect& content) {
    return Vec2(content.transform().localPosition());
}
}  // namespace

bool ScrollView::Answers() const {
    return live() && interactable && Interactable(object());
}

const Rect* ScrollView::viewRect() const {
    if (viewport) return viewport.get();
    return object().TryGet<Rect>();
}

Vec2 ScrollView::ToContentParent(Vec2 screenPoint) const {
    const Transform* parent = content->transform().parent();
    const Vec3 p{screenPoint.x, screenPoint.y, 0.0f};
    return parent ? Vec2(parent->InverseTransformPoint(p)) : Vec2(p);
}

ScrollView::Range ScrollView::Bounds() const {
    const Rect& c = *content;
    const Vec2 scale = Vec2(c.transform().localScale());
    const Vec4 cb = c.localBounds();
    const Vec2 contentLo = Vec2{cb.x, cb.y} * scale;  // edges relative to the content's pivot
    const Vec2 contentHi = Vec2{cb.z, cb.w} * scale;

    // The viewport's box in the content's parent's units.
    Vec2 viewLo{0}, viewHi{0};
    if (const Rect* view = viewRect()) {
        const Vec4 wb = view->WorldBounds();
        const Vec2 a = ToContentParent({wb.x, wb.y});
        const Vec2 b = ToContentParent({wb.z, wb.w});
        viewLo = glm::min(a, b);
        viewHi = glm::max(a, b);
    }
    Range r;
    for (int axis = 0; axis < 2; ++axis) {
        const float contentSize = contentHi[axis] - contentLo[axis];
        const float viewSize = viewHi[axis] - viewLo[axis];
        if (contentSize > viewSize) {
            r.lo[axis] = viewHi[axis] - contentHi[axis];
            r.hi[axis] = viewLo[axis] - contentLo[axis];
        } else {
            // Smaller than the window: it rests at the left, or at the top.
            const float rest = axis == 0 ? viewLo[axis] - contentLo[axis] : viewHi[axis] - contentHi[axis];
            r.lo[axis] = r.hi[axis] = rest;
        }
    }
    return r;
}

void ScrollView::Move(Vec2 position) {
    const Vec3 p = content->transform().localPosition();
    const Vec2 now{p.x, p.y};
    Vec2 target = now;
    if (horizontal) target.x = position.x;
    if (vertical) target.y = position.y;
    if (target != now) content->transform().SetLocalPosition({target.x, target.y, p.z});
}

void ScrollView::BeginDrag(Vec2 screenPoint) {
    if (!content) return;
    dragging_ = true;
    velocity_ = Vec2{0};
    dragStartPointer_ = ToContentParent(screenPoint);
    dragStartContent_ = ContentPosition(*content);
    // Never pull a written position back: the allowed range grows to include where the drag began.
    dragRange_ = Bounds();
    dragRange_.lo = glm::min(dragRange_.lo, dragStartContent_);
    dragRange_.hi = glm::max(dragRange_.hi, dragStartContent_);
}

void ScrollView::Drag(Vec2 screenPoint) {
    if (!dragging_ || !content) return;
    const Vec2 wanted = dragStartContent_ + (ToContentParent(screenPoint) - dragStartPointer_);
    Move(glm::clamp(wanted, dragRange_.lo, dragRange_.hi));
}

void ScrollView::EndDrag() {
    dragging_ = false;
    if (!inertia) velocity_ = Vec2{0};
}

void ScrollView::Step() {
    if (!content) return;
    const float dt = world().dt();
    const Vec2 pos = ContentPosition(*content);
    if (dragging_) {
        const Vec2 stepVelocity = (pos - lastPosition_) / dt;
        velocity_ = glm::mix(velocity_, stepVelocity, kVelocitySmoothing);
    } else if (pos == lastPosition_ && inertia && glm::length(velocity_) > kRestSpeed) {
        const Range r = Bounds();
        Vec2 next = pos + velocity_ * dt;
        for (int axis = 0; axis < 2; ++axis) {
            // A glide from outside the bounds only goes back in; it stops at the edge it reaches.
            const float lo = std::min(r.lo[axis], pos[axis]);
            const float hi = std::max(r.hi[axis], pos[axis]);
            if (next[axis] < lo || next[axis] > hi) {
                next[axis] = glm::clamp(next[axis], lo, hi);
                velocity_[axis] = 0.0f;
            }
        }
        velocity_ *= std::pow(decelerationRate, dt);
        Move(next);
    } else {
        velocity_ = Vec2{0};  // at rest, or the game wrote a position: it stays exactly there
    }
    lastPosition_ = ContentPosition(*content);
}

void ScrollView::Remap(const CloneMap& map) {
    content = map.MapComponent(content.raw());
    viewport = map.MapComponent(viewport.raw());
}

}  // namespace engine
