#pragma once
/// Shapes right-to-left texts for the interface's left-to-right text widgets, on the hidden widget
/// "ConversionText" of the language panel.
///
/// A text widget wraps its lines itself, left to right. To show Arabic or Persian so that it reads right
/// to left and its first words stand on the first line, the letters are joined into their presentation
/// forms, each paragraph's words are reversed and laid out in the widget (so that it wraps the way the
/// paragraph will be read), and then each wrapped line has its words put back. The widget's width
/// decides where a converted text breaks.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class TextWidget;
}

namespace game {

/// Shapes `source` into `widget` line by line, as described above; an empty source empties the widget.
void FixTextForUI(engine::TextWidget& widget, const std::string& source, bool showTashkeel,
                  bool useHinduNumbers);

class ArabicTextConverter final : public engine::Component {
    ENGINE_COMPONENT(ArabicTextConverter)
  public:
    /// The source of the next conversion.
    std::string Text;
    /// Keep the vowel marks; write digits as Hindu digits. Scene settings.
    bool ShowTashkeel = false;
    bool UseHinduNumbers = false;
    engine::TextWidget* txt = nullptr;

    void Created() override;
    void FixTextForUI();
};

}  // namespace game
