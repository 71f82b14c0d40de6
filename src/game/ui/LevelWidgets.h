/*
 * Holds references to the level screen's widgets and has no behaviour of its own. Other code fills
 * the members and reads them back by name, so they act as state shared between whoever finds a
 * widget and whoever drives it. They are not filled together: the level backend sets some while it
 * collects its buttons, and the HUD ones wait until the level scene is in. One member being set
 * therefore says nothing about another.
 */
#pragma once
/// The level screen's widgets in the interface registry (CharacterCanvas): the skill buttons, the run's
/// pause button, stars and panels, and the level HUD.

#include "engine/scene/Object.h"
#include "engine/widgets/Widgets.h"

namespace game {

// Members are reached by name, so their order here carries no meaning beyond grouping. A `Ref` can
// be tested for being empty, as `Pulse` in Prompt.cpp does before touching a bubble; do the same
// wherever code may run before the widget has been found. None of the rows in `kDestinations`
// names a member of this struct, so text widgets here get their words from other code.
struct LevelWidgets {
    // The level screen's skill buttons and their cooldown masks.
    engine::Ref<engine::Button> mysteriousProtectionButton;
    // Kept as an image apart from its button, so the cooldown mask can be changed without going
    // through the button. The next two skills follow the same pairing.
    engine::Ref<engine::ImageWidget> mysteriousProtectionButtonMask;
    engine::Ref<engine::Button> energyTransformButton;
    engine::Ref<engine::ImageWidget> energyTransformButtonMask;
    engine::Ref<engine::Button> negativeEnergyImmunityButton;
    engine::Ref<engine::ImageWidget> negativeEnergyImmunityButtonMask;
    // The matching `mirrorAdjustmentButton` is declared with the HUD widgets further down, which
    // are found at their own time. Test each of the two before use.
    engine::Ref<engine::Transform> mirrorAdjustmentButtonTransform;

    // ---- level run: pause button, live stars, the pause and finish panels, the lists' extras ----
    engine::Ref<engine::Button> pauseButton;
    engine::Ref<engine::Transform> evluationStarShadowTransform;
    // Stars of the running level. The finish panel has three of its own,
    // `finishedStarOneTransform` to `finishedStarThreeTransform`, so a change to one set does not
    // show in the other.
    engine::Ref<engine::Transform> levelEvluationStarOneTransform;
    engine::Ref<engine::Transform> levelEvluationStarTwoTransform;
    engine::Ref<engine::Transform> levelEvluationStarThreeTransform;
    engine::Ref<engine::Transform> levelBackendContentTransform;
    engine::Ref<engine::TextWidget> levelBackendTitle;
    engine::Ref<engine::Group> levelBackendPanelCanvasGroup;
    engine::Ref<engine::Transform> gamePauseContentTransform;
    engine::Ref<engine::TextWidget> levelProgressText;
    // The bar and `levelProgressText` are separate references, and nothing here ties the number
    // shown to the position of the bar.
    engine::Ref<engine::Slider> levelProgressBar;
    engine::Ref<engine::Button> exitMirrorButton;
    engine::Ref<engine::Button> listButton;
    engine::Ref<engine::Button> restartButton;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Transform> gameFinishContentTransform;
    engine::Ref<engine::Transform> finishedStarOneTransform;
    engine::Ref<engine::Transform> finishedStarTwoTransform;
    engine::Ref<engine::Transform> finishedStarThreeTransform;
    // Each of the three finish buttons comes as a pair, the button itself and a canvas group, in
    // the order list, restart, next. The pause panel's `listButton` and `restartButton` are
    // different members, so a handler put on one is not on the other.
    engine::Ref<engine::Button> finishedListButton;
    engine::Ref<engine::Group> finishedListButtonCanvasGroup;
    engine::Ref<engine::Button> finishedRestartButton;
    engine::Ref<engine::Group> finishedRestartButtonCanvasGroup;
    engine::Ref<engine::Button> finishedNextButton;
    engine::Ref<engine::Group> finishedNextButtonCanvasGroup;
    engine::Ref<engine::Group> recordContentCanvasGroup;
    // An `Object`, not a widget or transform, so a component has to be fetched from it, in the way
    // `Prompt::Started` uses `Get` on "Scripts".
    engine::Ref<engine::Object> newRecord;
    engine::Ref<engine::TextWidget> bestRecordText;
    engine::Ref<engine::Transform> remainingTimeRewardPanelTransform;
    // This hourglass and its two fills belong to the remaining-time reward. The HUD has a second
    // set, `hourglassTransform` with its own top and bottom fills; mixing them up still compiles,
    // since the types are the same.
    engine::Ref<engine::Transform> remainingTimeRewardHourglassTransform;
    engine::Ref<engine::Transform> remainingTimeRewardHourglassTopFillTransform;
    engine::Ref<engine::Transform> remainingTimeRewardHourglassBottomFillTransform;
    engine::Ref<engine::TextWidget> remainingTimeRewardText;
    engine::Ref<engine::Slider> remainingTimeRewardProgressBar;
    // One group for each check mark, for one, two and three positive energies.
    engine::Ref<engine::Group> onePositiveEnergyCheckMarkCanvasGroup;
    engine::Ref<engine::Group> twoPositiveEnergyCheckMarkCanvasGroup;
    engine::Ref<engine::Group> threePositiveEnergyCheckMarkCanvasGroup;
    // Filled by the level backend as it collects the level buttons.
    engine::Ref<engine::Transform> targetButtonTransform;
    // Condition texts exist for levels 10, 20 and 30 of the first two mirrors, but just for level
    // 10 of `mirrorOfFreedom`. Code that handles them in a loop cannot count on three for each
    // mirror.
    engine::Ref<engine::TextWidget> mirrorOfIntrospctionLevel10ConditionText;
    engine::Ref<engine::TextWidget> mirrorOfIntrospctionLevel20ConditionText;
    engine::Ref<engine::TextWidget> mirrorOfIntrospctionLevel30ConditionText;
    engine::Ref<engine::TextWidget> zevoraDuVuzovoroLevel10ConditionText;
    engine::Ref<engine::TextWidget> zevoraDuVuzovoroLevel20ConditionText;
    engine::Ref<engine::TextWidget> zevoraDuVuzovoroLevel30ConditionText;
    engine::Ref<engine::TextWidget> mirrorOfFreedomLevel10ConditionText;

    // ---- level HUD: hourglass, wind, mirror adjustment, puzzle, banner (found once the level scene is in)
    // ----
    engine::Ref<engine::Transform> wingSkillButtonTransform;
    // The wing skill uses four references: transform and button, then the mask's transform and
    // image. The three skills at the top have no transforms here, so code written for one group
    // does not carry over unchanged.
    engine::Ref<engine::Button> wingSkillButton;
    engine::Ref<engine::Transform> wingSkillButtonMaskTransform;
    engine::Ref<engine::ImageWidget> wingSkillButtonMask;
    engine::Ref<engine::Button> mirrorAdjustmentButton;
    // Confirm and cancel each have a transform next to the button, so their placement or scale can
    // be changed separately from their clicks.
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
    // The weak, medium and strong signs are independent references. Nothing in this struct makes
    // them exclude one another, so the code that switches signs has to handle all three.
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
    // The middle one of three information texts. The `Left` and `Right` versions below have their
    // own transform, text and group, so what is written or faded here leaves them as they were.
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
};

}  // namespace game
