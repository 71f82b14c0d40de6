// The German texts. The player is addressed with "du"; the invented names stay as they are. Button labels
// are kept to a word or two, the German words run long.

#include "game/ui/languages/Languages.h"

namespace game {

// Supplies the German wording for the same set of interface texts as the other languages, as a
// constant built at compile time. Code elsewhere reaches it through the extern declaration in
// Languages.h, whose name and type this definition has to match. Member names tie each text to its
// use, so a text can be reworded freely, while the order of the entries is fixed by the
// declaration of LanguageTexts. A member left out would still compile and take its default member
// initialiser or an empty value, so a forgotten translation is not reported as an error.
constexpr LanguageTexts kGermanTexts = {
    .subheading = "Tippen zum Starten",
    .pathFindingPanelTitle = "Welchen Spiegel möchtest du betreten?",
    .vaveroRoZavizadedovoz = "Vavero ro Zavizadedovoz",
    .zevoraDuVuzovoro = "Zevora du Vuzovoro",
    .mirrorOfPurification = "Spiegel der Reinigung",
    .mirrorOfTrade = "Spiegel des Handels",
    .mirrorOfFreedom = "Zevire di Vuvovaz",
    .mirrorOfContact = "Spiegel des Kontakts",
    .mirrorOfLanguage = "Spiegel der Sprache",
    .multiContentPanelTitle = "Kontakt",
    .available = "Verfügbar",
    .comingSoon = "Demnächst",
    .dailyRewards = "Tägliche Belohnungen",
    .settings = "Einstellungen",
    .magnet = "Magnet benutzen",
    .collectingFinished = "Sammeln beendet.",
    .magnetWatchAdvert = "Sieh dir Werbung an und sammle die gesamte positive Energie.",
    .magnetUseMagnet = "Benutze einen Magneten, um die gesamte positive Energie zu sammeln.",
    .noInternetConnection = "Keine Internetverbindung",
    .shop = "Laden",
    .positiveEnergy = "Positive Energie",
    .mediumPositiveEnergy = "Mittlere positive Energie",
    .largePositiveEnergy = "Große positive Energie",
    .negativeEnergy = "Negative Energie",
    .positiveEnergy30ItemTitle = "Positive Energie x 30",
    .priceAd = "Werbung",
    .priceFree = "Gratis",
    .purchaseProcessing = "Wird bearbeitet…",
    .purchaseFailed = "Kauf fehlgeschlagen",
    .skills = "Fähigkeiten",
    .unavailable = "Nicht verfügbar",
    .unlock = "Freischalten",
    .yourCharacter = "Deine Figur",
    .nextUpgrade = "Nächste Verbesserung",
    .range = "Reichweite",
    .recoveryTime = "Abklingzeit",
    .duration = "Dauer",
    .mysteriousProtection = "Geheimnisvoller Schutz",
    .mysteriousProtectionDescription =
        "Stößt negative Energie in einem bestimmten Umkreis mit einer Kraft ab. Wirkt nur auf statische "
        "negative Energie.",
    .energyTransform = "Energieumwandlung",
    .energyTransformDescription =
        "Wandelt negative Energie innerhalb des Bogens in positive Energie um. Wirkt nur auf statische "
        "negative Energie.",
    .negativeEnergyImmunity = "Negativenergie-Immunität",
    .negativeEnergyImmunityDescription =
        "Nach dem Einsatz dieser Fähigkeit bist du eine Zeit lang gegen jede negative Energie immun.",
    .wingsOfTransmutation = "Flügel der Verwandlung",
    .wingsOfPeace = "Flügel des Friedens",
    .wingsOfAgility = "Flügel der Gewandtheit",
    .wingsOfPowerfulness = "Flügel der Stärke",
    .wingsOfEternality = "Flügel der Ewigkeit",
    .wingsOfDivinity = "Flügel der Göttlichkeit",
    .wingsOfTransmutationDescription = "Bis zu 5-mal eine Berührung mit negativer Energie überleben",
    .wingsOfPeaceDescription1 = "Geringe Chance, negative Energie in der Nähe zu beseitigen",
    .wingsOfPeaceDescription2 =
        "Kann begrenzt einen Friedenszustand auslösen (in dieser Zeit entsteht keine negative Energie)",
    .wingsOfAgilityDescription = "Kann gleiten",
    .airflowResistanceDescription = "Widerstand gegen Luftströmungen",
    .largerBatteryCapacityDescription = "Größere Batteriekapazität",
    .wingsOfPowerfulnessDescription = "Beseitigt negative Energie vor dir",
    .wingsOfEternalityDescription = "Beseitigt viel negative Energie in der Nähe",
    .wingsOfDivinityDescription =
        "Kann hervorragend einen Friedenszustand auslösen (in dieser Zeit entsteht keine negative Energie)",
    .level = "Level",
    .remainingTimeRewardTitle = "Belohnungen",
    .bestRecord = "Bestleistung",
    .tutorialText1 = "Willkommen in Halvane, der größten Salzebene der Welt! ",
    .tutorialText2 = "Erreiche mit dem Joystick das Ziel.",
    .tutorialText4 = "Hier gibt es viel positive Energie. Geh nah heran, um eine zu sammeln.",
    .tutorialText5 = "Gut, deine positive Energie ist gestiegen.",
    .tutorialText6 = "Du kannst den Blickwinkel ändern.",
    .tutorialText7 = "Geh jetzt weiter und sammle mehr positive Energie.",
    .tutorialText8 = "Du kannst auch einen Magneten benutzen, um die gesamte positive Energie zu sammeln.",
    .tutorialText9 = "Sammeln starten",
    .tutorialText10 = "Tippe hier, um dein Level zu sehen.",
    .tutorialText11 = "Wenn du dich verirrst, führt dich die Wegfindung zu deinem Ziel.",
    .tutorialText12 = "Tippe auf dein Ziel.",
    .tutorialText13 = "Geh zum nächsten Ziel.",
    .tutorialText14 = "Geh zu jedem Brunnen. Dort bekommst du viel positive Energie.",
    .tutorialText15 = "Geh in den Laden, um einen neuen Spiegel freizuschalten.",
    .tutorialText16 = "Kaufen",
    .tutorialText18 = "Jetzt ist ein neuer Spiegel verfügbar. Du kannst ihn später benutzen.",
    .tutorialText19 = "Du kannst deine Fähigkeiten verbessern, sie helfen dir, negative Energie loszuwerden.",
    .tutorialText20 = "Glückwunsch, das Haupttutorial ist vorbei. Viel Glück.",
    .vaveroRoZavizadedovozTutorialText1 =
        "Erkunde das Labyrinth, sammle positive Energie und finde den Ausgang in der vorgegebenen Zeit.",
    .vaveroRoZavizadedovozTutorialJoystickText1 = "Joystick",
    .vaveroRoZavizadedovozTutorialGestureText1 = "Wische, um die Kamera zu bewegen.",
    .vaveroRoZavizadedovozTutorialText3 = "Berühre keine negative Energie.",
    .vaveroRoZavizadedovozTutorialText4 = "Zerstöre statische negative Energie mit deiner Fähigkeit.",
    .zevoraDuVuzovoroTutorialText1 = "Joystick",
    .zevoraDuVuzovoroTutorialText2 = "Wische, um die Kamera zu bewegen.",
    .simpleSwitch = "Einfacher Schalter",
    .zevoraDuVuzovoroTutorialText4 =
        "Mit dem Schalter steuerst du die Hindernisse. Den einfachen Schalter kannst du nur einmal "
        "auslösen.",
    .advancedSwitch = "Erweiterter Schalter",
    .zevoraDuVuzovoroTutorialText5 =
        "Durch Umlegen des Schalters bewegst du die Hindernisse. Den erweiterten Schalter kannst du "
        "beliebig oft auslösen.",
    .reflectionCharacterTutorial = "Dein Spiegelbild",
    .explanationTutorial =
        "Wenn du dich nach links drehst, dreht sich dein Spiegelbild in die entgegengesetzte Richtung.",
    .mirrorOfFreedomTutorialText1 =
        "Die Batterie der Flügel ist begrenzt. Sammle zusätzliche Batterien, um in der Luft zu bleiben.",
    .mirrorOfFreedomTutorialText2 = "Große negative Energie",
    .quit = "Beenden",
    .exit = "Spiel beenden?",
};

}  // namespace game
