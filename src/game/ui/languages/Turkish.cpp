// The Turkish texts. The player is addressed with "sen"; the invented names stay as they are, with Turkish
// case endings after an apostrophe.

#include "game/ui/languages/Languages.h"

namespace game {

// Provides the Turkish wording of the interface as one compile-time LanguageTexts constant, with
// labels, shop and skill texts, wing names and descriptions, tutorial hints and the question
// before leaving. The table only holds data, and a text is reached through its member name. Terms
// are shared between entries: "durağan negatif enerji" in the skill descriptions returns in the
// labyrinth hint about breaking it, and the switch titles are named again in the sentences that
// explain them. Such entries should change together.
constexpr LanguageTexts kTurkishTexts = {
    .subheading = "Başlamak için dokun",
    .pathFindingPanelTitle = "Hangi aynaya girmek istiyorsun?",
    .vaveroRoZavizadedovoz = "Vavero ro Zavizadedovoz",
    .zevoraDuVuzovoro = "Zevora du Vuzovoro",
    .mirrorOfPurification = "Arınma Aynası",
    .mirrorOfTrade = "Ticaret Aynası",
    .mirrorOfFreedom = "Zevire di Vuvovaz",
    .mirrorOfContact = "İletişim Aynası",
    .mirrorOfLanguage = "Dil Aynası",
    .multiContentPanelTitle = "Bize ulaş",
    .available = "Kullanılabilir",
    .comingSoon = "Çok yakında",
    .dailyRewards = "Günlük Ödüller",
    .settings = "Ayarlar",
    .magnet = "Mıknatıs kullanımı",
    .collectingFinished = "Toplama tamamlandı.",
    .magnetWatchAdvert = "Bir reklam izle ve tüm pozitif enerjiyi topla.",
    .magnetUseMagnet = "Tüm pozitif enerjiyi toplamak için bir mıknatıs kullan.",
    .noInternetConnection = "İnternet bağlantısı yok",
    .shop = "Mağaza",
    .positiveEnergy = "Pozitif Enerji",
    .mediumPositiveEnergy = "Orta Pozitif Enerji",
    .largePositiveEnergy = "Büyük Pozitif Enerji",
    .negativeEnergy = "Negatif Enerji",
    .positiveEnergy30ItemTitle = "Pozitif Enerji x 30",
    .priceAd = "Reklam",
    .priceFree = "Ücretsiz",
    .purchaseProcessing = "İşleniyor…",
    .purchaseFailed = "Satın alma başarısız",
    .skills = "Yetenekler",
    .unavailable = "Kullanılamaz",
    .unlock = "Kilidi aç",
    .yourCharacter = "Karakterin",
    .nextUpgrade = "Sonraki yükseltme",
    .range = "Menzil",
    .recoveryTime = "Yenilenme süresi",
    .duration = "Süre",
    .mysteriousProtection = "Gizemli Koruma",
    .mysteriousProtectionDescription =
        "Belirli bir menzil içinde negatif enerjiyi geri sektiren bir kuvvet uygular. Yalnızca durağan "
        "negatif enerjide işe yarar.",
    .energyTransform = "Enerji Dönüşümü",
    .energyTransformDescription =
        "Yay içindeki negatif enerjiyi pozitif enerjiye dönüştürür. Yalnızca durağan negatif enerjide işe "
        "yarar.",
    .negativeEnergyImmunity = "Negatif Enerji Bağışıklığı",
    .negativeEnergyImmunityDescription =
        "Bu yeteneği kullandıktan sonra bir süre boyunca tüm negatif enerjiye karşı bağışık olursun.",
    .wingsOfTransmutation = "Dönüşüm Kanatları",
    .wingsOfPeace = "Barış Kanatları",
    .wingsOfAgility = "Çeviklik Kanatları",
    .wingsOfPowerfulness = "Güç Kanatları",
    .wingsOfEternality = "Sonsuzluk Kanatları",
    .wingsOfDivinity = "Tanrısallık Kanatları",
    .wingsOfTransmutationDescription = "Negatif enerjiye dokunduğunda 5 kereye kadar hayatta kalma hakkı",
    .wingsOfPeaceDescription1 = "Yakındaki negatif enerjiyi düşük olasılıkla yok etme",
    .wingsOfPeaceDescription2 =
        "Barış durumunu sınırlı ölçüde tetikleyebilme (bu süre boyunca negatif enerji oluşmaz)",
    .wingsOfAgilityDescription = "Süzülebilme",
    .airflowResistanceDescription = "Hava akımının etkisine karşı direnç",
    .largerBatteryCapacityDescription = "Daha büyük batarya kapasitesi",
    .wingsOfPowerfulnessDescription = "Öndeki negatif enerjiyi yok edebilme",
    .wingsOfEternalityDescription = "Yakındaki büyük miktarda negatif enerjiyi yok edebilme",
    .wingsOfDivinityDescription =
        "Barış durumunu çok iyi tetikleyebilme (bu süre boyunca negatif enerji oluşmaz)",
    .level = "Seviye",
    .remainingTimeRewardTitle = "Ödüller",
    .bestRecord = "En İyi Rekor",
    .tutorialText1 = "Halvane'ye hoş geldin, burası dünyanın en büyük tuz düzlüğü! ",
    .tutorialText2 = "Hedefe ulaşmak için joystick'i kullan.",
    .tutorialText4 = "Burada çok fazla pozitif enerji var. Birini toplamak için yaklaş.",
    .tutorialText5 = "Güzel, pozitif enerjin arttı.",
    .tutorialText6 = "Görüş açısını değiştirebilirsin.",
    .tutorialText7 = "Şimdi devam et ve daha fazla pozitif enerji topla.",
    .tutorialText8 = "Ayrıca tüm pozitif enerjiyi toplamak için mıknatıs kullanabilirsin.",
    .tutorialText9 = "Toplamaya başla",
    .tutorialText10 = "Seviyeni görmek için buraya dokun.",
    .tutorialText11 = "Kaybolduğunda hedefine gitmek için yol bulmayı kullanabilirsin.",
    .tutorialText12 = "Hedefine dokun.",
    .tutorialText13 = "Sonraki hedefe git.",
    .tutorialText14 = "Her çeşmeye yaklaş. Çok fazla pozitif enerji kazanabilirsin.",
    .tutorialText15 = "Yeni bir aynanın kilidini açmak için mağazaya git.",
    .tutorialText16 = "Satın al",
    .tutorialText18 = "Artık yeni bir ayna kullanılabilir. Onu daha sonra kullanabilirsin.",
    .tutorialText19 = "Yeteneklerini geliştirebilirsin, negatif enerjiden kurtulmana yardım ederler.",
    .tutorialText20 = "Tebrikler, ana eğitim bitti. Bol şans.",
    .vaveroRoZavizadedovozTutorialText1 =
        "Labirenti keşfet, pozitif enerji topla ve sınırlı süre içinde çıkışı bul.",
    .vaveroRoZavizadedovozTutorialJoystickText1 = "Joystick",
    .vaveroRoZavizadedovozTutorialGestureText1 = "Kamerayı hareket ettirmek için kaydır.",
    .vaveroRoZavizadedovozTutorialText3 = "Negatif enerjiye dokunma.",
    .vaveroRoZavizadedovozTutorialText4 = "Durağan negatif enerjiyi kırmak için yeteneğini kullan.",
    .zevoraDuVuzovoroTutorialText1 = "Joystick",
    .zevoraDuVuzovoroTutorialText2 = "Kamerayı hareket ettirmek için kaydır.",
    .simpleSwitch = "Basit Şalter",
    .zevoraDuVuzovoroTutorialText4 =
        "Şalteri kullanarak engelleri kontrol edebilirsin. Basit şalter yalnızca bir kez tetiklenebilir.",
    .advancedSwitch = "Gelişmiş Şalter",
    .zevoraDuVuzovoroTutorialText5 =
        "Şalteri açıp kapatarak engelleri hareket ettirebilirsin. Gelişmiş şalter sınırsız kez "
        "tetiklenebilir.",
    .reflectionCharacterTutorial = "Aynadaki yansıman",
    .explanationTutorial = "Sola döndüğünde aynadaki yansıman ters yöne döner.",
    .mirrorOfFreedomTutorialText1 =
        "Kanatların bataryası sınırlı. Gücü korumak için ekstra batarya toplaman gerekiyor.",
    .mirrorOfFreedomTutorialText2 = "Büyük Negatif Enerji",
    .quit = "Çıkış",
    .exit = "Oyundan çıkılsın mı?",
};

}  // namespace game
