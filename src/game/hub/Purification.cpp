// A visit to the three fountains, the small fountains' own tests, and the cooldown's countdown.

#include "game/hub/Purification.h"

#include <cmath>
#include <string>

#include "engine/audio/SoundSource.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/Controller.h"
#include "game/core/Database.h"
#include "game/core/GameObjectManager.h"
#include "game/core/InterfaceSounds.h"
#include "game/core/Tween.h"
#include "game/hub/EnergyManager.h"
#include "game/hub/HubMirrors.h"
#include "game/hub/PositiveEnergyManager.h"
#include "game/ui/CharacterCanvas.h"

namespace game {

namespace {

constexpr float kReachSquared = 4.0f;  // 2 units
// Also the pace at which a burst looks for its end, so the end comes ten frames after its last
// icon.
constexpr std::int64_t kIconEveryFrames = 10;
constexpr float kCheckDelay = 0.5f;
constexpr float kRecoverDelay = 1.0f;
constexpr float kFinishDelay = 2.0f;
constexpr int kIconSound = 1;
constexpr float kSmallGlow = 1.0f;
constexpr float kMediumGlow = 1.2f;
constexpr float kLargeGlow = 1.5f;
constexpr float kTick = 1.0f;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;

// The finished state is included so that the fountain keeps facing the camera after the last
// burst.
bool InArea(GameState state) {
    return state == GameState::PurificationActive || state == GameState::PurificationFinished;
}

}  // namespace

// Formats a wait as "mm:ss" and drops fractions: 125.7 gives "02:05". Minutes don't roll over into
// hours, so 3725 gives "62:05". Expects zero or more.
std::string MinutesAndSeconds(float seconds) {
    const int m = static_cast<int>(std::floor(seconds / 60.0f));
    const int s = static_cast<int>(std::floor(std::fmod(seconds, 60.0f)));
    return (m < 10 ? "0" : "") + std::to_string(m) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

// ---- the visit ----

void Purification::Started() {
    engine::Object& scripts = world().Find("Scripts");
    attributes = &scripts.Get<Attributes>();
    gameObjectManager = &scripts.Get<GameObjectManager>();
    characterCanvas = &scripts.Get<CharacterCanvas>();
    energyManager = scripts.TryGet<EnergyManager>();
    positiveEnergyManager = scripts.TryGet<PositiveEnergyManager>();
    interfaceSounds = scripts.TryGet<InterfaceSounds>();
    tween = &scripts.Get<Tween>();
    database = &scripts.Get<Database>();
    timer = &scripts.Get<Timer>();
    controller = &scripts.Get<Controller>();
    mirrorOfPurification = &world().Find("Mirrors/MirrorOfPurification").Get<MirrorOfPurification>();
}

void Purification::Step() {
    if (!InArea(attributes->gameState)) return;
    // Searched on each step inside the area until it is found, then kept, even after CheckComplete
    // has switched the object off.
    if (!fountainParticleTransform)
        if (engine::Object* fountain = world().TryFind("FountainParticle"))
            fountainParticleTransform = &fountain->transform();
    CheckDistance();
    CheckComplete();
    AddingEnergyAnimation();
    LightColumnParticleFacing();
}

// Begins a burst for the main fountain and the small ones alike, which share one set of counts and
// one energyAnimationStates. The lock and the hidden joystick last until LateRecoverAction;
// FinishAllFountain doesn't lift them itself.
void Purification::StartBurst(engine::Vec3 source, int fountainType) {
    attributes->characterActionLocked = true;
    if (characterCanvas->joystickTransform)
        characterCanvas->joystickTransform->SetLocalScale(engine::Vec3{0});
    if (controller->characterSounds) controller->characterSounds->Stop();
    energySourcePosition = source;
    // The counts are filled before the animation is switched on, since an animation with empty
    // counts would end at once and use up a fountain.
    GenerateEnergy(fountainType);
    energyAnimationStates = true;
}

void Purification::CheckDistance() {
    // startProvidingEnergy is never cleared here, so the main fountain gives its energy once.
    if (startProvidingEnergy || !fountainParticleTransform || !gameObjectManager->characterTransform) return;
    const engine::Vec3 fountain = fountainParticleTransform->position();
    if (engine::SquareDistance(gameObjectManager->characterTransform->position(), fountain) >= kReachSquared)
        return;
    StartBurst(fountain, kMainFountain);
    After(kCheckDelay, &Purification::LateStartCheckingComplete);
    startProvidingEnergy = true;
}

void Purification::LateStartCheckingComplete() {
    startCheckingComplete = true;
}

void Purification::CheckComplete() {
    // The flag opens half a second after the burst began, and the fountain then stays until its
    // last icon has left.
    if (!startCheckingComplete || energyAnimationStates) return;
    startCheckingComplete = false;
    if (fountainParticleTransform) fountainParticleTransform->object().SetActive(false);
}

// Sets how many icons of each size a burst sends. In points, the main fountain is worth 1 + 3 + 10
// = 14 in the first edition and 2 x 3 + 2 x 10 = 26 in the others; a small one is worth 2 x 1 + 2
// x 3 = 8 outside the first.
void Purification::GenerateEnergy(int fountainType) {
    const bool firstEdition = attributes->platformMode == 1;
    if (fountainType == kMainFountain) {
        numberOfSmallEnergy = firstEdition ? 1 : 0;
        numberOfMediumEnergy = firstEdition ? 1 : 2;
        numberOfBigEnergy = firstEdition ? 1 : 2;
    } else if (fountainType == kSmallFountain) {
        numberOfSmallEnergy = firstEdition ? world().Service<engine::Platform>().random().Range(1, 3) : 2;
        numberOfMediumEnergy = firstEdition ? 1 : 2;
    }
}

// Sends at most one icon every tenth frame, smallest size first. The main fountain of the first
// edition sends small, medium and large on three such frames, and the fourth finds all counts at
// zero and ends the burst.
void Purification::AddingEnergyAnimation() {
    if (!energyAnimationStates || world().frame() % kIconEveryFrames != 0) return;
    struct Size {
        int* count;
        EnergyIconKind kind;
        EnergyId id;
        float glow;
    };
    // Pointers to the members, so the countdown below changes the counts themselves.
    const Size sizes[] = {
        {&numberOfSmallEnergy, EnergyIconKind::SmallPositive, EnergyId::SmallPositive, kSmallGlow},
        {&numberOfMediumEnergy, EnergyIconKind::MediumPositive, EnergyId::MediumPositive, kMediumGlow},
        {&numberOfBigEnergy, EnergyIconKind::LargePositive, EnergyId::LargePositive, kLargeGlow},
    };
    for (const Size& size : sizes) {
        if (*size.count <= 0) continue;
        if (energyManager) energyManager->SendIcon(size.kind, energySourcePosition, size.id, size.glow);
        if (interfaceSounds) interfaceSounds->PlaySound(kIconSound);
        // Counted down even when there is no energy manager to send the icon; otherwise the burst
        // would never end and she would stay locked.
        --*size.count;
        return;
    }
    // The burst is over.
    --numberOfAvailableFountain;
    // The fountain just finished is already taken off, so zero means it was the last: the visit
    // ends instead of giving her back control.
    if (numberOfAvailableFountain == 0)
        After(kFinishDelay, &Purification::FinishAllFountain);
    else
        After(kRecoverDelay, &Purification::LateRecoverAction);
    // Lets CheckComplete switch off the main fountain, or Fountain::Step remove the small one.
    energyAnimationStates = false;
}

void Purification::LateRecoverAction() {
    attributes->characterActionLocked = false;
    if (characterCanvas->joystickTransform)
        characterCanvas->joystickTransform->SetLocalScale(engine::Vec3{1});
}

void Purification::FinishAllFountain() {
    // Must come before StartTimer: with no waiting time set, the timer's first tick would declare
    // the cooldown over.
    mirrorOfPurification->SetWaitingTime();
    database->UpdatePreviousPurificationTime();
    timer->StartTimer();
    attributes->gameState = GameState::PurificationFinished;
    tween->ShowGradientWhitePanelTween();
}

void Purification::LightColumnParticleFacing() {
    if (!fountainParticleTransform || !gameObjectManager->characterCameraTransform) return;
    const engine::Vec3 camera = gameObjectManager->characterCameraTransform->position();
    engine::Transform& fountain = *fountainParticleTransform;
    const engine::Vec3 at = fountain.position();
    // Aims at the camera's x and z but the fountain's own height, so the column turns without
    // tilting. A camera straight above or below leaves no direction to face, and the turn is
    // skipped.
    if (std::abs(camera.x - at.x) + std::abs(camera.z - at.z) > 0.0f)
        fountain.LookAt({camera.x, at.y, camera.z});
}

// ---- a small fountain ----

void Fountain::Started() {
    engine::Object& scripts = world().Find("Scripts");
    attributes = &scripts.Get<Attributes>();
    gameObjectManager = &scripts.Get<GameObjectManager>();
    purification = &scripts.Get<Purification>();
}

void Fountain::Step() {
    // Tested on the fountain's own flag, so each small fountain starts one burst, while the burst
    // itself runs in Purification.
    if (!startProvidingEnergy && gameObjectManager->characterTransform &&
        engine::SquareDistance(gameObjectManager->characterTransform->position(), transform().position()) <
            kReachSquared) {
        purification->StartBurst(transform().position(), Purification::kSmallFountain);
        After(kCheckDelay, &Fountain::LateStartCheckingComplete);
        startProvidingEnergy = true;
    }
    // The burst's state belongs to the visit, so the fountain must outlast it there before it
    // goes.
    if (startCheckingComplete && !purification->energyAnimationStates) {
        startCheckingComplete = false;
        // Nothing reads the pointer after this: startProvidingEnergy stays true and
        // startCheckingComplete is false, so both branches of Step are closed.
        purification = nullptr;
        world().Destroy(object());
    }
}

void Fountain::LateStartCheckingComplete() {
    startCheckingComplete = true;
}

// ---- the cooldown ----

void Timer::Started() {
    mirrorOfPurification = &world().Find("Mirrors/MirrorOfPurification").Get<MirrorOfPurification>();
}

void Timer::StartTimer() {
    startTimer = true;
    // The moment of the last tick; setting it here puts the first tick a full second away.
    backupTime = static_cast<float>(world().time());
    if (mirrorOfPurification->bannerProgressBar)
        mirrorOfPurification->bannerProgressBar->object().SetActive(true);
}

void Timer::Step() {
    if (!startTimer || static_cast<float>(world().time()) - backupTime < kTick) return;
    backupTime = static_cast<float>(world().time());
    MirrorOfPurification& m = *mirrorOfPurification;
    // The last second goes to the other branch, so the banner never shows "00:00": 600 becomes
    // "09:59" at the first tick, 2 becomes "00:01", and the tick after that ends the wait.
    if (m.waitingTime > 1.0f) {
        m.waitingTime -= 1.0f;
        m.available = false;
        if (m.bannerProgressText) m.bannerProgressText->SetText(MinutesAndSeconds(m.waitingTime));
        // The share still to wait, so the bar empties from 1 toward 0. totalWaitingTime must not
        // be zero.
        if (m.bannerProgressBar) m.bannerProgressBar->SetValue(m.waitingTime / m.totalWaitingTime);
    } else {
        ClearWaitingTime();
    }
}

// The single end of a cooldown, whether it ran out while playing or while the game was closed.
// Hides the bar that StartTimer shows, and stops Step.
void Timer::ClearWaitingTime() {
    MirrorOfPurification& m = *mirrorOfPurification;
    m.waitingTime = 0.0f;
    m.available = true;
    if (m.bannerProgressText) m.bannerProgressText->SetText(m.availableString);
    if (m.bannerProgressBar) m.bannerProgressBar->object().SetActive(false);
    startTimer = false;
}

// Takes the time that passed since the given moment off the wait and resumes the countdown.
// waitingTime must already hold the wait to shorten.
void Timer::MinusOfflineTime(int previousDay, int previousHour, int previousMinute, int previousSecond) {
    const engine::DateTime now = world().Service<engine::Platform>().Now();
    // Another day of the month ends the wait whatever the hour, so the sum below only deals with
    // times of one day.
    if (previousDay != now.day) {
        ClearWaitingTime();
        return;
    }
    // Single parts may be negative and still add up: from 14:58:50 to 15:01:20 is 3600 - 3420 - 30
    // = 150 seconds, which turns a wait of 600 into 450.
    const int elapsed = (now.hour - previousHour) * kSecondsPerHour +
                        (now.minute - previousMinute) * kSecondsPerMinute + (now.second - previousSecond);
    // An end later than now (the clock was set back, or the same day of an earlier month) would lengthen
    // the wait beyond a full cooldown: that cooldown is over.
    if (elapsed < 0 || static_cast<float>(elapsed) > mirrorOfPurification->waitingTime) {
        ClearWaitingTime();
        return;
    }
    // An elapsed time equal to the wait leaves 0 here, and the timer's first tick then clears it.
    mirrorOfPurification->waitingTime -= static_cast<float>(elapsed);
    StartTimer();
}

}  // namespace game
