// The Greek texts, in the friendly second person singular the game speaks to the player in.

#include "game/ui/languages/Languages.h"

namespace game {

// Provides the Greek interface texts as one constant table, including the invented names, which
// are spelled here in Greek letters instead of being left in Latin ones. A screen that shows such
// a name therefore needs no Latin glyphs for it, but a comparison with the Latin spelling would
// fail, so these strings are for display and not for use as keys. The table is visible to other
// files through its extern declaration in Languages.h. Its entries follow the member order of
// LanguageTexts, which C++ demands of designated initialisers.
constexpr LanguageTexts kGreekTexts = {
    .subheading = "Άγγιξε για έναρξη",
    .pathFindingPanelTitle = "Σε ποιον καθρέφτη θέλεις να μπεις;",
    .vaveroRoZavizadedovoz = "Βαβέρο ρο Ζαβιζαντεντόβοζ",
    .zevoraDuVuzovoro = "Ζεβόρα ντου Βουζοβόρο",
    .mirrorOfPurification = "Καθρέφτης της Κάθαρσης",
    .mirrorOfTrade = "Καθρέφτης του Εμπορίου",
    .mirrorOfFreedom = "Ζεβίρε ντι Βουβόβαζ",
    .mirrorOfContact = "Καθρέφτης της Επικοινωνίας",
    .mirrorOfLanguage = "Καθρέφτης της Γλώσσας",
    .multiContentPanelTitle = "Επικοινωνία",
    .available = "Διαθέσιμος",
    .comingSoon = "Έρχεται σύντομα",
    .dailyRewards = "Ημερήσιες ανταμοιβές",
    .settings = "Ρυθμίσεις",
    .magnet = "Χρήση μαγνήτη",
    .collectingFinished = "Η συλλογή ολοκληρώθηκε.",
    .magnetWatchAdvert = "Δες μια διαφήμιση και μάζεψε όλη τη θετική ενέργεια.",
    .magnetUseMagnet = "Χρησιμοποίησε έναν μαγνήτη για να μαζέψεις όλη τη θετική ενέργεια.",
    .noInternetConnection = "Δεν υπάρχει σύνδεση στο Διαδίκτυο",
    .shop = "Κατάστημα",
    .positiveEnergy = "Θετική ενέργεια",
    .mediumPositiveEnergy = "Μεσαία θετική ενέργεια",
    .largePositiveEnergy = "Μεγάλη θετική ενέργεια",
    .negativeEnergy = "Αρνητική ενέργεια",
    .positiveEnergy30ItemTitle = "Θετική ενέργεια x 30",
    .priceAd = "Διαφήμιση",
    .priceFree = "Δωρεάν",
    .purchaseProcessing = "Επεξεργασία…",
    .purchaseFailed = "Η αγορά απέτυχε",
    .skills = "Δεξιότητες",
    .unavailable = "Μη διαθέσιμη",
    .unlock = "Ξεκλείδωμα",
    .yourCharacter = "Ο χαρακτήρας σου",
    .nextUpgrade = "Επόμενη αναβάθμιση",
    .range = "Εμβέλεια",
    .recoveryTime = "Χρόνος επαναφόρτισης",
    .duration = "Διάρκεια",
    .mysteriousProtection = "Μυστηριώδης προστασία",
    .mysteriousProtectionDescription =
        "Μέσα σε ορισμένη εμβέλεια, ασκεί μια δύναμη που απωθεί την αρνητική ενέργεια. Ισχύει μόνο για "
        "στατική αρνητική ενέργεια.",
    .energyTransform = "Μετατροπή ενέργειας",
    .energyTransformDescription =
        "Μέσα στο τόξο, μετατρέπει την αρνητική ενέργεια σε θετική ενέργεια. Ισχύει μόνο για στατική "
        "αρνητική ενέργεια.",
    .negativeEnergyImmunity = "Ανοσία στην αρνητική ενέργεια",
    .negativeEnergyImmunityDescription =
        "Μετά τη χρήση αυτής της δεξιότητας, έχεις ανοσία σε κάθε αρνητική ενέργεια για ένα χρονικό "
        "διάστημα.",
    .wingsOfTransmutation = "Φτερά της Μεταστοιχείωσης",
    .wingsOfPeace = "Φτερά της Ειρήνης",
    .wingsOfAgility = "Φτερά της Ευκινησίας",
    .wingsOfPowerfulness = "Φτερά της Δύναμης",
    .wingsOfEternality = "Φτερά της Αιωνιότητας",
    .wingsOfDivinity = "Φτερά της Θεϊκότητας",
    .wingsOfTransmutationDescription = "Έως 5 φορές επιβίωση όταν αγγίζεις την αρνητική ενέργεια",
    .wingsOfPeaceDescription1 = "Μικρή πιθανότητα εξάλειψης κοντινής αρνητικής ενέργειας",
    .wingsOfPeaceDescription2 =
        "Περιορισμένη ικανότητα ενεργοποίησης κατάστασης ειρήνης (καμία αρνητική ενέργεια δεν εμφανίζεται σε "
        "αυτό το διάστημα)",
    .wingsOfAgilityDescription = "Ικανότητα ολίσθησης στον αέρα",
    .airflowResistanceDescription = "Αντοχή στην επίδραση των ρευμάτων αέρα",
    .largerBatteryCapacityDescription = "Μεγαλύτερη χωρητικότητα μπαταρίας",
    .wingsOfPowerfulnessDescription = "Ικανότητα εξάλειψης της αρνητικής ενέργειας μπροστά σου",
    .wingsOfEternalityDescription = "Ικανότητα εξάλειψης μεγάλης ποσότητας κοντινής αρνητικής ενέργειας",
    .wingsOfDivinityDescription =
        "Εξαιρετική ικανότητα ενεργοποίησης κατάστασης ειρήνης (καμία αρνητική ενέργεια δεν εμφανίζεται σε "
        "αυτό το διάστημα)",
    .level = "Πίστα",
    .remainingTimeRewardTitle = "Ανταμοιβές",
    .bestRecord = "Καλύτερο ρεκόρ",
    .tutorialText1 = "Καλώς ήρθες στο Χαλβάνε, το μεγαλύτερο αλατοπέδιο του κόσμου! ",
    .tutorialText2 = "Χρησιμοποίησε το χειριστήριο για να φτάσεις στον προορισμό.",
    .tutorialText4 = "Εδώ υπάρχει πολλή θετική ενέργεια. Πλησίασε για να μαζέψεις μία.",
    .tutorialText5 = "Μπράβο, η θετική σου ενέργεια αυξήθηκε.",
    .tutorialText6 = "Μπορείς να αλλάξεις τη γωνία θέασης.",
    .tutorialText7 = "Τώρα προχώρα και μάζεψε κι άλλη θετική ενέργεια.",
    .tutorialText8 = "Επίσης, μπορείς να χρησιμοποιήσεις μαγνήτη για να μαζέψεις όλη τη θετική ενέργεια.",
    .tutorialText9 = "Ξεκίνα τη συλλογή",
    .tutorialText10 = "Πάτησε εδώ για να δεις το επίπεδό σου.",
    .tutorialText11 =
        "Όταν χάνεσαι, μπορείς να χρησιμοποιήσεις την εύρεση διαδρομής για να πας στον προορισμό σου.",
    .tutorialText12 = "Πάτησε στον προορισμό σου.",
    .tutorialText13 = "Πήγαινε στον επόμενο προορισμό.",
    .tutorialText14 = "Πλησίασε κάθε συντριβάνι. Μπορείς να πάρεις πολλή θετική ενέργεια.",
    .tutorialText15 = "Πήγαινε στο κατάστημα για να ξεκλειδώσεις έναν νέο καθρέφτη.",
    .tutorialText16 = "Αγορά",
    .tutorialText18 = "Τώρα ένας νέος καθρέφτης είναι διαθέσιμος. Μπορείς να τον χρησιμοποιήσεις αργότερα.",
    .tutorialText19 =
        "Μπορείς να αναβαθμίσεις τις δεξιότητές σου, σε βοηθούν να απαλλαγείς από την αρνητική ενέργεια.",
    .tutorialText20 = "Συγχαρητήρια, ο βασικός οδηγός τελείωσε. Καλή τύχη.",
    .vaveroRoZavizadedovozTutorialText1 =
        "Εξερεύνησε τον λαβύρινθο, μάζεψε θετική ενέργεια και βρες την έξοδο μέσα σε περιορισμένο χρόνο.",
    .vaveroRoZavizadedovozTutorialJoystickText1 = "Χειριστήριο",
    .vaveroRoZavizadedovozTutorialGestureText1 = "Σύρε για να μετακινήσεις την κάμερα.",
    .vaveroRoZavizadedovozTutorialText3 = "Μην αγγίζεις την αρνητική ενέργεια.",
    .vaveroRoZavizadedovozTutorialText4 =
        "Χρησιμοποίησε τη δεξιότητά σου για να σπάσεις τη στατική αρνητική ενέργεια.",
    .zevoraDuVuzovoroTutorialText1 = "Χειριστήριο",
    .zevoraDuVuzovoroTutorialText2 = "Σύρε για να μετακινήσεις την κάμερα.",
    .simpleSwitch = "Απλός διακόπτης",
    .zevoraDuVuzovoroTutorialText4 =
        "Μπορείς να ελέγχεις τα εμπόδια με τον διακόπτη. Τον απλό διακόπτη μπορείς να τον ενεργοποιήσεις "
        "μόνο μία φορά.",
    .advancedSwitch = "Προηγμένος διακόπτης",
    .zevoraDuVuzovoroTutorialText5 =
        "Μπορείς να μετακινείς τα εμπόδια αλλάζοντας τη θέση του διακόπτη. Τον προηγμένο διακόπτη μπορείς να "
        "τον ενεργοποιείς απεριόριστες φορές.",
    .reflectionCharacterTutorial = "Το είδωλό σου στον καθρέφτη",
    .explanationTutorial =
        "Όταν στρίβεις αριστερά, το είδωλό σου στον καθρέφτη στρίβει προς την αντίθετη κατεύθυνση.",
    .mirrorOfFreedomTutorialText1 =
        "Η μπαταρία των φτερών είναι περιορισμένη. Πρέπει να μαζεύεις επιπλέον μπαταρίες για να διατηρείς "
        "την ισχύ.",
    .mirrorOfFreedomTutorialText2 = "Μεγάλη αρνητική ενέργεια",
    .quit = "Έξοδος",
    .exit = "Έξοδος από το παιχνίδι;",
};

}  // namespace game
