#pragma once
/// Applies a language, on "Scripts".
///
/// Applying a language is one walk down the table of its texts (`kAllTexts`), always in the same order:
/// each text goes into its widget of the interface registry or into a string field here, which other
/// components read whenever they build a text. Then a common tail runs for every language: the
/// alignment of the long descriptions, the mirror banners, and the wing descriptions composed from their
/// parts. Arabic and Persian send short texts through the right-to-left converter before writing them
/// and leave the long ones, raw, to the shaper on their widget.

#include <string>

#include "engine/scene/Component.h"
#include "game/ui/LanguageTexts.h"

namespace game {

class Attributes;
class CharacterCanvas;
class GameObjectManager;
class ArabicTextConverter;
class Magnet;
class MirrorOfPurification;
class Skills;

class Languages final : public engine::Component {
    ENGINE_COMPONENT(Languages)
  public:
    Attributes* attributes = nullptr;
    CharacterCanvas* characterCanvas = nullptr;
    GameObjectManager* gameObjectManager = nullptr;
    ArabicTextConverter* arabicTextConverter = nullptr;  // on the language panel's conversion text
    Skills* skills = nullptr;
    Magnet* magnet = nullptr;  // found when first needed: it comes after this on "Scripts"
    MirrorOfPurification* mirrorOfPurification = nullptr;  // found when first needed, on its mirror

    // ---- texts that other components read when they build a text ----
    // Multi-content panel titles.
    std::string contactUsString, dailyRewardsString, settingsString, magnetString, shopString, skillsString,
        quitString;
    std::string levelString;
    // Skills panel.
    std::string mysteriousProtectionString, energyTransformString, negativeEnergyImmunityString;
    std::string mysteriousProtectionDescriptionString, energyTransformDescriptionString,
        negativeEnergyImmunityDescriptionString;
    std::string unavailableString, nextUpgradeString, rangeString, recoveryTimeString, durationString;
    std::string unlockString, yourCharacterString;
    std::string bestRecordString;
    std::string collectingFinishedString;
    std::string purchaseProcessingString, purchaseFailedString;
    std::string positiveEnergyString, mediumPositiveEnergyString, largePositiveEnergyString,
        negativeEnergyString, simpleSwitchString, advancedSwitchString;
    std::string comingSoonString;
    /// The purification mirror's banner text when it can be used.
    std::string availableString;
    // Wing selection: names, the parts the descriptions are made of, and the composed descriptions.
    std::string wingsOfTransmutation, wingsOfPeace, wingsOfAgility, wingsOfPowerfulness, wingsOfEternality,
        wingsOfDivinity;
    std::string wingsOfTransmutationDescription, wingsOfPeaceDescription1, wingsOfPeaceDescription2,
        wingsOfAgilityDescription, airflowResistanceDescription, largerBatteryCapacityDescription,
        wingsOfPowerfulnessDescription, wingsOfEternalityDescription, wingsOfDivinityDescription;
    std::string wingsOfTransmutationFinalDescription, wingsOfPeaceFinalDescription,
        wingsOfAgilityFinalDescription, wingsOfPowerfulnessFinalDescription,
        wingsOfEternalityFinalDescription, wingsOfDivinityFinalDescription;

    /// True from a right-to-left application until 5 s later: the widgets' shapers take their raw text.
    bool startRightToLeftConversion = false;
    /// False from a right-to-left application until the wing descriptions have been composed.
    bool continuouslyConvertRightToLeftTextFinished = true;
    /// Counts the right-to-left applications: the shapers take their raw text afresh after each one, also
    /// when Arabic follows Persian (or Persian Arabic) with no left-to-right language between.
    int rightToLeftApplications = 0;

    void Created() override;

    /// Stores the id and writes every text of that language, then the common tail.
    void SetLanguage(int languageId);
    /// The stored language, English when none is stored.
    int ReturnLanguageId() const;
    /// The shaped, display-ordered form of a right-to-left text.
    std::string ConvertRightToLeftLanguage(const std::string& text);
    void LateResetRightToLeftConversionState();

  private:
    bool GateOpen(Gate gate) const;
    /// The text as the language writes it: converted, counted first or raw.
    std::string Prepared(const std::string& text, RightToLeft treatment, bool rightToLeft);
    void WriteTexts(const LanguageTexts& texts, bool rightToLeft);
    /// The title's heading picture of the language, at its own size and the language's scale.
    void ShowHeading();
    void WriteMagnetText(const LanguageTexts& texts, bool rightToLeft);
    /// The prices, and the unlock items' titles copied from the mirror names.
    void WriteShopItems(const LanguageTexts& texts, bool rightToLeft);
    void ComposeWingDescriptions();
    void CommonTail(bool rightToLeft);
};

}  // namespace game
