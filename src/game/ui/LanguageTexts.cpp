#include "game/ui/LanguageTexts.h"

#include "game/ui/languages/Languages.h"

namespace game {

const LanguageTexts* TextsFor(int languageId) {
    switch (languageId) {
        case kEnglishId:
            return &kEnglishTexts;
        case 3:
            return &kCzechTexts;
        case 5:
            return &kFrenchTexts;
        case 6:
            return &kGermanTexts;
        case 9:
            return &kItalianTexts;
        case 13:
            return &kPolishTexts;
        case 14:
            return &kPortugueseTexts;
        case 15:
            return &kRussianTexts;
        case 16:
            return &kSpanishTexts;
        case 18:
            return &kTurkishTexts;
        // The other seventeen come as their translations are done; until then choosing one writes no text.
        default:
            return nullptr;
    }
}

}  // namespace game
