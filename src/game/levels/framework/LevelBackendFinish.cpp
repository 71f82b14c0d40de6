// The finish panel, once a level's result is stored: the panel grows, the earned stars pop in one after
// another, then for a good walking result the reward panel slides in and its hourglass pours the time
// left into a bar that pays up to three energy, the best time fades in, and last the panel's buttons.

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/InterfaceSounds.h"
#include "game/hub/PositiveEnergyManager.h"
#include "game/levels/framework/HourglassTimer.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/levels/framework/LevelBackendMirrors.h"
#include "game/ui/CharacterCanvas.h"

namespace game {

namespace {

constexpr float kStarsDelay = 1.0f;
constexpr float kButtonsDelay = 1.0f;
constexpr float kRewardDelay = 1.0f;
constexpr float kHourglassDelay = 0.5f;
// Panel and stars grow by a fixed step per call and jump to full size from here on. With a step of
// 0.125 from zero, seven calls reach 0.875 and the eighth sets 1.
constexpr float kOpenSnap = 0.875f;
constexpr float kStarSoundFrom = 0.25f;  // a finish star rings as it passes this scale
constexpr int kStarSound = 6;
constexpr int kTierSound = 2;
// Added once per call without regard to frame time: a fade from 0 takes about twenty frames.
constexpr float kFadeInStep = 0.05f;
constexpr float kShownFrom = 0.99f;
constexpr float kRewardPanelAway = 1.2f;  // screen widths
constexpr float kRewardPanelArrived = 2.0f;
constexpr float kRewardSlideShare = 7.14f;
constexpr float kHourglassTurnShare = 4.29f;
constexpr float kDrainShare = 1.43f;
// The turn closes by shares and only nears 180 degrees, so two degrees either side count as upside
// down.
constexpr float kUpsideDownLow = 178.0f, kUpsideDownHigh = 182.0f;
const engine::Vec3 kTopFillDrained{0, -5, 0};
const engine::Vec3 kBottomFillFull{0, 18, 0};
constexpr float kStillDraining = 0.05f;
constexpr float kMarkShare = 7.14f;
constexpr float kMarkPays = 0.975f;
/// The bar value past which each tier's check mark appears, and the last frame's stricter third.
constexpr float kTierFrom[] = {0.05f, 0.55f, 0.9f};
// With a final bar value of 0.92 the third mark is past its 0.9 threshold but is not set full on
// the last frame.
constexpr float kTierSetOnLastFrame[] = {0.05f, 0.55f, 0.95f};

float Share(float rate, float dt) {
    return std::clamp(rate * dt, 0.0f, 1.0f);
}

// Serves both numbers and vectors. A share of 0 stays at the start and 1 lands on the target.
template <class V>
V Toward(V from, V to, float share) {
    return from + (to - from) * share;
}

void GrowStar(engine::Transform& star, float step) {
    star.SetLocalScale(star.localScale() + engine::Vec3{step});
}

/// With nothing under them the stars stand this much lower, midway between the title and the buttons,
/// where they kept their place over the reward and left an empty band under them.
constexpr float kStarsLowerWithoutReward = 120.0f;

/// Two or three stars are followed by the reward for the time left and the best time, unless the time
/// ran out or she flew.
bool RewardFollows(int earned, bool timeOver, GameState state) {
    // Asked twice, when the stars are placed and when they are all full. Both answers must agree,
    // or the lowered stars would stand where the reward panel arrives.
    return earned >= 2 && !timeOver && state != GameState::FreedomLevel;
}

/// Puts the row of places where this finish wants it, and each star on its place.
void PlaceFinishStars(CharacterCanvas& c, bool reward) {
    if (!c.gameFinishContentTransform) return;
    engine::Object* places = c.gameFinishContentTransform->object().TryFind("FinishStarPlaces");
    if (!places) return;
    engine::Transform& row = places->transform();
    row.SetLocalPosition({0, reward ? 0.0f : -kStarsLowerWithoutReward, 0});
    // Each star finds its place by its own object name with "Place" added; without one it stays
    // where it is. The two local positions are simply added, which holds as long as star and row
    // share a parent and the row is neither turned nor scaled.
    for (engine::Transform* star : {c.finishedStarOneTransform.raw(), c.finishedStarTwoTransform.raw(),
                                    c.finishedStarThreeTransform.raw()})
        if (engine::Object* place = star ? places->TryFind(star->object().name + "Place") : nullptr)
            star->SetLocalPosition(row.localPosition() + place->transform().localPosition());
}

}  // namespace

// Runs one step per call: state 1 grows the panel, 2 the stars, 3 fades in the buttons, and 0
// waits. Whenever a delay is started the state goes to 0 in the same call, because otherwise every
// further frame would start the delay again.
void LevelBackend::LevelFinishAnimation() {
    CharacterCanvas& c = *characterCanvas;
    if (levelFinishAnimationState == 1) {
        // Repeated on each growing frame with the same outcome. Without a timer the time counts as
        // not run out.
        PlaceFinishStars(c, RewardFollows(std::min(starValue, 3), hourglassTimer && hourglassTimer->timeOver,
                                          attributes->gameState));
        engine::Transform& layer = *c.levelSelectionLayerTransform;
        if (layer.localScale().x < kOpenSnap) {
            layer.SetLocalScale(engine::Vec3{layer.localScale().x + scaleValue});
        } else {
            layer.SetLocalScale(engine::Vec3{1});
            After(kStarsDelay, &LevelBackend::LateShowFinishedStars);
            levelFinishAnimationState = 0;
        }
    } else if (levelFinishAnimationState == 2) {
        // With no stars there is nothing to grow or reward, so the buttons come next.
        if (starValue <= 0) {
            After(kButtonsDelay, &LevelBackend::LateShowFinishedPanelButtons);
            levelFinishAnimationState = 0;
            return;
        }
        engine::Transform* stars[] = {c.finishedStarOneTransform.raw(), c.finishedStarTwoTransform.raw(),
                                      c.finishedStarThreeTransform.raw()};
        bool* rang[] = {&starOnePLayedSound, &starTwoPLayedSound, &starThreePLayedSound};
        // The check comes before the growing, so a star rings on the call after it passes 0.25.
        // All three are checked, not just the earned ones: before a new finish the stars must be
        // back near zero scale and their flags cleared, or they would ring wrongly or stay silent.
        for (int k = 0; k < 3; ++k)
            if (stars[k] && stars[k]->localScale().x >= kStarSoundFrom && !*rang[k]) {
                if (interfaceSounds) interfaceSounds->PlaySound(kStarSound);
                *rang[k] = true;
            }
        // One star at a time: the next grows only once the one before is full.
        const int earned = std::min(starValue, 3);
        for (int k = 0; k < earned; ++k) {
            if (!stars[k]) continue;
            if (stars[k]->localScale().x < kOpenSnap) {
                GrowStar(*stars[k], scaleValue);
                // Leaving here keeps state 2, so the same star goes on growing at the next call.
                return;
            }
            stars[k]->SetLocalScale(engine::Vec3{1});
        }
        // One star earns nothing more.
        if (RewardFollows(earned, hourglassTimer && hourglassTimer->timeOver, attributes->gameState))
            After(kRewardDelay, &LevelBackend::LatePlayRemainingTimeRewardAnimation);
        else
            After(kButtonsDelay, &LevelBackend::LateShowFinishedPanelButtons);
        levelFinishAnimationState = 0;
    } else if (levelFinishAnimationState == 3) {
        engine::Group* groups[] = {
            c.levelBackendPanelCanvasGroup.raw(), c.finishedListButtonCanvasGroup.raw(),
            c.finishedRestartButtonCanvasGroup.raw(), c.finishedNextButtonCanvasGroup.raw()};
        // The first group leads: once it is past 0.99 all four are set to full, even one that
        // started lower. Without a first group they are shown at once.
        const bool shown = !groups[0] || groups[0]->opacity() > kShownFrom;
        for (engine::Group* g : groups)
            if (g) g->SetOpacity(shown ? 1.0f : g->opacity() + kFadeInStep);
        if (shown) levelFinishAnimationState = 0;
    }
}

// The delayed calls only set a state; the animation step picks it up at its next run.
void LevelBackend::LateShowFinishedStars() {
    levelFinishAnimationState = 2;
}

void LevelBackend::LateShowFinishedPanelButtons() {
    levelFinishAnimationState = 3;
}

// Puts the whole reward into its starting position before state 1 lets
// RemainingTimeRewardAnimation move it, so nothing from an earlier finish shows.
void LevelBackend::LatePlayRemainingTimeRewardAnimation() {
    CharacterCanvas& c = *characterCanvas;
    if (c.remainingTimeRewardPanelTransform) {
        engine::Transform& panel = *c.remainingTimeRewardPanelTransform;
        panel.object().SetActive(true);
        // Starts beyond the screen's width at its own height, so the slide is purely sideways.
        panel.SetPosition({kRewardPanelAway * attributes->screenWidth, panel.position().y, 0});
    }
    // Text and both fills are copied from the level's hourglass, so the reward's one begins
    // exactly where that one stopped.
    if (c.remainingTimeRewardText && c.hourglassTimerText)
        c.remainingTimeRewardText->SetText(c.hourglassTimerText->text());
    if (c.remainingTimeRewardHourglassTransform)
        c.remainingTimeRewardHourglassTransform->SetEuler(engine::Vec3{0});
    if (c.remainingTimeRewardHourglassTopFillTransform && c.hourglassTopFillTransform)
        c.remainingTimeRewardHourglassTopFillTransform->SetLocalPosition(
            c.hourglassTopFillTransform->localPosition());
    if (c.remainingTimeRewardHourglassBottomFillTransform && c.hourglassBottomFillTransform)
        c.remainingTimeRewardHourglassBottomFillTransform->SetLocalPosition(
            c.hourglassBottomFillTransform->localPosition());
    for (engine::Group* mark :
         {c.onePositiveEnergyCheckMarkCanvasGroup.raw(), c.twoPositiveEnergyCheckMarkCanvasGroup.raw(),
          c.threePositiveEnergyCheckMarkCanvasGroup.raw()})
        if (mark) mark->SetOpacity(0.0f);
    if (c.remainingTimeRewardProgressBar) c.remainingTimeRewardProgressBar->SetValue(0.0f);
    // The target is cleared before RemainingTimeRewardEvluation runs, so a value from an earlier
    // level cannot carry over and a result of that call is not wiped.
    remainingTimeRewardProgressBarTargetValue = 0.0f;

    RemainingTimeRewardEvluation();
    // Reset before RecordEvluation for the same reason: afterwards it would undo whatever that
    // call shows.
    if (c.newRecord) c.newRecord->SetActive(false);
    if (c.recordContentCanvasGroup) c.recordContentCanvasGroup->SetOpacity(0.0f);
    RecordEvluation();
    remainingTimeRewardAnimationState = 1;
}

void LevelBackend::LatePlayHourglassAnimation() {
    remainingTimeRewardAnimationState = 2;
}

void LevelBackend::RemainingTimeRewardAnimation() {
    CharacterCanvas& c = *characterCanvas;
    const float dt = world().dt();
    if (remainingTimeRewardAnimationState == 1) {
        if (!c.remainingTimeRewardPanelTransform) return;
        engine::Transform& panel = *c.remainingTimeRewardPanelTransform;
        // The slide also closes by shares, so being within two units counts as arrived. The
        // original position must have been stored before the panel was moved off screen.
        if (glm::distance(panel.position(), remainingTimeRewardPanelOriginalPosition) > kRewardPanelArrived) {
            panel.SetPosition(Toward(panel.position(), remainingTimeRewardPanelOriginalPosition,
                                     Share(kRewardSlideShare, dt)));
        } else {
            After(kHourglassDelay, &LevelBackend::LatePlayHourglassAnimation);
            remainingTimeRewardAnimationState = 0;
        }
        return;
    }
    if (remainingTimeRewardAnimationState != 2 || !c.remainingTimeRewardProgressBar) return;

    // First the hourglass turns over; nothing else happens until it is upside down.
    if (engine::Transform* hourglass = c.remainingTimeRewardHourglassTransform.raw()) {
        const float z = hourglass->euler().z;
        // From upright the turn takes about a second. Without an hourglass this step is skipped
        // and the draining starts directly.
        if (z > kUpsideDownHigh || z < kUpsideDownLow) {
            hourglass->SetRotation(
                engine::Slerp(hourglass->rotation(), engine::FromEuler(0, 0, 180), dt * kHourglassTurnShare));
            return;
        }
    }
    engine::Slider& bar = *c.remainingTimeRewardProgressBar;
    const float target = remainingTimeRewardProgressBarTargetValue;
    engine::Transform* top = c.remainingTimeRewardHourglassTopFillTransform.raw();
    engine::Transform* bottom = c.remainingTimeRewardHourglassBottomFillTransform.raw();
    // The bar covers the same share of the rest each second, so a target of 1 takes about two
    // seconds to come within 0.05. A target of 0.05 or less goes straight to the last frame.
    if (target - bar.value() > kStillDraining) {
        const float share = Share(kDrainShare, dt);
        if (top) top->SetLocalPosition(Toward(top->localPosition(), kTopFillDrained, share));
        if (bottom) bottom->SetLocalPosition(Toward(bottom->localPosition(), kBottomFillFull, share));
        if (hourglassTimer) {
            // This empties the timer's real remaining time, not a copy. Whatever needs the time
            // left has to read it before state 2 begins.
            hourglassTimer->remainingTime = Toward(hourglassTimer->remainingTime, 0.0f, dt * kDrainShare);
            if (c.remainingTimeRewardText)
                c.remainingTimeRewardText->SetText(
                    level_mirrors::MinutesAndSeconds(hourglassTimer->remainingTime));
        }
        bar.SetValue(Toward(bar.value(), target, dt * kDrainShare));
    } else {
        if (top) top->SetLocalPosition(kTopFillDrained);
        if (bottom) bottom->SetLocalPosition(kBottomFillFull);
        if (hourglassTimer) hourglassTimer->remainingTime = 0.0f;
        if (c.remainingTimeRewardText) c.remainingTimeRewardText->SetText("00:00");
        bar.SetValue(target);
        engine::Group* marks[] = {c.onePositiveEnergyCheckMarkCanvasGroup.raw(),
                                  c.twoPositiveEnergyCheckMarkCanvasGroup.raw(),
                                  c.threePositiveEnergyCheckMarkCanvasGroup.raw()};
        // State 2 ends with this call, so the loop below runs for the last time. Setting the first
        // two marks full lets them still pay: with a target of 0.6 the bar only passes 0.55 about
        // here, and the second mark would otherwise have no time to rise.
        for (int k = 0; k < 3; ++k)
            if (marks[k] && bar.value() > kTierSetOnLastFrame[k]) marks[k]->SetOpacity(1.0f);
        recordAnimationState = 1;
        remainingTimeRewardAnimationState = 0;
    }

    // The check marks rise behind the bar; each tier pays once, as its mark comes to full.
    engine::Group* marks[] = {c.onePositiveEnergyCheckMarkCanvasGroup.raw(),
                              c.twoPositiveEnergyCheckMarkCanvasGroup.raw(),
                              c.threePositiveEnergyCheckMarkCanvasGroup.raw()};
    // Despite their names these flags guard the payment as well as the sound, so they must be
    // cleared before the next reward.
    bool* paid[] = {&playedFirstTierSound, &playedSecondTierSound, &playedThirdTierSound};
    for (int k = 0; k < 3; ++k) {
        engine::Group* mark = marks[k];
        if (!mark || bar.value() <= kTierFrom[k]) continue;
        // From zero a mark needs about half a second to pass 0.975 and pay.
        mark->SetOpacity(Toward(mark->opacity(), 1.0f, dt * kMarkShare));
        // A third mark set full on the last frame came too late to pay.
        const bool pays = !*paid[k] && mark->opacity() > kMarkPays && (k < 2 || mark->opacity() < 1.0f);
        if (!pays) continue;
        mark->SetOpacity(1.0f);
        if (interfaceSounds) interfaceSounds->PlaySound(kTierSound);
        if (positiveEnergyManager) {
            positiveEnergyManager->AddEnergyToQueue(EnergyId::SmallPositive);
            positiveEnergyManager->AddEnergy();
            positiveEnergyManager->playTween = true;
        }
        *paid[k] = true;
    }
}

// Waits for the state set when the hourglass has run out. On the reward path the buttons are
// started from here; otherwise LevelFinishAnimation starts them itself, so they are called up once
// either way.
void LevelBackend::RecordAnimation() {
    if (recordAnimationState != 1) return;
    engine::Group* record = characterCanvas->recordContentCanvasGroup.raw();
    if (record && record->opacity() <= kShownFrom) {
        record->SetOpacity(record->opacity() + kFadeInStep);
        return;
    }
    // Without a record group the fade is skipped, and the buttons still follow.
    if (record) record->SetOpacity(1.0f);
    After(kButtonsDelay, &LevelBackend::LateShowFinishedPanelButtons);
    recordAnimationState = 0;
}

}  // namespace game
