// What runs beside a level: the goal's light column, the water and ground under her, the joystick's fade in
// the Zevora du Vuzovoro, the battery bar's pulse; the turning of a reflection mirror; side-wall walking.

#include <algorithm>

#include "engine/physics/Colliders.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/CameraRig.h"
#include "game/core/GameObjectManager.h"
#include "game/core/InterfaceSounds.h"
#include "game/core/Joystick.h"
#include "game/core/SceneNodes.h"
#include "game/hub/EnergyManager.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/ui/CharacterCanvas.h"

namespace game {

using nodes::SetActive;
using nodes::SetScale;

namespace {

// Units a second, since it is multiplied by the frame time.
constexpr float kColumnRiseSpeed = 10.0f;
// Thin in x and z but of full height, so the goal's column narrows to a beam while it climbs.
const engine::Vec3 kRisingColumnScale{0.05f, 1, 0.05f};
const engine::Vec3 kIconParking{-1000, 0, 0};
constexpr int kColumnIcons = 3;
constexpr int kFinishLevelSound = 5;
constexpr float kWaterHeight = 0.15f;
/// The Zevora du Vuzovoro ground lies this far ahead of the character.
constexpr float kIllusionGroundAhead = 75.0f;
// The rates here are the share of the remaining gap closed per second, not opacity per second. At
// 60 frames a second 1.43 closes about 2.4% of the gap each frame and 2.86 about 4.8%, so showing
// is twice as quick as hiding.
constexpr float kJoystickHideRate = 1.43f;
constexpr float kJoystickShowRate = 2.86f;
constexpr float kJoystickBackgroundRest = 0.5f;
constexpr float kBatteryRate = 2.86f;
constexpr float kBatterySwell = 1.2f;
const engine::Vec3 kHoldPoseOnMirror{0, 0.085f, -0.42f};
const engine::Vec3 kFanOnMirror{0, 0.1f, 3.75f};
const engine::Vec3 kFanEuler{90, 0, 0};
/// After an adjustment she steps back this far from the mirror's face.
constexpr float kStepBack = 1.5f;
constexpr float kSliderMiddle = 0.5f;

// The clamp keeps a long frame from overshooting: rate 2.86 over half a second gives 1.43, which
// becomes 1 and lands exactly on the target.
float Share(float rate, float dt) {
    return std::clamp(rate * dt, 0.0f, 1.0f);
}
// Moves by a share of what is left, so the opacity slows down near its target and as a rule only
// nears it. A caller that has to know when the fade is over needs a threshold, as BatteryAnimation
// has.
void Ease(engine::Ref<engine::Group>& group, float to, float share) {
    if (group) group->SetOpacity(group->opacity() + (to - group->opacity()) * share);
}
void SetGravity(engine::Transform& figure, bool on) {
    if (auto* body = figure.object().TryGet<engine::physics::Body>()) body->useGravity = on;
}
// The node is detached before it is moved; left as a child of the mirror it would go on following
// whatever the mirror does.
void Park(engine::Ref<engine::Transform>& node, engine::Vec3 at) {
    if (!node) return;
    node->object().SetParent(nullptr);
    node->SetPosition(at);
}

}  // namespace

// ---- the goal's light column ----

void LevelBackend::LateplayLightColumnParticleAnimation() {
    // The delayed start of the goal's show: it clears a few energy icons away, hides the teleport
    // emitter and sets the flag that LightColumnParticleAnimation waits for.
    SetScale(characterCanvas->energyUIObjectPoolLayerTransform, 1);
    if (energyManager) {
        for (EnergyIconKind kind :
             {EnergyIconKind::SmallPositive, EnergyIconKind::MediumPositive, EnergyIconKind::LargePositive}) {
            EnergyManager::IconPool& pool = energyManager->iconPools[static_cast<std::size_t>(kind)];
            // Up to three icons of each size are parked, fewer if the pool is smaller.
            for (int i = 0; i < kColumnIcons && i < static_cast<int>(pool.icons.size()); ++i) {
                const auto at = static_cast<std::size_t>(i);
                // The flying flags are a list of their own that may be shorter than the icons,
                // hence the separate bound. The flag is cleared along with the move, so that a
                // parked icon does not still count as flying.
                if (i < static_cast<int>(pool.flying.size())) pool.flying[at] = false;
                if (pool.icons[at]) pool.icons[at]->SetPosition(kIconParking);
            }
        }
    }
    SetScale(gameObjectManager->teleportParticleEmitterTransform, 0);
    // The column rises for as long as this flag is set; LightColumnParticleAnimation neither
    // limits the height nor clears the flag.
    playLightColumnParticleAnimation = true;
    if (interfaceSounds) interfaceSounds->PlaySound(kFinishLevelSound);
}

void LevelBackend::LightColumnParticleAnimation() {
    if (!playLightColumnParticleAnimation) return;
    engine::Ref<engine::Transform>& column = gameObjectManager->lightColumnParticleTransform;
    if (!column) return;
    column->SetLocalScale(kRisingColumnScale);
    // Scaled by the frame time, so the climb is equally fast at any frame rate: about 0.17 units a
    // frame at 60 frames a second.
    column->Translate({0, world().dt() * kColumnRiseSpeed, 0});
}

// ---- water and ground under her ----

void LevelBackend::TerrainSynchronization() {
    if (!terrainSynchronization || !gameObjectManager->characterTransform) return;
    const int state = static_cast<int>(attributes->gameState);
    float ahead = 0;
    // Both tests compare the enum's numbers, so the states of one mirror must stay together
    // between its Entering and Leaving values. A state inserted in between would be treated as
    // part of that mirror.
    if (state >= static_cast<int>(GameState::EnteringIntrospection) &&
        state <= static_cast<int>(GameState::LeavingIntrospection)) {
        ahead = 0;
    } else if (state >= static_cast<int>(GameState::EnteringIllusion) &&
               state <= static_cast<int>(GameState::LeavingIllusion)) {
        ahead = kIllusionGroundAhead;
    } else {
        // In any other state water and ground stay where they were last put.
        return;
    }
    // Only her x and z are followed; the heights are fixed, so a jump does not lift the ground. In
    // the Zevora du Vuzovoro, with her at z 10, both are centred at z 85.
    const engine::Vec3 her = gameObjectManager->characterTransform->position();
    if (gameObjectManager->waterTransform)
        gameObjectManager->waterTransform->SetPosition({her.x, kWaterHeight, her.z + ahead});
    if (gameObjectManager->groundTransform)
        gameObjectManager->groundTransform->SetPosition({her.x, 0, her.z + ahead});
}

// ---- the joystick fades while used, in the Zevora du Vuzovoro ----

void LevelBackend::JoystickTween() {
    if (attributes->gameState != GameState::IllusionLevel || !joystick) return;
    CharacterCanvas& c = *characterCanvas;
    const float dt = world().dt();
    if (joystick->isMoving) {
        Ease(c.joystickBackgroundCanvasGroup, 0, Share(kJoystickHideRate, dt));
        Ease(c.joystickControllerCanvasGroup, 0, Share(kJoystickHideRate, dt));
    } else {
        // At rest the background returns to half opacity only, while the controller returns to
        // full.
        Ease(c.joystickBackgroundCanvasGroup, kJoystickBackgroundRest, Share(kJoystickShowRate, dt));
        Ease(c.joystickControllerCanvasGroup, 1, Share(kJoystickShowRate, dt));
    }
}

// ---- the battery bar swells when a battery is taken ----

void LevelBackend::BatteryAnimation() {
    CharacterCanvas& c = *characterCanvas;
    // State 0 is idle, 1 swells and dims the bar, 2 brings it back. Without both the transform and
    // the group nothing moves and the state is kept.
    if (batteryAnimationState == 0 || !c.batteryBarTransform || !c.batteryBarCanvasGroup) return;
    const float share = Share(kBatteryRate, world().dt());
    engine::Transform& bar = *c.batteryBarTransform;
    const auto scaleToward = [&](float to) {
        bar.SetLocalScale(bar.localScale() + (engine::Vec3{to} - bar.localScale()) * share);
    };
    if (batteryAnimationState == 1) {
        scaleToward(kBatterySwell);
        Ease(c.batteryBarCanvasGroup, 0.5f, share);
        // The opacity alone decides when the phase ends. Scale and opacity use the same share, so
        // when the opacity has gone from 1 to just under 0.51, 98% of its way, the scale has gone
        // from 1 to about 1.196.
        if (c.batteryBarCanvasGroup->opacity() < 0.51f) batteryAnimationState = 2;
    } else {
        scaleToward(1);
        Ease(c.batteryBarCanvasGroup, 1, share);
        if (c.batteryBarCanvasGroup->opacity() > 0.99f) {
            // The easing stops just short of 1, so both values are set exactly; otherwise each
            // pulse would leave a small remainder behind.
            bar.SetLocalScale(engine::Vec3{1});
            c.batteryBarCanvasGroup->SetOpacity(1);
            batteryAnimationState = 0;
        }
    }
}

// ---- turning a reflection mirror ----

void LevelBackend::EnterMirrorAdjustmentState() {
    // Entering twice would save the position of an already hidden character, so a running
    // adjustment refuses a second one.
    if (adjustingMirror || !nearestReflectionMirrorTransform) return;
    CharacterCanvas& c = *characterCanvas;
    GameObjectManager& g = *gameObjectManager;
    engine::Transform& mirror = *nearestReflectionMirrorTransform;
    adjustingMirror = true;
    // The mirror's rotation is not read here: previousReflectionMirrorQuaternion must already hold
    // it, as a local rotation, because CancelAdjustingMirror turns the mirror back to it.
    originalReflectionMirrorQuaternion = previousReflectionMirrorQuaternion;
    attributes->cameraMode = CameraMode::MirrorAdjustment;
    if (cameraRig) cameraRig->cameraTransitionState = 2;
    previousCharacterPosition = g.characterTransform->position();
    // She is hidden by a zero scale, not deactivated, so her body's gravity has to be switched off
    // or it would still pull her down.
    SetGravity(*g.characterTransform, false);
    g.characterTransform->SetLocalScale(engine::Vec3{0});
    if (g.characterHoldPoseTransform) {
        // The hold pose takes her place. As a child of the mirror it turns along with it, and the
        // position and rotation set next are local, so they only mean the right place once the
        // parent is set.
        g.characterHoldPoseTransform->object().SetParent(&mirror.object());
        g.characterHoldPoseTransform->SetLocalPosition(kHoldPoseOnMirror);
        g.characterHoldPoseTransform->SetLocalRotation(engine::Quat(1, 0, 0, 0));
    }
    if (g.normalDashLineFanShapeSpriteTransform) {
        g.normalDashLineFanShapeSpriteTransform->object().SetParent(&mirror.object());
        g.normalDashLineFanShapeSpriteTransform->SetLocalPosition(kFanOnMirror);
        g.normalDashLineFanShapeSpriteTransform->SetLocalRotation(engine::FromEuler(kFanEuler));
    }
    SetScale(c.confirmAdjustingMirrorButtonTransform, 1);
    SetScale(c.cancelAdjustingMirrorButtonTransform, 1);
    SetScale(c.fineTuningComponentTransform, 1);
    if (c.fineTuningSlideBar) c.fineTuningSlideBar->SetValue(kSliderMiddle);
    SetScale(c.mirrorAdjustmentButtonTransform, 0);
}

void LevelBackend::ConfirmAdjustingMirror() {
    if (!adjustingMirror) return;
    engine::Transform& mirror = *nearestReflectionMirrorTransform;
    engine::Transform& her = *gameObjectManager->characterTransform;
    her.object().SetParent(nullptr);
    // Taken from the mirror as it is now turned, so she ends up behind its new facing. A mirror at
    // (4, 0, 10) with forward (0, 0, 1) puts her at (4, 0, 8.5).
    const engine::Vec3 behind = mirror.position() - kStepBack * mirror.forward();
    EndMirrorAdjustment();
    her.SetPosition(behind);
}

void LevelBackend::CancelAdjustingMirror() {
    if (!adjustingMirror) return;
    EndMirrorAdjustment();
    gameObjectManager->characterTransform->SetPosition(previousCharacterPosition);
    // Confirming keeps the turned mirror; cancelling undoes both her move and the turn.
    nearestReflectionMirrorTransform->SetLocalRotation(previousReflectionMirrorQuaternion);
}

// The part shared by confirming and cancelling. It gives her back her size and gravity but does
// not place her; each caller does that right afterwards.
void LevelBackend::EndMirrorAdjustment() {
    CharacterCanvas& c = *characterCanvas;
    GameObjectManager& g = *gameObjectManager;
    adjustingMirror = false;
    attributes->cameraMode = CameraMode::Introspection;
    if (cameraRig) cameraRig->cameraTransitionState = 1;
    Park(g.characterHoldPoseTransform, attributes->invisiblePosition);
    Park(g.normalDashLineFanShapeSpriteTransform, attributes->invisiblePosition);
    g.characterTransform->SetLocalScale(engine::Vec3{1});
    SetGravity(*g.characterTransform, true);
    SetScale(c.mirrorAdjustmentButtonTransform, 1);
    SetScale(c.confirmAdjustingMirrorButtonTransform, 0);
    SetScale(c.cancelAdjustingMirrorButtonTransform, 0);
    SetScale(c.fineTuningComponentTransform, 0);
}

// Works whether or not an adjustment is running. Unlike EndMirrorAdjustment it leaves the
// adjustment button hidden and turns the camera mode back only if it is still the adjustment's.
void LevelBackend::ResetMirrorAdjustment() {
    CharacterCanvas& c = *characterCanvas;
    GameObjectManager& g = *gameObjectManager;
    // A level can end by time-out in the middle of an adjustment: the next build must find her whole,
    // visible and falling again, with the mirror offering itself, not a half-ended adjustment.
    if (adjustingMirror) {
        adjustingMirror = false;
        if (g.characterTransform) {
            g.characterTransform->SetLocalScale(engine::Vec3{1});
            SetGravity(*g.characterTransform, true);
        }
        if (attributes->cameraMode == CameraMode::MirrorAdjustment)
            attributes->cameraMode = CameraMode::Introspection;
    }
    // A mirror she stood by took the pause and skill buttons away; the build recycles that mirror, so
    // nothing else would give them back.
    SetScale(c.mirrorAdjustmentButtonTransform, 0);
    for (engine::Ref<engine::Button>* button : {&c.pauseButton, &c.mysteriousProtectionButton,
                                                &c.energyTransformButton, &c.negativeEnergyImmunityButton})
        if (*button) (*button)->object().SetActive(true);
    if (cameraRig) cameraRig->cameraTransitionState = 0;
    SetScale(c.confirmAdjustingMirrorButtonTransform, 0);
    SetScale(c.cancelAdjustingMirrorButtonTransform, 0);
    if (c.fineTuningSlideBar) c.fineTuningSlideBar->SetValue(kSliderMiddle);
    SetScale(c.fineTuningComponentTransform, 0);
    // Both may still be children of the mirror, so they are detached here before it is used again.
    Park(g.characterHoldPoseTransform, attributes->invisiblePosition);
    Park(g.normalDashLineFanShapeSpriteTransform, attributes->invisiblePosition);
}

}  // namespace game
