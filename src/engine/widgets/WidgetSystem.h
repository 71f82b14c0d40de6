#pragma once
/// The widget service: canvases, layout, touch routing and the interface's draw lists.
///
/// Add it to the world after `Input` (its touch routing runs in the input phase, right after `Input` has
/// turned the queued events into this step's state, so clicks come before the component steps). It also
/// registers itself with the world as the `UiDrawSource` that the renderer asks for the interface.
///
/// Touches, in short: a finger going down is hit tested against the screen canvases in drawing order
/// (later canvases, later siblings and children on top). Inactive widgets and anything under a scale of 0
/// take no touch; opacity 0 still does. The finger then stays with the button, slider, drag handler or
/// scroll view it went down on until it lifts, so a joystick and a button work at once with two fingers,
/// and the release reaches its widget even if that has been hidden meanwhile. A button clicks when its
/// finger lifts over it again; a finger that starts dragging inside a scroll view moves the view instead.
///
/// Drawing walks the canvases in the same order: images and glyph quads, tinted by colour × opacity,
/// clipped by masks to scissor rectangles. A widget that moved smoothly during the last step is drawn
/// between its two last poses; one that jumped, was shown or hidden, or was written since, snaps.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/Input.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/Canvas.h"

namespace engine {

class ScrollView;
class ListLayout;

class WidgetSystem final : public Service {
  public:
    /// The screen size comes from the `Platform` service (1366 × 768 when there is none).
    explicit WidgetSystem(World& world);
    WidgetSystem(World& world, Vec2 screenPixels);
    ~WidgetSystem() override;
    WidgetSystem(const WidgetSystem&) = delete;
    WidgetSystem& operator=(const WidgetSystem&) = delete;

    World& world() const { return world_; }
    Vec2 screenSize() const { return screen_; }
    /// Screen pixels per canvas unit on a screen canvas (screen height / 768).
    float canvasScale() const { return screen_.y / Canvas::kHeight; }
    /// The screen in canvas units: 768 high, as wide as the screen's proportions make it.
    Vec2 canvasSize() const { return {Canvas::kHeight * screen_.x / screen_.y, Canvas::kHeight}; }

    // ---- canvases ----
    /// A new root object carrying a canvas and its rectangle, laid out at once.
    Object& CreateCanvas(std::string name, CanvasSpace space = CanvasSpace::Screen, int order = 0);
    void Register(Canvas& canvas);
    /// Live canvases of one kind in drawing order.
    std::vector<Canvas*> Canvases(CanvasSpace space);
    /// Registers canvases on scene roots that were built before this service existed.
    void DiscoverCanvases();

    // ---- layout ----
    void MarkLayoutDirty() { layoutDirty_ = true; }
    /// The forced update of every canvas: rectangles and lists now, then every text whose layout is stale.
    void UpdateLayoutNow();

    // ---- text ----
    /// The text engine the text widgets lay out with (null restores the shared one).
    void SetTextEngine(text::Engine* engine) { textEngine_ = engine; }
    text::Engine& textEngine();

    // ---- touches ----
    /// Routes one step's events (what the input-phase system does with `Input::stepEvents()`).
    void Route(const std::vector<InputEvent>& events);
    /// The topmost widget under a screen point that takes touches, or null.
    Object* HitTest(Vec2 screenPoint);
    /// How far (screen pixels) a finger moves before it counts as a drag.
    float dragThresholdPixels() const { return kDragThreshold * canvasScale(); }

    // ---- drawing ----
    void CollectScreen(UiDrawList& out, float alpha);
    void CollectWorld(UiDrawList& out, float alpha);
    /// The local matrix a widget is drawn with, `alpha` (0..1) of the way from its pose at the end of the
    /// step before last to its pose at the end of the last step.
    Mat4 DrawMatrix(const Object& o, float alpha) const;

  private:
    static constexpr float kDragThreshold = 10.0f;  // canvas units

