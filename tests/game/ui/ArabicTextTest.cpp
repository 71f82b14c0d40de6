// The right-to-left shapers on the real hub, and a language chosen at the Mirror of Language: shown at
// once and still there after a relaunch.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "Driver.h"
#include "HalvaneSetup.h"
#include "engine/scene/World.h"
#include "engine/text/Utf.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/hub/HubMirrors.h"
#include "game/ui/CharacterCanvas.h"
#include "game/ui/LanguageTexts.h"
#include "game/ui/Languages.h"

namespace {

constexpr int kArabic = 1;
constexpr int kGerman = 6;
constexpr int kPersian = 12;

struct Play {
    std::ostringstream out;
    playtest::Driver driver;
    explicit Play(const std::string& store = {})
        : driver(Options(store), std::make_unique<playtest::HalvaneSetup>()) {
        driver.SetOutput(out);
        // A player past the first play's tutorial.
        driver.Execute("pref FirstTimePlay 0");
    }
    static playtest::Options Options(const std::string& store) {
        playtest::Options o;
        o.store = store;
        return o;
    }
    engine::Object& scripts() { return driver.world().Find("Scripts"); }
    game::Attributes& attributes() { return scripts().Get<game::Attributes>(); }
    game::Languages& languages() { return scripts().Get<game::Languages>(); }
    game::CharacterCanvas& canvas() { return scripts().Get<game::CharacterCanvas>(); }
    void Apply(int id) {
        attributes().languageId = id;
        languages().SetLanguage(id);
        driver.Execute("wait 1");
    }
};

/// Whether a text holds Arabic letters in their joined presentation forms, as shaping leaves them.
bool Shaped(const std::string& text) {
    for (char32_t c : engine::text::DecodeUtf8(text).codePoints)
        if ((c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF)) return true;
    return false;
}

/// The texts that right-to-left shapers hand back: the skill descriptions and the wing descriptions.
std::vector<std::string> HandedBack(game::Languages& l) {
    return {l.mysteriousProtectionDescriptionString,
            l.energyTransformDescriptionString,
            l.negativeEnergyImmunityDescriptionString,
            l.wingsOfTransmutationFinalDescription,
            l.wingsOfPeaceFinalDescription,
            l.wingsOfDivinityFinalDescription};
}

// Fault: a shaper took its raw text once per right-to-left stretch, so after Arabic a choice of Persian
// left the Arabic descriptions in place and the Persian ones unshaped in their widgets.
TEST(RightToLeftText, EachRightToLeftChoiceIsShapedAfreshEvenStraightAfterTheOther) {
    Play fresh;
    fresh.driver.Execute("hub");
    fresh.Apply(kPersian);
    const std::vector<std::string> persian = HandedBack(fresh.languages());
    for (const std::string& text : persian) {
        ASSERT_FALSE(text.empty());
        EXPECT_TRUE(Shaped(text)) << text;
    }

    Play play;
    play.driver.Execute("hub");
    play.Apply(kArabic);
    const std::vector<std::string> arabic = HandedBack(play.languages());
    play.Apply(kPersian);
    EXPECT_EQ(HandedBack(play.languages()), persian);
    EXPECT_NE(arabic, persian);
    EXPECT_EQ(play.canvas().mystriousProtectionDescriptionRightToLeftText->text(), persian[0]);
    play.Apply(kArabic);  // and back, within the same five seconds
    EXPECT_EQ(HandedBack(play.languages()), arabic);
}

TEST(RightToLeftText, AShapedWidgetIsShapedAgainWhenItsWidthChanges) {
    Play play;
    play.driver.Execute("hub");
    play.Apply(kPersian);
    engine::TextWidget& widget = *play.canvas().mystriousProtectionDescriptionRightToLeftText;
    const std::string wide = widget.text();
    engine::Rect& rect = widget.object().Get<engine::Rect>();
    rect.SetSize({rect.size().x / 2, rect.size().y});
    play.driver.Step(2);
    const std::string narrow = widget.text();
    EXPECT_GT(std::count(narrow.begin(), narrow.end(), '\n'), std::count(wide.begin(), wide.end(), '\n'));
}

TEST(Languages, AChoiceAtTheMirrorOfLanguageShowsAtOnceAndStaysAfterARelaunch) {
    const std::string store =
        (std::filesystem::temp_directory_path() / ("language-store-" + std::to_string(getpid()) + ".db"))
            .string();
    std::filesystem::remove(store);
    const game::LanguageTexts& german = *game::TextsFor(kGerman);
    const auto shows = [&](Play& play) {
        EXPECT_EQ(play.attributes().languageId, kGerman);
        EXPECT_EQ(play.canvas().pathFindingPanelTitle->text(), german.pathFindingPanelTitle.value);
        EXPECT_NE(play.canvas().mysteriousProtectionText->text().find(german.mysteriousProtection.value),
                  std::string::npos)
            << play.canvas().mysteriousProtectionText->text();
        EXPECT_EQ(play.languages().mysteriousProtectionDescriptionString,
                  german.mysteriousProtectionDescription.value);
    };
    {
        Play play(store);
        play.driver.Execute("hub");
        const engine::Vec3 mirror =
            play.driver.world().Find("Mirrors/MirrorOfLanguage").transform().position();
        play.driver.Execute("put " + std::to_string(mirror.x) + " 0 " + std::to_string(mirror.z - 4.5f));
        play.driver.Execute("step 2");
        try {
            play.driver.Execute("walk " + std::to_string(mirror.x) + " " + std::to_string(mirror.z - 1.0f));
        } catch (const playtest::CommandError&) {
            // The mirror took her in before she reached the point.
        }
        play.driver.Execute("until gameState " + std::to_string(int(game::GameState::LanguagePanel)) + " 5");
        play.driver.Execute("wait 1");
        play.driver.Execute("tap GermanButton");
        play.driver.Execute("step 1");
        shows(play);
        // The fountains' banner says in the new language that they are open.
        auto& fountains =
            play.driver.world().Find("Mirrors/MirrorOfPurification").Get<game::MirrorOfPurification>();
        EXPECT_EQ(fountains.availableString, german.available.value);
        ASSERT_TRUE(fountains.bannerProgressText);
        EXPECT_EQ(fountains.bannerProgressText->text(), german.available.value);
        play.driver.Execute("wait 3");
    }
    Play relaunched(store);
    relaunched.driver.Execute("hub");
    shows(relaunched);
    std::filesystem::remove(store);
}

}  // namespace
