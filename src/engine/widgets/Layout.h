#pragma once
/// Lists of widgets: a preferred size per item, and a group that stacks its children in a row or column.
///
/// Layout runs before the first starts, again whenever a preferred size, a list's membership or an
/// item's visibility changes, and at once on request (WidgetSystem::UpdateLayoutNow). A list places its
/// active children itself; everything else hangs from its anchors (see Rect).

#include <cstdint>

#include "engine/scene/Scene.h"
#include "engine/widgets/Rect.h"

namespace engine {

/// The size a widget asks of the list it is in; a negative value asks for nothing (its own size counts).
class LayoutElement final : public Component {
    ENGINE_COMPONENT(LayoutElement)
  public:
    LayoutElement() = default;
    LayoutElement(float preferredWidth, float preferredHeight)
        : preferredWidth_(preferredWidth), preferredHeight_(preferredHeight) {}

    float preferredWidth() const { return preferredWidth_; }
    float preferredHeight() const { return preferredHeight_; }
    void SetPreferredHeight(float height);
    /// Left out of its list (and placed by its own anchors). The lists look again at the next change to
    /// the scene (an object made, shown, hidden or moved in the tree): set it when making the item.
    bool ignoreLayout = false;

  private:
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
};

enum class ListAxis { Horizontal = 0, Vertical = 1 };

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

/// Stacks the active children left to right or top to bottom.
class ListLayout final : public Component {
    ENGINE_COMPONENT(ListLayout)
  public:
    ListLayout() = default;
    explicit ListLayout(ListAxis axis, float spacing = 0.0f) : axis(axis), spacing(spacing) {}

    ListAxis axis = ListAxis::Vertical;
    float spacing = 0.0f;
    Padding padding;
    /// Children take the list's full inner width (of a column) or height (of a row).
    bool stretchAcross = true;
    /// The list's own length along its axis follows its content (the content of a scroll view).
    bool fitContent = false;

    /// The length the children need along the axis, padding included.
    float ContentLength() const;
    /// Places the children (and sizes the list first when it fits its content).
    void Arrange();
    /// Changes whenever membership, visibility or a preferred size of the children changes.
    std::uint64_t Signature() const;
    std::uint64_t arrangedSignature = 0;
};

/// What a widget asks for along an axis (0 across, 1 up): its layout element's preference, a fitted
/// list's content length, or its present size.
float PreferredLength(const Object& widget, int axis);

/// Resolves every rectangle at and below `root` and arranges the lists there, top down.
void LayoutTree(Object& root);

}  // namespace engine
