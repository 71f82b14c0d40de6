#pragma once
/// The registry of every screen widget, on "Scripts".
///
/// When enabled it finds the interface's layers and widgets once, each by its full path or by its name
/// during a walk down one layer, and keeps each in a public field; no other component searches the
/// screen. It wires every button in the same step that finds it (the rows, with their clicks, are in
/// CharacterCanvasWidgets.cpp).
///
/// A walk takes every active node at or below its root, depth first: an inactive object and everything
/// below it is passed over, so a child the scene keeps hidden is not found and its field stays empty.
/// Where several nodes bear one name, the field keeps the last and each such button is wired.
///
/// The interface at start: at 0.5 s the stored language is applied, at 1.25 s three panel backgrounds
/// are set, at 2 s the hub layers are shrunk to nothing until the title has been tapped.

#include <memory>
#include <string>

#include "engine/render/Image.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Widgets.h"

namespace game {

class Attributes;
class GameObjectManager;
class Tween;
class Languages;
class Controller;
class Settings;
class HubInterfaceEffects;

class CharacterCanvas final : public engine::Component {
    ENGINE_COMPONENT(CharacterCanvas)
  public:
    /// Where every path of the screen interface begins.
    static constexpr const char* kPrefix = "CharacterCanvas/CharacterCanvasTotalLayer/";

    // ---- components on "Scripts" ----
    Attributes* attributes = nullptr;
    GameObjectManager* gameObjectManager = nullptr;
    Tween* tween = nullptr;
    Languages* languages = nullptr;
    Controller* controller = nullptr;
    Settings* settings = nullptr;
    HubInterfaceEffects* hubInterfaceEffects = nullptr;

    // ---- layer roots: the walks start here ----
    engine::Ref<engine::Object> energyBarRoot;
    engine::Ref<engine::Object> mainLayerRoot;
    engine::Ref<engine::Object> exitContentRoot;
    engine::Ref<engine::Object> contactContentRoot;
    engine::Ref<engine::Object> calendarContentRoot;
    engine::Ref<engine::Object> settingContentRoot;
    engine::Ref<engine::Object> magnetContentRoot;
    engine::Ref<engine::Object> shopContentRoot;
    engine::Ref<engine::Object> skillsContentRoot;
    engine::Ref<engine::Object> levelLayerRoot;
    engine::Ref<engine::Object> hourglassRoot;
    engine::Ref<engine::Object> windSignRoot;
    engine::Ref<engine::Object> unlockPuzzleLayerRoot;
    engine::Ref<engine::Object> levelBackendRoot;
    engine::Ref<engine::Object> levelAnimationLayerRoot;
    engine::Ref<engine::Object> pathFindingLayerRoot;
    engine::Ref<engine::Object> frostedGlassLayerRoot;
    engine::Ref<engine::Object> mainTutorialContentRoot;
    engine::Ref<engine::Object> vaveroRoZavizadedovozTutorialContentRoot;
    engine::Ref<engine::Object> zevoraDuVuzovoroTutorialContentRoot;
    engine::Ref<engine::Object> mirrorOfFreedomTutorialContentRoot;

