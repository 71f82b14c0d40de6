#include "engine/widgets/TextWidget.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/WidgetSystem.h"

namespace engine {

namespace {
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

void TextWidget::Touch() {
    // A text's preferred size may drive a list around it.
    if (auto* widgets = world().TryService<WidgetSystem>()) widgets->MarkLayoutDirty();
}

void TextWidget::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Touch();
}
void TextWidget::SetFontSize(float size) {
    style_.fontSize = size;
    Touch();
}
void TextWidget::SetAlign(text::Align align) {
    style_.align = align;
}
void TextWidget::SetWrap(bool wrap) {
    style_.wrap = wrap;
    Touch();
}
void TextWidget::SetLineSpacing(float spacing) {
    style_.lineSpacing = spacing;
    Touch();
}
void TextWidget::SetBold(bool bold) {
    style_.bold = bold;
    Touch();
}
void TextWidget::SetVisualOrder(bool on) {
    style_.visualOrder = on;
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
        SameStyle(style_, laidStyle_))
        return layout_;

    text::Engine* engine = nullptr;
    if (auto* widgets = world().TryService<WidgetSystem>()) engine = &widgets->textEngine();
    if (!engine) engine = &text::Engine::Instance();
    layout_ = icon ? engine->LayoutIcon(icon, box, style_) : engine->LayoutText(text_, box, style_);
    laidOut_ = true;
    laidText_ = text_;
    laidStyle_ = style_;
    laidBox_ = box;
    laidIcon_ = icon;
    return layout_;
}

}  // namespace engine
