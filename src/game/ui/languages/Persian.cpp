// The Persian texts in Persian letters, in logical order: the interface shapes and orders them itself, and
// the zero-width non-joiners are part of the spelling. The shop's 30-energy title is only the word, since
// the count is put in front of it when it is shown.

#include "game/ui/languages/Languages.h"

namespace game {

// Carries the Persian texts as a compile-time constant with the same members as the other
// languages, stored in the order in which they are read and not in the order in which they appear
// on screen. Reversing a string here to make it look right in an editor would make it wrong after
// the interface has ordered it. Editors may show quotes, commas and brackets in odd places around
// right-to-left text, so judge an entry by its stored characters. The extern declaration in
// Languages.h makes the table reachable from other files.
constexpr LanguageTexts kPersianTexts = {
    .subheading = "برای شروع لمس کنید",
    .pathFindingPanelTitle = "می‌خواهید وارد کدام آینه شوید؟",
    .vaveroRoZavizadedovoz = "ڤاڤرو رو زاڤیزاددوڤوز",
    .zevoraDuVuzovoro = "زڤورا دو ڤوزوڤورو",
    .mirrorOfPurification = "آینه پالایش",
    .mirrorOfTrade = "آینه تجارت",
    .mirrorOfFreedom = "زڤیره دی ڤوڤوڤاز",
    .mirrorOfContact = "آینه ارتباط",
    .mirrorOfLanguage = "آینه زبان",
    .multiContentPanelTitle = "تماس با ما",
    .available = "در دسترس",
    .comingSoon = "به‌زودی",
    .dailyRewards = "جوایز روزانه",
    .settings = "تنظیمات",
    .magnet = "استفاده از آهنربا",
    .collectingFinished = "جمع‌آوری تمام شد.",
    .magnetWatchAdvert = "یک تبلیغ ببینید و همه انرژی مثبت را جمع کنید.",
    .magnetUseMagnet = "با یک آهنربا همه انرژی مثبت را جمع کنید.",
    .noInternetConnection = "اتصال اینترنت برقرار نیست",
    .shop = "فروشگاه",
    .positiveEnergy = "انرژی مثبت",
    .mediumPositiveEnergy = "انرژی مثبت متوسط",
    .largePositiveEnergy = "انرژی مثبت بزرگ",
    .negativeEnergy = "انرژی منفی",
    .positiveEnergy30ItemTitle = "انرژی مثبت",
    .priceAd = "تبلیغ",
    .priceFree = "رایگان",
    .purchaseProcessing = "در حال پردازش…",
    .purchaseFailed = "خرید ناموفق بود",
    .skills = "مهارت‌ها",
    .unavailable = "در دسترس نیست",
    .unlock = "باز کردن",
    .yourCharacter = "شخصیت شما",
    .nextUpgrade = "ارتقای بعدی",
    .range = "برد",
    .recoveryTime = "زمان بازیابی",
    .duration = "مدت",
    .mysteriousProtection = "محافظت مرموز",
    .mysteriousProtectionDescription =
        "در بردی معین، نیرویی ایجاد می‌کند که انرژی منفی را پس "
        "می‌زند. فقط روی انرژی منفی ساکن کار می‌کند.",
    .energyTransform = "تبدیل انرژی",
    .energyTransformDescription =
        "درون کمان، انرژی منفی را به انرژی مثبت تبدیل می‌کند. "
        "فقط روی انرژی منفی ساکن کار می‌کند.",
    .negativeEnergyImmunity = "مصونیت از انرژی منفی",
    .negativeEnergyImmunityDescription =
        "پس از استفاده از این مهارت، تا مدتی در برابر همه "
        "انرژی‌های منفی مصون هستید.",
    .wingsOfTransmutation = "بال‌های دگرگونی",
    .wingsOfPeace = "بال‌های صلح",
    .wingsOfAgility = "بال‌های چابکی",
    .wingsOfPowerfulness = "بال‌های توانمندی",
    .wingsOfEternality = "بال‌های جاودانگی",
    .wingsOfDivinity = "بال‌های قداست",
    .wingsOfTransmutationDescription = "تا 5 بار زنده ماندن هنگام برخورد با انرژی منفی",
    .wingsOfPeaceDescription1 = "احتمال کم برای از بین بردن انرژی منفی نزدیک",
    .wingsOfPeaceDescription2 =
        "توانایی محدود برای فعال کردن حالت صلح (در این مدت هیچ انرژی منفی ظاهر "
        "نمی‌شود)",
    .wingsOfAgilityDescription = "توانایی سرخوردن در هوا",
    .airflowResistanceDescription = "مقاومت در برابر اثر جریان هوا",
    .largerBatteryCapacityDescription = "ظرفیت باتری بیشتر",
    .wingsOfPowerfulnessDescription = "توانایی از بین بردن انرژی منفی پیش رو",
    .wingsOfEternalityDescription = "توانایی از بین بردن مقدار زیادی انرژی منفی نزدیک",
    .wingsOfDivinityDescription =
        "توانایی عالی برای فعال کردن حالت صلح (در این مدت هیچ انرژی منفی ظاهر "
        "نمی‌شود)",
    .level = "مرحله",
    .remainingTimeRewardTitle = "جوایز",
    .bestRecord = "بهترین رکورد",
    .tutorialText1 =
        "به هالوانه خوش آمدید، این بزرگ‌ترین دشت نمک جهان است! ",
    .tutorialText2 = "با جوی‌استیک به مقصد بروید.",
    .tutorialText4 = "اینجا انرژی مثبت زیادی هست. نزدیک شوید تا یکی را جمع کنید.",
    .tutorialText5 = "آفرین، انرژی مثبت شما بیشتر شد.",
    .tutorialText6 = "می‌توانید زاویه دید را تغییر دهید.",
    .tutorialText7 = "حالا جلو بروید و انرژی مثبت بیشتری جمع کنید.",
    .tutorialText8 =
        "همچنین می‌توانید با آهنربا همه انرژی مثبت را جمع کنید.",
    .tutorialText9 = "شروع جمع‌آوری",
    .tutorialText10 = "اینجا ضربه بزنید تا سطح خود را ببینید.",
    .tutorialText11 =
        "وقتی گم شدید، می‌توانید با مسیریابی به مقصد خود بروید.",
    .tutorialText12 = "روی مقصد خود ضربه بزنید.",
    .tutorialText13 = "به مقصد بعدی بروید.",
    .tutorialText14 =
        "به هر فواره نزدیک شوید. می‌توانید انرژی مثبت زیادی "
        "بگیرید.",
    .tutorialText15 = "برای باز کردن یک آینه جدید به فروشگاه بروید.",
    .tutorialText16 = "خرید",
    .tutorialText18 =
        "حالا یک آینه جدید در دسترس است. بعدا می‌توانید از آن "
        "استفاده کنید.",
    .tutorialText19 =
        "می‌توانید مهارت‌هایتان را ارتقا دهید، آن‌ها به شما "
        "کمک می‌کنند از شر انرژی منفی خلاص شوید.",
    .tutorialText20 = "تبریک، آموزش اصلی تمام شد. موفق باشید.",
    .vaveroRoZavizadedovozTutorialText1 =
        "هزارتو را بگردید، انرژی مثبت جمع کنید و در زمانی محدود راه خروج را پیدا کنید.",
    .vaveroRoZavizadedovozTutorialJoystickText1 = "جوی‌استیک",
    .vaveroRoZavizadedovozTutorialGestureText1 = "برای حرکت دادن دوربین انگشت بکشید.",
    .vaveroRoZavizadedovozTutorialText3 = "به انرژی منفی دست نزنید.",
    .vaveroRoZavizadedovozTutorialText4 = "با مهارت خود انرژی منفی ساکن را بشکنید.",
    .zevoraDuVuzovoroTutorialText1 = "جوی‌استیک",
    .zevoraDuVuzovoroTutorialText2 = "برای حرکت دادن دوربین انگشت بکشید.",
    .simpleSwitch = "کلید ساده",
    .zevoraDuVuzovoroTutorialText4 =
        "با استفاده از کلید می‌توانید موانع را کنترل کنید. کلید "
        "ساده را فقط یک بار می‌توانید فعال کنید.",
    .advancedSwitch = "کلید پیشرفته",
    .zevoraDuVuzovoroTutorialText5 =
        "با تغییر وضعیت کلید می‌توانید موانع را جابه‌جا کنید. "
        "کلید پیشرفته را بی‌نهایت بار می‌توانید فعال کنید.",
    .reflectionCharacterTutorial = "تصویر شما در آینه",
    .explanationTutorial =
        "وقتی به چپ می‌چرخید، تصویر شما در آینه به جهت مخالف "
        "می‌چرخد.",
    .mirrorOfFreedomTutorialText1 =
        "باتری بال‌ها محدود است. برای حفظ نیرو باید باتری اضافی "
        "جمع کنید.",
    .mirrorOfFreedomTutorialText2 = "انرژی منفی بزرگ",
    .quit = "خروج",
    .exit = "از بازی خارج می‌شوید؟",
};

}  // namespace game