    // ---- widgets found by full path ----
    engine::Ref<engine::TextWidget> conversionText;  // where right-to-left texts are laid out and broken
    engine::Ref<engine::Object> splashLayer;
    engine::Ref<engine::Group> splashBlackPanelCanvasGroup;
    engine::Ref<engine::Object> openingLayer;
    engine::Ref<engine::Transform> noneOpeningLayerTransform;
    engine::Ref<engine::ImageWidget> heading;
    engine::Ref<engine::TextWidget> subheadingText;
    engine::Ref<engine::Group> subheadingCanvasGroup;
    engine::Ref<engine::Transform> joystickTransform;
    engine::Ref<engine::Group> joystickBackgroundCanvasGroup;
    engine::Ref<engine::Group> joystickControllerCanvasGroup;
    engine::Ref<engine::Transform> languageSelectionPanelTransform;
    engine::Ref<engine::Group> languageSelectionPanelCanvasGroup;
    engine::Ref<engine::Transform> purchasePositiveEnergyUITransform;
    engine::Ref<engine::Transform> mainLayerTransform;
    engine::Ref<engine::Transform> energyUIObjectPoolLayerTransform;
    engine::Ref<engine::Transform> multiContentPanelTransform;
    engine::Ref<engine::Transform> levelLayerTransform;
    engine::Ref<engine::Transform> unlockPuzzleLayerTransform;
    engine::Ref<engine::Group> unlockPuzzleLayerCanvasGroup;
    engine::Ref<engine::Object> wingsSelectionLayer;
    engine::Ref<engine::Transform> wingsDescriptionBackgroundTransform;
    engine::Ref<engine::Group> wingsDescriptionBackgroundCanvasGroup;
    engine::Ref<engine::Transform> wingSetStatesTransform;
    engine::Ref<engine::Transform> wingSetLockTransform;
    engine::Ref<engine::TextWidget> wingsTitleText;
    engine::Ref<engine::TextWidget> wingsDescriptionText;
    engine::Ref<engine::TextWidget> wingSetConditionText;
    engine::Ref<engine::Button> selectWingsButton;
    engine::Ref<engine::Transform> selectWingsButtonTransform;
    engine::Ref<engine::Transform> levelSelectionLayerTransform;
    engine::Ref<engine::ImageWidget> levelSelectionBackground;
    engine::Ref<engine::Object> levelSelectionScrollView;
    engine::Ref<engine::ScrollView> levelSelectionScrollRect;
    engine::Ref<engine::Object> mirrorOfFreedomLevelSelectionScrollView;
    engine::Ref<engine::ScrollView> mirrorOfFreedomLevelSelectionScrollRect;
    engine::Ref<engine::Transform> mirrorLevelScrollViewContentTransform;
    engine::Ref<engine::Transform> vaveroRoZavizadedovozScrollViewContentTransform;
    engine::Ref<engine::Transform> zevoraDuVuzovoroScrollViewContentTransform;
    engine::Ref<engine::Group> levelSelectionScrollBarCanvasGroup;
    engine::Ref<engine::Transform> mirrorOfFreedomLevelScrollViewContentTransform;
    engine::Ref<engine::Transform> mirrorOfFreedomScrollViewContentTransform;
    engine::Ref<engine::Group> mirrorOfFreedomLevelSelectionScrollBarCanvasGroup;
    engine::Ref<engine::Transform> levelAnimationLayerTransform;
    engine::Ref<engine::TextWidget> remainingTimeRewardTitleText;
    engine::Ref<engine::Button> exitLevelSelectionButton;
    engine::Ref<engine::Group> exitLevelSelectionButtonCanvasGroup;
    engine::Ref<engine::ImageWidget> contactBackground;
    engine::Ref<engine::TextWidget> multiContentPanelTitle;
    engine::Ref<engine::TextWidget> exitText;
    engine::Ref<engine::Button> exitContactButton;
    engine::Ref<engine::Transform> tutorialUntouchableLayerTransform;
    engine::Ref<engine::Transform> tutorialLayerTransform;
    engine::Ref<engine::Group> tutorialLayerCanvasGroup;
    engine::Ref<engine::Transform> tutorialYesButtonTransform;
    engine::Ref<engine::Button> tutorialYesButton;
    engine::Ref<engine::Group> tutorialYesButtonCanvasGroup;
    engine::Ref<engine::Transform> tutorialButtonLayerTransform;
    engine::Ref<engine::Transform> whitePanelTransform;
    engine::Ref<engine::Group> whitePanelCanvasGroup;
    engine::Ref<engine::Rect> energyTransformArcRectTransform;
    // The level screen's skill buttons and their cooldown masks.
    engine::Ref<engine::Button> mysteriousProtectionButton;
    engine::Ref<engine::ImageWidget> mysteriousProtectionButtonMask;
    engine::Ref<engine::Button> energyTransformButton;
    engine::Ref<engine::ImageWidget> energyTransformButtonMask;
    engine::Ref<engine::Button> negativeEnergyImmunityButton;
    engine::Ref<engine::ImageWidget> negativeEnergyImmunityButtonMask;
    engine::Ref<engine::Transform> mirrorAdjustmentButtonTransform;

