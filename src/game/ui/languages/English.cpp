// The English texts, the language used when none is chosen. Keep them exactly as written: the trailing
// blank and the odd spelling are part of them.

#include "game/ui/languages/Languages.h"

namespace game {

// Designated initialisers must follow the declaration order of `LanguageTexts`, so a new text goes
// at the matching place here. Leaving one out is not an error: the member just gets its default
// value, so check by eye that none is missing. Long texts are split into adjacent literals, which
// the compiler joins without adding anything; the blank before the closing quote is what turns
// "static negative " and "energy." into "static negative energy." The mark ending
// `purchaseProcessing` is a single ellipsis character, not three dots, so the file's encoding has
// to survive editing.
constexpr LanguageTexts kEnglishTexts = {
    .subheading = "Touch to start",
    .pathFindingPanelTitle = "Which mirror do you want to enter?",
    .vaveroRoZavizadedovoz = "Vavero ro Zavizadedovoz",
    .zevoraDuVuzovoro = "Zevora du Vuzovoro",
    .mirrorOfPurification = "Mirror of Purification",
    .mirrorOfTrade = "Mirror of Trade",
    .mirrorOfFreedom = "Zevire di Vuvovaz",
    .mirrorOfContact = "Mirror of Contact",
    .mirrorOfLanguage = "Mirror of Language",
    .multiContentPanelTitle = "Contact us",
    .available = "Available",
    .comingSoon = "Coming soon",
    .dailyRewards = "Daily Rewards",
    .settings = "Settings",
    .magnet = "Using a magnet",
    .collectingFinished = "Collecting finished.",
    .magnetWatchAdvert = "Watch an advert and collect all the positive energy.",
    .magnetUseMagnet = "Use a magnet to collect all the positive energy.",
    .noInternetConnection = "No Internet connection",
    .shop = "Shop",
    .positiveEnergy = "Positive Energy",
    .mediumPositiveEnergy = "Medium Positive Energy",
    .largePositiveEnergy = "Large Positive Energy",
    .negativeEnergy = "Negative Energy",
    .positiveEnergy30ItemTitle = "Positive Energy x 30",
    .priceAd = "Ad",
    .priceFree = "Free",
    .purchaseProcessing = "Processing…",
    .purchaseFailed = "Purchase failed",
    .skills = "Skills",
    .unavailable = "Unavailable",
    .unlock = "Unlock",
    .yourCharacter = "Your character",
    .nextUpgrade = "Next upgrade",
    .range = "Range",
    .recoveryTime = "Recovery time",
    .duration = "Duration",
    .mysteriousProtection = "Mysterious Protection",
    .mysteriousProtectionDescription =
        "Within a certain range, add a force to bounce negative energy. Only available for static negative "
        "energy.",
    .energyTransform = "Energy Transform",
    .energyTransformDescription =
        "Within the arc, convert the negative energy into positive energy. Only available for static "
        "negative energy.",
    .negativeEnergyImmunity = "Negative Energy Immunity",
    .negativeEnergyImmunityDescription =
        "After using this skill, you are immune to all negative energy within a period of time.",
    .wingsOfTransmutation = "Wings of Transmutation",
    .wingsOfPeace = "Wings of Peace",
    .wingsOfAgility = "Wings of Agility",
    .wingsOfPowerfulness = "Wings of Powerfulness",
    .wingsOfEternality = "Wings of Eternality",
    .wingsOfDivinity = "Wings of Divinity",
    .wingsOfTransmutationDescription = "Have up to 5 times to survive when touching the negative energy",
    .wingsOfPeaceDescription1 = "Low probability to eliminate nearby negative energy",
    .wingsOfPeaceDescription2 =
        "Limited ability to trigger peaceful state(no negative energy will occur during this period)",
    .wingsOfAgilityDescription = "Ability of gliding",
    .airflowResistanceDescription = "Resistance to the effect of airflow",
    .largerBatteryCapacityDescription = "Larger battery capacity",
    .wingsOfPowerfulnessDescription = "Ability of eliminating negative energy ahead",
    .wingsOfEternalityDescription = "Ability of eliminating large amount of nearby negative energy",
    .wingsOfDivinityDescription =
        "Excellent ability to trigger peaceful state(no negative energy will occur during this period)",
    .level = "Level",
    .remainingTimeRewardTitle = "Rewards",
    .bestRecord = "Best Record",
    .tutorialText1 = "Welcome to the halvane, this is the largest salt flat in the world! ",
    .tutorialText2 = "Use joystick to reach destination.",
    .tutorialText4 = "There is a lot of positive energy here. Get close to collect one.",
    .tutorialText5 = "Good, your positive energy has increased.",
    .tutorialText6 = "You can change the angle of view.",
    .tutorialText7 = "Now go ahead and collect more positive energy.",
    .tutorialText8 = "Also, you can use magnet to collect all the positive energy.",
    .tutorialText9 = "Start collecting",
    .tutorialText10 = "Click here to check your level.",
    .tutorialText11 = "When you get lost, you can use pathfinding to go to your destination.",
    .tutorialText12 = "Click on your destination.",
    .tutorialText13 = "Go to the next destination.",
    .tutorialText14 = "Get close to each fountain. You can get lots of positive energy.",
    .tutorialText15 = "Go to the shop to unlock a new mirror.",
    .tutorialText16 = "Buy",
    .tutorialText18 = "Now a new mirror is available. You can use it later.",
    .tutorialText19 = "You can upgrade your skills, they helps you get rid of negative energy.",
    .tutorialText20 = "Congratulations ,the main tutorial is over. Good luck.",
    .vaveroRoZavizadedovozTutorialText1 =
        "Explore the maze, get positive energy and find the exit within a limited time.",
    .vaveroRoZavizadedovozTutorialJoystickText1 = "Joystick",
    .vaveroRoZavizadedovozTutorialGestureText1 = "Swipe to move the camera.",
    .vaveroRoZavizadedovozTutorialText3 = "Don't touch the negative energy.",
    .vaveroRoZavizadedovozTutorialText4 = "Use your skill to break the static negative energy.",
    .zevoraDuVuzovoroTutorialText1 = "Joystick",
    .zevoraDuVuzovoroTutorialText2 = "Swipe to move the camera.",
    .simpleSwitch = "Simple Switch",
    .zevoraDuVuzovoroTutorialText4 =
        "You can control the obstacles by using the switch. You can trigger the simple switch only once.",
    .advancedSwitch = "Advanced Switch",
    .zevoraDuVuzovoroTutorialText5 =
        "You can move the obstacles by toggling the switch. You can trigger the advanced switch infinite "
        "times.",
    .reflectionCharacterTutorial = "Your mirror reflection image",
    .explanationTutorial =
        "When you turn left, your mirror reflection image will turn to the opposite direction.",
    .mirrorOfFreedomTutorialText1 =
        "The battery of the wings is limited. You need to collect extra battery to maintain the power.",
    .mirrorOfFreedomTutorialText2 = "Large Negative Energy",
    .quit = "Quit",
    .exit = "Exit the game?",
};

}  // namespace game
