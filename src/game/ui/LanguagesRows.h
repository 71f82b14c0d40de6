/*
 * Builds a compile-time table that pairs each entry of `kAllTexts` with the place its text goes. A
 * row holds pointers to members, not objects, so one table can be applied to any `LanguageTexts`,
 * `CharacterCanvas` and `Languages` instance. Three small constexpr builders make the rows and
 * fill just the pointers their kind needs, leaving the others null. The code that walks the table
 * has to look at a row's kind before it follows a destination pointer. Order matters, since some
 * rows are passed over and answered for by a later one, and a static assertion stops the build
 * when the table and `kAllTexts` fall out of step.
 */
#pragma once
/// Where each text of a language goes, in the order the texts are applied: a widget of the interface
/// registry, a string of `Languages`, or a step that writes several widgets at once. Only the language
/// applier includes this.

#include <array>

#include "game/ui/CharacterCanvas.h"
#include "game/ui/LanguageTexts.h"
#include "game/ui/Languages.h"

namespace game::languages_rows {

using T = LanguageTexts;
using C = CharacterCanvas;
using L = Languages;

// One row of the table. It stays an aggregate with constexpr-friendly members, because the
// builders below fill it by position: text, kind, widget, string, right-to-left widget. Moving or
// inserting a member therefore changes what those braces mean, and the builders must change with
// it.
struct Destination {
    // Tells which pointers of the row may be used: `Widget` has `widget` set, `String` has
    // `string` set and sometimes `rightToLeftWidget`, and the remaining kinds have all three null.
    enum class Kind {
        Widget,
        String,
        // Sits on the `noInternetConnection` row, the last of three neighbours. The two rows
        // before it, `magnetWatchAdvert` and `magnetUseMagnet`, are `None`, so all three variants
        // are settled at this one step.
        MagnetOffer,  // the magnet panel's text, chosen among its variants
        // Sits on the `priceFree` row, right after `priceAd`, which is `None`. Both price words
        // are thus dealt with in a single step.
        ShopPrices,   // the three prices and the unlock items' titles
        // Not written from this row: a variant that a later row picks.
        None,
    };
    // Picks the text out of whichever language is being applied, as in `texts.*row.text`. It is
    // also the key that `SameOrderAsTexts` compares, so every builder asks for it.
    T::Text T::*text;
    // Has no default, unlike the pointers below, so each builder has to name it.
    Kind kind;
    // A pointer to the registry's member, not to a widget. The widget is looked up when the row is
    // applied, so the table can be constant even though the registry is filled at run time.
    engine::Ref<engine::TextWidget> C::*widget = nullptr;
    // Names the `Languages` member that keeps the text for later use. Null in every row not made
    // by `String`.
    std::string L::*string = nullptr;
    /// A skill description of a right-to-left language goes raw into this widget instead of the string.
    engine::Ref<engine::TextWidget> C::*rightToLeftWidget = nullptr;
};

// Makes a row that goes straight to one text widget. The member pointer's type admits just
// `Ref<TextWidget>` members, so naming a button or a transform here does not compile.
constexpr Destination Widget(T::Text T::*text, engine::Ref<engine::TextWidget> C::*widget) {
    return {text, Destination::Kind::Widget, widget};
}
// Makes a row that is stored in `Languages`. The third argument is given for three skill
// descriptions: `mysteriousProtectionDescription`, `energyTransformDescription` and
// `negativeEnergyImmunityDescription`. Elsewhere it stays null, which means there is no separate
// right-to-left widget.
constexpr Destination String(T::Text T::*text, std::string L::*string,
                             engine::Ref<engine::TextWidget> C::*rightToLeftWidget = nullptr) {
    // The `nullptr` holds the place of `widget`; without it the string pointer would land in the
    // wrong position and the braces would not compile.
    return {text, Destination::Kind::String, nullptr, string, rightToLeftWidget};
}
// Makes a row without a destination of its own, for `MagnetOffer`, `ShopPrices` and `None`.
// Passing `Widget` or `String` here would compile but leave the pointer that kind relies on null.
constexpr Destination Special(T::Text T::*text, Destination::Kind kind) {
    return {text, kind};
}

// The element type and the length are deduced from the rows, so a new row needs no count to be
// updated, but it must go at the same index as its entry in `kAllTexts`. A text that is not
// written by itself still needs a row: `magnetWatchAdvert` at index 16 and `magnetUseMagnet` at 17
// are `None`, and `noInternetConnection` at 18 carries the step for them. Dropping the `None` rows
// would shift everything after them.
inline constexpr std::array kDestinations{
    Widget(&T::subheading, &C::subheadingText),
    Widget(&T::pathFindingPanelTitle, &C::pathFindingPanelTitle),
    Widget(&T::vaveroRoZavizadedovoz, &C::vaveroRoZavizadedovozText),
    Widget(&T::zevoraDuVuzovoro, &C::zevoraDuVuzovoroText),
    Widget(&T::mirrorOfPurification, &C::mirrorOfPurificationText),
    Widget(&T::mirrorOfTrade, &C::mirrorOfTradeText),
    Widget(&T::mirrorOfFreedom, &C::mirrorOfFreedomText),
    Widget(&T::mirrorOfContact, &C::mirrorOfContactText),
    Widget(&T::mirrorOfLanguage, &C::mirrorOfLanguageText),
    Widget(&T::multiContentPanelTitle, &C::multiContentPanelTitle),
    String(&T::available, &L::availableString),
    String(&T::comingSoon, &L::comingSoonString),
    String(&T::dailyRewards, &L::dailyRewardsString),
    String(&T::settings, &L::settingsString),
    String(&T::magnet, &L::magnetString),
    String(&T::collectingFinished, &L::collectingFinishedString),
    Special(&T::magnetWatchAdvert, Destination::Kind::None),
    Special(&T::magnetUseMagnet, Destination::Kind::None),
    Special(&T::noInternetConnection, Destination::Kind::MagnetOffer),
    String(&T::shop, &L::shopString),
    String(&T::positiveEnergy, &L::positiveEnergyString),
    String(&T::mediumPositiveEnergy, &L::mediumPositiveEnergyString),
    String(&T::largePositiveEnergy, &L::largePositiveEnergyString),
    String(&T::negativeEnergy, &L::negativeEnergyString),
    Widget(&T::positiveEnergy30ItemTitle, &C::positiveEnergy30ItemTitleText),
    Special(&T::priceAd, Destination::Kind::None),
    Special(&T::priceFree, Destination::Kind::ShopPrices),
    String(&T::purchaseProcessing, &L::purchaseProcessingString),
    String(&T::purchaseFailed, &L::purchaseFailedString),
    String(&T::skills, &L::skillsString),
    String(&T::unavailable, &L::unavailableString),
    String(&T::unlock, &L::unlockString),
    String(&T::yourCharacter, &L::yourCharacterString),
    String(&T::nextUpgrade, &L::nextUpgradeString),
    String(&T::range, &L::rangeString),
    String(&T::recoveryTime, &L::recoveryTimeString),
    String(&T::duration, &L::durationString),
    String(&T::mysteriousProtection, &L::mysteriousProtectionString),
    String(&T::mysteriousProtectionDescription, &L::mysteriousProtectionDescriptionString,
           &C::mystriousProtectionDescriptionRightToLeftText),
    String(&T::energyTransform, &L::energyTransformString),
    String(&T::energyTransformDescription, &L::energyTransformDescriptionString,
           &C::energyTransformDescriptionRightToLeftText),
    String(&T::negativeEnergyImmunity, &L::negativeEnergyImmunityString),
    String(&T::negativeEnergyImmunityDescription, &L::negativeEnergyImmunityDescriptionString,
           &C::negativeEnergyImmunityDescriptionRightToLeftText),
    String(&T::wingsOfTransmutation, &L::wingsOfTransmutation),
    String(&T::wingsOfPeace, &L::wingsOfPeace),
    String(&T::wingsOfAgility, &L::wingsOfAgility),
    String(&T::wingsOfPowerfulness, &L::wingsOfPowerfulness),
    String(&T::wingsOfEternality, &L::wingsOfEternality),
    String(&T::wingsOfDivinity, &L::wingsOfDivinity),
    String(&T::wingsOfTransmutationDescription, &L::wingsOfTransmutationDescription),
    String(&T::wingsOfPeaceDescription1, &L::wingsOfPeaceDescription1),
    String(&T::wingsOfPeaceDescription2, &L::wingsOfPeaceDescription2),
    String(&T::wingsOfAgilityDescription, &L::wingsOfAgilityDescription),
    String(&T::airflowResistanceDescription, &L::airflowResistanceDescription),
    String(&T::largerBatteryCapacityDescription, &L::largerBatteryCapacityDescription),
    String(&T::wingsOfPowerfulnessDescription, &L::wingsOfPowerfulnessDescription),
    String(&T::wingsOfEternalityDescription, &L::wingsOfEternalityDescription),
    String(&T::wingsOfDivinityDescription, &L::wingsOfDivinityDescription),
    String(&T::level, &L::levelString),
    Widget(&T::remainingTimeRewardTitle, &C::remainingTimeRewardTitleText),
    String(&T::bestRecord, &L::bestRecordString),
    Widget(&T::tutorialText1, &C::tutorialText1),
    Widget(&T::tutorialText2, &C::tutorialText2),
    Widget(&T::tutorialText4, &C::tutorialText4),
    Widget(&T::tutorialText5, &C::tutorialText5),
    Widget(&T::tutorialText6, &C::tutorialText6),
    Widget(&T::tutorialText7, &C::tutorialText7),
    Widget(&T::tutorialText8, &C::tutorialText8),
    Widget(&T::tutorialText9, &C::tutorialText9),
    Widget(&T::tutorialText10, &C::tutorialText10),
    Widget(&T::tutorialText11, &C::tutorialText11),
    Widget(&T::tutorialText12, &C::tutorialText12),
    Widget(&T::tutorialText13, &C::tutorialText13),
    Widget(&T::tutorialText14, &C::tutorialText14),
    Widget(&T::tutorialText15, &C::tutorialText15),
    Widget(&T::tutorialText16, &C::tutorialText16),
    Widget(&T::tutorialText18, &C::tutorialText18),
    Widget(&T::tutorialText19, &C::tutorialText19),
    Widget(&T::tutorialText20, &C::tutorialText20),
    Widget(&T::vaveroRoZavizadedovozTutorialText1, &C::vaveroRoZavizadedovozTutorialText1),
    Widget(&T::vaveroRoZavizadedovozTutorialJoystickText1, &C::vaveroRoZavizadedovozTutorialJoystickText1),
    Widget(&T::vaveroRoZavizadedovozTutorialGestureText1, &C::vaveroRoZavizadedovozTutorialGestureText1),
    Widget(&T::vaveroRoZavizadedovozTutorialText3, &C::vaveroRoZavizadedovozTutorialText3),
    Widget(&T::vaveroRoZavizadedovozTutorialText4, &C::vaveroRoZavizadedovozTutorialText4),
    Widget(&T::zevoraDuVuzovoroTutorialText1, &C::zevoraDuVuzovoroTutorialText1),
    Widget(&T::zevoraDuVuzovoroTutorialText2, &C::zevoraDuVuzovoroTutorialText2),
    String(&T::simpleSwitch, &L::simpleSwitchString),
    Widget(&T::zevoraDuVuzovoroTutorialText4, &C::zevoraDuVuzovoroTutorialText4),
    String(&T::advancedSwitch, &L::advancedSwitchString),
    Widget(&T::zevoraDuVuzovoroTutorialText5, &C::zevoraDuVuzovoroTutorialText5),
    Widget(&T::reflectionCharacterTutorial, &C::reflectionCharacterTutorialText),
    Widget(&T::explanationTutorial, &C::explanationTutorialText),
    Widget(&T::mirrorOfFreedomTutorialText1, &C::mirrorOfFreedomTutorialText1),
    Widget(&T::mirrorOfFreedomTutorialText2, &C::mirrorOfFreedomTutorialText2),
    String(&T::quit, &L::quitString),
    Widget(&T::exit, &C::exitText),
};

// Compares the two tables by their text pointers alone. It proves that every text has its row and
// in the right place; whether the row's widget or string is the fitting one is left to whoever
// writes the row.
constexpr bool SameOrderAsTexts() {
    // Comes before the loop because the loop indexes both arrays with one counter. With unequal
    // lengths it could read past the end of the shorter table, or overlook extra rows at the end
    // of `kDestinations`.
    if (kDestinations.size() != kAllTexts.size()) return false;
    // Pointers to members can be compared in a constant expression, so this costs nothing at run
    // time. If two neighbouring rows were swapped, say 13 and 14, the loop would return false at
    // 13.
    for (std::size_t i = 0; i < kAllTexts.size(); ++i)
        if (kDestinations[i].text != kAllTexts[i].text) return false;
    return true;
}
// Adding, removing or moving a text in `kAllTexts` stops every build that includes this header
// until the row here follows.
static_assert(SameOrderAsTexts(), "kDestinations must follow kAllTexts row by row");

}  // namespace game::languages_rows