    // ---- level run: pause button, live stars, the pause and finish panels, the lists' extras ----
    engine::Ref<engine::Button> pauseButton;
    engine::Ref<engine::Transform> evluationStarShadowTransform;
    engine::Ref<engine::Transform> levelEvluationStarOneTransform;
    engine::Ref<engine::Transform> levelEvluationStarTwoTransform;
    engine::Ref<engine::Transform> levelEvluationStarThreeTransform;
    engine::Ref<engine::Transform> levelBackendContentTransform;
    engine::Ref<engine::TextWidget> levelBackendTitle;
    engine::Ref<engine::Group> levelBackendPanelCanvasGroup;
    engine::Ref<engine::Transform> gamePauseContentTransform;
    engine::Ref<engine::TextWidget> levelProgressText;
    engine::Ref<engine::Slider> levelProgressBar;
    engine::Ref<engine::Button> exitMirrorButton;
    engine::Ref<engine::Button> listButton;
    engine::Ref<engine::Button> restartButton;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Transform> gameFinishContentTransform;
    engine::Ref<engine::Transform> finishedStarOneTransform;
    engine::Ref<engine::Transform> finishedStarTwoTransform;
    engine::Ref<engine::Transform> finishedStarThreeTransform;
    engine::Ref<engine::Button> finishedListButton;
    engine::Ref<engine::Group> finishedListButtonCanvasGroup;
    engine::Ref<engine::Button> finishedRestartButton;
    engine::Ref<engine::Group> finishedRestartButtonCanvasGroup;
    engine::Ref<engine::Button> finishedNextButton;
    engine::Ref<engine::Group> finishedNextButtonCanvasGroup;
    engine::Ref<engine::Group> recordContentCanvasGroup;
    engine::Ref<engine::Object> newRecord;
    engine::Ref<engine::TextWidget> bestRecordText;
    engine::Ref<engine::Transform> remainingTimeRewardPanelTransform;
    engine::Ref<engine::Transform> remainingTimeRewardHourglassTransform;
    engine::Ref<engine::Transform> remainingTimeRewardHourglassTopFillTransform;
    engine::Ref<engine::Transform> remainingTimeRewardHourglassBottomFillTransform;
    engine::Ref<engine::TextWidget> remainingTimeRewardText;
    engine::Ref<engine::Slider> remainingTimeRewardProgressBar;
    engine::Ref<engine::Group> onePositiveEnergyCheckMarkCanvasGroup;
    engine::Ref<engine::Group> twoPositiveEnergyCheckMarkCanvasGroup;
    engine::Ref<engine::Group> threePositiveEnergyCheckMarkCanvasGroup;
    // Filled by the level backend as it collects the level buttons.
    engine::Ref<engine::Transform> targetButtonTransform;
    engine::Ref<engine::TextWidget> mirrorOfIntrospctionLevel10ConditionText;
    engine::Ref<engine::TextWidget> mirrorOfIntrospctionLevel20ConditionText;
    engine::Ref<engine::TextWidget> mirrorOfIntrospctionLevel30ConditionText;
    engine::Ref<engine::TextWidget> zevoraDuVuzovoroLevel10ConditionText;
    engine::Ref<engine::TextWidget> zevoraDuVuzovoroLevel20ConditionText;
    engine::Ref<engine::TextWidget> zevoraDuVuzovoroLevel30ConditionText;
    engine::Ref<engine::TextWidget> mirrorOfFreedomLevel10ConditionText;

