#pragma once
/// A picture filling a widget's rectangle: a sprite (or plain colour) with a tint, an optional fill that
/// reveals part of it (bars, hourglasses, timers), nine-slice borders for panels, and aspect keeping.
///
/// Images are what touches land on: a `touchable` image takes the touch at its rectangle,
/// whatever its opacity, and hands it to the nearest button, slider, drag handler or scroll view above.

#include <memory>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"

namespace engine {

enum class FillMethod { None = 0, Horizontal = 1, Vertical = 2, Radial = 3 };

class ImageWidget final : public Component {
    ENGINE_COMPONENT(ImageWidget)
  public:
    ImageWidget() = default;
    explicit ImageWidget(std::shared_ptr<Sprite> sprite, Vec4 color = Vec4{1})
        : sprite(std::move(sprite)), color(color) {}

    std::shared_ptr<Sprite> sprite;  // null draws a plain rectangle of `color`
    Vec4 color{1.0f};                // straight RGBA multiplied onto the sprite

    FillMethod fill = FillMethod::None;
    /// Horizontal fills grow from the left (from the right when set), vertical ones from the bottom (from
    /// the top), radial ones clockwise from the top (counter-clockwise).
    bool fillFromEnd = false;
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = glm::clamp(amount, 0.0f, 1.0f); }

    /// Draws the sprite's border (pixels) at `sliceScale` canvas units per pixel and stretches only the
    /// middle.
    bool sliced = false;
    float sliceScale = 1.0f;
    /// Fits the sprite inside the rectangle keeping its proportions, centred on the rectangle's middle.
    bool preserveAspect = false;
    bool touchable = true;

  private:
    float fillAmount_ = 1.0f;
};

/// Appends the image's quads for the rectangle `bounds` (left, bottom, right, top, in the widget's own
/// units), with corners mapped by `toList` and `color` already multiplied by tint and opacity.
void AppendImage(UiDrawList& out, const ImageWidget& image, Vec4 bounds, const Mat4& toList, Vec4 color,
                 const Vec4* clip);

}  // namespace engine