    enum class Hold { None, Button, Slider, Drag, Scroll };
    struct Finger {
        int id = 0;
        Hold hold = Hold::None;
        Ref<Object> holder;
        Ref<ScrollView> scroll;  // the scroll view around the widget, which may take the drag over
        Vec2 down{0};
        bool dragged = false;   // moved past the threshold
        bool dragSent = false;  // a drag handler has had a drag
    };
    struct Pose {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
        bool operator==(const Pose&) const = default;
    };
    /// A widget's two last poses, one cache line. The pose before `last` is kept apart, and only while it
    /// differs. A widget seen in the last capture is one of the walk whose number is `walk`.
    struct alignas(64) History {
        std::uint32_t generation = 0;
        bool still = true;        // the pose before `last` is `last` itself
        std::int64_t frame = -1;  // the step whose end `last` was last brought up to date at
        std::uint64_t walk = 0;
        Pose last;
    };
    /// One widget the last walk of the trees reached, in a dense list: while the scene keeps its shape the
    /// captures go down this list, and one that the world finds still at the world version noted here
    /// has not been written, so neither it nor its object is read.
    struct Watched {
        const Object* object;
        std::uint64_t version;
        std::uint32_t slot;
        bool still;  // its history's `still`, kept here so that a widget at rest costs nothing to pass
    };
    struct CanvasEntry {
        Ref<Canvas> canvas;
        std::uint64_t sequence = 0;
    };

    void Install();
    /// `Canvases`, in lists kept by the service (one a kind): valid until the next call for that kind.
    const std::vector<Canvas*>& Ordered(CanvasSpace space);
    void CapturePoses();
    /// Walks the trees, noting every widget it reaches in `watched_` under a new walk number.
    void CaptureWalk(std::int64_t frame);
    void CaptureTree(const Object& o, std::int64_t frame, std::uint64_t walk);
    /// Goes down the list of the last walk; false when a widget folded to or unfolded from scale 0,
    /// which changes what a walk reaches below it.
    bool CaptureWatched(std::int64_t frame);
    History& HistoryOf(std::uint32_t slot);
    /// Brings a widget's history up to date with its pose now; `continuous` when it was seen in the
    /// capture of the step before.
    void Update(const Object& o, History& h, std::int64_t frame, bool continuous);
    bool CapturedLast(const History& h) const { return h.walk == walk_ && capturedAt_ == world_.frame(); }
    void RunLayout();
    bool ListsChanged();
    void FingerDown(int id, Vec2 pos);
    void FingerMoved(int id, Vec2 pos);
    void FingerUp(int id, Vec2 pos);
    Finger* FindFinger(int id);
    /// The nearest button, slider, drag handler or scroll view at or above a widget.
    Hold HolderOf(Object* widget, Object*& holder) const;

    World& world_;
    Vec2 screen_;
    std::vector<CanvasEntry> canvases_;
    std::vector<const CanvasEntry*> orderScratch_;
    std::vector<Canvas*> screenOrder_, worldOrder_;
    std::uint64_t nextSequence_ = 1;
    bool layoutDirty_ = true;
    std::vector<Ref<ListLayout>> lists_;
    static constexpr std::uint64_t kNeverChecked = ~std::uint64_t{0};
    std::uint64_t listsCheckedAt_ = kNeverChecked;  // the scene version at which no list had changed
    text::Engine* textEngine_ = nullptr;
    std::vector<Finger> fingers_;
    // By object slot. An entry not written in the last step counts as absent (its frame tells), so
    // nothing needs sweeping.
    std::vector<History> poses_;
    std::vector<Pose> previousPoses_;  // by slot, read only where the entry is not `still`
    std::vector<Watched> watched_;
    std::uint64_t walk_ = 0;            // the number of the last walk: `watched_` lists what it reached
    std::uint64_t walkedAt_ = 0;        // the scene version it was taken at
    std::uint64_t canvasesWalked_ = 0;  // and `nextSequence_` then, which moves as canvases are added
    std::int64_t capturedAt_ = -1;      // the step whose end the last capture was taken at
};

}  // namespace engine