    // ---- level HUD: hourglass, wind, mirror adjustment, puzzle, banner (found once the level scene is in) ----
    engine::Ref<engine::Transform> wingSkillButtonTransform;
    engine::Ref<engine::Button> wingSkillButton;
    engine::Ref<engine::Transform> wingSkillButtonMaskTransform;
    engine::Ref<engine::ImageWidget> wingSkillButtonMask;
    engine::Ref<engine::Button> mirrorAdjustmentButton;
    engine::Ref<engine::Transform> confirmAdjustingMirrorButtonTransform;
    engine::Ref<engine::Button> confirmAdjustingMirrorButton;
    engine::Ref<engine::Transform> cancelAdjustingMirrorButtonTransform;
    engine::Ref<engine::Button> cancelAdjustingMirrorButton;
    engine::Ref<engine::Transform> fineTuningComponentTransform;
    engine::Ref<engine::Slider> fineTuningSlideBar;
    engine::Ref<engine::Transform> hourglassBackgroundTransform;
    engine::Ref<engine::Transform> hourglassTransform;
    engine::Ref<engine::Transform> hourglassTopFillTransform;
    engine::Ref<engine::Transform> hourglassBottomFillTransform;
    engine::Ref<engine::Transform> hourglassTimerTextBackgroundTransform;
    engine::Ref<engine::TextWidget> hourglassTimerText;
    engine::Ref<engine::Transform> weakWindSignTransform;
    engine::Ref<engine::TextWidget> windForceText;
    engine::Ref<engine::Transform> windSignBackgroundTransform;
    engine::Ref<engine::Transform> windSignTransform;
    engine::Ref<engine::Transform> strongWindSignTransform;
    engine::Ref<engine::Transform> mediumWindSignTransform;
    engine::Ref<engine::Button> exitUnlockPuzzleButton;
    engine::Ref<engine::ImageWidget> unlockSuccessImage;
    engine::Ref<engine::Transform> assistantArrowTransform;
    engine::Ref<engine::TextWidget> flyingLevelInformationText;
    engine::Ref<engine::TextWidget> flyingProgressInformationText;
    engine::Ref<engine::Group> flyingOpeningComponentCanvasGroup;
    engine::Ref<engine::Transform> levelInformationTextTransform;
    engine::Ref<engine::TextWidget> levelInformationText;
    engine::Ref<engine::Group> levelInformationTextCanvasGroup;
    engine::Ref<engine::Transform> horizontalBarTransform;
    engine::Ref<engine::Group> horizontalBarCanvasGroup;
    engine::Ref<engine::Transform> verticalBarTransform;
    engine::Ref<engine::Group> verticalBarCanvasGroup;
    engine::Ref<engine::Group> levelShadowCanvasGroup;
    engine::Ref<engine::Transform> levelInformationTextLeftTransform;
    engine::Ref<engine::TextWidget> levelInformationTextLeft;
    engine::Ref<engine::Group> levelInformationTextLeftCanvasGroup;
    engine::Ref<engine::Transform> levelInformationTextRightTransform;
    engine::Ref<engine::TextWidget> levelInformationTextRight;
    engine::Ref<engine::Group> levelInformationTextRightCanvasGroup;
    engine::Ref<engine::Transform> mediumBarTransform;
    engine::Ref<engine::Group> mediumBarCanvasGroup;
    engine::Ref<engine::Group> levelShadowTwoCanvasGroup;
    // ---- end of level HUD ----

