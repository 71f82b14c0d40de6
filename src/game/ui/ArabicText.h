#pragma once
/// Shapes its own text widget in place while Arabic or Persian is active.
///
/// A right-to-left application writes some texts raw into their widgets. The component on such a widget
/// takes the raw text once per application, shapes it as the converter does (letters joined, lines in
/// display order, first words on the first line), and shapes it again from that source whenever what
/// the wrapping depends on changes: the source, the font size, its rectangle, the screen, an ancestor's
/// layout. The three skill descriptions are handed back to `Languages` once shaped, and the component on
/// "WingsDescriptionRightToLeftText" composes the six final wing descriptions.

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Rect;
class TextWidget;
class Transform;
}  // namespace engine

namespace game {

class Attributes;
class Languages;
class Skills;

class ArabicText final : public engine::Component {
    ENGINE_COMPONENT(ArabicText)
  public:
    ArabicText();

    Attributes* attributes = nullptr;
    Skills* skills = nullptr;
    Languages* languages = nullptr;
    /// The raw source last taken.
    std::string Text;
    /// An entry widget whose text is the source each frame, when the scene links one.
    engine::TextWidget* RefrenceInput = nullptr;
    bool ShowTashkeel = false;
    bool UseHinduNumbers = false;
    engine::TextWidget* txt = nullptr;
    engine::Rect* rectTransform = nullptr;
    engine::Transform* parentTransform = nullptr;

    // What the widget was last shaped for.
    std::optional<std::string> OldText;
    float OldFontSize = 0.0f;
    engine::Vec2 OldDeltaSize{0.0f};
    bool OldEnabled = false;
    engine::Vec2 OldScreenRect{0.0f};
    /// The rectangles of all its ancestors, nearest first.
    std::vector<engine::Rect*> OldRectTransformParents;

    /// Taken its raw text since the last right-to-left application.
    bool getOriginalTextContent = false;

    void Created() override;
    void Started() override;
    void Step() override;
    void FixTextForUI();

  private:
    void ComposeWingDescriptions();
    void TakeOriginalText();
    void KeepShape();
    bool NeedsShaping();
    engine::Vec2 ScreenSize() const;

    /// The application whose raw text was taken: each new one is taken again.
    int takenApplication_ = -1;
};

}  // namespace game
