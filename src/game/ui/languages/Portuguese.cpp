// The Portuguese texts, as spoken in Brazil. The player is addressed with "você"; the invented names stay
// as they are.

#include "game/ui/languages/Languages.h"

namespace game {

// Holds the Brazilian Portuguese wording for the interface as one constant LanguageTexts value:
// menu and panel labels, shop and skill texts, wing descriptions, tutorial lines and the question
// asked before leaving. It is plain data, built at compile time and not changeable while the game
// runs. Each entry is tied to its place in the interface by the member name, so the same member in
// another language's table must carry the same meaning. Several entries quote others, such as the
// names of switches and skills, and have to be reworded together.
constexpr LanguageTexts kPortugueseTexts = {
    .subheading = "Toque para começar",
    .pathFindingPanelTitle = "Em qual espelho você quer entrar?",
    .vaveroRoZavizadedovoz = "Vavero ro Zavizadedovoz",
    .zevoraDuVuzovoro = "Zevora du Vuzovoro",
    .mirrorOfPurification = "Espelho da Purificação",
    .mirrorOfTrade = "Espelho do Comércio",
    .mirrorOfFreedom = "Zevire di Vuvovaz",
    .mirrorOfContact = "Espelho do Contato",
    .mirrorOfLanguage = "Espelho do Idioma",
    .multiContentPanelTitle = "Fale conosco",
    .available = "Disponível",
    .comingSoon = "Em breve",
    .dailyRewards = "Recompensas diárias",
    .settings = "Configurações",
    .magnet = "Usar um ímã",
    .collectingFinished = "Coleta concluída.",
    .magnetWatchAdvert = "Assista a um anúncio e colete toda a energia positiva.",
    .magnetUseMagnet = "Use um ímã para coletar toda a energia positiva.",
    .noInternetConnection = "Sem conexão com a Internet",
    .shop = "Loja",
    .positiveEnergy = "Energia positiva",
    .mediumPositiveEnergy = "Energia positiva média",
    .largePositiveEnergy = "Energia positiva grande",
    .negativeEnergy = "Energia negativa",
    .positiveEnergy30ItemTitle = "Energia positiva x 30",
    .priceAd = "Anúncio",
    .priceFree = "Grátis",
    .purchaseProcessing = "Processando…",
    .purchaseFailed = "Falha na compra",
    .skills = "Habilidades",
    .unavailable = "Indisponível",
    .unlock = "Desbloquear",
    .yourCharacter = "Seu personagem",
    .nextUpgrade = "Próxima melhoria",
    .range = "Alcance",
    .recoveryTime = "Tempo de recarga",
    .duration = "Duração",
    .mysteriousProtection = "Proteção misteriosa",
    .mysteriousProtectionDescription =
        "Dentro de um certo alcance, aplica uma força que repele a energia negativa. Funciona apenas com "
        "energia negativa estática.",
    .energyTransform = "Transformação de energia",
    .energyTransformDescription =
        "Dentro do arco, converte a energia negativa em energia positiva. Funciona apenas com energia "
        "negativa estática.",
    .negativeEnergyImmunity = "Imunidade à energia negativa",
    .negativeEnergyImmunityDescription =
        "Depois de usar esta habilidade, nenhuma energia negativa pode afetar você por um período de tempo.",
    .wingsOfTransmutation = "Asas da Transmutação",
    .wingsOfPeace = "Asas da Paz",
    .wingsOfAgility = "Asas da Agilidade",
    .wingsOfPowerfulness = "Asas do Poder",
    .wingsOfEternality = "Asas da Eternidade",
    .wingsOfDivinity = "Asas da Divindade",
    .wingsOfTransmutationDescription = "Até 5 chances de sobreviver ao tocar na energia negativa",
    .wingsOfPeaceDescription1 = "Baixa probabilidade de eliminar a energia negativa próxima",
    .wingsOfPeaceDescription2 =
        "Capacidade limitada de ativar o estado de paz (nenhuma energia negativa surge durante esse período)",
    .wingsOfAgilityDescription = "Capacidade de planar",
    .airflowResistanceDescription = "Resistência ao efeito das correntes de ar",
    .largerBatteryCapacityDescription = "Maior capacidade de bateria",
    .wingsOfPowerfulnessDescription = "Capacidade de eliminar a energia negativa à frente",
    .wingsOfEternalityDescription = "Capacidade de eliminar grande quantidade de energia negativa próxima",
    .wingsOfDivinityDescription =
        "Excelente capacidade de ativar o estado de paz (nenhuma energia negativa surge durante esse "
        "período)",
    .level = "Nível",
    .remainingTimeRewardTitle = "Recompensas",
    .bestRecord = "Melhor recorde",
    .tutorialText1 = "Boas-vindas a Halvane, a maior planície de sal do mundo! ",
    .tutorialText2 = "Use o joystick para chegar ao destino.",
    .tutorialText4 = "Há muita energia positiva aqui. Aproxime-se para coletar uma.",
    .tutorialText5 = "Muito bem, sua energia positiva aumentou.",
    .tutorialText6 = "Você pode mudar o ângulo de visão.",
    .tutorialText7 = "Agora siga em frente e colete mais energia positiva.",
    .tutorialText8 = "Você também pode usar um ímã para coletar toda a energia positiva.",
    .tutorialText9 = "Iniciar coleta",
    .tutorialText10 = "Toque aqui para ver seu nível.",
    .tutorialText11 = "Quando se perder, você pode usar a busca de caminho para ir ao seu destino.",
    .tutorialText12 = "Toque no seu destino.",
    .tutorialText13 = "Vá para o próximo destino.",
    .tutorialText14 = "Aproxime-se de cada fonte. Você pode obter muita energia positiva.",
    .tutorialText15 = "Vá à loja para desbloquear um novo espelho.",
    .tutorialText16 = "Comprar",
    .tutorialText18 = "Agora um novo espelho está disponível. Você pode usá-lo mais tarde.",
    .tutorialText19 =
        "Você pode melhorar suas habilidades, elas ajudam você a se livrar da energia negativa.",
    .tutorialText20 = "Parabéns, o tutorial principal terminou. Boa sorte.",
    .vaveroRoZavizadedovozTutorialText1 =
        "Explore o labirinto, colete energia positiva e encontre a saída dentro do tempo limite.",
    .vaveroRoZavizadedovozTutorialJoystickText1 = "Joystick",
    .vaveroRoZavizadedovozTutorialGestureText1 = "Deslize para mover a câmera.",
    .vaveroRoZavizadedovozTutorialText3 = "Não toque na energia negativa.",
    .vaveroRoZavizadedovozTutorialText4 = "Use sua habilidade para quebrar a energia negativa estática.",
    .zevoraDuVuzovoroTutorialText1 = "Joystick",
    .zevoraDuVuzovoroTutorialText2 = "Deslize para mover a câmera.",
    .simpleSwitch = "Interruptor simples",
    .zevoraDuVuzovoroTutorialText4 =
        "Você pode controlar os obstáculos usando o interruptor. O interruptor simples só pode ser acionado "
        "uma vez.",
    .advancedSwitch = "Interruptor avançado",
    .zevoraDuVuzovoroTutorialText5 =
        "Você pode mover os obstáculos alternando o interruptor. O interruptor avançado pode ser acionado "
        "infinitas vezes.",
    .reflectionCharacterTutorial = "Seu reflexo no espelho",
    .explanationTutorial = "Quando você vira à esquerda, seu reflexo no espelho vira na direção oposta.",
    .mirrorOfFreedomTutorialText1 =
        "A bateria das asas é limitada. Você precisa coletar baterias extras para manter a carga.",
    .mirrorOfFreedomTutorialText2 = "Energia negativa grande",
    .quit = "Sair",
    .exit = "Sair do jogo?",
};

}  // namespace game