    // ---- widgets found by name, walk by walk ----
    // MainLayer
    engine::Ref<engine::Button> magnetButton;
    engine::Ref<engine::Group> topBarCanvasGroup;
    engine::Ref<engine::Button> settingsButton;
    engine::Ref<engine::Transform> skillsPromptTransform;
    engine::Ref<engine::Button> skillsButton;
    engine::Ref<engine::Transform> calendarPromptTransform;
    engine::Ref<engine::Button> calendarButton;
    engine::Ref<engine::TextWidget> calendarText;
    engine::Ref<engine::Button> cameraSwitchingButton;
    engine::Ref<engine::Transform> pathfindingPromptTransform;
    engine::Ref<engine::Button> pathfindingButton;
    engine::Ref<engine::Transform> pathfindingButtonTransform;
    engine::Ref<engine::Transform> magnetPromptTransform;
    // EnergyBarLayer
    engine::Ref<engine::Transform> bubbleOneTransform;
    engine::Ref<engine::Group> bubbleOneCanvasGroup;
    engine::Ref<engine::Transform> bubbleTwoTransform;
    engine::Ref<engine::Group> bubbleTwoCanvasGroup;
    engine::Ref<engine::Transform> bubbleThreeTransform;
    engine::Ref<engine::Group> bubbleThreeCanvasGroup;
    engine::Ref<engine::Transform> energyBarLayerTransform;
    engine::Ref<engine::Transform> batteryBarTransform;
    engine::Ref<engine::Group> batteryBarCanvasGroup;
    engine::Ref<engine::Transform> batteryHighTransform;
    engine::Ref<engine::Transform> batteryMediumTransform;
    engine::Ref<engine::Transform> batteryLowTransform;
    engine::Ref<engine::TextWidget> batteryText;
    engine::Ref<engine::Transform> energyBarTransform;
    engine::Ref<engine::Button> switchEnergyBarInformationButton;
    engine::Ref<engine::Transform> positiveEffectTransform;
    engine::Ref<engine::Group> positiveEffectCanvasGroup;
    engine::Ref<engine::Group> negativeEffectCanvasGroup;
    engine::Ref<engine::Transform> energyPercentageTextTransform;
    engine::Ref<engine::TextWidget> energyPercentageText;
    engine::Ref<engine::Group> energyPercentageTextCanvasGroup;
    engine::Ref<engine::Transform> energyLevelTextTransform;
    engine::Ref<engine::TextWidget> energyLevelText;
    engine::Ref<engine::Group> energyLevelTextCanvasGroup;
    engine::Ref<engine::Group> normalLiquidCanvasGroup;
    engine::Ref<engine::Group> positiveLiquidCanvasGroup;
    engine::Ref<engine::Group> negativeLiquidCanvasGroup;
    engine::Ref<engine::Transform> normalLiquidBackTransform;
    engine::Ref<engine::Transform> normalLiquidFrontTransform;
    engine::Ref<engine::Transform> positiveLiquidBackTransform;
    engine::Ref<engine::Transform> positiveLiquidFrontTransform;
    engine::Ref<engine::Transform> negativeLiquidBackTransform;
    engine::Ref<engine::Transform> negativeLiquidFrontTransform;
    // ExitContent
    engine::Ref<engine::Transform> exitContentTransform;
    engine::Ref<engine::Button> yesExitButton;
    engine::Ref<engine::Button> noExitButton;
    // ContactContent
    engine::Ref<engine::Transform> contactContentTransform;
    engine::Ref<engine::Button> facebookButton;
    engine::Ref<engine::Button> twitterButton;
    engine::Ref<engine::Button> instagramButton;
    engine::Ref<engine::Button> youtubeButton;
    engine::Ref<engine::Button> discordButton;
    engine::Ref<engine::Button> redditButton;
    engine::Ref<engine::Button> vkButton;
    engine::Ref<engine::Button> pinterestButton;
    engine::Ref<engine::Button> websiteButton;
    engine::Ref<engine::Button> emailButton;
    // CalendarContent
    engine::Ref<engine::Transform> calendarContentTransform;
    engine::Ref<engine::Transform> calendarFrameTransform;
    engine::Ref<engine::ImageWidget> monthImage;
    engine::Ref<engine::Transform> todayMarkingTransform;
    engine::Ref<engine::Button> signingButton;
    // SettingContent
    engine::Ref<engine::Transform> settingContentTransform;
    engine::Ref<engine::Button> enableMusicButton;
    engine::Ref<engine::Button> enableSoundButton;
    // MagnetContent
    engine::Ref<engine::Transform> magnetContentTransform;
    engine::Ref<engine::TextWidget> magnetText;
    engine::Ref<engine::Button> startUsingMagnetButton;
    // ShopContent
    engine::Ref<engine::Group> positiveEnergy30ItemCanvasGroup;
    engine::Ref<engine::Group> zevoraDuVuzovoroItemCanvasGroup;
    engine::Ref<engine::Group> mirrorOfFreedomItemCanvasGroup;
    engine::Ref<engine::TextWidget> purchaseInformationText;
    engine::Ref<engine::Group> purchaseInformationTextCanvasGroup;
    engine::Ref<engine::Group> shopScrollBarCanvasGroup;
    engine::Ref<engine::Transform> shopContentTransform;
    engine::Ref<engine::Transform> shopScrollViewContentTransform;
    engine::Ref<engine::TextWidget> positiveEnergy30ItemTitleText;
    engine::Ref<engine::TextWidget> positiveEnergy30ItemPriceText;
    engine::Ref<engine::TextWidget> zevoraDuVuzovoroItemTitleText;
    engine::Ref<engine::TextWidget> zevoraDuVuzovoroItemPriceText;
    engine::Ref<engine::TextWidget> mirrorOfFreedomItemTitleText;
    engine::Ref<engine::TextWidget> mirrorOfFreedomItemPriceText;
    engine::Ref<engine::Button> positiveEnergy30BuyButton;
    engine::Ref<engine::Button> zevoraDuVuzovoroBuyButton;
    engine::Ref<engine::Button> mirrorOfFreedomBuyButton;
    // SkillsContent
    engine::Ref<engine::Button> mysteriousProtectionUpgradeButton;
    engine::Ref<engine::Button> energyTransformStatusButton;
    engine::Ref<engine::TextWidget> energyTransformStatusText;
    engine::Ref<engine::Slider> energyTransformProgressBar;
    engine::Ref<engine::TextWidget> energyTransformProgressText;
    engine::Ref<engine::Button> energyTransformUpgradeButton;
    engine::Ref<engine::Button> negativeEnergyImmunityStatusButton;
    engine::Ref<engine::TextWidget> negativeEnergyImmunityStatusText;
    engine::Ref<engine::Slider> negativeEnergyImmunityProgressBar;
    engine::Ref<engine::TextWidget> negativeEnergyImmunityProgressText;
    engine::Ref<engine::Button> negativeEnergyImmunityUpgradeButton;
    engine::Ref<engine::Transform> skillsContentTransform;
    engine::Ref<engine::LayoutElement> mysteriousProtectionLayoutElement;
    engine::Ref<engine::LayoutElement> energyTransformLayoutElement;
    engine::Ref<engine::LayoutElement> negativeEnergyImmunityLayoutElement;
    engine::Ref<engine::Group> energyTransformItemCanvasGroup;
    engine::Ref<engine::Group> negativeEnergyImmunityItemCanvasGroup;
    engine::Ref<engine::TextWidget> mysteriousProtectionText;
    engine::Ref<engine::TextWidget> mystriousProtectionDescriptionText;
    engine::Ref<engine::TextWidget> mystriousProtectionDescriptionRightToLeftText;
    engine::Ref<engine::TextWidget> energyTransformText;
    engine::Ref<engine::TextWidget> energyTransformDescriptionText;
    engine::Ref<engine::TextWidget> energyTransformDescriptionRightToLeftText;
    engine::Ref<engine::TextWidget> negativeEnergyImmunityText;
    engine::Ref<engine::TextWidget> negativeEnergyImmunityDescriptionText;
    engine::Ref<engine::TextWidget> negativeEnergyImmunityDescriptionRightToLeftText;
    engine::Ref<engine::Transform> skillsScrollViewContentTransform;
    engine::Ref<engine::Button> mystriousProtectionStatusButton;
    engine::Ref<engine::TextWidget> mystriousProtectionStatusText;
    engine::Ref<engine::Slider> mysteriousProtectionProgressBar;
    engine::Ref<engine::TextWidget> mysteriousProtectionProgressText;
    // PathFindingLayer
    engine::Ref<engine::TextWidget> mirrorOfPurificationText;
    engine::Ref<engine::Button> mirrorOfTradeButton;
    engine::Ref<engine::Transform> mirrorOfTradeButtonTransform;
    engine::Ref<engine::TextWidget> mirrorOfTradeText;
    engine::Ref<engine::Button> mirrorOfFreedomButton;
    engine::Ref<engine::Transform> mirrorOfFreedomButtonTransform;
    engine::Ref<engine::TextWidget> mirrorOfFreedomText;
    engine::Ref<engine::Button> mirrorOfContactButton;
    engine::Ref<engine::Transform> mirrorOfContactButtonTransform;
    engine::Ref<engine::TextWidget> mirrorOfContactText;
    engine::Ref<engine::Button> mirrorOfLanguageButton;
    engine::Ref<engine::Transform> mirrorOfLanguageButtonTransform;
    engine::Ref<engine::TextWidget> mirrorOfLanguageText;
    engine::Ref<engine::Transform> pathFindingLayerTransform;
    engine::Ref<engine::Button> pathfindingBackgroungButton;
    engine::Ref<engine::TextWidget> pathFindingPanelTitle;
    engine::Ref<engine::Transform> selectedAreaTransform;
    engine::Ref<engine::Group> selectedAreaCanvasGroup;
    engine::Ref<engine::Button> vaveroRoZavizadedovozButton;
    engine::Ref<engine::Transform> vaveroRoZavizadedovozButtonTransform;
    engine::Ref<engine::TextWidget> vaveroRoZavizadedovozText;
    engine::Ref<engine::Button> zevoraDuVuzovoroButton;
    engine::Ref<engine::Transform> zevoraDuVuzovoroButtonTransform;
    engine::Ref<engine::TextWidget> zevoraDuVuzovoroText;
    engine::Ref<engine::Button> mirrorOfPurificationButton;
    engine::Ref<engine::Transform> mirrorOfPurificationButtonTransform;
    // FrostedGlassLayer
    engine::Ref<engine::Transform> frostedGlassLayerTransform;
    engine::Ref<engine::TextWidget> languageSelectionTitleText;
    engine::Ref<engine::Button> arabicButton;
    engine::Ref<engine::Button> chineseButton;
    engine::Ref<engine::Button> czechButton;
    engine::Ref<engine::Button> englishButton;
    engine::Ref<engine::Button> frenchButton;
    engine::Ref<engine::Button> germanButton;
    engine::Ref<engine::Button> greekButton;
    engine::Ref<engine::Button> hindiButton;
    engine::Ref<engine::Button> italianButton;
    engine::Ref<engine::Button> japaneseButton;
    engine::Ref<engine::Button> koreanButton;
    engine::Ref<engine::Button> persianButton;
    engine::Ref<engine::Button> polishButton;
    engine::Ref<engine::Button> portugueseButton;
    engine::Ref<engine::Button> russianButton;
    engine::Ref<engine::Button> spanishButton;
    engine::Ref<engine::Button> thaiButton;
    engine::Ref<engine::Button> turkishButton;

