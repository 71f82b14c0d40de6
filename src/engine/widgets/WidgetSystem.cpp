#include "engine/widgets/WidgetSystem.h"

#include <algorithm>

#include "engine/platform/Platform.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/TextWidget.h"

namespace engine {

namespace {

constexpr Vec2 kFallbackScreen{1366.0f, 768.0f};

Vec2 PlatformScreen(World& world) {
    if (const Platform* p = world.TryService<Platform>())
        return {float(p->screenWidth()), float(p->screenHeight())};
    return kFallbackScreen;
}

/// The renderer finds the interface through this interface-typed service.
class WidgetDrawSource final : public UiDrawSource {
  public:
    explicit WidgetDrawSource(WidgetSystem& widgets) : widgets_(widgets) {}
    void CollectWorld(UiDrawList& out, float alpha) override { widgets_.CollectWorld(out, alpha); }
    void CollectScreen(UiDrawList& out, float alpha) override { widgets_.CollectScreen(out, alpha); }

  private:
    WidgetSystem& widgets_;
};

void CollectLists(Object& o, std::vector<Ref<ListLayout>>& out) {
    if (ListLayout* list = o.TryGet<ListLayout>()) out.emplace_back(list);
    for (Object* child : o.children()) CollectLists(*child, out);
}

void LayOutTexts(Object& o) {
    for (TextWidget* t : o.GetAll<TextWidget>()) t->layout();
    for (Object* child : o.children()) LayOutTexts(*child);
}

}  // namespace

WidgetSystem::WidgetSystem(World& world) : WidgetSystem(world, PlatformScreen(world)) {}

WidgetSystem::WidgetSystem(World& world, Vec2 screenPixels) : world_(world), screen_(screenPixels) {
    if (screen_.x <= 0.0f || screen_.y <= 0.0f) screen_ = kFallbackScreen;
    Install();
}

WidgetSystem::~WidgetSystem() = default;

void WidgetSystem::Install() {
    world_.AddServiceAs<UiDrawSource, WidgetDrawSource>(*this);
    world_.AddSystem(Phase::Input, [this] {
        if (const Input* input = world_.TryService<Input>()) Route(input->stepEvents());
    });
    // Widgets are laid out before any start, and again before the starts of a step after a change.
    world_.AddSystem(Phase::BeforeStarts, [this] {
        if (layoutDirty_ || ListsChanged()) RunLayout();
    });
    world_.AddSystem(Phase::EndOfStep, [this] { CapturePoses(); });
}

// ---- canvases ----

Object& WidgetSystem::CreateCanvas(std::string name, CanvasSpace space, int order) {
    Object& root = world_.Create(std::move(name));
    root.Add<Rect>(RectSpec{.size = canvasSize()});
    Canvas& canvas = root.Add<Canvas>(space);
    canvas.order = order;
    Register(canvas);
    canvas.Fit(screen_);
    MarkLayoutDirty();
    return root;
}

void WidgetSystem::Register(Canvas& canvas) {
    for (const CanvasEntry& e : canvases_)
        if (e.canvas.raw() == &canvas && e.canvas.alive()) return;
    canvases_.push_back({Ref<Canvas>(&canvas), nextSequence_++});
    MarkLayoutDirty();
}

void WidgetSystem::DiscoverCanvases() {
    // Canvases on scene roots count even if nobody registered them (a scene built before this service).
    for (Object* root : world_.roots())
        if (Canvas* c = root->TryGet<Canvas>()) Register(*c);
}

std::vector<Canvas*> WidgetSystem::Canvases(CanvasSpace space) {
    return Ordered(space);
}

const std::vector<Canvas*>& WidgetSystem::Ordered(CanvasSpace space) {
    if (canvases_.empty()) DiscoverCanvases();
    std::erase_if(canvases_, [](const CanvasEntry& e) { return !e.canvas.alive(); });
    std::vector<const CanvasEntry*>& entries = orderScratch_;
    entries.clear();
    for (const CanvasEntry& e : canvases_)
        if (e.canvas->space == space) entries.push_back(&e);
    // No two entries share a sequence, so this order is total and a plain sort gives what a stable one
    // would, without the buffer a stable sort allocates.
    std::sort(entries.begin(), entries.end(), [](const CanvasEntry* a, const CanvasEntry* b) {
        return a->canvas->order != b->canvas->order ? a->canvas->order < b->canvas->order
                                                    : a->sequence < b->sequence;
    });
    std::vector<Canvas*>& out = space == CanvasSpace::Screen ? screenOrder_ : worldOrder_;
    out.clear();
    for (const CanvasEntry* e : entries) out.push_back(e->canvas.get());
    return out;
}

// ---- layout ----

void WidgetSystem::RunLayout() {
    lists_.clear();
    DiscoverCanvases();
    for (CanvasSpace space : {CanvasSpace::Screen, CanvasSpace::World})
        for (Canvas* canvas : Ordered(space)) {
            canvas->Fit(screen_);
            LayoutTree(canvas->object());
            CollectLists(canvas->object(), lists_);
        }
    // Setters used by the lists mark the layout again; what they changed has been laid out here.
    layoutDirty_ = false;
    listsCheckedAt_ = kNeverChecked;  // the lists are new: the next look checks them all
}

bool WidgetSystem::ListsChanged() {
    // What a signature covers (the children, their order, which show and which have a layout element)
    // moves the scene's version whenever it changes, and preferred sizes are set through calls that
    // mark the layout: while the version stands, the signatures are the ones checked last.
    const std::uint64_t version = world_.sceneVersion();
    if (version == listsCheckedAt_) return false;
    for (const Ref<ListLayout>& list : lists_)
        if (list && list->Signature() != list->arrangedSignature) return true;
    listsCheckedAt_ = version;
    return false;
}

void WidgetSystem::UpdateLayoutNow() {
    RunLayout();
    for (CanvasSpace space : {CanvasSpace::Screen, CanvasSpace::World})
        for (Canvas* canvas : Ordered(space)) LayOutTexts(canvas->object());
}

// ---- text ----

text::Engine& WidgetSystem::textEngine() {
    return textEngine_ ? *textEngine_ : text::Engine::Instance();
}

}  // namespace engine
