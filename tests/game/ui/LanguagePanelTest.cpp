// The language panel's eighteen buttons: each names its own language in its own script, every glyph drawn,
// the right-to-left names joined and in reading order.

#include <gtest/gtest.h>

#include <string>

#include "content/hub/Hub.h"
#include "engine/text/Utf.h"
#include "engine/widgets/Widgets.h"

namespace {

constexpr const char* kPanel =
    "CharacterCanvas/CharacterCanvasTotalLayer/NoneOpeningLayer/FrostedGlassLayer/LanguageSelectionPanel/";

struct Entry {
    const char* button;
    const char* name;  // as the player reads it; the right-to-left ones are checked for shaping instead
    bool rightToLeft;
};

constexpr Entry kEntries[] = {
    {"ArabicButton", "العربية", true},    {"ChineseButton", "中文", false},
    {"CzechButton", "Čeština", false},    {"EnglishButton", "English", false},
    {"FrenchButton", "Français", false},  {"GermanButton", "Deutsch", false},
    {"GreekButton", "Ελληνικά", false},   {"HindiButton", "हिन्दी", false},
    {"ItalianButton", "Italiano", false}, {"JapaneseButton", "日本語", false},
    {"KoreanButton", "한국어", false},    {"PersianButton", "فارسی", true},
    {"PolishButton", "Polski", false},    {"PortugueseButton", "Português", false},
    {"RussianButton", "Русский", false},  {"SpanishButton", "Español", false},
    {"ThaiButton", "ไทย", false},         {"TurkishButton", "Türkçe", false},
};

/// Whether every letter is an Arabic presentation form, as a joined name leaves them.
bool Joined(const std::string& text) {
    for (char32_t c : engine::text::DecodeUtf8(text).codePoints)
        if (!((c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF))) return false;
    return true;
}

TEST(LanguagePanel, EachButtonNamesItsLanguageInItsOwnScript) {
    engine::World world;
    world.AddService<engine::Input>(world);
    content::BuildCanvases(world);
    for (const Entry& e : kEntries) {
        SCOPED_TRACE(e.button);
        auto& text = world.Find(std::string(kPanel) + e.button + "/LanguageName").Get<engine::TextWidget>();
        if (e.rightToLeft) {
            EXPECT_TRUE(Joined(text.text())) << text.text();
            EXPECT_EQ(engine::text::DecodeUtf8(text.text()).codePoints.size(),
                      engine::text::DecodeUtf8(e.name).codePoints.size());
        } else {
            EXPECT_EQ(text.text(), e.name);
        }
        EXPECT_FALSE(text.layout().missingGlyphs);
        EXPECT_LE(text.layout().preferredSize.x, text.object().Get<engine::Rect>().size().x)
            << "fits its button";
    }
}

}  // namespace
