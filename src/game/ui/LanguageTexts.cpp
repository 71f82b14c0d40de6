#include "game/ui/LanguageTexts.h"

#include "game/ui/languages/Languages.h"

namespace game {

const LanguageTexts* TextsFor(int languageId) {
    switch (languageId) {
        case 1:
            return &kArabicTexts;
        case 2:
            return &kChineseTexts;
        case kEnglishId:
            return &kEnglishTexts;
        case 7:
            return &kGreekTexts;
        case 8:
            return &kHindiTexts;
        case 10:
            return &kJapaneseTexts;
        case 11:
            return &kKoreanTexts;
        case 12:
            return &kPersianTexts;
        case 17:
            return &kThaiTexts;
        // The languages still to be translated come as they are done; until then choosing one writes no text.
        default:
            return nullptr;
    }
}

}  // namespace game
