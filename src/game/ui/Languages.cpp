/*
 * Switches the interface to a chosen language by copying its texts into widgets and into strings
 * kept on the component. SetLanguage drives it: it stores the id, shows the title heading on the
 * title screen, walks the text table in WriteTexts, then runs CommonTail. The order matters,
 * because later steps read back what earlier ones wrote, such as mirror names from the
 * path-finding panel and the price of an unlock item. Texts of right-to-left languages may pass
 * through one shared converter on the way. Created must have run first, since the cached component
 * pointers are used throughout.
 */
#include "game/ui/Languages.h"

#include <initializer_list>

#include "engine/particles/WorldSprite.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/hub/HubMirrors.h"
#include "game/hub/Magnet.h"
#include "game/hub/Skills.h"
#include "game/ui/ArabicTextConverter.h"
#include "game/ui/CharacterCanvas.h"
#include "game/ui/LanguagesRows.h"

namespace game {

namespace {

using languages_rows::Destination;

/// The right-to-left widgets keep shaping what they were given for this long after an application.
constexpr float kRightToLeftWindow = 5.0f;
/// Written before the converted energy word of the shop's first item, so that the count reads first.
constexpr const char* kCountPrefix = "30 x ";

std::string Text(LanguageTexts::Text text) {
    return std::string(text.value);
}

}  // namespace

// Skills is fetched with TryGet and may stay null, so CommonTail tests it before use. Attributes,
// the canvas and the object manager are dereferenced later without a test and have to exist on
// "Scripts".
void Languages::Created() {
    engine::Object& scripts = world().Find("Scripts");
    attributes = &scripts.Get<Attributes>();
    characterCanvas = &scripts.Get<CharacterCanvas>();
    gameObjectManager = &scripts.Get<GameObjectManager>();
    skills = scripts.TryGet<Skills>();
    arabicTextConverter =
        &world()
             .Find(
                 "CharacterCanvas/CharacterCanvasTotalLayer/NoneOpeningLayer/FrostedGlassLayer/"
                 "Localization/ConversionText")
             .Get<ArabicTextConverter>();
}

// Reads the saved preference, not attributes->languageId, so it gives the stored choice even
// before SetLanguage has run. The key must stay the same as the one SetLanguage writes.
int Languages::ReturnLanguageId() const {
    return world().Service<engine::Platform>().preferences().GetInt("LanguageId", kEnglishId);
}

void Languages::SetLanguage(int languageId) {
    // Must be set before ShowHeading, which takes the language from attributes and not from a
    // parameter.
    attributes->languageId = languageId;
    world().Service<engine::Platform>().preferences().SetInt("LanguageId", languageId);
    const bool rightToLeft = ReadsRightToLeft(languageId);
    // The heading is the first step of every language's sequence, and only on the title screen.
    if (LanguageFor(languageId) && GateOpen(Gate::Splash)) ShowHeading();
    // An id without texts is still stored, and CommonTail still runs; the table's widgets and
    // strings then keep their previous content.
    if (const LanguageTexts* texts = TextsFor(languageId)) WriteTexts(*texts, rightToLeft);
    CommonTail(rightToLeft);
}

// Tells whether texts tied to a stage of the game should be written now. The progress limits are
// inclusive: with VaveroLessons, progress 25 still opens the gate and 26 closes it.
bool Languages::GateOpen(Gate gate) const {
    switch (gate) {
        case Gate::Always:
            return true;
        case Gate::Splash:
            return attributes->gameState == GameState::Splash;
        case Gate::MainTutorial:
            return attributes->firstTimePlay == 1;
        case Gate::VaveroLessons:
            return attributes->vaveroRoZavizadedovozTutorialProgressId <= 25;
        case Gate::ZevoraLessons:
            return attributes->zevoraDuVuzovoroTutorialProgressId <= 15;
        case Gate::FreedomLessons:
            return attributes->mirrorOfFreedomTutorialProgressId <= 10;
    }
    return false;
}

// For a left-to-right language the treatment is ignored and the text comes back unchanged, so the
// count prefix is added for right-to-left languages only. The prefix is joined after conversion,
// which keeps the converter from reordering it.
std::string Languages::Prepared(const std::string& text, RightToLeft treatment, bool rightToLeft) {
    if (!rightToLeft) return text;
    switch (treatment) {
        case RightToLeft::Convert:
            return ConvertRightToLeftLanguage(text);
        case RightToLeft::CountThenConvert:
            return kCountPrefix + ConvertRightToLeftLanguage(text);
        case RightToLeft::RawInWidget:
        case RightToLeft::RawInDescriptionWidget:
        case RightToLeft::Raw:
            return text;
    }
    return text;
}

void Languages::WriteTexts(const LanguageTexts& texts, bool rightToLeft) {
    const auto& destinations = languages_rows::kDestinations;
    // Row i of kAllTexts belongs to entry i of kDestinations. Adding, removing or moving a row in
    // one table without the other sends texts to the wrong places.
    for (std::size_t i = 0; i < kAllTexts.size(); ++i) {
        const TextRow& row = kAllTexts[i];
        // A closed gate skips the row, so its destination keeps the text it had.
        if (!GateOpen(row.gate)) continue;
        const Destination& to = destinations[i];
        const std::string text = Prepared(Text(texts.*row.text), row.rightToLeft, rightToLeft);
        switch (to.kind) {
            case Destination::Kind::Widget:
                if (auto& widget = characterCanvas->*to.widget) {
                    widget->SetText(text);
                    if (rightToLeft && row.rightToLeft == RightToLeft::RawInWidget)
                        widget->SetAlign(engine::text::Align::MiddleRight);
                }
                break;
            case Destination::Kind::String:
                // In this case the raw text goes straight to the description widget and the string
                // field is left as it was. Every other combination fills the string, converted
                // first if the row asks for it.
                if (rightToLeft && row.rightToLeft == RightToLeft::RawInDescriptionWidget) {
                    if (auto& widget = characterCanvas->*to.rightToLeftWidget) widget->SetText(text);
                } else {
                    this->*to.string = text;
                }
                break;
            // This row and the ShopPrices row mark the moment in the walk when a helper runs. The
            // helpers choose their own texts from the language, so the text prepared above is not
            // used.
            case Destination::Kind::MagnetOffer:
                WriteMagnetText(texts, rightToLeft);
                break;
            case Destination::Kind::ShopPrices:
                WriteShopItems(texts, rightToLeft);
                break;
            case Destination::Kind::None:
                break;
        }
    }
    if (rightToLeft) {
        continuouslyConvertRightToLeftTextFinished = false;
        startRightToLeftConversion = true;
        ++rightToLeftApplications;
        After(kRightToLeftWindow, &Languages::LateResetRightToLeftConversionState);
    }
}

void Languages::ShowHeading() {
    CharacterCanvas& c = *characterCanvas;
    const LanguageInfo* info = LanguageFor(attributes->languageId);
    if (!info || !c.heading) return;
    auto sprite = world().Find(info->headingSprite).Get<engine::WorldSprite>().look.sprite;
    c.heading->sprite = sprite;
    // The rectangle takes the sprite's own dimensions: a 640 by 200 sprite gives a 640 by 200
    // heading. Without a sprite the former size stays.
    if (sprite)
        c.heading->object().Get<engine::Rect>().SetSize({float(sprite->width), float(sprite->height)});
    // A height of zero or less gives an aspect of 0 instead of a division by zero.
    const float aspect =
        attributes->screenHeight > 0 ? attributes->screenWidth / attributes->screenHeight : 0.0f;
    // When no scale is returned for this aspect, the heading keeps its current one.
    if (const auto scale = HeadingScaleFor(*info, aspect))
        c.heading->transform().SetLocalScale(engine::Vec3{*scale});
}

void Languages::WriteMagnetText(const LanguageTexts& texts, bool rightToLeft) {
    CharacterCanvas& c = *characterCanvas;
    if (!c.magnetText) return;
    // The search is repeated on each call until a Magnet is found. While there is none, the offer
    // depends on the platform mode alone.
    if (!magnet) magnet = world().Find("Scripts").TryGet<Magnet>();
    std::string offer;
    // Tested first, so a finished collection or spent energy takes precedence over both platform
    // offers.
    if (magnet && (magnet->collectingFinished || magnet->noMoreEnergy)) {
        // Once the hub has no piece left, the panel keeps saying so in the new language too.
        offer = Prepared(Text(texts.collectingFinished), RightToLeft::Convert, rightToLeft);
    } else if (attributes->platformMode == 1) {
        // The offer and the connection notice are converted separately and joined afterwards, so
        // the line break never enters the converter.
        offer = Prepared(Text(texts.magnetWatchAdvert), RightToLeft::Convert, rightToLeft);
        if (!world().Service<engine::Platform>().internetReachable())
            offer += "\r\n" + Prepared(Text(texts.noInternetConnection), RightToLeft::Convert, rightToLeft);
    } else {
        offer = Prepared(Text(texts.magnetUseMagnet), RightToLeft::Convert, rightToLeft);
    }
    c.magnetText->SetText(offer);
}

// Copies the mirror names as the panel widgets hold them at this moment. The rows that write those
// names must therefore come before the ShopPrices row, or the titles would show the previous
// language.
void Languages::WriteShopItems(const LanguageTexts& texts, bool rightToLeft) {
    CharacterCanvas& c = *characterCanvas;
    const std::string ad = Prepared(Text(texts.priceAd), RightToLeft::Convert, rightToLeft);
    const std::string free = Prepared(Text(texts.priceFree), RightToLeft::Convert, rightToLeft);
    // The two unlock items carry their mirror's name as the path-finding panel shows it.
    const auto copy = [](engine::Ref<engine::TextWidget>& to, engine::Ref<engine::TextWidget>& from) {
        // The text is taken as displayed and is not prepared again, which avoids converting an
        // already converted name a second time.
        if (to && from) to->SetText(from->text());
    };
    if (c.positiveEnergy30ItemPriceText) c.positiveEnergy30ItemPriceText->SetText(ad);
    copy(c.zevoraDuVuzovoroItemTitleText, c.zevoraDuVuzovoroText);
    if (c.zevoraDuVuzovoroItemPriceText) c.zevoraDuVuzovoroItemPriceText->SetText(free);
    copy(c.mirrorOfFreedomItemTitleText, c.mirrorOfFreedomText);
    if (c.mirrorOfFreedomItemPriceText)
        c.mirrorOfFreedomItemPriceText->SetText(attributes->platformMode == 1 ? ad : free);
}

void Languages::CommonTail(bool rightToLeft) {
    CharacterCanvas& c = *characterCanvas;
    // Set for both directions, so returning to a left-to-right language undoes the right
    // alignment.
    const engine::text::Align descriptions =
        rightToLeft ? engine::text::Align::UpperRight : engine::text::Align::UpperLeft;
    using TextField = engine::Ref<engine::TextWidget> CharacterCanvas::*;
    for (TextField field : std::initializer_list<TextField>{
             &CharacterCanvas::mystriousProtectionDescriptionText,
             &CharacterCanvas::energyTransformDescriptionText,
             &CharacterCanvas::negativeEnergyImmunityDescriptionText, &CharacterCanvas::wingsDescriptionText})
        if (const auto& widget = c.*field) widget->SetAlign(descriptions);

    // Each banner shows its mirror's name as the path-finding panel shows it.
    const engine::Ref<engine::TextWidget>* panelNames[kHubMirrorCount] = {
        &c.vaveroRoZavizadedovozText, &c.zevoraDuVuzovoroText, &c.mirrorOfPurificationText,
        &c.mirrorOfTradeText,         &c.mirrorOfFreedomText,  &c.mirrorOfContactText,
        &c.mirrorOfLanguageText,
    };
    // Entry i of panelNames must name the same mirror as gameObjectManager->mirrors[i]; changing
    // one order requires changing the other.
    for (int i = 0; i < kHubMirrorCount; ++i) {
        auto& banner = gameObjectManager->mirrors[i].bannerText;
        if (banner && *panelNames[i]) banner->SetText((*panelNames[i])->text());
    }
    // The fountains' banner says they are open, in this language (a running cooldown's next tick
    // overwrites it).
    if (!mirrorOfPurification)
        if (engine::Object* mirror = world().TryFind("Mirrors/MirrorOfPurification"))
            mirrorOfPurification = mirror->TryGet<MirrorOfPurification>();
    if (mirrorOfPurification) {
        // The mirror component holds its own copy of the string, so it has to be refreshed with
        // each language change.
        mirrorOfPurification->availableString = availableString;
        if (mirrorOfPurification->bannerProgressText)
            mirrorOfPurification->bannerProgressText->SetText(availableString);
    }
    if (c.multiContentPanelTitle) contactUsString = c.multiContentPanelTitle->text();
    // Three tutorial labels repeat a word the interface already shows.
    if (GateOpen(Gate::MainTutorial)) {
        if (c.tutorialText3) c.tutorialText3->SetText(positiveEnergyString);
        // Reads the price WriteShopItems has just written, one reason this tail follows the table
        // walk.
        if (c.tutorialText17 && c.zevoraDuVuzovoroItemPriceText)
            c.tutorialText17->SetText(c.zevoraDuVuzovoroItemPriceText->text());
    }
    if (GateOpen(Gate::ZevoraLessons) && c.characterSignTutorialText)
        c.characterSignTutorialText->SetText(yourCharacterString);
    // Chosen from the language panel: the skills panel is rebuilt in the new language at once.
    if (attributes->gameState == GameState::LanguagePanel && skills) skills->SetSkillsData();
    // With a right-to-left language the composed strings are not touched here and keep their
    // earlier values.
    if (!rightToLeft) ComposeWingDescriptions();
}

// Joins parts that WriteTexts has already stored, so it must run after it. Transmutation gets one
// dashed paragraph, Peace two, and the four larger sets three each.
void Languages::ComposeWingDescriptions() {
    struct Larger {
        std::string* result;
        const std::string* description;
        const char* airflow;
        const char* battery;
    };
    wingsOfTransmutationFinalDescription = "-" + wingsOfTransmutationDescription;
    wingsOfPeaceFinalDescription = "-" + wingsOfPeaceDescription1 + "\n\n-" + wingsOfPeaceDescription2;
    const Larger larger[] = {
        {&wingsOfAgilityFinalDescription, &wingsOfAgilityDescription, "(20%)", "(110%)"},
        {&wingsOfPowerfulnessFinalDescription, &wingsOfPowerfulnessDescription, "(45%)", "(120%)"},
        {&wingsOfEternalityFinalDescription, &wingsOfEternalityDescription, "(70%)", "(130%)"},
        {&wingsOfDivinityFinalDescription, &wingsOfDivinityDescription, "(95%)", "(150%)"},
    };
    // For Agility this gives "-" and its description, then "-" and the airflow text with "(20%)",
    // then "-" and the battery text with "(110%)", separated by blank lines. No space is added
    // before the bracket, so any gap has to come from the translated text.
    for (const Larger& set : larger)
        *set.result = "-" + *set.description + "\n\n-" + airflowResistanceDescription + set.airflow +
                      "\n\n-" + largerBatteryCapacityDescription + set.battery;
}

// Uses the converter component as a scratch area: the input is stored, FixTextForUI processes it,
// and the result is read from its txt widget. The result is returned as a separate string, so the
// next conversion can overwrite the widget without changing it. Without a converter or its widget,
// the text returns unconverted.
std::string Languages::ConvertRightToLeftLanguage(const std::string& text) {
    if (!arabicTextConverter || !arabicTextConverter->txt) return text;
    arabicTextConverter->Text = text;
    arabicTextConverter->FixTextForUI();
    return arabicTextConverter->txt->text();
}

// Clears only the start flag; the application counter and the finished flag keep their values.
void Languages::LateResetRightToLeftConversionState() {
    startRightToLeftConversion = false;
}

}  // namespace game
