#pragma once
/// The game's texts in one language, and what goes by a language's id alone.
///
/// Every language fills the same `LanguageTexts`: one named text for each thing the interface shows, in the
/// order a language is applied. A language file gives them with designated initialisers, and a `Text` has no
/// empty default, so a file that leaves a text out, misspells its name or puts it out of order does not
/// compile. `kAllTexts` lists the members in that order together with what a right-to-left language does
/// with each and when it is written, so applying a language is one walk down that table.
///
/// Some screen texts are no members because they repeat one already written: the shop's two unlock items
/// show their mirror's name, and three tutorial steps repeat `positiveEnergy`, `priceFree` and
/// `yourCharacter`. The magnet offer and the shop prices are picked from their variants by edition and by
/// the magnet's state.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

struct LanguageTexts {
    /// A text of the program; only a literal makes one, and there is no default.
    struct Text {
        consteval Text(const char* literal) : value(literal) {}
        std::string_view value;
    };

    // Title screen, hub panels and banners.
    Text subheading;              // title screen: the tap prompt under the heading
    Text pathFindingPanelTitle;   // path-finding panel: its question
    Text vaveroRoZavizadedovoz;   // path-finding panel entry, then that mirror's banner
    Text zevoraDuVuzovoro;        // path-finding panel entry and banner; the shop's unlock item copies it
    Text mirrorOfPurification;    // path-finding panel entry and banner
    Text mirrorOfTrade;           // path-finding panel entry and banner
    Text mirrorOfFreedom;         // path-finding panel entry and banner; the shop's unlock item copies it
    Text mirrorOfContact;         // path-finding panel entry and banner
    Text mirrorOfLanguage;        // path-finding panel entry and banner
    Text multiContentPanelTitle;  // multi-content panel title; also kept as the contact-us title
    Text available;               // purification mirror's banner when it can be used
    Text comingSoon;              // kept for a coming feature; nothing shows it yet
    Text dailyRewards;            // multi-content panel title
    Text settings;                // multi-content panel title
    Text magnet;                  // multi-content panel title

    // Magnet panel: the offer is chosen by edition and connection, the finished text wins over it.
    Text collectingFinished;    // magnet panel once the energy is collected or none is left
    Text magnetWatchAdvert;     // magnet panel offer in the edition with adverts
    Text magnetUseMagnet;       // magnet panel offer in the other editions
    Text noInternetConnection;  // second line under the advert offer when offline

    // Shop and energy words.
    Text shop;                       // multi-content panel title
    Text positiveEnergy;             // energy word; the main tutorial's third step copies it
    Text mediumPositiveEnergy;       // guided tutorial label
    Text largePositiveEnergy;        // guided tutorial label
    Text negativeEnergy;             // guided tutorial label
    Text positiveEnergy30ItemTitle;  // shop: title of the 30-energy item; right to left, only the word
    Text priceAd;                    // shop price of an item paid by watching an advert
    Text priceFree;                  // shop price of a free item; the tutorial's buy step copies it
    Text purchaseProcessing;         // shop message while a purchase runs
    Text purchaseFailed;             // shop message when a purchase fails

    // Skills panel.
    Text skills;                // multi-content panel title
    Text unavailable;           // skills panel: a skill not yet bought
    Text unlock;                // skills panel button; the boss-level condition
    Text yourCharacter;         // skills panel and boss-level condition; the twin lesson's sign copies it
    Text nextUpgrade;           // skills panel
    Text range;                 // skills panel value label
    Text recoveryTime;          // skills panel value label
    Text duration;              // skills panel value label
    Text mysteriousProtection;  // skills panel: skill name
    Text mysteriousProtectionDescription;    // skills panel: that skill's description
    Text energyTransform;                    // skills panel: skill name
    Text energyTransformDescription;         // skills panel: that skill's description
    Text negativeEnergyImmunity;             // skills panel: skill name
    Text negativeEnergyImmunityDescription;  // skills panel: that skill's description

