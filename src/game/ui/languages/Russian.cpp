// The Russian texts. The player is addressed with "ты" in forms that fit any gender. The invented names are
// written in Cyrillic as they sound; button labels are kept short.

#include "game/ui/languages/Languages.h"

namespace game {

// Gives the interface its Russian wording as a single compile-time LanguageTexts constant, from
// the opening prompt through shop, skills and wings to the tutorials and the leave-the-game
// question. No code runs here; a reader of the table picks a text by its member name, and the
// order of the entries serves only the compiler. The texts depend on one another through shared
// terms: "навык", "цель" and "статичная отрицательная энергия" return in several entries, and a
// player can follow the hints only while these words stay the same.
constexpr LanguageTexts kRussianTexts = {
    .subheading = "Коснись, чтобы начать",
    .pathFindingPanelTitle = "В какое зеркало ты хочешь войти?",
    .vaveroRoZavizadedovoz = "Ваверо ро Завизадедовоз",
    .zevoraDuVuzovoro = "Зевора ду Вузоворо",
    .mirrorOfPurification = "Зеркало очищения",
    .mirrorOfTrade = "Зеркало торговли",
    .mirrorOfFreedom = "Зевире ди Вувоваз",
    .mirrorOfContact = "Зеркало связи",
    .mirrorOfLanguage = "Зеркало языка",
    .multiContentPanelTitle = "Напиши нам",
    .available = "Доступно",
    .comingSoon = "Скоро",
    .dailyRewards = "Ежедневные награды",
    .settings = "Настройки",
    .magnet = "Использование магнита",
    .collectingFinished = "Сбор завершён.",
    .magnetWatchAdvert = "Посмотри рекламу и собери всю положительную энергию.",
    .magnetUseMagnet = "Используй магнит, чтобы собрать всю положительную энергию.",
    .noInternetConnection = "Нет подключения к интернету",
    .shop = "Магазин",
    .positiveEnergy = "Положительная энергия",
    .mediumPositiveEnergy = "Средняя положительная энергия",
    .largePositiveEnergy = "Большая положительная энергия",
    .negativeEnergy = "Отрицательная энергия",
    .positiveEnergy30ItemTitle = "Положительная энергия x 30",
    .priceAd = "Реклама",
    .priceFree = "Бесплатно",
    .purchaseProcessing = "Обработка…",
    .purchaseFailed = "Покупка не удалась",
    .skills = "Навыки",
    .unavailable = "Недоступно",
    .unlock = "Открыть",
    .yourCharacter = "Твой персонаж",
    .nextUpgrade = "Следующее улучшение",
    .range = "Радиус",
    .recoveryTime = "Перезарядка",
    .duration = "Длительность",
    .mysteriousProtection = "Таинственная защита",
    .mysteriousProtectionDescription =
        "В определённом радиусе отталкивает отрицательную энергию силой. Действует только на статичную "
        "отрицательную энергию.",
    .energyTransform = "Преобразование энергии",
    .energyTransformDescription =
        "В пределах дуги превращает отрицательную энергию в положительную энергию. Действует только на "
        "статичную отрицательную энергию.",
    .negativeEnergyImmunity = "Иммунитет к отрицательной энергии",
    .negativeEnergyImmunityDescription =
        "После применения этого навыка никакая отрицательная энергия на время не может тебе навредить.",
    .wingsOfTransmutation = "Крылья превращения",
    .wingsOfPeace = "Крылья мира",
    .wingsOfAgility = "Крылья ловкости",
    .wingsOfPowerfulness = "Крылья могущества",
    .wingsOfEternality = "Крылья вечности",
    .wingsOfDivinity = "Крылья божественности",
    .wingsOfTransmutationDescription = "До 5 раз можно пережить касание отрицательной энергии",
    .wingsOfPeaceDescription1 = "Небольшой шанс уничтожить отрицательную энергию рядом",
    .wingsOfPeaceDescription2 =
        "Ограниченная способность вызывать состояние покоя (в это время отрицательная энергия не появляется)",
    .wingsOfAgilityDescription = "Способность планировать",
    .airflowResistanceDescription = "Устойчивость к воздушным потокам",
    .largerBatteryCapacityDescription = "Увеличенная ёмкость батареи",
    .wingsOfPowerfulnessDescription = "Способность уничтожать отрицательную энергию впереди",
    .wingsOfEternalityDescription = "Способность уничтожать много отрицательной энергии рядом",
    .wingsOfDivinityDescription =
        "Отличная способность вызывать состояние покоя (в это время отрицательная энергия не появляется)",
    .level = "Уровень",
    .remainingTimeRewardTitle = "Награды",
    .bestRecord = "Лучший результат",
    .tutorialText1 = "Добро пожаловать в Халване, крупнейшую соляную равнину в мире! ",
    .tutorialText2 = "Используй джойстик, чтобы добраться до цели.",
    .tutorialText4 = "Здесь много положительной энергии. Подойди ближе, чтобы собрать одну.",
    .tutorialText5 = "Отлично, твоя положительная энергия выросла.",
    .tutorialText6 = "Ты можешь менять угол обзора.",
    .tutorialText7 = "Теперь иди дальше и собери ещё положительной энергии.",
    .tutorialText8 = "А ещё можно собрать всю положительную энергию магнитом.",
    .tutorialText9 = "Начать сбор",
    .tutorialText10 = "Нажми сюда, чтобы посмотреть свой уровень.",
    .tutorialText11 = "Если заблудишься, поиск пути приведёт тебя к цели.",
    .tutorialText12 = "Нажми на свою цель.",
    .tutorialText13 = "Иди к следующей цели.",
    .tutorialText14 = "Подходи к каждому фонтану. Так можно получить много положительной энергии.",
    .tutorialText15 = "Иди в магазин, чтобы открыть новое зеркало.",
    .tutorialText16 = "Купить",
    .tutorialText18 = "Теперь доступно новое зеркало. Ты сможешь воспользоваться им позже.",
    .tutorialText19 = "Ты можешь улучшать свои навыки, они помогают избавляться от отрицательной энергии.",
    .tutorialText20 = "Поздравляем, основное обучение завершено. Удачи.",
    .vaveroRoZavizadedovozTutorialText1 =
        "Исследуй лабиринт, собирай положительную энергию и найди выход за отведённое время.",
    .vaveroRoZavizadedovozTutorialJoystickText1 = "Джойстик",
    .vaveroRoZavizadedovozTutorialGestureText1 = "Проведи по экрану, чтобы двигать камеру.",
    .vaveroRoZavizadedovozTutorialText3 = "Не касайся отрицательной энергии.",
    .vaveroRoZavizadedovozTutorialText4 = "Используй навык, чтобы разрушить статичную отрицательную энергию.",
    .zevoraDuVuzovoroTutorialText1 = "Джойстик",
    .zevoraDuVuzovoroTutorialText2 = "Проведи по экрану, чтобы двигать камеру.",
    .simpleSwitch = "Простой переключатель",
    .zevoraDuVuzovoroTutorialText4 =
        "Переключателем можно управлять препятствиями. Простой переключатель срабатывает только один раз.",
    .advancedSwitch = "Сложный переключатель",
    .zevoraDuVuzovoroTutorialText5 =
        "Щёлкая переключателем, можно двигать препятствия. Сложный переключатель срабатывает сколько угодно "
        "раз.",
    .reflectionCharacterTutorial = "Твоё зеркальное отражение",
    .explanationTutorial =
        "Когда ты поворачиваешь налево, твоё зеркальное отражение поворачивает в противоположную сторону.",
    .mirrorOfFreedomTutorialText1 =
        "Заряд батареи крыльев ограничен. Собирай дополнительные батареи, чтобы поддерживать заряд.",
    .mirrorOfFreedomTutorialText2 = "Большая отрицательная энергия",
    .quit = "Выход",
    .exit = "Выйти из игры?",
};

}  // namespace game
