#pragma once
/// A window onto a larger content rectangle that a finger drags, with optional glide after release.
///
/// The content is an ordinary widget below the viewport (usually "Viewport/Content", the viewport
/// carrying a Mask). Its transform is the scroll position: whatever the game writes there stays, and the
/// view never springs back from it. A drag keeps the content inside the viewport's bounds, or at least no
/// further out than where the drag began; the glide stops at the bounds.
///
/// A finger that went down on a button inside the view and then moves past the drag threshold becomes
/// this view's drag, and the button does not click.

#include "engine/scene/Scene.h"
#include "engine/widgets/Rect.h"

namespace engine {

class ScrollView final : public Component {
    ENGINE_COMPONENT(ScrollView)
  public:
    Ref<Rect> content;
    Ref<Rect> viewport;  // unset: the scroll view's own rectangle
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    /// Share of the glide speed left after one second.
    float decelerationRate = 0.135f;
    bool interactable = true;

    Vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = Vec2{0}; }
    bool dragging() const { return dragging_; }

    void Step() override;
    void Remap(const CloneMap& map) override;
    bool Answers() const;

    // ---- driven by the widget system's touch routing ----
    void BeginDrag(Vec2 screenPoint);
    void Drag(Vec2 screenPoint);
    void EndDrag();

  private:
    struct Range {
        Vec2 lo, hi;  // allowed content positions (its parent's units)
    };
    const Rect* viewRect() const;
    Range Bounds() const;
    Vec2 ToContentParent(Vec2 screenPoint) const;
    void Move(Vec2 position);

    bool dragging_ = false;
    Vec2 dragStartPointer_{0};
    Vec2 dragStartContent_{0};
    Range dragRange_{};
    Vec2 velocity_{0};
    Vec2 lastPosition_{0};  // content position at the end of the last step (to see game writes)
};

}  // namespace engine