    // Wing selection of the flying levels. The description parts are composed into each set's
    // final description: one hyphenated paragraph per part, the larger sets with their percentages.
    Text wingsOfTransmutation;              // wing selection: wing set name
    Text wingsOfPeace;                      // wing selection: wing set name
    Text wingsOfAgility;                    // wing selection: wing set name
    Text wingsOfPowerfulness;               // wing selection: wing set name
    Text wingsOfEternality;                 // wing selection: wing set name
    Text wingsOfDivinity;                   // wing selection: wing set name
    Text wingsOfTransmutationDescription;   // wing description part: its own line
    Text wingsOfPeaceDescription1;          // wing description part: first line
    Text wingsOfPeaceDescription2;          // wing description part: second line
    Text wingsOfAgilityDescription;         // wing description part: first line
    Text airflowResistanceDescription;      // wing description part: the airflow line of the four larger sets
    Text largerBatteryCapacityDescription;  // wing description part: the battery line of the four larger sets
    Text wingsOfPowerfulnessDescription;    // wing description part: first line
    Text wingsOfEternalityDescription;      // wing description part: first line
    Text wingsOfDivinityDescription;        // wing description part: first line

    // Levels.
    Text level;                     // level titles of the opening banner and the pause and finish panels
    Text remainingTimeRewardTitle;  // finish panel: title of the reward for time left
    Text bestRecord;                // level results: the best-record line

    // Main tutorial. The third step copies `positiveEnergy`, the seventeenth copies `priceFree`.
    Text tutorialText1;   // main tutorial: welcome
    Text tutorialText2;   // main tutorial: the joystick
    Text tutorialText4;   // main tutorial: first energy
    Text tutorialText5;   // main tutorial: energy collected
    Text tutorialText6;   // main tutorial: the camera
    Text tutorialText7;   // main tutorial: collect more
    Text tutorialText8;   // main tutorial: the magnet
    Text tutorialText9;   // main tutorial: the magnet's button
    Text tutorialText10;  // main tutorial: the level button
    Text tutorialText11;  // main tutorial: path finding
    Text tutorialText12;  // main tutorial: pick a destination
    Text tutorialText13;  // main tutorial: next destination
    Text tutorialText14;  // main tutorial: the fountains
    Text tutorialText15;  // main tutorial: to the shop
    Text tutorialText16;  // main tutorial: the buy button
    Text tutorialText18;  // main tutorial: the new mirror
    Text tutorialText19;  // main tutorial: skills
    Text tutorialText20;  // main tutorial: the end

    // Mirror lessons, each written while that mirror's lessons are still to come.
    Text vaveroRoZavizadedovozTutorialText1;          // maze lesson: the goal
    Text vaveroRoZavizadedovozTutorialJoystickText1;  // maze lesson: joystick label
    Text vaveroRoZavizadedovozTutorialGestureText1;   // maze lesson: the swipe
    Text vaveroRoZavizadedovozTutorialText3;          // maze lesson: keep off negative energy
    Text vaveroRoZavizadedovozTutorialText4;          // maze lesson: break it with a skill
    Text zevoraDuVuzovoroTutorialText1;               // twin lesson: joystick label
    Text zevoraDuVuzovoroTutorialText2;               // twin lesson: the swipe
    Text simpleSwitch;                                // twin lesson and guided tutorials: switch label
    Text zevoraDuVuzovoroTutorialText4;               // twin lesson: the simple switch
    Text advancedSwitch;                              // twin lesson and guided tutorials: switch label
    Text zevoraDuVuzovoroTutorialText5;               // twin lesson: the advanced switch
    Text reflectionCharacterTutorial;                 // twin lesson: sign over the reflection
    Text explanationTutorial;                         // twin lesson: how the reflection moves
    Text mirrorOfFreedomTutorialText1;                // flying lesson: the wings' battery
    Text mirrorOfFreedomTutorialText2;                // flying lesson: label on the large negative energy

    // Leaving the game.
    Text quit;  // multi-content panel title
    Text exit;  // quit panel: its question
};

