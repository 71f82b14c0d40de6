#pragma once
/// The rectangle of a widget: its size, its pivot, and how it hangs from its parent's rectangle.
///
/// A widget's transform holds canvas units: its local position is its pivot relative to the parent's
/// pivot. The rectangle adds anchors, two points given as fractions of the parent's rectangle. Where the
/// anchors meet, the widget keeps its own size; where they spread, the widget stretches with the parent
/// and `sizeOffset` is what it adds to (or takes from) the anchors' span. `offset` is the pivot's distance
/// from the anchor point, which is the spot between the anchors at the pivot's fractions.
///
/// Every setter resolves the rectangle and everything below it at once, so world positions read fresh.
/// A later layout keeps what the game wrote into the transform: if the parent's size changes, the widget
/// moves with its anchor point and keeps its offset from it; reparenting keeps the world pose.

#include "engine/scene/Scene.h"

namespace engine {

/// How a widget is placed; a row of constants in content code.
struct RectSpec {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 offset{0.0f, 0.0f};
    Vec2 size{100.0f, 100.0f};  // the size where the anchors meet, else what is added to their span
};

class Rect final : public Component {
    ENGINE_COMPONENT(Rect)
  public:
    Rect() = default;
    explicit Rect(const RectSpec& layout);

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeOffset() const { return sizeOffset_; }
    /// The resolved size in canvas units.
    Vec2 size() const { return size_; }
    /// The pivot's distance from the anchor point, read from the transform.
    Vec2 offset() const;

    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetSizeOffset(Vec2 sizeOffset);
    /// Sets `sizeOffset` so that the resolved size becomes `size` with the current parent.
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, size_.y}); }
    void SetOffset(Vec2 offset);

    /// The rectangle relative to the pivot, in canvas units: (left, bottom, right, top).
    Vec4 localBounds() const;
    /// The axis-aligned box around the rectangle in world units (screen pixels on a screen canvas):
    /// (x0, y0, x1, y1).
    Vec4 WorldBounds() const;
    /// Whether a world point (screen pixels, z ignored) lies inside the rectangle as it is posed.
    bool Contains(Vec2 worldPoint) const;

    void Remap(const CloneMap& map) override;

    /// Set whenever a layout changes this rectangle's size or moves it; cleared by whoever watches it.
    bool changed = false;

    // ---- used by the layout ----
    /// The frame a child hangs from: this rectangle's size and pivot.
    struct Frame {
        Vec2 size{0};
        Vec2 pivot{0.5f};
    };
    static Frame FrameOf(const Object* parent);
    /// Resolves this rectangle against its parent's current frame (unless a list places it).
    void Resolve();
    /// Resolves this rectangle and every rectangle below it.
    void ResolveTree();
    /// A list layout (or the canvas) places this rectangle itself: size and pivot position, canvas units.
    void Place(Vec2 size, Vec2 localPivot, const Object* by);

  private:
    void Apply();
    void WriteLocal(Vec2 xy);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeOffset_{100.0f, 100.0f};
    Vec2 size_{100.0f, 100.0f};
    // The anchor point of the last resolve and the parent it was taken from.
    Vec2 lastAnchorPoint_{0};
    const Object* lastParent_ = nullptr;
    bool resolved_ = false;
    const Object* drivenBy_ = nullptr;
};

/// A new widget object with a rectangle, under `parent`.
Object& CreateWidget(Object& parent, std::string name, const RectSpec& layout = {});

/// The axis-aligned box (x0, y0, x1, y1) around the rectangle `b` (left, bottom, right, top) as `m` places
/// it.
Vec4 BoxAround(const Mat4& m, Vec4 b);
/// What two such boxes share; empty (x1 < x0 or y1 < y0) where they do not meet.
Vec4 Intersection(const Vec4& a, const Vec4& b);
/// Whether `p` lies in such a box, its edges included.
inline bool InBox(Vec2 p, const Vec4& box) {
    return p.x >= box.x && p.x <= box.z && p.y >= box.y && p.y <= box.w;
}
/// A widget scaled to nothing across or up: neither it nor anything below it is drawn or touched.
inline bool Flattened(Vec3 scale) {
    return scale.x == 0.0f || scale.y == 0.0f;
}

}  // namespace engine
