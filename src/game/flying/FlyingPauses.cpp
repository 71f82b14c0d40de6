// Freezing the flight for a pause and thawing it after, the HUD in and out, and the resets between
// flights.

#include "game/flying/FlyingRefs.h"
#include "game/flying/FlyingSystem.h"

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

void Play(engine::ParticleEmitter* e) {
    if (e) e->Play();
}
// Frozen where they stand, so that the resume's Play carries them on instead of starting them over.
void Pause(engine::ParticleEmitter* e) {
    if (e) e->Pause();
}

}  // namespace

// ---- freezing ----

void FlyingSystem::PauseScene() {
    // Must be paired with ResumeScene: a second pause in a row would save wave speeds that are
    // already 0, and the wall would stand still after the resume.
    attributes->timePaused = true;
    if (controller && controller->characterAnimator) controller->characterAnimator->speed = 0;
    GameObjectManager& g = *gameObjectManager;
    // A skill counts as running only when it belongs to the wing set now worn. With skill state 3
    // and set 3 the tornado is frozen; with skill state 3 and set 2 the value is -1 and the switch
    // does nothing.
    const int running = wingSkillState == wingSetIndex ? wingSkillState : -1;
    switch (running) {
        case 0:
            Pause(g.survivalPowderParticle);
            break;
        case 1:
        case 5:
            Pause(g.peacefulStateParticle);
            if (engine::Material* wall = PeacefulWallMaterial()) {
                // Both speeds are saved before they are zeroed, because the material holds the
                // only other copy and ResumeScene needs them back.
                savedPeacefulStateWallSpeedX = wall->Number("_WaveSpeedX");
                savedPeacefulStateWallSpeedY = wall->Number("_WaveSpeedY");
                wall->SetNumber("_WaveSpeedX", 0).SetNumber("_WaveSpeedY", 0);
            }
            if (particleSounds && particleSounds->thirdParticleAudioSource)
                particleSounds->thirdParticleAudioSource->Pause();
            break;
        case 2:
            // The trails have no pause here. Their time is made so long that nothing fades while
            // the flight stands still, and ResumeScene brings it back to 1.5.
            for (engine::Trail* t :
                 {g.eagleLeftWingGlidingTrailRenderer, g.eagleRightWingGlidingTrailRenderer})
                if (t) t->time = 1e14f;
            break;
        case 3:
            Pause(g.tornadoParticle);
            if (tornadoSoundAudioSource) tornadoSoundAudioSource->Pause();
            break;
        case 4:
            Pause(g.flameParticle);
            if (flameSoundAudioSource) flameSoundAudioSource->Pause();
            break;
        default:
            break;
    }
    // The clouds and the ambient sound are frozen whichever skill is running, so they stand
    // outside the switch.
    Pause(g.cloudParticle);
    if (engine::Material* cloud = CloudMaterial()) cloud->SetNumber("_CloudMoving", 0);
    if (randomWindSystem && randomWindSystem->ambientSoundAudioSource)
        randomWindSystem->ambientSoundAudioSource->Pause();
    // Holds the moment of the pause, not a length; ResumeScene subtracts it to get the length.
    pauseSceneDuration = Now();
}

void FlyingSystem::ResumeScene() {
    attributes->timePaused = false;
    if (controller && controller->characterAnimator) controller->characterAnimator->speed = 1;
    GameObjectManager& g = *gameObjectManager;
    // Worked out afresh, so the skill state and the wing set must be the same as at the pause. If
    // either changed in between, the effect that was frozen would not be the one set going again.
    const int running = wingSkillState == wingSetIndex ? wingSkillState : -1;
    switch (running) {
        case 0:
            Play(g.survivalPowderParticle);
            break;
        case 1:
        case 5:
            Play(g.peacefulStateParticle);
            if (engine::Material* wall = PeacefulWallMaterial())
                wall->SetNumber("_WaveSpeedX", savedPeacefulStateWallSpeedX)
                    .SetNumber("_WaveSpeedY", savedPeacefulStateWallSpeedY);
            if (particleSounds && particleSounds->thirdParticleAudioSource)
                particleSounds->thirdParticleAudioSource->UnPause();
            break;
        case 2:
            for (engine::Trail* t :
                 {g.eagleLeftWingGlidingTrailRenderer, g.eagleRightWingGlidingTrailRenderer})
                if (t) t->time = 1.5f;
            break;
        case 3:
            Play(g.tornadoParticle);
            if (tornadoSoundAudioSource) tornadoSoundAudioSource->UnPause();
            break;
        case 4:
            Play(g.flameParticle);
            if (flameSoundAudioSource) flameSoundAudioSource->UnPause();
            break;
        default:
            break;
    }
    Play(g.cloudParticle);
    if (engine::Material* cloud = CloudMaterial()) cloud->SetNumber("_CloudMoving", 1);
    if (randomWindSystem && randomWindSystem->ambientSoundAudioSource)
        randomWindSystem->ambientSoundAudioSource->UnPause();
    // Moves the skill's time mark forward by the length of the pause, so that the pause doesn't
    // count as elapsed time. Paused at 100 and resumed at 107, the mark moves by 7, and the time
    // since it is what it was at 100.
    wingSkillBackupTime += Now() - pauseSceneDuration;
}

