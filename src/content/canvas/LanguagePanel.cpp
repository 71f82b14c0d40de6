// The language panel on its frosted-glass layer: a title and eighteen buttons, each naming its language in
// its own script. The layer also holds the hidden text the right-to-left routine measures lines in.

#include "content/canvas/Builders.h"
#include "game/ui/LanguageTexts.h"

namespace content::canvas {

using namespace engine;

namespace {

constexpr Vec2 kPanel{940, 640};
constexpr int kColumns = 3;
constexpr Vec2 kButton{264, 72};
constexpr Vec2 kStep{288, 84};
constexpr float kFirstRowY = 180;
// The title is the same in every language: the player has not chosen one yet.
constexpr const char* kTitle = "What is your language ?";

// In the order of the language ids.
constexpr const char* kButtonNames[] = {
    "ArabicButton", "ChineseButton",    "CzechButton",   "EnglishButton",  "FrenchButton", "GermanButton",
    "GreekButton",  "HindiButton",      "ItalianButton", "JapaneseButton", "KoreanButton", "PersianButton",
    "PolishButton", "PortugueseButton", "RussianButton", "SpanishButton",  "ThaiButton",   "TurkishButton",
};
static_assert(std::size(kButtonNames) == game::kLanguages.size());

}  // namespace

void BuildLanguagePanel(Kit& kit, Object& noneOpening) {
    Object& layer = Layer(noneOpening, "FrostedGlassLayer");

    // Invisible, and as wide as the descriptions it lays out lines for.
    Object& localization = Layer(layer, "Localization");
    Object& conversion = Label(localization, "ConversionText", Centre({752, 96}), 24, text::Align::UpperLeft);
    conversion.Get<TextWidget>().color = kClear;
    // The right-to-left wing descriptions are composed and shaped here, at the size the wing selection
    // shows them (as wide; tall enough for the longest), so that they are ready before a flight is chosen.
    Object& wings = Label(localization, "WingsDescriptionRightToLeftText", Centre({380, 480}), 24,
                          text::Align::UpperRight);
    wings.Get<TextWidget>().color = kClear;
    wings.Get<TextWidget>().SetVisualOrder(true);

    Object& panel = Panel(kit, layer, "LanguageSelectionPanel", Centre(kPanel));
    panel.Add<Group>(1.0f);
    Label(panel, "LanguageSelectionTitle", Centre({kPanel.x - 96, 72}, {0, kPanel.y / 2 - 64}), 34,
          text::Align::MiddleCenter, kTitle)
        .Get<TextWidget>()
        .SetBold(true);
    for (std::size_t i = 0; i < game::kLanguages.size(); ++i) {
        const auto& language = game::kLanguages[i];
        const std::size_t row = i / kColumns, column = i % kColumns;
        const float x = (float(column) - (kColumns - 1) / 2.0f) * kStep.x;
        const float y = kFirstRowY - float(row) * kStep.y;
        Object& button = PlateButton(kit, panel, kButtonNames[i], Centre(kButton, {x, y - 20}));
        Object& name =
            Label(button, "LanguageName", Fill(8), 28, text::Align::MiddleCenter, std::string(language.name));
        // Arabic and Persian names are joined and ordered here, as the game's own texts arrive.
        if (language.writing == game::Writing::RightToLeft) {
            auto& text = name.Get<TextWidget>();
            text.SetText(text::ShapeArabic(std::string(language.name), {.vowelMarks = true}));
            text.SetVisualOrder(true);
        }
    }
}

}  // namespace content::canvas
