// Every language on the real hub scene, as the language buttons apply it: each text widget of the screen
// canvas and of the world canvas keeps a text where English has one, every glyph is in the fonts, and the
// laid-out text fits its widget's rectangle.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Driver.h"
#include "HalvaneSetup.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/flying/FlyingSystem.h"
#include "game/ui/LanguageTexts.h"
#include "game/ui/Languages.h"

namespace {

/// Steps after applying a language, so the widgets settle; right-to-left ones shape for longer.
constexpr int kSettleSteps = 2;
constexpr int kRightToLeftSettleSteps = 15;
/// How far, in canvas units, a laid-out text may pass its rectangle before it counts as overflowing.
constexpr float kOverflowTolerance = 2.0f;

const char* const kCanvases[] = {"CharacterCanvas", "WorldCanvas"};

struct Play {
    std::ostringstream out;
    playtest::Driver driver{playtest::Options{}, std::make_unique<playtest::HalvaneSetup>()};
    Play() { driver.SetOutput(out); }
    engine::Object& scripts() { return driver.world().Find("Scripts"); }

    void Apply(const game::LanguageInfo& language) {
        scripts().Get<game::Attributes>().languageId = language.id;
        scripts().Get<game::Languages>().SetLanguage(language.id);
        driver.Step(language.writing == game::Writing::RightToLeft ? kRightToLeftSettleSteps : kSettleSteps);
    }

    /// Every text widget of the two canvases, hidden ones too (the panels wait closed), by path.
    std::map<std::string, engine::TextWidget*> TextWidgets() {
        std::map<std::string, engine::TextWidget*> widgets;
        for (const char* canvas : kCanvases)
            for (engine::TextWidget* text : driver.world().Find(canvas).GetInTree<engine::TextWidget>(true))
                widgets[text->object().path()] = text;
        return widgets;
    }
};

std::string Size(engine::Vec2 size) {
    return engine::FormatNumber(size.x) + " x " + engine::FormatNumber(size.y);
}

/// What is wrong with one widget's text in one language, or nothing.
std::vector<std::string> Faults(engine::TextWidget& widget, const std::string& english) {
    std::vector<std::string> faults;
    if (!english.empty() && widget.text().empty())
        faults.push_back("empty where English reads \"" + english + "\"");
    if (widget.text().empty() || widget.icon != 0) return faults;
    const engine::text::Layout& layout = widget.layout();
    if (layout.missingGlyphs) faults.push_back("a glyph missing from the fonts");
    // A text on its own plate keeps its padding free.
    const engine::Vec2 box = widget.object().Get<engine::Rect>().size() - 2.0f * widget.padding;
    const bool wide = layout.size.x > box.x + kOverflowTolerance;
    const bool tall = widget.wrap() && layout.size.y > box.y + kOverflowTolerance;
    if (wide || tall)
        faults.push_back("text " + Size(layout.size) + " overflows its rectangle " + Size(box) +
                         (widget.wrap() ? " (wrapped)" : " (one line)") + " at font size " +
                         engine::FormatNumber(widget.fontSize()));
    return faults;
}

TEST(AllLanguages, EveryWidgetKeepsItsTextHasItsGlyphsAndFitsInEveryLanguage) {
    Play play;
    // A first play, so that the main tutorial's cards carry their texts as well.
    play.driver.Execute("pref FirstTimePlay 1");
    play.driver.Execute("hub");

    play.Apply(*game::LanguageFor(game::kEnglishId));
    std::map<std::string, std::string> english;
    for (const auto& [path, widget] : play.TextWidgets()) english[path] = widget->text();
    ASSERT_GT(english.size(), 50u) << "the hub's canvases should hold the interface's texts";

    for (const game::LanguageInfo& language : game::kLanguages) {
        play.Apply(language);
        for (const auto& [path, widget] : play.TextWidgets())
            for (const std::string& fault : Faults(*widget, english[path]))
                ADD_FAILURE() << language.name << " (" << language.id << ") " << path << ": " << fault
                              << "\n    text: \"" << widget->text() << "\"";
    }
}

/// The carousel shows one set at a time in the same two widgets; each set is brought up as a swipe brings
/// it, and its name and description are checked as the other texts are.
TEST(AllLanguages, EveryWingSetsNameAndDescriptionFitInEveryLanguage) {
    Play play;
    play.driver.Execute("pref MirrorOfFreedomState 1");
    play.driver.Execute("hub");
    auto& flying = play.scripts().Get<game::FlyingSystem>();
    const std::string paths[] = {flying.hud.wingsTitleText->object().path(),
                                 flying.hud.wingsDescriptionText->object().path()};
    constexpr int kWingSets = 6;

    const auto shown = [&](int set) {
        flying.wingSetIndex = set;
        flying.UpdateWingSetInformation();
        play.driver.Step();
        return std::vector<engine::TextWidget*>{flying.hud.wingsTitleText.get(),
                                                flying.hud.wingsDescriptionText.get()};
    };
    play.Apply(*game::LanguageFor(game::kEnglishId));
    std::vector<std::vector<std::string>> english;
    for (int set = 0; set < kWingSets; ++set) {
        std::vector<std::string> texts;
        for (engine::TextWidget* widget : shown(set)) texts.push_back(widget->text());
        ASSERT_FALSE(texts[0].empty() || texts[1].empty()) << "wing set " << set << " has no English text";
        english.push_back(texts);
    }

    for (const game::LanguageInfo& language : game::kLanguages) {
        play.Apply(language);
        for (int set = 0; set < kWingSets; ++set) {
            const std::vector<engine::TextWidget*> widgets = shown(set);
            const std::vector<std::string>& englishTexts = english[static_cast<std::size_t>(set)];
            for (std::size_t i = 0; i < widgets.size(); ++i)
                for (const std::string& fault : Faults(*widgets[i], englishTexts[i]))
                    ADD_FAILURE() << language.name << " (" << language.id << ") wing set " << set << " "
                                  << paths[i] << ": " << fault << "\n    text: \"" << widgets[i]->text()
                                  << "\"";
        }
    }
}

}  // namespace
