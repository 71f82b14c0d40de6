#include "engine/widgets/TextWidget.h"

#include <algorithm>

#include "engine/widgets/Canvas.h"
#include "engine/widgets/WidgetSystem.h"

namespace engine {

namespace {
// A text shrunk to fit comes down in steps this small: a glyph's width follows its size closely, but
// not exactly (hinting), so the first guess is checked and lowered until it fits.
constexpr float kShrinkStep = 0.5f;

text::Style WithSize(text::Style style, float size) {
    style.fontSize = size;
    return style;
}

bool SameStyle(const text::Style& a, const text::Style& b) {
    return a.fontSize == b.fontSize && a.align == b.align && a.wrap == b.wrap &&
           a.lineSpacing == b.lineSpacing && a.bold == b.bold && a.pixelScale == b.pixelScale &&
           a.visualOrder == b.visualOrder;
}
}  // namespace

TextWidget::TextWidget(std::string text, float fontSize, text::Align align) : text_(std::move(text)) {
    style_.fontSize = fontSize;
    style_.align = align;
}

// A new text or style changes nothing the widget layout reads (rectangles, lists and the preferred sizes
// given to them): the text lays itself out again when it is next read, and the rest stays where it is.
void TextWidget::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
}
void TextWidget::SetFontSize(float size) {
    style_.fontSize = size;
}
void TextWidget::SetAlign(text::Align align) {
    style_.align = align;
}
void TextWidget::SetWrap(bool wrap) {
    style_.wrap = wrap;
}
void TextWidget::SetBold(bool bold) {
    style_.bold = bold;
}
void TextWidget::SetVisualOrder(bool on) {
    style_.visualOrder = on;
}
void TextWidget::SetShrinkToFit(float smallest) {
    shrinkToFit_ = smallest;
}
void TextWidget::SetShrinkToFitLines(float smallest) {
    shrinkLines_ = smallest;
}

const text::Layout& TextWidget::layout() {
    // The raster scale is the canvas's, not the widget's own: a panel popping in from scale 0 keeps its
    // glyphs instead of laying out again on every step of the animation.
    const Canvas* canvas = CanvasOf(object());
    style_.pixelScale = canvas ? canvas->pixelScale() : 1.0f;
    if (style_.pixelScale <= 0.0f) style_.pixelScale = 1.0f;
    const Rect* rect = object().TryGet<Rect>();
    const Vec2 box = rect ? glm::max(rect->size() - 2.0f * padding, Vec2{0}) : Vec2{0};
    if (laidOut_ && box == laidBox_ && text_ == laidText_ && icon == laidIcon_ &&
        shrinkToFit_ == laidShrink_ && shrinkLines_ == laidShrinkLines_ && style_.fontSize == laidFontSize_ &&
        SameStyle(style_, WithSize(laidStyle_, style_.fontSize)))
        return layout_;

    text::Engine* engine = nullptr;
    if (auto* widgets = world().TryService<WidgetSystem>()) engine = &widgets->textEngine();
    if (!engine) engine = &text::Engine::Instance();
    text::Style style = style_;
    const auto lay = [&] {
        layout_ = icon ? engine->LayoutIcon(icon, box, style) : engine->LayoutText(text_, box, style);
    };
    lay();
    const float smallest = std::min(shrinkToFit_, style_.fontSize);
    const float width = layout_.preferredSize.x;
    if (shrinkToFit_ > 0.0f && !icon && width > box.x && width > 0.0f) {
        style.fontSize = std::max(smallest, style_.fontSize * box.x / width);
        lay();
        while (style.fontSize > smallest && layout_.preferredSize.x > box.x) {
            style.fontSize = std::max(smallest, style.fontSize - kShrinkStep);
            lay();
        }
    }
    // A smaller size also changes where the lines break, so it steps down from the full size: the
    // largest size whose lines fit is the one kept.
    if (shrinkLines_ > 0.0f && !icon && style_.wrap && layout_.size.y > box.y) {
        const float lowest = std::min(shrinkLines_, style_.fontSize);
        while (style.fontSize > lowest && layout_.size.y > box.y) {
            style.fontSize = std::max(lowest, style.fontSize - kShrinkStep);
            lay();
        }
    }
    laidOut_ = true;
    laidText_ = text_;
    laidStyle_ = style;
    laidFontSize_ = style_.fontSize;
    laidShrink_ = shrinkToFit_;
    laidShrinkLines_ = shrinkLines_;
    laidBox_ = box;
    laidIcon_ = icon;
    return layout_;
}

}  // namespace engine
