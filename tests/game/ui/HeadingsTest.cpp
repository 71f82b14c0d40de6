// The title picture of each language on the real game: the stored language chooses it at launch, with that
// language's scale, every title stands the same size on screen, and a later choice leaves it alone.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include <unistd.h>

#include "Driver.h"
#include "HalvaneSetup.h"
#include "engine/particles/WorldSprite.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Tween.h"
#include "game/ui/CharacterCanvas.h"

namespace {

struct Heading {
    int language;
    const char* holder;
    const char* picture;
    float wideScale;    // on a 16:9 screen
    float narrowScale;  // on a 4:3 screen
};

constexpr Heading kHeadings[] = {
    {1, "Sprites/ArabicHeadingSprite", "heading-arabic", 1.0f, 1.0f},
    {2, "Sprites/ChineseHeadingSprite", "heading-chinese", 1.0f, 1.0f},
    {3, "Sprites/CzechHeadingSprite", "heading-czech", 0.8f, 0.8f},
    {4, "Sprites/EnglishHeadingSprite", "heading-english", 1.0f, 1.0f},
    {5, "Sprites/FrenchHeadingSprite", "heading-french", 0.8f, 0.8f},
    {6, "Sprites/GermanHeadingSprite", "heading-german", 0.8f, 0.8f},
    {7, "Sprites/GreekHeadingSprite", "heading-greek", 0.8f, 0.7f},
    {8, "Sprites/HindiHeadingSprite", "heading-hindi", 1.0f, 1.0f},
    {9, "Sprites/ItalianHeadingSprite", "heading-italian", 0.8f, 0.8f},
    {10, "Sprites/JapaneseHeadingSprite", "heading-japanese", 1.0f, 1.0f},
    {11, "Sprites/KoreanHeadingSprite", "heading-korean", 1.0f, 1.0f},
    {12, "Sprites/PersianHeadingSprite", "heading-persian", 1.0f, 1.0f},
    {13, "Sprites/PolishHeadingSprite", "heading-polish", 0.8f, 0.8f},
    {14, "Sprites/PortugueseHeadingSprite", "heading-portuguese", 0.8f, 0.8f},
    {15, "Sprites/RussianHeadingSprite", "heading-russian", 0.8f, 0.8f},
    {16, "Sprites/SpanishHeadingSprite", "heading-spanish", 0.8f, 0.8f},
    {17, "Sprites/ThaiHeadingSprite", "heading-thai", 0.8f, 0.8f},
    {18, "Sprites/TurkishHeadingSprite", "heading-turkish", 0.8f, 0.8f},
};

// The title's size on screen, in canvas units, whatever the language.
constexpr float kShownWidth = 960;
constexpr float kShownHeight = 288;

struct Launched {
    std::ostringstream out;
    playtest::Driver driver;
    /// A language of 0 launches with what the store already holds.
    Launched(int language, int width, const std::string& store = {})
        : driver(Options(width, store), std::make_unique<playtest::HalvaneSetup>()) {
        driver.SetOutput(out);
        if (language) driver.Execute("pref LanguageId " + std::to_string(language));
        driver.Execute("wait 1");  // the stored language is applied half a second into the splash
    }
    static playtest::Options Options(int width, const std::string& store) {
        playtest::Options o;
        o.width = width;
        o.store = store;
        return o;
    }
    engine::World& world() { return driver.world(); }
    game::CharacterCanvas& canvas() { return world().Find("Scripts").Get<game::CharacterCanvas>(); }
};

TEST(Headings, TheStoredLanguageShowsItsOwnTitleAtItsScale) {
    for (const Heading& h : kHeadings) {
        for (const auto& [width, scale] : {std::pair{1366, h.wideScale}, std::pair{1024, h.narrowScale}}) {
            SCOPED_TRACE(testing::Message() << "language " << h.language << " at " << width << "x768");
            Launched game(h.language, width);
            const engine::Object* holder = game.world().TryFind(h.holder);
            ASSERT_NE(holder, nullptr);
            const auto& picture = holder->Get<engine::WorldSprite>().look.sprite;
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->name, h.picture);

            const engine::ImageWidget& heading = *game.canvas().heading;
            EXPECT_EQ(heading.sprite, picture);
            EXPECT_FLOAT_EQ(heading.transform().localScale().x, scale);
            EXPECT_FLOAT_EQ(heading.transform().localScale().y, scale);
            EXPECT_FLOAT_EQ(heading.transform().localScale().z, scale);
            // Shown at its own size, then scaled: the pictures are baked so that each title comes out the
            // same size on a wide screen.
            const engine::Vec2 size = heading.object().Get<engine::Rect>().size();
            EXPECT_EQ(size, engine::Vec2(float(picture->width), float(picture->height)));
            if (width == 1366) {
                EXPECT_NEAR(size.x * scale, kShownWidth, 1.0f);
                EXPECT_NEAR(size.y * scale, kShownHeight, 1.0f);
            }
        }
    }
}

TEST(Headings, ALanguageChosenLaterLeavesTheTitleUntilTheNextLaunch) {
    const std::string store =
        (std::filesystem::temp_directory_path() / ("heading-store-" + std::to_string(getpid()) + ".db"))
            .string();
    std::filesystem::remove(store);
    {
        Launched game(15, 1366, store);
        const auto russian = game.canvas().heading->sprite;
        game.driver.Execute("hub");  // the language panel is reached from the hub only
        game.world().Find("Scripts").Get<game::Tween>().SelectLanguage(10);
        game.driver.Execute("wait 1");
        EXPECT_EQ(game.canvas().heading->sprite, russian);
        EXPECT_FLOAT_EQ(game.canvas().heading->transform().localScale().x, 0.8f);
    }
    Launched relaunched(0, 1366, store);
    EXPECT_EQ(relaunched.canvas().heading->sprite->name, "heading-japanese");
    EXPECT_FLOAT_EQ(relaunched.canvas().heading->transform().localScale().x, 1.0f);
    std::filesystem::remove(store);
}

}  // namespace
