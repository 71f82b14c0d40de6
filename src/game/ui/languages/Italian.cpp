// The Italian texts. The player is addressed with "tu"; the invented names stay as they are.

#include "game/ui/languages/Languages.h"

namespace game {

// Defines the Italian texts of the interface as a single constexpr object, fixed at compile time
// and never changed while the game runs. Languages.h declares the same name as extern const, which
// lets other files refer to this one object and makes the compiler check that the types agree.
// Each entry names the member it fills, so two neighbouring texts of the same type cannot be
// swapped unnoticed by position alone. The entries must still keep the member order of
// LanguageTexts, or the file does not compile.
constexpr LanguageTexts kItalianTexts = {
    .subheading = "Tocca per iniziare",
    .pathFindingPanelTitle = "In quale specchio vuoi entrare?",
    .vaveroRoZavizadedovoz = "Vavero ro Zavizadedovoz",
    .zevoraDuVuzovoro = "Zevora du Vuzovoro",
    .mirrorOfPurification = "Specchio della purificazione",
    .mirrorOfTrade = "Specchio del commercio",
    .mirrorOfFreedom = "Zevire di Vuvovaz",
    .mirrorOfContact = "Specchio del contatto",
    .mirrorOfLanguage = "Specchio della lingua",
    .multiContentPanelTitle = "Contattaci",
    .available = "Disponibile",
    .comingSoon = "Prossimamente",
    .dailyRewards = "Ricompense giornaliere",
    .settings = "Impostazioni",
    .magnet = "Usare una calamita",
    .collectingFinished = "Raccolta completata.",
    .magnetWatchAdvert = "Guarda una pubblicità e raccogli tutta l'energia positiva.",
    .magnetUseMagnet = "Usa una calamita per raccogliere tutta l'energia positiva.",
    .noInternetConnection = "Nessuna connessione a Internet",
    .shop = "Negozio",
    .positiveEnergy = "Energia positiva",
    .mediumPositiveEnergy = "Energia positiva media",
    .largePositiveEnergy = "Energia positiva grande",
    .negativeEnergy = "Energia negativa",
    .positiveEnergy30ItemTitle = "Energia positiva x 30",
    .priceAd = "Spot",
    .priceFree = "Gratis",
    .purchaseProcessing = "Elaborazione…",
    .purchaseFailed = "Acquisto non riuscito",
    .skills = "Abilità",
    .unavailable = "Non disponibile",
    .unlock = "Sblocca",
    .yourCharacter = "Il tuo personaggio",
    .nextUpgrade = "Prossimo potenziamento",
    .range = "Raggio",
    .recoveryTime = "Tempo di recupero",
    .duration = "Durata",
    .mysteriousProtection = "Protezione misteriosa",
    .mysteriousProtectionDescription =
        "Entro un certo raggio, applica una forza che respinge l'energia negativa. Funziona solo "
        "sull'energia negativa statica.",
    .energyTransform = "Trasformazione energetica",
    .energyTransformDescription =
        "All'interno dell'arco, converte l'energia negativa in energia positiva. Funziona solo sull'energia "
        "negativa statica.",
    .negativeEnergyImmunity = "Immunità all'energia negativa",
    .negativeEnergyImmunityDescription =
        "Dopo aver usato questa abilità, sei immune a tutta l'energia negativa per un certo periodo di "
        "tempo.",
    .wingsOfTransmutation = "Ali della trasmutazione",
    .wingsOfPeace = "Ali della pace",
    .wingsOfAgility = "Ali dell'agilità",
    .wingsOfPowerfulness = "Ali della potenza",
    .wingsOfEternality = "Ali dell'eternità",
    .wingsOfDivinity = "Ali della divinità",
    .wingsOfTransmutationDescription =
        "Fino a 5 possibilità di sopravvivere al contatto con l'energia negativa",
    .wingsOfPeaceDescription1 = "Bassa probabilità di eliminare l'energia negativa vicina",
    .wingsOfPeaceDescription2 =
        "Capacità limitata di attivare lo stato di pace (in questo periodo non comparirà energia negativa)",
    .wingsOfAgilityDescription = "Capacità di planare",
    .airflowResistanceDescription = "Resistenza all'effetto delle correnti d'aria",
    .largerBatteryCapacityDescription = "Batteria di maggiore capacità",
    .wingsOfPowerfulnessDescription = "Capacità di eliminare l'energia negativa davanti a sé",
    .wingsOfEternalityDescription = "Capacità di eliminare grandi quantità di energia negativa vicina",
    .wingsOfDivinityDescription =
        "Ottima capacità di attivare lo stato di pace (in questo periodo non comparirà energia negativa)",
    .level = "Livello",
    .remainingTimeRewardTitle = "Ricompense",
    .bestRecord = "Miglior record",
    .tutorialText1 = "Ti diamo il benvenuto a Halvane, la più grande distesa di sale del mondo! ",
    .tutorialText2 = "Usa il joystick per raggiungere la destinazione.",
    .tutorialText4 = "Qui c'è tanta energia positiva. Avvicinati per raccoglierne una.",
    .tutorialText5 = "Bene, la tua energia positiva è aumentata.",
    .tutorialText6 = "Puoi cambiare l'angolo di visuale.",
    .tutorialText7 = "Ora vai avanti e raccogli altra energia positiva.",
    .tutorialText8 = "Puoi anche usare una calamita per raccogliere tutta l'energia positiva.",
    .tutorialText9 = "Avvia raccolta",
    .tutorialText10 = "Tocca qui per vedere il tuo livello.",
    .tutorialText11 = "Se ti perdi, puoi usare la ricerca del percorso per raggiungere la tua destinazione.",
    .tutorialText12 = "Tocca la tua destinazione.",
    .tutorialText13 = "Vai alla destinazione successiva.",
    .tutorialText14 = "Avvicinati a ogni fontana. Puoi ottenere tanta energia positiva.",
    .tutorialText15 = "Vai al negozio per sbloccare un nuovo specchio.",
    .tutorialText16 = "Compra",
    .tutorialText18 = "Ora è disponibile un nuovo specchio. Potrai usarlo più tardi.",
    .tutorialText19 = "Puoi potenziare le tue abilità, ti aiutano a liberarti dell'energia negativa.",
    .tutorialText20 = "Congratulazioni, il tutorial principale è terminato. Buona fortuna.",
    .vaveroRoZavizadedovozTutorialText1 =
        "Esplora il labirinto, raccogli energia positiva e trova l'uscita entro il tempo limite.",
    .vaveroRoZavizadedovozTutorialJoystickText1 = "Joystick",
    .vaveroRoZavizadedovozTutorialGestureText1 = "Scorri per muovere la telecamera.",
    .vaveroRoZavizadedovozTutorialText3 = "Non toccare l'energia negativa.",
    .vaveroRoZavizadedovozTutorialText4 = "Usa la tua abilità per distruggere l'energia negativa statica.",
    .zevoraDuVuzovoroTutorialText1 = "Joystick",
    .zevoraDuVuzovoroTutorialText2 = "Scorri per muovere la telecamera.",
    .simpleSwitch = "Interruttore semplice",
    .zevoraDuVuzovoroTutorialText4 =
        "Puoi controllare gli ostacoli usando l'interruttore. L'interruttore semplice si può attivare una "
        "sola volta.",
    .advancedSwitch = "Interruttore avanzato",
    .zevoraDuVuzovoroTutorialText5 =
        "Puoi spostare gli ostacoli azionando l'interruttore. L'interruttore avanzato si può attivare "
        "infinite volte.",
    .reflectionCharacterTutorial = "Il tuo riflesso nello specchio",
    .explanationTutorial =
        "Quando giri a sinistra, il tuo riflesso nello specchio girerà nella direzione opposta.",
    .mirrorOfFreedomTutorialText1 =
        "La batteria delle ali è limitata. Devi raccogliere batterie extra per mantenerle cariche.",
    .mirrorOfFreedomTutorialText2 = "Energia negativa grande",
    .quit = "Esci",
    .exit = "Uscire dal gioco?",
};

}  // namespace game
