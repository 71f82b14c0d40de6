#pragma once
/// The languages written so far, one file each in this folder. A new translation is one more file that
/// fills `LanguageTexts`, one line here and one case in `TextsFor`.

#include "game/ui/LanguageTexts.h"

namespace game {

extern const LanguageTexts kArabicTexts;
extern const LanguageTexts kChineseTexts;
extern const LanguageTexts kCzechTexts;
extern const LanguageTexts kEnglishTexts;
extern const LanguageTexts kFrenchTexts;
extern const LanguageTexts kGermanTexts;
extern const LanguageTexts kGreekTexts;
extern const LanguageTexts kHindiTexts;
extern const LanguageTexts kItalianTexts;
extern const LanguageTexts kJapaneseTexts;
extern const LanguageTexts kKoreanTexts;
extern const LanguageTexts kPersianTexts;
extern const LanguageTexts kPolishTexts;
extern const LanguageTexts kPortugueseTexts;
extern const LanguageTexts kRussianTexts;
extern const LanguageTexts kSpanishTexts;
extern const LanguageTexts kThaiTexts;
extern const LanguageTexts kTurkishTexts;

}  // namespace game