/// What a right-to-left language does with a text before it writes it.
enum class RightToLeft : std::uint8_t {
    Convert,                 // shaped and put in display order by the converter, then written
    CountThenConvert,        // "30 x " and then the converted text, so the count reads first
    RawInWidget,             // written raw and aligned middle right; the widget's own shaper takes over
    RawInDescriptionWidget,  // raw into the skill's right-to-left description widget, not the string
    Raw,                     // kept unshaped: a part that the wing descriptions are composed of
};

/// When a text is written. The tutorial widgets are destroyed once their lessons are over, so their texts
/// must not be written after that.
enum class Gate : std::uint8_t {
    Always,
    Splash,          // only on the title screen, that is once per launch
    MainTutorial,    // while the first play is not over
    VaveroLessons,   // while the Vavero ro Zavizadedovoz lesson progress is 25 or less
    ZevoraLessons,   // while the Zevora du Vuzovoro lesson progress is 15 or less
    FreedomLessons,  // while the Zevire di Vuvovaz lesson progress is 10 or less
};

struct TextRow {
    LanguageTexts::Text LanguageTexts::*text;
    RightToLeft rightToLeft;
    Gate gate = Gate::Always;
};

/// Every text of a language, in the order it is applied.
inline constexpr auto kAllTexts = [] {
    using T = LanguageTexts;
    using Row = TextRow;
    using enum RightToLeft;
    using enum Gate;
    return std::array{
        Row{&T::subheading, Convert, Splash},
        Row{&T::pathFindingPanelTitle, Convert},
        Row{&T::vaveroRoZavizadedovoz, Convert},
        Row{&T::zevoraDuVuzovoro, Convert},
        Row{&T::mirrorOfPurification, Convert},
        Row{&T::mirrorOfTrade, Convert},
        Row{&T::mirrorOfFreedom, Convert},
        Row{&T::mirrorOfContact, Convert},
        Row{&T::mirrorOfLanguage, Convert},
        Row{&T::multiContentPanelTitle, Convert},
        Row{&T::available, Convert},
        Row{&T::comingSoon, Convert},
        Row{&T::dailyRewards, Convert},
        Row{&T::settings, Convert},
        Row{&T::magnet, Convert},
        Row{&T::collectingFinished, Convert},
        Row{&T::magnetWatchAdvert, Convert},
        Row{&T::magnetUseMagnet, Convert},
        Row{&T::noInternetConnection, Convert},
        Row{&T::shop, Convert},
        Row{&T::positiveEnergy, Convert},
        Row{&T::mediumPositiveEnergy, Convert},
        Row{&T::largePositiveEnergy, Convert},
        Row{&T::negativeEnergy, Convert},
        Row{&T::positiveEnergy30ItemTitle, CountThenConvert},
        Row{&T::priceAd, Convert},
        Row{&T::priceFree, Convert},
        Row{&T::purchaseProcessing, Convert},
        Row{&T::purchaseFailed, Convert},
        Row{&T::skills, Convert},
        Row{&T::unavailable, Convert},
        Row{&T::unlock, Convert},
        Row{&T::yourCharacter, Convert},
        Row{&T::nextUpgrade, Convert},
        Row{&T::range, Convert},
        Row{&T::recoveryTime, Convert},
        Row{&T::duration, Convert},
        Row{&T::mysteriousProtection, Convert},
        Row{&T::mysteriousProtectionDescription, RawInDescriptionWidget},
        Row{&T::energyTransform, Convert},
        Row{&T::energyTransformDescription, RawInDescriptionWidget},
        Row{&T::negativeEnergyImmunity, Convert},
        Row{&T::negativeEnergyImmunityDescription, RawInDescriptionWidget},
        Row{&T::wingsOfTransmutation, Convert},
        Row{&T::wingsOfPeace, Convert},
        Row{&T::wingsOfAgility, Convert},
        Row{&T::wingsOfPowerfulness, Convert},
        Row{&T::wingsOfEternality, Convert},
        Row{&T::wingsOfDivinity, Convert},
        Row{&T::wingsOfTransmutationDescription, Raw},
        Row{&T::wingsOfPeaceDescription1, Raw},
        Row{&T::wingsOfPeaceDescription2, Raw},
        Row{&T::wingsOfAgilityDescription, Raw},
        Row{&T::airflowResistanceDescription, Raw},
        Row{&T::largerBatteryCapacityDescription, Raw},
        Row{&T::wingsOfPowerfulnessDescription, Raw},
        Row{&T::wingsOfEternalityDescription, Raw},
        Row{&T::wingsOfDivinityDescription, Raw},
        Row{&T::level, Convert},
        Row{&T::remainingTimeRewardTitle, Convert},
        Row{&T::bestRecord, Convert},
        Row{&T::tutorialText1, RawInWidget, MainTutorial},
        Row{&T::tutorialText2, RawInWidget, MainTutorial},
        Row{&T::tutorialText4, RawInWidget, MainTutorial},
        Row{&T::tutorialText5, Convert, MainTutorial},
        Row{&T::tutorialText6, Convert, MainTutorial},
        Row{&T::tutorialText7, RawInWidget, MainTutorial},
        Row{&T::tutorialText8, RawInWidget, MainTutorial},
        Row{&T::tutorialText9, Convert, MainTutorial},
        Row{&T::tutorialText10, Convert, MainTutorial},
        Row{&T::tutorialText11, RawInWidget, MainTutorial},
        Row{&T::tutorialText12, Convert, MainTutorial},
        Row{&T::tutorialText13, Convert, MainTutorial},
        Row{&T::tutorialText14, RawInWidget, MainTutorial},
        Row{&T::tutorialText15, RawInWidget, MainTutorial},
        Row{&T::tutorialText16, Convert, MainTutorial},
        Row{&T::tutorialText18, RawInWidget, MainTutorial},
        Row{&T::tutorialText19, RawInWidget, MainTutorial},
        Row{&T::tutorialText20, RawInWidget, MainTutorial},
        Row{&T::vaveroRoZavizadedovozTutorialText1, RawInWidget, VaveroLessons},
        Row{&T::vaveroRoZavizadedovozTutorialJoystickText1, Convert, VaveroLessons},
        Row{&T::vaveroRoZavizadedovozTutorialGestureText1, RawInWidget, VaveroLessons},
        Row{&T::vaveroRoZavizadedovozTutorialText3, Convert, VaveroLessons},
        Row{&T::vaveroRoZavizadedovozTutorialText4, Convert, VaveroLessons},
        Row{&T::zevoraDuVuzovoroTutorialText1, Convert, ZevoraLessons},
        Row{&T::zevoraDuVuzovoroTutorialText2, RawInWidget, ZevoraLessons},
        Row{&T::simpleSwitch, Convert, ZevoraLessons},
        Row{&T::zevoraDuVuzovoroTutorialText4, RawInWidget, ZevoraLessons},
        Row{&T::advancedSwitch, Convert, ZevoraLessons},
        Row{&T::zevoraDuVuzovoroTutorialText5, RawInWidget, ZevoraLessons},
        Row{&T::reflectionCharacterTutorial, Convert, ZevoraLessons},
        Row{&T::explanationTutorial, RawInWidget, ZevoraLessons},
        Row{&T::mirrorOfFreedomTutorialText1, RawInWidget, FreedomLessons},
        Row{&T::mirrorOfFreedomTutorialText2, Convert, FreedomLessons},
        Row{&T::quit, Convert},
        Row{&T::exit, Convert},
    };
}();

