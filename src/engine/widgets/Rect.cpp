#include "engine/widgets/Rect.h"

#include <algorithm>

#include "engine/widgets/WidgetSystem.h"

namespace engine {

// Before its first resolve a rectangle takes the transform's local position as its offset.
Rect::Rect(const RectSpec& layout)
    : anchorMin_(layout.anchorMin),
      anchorMax_(layout.anchorMax),
      pivot_(layout.pivot),
      sizeOffset_(layout.size),
      size_(layout.size) {}

Rect::Frame Rect::FrameOf(const Object* parent) {
    if (!parent) return {};
    if (const Rect* r = parent->TryGet<Rect>()) return {r->size_, r->pivot_};
    return {};
}

Vec2 Rect::offset() const {
    return Vec2(transform().localPosition()) - lastAnchorPoint_;
}

void Rect::WriteLocal(Vec2 xy) {
    const Vec3 p = transform().localPosition();
    if (p.x != xy.x || p.y != xy.y) transform().SetLocalPosition({xy.x, xy.y, p.z});
}

void Rect::Resolve() {
    const Object* parent = object().parent();
    if (drivenBy_ && drivenBy_ == parent) return;  // a list in the parent places this one
    if (drivenBy_ == &object()) return;            // the canvas places its own rectangle
    drivenBy_ = nullptr;

    const Frame frame = FrameOf(parent);
    const Vec2 span = (anchorMax_ - anchorMin_) * frame.size;
    const Vec2 size = span + sizeOffset_;
    const Vec2 anchorPoint = -frame.pivot * frame.size + anchorMin_ * frame.size + span * pivot_;

    if (size != size_) {
        size_ = size;
        changed = true;
    }
    // After a reparenting the transform already keeps the world pose: only the reference changes.
    if (!resolved_ || parent == lastParent_) {
        const Vec2 moved = anchorPoint - lastAnchorPoint_;
        if (moved != Vec2{0}) {
            WriteLocal(Vec2(transform().localPosition()) + moved);
            changed = true;
        }
    }
    lastAnchorPoint_ = anchorPoint;
    lastParent_ = parent;
    resolved_ = true;
}

namespace {
// A plain object between widgets still carries widgets below it (they hang from a frame of size 0).
void ResolveBelow(const Object& o) {
    for (Object* child : o.children()) {
        if (Rect* r = child->TryGet<Rect>()) r->Resolve();
        ResolveBelow(*child);
    }
}
}  // namespace

void Rect::ResolveTree() {
    Resolve();
    ResolveBelow(object());
}

void Rect::Place(Vec2 size, Vec2 localPivot, const Object* by) {
    drivenBy_ = by;
    const Frame frame = FrameOf(object().parent());
    sizeOffset_ = size - (anchorMax_ - anchorMin_) * frame.size;
    if (size != size_) {
        size_ = size;
        changed = true;
    }
    const Vec2 before = transform().localPosition();
    if (before != localPivot) changed = true;
    WriteLocal(localPivot);
    lastAnchorPoint_ = localPivot;
    lastParent_ = object().parent();
    resolved_ = true;
}

void Rect::Apply() {
    // A rectangle placed by a list keeps the list's placement; the list runs again before the next start.
    if (drivenBy_ && drivenBy_ != &object()) drivenBy_ = nullptr;
    ResolveTree();
    if (auto* widgets = world().TryService<WidgetSystem>()) widgets->MarkLayoutDirty();
}

void Rect::SetAnchors(Vec2 min, Vec2 max) {
    Resolve();  // take the reference of the current anchors, so the offset stays what it was
    const Vec2 keep = offset();
    anchorMin_ = min;
    anchorMax_ = max;
    Apply();
    WriteLocal(lastAnchorPoint_ + keep);
}

void Rect::SetPivot(Vec2 pivot) {
    Resolve();
    const Vec2 keep = offset();
    pivot_ = pivot;
    Apply();
    WriteLocal(lastAnchorPoint_ + keep);
}

void Rect::SetSizeOffset(Vec2 sizeOffset) {
    sizeOffset_ = sizeOffset;
    Apply();
}

void Rect::SetSize(Vec2 size) {
    const Frame frame = FrameOf(object().parent());
    SetSizeOffset(size - (anchorMax_ - anchorMin_) * frame.size);
}

void Rect::SetOffset(Vec2 offset) {
    Resolve();
    WriteLocal(lastAnchorPoint_ + offset);
}

void Rect::Remap(const CloneMap& map) {
    // Inside a copied tree the layout goes on as in the original; the copy's root keeps its pose when it is
    // placed, since its old parent is not its new one. A list around it places it before the next start.
    lastParent_ = map.Map(const_cast<Object*>(lastParent_));
    drivenBy_ = map.Map(const_cast<Object*>(drivenBy_));
    if (auto* widgets = world().TryService<WidgetSystem>()) widgets->MarkLayoutDirty();
}

Vec4 Rect::localBounds() const {
    const Vec2 lo = -pivot_ * size_;
    const Vec2 hi = lo + size_;
    return {lo.x, lo.y, hi.x, hi.y};
}

Vec4 Rect::WorldBounds() const {
    return BoxAround(transform().worldMatrix(), localBounds());
}

bool Rect::Contains(Vec2 worldPoint) const {
    if (Flattened(transform().lossyScale())) return false;
    const Vec2 p = transform().InverseTransformPoint({worldPoint.x, worldPoint.y, transform().position().z});
    return InBox(p, localBounds());
}

Object& CreateWidget(Object& parent, std::string name, const RectSpec& layout) {
    Object& o = parent.world().Create(std::move(name), &parent);
    Rect& rect = o.Add<Rect>(layout);
    rect.ResolveTree();
    rect.SetOffset(layout.offset);
    return o;
}

Vec4 BoxAround(const Mat4& m, Vec4 b) {
    Vec2 lo{1e30f}, hi{-1e30f};
    for (Vec2 corner : {Vec2{b.x, b.y}, Vec2{b.z, b.y}, Vec2{b.z, b.w}, Vec2{b.x, b.w}}) {
        const Vec2 p = Vec2(m * Vec4(corner, 0.0f, 1.0f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x, hi.y};
}

Vec4 Intersection(const Vec4& a, const Vec4& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
}

}  // namespace engine
