#include <gtest/gtest.h>

#include <string_view>

#include "game/ui/LanguageTexts.h"

namespace game {
namespace {

TEST(LanguageTexts, EveryWrittenLanguageFillsEveryText) {
    int written = 0;
    for (const LanguageInfo& language : kLanguages) {
        const LanguageTexts* texts = TextsFor(language.id);
        ASSERT_NE(texts, nullptr) << language.name;
        ++written;
        for (std::size_t i = 0; i < kAllTexts.size(); ++i)
            EXPECT_FALSE((texts->*kAllTexts[i].text).value.empty())
                << language.name << ": text " << i << " of the table is empty";
    }
    EXPECT_EQ(written, 18);
    EXPECT_NE(TextsFor(kEnglishId), nullptr);
    for (int id : {0, 19, -4}) EXPECT_EQ(TextsFor(id), nullptr) << id;
}

// Applying a language makes 100 text writes after the heading picture. Five of them copy an earlier text,
// the third shop price reuses one of the other two by edition, and the magnet offer needs three texts.
TEST(LanguageTexts, OneTextPerWriteThatIsNotACopy) {
    constexpr std::size_t kWrittenRows = 100, kCopies = 5, kReusedPrice = 1, kExtraMagnetTexts = 2;
    EXPECT_EQ(kAllTexts.size(), kWrittenRows - kCopies - kReusedPrice + kExtraMagnetTexts);
}

// Texts whose exact characters an editor or a conversion could easily spoil.
TEST(LanguageTexts, EnglishKeepsItsTextsAsTheyStand) {
    const LanguageTexts& english = *TextsFor(kEnglishId);
    struct Case {
        LanguageTexts::Text LanguageTexts::*text;
        std::string_view expected;
    };
    const Case cases[] = {
        {&LanguageTexts::purchaseProcessing, "Processing\u2026"},  // one ellipsis character
        {&LanguageTexts::tutorialText1,
         "Welcome to the halvane, this is the largest salt flat in the world! "},
        {&LanguageTexts::tutorialText19,
         "You can upgrade your skills, they helps you get rid of negative energy."},
        {&LanguageTexts::tutorialText20, "Congratulations ,the main tutorial is over. Good luck."},
        {&LanguageTexts::mirrorOfFreedom, "Zevire di Vuvovaz"},
        {&LanguageTexts::noInternetConnection, "No Internet connection"},
        {&LanguageTexts::mysteriousProtectionDescription,
         "Within a certain range, add a force to bounce negative energy. Only available for static negative "
         "energy."},
    };
    for (const Case& c : cases) EXPECT_EQ((english.*c.text).value, c.expected);
}

TEST(LanguageTexts, HeadingScaleGoesByLanguageAndScreenShape) {
    struct Case {
        int id;
        float aspect;
        std::optional<float> scale;
    };
    const Case cases[] = {
        {4, 16.0f / 9, std::nullopt},          // English keeps the picture's own size
        {6, 4.0f / 3, kReducedHeadingScale},   // German is reduced on any screen
        {7, 16.0f / 9, kReducedHeadingScale},  // Greek on a wide screen
        {7, 4.0f / 3, kNarrowScreenHeadingScale},
        {7, kWideScreenAspect, kNarrowScreenHeadingScale},  // only above the bound counts as wide
    };
    for (const Case& c : cases) EXPECT_EQ(HeadingScaleFor(*LanguageFor(c.id), c.aspect), c.scale) << c.id;
    EXPECT_EQ(LanguageFor(0), nullptr);
    EXPECT_EQ(LanguageFor(19), nullptr);
}

}  // namespace
}  // namespace game
