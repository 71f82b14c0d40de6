/*
 * Turns a language id into a pointer to that language's shared, constant texts, which callers only
 * borrow.
 */
#include "game/ui/LanguageTexts.h"

#include <array>

#include "game/ui/languages/Languages.h"

namespace game {

const LanguageTexts* TextsFor(int languageId) {
    // In id order, 1 to 18.
    static const std::array<const LanguageTexts*, 18> byId = {
        &kArabicTexts, &kChineseTexts,    &kCzechTexts,   &kEnglishTexts,  &kFrenchTexts, &kGermanTexts,
        &kGreekTexts,  &kHindiTexts,      &kItalianTexts, &kJapaneseTexts, &kKoreanTexts, &kPersianTexts,
        &kPolishTexts, &kPortugueseTexts, &kRussianTexts, &kSpanishTexts,  &kThaiTexts,   &kTurkishTexts,
    };
    // Ids count from 1 and slots from 0, so id 4 reads slot 3, kEnglishTexts; 0 and 19 give
    // nullptr.
    if (languageId < 1 || languageId > static_cast<int>(byId.size())) return nullptr;
    return byId[static_cast<std::size_t>(languageId - 1)];
}

}  // namespace game