// ---- HUD ----

void FlyingSystem::ShowFlyingUI() {
    // The same five parts as in HideFlyingUI; a part added to one list belongs in the other too,
    // or it would stay shown or hidden.
    for (const auto& t :
         {hud.joystick, hud.energyBarLayer, hud.batteryBar, hud.energyUIObjectPoolLayer, hud.levelLayer})
        ShowByScale(t, true);
    attributes->characterActionLocked = false;
}

void FlyingSystem::HideFlyingUI() {
    for (const auto& t :
         {hud.joystick, hud.energyBarLayer, hud.batteryBar, hud.energyUIObjectPoolLayer, hud.levelLayer})
        ShowByScale(t, false);
    attributes->characterActionLocked = true;
}

// ---- resets ----

void FlyingSystem::ResetCharcterWings() {
    // The current and the target speed are set together, so no change of speed is left over from
    // the last flight.
    flyingSpeed = targetFlyingSpeed = 10;
    wingsUp = false;
    characterWingsDirection = 1;
    GameObjectManager& g = *gameObjectManager;
    if (g.girlTransform) g.girlTransform->SetLocalRotation(engine::Quat{1, 0, 0, 0});
    if (g.characterTransform) g.characterTransform->SetLocalRotation(engine::Quat{1, 0, 0, 0});
    // Without the wing sets, the speeds and rotations above are still reset; only the step to the
    // current set is left out.
    if (!g.wingSetsTransform) return;
    engine::Object& sets = g.wingSetsTransform->object();
    const bool wasActive = sets.activeSelf();
    // StepToSet runs with the wing sets active, and their former state is put back afterwards, so
    // a call made while they are hidden doesn't leave them showing.
    sets.SetActive(true);
    StepToSet(wingSetIndex);
    sets.SetActive(wasActive);
}

void FlyingSystem::ResetBattery() {
    // The flag, the charge, the text and the three icons have to change together; a full battery
    // shows the high icon alone.
    noBattery = false;
    wingsBattery = batteryCapacity;
    if (hud.batteryText) hud.batteryText->SetText("100%");
    ShowByScale(hud.batteryHigh, true);
    ShowByScale(hud.batteryMedium, false);
    ShowByScale(hud.batteryLow, false);
}

void FlyingSystem::ResetFlyingEnvironment() {
    if (randomWindSystem) {
        randomWindSystem->ResetAllAttributes();
        // Set after the general reset, so the state is 0 whatever that reset leaves behind.
        randomWindSystem->windState = 0;
        if (randomWindSystem->ambientSoundAudioSource) randomWindSystem->ambientSoundAudioSource->Stop();
    }
    // Ends a pause without ResumeScene. The clouds' movement is switched on again below, while the
    // animator's speed is left to the caller.
    attributes->timePaused = false;
    if (cameraRig) cameraRig->cameraEffectState = 0;
    GameObjectManager& g = *gameObjectManager;
    if (g.flyingSystemRootTransform) {
        g.flyingSystemRootTransform->SetPosition(engine::Vec3{0});
        g.flyingSystemRootTransform->SetRotation(engine::Quat{1, 0, 0, 0});
    }
    if (g.cloudParticle) {
        // Stopping ends the emission, and clearing removes the particles that are already out.
        g.cloudParticle->Stop();
        g.cloudParticle->Clear();
    }
    if (engine::Material* cloud = CloudMaterial()) {
        cloud->SetNumber("_CloudMoving", 1);
        // With no backend the choice counts as None, which gives the resting speeds.
        const PauseButton choice = levelBackend ? levelBackend->pausePanelButtonId : PauseButton::None;
        const bool flyingOnAtOnce = choice == PauseButton::Restart || choice == PauseButton::Next;
        // Restart and Next go straight back into flight, so the clouds stream along y only;
        // otherwise both speeds are 1.
        cloud->SetNumber("_WaveSpeedX", flyingOnAtOnce ? 0.0f : 1.0f)
            .SetNumber("_WaveSpeedY", flyingOnAtOnce ? kStreamingCloudSpeedY : 1.0f);
    }
}

}  // namespace game
