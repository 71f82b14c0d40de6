// The registry's rows: every widget found by path, then the walks of the hub's layers, in lookup order.
// A row names the widget, the fields it fills, the click its button gets and what is done to it.

#include "engine/scene/World.h"
#include "game/core/Settings.h"
#include "game/core/Tween.h"
#include "game/flying/FlyingSystem.h"
#include "game/hub/Calendar.h"
#include "game/hub/EnergyBar.h"
#include "game/hub/Magnet.h"
#include "game/hub/Shop.h"
#include "game/hub/Skills.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/tutorial/Tutorial.h"
#include "game/ui/CharacterCanvasRows.h"
#include "game/ui/HubInterfaceEffects.h"

namespace game::canvas_rows {

namespace {

/// A manager on "Scripts", looked up when its button is pressed (the registry starts before them).
template <class T>
T& Scripts(C& c) {
    // The lookup runs anew on each press and keeps no pointer between presses. It uses Find and
    // Get and hands back a reference, so a click chains its call straight on with no null test,
    // and both the "Scripts" object and a T on it must exist by the time the button can be
    // pressed. Skills and EnergyBar are not reached this way: their rows take them from
    // c.object().
    return c.world().Find("Scripts").Get<T>();
}

// A row reads path, fields, click, treatment. The last two may be left off, but a treatment
// without a click needs nullptr in the click's place, as in the UnlockPuzzleLayer row with Shrink.
// One object can fill several fields: TutorialYesButton fills three. Long paths are split into
// adjacent literals that the compiler joins, so the slash ending the first piece must stay. Paths
// are lookup keys, so a spelling such as "ExitPanelBackgroung" can change only together with the
// scene. The skill buttons pass ids 1 to 3 to UseSkill, numbered as in kSkillsContentRows.
const PathRow kPathRows[] = {
    {"SplashLayer", {&C::splashLayer}},
    {"SplashLayer/SplashBlackPanel", {&C::splashBlackPanelCanvasGroup}},
    {"OpeningLayer", {&C::openingLayer}},
    {"NoneOpeningLayer", {&C::noneOpeningLayerTransform}},
    {"OpeningLayer/Heading", {&C::heading}},
    {"OpeningLayer/Subheading/SubheadingText", {&C::subheadingText}},
    {"OpeningLayer/Subheading", {&C::subheadingCanvasGroup}},
    {"NoneOpeningLayer/Joystick", {&C::joystickTransform}},
    {"NoneOpeningLayer/Joystick/JoystickBackground", {&C::joystickBackgroundCanvasGroup}},
    {"NoneOpeningLayer/Joystick/JoystickController", {&C::joystickControllerCanvasGroup}},
    {"NoneOpeningLayer/FrostedGlassLayer/LanguageSelectionPanel",
     {&C::languageSelectionPanelTransform, &C::languageSelectionPanelCanvasGroup}},
    {"NoneOpeningLayer/EnergyUIObjectPoolLayer/PurchasePositiveEnergy",
     {&C::purchasePositiveEnergyUITransform}},
    {"NoneOpeningLayer/MainLayer", {&C::mainLayerTransform}},
    {"NoneOpeningLayer/EnergyUIObjectPoolLayer", {&C::energyUIObjectPoolLayerTransform}},
    {"NoneOpeningLayer/MultiContentPanel", {&C::multiContentPanelTransform}},
    {"NoneOpeningLayer/LevelLayer", {&C::levelLayerTransform}},
    {"NoneOpeningLayer/UnlockPuzzleLayer",
     {&C::unlockPuzzleLayerTransform, &C::unlockPuzzleLayerCanvasGroup},
     nullptr,
     Shrink},
    {"NoneOpeningLayer/WingsSelectionLayer", {&C::wingsSelectionLayer}, nullptr, Hide},
    {"NoneOpeningLayer/WingsSelectionLayer/WingsDescriptionBackground",
     {&C::wingsDescriptionBackgroundTransform, &C::wingsDescriptionBackgroundCanvasGroup}},
    {"NoneOpeningLayer/WingsSelectionLayer/WingSetStates", {&C::wingSetStatesTransform}},
    {"NoneOpeningLayer/WingsSelectionLayer/WingSetStates/WingSetLock", {&C::wingSetLockTransform}},
    {"NoneOpeningLayer/WingsSelectionLayer/WingsDescriptionBackground/WingsTitleText", {&C::wingsTitleText}},
    {"NoneOpeningLayer/WingsSelectionLayer/WingsDescriptionBackground/WingsDescriptionText",
     {&C::wingsDescriptionText}},
    {"NoneOpeningLayer/WingsSelectionLayer/WingSetStates/WingSetLock/WingSetConditionText",
     {&C::wingSetConditionText}},
    {"NoneOpeningLayer/WingsSelectionLayer/WingSetStates/SelectWingsButton",
     {&C::selectWingsButton, &C::selectWingsButtonTransform},
     [](C& c) { Scripts<FlyingSystem>(c).SelectWings(); }},
    {"NoneOpeningLayer/LevelSelectionLayer", {&C::levelSelectionLayerTransform}},
    {"NoneOpeningLayer/LevelSelectionLayer/LevelSelectionBackground", {&C::levelSelectionBackground}},
    {"NoneOpeningLayer/LevelSelectionLayer/LevelSelectionScrollView",
     {&C::levelSelectionScrollView, &C::levelSelectionScrollRect}},
    {"NoneOpeningLayer/LevelSelectionLayer/MirrorOfFreedomLevelSelectionScrollView",
     {&C::mirrorOfFreedomLevelSelectionScrollView, &C::mirrorOfFreedomLevelSelectionScrollRect}},
    {"NoneOpeningLayer/LevelSelectionLayer/LevelSelectionScrollView/Viewport/MirrorLevelScrollViewContent",
     {&C::mirrorLevelScrollViewContentTransform}},
    {"NoneOpeningLayer/LevelSelectionLayer/LevelSelectionScrollView/Viewport/MirrorLevelScrollViewContent/"
     "VaveroRoZavizadedovozScrollViewContent",
     {&C::vaveroRoZavizadedovozScrollViewContentTransform}},
    {"NoneOpeningLayer/LevelSelectionLayer/LevelSelectionScrollView/Viewport/MirrorLevelScrollViewContent/"
     "ZevoraDuVuzovoroScrollViewContent",
     {&C::zevoraDuVuzovoroScrollViewContentTransform}},
    {"NoneOpeningLayer/LevelSelectionLayer/LevelSelectionScrollView/LevelSelectionScrollBar",
     {&C::levelSelectionScrollBarCanvasGroup}},
    {"NoneOpeningLayer/LevelSelectionLayer/LevelSelectionScrollView/LevelSelectionTitle",
     {&C::levelSelectionTitle}},
    {"NoneOpeningLayer/LevelSelectionLayer/MirrorOfFreedomLevelSelectionScrollView/"
     "MirrorOfFreedomLevelSelectionTitle",
     {&C::mirrorOfFreedomLevelSelectionTitle}},
    {"NoneOpeningLayer/LevelSelectionLayer/MirrorOfFreedomLevelSelectionScrollView/Viewport/"
     "MirrorOfFreedomLevelScrollViewContent",
     {&C::mirrorOfFreedomLevelScrollViewContentTransform}},
    {"NoneOpeningLayer/LevelSelectionLayer/MirrorOfFreedomLevelSelectionScrollView/Viewport/"
     "MirrorOfFreedomLevelScrollViewContent/MirrorOfFreedomScrollViewContent",
     {&C::mirrorOfFreedomScrollViewContentTransform}},
    {"NoneOpeningLayer/LevelSelectionLayer/MirrorOfFreedomLevelSelectionScrollView/"
     "MirrorOfFreedomLevelSelectionScrollBar",
     {&C::mirrorOfFreedomLevelSelectionScrollBarCanvasGroup}},
    {"NoneOpeningLayer/LevelAnimationLayer", {&C::levelAnimationLayerTransform}},
    {"NoneOpeningLayer/LevelSelectionLayer/LevelBackendContent/RemainingTimeRewardPanel/"
     "RemainingTimeRewardTitleText",
     {&C::remainingTimeRewardTitleText}},
    {"NoneOpeningLayer/LevelSelectionLayer/ExitLevelSelectionButton",
     {&C::exitLevelSelectionButton, &C::exitLevelSelectionButtonCanvasGroup},
     [](C& c) { Scripts<LevelBackend>(c).WrapSelectionPanel(); }},
    {"NoneOpeningLayer/MultiContentPanel/ContactBackground", {&C::contactBackground}},
    {"NoneOpeningLayer/MultiContentPanel/MultiContentPanelTitle", {&C::multiContentPanelTitle}},
    {"NoneOpeningLayer/MultiContentPanel/ExitContent/ExitPanelBackgroung/ExitText", {&C::exitText}},
    {"NoneOpeningLayer/MultiContentPanel/ExitContactButton",
     {&C::exitContactButton},
     [](C& c) { c.tween->WrapMultiContentPanel(); }},
    {"TutorialUntouchableLayer", {&C::tutorialUntouchableLayerTransform}, nullptr, Hide},
    {"TutorialLayer", {&C::tutorialLayerTransform, &C::tutorialLayerCanvasGroup}},
    {"TutorialLayer/TutorialYesButton",
     {&C::tutorialYesButtonTransform, &C::tutorialYesButton, &C::tutorialYesButtonCanvasGroup},
     [](C& c) { Scripts<Tutorial>(c).TutorialYesButtonEvent(); },
     Hide},
    {"TutorialButtonLayer", {&C::tutorialButtonLayerTransform}},
    {"WhitePanel", {&C::whitePanelTransform, &C::whitePanelCanvasGroup}},
    {"NoneOpeningLayer/LevelLayer/MysteriousProtectionButton",
     {&C::mysteriousProtectionButton},
     [](C& c) { c.object().Get<Skills>().UseSkill(1); }},
    {"NoneOpeningLayer/LevelLayer/MysteriousProtectionButton/Mask", {&C::mysteriousProtectionButtonMask}},
    {"NoneOpeningLayer/LevelLayer/EnergyTransformButton",
     {&C::energyTransformButton},
     [](C& c) { c.object().Get<Skills>().UseSkill(2); }},
    {"NoneOpeningLayer/LevelLayer/EnergyTransformButton/Mask", {&C::energyTransformButtonMask}},
    {"NoneOpeningLayer/LevelLayer/NegativeEnergyImmunityButton",
     {&C::negativeEnergyImmunityButton},
     [](C& c) { c.object().Get<Skills>().UseSkill(3); }},
    {"NoneOpeningLayer/LevelLayer/NegativeEnergyImmunityButton/Mask", {&C::negativeEnergyImmunityButtonMask}},
};

// Rows of a walk carry a bare object name instead of a path; the place to search comes from the
// root paired with the table in kHubWalks. The buttons here open their panels through c.tween,
// except CameraSwitchingButton, which calls HubInterfaceEffects::SwitchCamera. That method then
// uses the cameraSwitchingButton field filled here to change the button's picture, and
// TopBarAutoFade fades the topBarCanvasGroup filled here, doing nothing while that field is null.
// Renaming either field therefore touches that class too.
const WalkRow kMainLayerRows[] = {
    {"MagnetButton", {&C::magnetButton}, [](C& c) { c.tween->ExpandMagnetPanel(); }},
    {"TopBar", {&C::topBarCanvasGroup}},
    {"SettingsButton", {&C::settingsButton}, [](C& c) { c.tween->ExpandSettingsPanel(); }},
    {"SkillsPromptEffect", {&C::skillsPromptTransform}},
    {"SkillsButton", {&C::skillsButton}, [](C& c) { c.tween->ExpandSkillsPanel(); }},
    {"CalendarPromptEffect", {&C::calendarPromptTransform}},
    {"CalendarButton", {&C::calendarButton}, [](C& c) { c.tween->ExpandCalendarPanel(); }},
    {"CalendarText", {&C::calendarText}},
    {"CameraSwitchingButton",
     {&C::cameraSwitchingButton},
     [](C& c) { c.hubInterfaceEffects->SwitchCamera(); }},
    {"PathfindingPrompt", {&C::pathfindingPromptTransform}},
    {"PathfindingButton",
     {&C::pathfindingButton, &C::pathfindingButtonTransform},
     [](C& c) { c.tween->ExpandPathfindingPanel(); }},
    {"MagnetPrompt", {&C::magnetPromptTransform}},
};

// BatteryBar is the one row in the walk tables with a treatment, Shrink, so it also needs the
// nullptr that stands for no click. The single click goes to the EnergyBar on c.object(), not to a
// manager on "Scripts". Each of the three liquids, normal, positive and negative, takes three
// rows: a canvas group for the whole and a transform each for its back and front. A further liquid
// would need the same three rows and fields.
const WalkRow kEnergyBarLayerRows[] = {
    {"BubbleOne", {&C::bubbleOneTransform, &C::bubbleOneCanvasGroup}},
    {"BubbleTwo", {&C::bubbleTwoTransform, &C::bubbleTwoCanvasGroup}},
    {"BubbleThree", {&C::bubbleThreeTransform, &C::bubbleThreeCanvasGroup}},
    {"EnergyBarLayer", {&C::energyBarLayerTransform}},
    {"BatteryBar", {&C::batteryBarTransform, &C::batteryBarCanvasGroup}, nullptr, Shrink},
    {"BatteryHigh", {&C::batteryHighTransform}},
    {"BatteryMedium", {&C::batteryMediumTransform}},
    {"BatteryLow", {&C::batteryLowTransform}},
    {"BatteryText", {&C::batteryText}},
    {"EnergyBar", {&C::energyBarTransform}},
    {"SwitchEnergyBarInformationButton",
     {&C::switchEnergyBarInformationButton},
     [](C& c) { c.object().Get<EnergyBar>().SwitchEnergyBarInformation(); }},
    {"PositiveEffect", {&C::positiveEffectTransform, &C::positiveEffectCanvasGroup}},
    {"NegativeEffect", {&C::negativeEffectCanvasGroup}},
    {"EnergyPercentageText",
     {&C::energyPercentageTextTransform, &C::energyPercentageText, &C::energyPercentageTextCanvasGroup}},
    {"EnergyLevelText", {&C::energyLevelTextTransform, &C::energyLevelText, &C::energyLevelTextCanvasGroup}},
    {"NormalLiquid", {&C::normalLiquidCanvasGroup}},
    {"PositiveLiquid", {&C::positiveLiquidCanvasGroup}},
    {"NegativeLiquid", {&C::negativeLiquidCanvasGroup}},
    {"NormalLiquidBack", {&C::normalLiquidBackTransform}},
    {"NormalLiquidFront", {&C::normalLiquidFrontTransform}},
    {"PositiveLiquidBack", {&C::positiveLiquidBackTransform}},
    {"PositiveLiquidFront", {&C::positiveLiquidFrontTransform}},
    {"NegativeLiquidBack", {&C::negativeLiquidBackTransform}},
    {"NegativeLiquidFront", {&C::negativeLiquidFrontTransform}},
};

// The two answers end in different places: yes goes through HubInterfaceEffects::ExitGame to the
// platform's Quit, while no calls the same WrapMultiContentPanel as ExitContactButton in
// kPathRows. The question's text is not filled by this walk; exitText has its own row in
// kPathRows, found by its full path.
const WalkRow kExitContentRows[] = {
    {"ExitContent", {&C::exitContentTransform}},
    {"YesExitButton", {&C::yesExitButton}, [](C& c) { c.hubInterfaceEffects->ExitGame(); }},
    {"NoExitButton", {&C::noExitButton}, [](C& c) { c.tween->WrapMultiContentPanel(); }},
};

// The number given to OpenURL is a position in kBuildSettings.pages counted from 1, so
// FacebookButton with 1 opens pages[0] and WebsiteButton with 9 opens pages[8]. Reordering that
// list without changing these numbers would send buttons to the wrong pages, and an id past its
// end opens nothing. EmailButton takes no id, because SendEmail builds its link from the feedback
// address and an escaped subject.
const WalkRow kContactContentRows[] = {
    {"ContactContent", {&C::contactContentTransform}},
    {"FacebookButton", {&C::facebookButton}, [](C& c) { c.hubInterfaceEffects->OpenURL(1); }},
    {"TwitterButton", {&C::twitterButton}, [](C& c) { c.hubInterfaceEffects->OpenURL(2); }},
    {"InstagramButton", {&C::instagramButton}, [](C& c) { c.hubInterfaceEffects->OpenURL(3); }},
    {"YoutubeButton", {&C::youtubeButton}, [](C& c) { c.hubInterfaceEffects->OpenURL(4); }},
    {"DiscordButton", {&C::discordButton}, [](C& c) { c.hubInterfaceEffects->OpenURL(5); }},
    {"RedditButton", {&C::redditButton}, [](C& c) { c.hubInterfaceEffects->OpenURL(6); }},
    {"VKButton", {&C::vkButton}, [](C& c) { c.hubInterfaceEffects->OpenURL(7); }},
    {"PinterestButton", {&C::pinterestButton}, [](C& c) { c.hubInterfaceEffects->OpenURL(8); }},
    {"WebsiteButton", {&C::websiteButton}, [](C& c) { c.hubInterfaceEffects->OpenURL(9); }},
    {"EmailButton", {&C::emailButton}, [](C& c) { c.hubInterfaceEffects->SendEmail(); }},
};

// Only SigningButton acts; the other rows just hand widgets to the registry's fields. The click
// resolves the Calendar at the moment of the press, so this table can be walked before that
// manager exists. Opening the panel is not done here: CalendarButton in kMainLayerRows does it
// through c.tween.
const WalkRow kCalendarContentRows[] = {
    {"CalendarContent", {&C::calendarContentTransform}},
    {"CalendarFrame", {&C::calendarFrameTransform}},
    {"MonthImage", {&C::monthImage}},
    {"TodayMarking", {&C::todayMarkingTransform}},
    {"SigningButton", {&C::signingButton}, [](C& c) { Scripts<Calendar>(c).SignToday(); }},
};

// Both clicks read c.settings when the button is pressed, not when the row is applied, so that
// pointer must be set by the first press but need not be during the walk. No value is passed
// along: the row does not know whether music or sound is on, and the choice of the next mode is
// left to Settings.
const WalkRow kSettingContentRows[] = {
    {"SettingContent", {&C::settingContentTransform}},
    {"EnableMusicButton", {&C::enableMusicButton}, [](C& c) { c.settings->SwitchMusicMode(); }},
    {"EnableSoundButton", {&C::enableSoundButton}, [](C& c) { c.settings->SwitchSoundMode(); }},
};

// Two buttons share the magnet's work: MagnetButton in kMainLayerRows opens the panel through
// c.tween, and StartUsingMagnetButton here calls UsingMagnet on the Magnet found on "Scripts". The
// click makes no test of its own about whether the magnet can be used now, so any such condition
// belongs in Magnet.
const WalkRow kMagnetContentRows[] = {
    {"MagnetContent", {&C::magnetContentTransform}},
    {"MagnetText", {&C::magnetText}},
    {"StartUsingMagnetButton", {&C::startUsingMagnetButton}, [](C& c) { Scripts<Magnet>(c).UsingMagnet(); }},
};

// Each of the three items is spread over four rows: its canvas group, title text, price text and
// buy button. The buy buttons pass a fixed item id to PurchaseItem: 1 for PositiveEnergy30, 2 for
// ZevoraDuVuzovoro and 3 for MirrorOfFreedom. The id is tied to the button's name and not to its
// place in the table, so rows may be moved without changing what is bought, but a new item needs
// an id that Shop understands as well as its four rows.
const WalkRow kShopContentRows[] = {
    {"PositiveEnergy30Item", {&C::positiveEnergy30ItemCanvasGroup}},
    {"ZevoraDuVuzovoroItem", {&C::zevoraDuVuzovoroItemCanvasGroup}},
    {"MirrorOfFreedomItem", {&C::mirrorOfFreedomItemCanvasGroup}},
    {"PurchaseInformationText", {&C::purchaseInformationText, &C::purchaseInformationTextCanvasGroup}},
    {"ShopScrollBar", {&C::shopScrollBarCanvasGroup}},
    {"ShopContent", {&C::shopContentTransform}},
    {"ShopScrollViewContent", {&C::shopScrollViewContentTransform}},
    {"PositiveEnergy30ItemTitleText", {&C::positiveEnergy30ItemTitleText}},
    {"PositiveEnergy30ItemPriceText", {&C::positiveEnergy30ItemPriceText}},
    {"ZevoraDuVuzovoroItemTitleText", {&C::zevoraDuVuzovoroItemTitleText}},
    {"ZevoraDuVuzovoroItemPriceText", {&C::zevoraDuVuzovoroItemPriceText}},
    {"MirrorOfFreedomItemTitleText", {&C::mirrorOfFreedomItemTitleText}},
    {"MirrorOfFreedomItemPriceText", {&C::mirrorOfFreedomItemPriceText}},
    {"PositiveEnergy30BuyButton",
     {&C::positiveEnergy30BuyButton},
     [](C& c) { Scripts<Shop>(c).PurchaseItem(1); }},
    {"ZevoraDuVuzovoroBuyButton",
     {&C::zevoraDuVuzovoroBuyButton},
     [](C& c) { Scripts<Shop>(c).PurchaseItem(2); }},
    {"MirrorOfFreedomBuyButton",
     {&C::mirrorOfFreedomBuyButton},
     [](C& c) { Scripts<Shop>(c).PurchaseItem(3); }},
};

// The ids 1, 2 and 3 mean mysterious protection, energy transform and negative energy immunity, in
// UpgradeSkill and ChangeSkillItemLayout here as in the UseSkill rows of kPathRows, so they must
// be changed together. Each skill has two description widgets, because right-to-left languages
// write that text raw into a widget of its own. Names are matched as spelled, and both
// "Mysterious" and "Mystrious" occur, so check each one against the scene before tidying it.
// SkillsButton also has a row in kMainLayerRows with the same field and click; keep the two alike.
const WalkRow kSkillsContentRows[] = {
    {"MysteriousProtectionUpgradeButton",
     {&C::mysteriousProtectionUpgradeButton},
     [](C& c) { c.object().Get<Skills>().UpgradeSkill(1); }},
    {"EnergyTransformStatusButton",
     {&C::energyTransformStatusButton},
     [](C& c) { c.object().Get<Skills>().ChangeSkillItemLayout(2); }},
    {"EnergyTransformStatusText", {&C::energyTransformStatusText}},
    {"EnergyTransformProgressBar", {&C::energyTransformProgressBar}},
    {"EnergyTransformProgressText", {&C::energyTransformProgressText}},
    {"EnergyTransformUpgradeButton",
     {&C::energyTransformUpgradeButton},
     [](C& c) { c.object().Get<Skills>().UpgradeSkill(2); }},
    {"NegativeEnergyImmunityStatusButton",
     {&C::negativeEnergyImmunityStatusButton},
     [](C& c) { c.object().Get<Skills>().ChangeSkillItemLayout(3); }},
    {"NegativeEnergyImmunityStatusText", {&C::negativeEnergyImmunityStatusText}},
    {"NegativeEnergyImmunityProgressBar", {&C::negativeEnergyImmunityProgressBar}},
    {"NegativeEnergyImmunityProgressText", {&C::negativeEnergyImmunityProgressText}},
    {"NegativeEnergyImmunityUpgradeButton",
     {&C::negativeEnergyImmunityUpgradeButton},
     [](C& c) { c.object().Get<Skills>().UpgradeSkill(3); }},
    {"SkillsContent", {&C::skillsContentTransform}},
    {"MystriousProtectionExpandContent", {&C::mysteriousProtectionLayoutElement}},
    {"EnergyTransformExpandContent", {&C::energyTransformLayoutElement}},
    {"NegativeEnergyImmunityExpandContent", {&C::negativeEnergyImmunityLayoutElement}},
    {"EnergyTransformItem", {&C::energyTransformItemCanvasGroup}},
    {"NegativeEnergyImmunityItem", {&C::negativeEnergyImmunityItemCanvasGroup}},
    {"MysteriousProtectionText", {&C::mysteriousProtectionText}},
    {"MystriousProtectionDescriptionText", {&C::mystriousProtectionDescriptionText}},
    {"MystriousProtectionDescriptionRightToLeftText", {&C::mystriousProtectionDescriptionRightToLeftText}},
    {"EnergyTransformText", {&C::energyTransformText}},
    {"EnergyTransformDescriptionText", {&C::energyTransformDescriptionText}},
    {"EnergyTransformDescriptionRightToLeftText", {&C::energyTransformDescriptionRightToLeftText}},
    {"NegativeEnergyImmunityText", {&C::negativeEnergyImmunityText}},
    {"NegativeEnergyImmunityDescriptionText", {&C::negativeEnergyImmunityDescriptionText}},
    {"NegativeEnergyImmunityDescriptionRightToLeftText",
     {&C::negativeEnergyImmunityDescriptionRightToLeftText}},
    {"SkillsButton", {&C::skillsButton}, [](C& c) { c.tween->ExpandSkillsPanel(); }},
    {"SkillsScrollViewContent", {&C::skillsScrollViewContentTransform}},
    {"MystriousProtectionStatusButton",
     {&C::mystriousProtectionStatusButton},
     [](C& c) { c.object().Get<Skills>().ChangeSkillItemLayout(1); }},
    {"MystriousProtectionStatusText", {&C::mystriousProtectionStatusText}},
    {"MysteriousProtectionProgressBar", {&C::mysteriousProtectionProgressBar}},
    {"MysteriousProtectionProgressText", {&C::mysteriousProtectionProgressText}},
};

// Each of the seven destinations has a text row and a button row, and the button row fills both
// the button and its transform. The clicks call one Tween method per destination instead of
// passing an id, so a new destination needs a method there too. PathfindingBackgroungButton closes
// the panel that PathfindingButton in kMainLayerRows opens. The rows need not follow the order of
// the entries on screen, since each is found by its name: MirrorOfPurificationText comes first and
// its button last.
const WalkRow kPathFindingLayerRows[] = {
    {"MirrorOfPurificationText", {&C::mirrorOfPurificationText}},
    {"MirrorOfTradeButton",
     {&C::mirrorOfTradeButton, &C::mirrorOfTradeButtonTransform},
     [](C& c) { c.tween->MoveToMirrorOfTradeButton(); }},
    {"MirrorOfTradeText", {&C::mirrorOfTradeText}},
    {"MirrorOfFreedomButton",
     {&C::mirrorOfFreedomButton, &C::mirrorOfFreedomButtonTransform},
     [](C& c) { c.tween->MoveToMirrorOfFreedomButton(); }},
    {"MirrorOfFreedomText", {&C::mirrorOfFreedomText}},
    {"MirrorOfContactButton",
     {&C::mirrorOfContactButton, &C::mirrorOfContactButtonTransform},
     [](C& c) { c.tween->MoveToMirrorOfContactButton(); }},
    {"MirrorOfContactText", {&C::mirrorOfContactText}},
    {"MirrorOfLanguageButton",
     {&C::mirrorOfLanguageButton, &C::mirrorOfLanguageButtonTransform},
     [](C& c) { c.tween->MoveToMirrorOfLanguageButton(); }},
    {"MirrorOfLanguageText", {&C::mirrorOfLanguageText}},
    {"PathFindingLayer", {&C::pathFindingLayerTransform}},
    {"PathfindingBackgroungButton",
     {&C::pathfindingBackgroungButton},
     [](C& c) { c.tween->WrapPathfindingPanel(); }},
    {"PathFindingPanelTitle", {&C::pathFindingPanelTitle}},
    {"SelectedArea", {&C::selectedAreaTransform, &C::selectedAreaCanvasGroup}},
    {"VaveroRoZavizadedovozButton",
     {&C::vaveroRoZavizadedovozButton, &C::vaveroRoZavizadedovozButtonTransform},
     [](C& c) { c.tween->MoveToVaveroRoZavizadedovoz(); }},
    {"VaveroRoZavizadedovozText", {&C::vaveroRoZavizadedovozText}},
    {"ZevoraDuVuzovoroButton",
     {&C::zevoraDuVuzovoroButton, &C::zevoraDuVuzovoroButtonTransform},
     [](C& c) { c.tween->MoveToZevoraDuVuzovoroButton(); }},
    {"ZevoraDuVuzovoroText", {&C::zevoraDuVuzovoroText}},
    {"MirrorOfPurificationButton",
     {&C::mirrorOfPurificationButton, &C::mirrorOfPurificationButtonTransform},
     [](C& c) { c.tween->MoveToMirrorOfPurificationButton(); }},
};

// The number passed to SelectLanguage is the language's id in kLanguages, which is also its place
// in the table behind TextsFor: EnglishButton passes 4, the value of kEnglishId, and TurkishButton
// passes 18. These ids are stored as the player's choice, so renumbering them to squeeze in a
// language would make a stored id mean another one; a new language is better added as 19, in all
// of these tables. The panel that holds the buttons is filled by path, in the
// LanguageSelectionPanel row of kPathRows.
const WalkRow kFrostedGlassLayerRows[] = {
    {"FrostedGlassLayer", {&C::frostedGlassLayerTransform}},
    {"LanguageSelectionTitle", {&C::languageSelectionTitleText}},
    {"ArabicButton", {&C::arabicButton}, [](C& c) { c.tween->SelectLanguage(1); }},
    {"ChineseButton", {&C::chineseButton}, [](C& c) { c.tween->SelectLanguage(2); }},
    {"CzechButton", {&C::czechButton}, [](C& c) { c.tween->SelectLanguage(3); }},
    {"EnglishButton", {&C::englishButton}, [](C& c) { c.tween->SelectLanguage(4); }},
    {"FrenchButton", {&C::frenchButton}, [](C& c) { c.tween->SelectLanguage(5); }},
    {"GermanButton", {&C::germanButton}, [](C& c) { c.tween->SelectLanguage(6); }},
    {"GreekButton", {&C::greekButton}, [](C& c) { c.tween->SelectLanguage(7); }},
    {"HindiButton", {&C::hindiButton}, [](C& c) { c.tween->SelectLanguage(8); }},
    {"ItalianButton", {&C::italianButton}, [](C& c) { c.tween->SelectLanguage(9); }},
    {"JapaneseButton", {&C::japaneseButton}, [](C& c) { c.tween->SelectLanguage(10); }},
    {"KoreanButton", {&C::koreanButton}, [](C& c) { c.tween->SelectLanguage(11); }},
    {"PersianButton", {&C::persianButton}, [](C& c) { c.tween->SelectLanguage(12); }},
    {"PolishButton", {&C::polishButton}, [](C& c) { c.tween->SelectLanguage(13); }},
    {"PortugueseButton", {&C::portugueseButton}, [](C& c) { c.tween->SelectLanguage(14); }},
    {"RussianButton", {&C::russianButton}, [](C& c) { c.tween->SelectLanguage(15); }},
    {"SpanishButton", {&C::spanishButton}, [](C& c) { c.tween->SelectLanguage(16); }},
    {"ThaiButton", {&C::thaiButton}, [](C& c) { c.tween->SelectLanguage(17); }},
    {"TurkishButton", {&C::turkishButton}, [](C& c) { c.tween->SelectLanguage(18); }},
};

/// The hub walks, in the order they run.
const Walk kHubWalks[] = {
    {&C::mainLayerRoot, kMainLayerRows},
    {&C::energyBarRoot, kEnergyBarLayerRows},
    {&C::exitContentRoot, kExitContentRows},
    {&C::contactContentRoot, kContactContentRows},
    {&C::calendarContentRoot, kCalendarContentRows},
    {&C::settingContentRoot, kSettingContentRows},
    {&C::magnetContentRoot, kMagnetContentRows},
    {&C::shopContentRoot, kShopContentRows},
    {&C::skillsContentRoot, kSkillsContentRows},
    {&C::pathFindingLayerRoot, kPathFindingLayerRows},
    {&C::frostedGlassLayerRoot, kFrostedGlassLayerRows},
};

}  // namespace

// The span looks straight into the constant table, so nothing is copied and it stays valid for the
// whole run of the program. Its length comes from the array itself, so adding a row needs no count
// changed elsewhere.
std::span<const PathRow> WidgetPaths() {
    return kPathRows;
}
// A walk names its root by a pointer to member, not by an object, so the root is read from the
// instance being filled and has to be set there before that walk can start from it. A new rows
// table has no effect until it is also listed in kHubWalks with such a root, and its place in that
// list decides when it runs.
std::span<const Walk> HubWalks() {
    return kHubWalks;
}

}  // namespace game::canvas_rows
