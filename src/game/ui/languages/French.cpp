// The French texts. The player is addressed with "vous"; the invented names stay as they are.

#include "game/ui/languages/Languages.h"

namespace game {

// Holds the interface's French wording as one compile-time LanguageTexts value, from the start
// prompt and shop labels to the tutorial and the quit question. The extern declaration in
// Languages.h gives the table external linkage; without that include a constexpr at namespace
// scope would be private to this file, and references from elsewhere would not link. Its
// initialiser is constant, so the table is ready before dynamic initialisation starts and can be
// read from there. Entries are matched by member name, but C++ still requires them in the order in
// which LanguageTexts declares its members, so a new text goes in at its member's place, not at
// the end.
constexpr LanguageTexts kFrenchTexts = {
    .subheading = "Touchez pour commencer",
    .pathFindingPanelTitle = "Dans quel miroir voulez-vous entrer ?",
    .vaveroRoZavizadedovoz = "Vavero ro Zavizadedovoz",
    .zevoraDuVuzovoro = "Zevora du Vuzovoro",
    .mirrorOfPurification = "Miroir de la purification",
    .mirrorOfTrade = "Miroir du commerce",
    .mirrorOfFreedom = "Zevire di Vuvovaz",
    .mirrorOfContact = "Miroir du contact",
    .mirrorOfLanguage = "Miroir des langues",
    .multiContentPanelTitle = "Contactez-nous",
    .available = "Disponible",
    .comingSoon = "Bientôt disponible",
    .dailyRewards = "Récompenses quotidiennes",
    .settings = "Paramètres",
    .magnet = "Utiliser un aimant",
    .collectingFinished = "Collecte terminée.",
    .magnetWatchAdvert = "Regardez une publicité et collectez toute l'énergie positive.",
    .magnetUseMagnet = "Utilisez un aimant pour collecter toute l'énergie positive.",
    .noInternetConnection = "Pas de connexion Internet",
    .shop = "Boutique",
    .positiveEnergy = "Énergie positive",
    .mediumPositiveEnergy = "Énergie positive moyenne",
    .largePositiveEnergy = "Grande énergie positive",
    .negativeEnergy = "Énergie négative",
    .positiveEnergy30ItemTitle = "Énergie positive x 30",
    .priceAd = "Pub",
    .priceFree = "Gratuit",
    .purchaseProcessing = "Traitement…",
    .purchaseFailed = "Échec de l'achat",
    .skills = "Compétences",
    .unavailable = "Indisponible",
    .unlock = "Débloquer",
    .yourCharacter = "Votre personnage",
    .nextUpgrade = "Prochaine amélioration",
    .range = "Portée",
    .recoveryTime = "Recharge",
    .duration = "Durée",
    .mysteriousProtection = "Protection mystérieuse",
    .mysteriousProtectionDescription =
        "Dans un certain rayon, applique une force qui repousse l'énergie négative. Ne fonctionne que sur "
        "l'énergie négative statique.",
    .energyTransform = "Transformation d'énergie",
    .energyTransformDescription =
        "Dans l'arc, convertit l'énergie négative en énergie positive. Ne fonctionne que sur l'énergie "
        "négative statique.",
    .negativeEnergyImmunity = "Immunité à l'énergie négative",
    .negativeEnergyImmunityDescription =
        "Après avoir utilisé cette compétence, aucune énergie négative ne peut vous atteindre pendant un "
        "certain temps.",
    .wingsOfTransmutation = "Ailes de transmutation",
    .wingsOfPeace = "Ailes de la paix",
    .wingsOfAgility = "Ailes d'agilité",
    .wingsOfPowerfulness = "Ailes de puissance",
    .wingsOfEternality = "Ailes d'éternité",
    .wingsOfDivinity = "Ailes de divinité",
    .wingsOfTransmutationDescription = "Jusqu'à 5 chances de survivre au contact de l'énergie négative",
    .wingsOfPeaceDescription1 = "Faible probabilité d'éliminer l'énergie négative proche",
    .wingsOfPeaceDescription2 =
        "Capacité limitée à déclencher l'état de paix (aucune énergie négative n'apparaît pendant ce temps)",
    .wingsOfAgilityDescription = "Capacité de planer",
    .airflowResistanceDescription = "Résistance aux courants d'air",
    .largerBatteryCapacityDescription = "Batterie de plus grande capacité",
    .wingsOfPowerfulnessDescription = "Capacité d'éliminer l'énergie négative droit devant",
    .wingsOfEternalityDescription = "Capacité d'éliminer une grande quantité d'énergie négative proche",
    .wingsOfDivinityDescription =
        "Excellente capacité à déclencher l'état de paix (aucune énergie négative n'apparaît pendant ce "
        "temps)",
    .level = "Niveau",
    .remainingTimeRewardTitle = "Récompenses",
    .bestRecord = "Meilleur record",
    .tutorialText1 = "Bienvenue à Halvane, le plus grand désert de sel du monde ! ",
    .tutorialText2 = "Utilisez le joystick pour atteindre la destination.",
    .tutorialText4 = "Il y a beaucoup d'énergie positive ici. Approchez-vous pour en collecter une.",
    .tutorialText5 = "Bien, votre énergie positive a augmenté.",
    .tutorialText6 = "Vous pouvez changer l'angle de vue.",
    .tutorialText7 = "Maintenant, avancez et collectez plus d'énergie positive.",
    .tutorialText8 = "Vous pouvez aussi utiliser un aimant pour collecter toute l'énergie positive.",
    .tutorialText9 = "Lancer la collecte",
    .tutorialText10 = "Touchez ici pour voir votre niveau.",
    .tutorialText11 = "Si vous êtes perdu, la recherche de chemin vous mène à votre destination.",
    .tutorialText12 = "Touchez votre destination.",
    .tutorialText13 = "Allez à la destination suivante.",
    .tutorialText14 = "Approchez-vous de chaque fontaine. Vous obtiendrez beaucoup d'énergie positive.",
    .tutorialText15 = "Allez à la boutique pour débloquer un nouveau miroir.",
    .tutorialText16 = "Acheter",
    .tutorialText18 = "Un nouveau miroir est maintenant disponible. Vous pourrez l'utiliser plus tard.",
    .tutorialText19 =
        "Vous pouvez améliorer vos compétences, elles vous aident à vous débarrasser de l'énergie négative.",
    .tutorialText20 = "Félicitations, le tutoriel principal est terminé. Bonne chance.",
    .vaveroRoZavizadedovozTutorialText1 =
        "Explorez le labyrinthe, collectez de l'énergie positive et trouvez la sortie dans le temps imparti.",
    .vaveroRoZavizadedovozTutorialJoystickText1 = "Joystick",
    .vaveroRoZavizadedovozTutorialGestureText1 = "Balayez l'écran pour déplacer la caméra.",
    .vaveroRoZavizadedovozTutorialText3 = "Ne touchez pas l'énergie négative.",
    .vaveroRoZavizadedovozTutorialText4 =
        "Utilisez votre compétence pour briser l'énergie négative statique.",
    .zevoraDuVuzovoroTutorialText1 = "Joystick",
    .zevoraDuVuzovoroTutorialText2 = "Balayez l'écran pour déplacer la caméra.",
    .simpleSwitch = "Interrupteur simple",
    .zevoraDuVuzovoroTutorialText4 =
        "L'interrupteur vous permet de contrôler les obstacles. L'interrupteur simple ne s'active qu'une "
        "seule fois.",
    .advancedSwitch = "Interrupteur avancé",
    .zevoraDuVuzovoroTutorialText5 =
        "Basculez l'interrupteur pour déplacer les obstacles. L'interrupteur avancé s'active autant de fois "
        "que vous voulez.",
    .reflectionCharacterTutorial = "Votre reflet dans le miroir",
    .explanationTutorial =
        "Quand vous tournez à gauche, votre reflet dans le miroir tourne dans la direction opposée.",
    .mirrorOfFreedomTutorialText1 =
        "La batterie des ailes est limitée. Collectez des batteries supplémentaires pour garder la charge.",
    .mirrorOfFreedomTutorialText2 = "Grande énergie négative",
    .quit = "Quitter",
    .exit = "Quitter le jeu ?",
};

}  // namespace game
