// The Spanish texts. The player is addressed with "tú"; the invented names stay as they are.

#include "game/ui/languages/Languages.h"

namespace game {

// Supplies the Spanish wording of the interface as one constant LanguageTexts value, covering
// labels, shop and skill texts, wing descriptions, tutorial hints and the closing question.
// Everything is fixed at compile time, so the table needs no set-up before it is read and cannot
// be altered afterwards. The member name decides where a text belongs, whatever the text says.
// mirrorOfFreedom shows this: it holds the invented name "Zevire di Vuvovaz", while the other
// mirror members hold translated names beginning with "Espejo".
constexpr LanguageTexts kSpanishTexts = {
    .subheading = "Toca para empezar",
    .pathFindingPanelTitle = "¿En qué espejo quieres entrar?",
    .vaveroRoZavizadedovoz = "Vavero ro Zavizadedovoz",
    .zevoraDuVuzovoro = "Zevora du Vuzovoro",
    .mirrorOfPurification = "Espejo de la Purificación",
    .mirrorOfTrade = "Espejo del Comercio",
    .mirrorOfFreedom = "Zevire di Vuvovaz",
    .mirrorOfContact = "Espejo del Contacto",
    .mirrorOfLanguage = "Espejo del Idioma",
    .multiContentPanelTitle = "Contáctanos",
    .available = "Disponible",
    .comingSoon = "Próximamente",
    .dailyRewards = "Recompensas diarias",
    .settings = "Ajustes",
    .magnet = "Usar un imán",
    .collectingFinished = "Recolección terminada.",
    .magnetWatchAdvert = "Mira un anuncio y recoge toda la energía positiva.",
    .magnetUseMagnet = "Usa un imán para recoger toda la energía positiva.",
    .noInternetConnection = "Sin conexión a Internet",
    .shop = "Tienda",
    .positiveEnergy = "Energía positiva",
    .mediumPositiveEnergy = "Energía positiva mediana",
    .largePositiveEnergy = "Energía positiva grande",
    .negativeEnergy = "Energía negativa",
    .positiveEnergy30ItemTitle = "Energía positiva x 30",
    .priceAd = "Anuncio",
    .priceFree = "Gratis",
    .purchaseProcessing = "Procesando…",
    .purchaseFailed = "Error en la compra",
    .skills = "Habilidades",
    .unavailable = "No disponible",
    .unlock = "Desbloquear",
    .yourCharacter = "Tu personaje",
    .nextUpgrade = "Siguiente mejora",
    .range = "Alcance",
    .recoveryTime = "Tiempo de recarga",
    .duration = "Duración",
    .mysteriousProtection = "Protección misteriosa",
    .mysteriousProtectionDescription =
        "Dentro de cierto alcance, aplica una fuerza que repele la energía negativa. Solo funciona con "
        "energía negativa estática.",
    .energyTransform = "Transformación de energía",
    .energyTransformDescription =
        "Dentro del arco, convierte la energía negativa en energía positiva. Solo funciona con energía "
        "negativa estática.",
    .negativeEnergyImmunity = "Inmunidad a la energía negativa",
    .negativeEnergyImmunityDescription =
        "Tras usar esta habilidad, ninguna energía negativa puede afectarte durante un tiempo.",
    .wingsOfTransmutation = "Alas de la Transmutación",
    .wingsOfPeace = "Alas de la Paz",
    .wingsOfAgility = "Alas de la Agilidad",
    .wingsOfPowerfulness = "Alas del Poder",
    .wingsOfEternality = "Alas de la Eternidad",
    .wingsOfDivinity = "Alas de la Divinidad",
    .wingsOfTransmutationDescription = "Hasta 5 oportunidades de sobrevivir al tocar la energía negativa",
    .wingsOfPeaceDescription1 = "Baja probabilidad de eliminar la energía negativa cercana",
    .wingsOfPeaceDescription2 =
        "Capacidad limitada de activar el estado de paz (no aparece energía negativa durante ese tiempo)",
    .wingsOfAgilityDescription = "Capacidad de planear",
    .airflowResistanceDescription = "Resistencia al efecto de las corrientes de aire",
    .largerBatteryCapacityDescription = "Mayor capacidad de batería",
    .wingsOfPowerfulnessDescription = "Capacidad de eliminar la energía negativa que hay delante",
    .wingsOfEternalityDescription = "Capacidad de eliminar gran cantidad de energía negativa cercana",
    .wingsOfDivinityDescription =
        "Excelente capacidad de activar el estado de paz (no aparece energía negativa durante ese tiempo)",
    .level = "Nivel",
    .remainingTimeRewardTitle = "Recompensas",
    .bestRecord = "Mejor marca",
    .tutorialText1 = "¡Te damos la bienvenida a Halvane, el salar más grande del mundo! ",
    .tutorialText2 = "Usa el joystick para llegar al destino.",
    .tutorialText4 = "Aquí hay mucha energía positiva. Acércate para recoger una.",
    .tutorialText5 = "Bien, tu energía positiva ha aumentado.",
    .tutorialText6 = "Puedes cambiar el ángulo de visión.",
    .tutorialText7 = "Ahora sigue adelante y recoge más energía positiva.",
    .tutorialText8 = "También puedes usar un imán para recoger toda la energía positiva.",
    .tutorialText9 = "Empezar a recoger",
    .tutorialText10 = "Toca aquí para ver tu nivel.",
    .tutorialText11 = "Si te pierdes, puedes usar la búsqueda de ruta para ir a tu destino.",
    .tutorialText12 = "Toca tu destino.",
    .tutorialText13 = "Ve al siguiente destino.",
    .tutorialText14 = "Acércate a cada fuente. Puedes conseguir mucha energía positiva.",
    .tutorialText15 = "Ve a la tienda para desbloquear un espejo nuevo.",
    .tutorialText16 = "Comprar",
    .tutorialText18 = "Ahora hay un espejo nuevo disponible. Podrás usarlo más tarde.",
    .tutorialText19 = "Puedes mejorar tus habilidades, te ayudan a librarte de la energía negativa.",
    .tutorialText20 = "Felicidades, el tutorial principal ha terminado. Buena suerte.",
    .vaveroRoZavizadedovozTutorialText1 =
        "Explora el laberinto, consigue energía positiva y encuentra la salida en un tiempo limitado.",
    .vaveroRoZavizadedovozTutorialJoystickText1 = "Joystick",
    .vaveroRoZavizadedovozTutorialGestureText1 = "Desliza para mover la cámara.",
    .vaveroRoZavizadedovozTutorialText3 = "No toques la energía negativa.",
    .vaveroRoZavizadedovozTutorialText4 = "Usa tu habilidad para romper la energía negativa estática.",
    .zevoraDuVuzovoroTutorialText1 = "Joystick",
    .zevoraDuVuzovoroTutorialText2 = "Desliza para mover la cámara.",
    .simpleSwitch = "Interruptor simple",
    .zevoraDuVuzovoroTutorialText4 =
        "Puedes controlar los obstáculos con el interruptor. El interruptor simple solo se puede activar una "
        "vez.",
    .advancedSwitch = "Interruptor avanzado",
    .zevoraDuVuzovoroTutorialText5 =
        "Puedes mover los obstáculos accionando el interruptor. El interruptor avanzado se puede activar "
        "infinitas veces.",
    .reflectionCharacterTutorial = "Tu reflejo en el espejo",
    .explanationTutorial =
        "Cuando giras a la izquierda, tu reflejo en el espejo gira en la dirección opuesta.",
    .mirrorOfFreedomTutorialText1 =
        "La batería de las alas es limitada. Necesitas recoger baterías extra para mantener la carga.",
    .mirrorOfFreedomTutorialText2 = "Energía negativa grande",
    .quit = "Salir",
    .exit = "¿Salir del juego?",
};

}  // namespace game