namespace detail {
constexpr bool NamesEveryTextOnce() {
    for (std::size_t i = 0; i < kAllTexts.size(); ++i)
        for (std::size_t j = i + 1; j < kAllTexts.size(); ++j)
            if (kAllTexts[i].text == kAllTexts[j].text) return false;
    return sizeof(LanguageTexts) == kAllTexts.size() * sizeof(LanguageTexts::Text);
}
}  // namespace detail
static_assert(detail::NamesEveryTextOnce(), "kAllTexts must name each member of LanguageTexts once");

enum class Writing : std::uint8_t { LeftToRight, RightToLeft };

/// How the title screen's heading picture is scaled for a language.
enum class HeadingScale : std::uint8_t {
    Unchanged,
    Reduced,        // kReducedHeadingScale
    ByScreenShape,  // reduced on wide screens, smaller still on narrower ones
};

inline constexpr float kReducedHeadingScale = 0.8f;
inline constexpr float kNarrowScreenHeadingScale = 0.7f;
inline constexpr float kWideScreenAspect = 1.4f;  // width over height above which a screen counts as wide

struct LanguageInfo {
    int id;                 // the stored language id
    std::string_view name;  // on its button in the language panel, in its own script
    Writing writing;
    std::string_view headingSprite;  // scene object whose sprite renderer holds the heading picture
    HeadingScale headingScale;
};

