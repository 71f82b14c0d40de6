/*
 * Runs a level's countdown, shown as an hourglass, and the pick-ups that lengthen it.
 * `ResetHourglassTimer` turns the glass over and restores the full time; once
 * `startHourglassTimerAnimation` is raised, `Step` turns the glass upright, fills its top and then
 * sets `startHourglassTimer`. From there `Count` takes off a second at a time, moves the sand and
 * finally raises `timeOver`. A pick-up adds its seconds straight to `remainingTime`, so the text
 * and sand follow at the next counted second.
 */
#include "game/levels/framework/HourglassTimer.h"

#include <cstdio>

#include "engine/audio/SoundSource.h"
#include "engine/math/Math.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/EulerMemo.h"
#include "game/core/GameObjectManager.h"
#include "game/core/ParticleSounds.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/ui/CharacterCanvas.h"

namespace game {

namespace {

/// Sand fill heights, in the hourglass picture's units: the top chamber empties by `kSandTravel` as the
/// bottom one fills by the same.
constexpr float kTopFillEmpty = -5.0f;
constexpr float kTopFillFull = 5.0f;
// Easing closes a quarter of the gap each time and would not settle on 5 for long; from -5 this
// limit is passed after 17 steps.
constexpr float kTopFillNearlyFull = 4.9f;
constexpr float kBottomFillEmpty = -18.0f;
constexpr float kSandTravel = 12.5f;
/// The glass turns upright by this share of the remaining angle each frame, until within `kUprightAngle`.
constexpr float kTurnShare = 0.25f;
constexpr float kUprightAngle = 2.0f;
// Both ends are excluded: with whole seconds the ticking sounds from 9 down to 1.
constexpr float kTickingFrom = 10.0f;
const engine::Vec3 kTimeBackgroundShown{1.0f, 0.4f, 1.0f};

// The pick-up.
constexpr float kExtraSeconds = 15.0f;
constexpr float kReachDistance = 2.0f;
constexpr float kFloatRange = 0.75f;
constexpr float kFloatStep = 0.01f;
constexpr float kSpinDegreesPerSecond = -225.0f;
constexpr float kActiveAbove = -1.0f;
constexpr float kParkedHeight = -50.0f;
constexpr float kDisappearDelay = 1.25f;
constexpr float kSetHeightDelay = 0.25f;
constexpr int kRewardSound = 1;

}  // namespace

// Fractions are cut off and minutes do not roll over into hours: 125.9 gives "02:05", 3600 gives
// "60:00".
std::string HourglassTimeText(float seconds) {
    const int whole = static_cast<int>(seconds);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
    return text;
}

void HourglassTimer::Created() {
    engine::Object& scripts = world().Find("Scripts");
    attributes = scripts.TryGet<Attributes>();
    characterCanvas = scripts.TryGet<CharacterCanvas>();
    levelBackend = scripts.TryGet<LevelBackend>();
}

void HourglassTimer::Step() {
    // The ticking source lives in the level scene, which comes later than this component.
    if (!hourglassSounds)
        if (engine::Object* sounds = world().TryFind("Sounds/HourglassSounds"))
            hourglassSounds = sounds->TryGet<engine::SoundSource>();
    // Runs before `Count`, so a timer started here is already seen as running in the same step.
    if (startHourglassTimerAnimation) TurnUpright();
    Count();
}

// Leaves both start flags alone; the caller raises `startHourglassTimerAnimation` to begin a run.
void HourglassTimer::ResetHourglassTimer() {
    timeOver = false;
    remainingTime = totalTime;
    CharacterCanvas& c = *characterCanvas;
    if (c.hourglassTransform) c.hourglassTransform->SetEuler({0, 0, 180});
    if (c.hourglassTopFillTransform) c.hourglassTopFillTransform->SetLocalPosition({0, kTopFillEmpty, 0});
    if (c.hourglassBottomFillTransform)
        c.hourglassBottomFillTransform->SetLocalPosition({0, kBottomFillEmpty, 0});
    ShowTime(totalTime);
    if (c.hourglassTimerTextBackgroundTransform)
        c.hourglassTimerTextBackgroundTransform->SetLocalScale(engine::Vec3{0});
}

// Works in stages, one per step: each returns until it is finished, so the fill waits for the
// turn. A missing transform skips its stage. The shares are per step, not scaled by `dt`.
void HourglassTimer::TurnUpright() {
    CharacterCanvas& c = *characterCanvas;
    if (c.hourglassTransform && c.hourglassTransform->euler().z > kUprightAngle) {
        c.hourglassTransform->SetRotation(
            engine::Nlerp(c.hourglassTransform->rotation(), engine::Quat(1, 0, 0, 0), kTurnShare));
        return;
    }
    if (c.hourglassTopFillTransform && c.hourglassTopFillTransform->localPosition().y < kTopFillNearlyFull) {
        engine::Vec3 at = c.hourglassTopFillTransform->localPosition();
        at += (engine::Vec3{0, kTopFillFull, 0} - at) * kTurnShare;
        c.hourglassTopFillTransform->SetLocalPosition(at);
        return;
    }
    // Upright; the sand starts running only once no pause panel covers the level, and never after its end
    // (a level can finish before the glass has turned).
    if (levelBackend && levelBackend->clickedPauseButton) return;
    // A pause keeps the request raised and is looked at again next step; a level that is not
    // running drops it.
    if (levelBackend && !levelBackend->levelStarted) {
        startHourglassTimerAnimation = false;
        return;
    }
    // Snaps the last tenth, so that the sand begins exactly where `Count` places it for a used
    // share of 0.
    if (c.hourglassTopFillTransform) c.hourglassTopFillTransform->SetLocalPosition({0, kTopFillFull, 0});
    if (c.hourglassTimerTextBackgroundTransform)
        c.hourglassTimerTextBackgroundTransform->SetLocalScale(kTimeBackgroundShown);
    startHourglassTimer = true;
    startHourglassTimerAnimation = false;
}

void HourglassTimer::Count() {
    const float now = static_cast<float>(world().time());
    if (!startHourglassTimer) {
        // Follows the clock while stopped, so the first second is measured from the start and not
        // from an earlier run.
        backupTime = now;
        return;
    }
    // At most one second goes per call, however long the frame was.
    if (now - backupTime >= 1.0f) {
        backupTime = now;
        if (remainingTime > 0.0f) {
            remainingTime -= 1.0f;
            ShowTime(remainingTime);
            // The share of time used. With 60 in total and 30 left it is 0.5: top at 11.25, bottom
            // at -11.75. Gaining 15 seconds makes it 0.25 and moves both back.
            const float f = 1.0f - remainingTime / totalTime;
            CharacterCanvas& c = *characterCanvas;
            if (c.hourglassTopFillTransform)
                c.hourglassTopFillTransform->SetLocalPosition({0, kTopFillFull + kSandTravel * f, 0});
            if (c.hourglassBottomFillTransform)
                c.hourglassBottomFillTransform->SetLocalPosition({0, kBottomFillEmpty + kSandTravel * f, 0});
        } else {
            // Reached one second after the display came to 00:00, so zero is shown for a full
            // second before `timeOver`.
            startHourglassTimer = false;
            timeOver = true;
            if (hourglassSounds) hourglassSounds->Stop();
        }
    }
    Tick();
}

void HourglassTimer::Tick() {
    if (!hourglassSounds) return;
    // Tested on every running step, so extra time that lifts 8 seconds to 23 silences the ticking
    // again.
    const bool lastSeconds = remainingTime > 0.0f && remainingTime < kTickingFrom;
    if (lastSeconds && !hourglassSounds->isPlaying()) {
        hourglassSounds->Play();
    } else if (!lastSeconds && hourglassSounds->isPlaying()) {
        hourglassSounds->Stop();
    }
}

void HourglassTimer::ShowTime(float seconds) {
    if (characterCanvas->hourglassTimerText)
        characterCanvas->hourglassTimerText->SetText(HourglassTimeText(seconds));
}

// ---- the pick-up ----

void ExtraTimeHourglass::Created() {
    if (engine::Object* scripts = world().TryFind("Scripts")) {
        attributes = scripts->TryGet<Attributes>();
        gameObjectManager = scripts->TryGet<GameObjectManager>();
        hourglassTimer = scripts->TryGet<HourglassTimer>();
        particleSounds = scripts->TryGet<ParticleSounds>();
    }
    extraTimeHourGlassTransform = &object().transform();
    // The base height of the floating is whatever the object has once this delay is over.
    After(kSetHeightDelay, &ExtraTimeHourglass::LateSetYValue);
}

void ExtraTimeHourglass::LateSetYValue() {
    yValue = extraTimeHourGlassTransform->localPosition().y;
}

void ExtraTimeHourglass::Step() {
    // The hourglasses of a level turn to the same camera each step: the conversions are remembered.
    static EulerMemo cameraAngles;
    static YawTurnMemo turn;
    engine::Transform& self = *extraTimeHourGlassTransform;
    // Parking at -50 puts a collected hourglass below this limit, which ends its work here.
    if (self.position().y <= kActiveAbove || !gameObjectManager) return;
    const bool introspection = attributes && attributes->gameState == GameState::IntrospectionLevel;
    const auto near = [&](const engine::Ref<engine::Transform>& figure) {
        return figure && glm::distance(figure->position(), self.position()) < kReachDistance;
    };
    if (near(gameObjectManager->characterTransform) ||
        near(gameObjectManager->transparentCharacterTransform)) {
        startPlayingAnimation = true;
        // `triggered` lets the reward be scheduled once, although she stays in reach for many
        // steps. In other game states a touch only starts the spin.
        if (introspection && !triggered) {
            triggered = true;
            After(kDisappearDelay, &ExtraTimeHourglass::LateDisappear);
        }
    } else if (yValue > 0.0f) {
        engine::Vec3 at = self.localPosition();
        at.y += floatingSpeed;
        self.SetLocalPosition(at);
        // The direction flips just past either end, without clamping: from a base of 2 it rises by
        // 0.01 a step until above 2.75, then sinks until below 2.
        if (at.y > yValue + kFloatRange) floatingSpeed = -kFloatStep;
        if (at.y < yValue) floatingSpeed = kFloatStep;
        if (introspection && !startPlayingAnimation && gameObjectManager->characterCameraTransform)
            self.SetRotation(
                turn.Of(cameraAngles.Of(gameObjectManager->characterCameraTransform->rotation()).y));
    }
    // Multiplying on the right turns it about its own y axis; in the 1.25 seconds before it
    // disappears that is about 281 degrees.
    if (startPlayingAnimation)
        self.SetRotation(self.rotation() * engine::FromEuler(0, kSpinDegreesPerSecond * world().dt(), 0));
}

// `triggered` stays set, so the same hourglass does not pay twice.
void ExtraTimeHourglass::LateDisappear() {
    if (hourglassTimer) hourglassTimer->remainingTime += kExtraSeconds;
    if (particleSounds) particleSounds->PlaySound(kRewardSound);
    startPlayingAnimation = false;
    yValue = kParkedHeight;
    extraTimeHourGlassTransform->SetPosition({0, kParkedHeight, 0});
}

}  // namespace game
