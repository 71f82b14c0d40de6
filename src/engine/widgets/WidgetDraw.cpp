// The interface's draw lists: the canvases walked in drawing order, images and glyphs as quads.

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/SameBits.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/ImageWidget.h"
#include "engine/widgets/TextWidget.h"
#include "engine/widgets/WidgetSystem.h"

namespace engine {

namespace {

// A widget moving further than this (canvas units) in one step has jumped: it is drawn where it landed.
constexpr float kSnapDistance = 200.0f;

struct DrawState {
    Mat4 world{1.0f};
    float opacity = 1.0f;
    Vec4 tint{1.0f};
    bool clipped = false;
    Vec4 clip{0};
    bool screen = true;
};

void AppendText(UiDrawList& out, TextWidget& text, Vec4 bounds, const DrawState& s) {
    const text::Layout& layout = text.layout();
    if (layout.glyphs.empty()) return;
    Vec4 color = text.color * s.tint;
    color.w *= s.opacity;
    Mat4 m = s.world;
    if (s.screen) {
        // Put the box's corner on a whole pixel so that glyphs land on the pixels they were drawn for.
        const Vec4 corner = m * Vec4(bounds.x, bounds.w, 0.0f, 1.0f);
        const Vec3 snap{std::round(corner.x) - corner.x, std::round(corner.y) - corner.y, 0.0f};
        m = glm::translate(Mat4(1.0f), snap) * m;
    }
    const Vec4* clip = s.clipped ? &s.clip : nullptr;
    for (const text::Glyph& g : layout.glyphs) {
        const float x0 = bounds.x + g.min.x, x1 = bounds.x + g.max.x;
        const float y0 = bounds.w - g.max.y, y1 = bounds.w - g.min.y;  // glyph boxes run downward
        const Vec3 corners[4] = {Vec3(m * Vec4(x0, y0, 0, 1)), Vec3(m * Vec4(x1, y0, 0, 1)),
                                 Vec3(m * Vec4(x1, y1, 0, 1)), Vec3(m * Vec4(x0, y1, 0, 1))};
        const Vec2 uvs[4] = {
            {g.uvMin.x, g.uvMax.y}, {g.uvMax.x, g.uvMax.y}, {g.uvMax.x, g.uvMin.y}, {g.uvMin.x, g.uvMin.y}};
        out.AddQuad(layout.atlas, corners, uvs, color, clip);
    }
}

void DrawWalk(const WidgetSystem& widgets, float alpha, Object& o, DrawState s, UiDrawList& out) {
    if (!o.activeSelf()) return;
    if (Flattened(o.transform().localScale())) return;
    s.world = s.world * widgets.DrawMatrix(o, alpha);
    if (const Group* g = o.TryGet<Group>(); g && g->enabled()) s.opacity *= g->drawnOpacity();
    if (s.opacity <= 0.0f) return;  // invisible, though it still takes touches
    if (const Button* b = o.TryGet<Button>(); b && b->pressed()) {
        // Press feedback is drawn only: the transform and colours keep what the game wrote.
        if (b->feedback == PressFeedback::Scale)
            s.world = glm::scale(s.world, Vec3{b->pressScale, b->pressScale, 1});
        if (b->feedback == PressFeedback::Tint) s.tint *= b->pressTint;
    }
    const Rect* rect = o.TryGet<Rect>();
    const Mask* mask = o.TryGet<Mask>();
    if (mask && !mask->enabled()) mask = nullptr;
    if (rect) {
        const Vec4 bounds = rect->localBounds();
        const ImageWidget* image = o.TryGet<ImageWidget>();
        if (image && image->enabled() && (!mask || mask->showGraphic)) {
            Vec4 color = image->color * s.tint;
            color.w *= s.opacity;
            AppendImage(out, *image, bounds, s.world, color, s.clipped ? &s.clip : nullptr);
        }
        if (TextWidget* text = o.TryGet<TextWidget>(); text && text->enabled())
            AppendText(out, *text, bounds + Vec4{text->padding, -text->padding}, s);
        if (mask && s.screen) {
            const Vec4 box = BoxAround(s.world, bounds);
            s.clip = s.clipped ? Intersection(s.clip, box) : box;
            s.clipped = true;
            if (s.clip.z <= s.clip.x || s.clip.w <= s.clip.y) return;  // nothing of the children shows
        }
    }
    for (Object* child : o.children()) DrawWalk(widgets, alpha, *child, s, out);
}

}  // namespace

void WidgetSystem::CollectScreen(UiDrawList& out, float alpha) {
    for (Canvas* canvas : Ordered(CanvasSpace::Screen))
        DrawWalk(*this, alpha, canvas->object(), DrawState{}, out);
}

void WidgetSystem::CollectWorld(UiDrawList& out, float alpha) {
    for (Canvas* canvas : Ordered(CanvasSpace::World)) {
        if (!canvas->object().activeInHierarchy()) continue;
        DrawState s;
        s.screen = false;
        // A world canvas may hang below scene objects: start from its parent's pose.
        if (const Transform* parent = canvas->transform().parent()) s.world = parent->worldMatrix();
        DrawWalk(*this, alpha, canvas->object(), s, out);
    }
}

WidgetSystem::History& WidgetSystem::HistoryOf(std::uint32_t slot) {
    if (slot >= poses_.size()) {
        poses_.resize(std::size_t(slot) + 1);
        previousPoses_.resize(std::size_t(slot) + 1);
    }
    return poses_[slot];
}

void WidgetSystem::Update(const Object& o, History& h, std::int64_t frame, bool continuous) {
    const Transform& t = o.transform();
    const Pose now{t.localPosition(), t.localRotation(), t.localScale()};
    // Stood still through the last two steps: both poses are `last` already.
    if (!continuous || !h.still || !SameBits(now, h.last)) {
        const Pose& previous = continuous ? h.last : now;
        h.still = SameBits(previous, now);
        if (!h.still) previousPoses_[o.id().index] = previous;
        h.last = now;
        h.generation = o.id().generation;
    }
    h.frame = frame;
}

void WidgetSystem::CaptureTree(const Object& o, std::int64_t frame, std::uint64_t walk) {
    if (!o.activeSelf()) return;
    const std::uint32_t slot = o.id().index;
    History& h = HistoryOf(slot);
    const bool same = h.generation == o.id().generation;
    // One brought up to date already in this step (by the list, before it found the scene changed) keeps
    // what it was given; the rest go on from the last capture if they were in it.
    if (!same || h.frame != frame) Update(o, h, frame, same && h.walk == walk_ && capturedAt_ == frame - 1);
    h.walk = walk;
    watched_.push_back({o.transform().worldVersion(), slot, h.still});
    // Nothing under a widget folded to zero is drawn; its children start afresh when it unfolds.
    if (Flattened(h.last.scale)) return;
    for (const Object* child : o.children()) CaptureTree(*child, frame, walk);
}

void WidgetSystem::CaptureWalk(std::int64_t frame) {
    watched_.clear();
    const std::uint64_t walk = walk_ + 1;
    for (CanvasSpace space : {CanvasSpace::Screen, CanvasSpace::World})
        for (Canvas* canvas : Ordered(space)) CaptureTree(canvas->object(), frame, walk);
    walk_ = walk;
    walkedAt_ = world_.sceneVersion();
    canvasesWalked_ = nextSequence_;
}

bool WidgetSystem::CaptureWatched(std::int64_t frame) {
    for (Watched& w : watched_) {
        if (world_.StillSince(w.slot, w.version)) {
            // Not written since: only one that moved in the step before has to be told it now stands.
            if (!w.still) poses_[w.slot].still = w.still = true;
            continue;
        }
        History& h = poses_[w.slot];
        // The scene has kept its version since the walk, so every widget it reached is still there.
        const Object* o = world_.ObjectAt({w.slot, h.generation});
        if (!o) return false;
        const bool wasFlat = Flattened(h.last.scale);
        Update(*o, h, frame, /*continuous=*/true);
        w.version = o->transform().worldVersion();
        w.still = h.still;
        if (Flattened(h.last.scale) != wasFlat) return false;
    }
    return true;
}

void WidgetSystem::CapturePoses() {
    const std::int64_t frame = world_.frame();
    // While no widget was made, destroyed, shown, hidden or moved in the tree, the walk would reach the
    // very widgets it reached last time. What was not seen this step (hidden, destroyed) is not of the
    // last walk, and so starts afresh when it shows again.
    const bool sameTrees = walk_ != 0 && capturedAt_ == frame - 1 && walkedAt_ == world_.sceneVersion() &&
                           canvasesWalked_ == nextSequence_;
    if (!sameTrees || !CaptureWatched(frame)) CaptureWalk(frame);
    capturedAt_ = frame;
}

Mat4 WidgetSystem::DrawMatrix(const Object& o, float alpha) const {
    const Transform& t = o.transform();
    const std::uint32_t slot = o.id().index;
    if (slot >= poses_.size() || alpha >= 1.0f) return t.localMatrix();
    const History& h = poses_[slot];
    const Pose now{t.localPosition(), t.localRotation(), t.localScale()};
    const Pose& previous = h.still ? h.last : previousPoses_[slot];
    // Written since the last step, newly shown or hidden, or jumped: no in-between.
    if (h.generation != o.id().generation || !CapturedLast(h) || !(now == h.last)) return t.localMatrix();
    if (Flattened(previous.scale) != Flattened(h.last.scale)) return t.localMatrix();
    if (glm::length(h.last.position - previous.position) > kSnapDistance) return t.localMatrix();
    const float a = glm::clamp(alpha, 0.0f, 1.0f);
    return ComposeTrs(glm::mix(previous.position, h.last.position, a),
                      Nlerp(previous.rotation, h.last.rotation, a),
                      glm::mix(previous.scale, h.last.scale, a));
}

}  // namespace engine