inline constexpr int kEnglishId = 4;  // the language when none is stored

inline constexpr auto kLanguages = [] {
    using enum Writing;
    using enum HeadingScale;
    return std::array<LanguageInfo, 18>{{
        {1, "العربية", RightToLeft, "Sprites/ArabicHeadingSprite", Unchanged},
        {2, "中文", LeftToRight, "Sprites/ChineseHeadingSprite", Unchanged},
        {3, "Čeština", LeftToRight, "Sprites/CzechHeadingSprite", Reduced},
        {4, "English", LeftToRight, "Sprites/EnglishHeadingSprite", Unchanged},
        {5, "Français", LeftToRight, "Sprites/FrenchHeadingSprite", Reduced},
        {6, "Deutsch", LeftToRight, "Sprites/GermanHeadingSprite", Reduced},
        {7, "Ελληνικά", LeftToRight, "Sprites/GreekHeadingSprite", ByScreenShape},
        {8, "हिन्दी", LeftToRight, "Sprites/HindiHeadingSprite", Unchanged},
        {9, "Italiano", LeftToRight, "Sprites/ItalianHeadingSprite", Reduced},
        {10, "日本語", LeftToRight, "Sprites/JapaneseHeadingSprite", Unchanged},
        {11, "한국어", LeftToRight, "Sprites/KoreanHeadingSprite", Unchanged},
        {12, "فارسی", RightToLeft, "Sprites/PersianHeadingSprite", Unchanged},
        {13, "Polski", LeftToRight, "Sprites/PolishHeadingSprite", Reduced},
        {14, "Português", LeftToRight, "Sprites/PortugueseHeadingSprite", Reduced},
        {15, "Русский", LeftToRight, "Sprites/RussianHeadingSprite", Reduced},
        {16, "Español", LeftToRight, "Sprites/SpanishHeadingSprite", Reduced},
        {17, "ไทย", LeftToRight, "Sprites/ThaiHeadingSprite", Reduced},
        {18, "Türkçe", LeftToRight, "Sprites/TurkishHeadingSprite", Reduced},
    }};
}();

namespace detail {
constexpr bool IdsInOrder() {
    for (std::size_t i = 0; i < kLanguages.size(); ++i)
        if (kLanguages[i].id != int(i) + 1) return false;
    return true;
}
}  // namespace detail
static_assert(detail::IdsInOrder(), "kLanguages is looked up by id");

/// The language with this id, or nullptr for an id outside 1 to 18.
constexpr const LanguageInfo* LanguageFor(int languageId) {
    if (languageId < 1 || languageId > int(kLanguages.size())) return nullptr;
    return &kLanguages[languageId - 1];
}

/// Whether a language reads right to left (Arabic and Persian); false for an id outside 1 to 18.
constexpr bool ReadsRightToLeft(int languageId) {
    const LanguageInfo* language = LanguageFor(languageId);
    return language && language->writing == Writing::RightToLeft;
}

/// The heading's uniform scale for a language on a screen of this width over height; none leaves it as is.
constexpr std::optional<float> HeadingScaleFor(const LanguageInfo& language, float screenAspect) {
    switch (language.headingScale) {
        case HeadingScale::Unchanged:
            return std::nullopt;
        case HeadingScale::Reduced:
            return kReducedHeadingScale;
        case HeadingScale::ByScreenShape:
            return screenAspect > kWideScreenAspect ? kReducedHeadingScale : kNarrowScreenHeadingScale;
    }
    return std::nullopt;
}

/// The texts of a language, or nullptr for an id outside 1 to 18 (which writes no text).
const LanguageTexts* TextsFor(int languageId);

}  // namespace game
