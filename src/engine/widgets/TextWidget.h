#pragma once
/// Text in a widget's rectangle: font size, alignment, colour and wrapping, laid out by the text engine.
///
/// The layout happens at once whenever something asks for it (lines, preferred size, drawing) after a
/// change of text, style or rectangle, even while the widget is hidden or at scale 0, so the game can
/// write a text and read its lines in the same step. Glyphs are rasterised at the canvas's pixels per
/// canvas unit, so text stays sharp on a dense screen.

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/text/TextLayout.h"

namespace engine {

class TextWidget final : public Component {
    ENGINE_COMPONENT(TextWidget)
  public:
    TextWidget() = default;
    explicit TextWidget(std::string text, float fontSize = 32.0f,
                        text::Align align = text::Align::MiddleCenter);

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    float fontSize() const { return style_.fontSize; }
    void SetFontSize(float size);
    text::Align align() const { return style_.align; }
    void SetAlign(text::Align align);
    bool wrap() const { return style_.wrap; }
    void SetWrap(bool wrap);
    void SetBold(bool bold);
    /// For text that arrives already in display order (shaped right-to-left text): no reordering.
    void SetVisualOrder(bool on);
    /// Keeps the text on one line of its rectangle's width by laying it out smaller than the font size,
    /// down to `smallest`; a text that fits keeps the font size. 0 turns it off.
    void SetShrinkToFit(float smallest);
    /// For a paragraph: keeps wrapping at the rectangle's width and lays the text out smaller, down to
    /// `smallest`, until its lines fit the rectangle's height. 0 turns it off.
    void SetShrinkToFitLines(float smallest);
    /// The size the text is laid out at: the font size, or less where it is shrunk to fit.
    float shownFontSize() {
        layout();
        return laidStyle_.fontSize;
    }

    Vec4 color{0.141f, 0.204f, 0.302f, 1.0f};  // panel ink
    bool touchable = false;
    /// When set, the widget shows this symbol of the icon font instead of its text (social links).
    char32_t icon = 0;
    /// Canvas units kept free inside the rectangle on the left and right (x) and at the top and bottom
    /// (y): a text drawn on its own plate keeps off the plate's edge.
    Vec2 padding{0.0f};

    /// The layout for the current text, style and rectangle, made now if anything changed.
    const text::Layout& layout();
    const std::vector<text::Line>& lines() { return layout().lines; }
    Vec2 preferredSize() { return layout().preferredSize; }
    /// The style asked for (its pixel scale is the canvas's).
    const text::Style& style() const { return style_; }

  private:
    std::string text_;
    text::Style style_;
    float shrinkToFit_ = 0.0f;
    float shrinkLines_ = 0.0f;
    text::Layout layout_;
    bool laidOut_ = false;
    // What the current layout was made for.
    std::string laidText_;
    text::Style laidStyle_;
    Vec2 laidBox_{-1.0f};
    char32_t laidIcon_ = 0;
    float laidShrink_ = 0.0f;
    float laidShrinkLines_ = 0.0f;
    float laidFontSize_ = 0.0f;  // the size asked for; laidStyle_ holds the size laid out at
};

}  // namespace engine
