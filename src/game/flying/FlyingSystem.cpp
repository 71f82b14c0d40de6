// The flight itself: following the reference point, flapping, tilting, the flying space, the battery and
// the cloud layer (the pauses, the HUD and the resets between flights are in FlyingPauses.cpp).

#include "game/flying/FlyingSystem.h"
#include "game/flying/FlyingRefs.h"

#include <cmath>
#include <string>

#include "engine/animation/AnimationController.h"
#include "engine/audio/SoundSource.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/Trail.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/ImageWidget.h"
#include "engine/widgets/TextWidget.h"
#include "game/core/Attributes.h"
#include "game/core/CameraRig.h"
#include "game/core/Controller.h"
#include "game/core/GameObjectManager.h"
#include "game/core/Joystick.h"
#include "game/core/ParticleSounds.h"
#include "game/flying/RandomWindSystem.h"
#include "game/flying/WingSkillButton.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/ui/CharacterCanvas.h"
#include "game/ui/Languages.h"

namespace game {

namespace {

// Created collects the helper components and HUD nodes once, and Step then runs the flight each
// frame in a fixed order. Everything steers through a reference point: she eases after it, and the
// point, not she, is held inside the flying space. The glide flags set by the wing skills are
// shared state here: they stop the flapping, the battery drain and the cloud turning. Many scene
// pieces are optional, and the steps test for them before use.
constexpr float kHudShownScale = 0.9f;
constexpr float kSpaceHalfWidth = 5, kSpaceHalfHeight = 3;
constexpr float kWindowBeyondBound = 45;  // flap bounds are caught within this many degrees past them
constexpr float kFastFlap = 75;
// Charge lost per unit of time, picked by platformMode in UpdateBattery.
constexpr float kBatteryDrainOne = 14, kBatteryDrainLater = 10;
constexpr float kBatteryBarTravel = 106;
constexpr float kMediumBandTop = 0.51f, kLowBandTop = 0.15f;
constexpr float kCloudAhead = 1500;
const engine::Vec3 kCloudOffset{100, 50, 0};
const engine::Vec3 kGliderPitch{60, 0, 0};
// The closing slash is needed, since FindHud appends its paths directly to this.
constexpr const char* kCanvas = "CharacterCanvas/CharacterCanvasTotalLayer/NoneOpeningLayer/";

float Yaw(const engine::Transform& t) {
    return t.localEuler().y;
}

}  // namespace

// TryGet leaves a pointer empty when the component is absent. Step refuses to run without
// attributes and gameObjectManager; the other helpers are tested where they are used.
void FlyingSystem::Created() {
    engine::Object& scripts = world().Find("Scripts");
    attributes = scripts.TryGet<Attributes>();
    characterCanvas = scripts.TryGet<CharacterCanvas>();
    controller = scripts.TryGet<Controller>();
    gameObjectManager = scripts.TryGet<GameObjectManager>();
    cameraRig = scripts.TryGet<CameraRig>();
    randomWindSystem = scripts.TryGet<RandomWindSystem>();
    levelBackend = scripts.TryGet<LevelBackend>();
    languages = scripts.TryGet<Languages>();
    particleSounds = scripts.TryGet<ParticleSounds>();
    FindHud();
}

// Every path is looked up below kCanvas, and a missing node simply leaves its field empty. This is
// why the HUD fields have to be tested before each use.
void FlyingSystem::FindHud() {
    engine::World& w = world();
    const std::string root = kCanvas;
    const auto node = [&](const char* path) -> engine::Transform* {
        engine::Object* o = w.TryFind(root + path);
        return o ? &o->transform() : nullptr;
    };
    // Two things can be missing here, the object or its text component, and both give null.
    const auto text = [&](const char* path) -> engine::TextWidget* {
        engine::Object* o = w.TryFind(root + path);
        return o ? o->TryGet<engine::TextWidget>() : nullptr;
    };
    if (engine::Object* j = w.TryFind(root + "Joystick")) {
        hud.joystick = &j->transform();
        joystick = j->TryGet<Joystick>();
    }
    hud.energyBarLayer = node("EnergyBarLayer");
    hud.batteryBar = node("EnergyBarLayer/BatteryBar");
    hud.batteryHigh = node("EnergyBarLayer/BatteryBar/BatteryWell/BatteryClip/BatteryHigh");
    hud.batteryMedium = node("EnergyBarLayer/BatteryBar/BatteryWell/BatteryClip/BatteryMedium");
    hud.batteryLow = node("EnergyBarLayer/BatteryBar/BatteryWell/BatteryClip/BatteryLow");
    hud.batteryText = text("EnergyBarLayer/BatteryBar/BatteryText");
    hud.energyUIObjectPoolLayer = node("EnergyUIObjectPoolLayer");
    hud.levelLayer = node("LevelLayer");
    hud.windSign = node("LevelLayer/WindSignBackground/WindSign");
    hud.weakWindSign = node("LevelLayer/WindSignBackground/WindSign/WeakWindSign");
    hud.mediumWindSign = node("LevelLayer/WindSignBackground/WindSign/MediumWindSign");
    hud.strongWindSign = node("LevelLayer/WindSignBackground/WindSign/StrongWindSign");
    hud.windForceText = text("LevelLayer/WindSignBackground/WindForceText");
    // The button's parts are taken from one object, so they are either looked up together or all
    // left unset. The mask is a child of it and is what WingSkillLogic fills.
    if (engine::Object* b = w.TryFind(root + "LevelLayer/WingSkillButton")) {
        hud.wingSkillButtonTransform = &b->transform();
        hud.wingSkillButton = b->TryGet<engine::Button>();
        hud.wingSkillButtonImage = b->TryGet<engine::ImageWidget>();
        wingSkillButton = b->TryGet<WingSkillButton>();
        if (engine::Object* m = b->TryFind("Mask"))
            hud.wingSkillButtonMask = m->TryGet<engine::ImageWidget>();
    }
    if (engine::Object* layer = w.TryFind(root + "WingsSelectionLayer")) {
        hud.wingsSelectionLayer = layer;
        hud.wingSetStates = node("WingsSelectionLayer/WingSetStates");
        hud.wingSetLock = node("WingsSelectionLayer/WingSetStates/WingSetLock");
        hud.selectWingsButton = node("WingsSelectionLayer/WingSetStates/SelectWingsButton");
        hud.wingSetConditionText = text("WingsSelectionLayer/WingSetStates/WingSetLock/WingSetConditionText");
        hud.wingsDescriptionBackground = layer->TryFind("WingsDescriptionBackground");
        hud.wingsTitleText = text("WingsSelectionLayer/WingsDescriptionBackground/WingsTitleText");
        hud.wingsDescriptionText =
            text("WingsSelectionLayer/WingsDescriptionBackground/WingsDescriptionText");
    }
}

// The skill timers store this value and later compare differences with it, so stamps and tests
// must both come from here.
float FlyingSystem::Now() const {
    return static_cast<float>(world().time());
}

bool FlyingSystem::Paused() const {
    return attributes && attributes->timePaused;
}

// HUD pieces are hidden by scale, not by deactivation, so scale is what tells. A missing energy
// bar reads as hidden, which also keeps the wind offset, the boundary and the battery from
// running.
bool FlyingSystem::HudShown() const {
    return hud.energyBarLayer && hud.energyBarLayer->localScale().x > kHudShownScale;
}

// The order is part of the behaviour. She follows the reference before it is clamped, so a
// correction reaches her on the next frame. The skills run after the clamp, so a climb or dive
// step is checked one frame later.
void FlyingSystem::Step() {
    if (!attributes || !gameObjectManager || !gameObjectManager->characterFlyingReferenceTransform) return;
    // These three are read once, so a change made by an early step does not alter which later
    // steps run in the same frame.
    const bool paused = Paused();
    const bool windRunning = randomWindSystem && randomWindSystem->windState > 0;
    const bool selecting = hud.wingsSelectionLayer && hud.wingsSelectionLayer->activeInHierarchy();
    // Wing selection and the wind display are not tied to the pause, unlike the steps that move
    // her.
    if (attributes->gameState == GameState::FreedomLevel && selecting) InputEvents();
    if (startFlying && windRunning) UpdateWindInformation();
    if (selecting) WingSetAnimation();
    if (!paused && startFlying && HudShown() && windRunning) WindForceOffset();
    if (!paused && startFlying) CharacterWingsAnimation();
    if (!paused && startFlying && HudShown()) FlyingBoundaryConstraint();
    // Gliding costs no charge. Once the battery is at zero or below, this step no longer runs.
    if (startFlying && !paused && !isGliding && HudShown() && wingsBattery > 0) UpdateBattery();
    if (!paused && startFlying) WingSkillLogic();
    if (!paused && enableCloudSynchronization) CloudSynchronization();
}

// ---- step 5: follow, flap, tilt ----

void FlyingSystem::CharacterWingsAnimation() {
    GameObjectManager& g = *gameObjectManager;
    engine::Transform& character = *g.characterTransform;
    engine::Transform& reference = *g.characterFlyingReferenceTransform;
    const float dt = world().dt();
    // Kept within 0 and 1 so that she cannot overshoot the reference point.
    const float share = glm::clamp(characterFlyingReferenceLerpValue, 0.0f, 1.0f);
    character.SetLocalPosition(
        engine::EaseToward(character.localPosition(), reference.localPosition(), share));

    // In a glide past its peak WingSkillLogic holds the wings level, and flapping here would fight
    // it.
    if (g.characterRightWingPivotTransform && g.characterLeftWingPivotTransform &&
        !(isGliding && reachedPeak)) {
        engine::Transform& right = *g.characterRightWingPivotTransform;
        engine::Transform& left = *g.characterLeftWingPivotTransform;
        // Only the right wing is calculated. The left gets the opposite yaw after each change, so
        // the two cannot drift apart.
        const auto mirror = [&] { left.SetLocalEuler({0, -Yaw(right), 0}); };
        const float a = Yaw(right);
        const float s = characterWingSpeed * dt;
        const float up = characterWingAngleUpperBound, low = characterWingAngleLowerBound;
        // Tests where the next step would land. With an upper bound of 40, a wing at 39 and a step
        // of 2, 41 is past the bound: the wing snaps to 40, the direction turns to -1, and the
        // step below brings it to 38. The window's far edge keeps a reading that is off by a whole
        // turn from counting as a hit.
        if (a + s > up && a + s < up + kWindowBeyondBound) {
            if (!wingsUp) {
                wingsUp = true;
                right.SetLocalEuler({0, up, 0});
                mirror();
                characterWingsDirection = -1;
            }
        } else if (a - s < low && a - s > low - kWindowBeyondBound && wingsUp) {
            // wingsUp lets each bound act once per stroke, so the flap sound plays a single time
            // at the bottom of each beat.
            wingsUp = false;
            right.SetLocalEuler({0, low, 0});
            mirror();
            if (wingSoundAudioSource) wingSoundAudioSource->Play();
            characterWingsDirection = 1;
        }
        // The yaw is read again rather than taken from a, because the branches above may just have
        // snapped the wing to a bound.
        right.SetLocalEuler({0, Yaw(right) + characterWingSpeed * characterWingsDirection * dt, 0});
        mirror();
    }

    // In the upper half of the space a glide leaves her pose entirely to WingSkillLogic. Below the
    // centre the joystick may still roll her, while the isGliding tests further down keep her
    // pitch and flap speed untouched.
    if (isGliding && reference.localPosition().y >= flyingCenter.y) return;
    engine::Transform* girl = Ptr(g.girlTransform);
    // The fallback of 1 avoids dividing by zero when the joystick is missing or has no range.
    const float r = joystick && joystick->maxMovingDistance > 0 ? joystick->maxMovingDistance : 1.0f;
    if (joystick && joystick->isMoving) {
        if (!isGliding) {
            // Built from the regular speed each time, so holding the joystick does not add up
            // frame after frame.
            characterWingSpeed = characterRegualrWingSpeed + kFastFlap;
            // A joystick at y = r pitches her to 45 degrees, at y = -r to 75. The centre gives 60,
            // the same as the resting pose, so letting go causes no jump.
            if (girl)
                girl->SetLocalRotation(engine::Slerp(
                    girl->localRotation(), engine::FromEuler(60 - 15 * joystick->y / r, 0, 0), 0.15f));
        }
        // Sideways input rolls the whole character, up to 60 degrees against the sign of x. The
        // return to level below uses half the share, so she rights herself more gently than she
        // banks.
        character.SetLocalRotation(
            engine::Slerp(character.localRotation(), engine::FromEuler(0, 0, -60 * joystick->x / r), 0.1f));
    } else {
        if (!isGliding) {
            characterWingSpeed = characterRegualrWingSpeed;
            if (girl)
                girl->SetLocalRotation(
                    engine::Slerp(girl->localRotation(), engine::FromEuler(kGliderPitch), 0.1f));
        }
        character.SetLocalRotation(engine::Slerp(character.localRotation(), engine::Quat{1, 0, 0, 0}, 0.05f));
    }
}

// ---- step 6 ----

void FlyingSystem::FlyingBoundaryConstraint() {
    engine::Transform& reference = *gameObjectManager->characterFlyingReferenceTransform;
    engine::Vec3 p = reference.localPosition();
    p.x = glm::clamp(p.x, flyingCenter.x - kSpaceHalfWidth, flyingCenter.x + kSpaceHalfWidth);
    p.y = glm::clamp(p.y, flyingCenter.y - kSpaceHalfHeight, flyingCenter.y + kSpaceHalfHeight);
    reference.SetLocalPosition(p);
}

// ---- step 7 ----

void FlyingSystem::UpdateBattery() {
    const float dt = world().dt();
    if (attributes->platformMode == 1)
        wingsBattery -= dt * kBatteryDrainOne;
    else if (attributes->platformMode >= 2)
        wingsBattery -= dt * kBatteryDrainLater;
    const float f = wingsBattery / batteryCapacity;
    // Cut off rather than rounded, so 0.519 shows 51%. The last drain may go slightly below zero,
    // and a fraction such as -0.003 still reads 0%.
    if (hud.batteryText)
        hud.batteryText->SetText(std::to_string(static_cast<int>(std::trunc(f * 100))) + "%");
    if (hud.batteryHigh) {
        // The bar slides left as the charge falls: at a quarter full it sits at -106 * 0.75 =
        // -79.5. The other two bars copy the position, so a change of colour band does not make
        // the level jump.
        hud.batteryHigh->SetLocalPosition({-kBatteryBarTravel * (1 - f), 0, 0});
        for (const auto& bar : {hud.batteryMedium, hud.batteryLow})
            if (bar) bar->SetLocalPosition(hud.batteryHigh->localPosition());
    }
    // Starts from the high bar and lets the tests below replace it: 0.6 keeps high, 0.4 shows
    // medium and 0.1 shows low.
    ShowByScale(hud.batteryHigh, true);
    ShowByScale(hud.batteryMedium, false);
    ShowByScale(hud.batteryLow, false);
    if (f > kLowBandTop && f < kMediumBandTop) {
        ShowByScale(hud.batteryMedium, true);
        ShowByScale(hud.batteryHigh, false);
    } else if (f < kLowBandTop) {
        ShowByScale(hud.batteryLow, true);
        ShowByScale(hud.batteryHigh, false);
    }
}

// ---- step 9 ----

engine::Material* FlyingSystem::CloudMaterial() const {
    // Returns null when the manager, the cloud, its renderer or the material is missing, so
    // callers test the result before setting a wave speed.
    if (!gameObjectManager || !gameObjectManager->cloudTransform) return nullptr;
    auto* r = gameObjectManager->cloudTransform->object().TryGet<engine::MeshRenderer>();
    return r ? r->material() : nullptr;
}

engine::Material* FlyingSystem::PeacefulWallMaterial() const {
    if (!gameObjectManager || !gameObjectManager->peacefulStateWallTransform) return nullptr;
    auto* r = gameObjectManager->peacefulStateWallTransform->object().TryGet<engine::MeshRenderer>();
    return r ? r->material() : nullptr;
}

// Placing the layer happens in every camera mode; the turning further down needs a started level,
// the flight camera and no glide.
void FlyingSystem::CloudSynchronization() {
    GameObjectManager& g = *gameObjectManager;
    if (g.cloudTransform && g.characterCameraTransform) {
        // Only z follows the camera. With the camera at z 20 the layer sits at (100, 50, 1520), so
        // she never gets nearer to it.
        const float z = g.characterCameraTransform->localPosition().z;
        g.cloudTransform->SetLocalPosition(kCloudOffset + engine::Vec3{0, 0, z + kCloudAhead});
    }
    const bool started = levelBackend && levelBackend->levelStarted;
    // During a glide WingSkillLogic pushes the root along its own forward direction, and turning
    // it here would bend that path.
    if (attributes->cameraMode != CameraMode::Flight || !started || isGliding ||
        !g.flyingSystemRootTransform || !randomWindSystem)
        return;
    // The side of the cloud particles decides which way the root turns. When they are missing this
    // is false, which gives the negative turn.
    const bool fromLeft =
        g.cloudParticleTransform && g.cloudParticleTransform->localPosition().x < flyingCenter.x;
    // A tenth of the wind force is the turn in degrees per unit of time: force 30 with a dt of
    // 0.02 turns the root by 0.06 degrees.
    const float degrees = randomWindSystem->windForce / 10 * world().dt();
    g.flyingSystemRootTransform->Rotate({0, fromLeft ? degrees : -degrees, 0});
}

}  // namespace game
