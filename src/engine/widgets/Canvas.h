#pragma once
/// The root of a tree of widgets, and the small components that shape how a subtree is seen and touched.
///
/// A screen canvas is a root object that the widget system places at the screen's centre and scales by
/// screen height / 768, so its children work in canvas units (768 high, 1366 wide at 16:9) and their
/// world positions come out in screen pixels from the bottom left. A world canvas is posed by whoever
/// places it; its widgets are drawn in the world and take no touches.

#include "engine/widgets/Rect.h"

namespace engine {

enum class CanvasSpace { Screen = 0, World = 1 };

class Canvas final : public Component {
    ENGINE_COMPONENT(Canvas)
  public:
    static constexpr float kHeight = 768.0f;

    Canvas() = default;
    explicit Canvas(CanvasSpace space) : space(space) {}

    CanvasSpace space = CanvasSpace::Screen;
    /// Canvases draw and take touches in this order (higher on top); equal orders keep creation order.
    int order = 0;
    /// For a world canvas: the pixels per canvas unit at which its text is rasterised.
    float worldTextPixelScale = 2.0f;

    void Created() override;
    /// Screen pixels per canvas unit (the text raster scale of a world canvas).
    float pixelScale() const;
    /// Places a screen canvas's root for a screen of this many pixels.
    void Fit(Vec2 screenPixels);
};

/// Opacity for a widget and everything below it (multiplied down the tree), and whether that subtree
/// answers touches. Opacity 0 hides the picture but still takes touches, unless `blocksTouches` is off.
class Group final : public Component {
    ENGINE_COMPONENT(Group)
  public:
    Group() = default;
    explicit Group(float opacity) { SetOpacity(opacity); }

    float opacity() const { return opacity_; }
    /// Clamped to 0..1 as it is written.
    void SetOpacity(float opacity) { opacity_ = glm::clamp(opacity, 0.0f, 1.0f); }

    /// Off: buttons, sliders and scroll views below still block touches but do not react.
    bool interactable = true;
    /// Off: touches pass through this subtree to whatever lies beneath.
    bool blocksTouches = true;

    /// Below this opacity the subtree is drawn as gone; above it, the drawn opacity rises from 0 to 1. Two
    /// groups cross-faded over one spot with it at one half take turns: the one fading out has gone before
    /// the other shows, instead of both showing through each other at half strength. The opacity itself,
    /// for touches and for whoever reads it, is what was written.
    float drawnFrom = 0.0f;
    float drawnOpacity() const {
        return drawnFrom <= 0.0f ? opacity_
                                 : glm::clamp((opacity_ - drawnFrom) / (1.0f - drawnFrom), 0.0f, 1.0f);
    }

  private:
    float opacity_ = 1.0f;
};

/// Clips the widgets below to this widget's rectangle, for drawing and for touches.
class Mask final : public Component {
    ENGINE_COMPONENT(Mask)
  public:
    /// Whether the mask's own image is drawn (it takes touches either way).
    bool showGraphic = true;
};

/// The canvas a widget belongs to (the nearest one above it, itself included), or null.
Canvas* CanvasOf(const Object& widget);
/// The product of the opacities of the live groups on the widget and above it.
float EffectiveOpacity(const Object& widget);
/// False when a live group on the widget or above it is not interactable.
bool Interactable(const Object& widget);

}  // namespace engine
