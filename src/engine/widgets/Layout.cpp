/*
 * Sizes and stacks the children of list widgets. LayoutTree walks from a root downwards: each
 * rectangle resolves against its parent, then an enabled list there places its children before the
 * walk enters them. Lengths travel the other way, since PreferredLength and ContentLength call
 * each other through nested fitted lists.
 */
#include "engine/widgets/Layout.h"

#include <cstring>
#include <vector>

#include "engine/widgets/WidgetSystem.h"

namespace engine {

namespace {

int AxisIndex(ListAxis axis) {
    return axis == ListAxis::Horizontal ? 0 : 1;
}

// The ignoreLayout flag counts even on a disabled element, while PreferredLength reads sizes only
// from an enabled one.
bool InList(const Object& child) {
    if (!child.activeSelf() || !child.TryGet<Rect>()) return false;
    const LayoutElement* e = child.TryGet<LayoutElement>();
    return !(e && e->ignoreLayout);
}

void MarkDirty(World& world) {
    if (auto* widgets = world.TryService<WidgetSystem>()) widgets->MarkLayoutDirty();
}

// A list's signature hashes what places its children as FNV-1a hashes bytes: xor, then multiply.
constexpr std::uint64_t kHashStart = 1469598103934665603ull;
constexpr std::uint64_t kHashPrime = 1099511628211ull;

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    return (h ^ v) * kHashPrime;
}

// Hashes the exact bit pattern, so 0.0 and -0.0 count as different values.
std::uint64_t Bits(float f) {
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

}  // namespace

void LayoutElement::SetPreferredHeight(float height) {
    if (height == preferredHeight_) return;
    preferredHeight_ = height;
    MarkDirty(world());
}

// The first source that answers wins: element, fitted list, then present size. A preference of 0
// is a real request; only negatives fall through.
float PreferredLength(const Object& widget, int axis) {
    if (const LayoutElement* e = widget.TryGet<LayoutElement>(); e && e->enabled()) {
        const float wanted = axis == 0 ? e->preferredWidth() : e->preferredHeight();
        if (wanted >= 0.0f) return wanted;
    }
    if (const ListLayout* list = widget.TryGet<ListLayout>();
        list && list->enabled() && list->fitContent && AxisIndex(list->axis) == axis)
        return list->ContentLength();
    if (const Rect* r = widget.TryGet<Rect>()) return r->size()[axis];
    return 0.0f;
}

float ListLayout::ContentLength() const {
    const int a = AxisIndex(axis);
    float length = a == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    int count = 0;
    for (const Object* child : object().children()) {
        if (!InList(*child)) continue;
        length += PreferredLength(*child, a);
        ++count;
    }
    // Gaps lie only between items: three items of 40 with spacing 10 need 120 + 20 = 140, plus
    // padding.
    if (count > 1) length += spacing * float(count - 1);
    return length;
}

void ListLayout::Arrange() {
    Rect* self = object().TryGet<Rect>();
    if (!self) return;
    const int a = AxisIndex(axis);
    if (fitContent) {
        Vec2 size = self->size();
        size[a] = ContentLength();
        // SetSize releases the rectangle from a parent list that placed it and marks the layout
        // dirty, so an unchanged size must not reach it.
        if (size != self->size()) self->SetSize(size);
    }
    const Vec4 b = self->localBounds();  // left, bottom, right, top
    const float innerLeft = b.x + padding.left, innerRight = b.z - padding.right;
    const float innerBottom = b.y + padding.bottom, innerTop = b.w - padding.top;
    float cursor = a == 0 ? innerLeft : innerTop;
    for (Object* child : object().children()) {
        if (!InList(*child)) continue;
        Rect& r = child->Get<Rect>();
        const Vec2 pivot = r.pivot();
        Vec2 size = r.size();
        size[a] = PreferredLength(*child, a);
        Vec2 at;
        if (a == 1) {  // a column, from the top
            if (stretchAcross) size.x = innerRight - innerLeft;
            // With the cursor at 100, height 40 and pivot.y 0.5, the pivot lands at 80; spacing 10
            // then moves the cursor to 50.
            at = {innerLeft + pivot.x * size.x, cursor - (1.0f - pivot.y) * size.y};
            cursor -= size.y + spacing;
        } else {  // a row, from the left, hanging from the top unless stretched
            if (stretchAcross) size.y = innerTop - innerBottom;
            at = {cursor + pivot.x * size.x, innerTop - (1.0f - pivot.y) * size.y};
            cursor += size.x + spacing;
        }
        // Passing this object as the driver makes Rect::Resolve leave the item alone while it
        // stays under this parent.
        r.Place(size, at, &object());  // the layout pass resolves the item's own children next
    }
    arrangedSignature = Signature();
}

std::uint64_t ListLayout::Signature() const {
    std::uint64_t h = kHashStart;
    for (const Object* child : object().children()) {
        // Mixing addresses in child order makes a reordering change the hash too.
        h = Mix(h, reinterpret_cast<std::uintptr_t>(child));
        h = Mix(h, InList(*child) ? 1 : 2);
        if (const LayoutElement* e = child->TryGet<LayoutElement>())
            h = Mix(Mix(h, Bits(e->preferredWidth())), Bits(e->preferredHeight()));
    }
    return h;
}

void LayoutTree(Object& root) {
    // The parent's size must be final first, because children read it as their frame.
    if (Rect* r = root.TryGet<Rect>()) r->Resolve();
    if (ListLayout* list = root.TryGet<ListLayout>(); list && list->enabled()) list->Arrange();
    for (Object* child : root.children()) LayoutTree(*child);
}

}  // namespace engine