    // ---- pictures ----
    std::shared_ptr<engine::Sprite> topDownCameraSprite;
    std::shared_ptr<engine::Sprite> thirdPersonCameraSprite;
    std::shared_ptr<engine::Sprite> advancedSwitchOffSprite;
    std::shared_ptr<engine::Sprite> advancedSwitchOnSprite;

    // ---- hub interface effects: ramps that other components start by setting a state ----
    /// Sky brightness ramp: 0 idle, 1 brighten toward 1.0, 2 dim toward 0.85.
    int changingExposure = 0;
    /// Main light ramp: 0 idle, 1 brighten to the level's target, 2 dim toward 0.35.
    int changingLightIntensity = 0;
    /// Where the sky ramp stands; it starts from here, not from the sky's current value.
    float skyboxExposure = 1.02f;

    void Enabled() override;

    /// `Attributes::firstTimePlay` from the store.
    void SetImportantValues();
    /// The four pictures, from their holder objects under "Sprites".
    void GetSprites();
    void InitializeAttributes();
    /// Applies the stored language (delayed, 0.5 s after enable).
    void CheckLanguage();
    /// The backgrounds of the path-finding panel, the multi-content panel and the level selection
    /// (delayed, 1.25 s after enable).
    void LoadSprites();
    /// Takes the canvas's reference size and hides the hub layers (delayed, 2 s after enable).
    void LateInitializeAttributes();
    /// Finds the level interface once, after the level scene has loaded for the first time: each level
    /// layer is shown for its walk and hidden again (CharacterCanvasLevelRows.cpp).
    void ProcessSecondaryUI();

  private:
    void FindLayerRoots();
    void FindWidgetsByPath();
    void WalkHubLayers();
};

}  // namespace game
