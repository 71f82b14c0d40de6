// The level interface's rows and its one lookup, made after the level scene has loaded for the first
// time: the level HUD, the unlock puzzle, the pause and finish panels and the opening banner. Each layer
// is shown for its walk (a walk passes over hidden nodes) and hidden again.

#include <vector>

#include "engine/scene/World.h"
#include "game/core/LevelOpeningAnimation.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/levels/framework/UnlockPuzzle.h"
#include "game/ui/CharacterCanvasRows.h"

namespace game {

namespace {

using namespace canvas_rows;

LevelBackend& Backend(C& c) {
    return c.world().Find("Scripts").Get<LevelBackend>();
}

/// A pause or finish panel button: the choice it hands to the level backend.
template <PauseButton choice>
void Choose(C& c) {
    Backend(c).levelBackendButtonEvent(static_cast<int>(choice));
}

// ---- LevelLayer: the level HUD ----
const WalkRow kLevelLayerRows[] = {
    // The pause button and the live stars.
    {"PauseButton", {&C::pauseButton}, [](C& c) { Backend(c).LateShowPausePanel(); }},
    {"EvluationStarShadow", {&C::evluationStarShadowTransform}},
    {"LevelEvluationStarOne", {&C::levelEvluationStarOneTransform}},
    {"LevelEvluationStarTwo", {&C::levelEvluationStarTwoTransform}},
    {"LevelEvluationStarThree", {&C::levelEvluationStarThreeTransform}},
    // The wing skill of the flying levels, and turning a reflection mirror.
    {"WingSkillButton", {&C::wingSkillButtonTransform, &C::wingSkillButton}},
    {"WingSkillButtonMask", {&C::wingSkillButtonMaskTransform, &C::wingSkillButtonMask}},
    {"MirrorAdjustmentButton",
     {&C::mirrorAdjustmentButtonTransform, &C::mirrorAdjustmentButton},
     [](C& c) { Backend(c).EnterMirrorAdjustmentState(); },
     Shrink},
    {"ConfirmAdjustingMirrorButton",
     {&C::confirmAdjustingMirrorButtonTransform, &C::confirmAdjustingMirrorButton},
     [](C& c) { Backend(c).ConfirmAdjustingMirror(); },
     Shrink},
    {"CancelAdjustingMirrorButton",
     {&C::cancelAdjustingMirrorButtonTransform, &C::cancelAdjustingMirrorButton},
     [](C& c) { Backend(c).CancelAdjustingMirror(); },
     Shrink},
    {"FineTuningComponent", {&C::fineTuningComponentTransform}, nullptr, Shrink},
    {"FineTuningSlideBar", {&C::fineTuningSlideBar}},
};

// ---- HourglassBackground: the countdown ----
const WalkRow kHourglassRows[] = {
    {"HourglassBackground", {&C::hourglassBackgroundTransform}},
    {"Hourglass", {&C::hourglassTransform}},
    {"HourglassTopFill", {&C::hourglassTopFillTransform}},
    {"HourglassBottomFill", {&C::hourglassBottomFillTransform}},
    {"HourglassTimerTextBackground", {&C::hourglassTimerTextBackgroundTransform}},
    {"HourglassTimerText", {&C::hourglassTimerText}},
};

// ---- WindSignBackground: the wind of the flying levels ----
const WalkRow kWindSignRows[] = {
    {"WeakWindSign", {&C::weakWindSignTransform}},
    {"WindForceText", {&C::windForceText}},
    {"WindSignBackground", {&C::windSignBackgroundTransform}},
    {"WindSign", {&C::windSignTransform}},
    {"StrongWindSign", {&C::strongWindSignTransform}, nullptr, Shrink},
    {"MediumWindSign", {&C::mediumWindSignTransform}, nullptr, Shrink},
};

// ---- UnlockPuzzleLayer ----
const WalkRow kUnlockPuzzleRows[] = {
    {"ExitUnlockPuzzleButton",
     {&C::exitUnlockPuzzleButton},
     [](C& c) { c.world().Find("Scripts").Get<UnlockPuzzle>().LateFadeUnlockPuzzlePanelTween(); }},
    {"UnlockSuccessImage", {&C::unlockSuccessImage}},
    {"AssistantArrow", {&C::assistantArrowTransform}, nullptr, Shrink},
};

// ---- LevelBackendContent: the pause and finish panels with the reward and the record ----
const WalkRow kLevelBackendRows[] = {
    {"GameFinishContent", {&C::gameFinishContentTransform}},
    {"FinishStarOne", {&C::finishedStarOneTransform}},
    {"FinishtarTwo", {&C::finishedStarTwoTransform}},
    {"FinishStarThree", {&C::finishedStarThreeTransform}},
    {"FinishedListButton",
     {&C::finishedListButton, &C::finishedListButtonCanvasGroup},
     Choose<PauseButton::List>},
    {"FinishedRestartButton",
     {&C::finishedRestartButton, &C::finishedRestartButtonCanvasGroup},
     Choose<PauseButton::Restart>},
    {"FinishedNextButton",
     {&C::finishedNextButton, &C::finishedNextButtonCanvasGroup},
     Choose<PauseButton::Next>},
    {"GamePauseContent", {&C::gamePauseContentTransform}},
    {"RecordContent", {&C::recordContentCanvasGroup}},
    {"NewRecord", {&C::newRecord}, nullptr, Hide},
    {"BestRecordText", {&C::bestRecordText}},
    {"RemainingTimeRewardPanel", {&C::remainingTimeRewardPanelTransform}},
    {"RemainingTimeRewardTitleText", {&C::remainingTimeRewardTitleText}},
    {"RemainingTimeRewardHourglass", {&C::remainingTimeRewardHourglassTransform}},
    {"RemainingTimeRewardHourglassTopFill", {&C::remainingTimeRewardHourglassTopFillTransform}},
    {"RemainingTimeRewardHourglassBottomFill", {&C::remainingTimeRewardHourglassBottomFillTransform}},
    {"RemainingTimeRewardText", {&C::remainingTimeRewardText}},
    {"OnePositiveEnergyCheckMark", {&C::onePositiveEnergyCheckMarkCanvasGroup}},
    {"TwoPositiveEnergyCheckMark", {&C::twoPositiveEnergyCheckMarkCanvasGroup}},
    {"ThreePositiveEnergyCheckMark", {&C::threePositiveEnergyCheckMarkCanvasGroup}},
    {"RemainingTimeRewardProgressBar", {&C::remainingTimeRewardProgressBar}},
    {"LevelBackendContent", {&C::levelBackendContentTransform}},
    {"LevelBackendTitle", {&C::levelBackendTitle}},
    {"LevelBackendPanel", {&C::levelBackendPanelCanvasGroup}},
    {"LevelProgressText", {&C::levelProgressText}},
    {"LevelProgressBar", {&C::levelProgressBar}},
    {"ExitMirrorButton", {&C::exitMirrorButton}, Choose<PauseButton::ExitMirror>},
    {"ListButton", {&C::listButton}, Choose<PauseButton::List>},
    {"RestartButton", {&C::restartButton}, Choose<PauseButton::Restart>},
    {"ContinueButton", {&C::continueButton}, Choose<PauseButton::Continue>},
};

// ---- LevelAnimationLayer: the opening banners ----
const WalkRow kLevelAnimationRows[] = {
    {"FlyingLevelInformationText", {&C::flyingLevelInformationText}},
    {"FlyingProgressInformationText", {&C::flyingProgressInformationText}},
    {"FlyingOpeningComponent", {&C::flyingOpeningComponentCanvasGroup}},
    {"LevelInformationText",
     {&C::levelInformationTextTransform, &C::levelInformationText, &C::levelInformationTextCanvasGroup}},
    {"HorizontalBar", {&C::horizontalBarTransform, &C::horizontalBarCanvasGroup}},
    {"VerticalBar", {&C::verticalBarTransform, &C::verticalBarCanvasGroup}},
    {"LevelShadow", {&C::levelShadowCanvasGroup}},
    {"LevelInformationTextLeft",
     {&C::levelInformationTextLeftTransform, &C::levelInformationTextLeft,
      &C::levelInformationTextLeftCanvasGroup}},
    {"LevelInformationTextRight",
     {&C::levelInformationTextRightTransform, &C::levelInformationTextRight,
      &C::levelInformationTextRightCanvasGroup}},
    {"MediumBar", {&C::mediumBarTransform, &C::mediumBarCanvasGroup}},
    {"LevelShadowTwo", {&C::levelShadowTwoCanvasGroup}},
};

/// Shows `layer` for the walks that `walk` makes below it, then hides it again.
template <class Walks>
void WalkShown(engine::Object& layer, const Walks& walk) {
    layer.SetActive(true);
    walk();
    layer.SetActive(false);
}

}  // namespace

void CharacterCanvas::ProcessSecondaryUI() {
    WalkShown(*levelLayerRoot, [&] {
        WalkLayer(*this, *levelLayerRoot, kLevelLayerRows);
        WalkLayer(*this, *hourglassRoot, kHourglassRows);
        WalkLayer(*this, *windSignRoot, kWindSignRows);
    });
    WalkShown(*unlockPuzzleLayerRoot, [&] { WalkLayer(*this, *unlockPuzzleLayerRoot, kUnlockPuzzleRows); });
    // The panels' content lies inside the shared panel layer, which is shown first and hidden last.
    engine::Object& shared = levelSelectionLayerTransform->object();
    WalkShown(shared, [&] {
        WalkShown(*levelBackendRoot, [&] { WalkLayer(*this, *levelBackendRoot, kLevelBackendRows); });
    });
    WalkShown(*levelAnimationLayerRoot,
              [&] { WalkLayer(*this, *levelAnimationLayerRoot, kLevelAnimationRows); });

    engine::Object& scripts = world().Find("Scripts");
    scripts.Get<LevelBackend>().InitializeAttributes();
    scripts.Get<LevelOpeningAnimation>().InitializeAttributes();
}

}  // namespace game
