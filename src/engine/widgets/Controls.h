#pragma once
/// The widgets that answer a finger: buttons, sliders and drag handlers.
///
/// A touch lands on the topmost image (or text) that is touchable and goes to the nearest of these
/// on that widget or above it. The finger then stays with it until it lifts (see WidgetSystem).

#include <functional>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/widgets/ImageWidget.h"
#include "engine/widgets/Rect.h"

namespace engine {

enum class PressFeedback { None = 0, Scale = 1, Tint = 2 };

/// Clicks when a finger that went down on it lifts over it again, unless a scroll view took the drag.
class Button final : public Component {
    ENGINE_COMPONENT(Button)
  public:
    /// Called in order on each click; handlers are added, never replaced.
    std::vector<std::function<void()>> onClick;
    void AddClick(std::function<void()> handler) { onClick.push_back(std::move(handler)); }

    /// Off: still blocks the touch, but neither answers the press nor clicks.
    bool interactable = true;

    /// A press shrinks the button's picture (and its children) about its pivot, or tints its image. Only
    /// the drawing changes: the transform and the image's colour stay what the game wrote.
    PressFeedback feedback = PressFeedback::Scale;
    float pressScale = 0.92f;
    Vec4 pressTint{0.78f, 0.78f, 0.78f, 1.0f};

    bool pressed() const { return pressed_; }
    /// Whether a touch here does anything now: enabled, interactable, and no group above forbids it.
    bool Answers() const;
    /// Runs the click handlers (also what a release over the button does).
    void Click();

  private:
    friend class WidgetSystem;
    bool pressed_ = false;
};

enum class SliderDirection { LeftToRight = 0, BottomToTop = 1 };

/// A value between 0 and 1 shown by a fill and a handle; a finger sets it by where it touches the track.
class Slider final : public Component {
    ENGINE_COMPONENT(Slider)
  public:
    float value() const { return value_; }
    /// Clamped to 0..1; moves the fill and handle and, when the value changes, calls `onValueChanged`.
    void SetValue(float value);

    std::vector<std::function<void(float)>> onValueChanged;
    SliderDirection direction = SliderDirection::LeftToRight;
    bool interactable = true;
    /// Shown from the track's start to the value (anchors are set on it), and placed at the value.
    Ref<Rect> fillRect;
    Ref<Rect> handleRect;

    void Remap(const CloneMap& map) override;
    /// The value a finger at this screen point asks for (the slider's own rectangle is the track).
    float ValueAt(Vec2 screenPoint) const;
    bool Answers() const;

  private:
    void ShowValue();
    float value_ = 0.0f;
};

/// Hands the drags of a finger that went down on this widget to the game (the joystick).
class DragHandler final : public Component {
    ENGINE_COMPONENT(DragHandler)
  public:
    std::function<void(Vec2 screenPos)> onDrag;   // each move, in screen pixels from the bottom left
    std::function<void()> onDragEnd;              // the finger lifted after dragging, even if hidden since
    std::function<void(Vec2 screenPos)> onPress;  // the finger went down (optional)
};

}  // namespace engine
