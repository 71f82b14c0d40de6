// The five wing skills: the butterfly's dodge, the peaceful wall of the pigeon and the angel, the eagle's
// glide, the wyvern's tornado and the phoenix's flame; how each starts, runs, ends and recharges.

#include <array>

#include "engine/audio/SoundSource.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/Trail.h"
#include "engine/platform/Platform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/ImageWidget.h"
#include "game/core/Attributes.h"
#include "game/core/CameraRig.h"
#include "game/core/GameObjectManager.h"
#include "game/core/ParticleSounds.h"
#include "game/flying/FlyingRefs.h"
#include "game/flying/FlyingSystem.h"
#include "game/flying/RandomWindSystem.h"
#include "game/flying/WingSkillButton.h"
#include "game/levels/framework/LevelBackend.h"

namespace game {

namespace {

// UseWingSkill starts a skill for the current wingSetIndex and records it in wingSkillState, where
// -1 means that none is running. WingSkillLogic, called each frame of an unpaused flight, calls
// UseWingSkill while the button is held, otherwise recharges the gauge, and then moves the running
// skill on until its end condition sets the state back to -1. The gauge counts use, not supply: 0
// is ready and 1 is spent. The peaceful wall and the end of a glide finish in delayed Late...
// callbacks, and ResetWingSkills brings all of it back to the ready state.
constexpr float kGaugeFull = 0.9999f, kGaugeEmpty = 0.00001f;
// Only the drawn mask eases by this share. The rules below read
// wingSkillButtonMaskTargetFillAmount, so the picture may trail behind what the skill already
// allows.
constexpr float kGaugeFollow = 0.1f;
/// How fast each set's gauge recharges, per frame.
constexpr std::array<float, 6> kRecharge{0, 0.0001f, 0.0005f, 0.00175f, 0.0015f, 0.00085f};
// Added on each call while the button is held. From an empty gauge a glide would need about 667
// calls to fill it and the flame about 500, but both skills end somewhat earlier, at their own
// limits in WingSkillLogic.
constexpr float kGlideFill = 0.0015f, kFlameFill = 0.002f;
constexpr int kImmunitySound = 4;
constexpr float kPeaceDelay = 1.5f, kGlideEndDelay = 1.5f, kBurstShown = 4;
const engine::Vec3 kWallPlace{100, 505, 110};
constexpr float kTornadoHeight = 503, kTornadoSpeed = 4;
constexpr float kFlameAhead = 3, kFlameFollow = 0.05f;
constexpr float kClimb = 0.025f, kPeak = 507.5f, kDiveFloor = 504.25f, kDive = 0.05f;
constexpr float kGlideSpeed = 16, kSpeedShare = 0.05f, kRootGlide = 5;
constexpr float kTrailTime = 1.5f;
constexpr float kGlideCloudSpeedY = -4.25f;

// Effects are moved out of the way rather than destroyed, so the next use only has to place them
// again. This sets the world position, while the wall, tornado and flame are placed by local
// position.
void Park(engine::Transform* t, engine::Vec3 where) {
    if (t) t->SetPosition(where);
}

// Covers only a share of the remaining turn, so a pose is reached by calling this every frame with
// the same angles. Angles are in degrees.
void Turn(engine::Transform* t, engine::Vec3 euler, float share) {
    if (t) t->SetLocalRotation(engine::Slerp(t->localRotation(), engine::FromEuler(euler), share));
}

}  // namespace

// A scene without the button counts as ready, so skills can still be started there.
bool FlyingSystem::SkillButtonInteractable() const {
    return !hud.wingSkillButton || hud.wingSkillButton->interactable;
}

// This flag is the lock between uses: a spent skill clears it and the recharge in WingSkillLogic
// sets it again. Without a button there is nothing to lock.
void FlyingSystem::SetSkillButtonInteractable(bool on) {
    if (hud.wingSkillButton) hud.wingSkillButton->interactable = on;
}

// The trail time is set in every case, but emission changes only when switchOn is given; null
// leaves it as it was. LateEndGliding relies on that to blank the trails without switching them
// off.
void FlyingSystem::SetTrails(float time, const bool* switchOn) {
    GameObjectManager& g = *gameObjectManager;
    for (engine::Trail* t : {g.eagleLeftWingGlidingTrailRenderer, g.eagleRightWingGlidingTrailRenderer}) {
        if (!t) continue;
        t->time = time;
        if (switchOn) t->emitting = *switchOn;
    }
}

// Sets 2 and 4 are held skills, so this runs again on every frame of the press and must tolerate
// repeated calls. Sets 1, 3 and 5 lock the button on their first call. WingSkillLogic returns
// before its button check for set 0, so the dodge has to be started by another caller. Both the
// reference and the character transform must exist.
void FlyingSystem::UseWingSkill() {
    if (Paused() || !SkillButtonInteractable()) return;
    GameObjectManager& g = *gameObjectManager;
    engine::Transform& reference = *g.characterFlyingReferenceTransform;
    engine::Transform& character = *g.characterTransform;
    switch (wingSetIndex) {
        case 0: {
            // The dodge has no gauge. It is limited by a count, which ResetWingSkills sets to 5,
            // and cannot be started again while one is still running.
            if (skillUsedTimes <= 0 || survivalState) return;
            engine::Random& random = world().Service<engine::Platform>().random();
            const float x = random.Range(flyingSpaceLeftBound, flyingSpaceRightBound);
            const float y = random.Range(flyingSpaceLowerBound, flyingSpaceUpperBound);
            // Only the reference point jumps; she eases over to it in CharacterWingsAnimation. Its
            // z is kept, so the dodge goes sideways and up or down but never forwards.
            reference.SetLocalPosition({x, y, reference.localPosition().z});
            if (dodgeSoundAudioSource) dodgeSoundAudioSource->Play();
            if (g.survivalPowderParticleTransform)
                g.survivalPowderParticleTransform->SetPosition(reference.position());
            if (g.survivalPowderParticle) g.survivalPowderParticle->Play();
            survivalState = true;
            --skillUsedTimes;
            wingSkillBackupTime = Now();
            wingSkillState = 0;
            return;
        }
        case 1:
        case 5: {
            if (peacefulState) return;
            // peacefulState turns true only after the delay, so until then this lock is what stops
            // a second press from starting the skill again.
            SetSkillButtonInteractable(false);
            if (particleSounds) particleSounds->PlaySound(kImmunitySound);
            if (g.peacefulStateParticleTransform)
                g.peacefulStateParticleTransform->SetPosition(wingSetIndex == 1 ? reference.position()
                                                                                : character.position());
            if (g.peacefulStateParticle) g.peacefulStateParticle->Play();
            After(kPeaceDelay, &FlyingSystem::LateTriggerPeacefulState);
            // Set before the wall is up, so that WingSkillLogic already makes the particles follow
            // her during the delay.
            wingSkillState = wingSetIndex;
            wingSkillButtonMaskTargetFillAmount = 1;
            return;
        }
        case 2: {
            engine::SoundSource* ambient =
                randomWindSystem ? randomWindSystem->ambientSoundAudioSource : nullptr;
            // The gale replaces the ambient clip only from the peak on. The comparisons keep a
            // held button from restarting the sound every frame.
            if (reachedPeak && ambient && randomWindSystem->galeClip) {
                if (ambient->clip != randomWindSystem->galeClip) ambient->clip = randomWindSystem->galeClip;
                if (!ambient->isPlaying()) {
                    ambient->Stop();
                    ambient->Play();
                }
            }
            isGliding = true;
            extendGliding = false;
            if (g.eagleLeftWingGlidingTrailRenderer && !g.eagleLeftWingGlidingTrailRenderer->emitting) {
                bool on = true;
                SetTrails(kTrailTime, &on);
            }
            // Needed even when the trails already emit: the end of the last glide set their time
            // to 0 and left emission on, so the branch above is skipped on the next glide.
            SetTrails(kTrailTime, nullptr);
            wingSkillButtonMaskTargetFillAmount += kGlideFill;
            // Comparing with a little less than 1 absorbs rounding in the repeated float
            // additions. At the top the button locks until WingSkillLogic finds enough charge
            // again.
            if (wingSkillButtonMaskTargetFillAmount > kGaugeFull) {
                wingSkillButtonMaskTargetFillAmount = 1;
                SetSkillButtonInteractable(false);
            }
            // Stamped anew on every held call, so wingSkillDuration is counted from the last frame
            // of the press, not from its start.
            wingSkillBackupTime = Now();
            wingSkillState = 2;
            return;
        }
        case 3: {
            SetSkillButtonInteractable(false);
            if (tornadoSoundAudioSource && !tornadoSoundAudioSource->isPlaying())
                tornadoSoundAudioSource->Play();
            wingSkillButtonMaskTargetFillAmount = 1;
            if (g.tornadoParticleTransform) {
                // The tornado takes x and z from her but a fixed height, so it starts in the same
                // layer however high she flies.
                const engine::Vec3 c = character.localPosition();
                g.tornadoParticleTransform->SetLocalPosition({c.x, kTornadoHeight, c.z});
            }
            if (g.tornadoParticle && !g.tornadoParticle->isPlaying()) g.tornadoParticle->Play();
            wingSkillBackupTime = Now();
            wingSkillState = 3;
            return;
        }
        case 4: {
            if (flameSoundAudioSource && !flameSoundAudioSource->isPlaying()) flameSoundAudioSource->Play();
            if (g.flameParticleTransform) {
                // While the button is held, each call puts the flame 3 units in front of her;
                // after the release WingSkillLogic lets it ease after her instead.
                g.flameParticleTransform->SetLocalPosition(character.localPosition() +
                                                           engine::Vec3{0, 0, kFlameAhead});
                if (g.flameParticleTransform->localScale().x < 0.1f)
                    g.flameParticleTransform->SetLocalScale(engine::Vec3{1});
            }
            if (g.flameParticle) {
                // The end of the flame clears looping, so a new use has to set it again before
                // playing.
                g.flameParticle->looping = true;
                if (!g.flameParticle->isPlaying()) g.flameParticle->Play();
            }
            wingSkillButtonMaskTargetFillAmount += kFlameFill;
            if (wingSkillButtonMaskTargetFillAmount > kGaugeFull) {
                wingSkillButtonMaskTargetFillAmount = 1;
                SetSkillButtonInteractable(false);
            }
            wingSkillBackupTime = Now();
            wingSkillState = 4;
            return;
        }
        default:
            return;
    }
}

// The order matters: the button or the recharge settles the gauge first, then the running skill is
// judged by that new value. Since Step skips this call while paused, the gauge neither fills nor
// recharges in a pause.
void FlyingSystem::WingSkillLogic() {
    GameObjectManager& g = *gameObjectManager;
    engine::Transform& reference = *g.characterFlyingReferenceTransform;
    engine::Transform& character = *g.characterTransform;
    if (hud.wingSkillButtonMask)
        hud.wingSkillButtonMask->SetFillAmount(engine::EaseToward(
            hud.wingSkillButtonMask->fillAmount(), wingSkillButtonMaskTargetFillAmount, kGaugeFollow));
    const float now = Now();
    if (wingSetIndex == 0) {
        if (wingSkillState != 0) return;
        if (g.survivalPowderParticleTransform)
            g.survivalPowderParticleTransform->SetPosition(reference.position());
        // Both the flag and the state are cleared at the end, which opens the dodge for its next
        // use if any are left.
        if (survivalState && now - wingSkillBackupTime > wingSkillDuration) {
            survivalState = false;
            Park(Ptr(g.survivalPowderParticleTransform), attributes->invisiblePosition);
            if (g.survivalPowderParticle) g.survivalPowderParticle->Stop();
            wingSkillState = -1;
        }
        return;
    }
    // Also keeps the index inside kRecharge, which has six entries, 0 to 5.
    if (wingSetIndex < 1 || wingSetIndex > 5) return;

    // Use and recharge exclude each other within a frame, so a held glide gains its full 0.0015
    // with nothing taken off.
    if (SkillButtonInteractable() && wingSkillButton && wingSkillButton->pressed) {
        UseWingSkill();
    } else if (wingSkillButtonMaskTargetFillAmount > kGaugeEmpty) {
        // Taken off per call. A full gauge empties in about 10,000 calls for set 1, 2,000 for set
        // 2 and 571 for set 3.
        wingSkillButtonMaskTargetFillAmount -= kRecharge[wingSetIndex];
    } else {
        // The last subtraction can go below zero: for set 2, 0.0003 becomes -0.0002, and the next
        // call lands here and sets it to 0. Sets 1, 3 and 5 unlock only at this point, after a
        // complete recharge.
        wingSkillButtonMaskTargetFillAmount = 0;
        if (wingSetIndex == 1 || wingSetIndex == 3 || wingSetIndex == 5) SetSkillButtonInteractable(true);
    }
    // The held skills need not recharge fully. If the minimum were 0.2, the button would unlock
    // below 0.8, which set 2 reaches about 400 calls after a full gauge.
    if ((wingSetIndex == 2 || wingSetIndex == 4) &&
        wingSkillButtonMaskTargetFillAmount < 1 - minimalUseableSkillPercentage)
        SetSkillButtonInteractable(true);
    if (wingSetIndex == 4 && wingSkillState == 4 && g.flameParticleTransform)
        g.flameParticleTransform->SetLocalPosition(
            engine::EaseToward(g.flameParticleTransform->localPosition(),
                               character.localPosition() + engine::Vec3{0, 0, kFlameAhead}, kFlameFollow));

    switch (wingSkillState) {
        case 1:
        case 5:
            if (g.peacefulStateParticleTransform)
                g.peacefulStateParticleTransform->SetPosition(character.position());
            // During the delay before the wall appears peacefulState is still false, so the old
            // time stamp cannot end the skill early.
            if (peacefulState && now - wingSkillBackupTime > wingSkillDuration) {
                peacefulState = false;
                Park(Ptr(g.peacefulStateWallTransform), attributes->invisiblePosition);
                wingSkillState = -1;
            }
            break;
        case 3:
            if (g.tornadoParticleTransform) {
                engine::Transform& tornado = *g.tornadoParticleTransform;
                tornado.SetLocalPosition(tornado.localPosition() +
                                         engine::Vec3{0, 0, kTornadoSpeed * world().dt()});
                // The tornado ends by its lead over her, not by time. Measuring from her z keeps
                // the range right wherever she is.
                if (tornado.localPosition().z - character.localPosition().z > tornadoDistance) {
                    Park(&tornado, attributes->invisiblePosition);
                    if (tornadoSoundAudioSource) tornadoSoundAudioSource->Stop();
                    wingSkillState = -1;
                }
            }
            break;
        case 4:
            // Ends either at a fill above 0.975, about 488 held calls from empty, or once
            // wingSkillDuration has passed since the button was last held.
            if (wingSkillButtonMaskTargetFillAmount > 1 - 0.025f ||
                now - wingSkillBackupTime > wingSkillDuration) {
                if (g.flameParticle) {
                    g.flameParticle->looping = false;
                    g.flameParticle->Stop();
                }
                if (flameSoundAudioSource) flameSoundAudioSource->Stop();
                wingSkillState = -1;
            }
            break;
        case 2: {
            engine::Transform* girl = Ptr(g.girlTransform);
            engine::Vec3 r = reference.localPosition();
            // First stage: the reference climbs and she trails behind it. The test reads her own
            // height, so the dive waits until she has arrived. The peak must stay below the
            // ceiling that FlyingBoundaryConstraint puts on the reference, or the climb would not
            // finish.
            if (!reachedPeak) {
                reference.SetLocalPosition(r + engine::Vec3{0, kClimb, 0});
                Turn(girl, {45, 0, 0}, 0.15f);
                if (character.localPosition().y > kPeak) {
                    if (cameraRig) cameraRig->StartMotionBlur();
                    SetTrails(kTrailTime, nullptr);
                    reachedPeak = true;
                }
                break;
            }
            // The wings are held still here, because CharacterWingsAnimation stops flapping them
            // once a glide has reached its peak.
            for (const auto& pivot : {g.characterLeftWingPivotTransform, g.characterRightWingPivotTransform})
                if (pivot) pivot->SetLocalRotation(engine::Quat{1, 0, 0, 0});
            if (g.flyingSystemRootTransform) {
                engine::Transform& root = *g.flyingSystemRootTransform;
                // This drift of the whole root lasts only for the glide; LateEndGliding puts the
                // root back to the origin.
                root.SetPosition(root.position() + root.forward() * (kRootGlide * world().dt()));
            }
            if (!extendGliding) {
                flyingSpeed = engine::EaseToward(flyingSpeed, kGlideSpeed, kSpeedShare);
                // Above the floor she sinks in a steep pose; at the floor the height holds and her
                // pitch eases back to 75 degrees.
                if (r.y > kDiveFloor) {
                    if (engine::Material* cloud = CloudMaterial())
                        cloud->SetNumber("_WaveSpeedY", kGlideCloudSpeedY);
                    reference.SetLocalPosition(r - engine::Vec3{0, kDive, 0});
                    Turn(girl, {120, 0, 0}, 0.05f);
                } else {
                    Turn(girl, {75, 0, 0}, 0.025f);
                }
                if (wingSkillButtonMaskTargetFillAmount > 1 - 0.1f ||
                    now - wingSkillBackupTime > wingSkillDuration) {
                    // Sends the following frames to the recovery branch below, which fills the
                    // time until LateEndGliding runs.
                    extendGliding = true;
                    After(kGlideEndDelay, &FlyingSystem::LateEndGliding);
                }
            } else {
                // Recovery eases speed, height and pitch towards normal flight, so that little is
                // left for LateEndGliding to snap.
                flyingSpeed = engine::EaseToward(flyingSpeed, targetFlyingSpeed, kSpeedShare);
                r.y = engine::EaseToward(r.y, 507.0f, 0.01f);
                reference.SetLocalPosition(r);
                Turn(girl, {30, 0, 0}, 0.01f);
            }
            break;
        }
        default:
            break;
    }
}

// The duration starts here, when the wall is in place, so the delay does not shorten the
// protection.
void FlyingSystem::LateTriggerPeacefulState() {
    if (gameObjectManager->peacefulStateWallTransform)
        gameObjectManager->peacefulStateWallTransform->SetLocalPosition(kWallPlace);
    wingSkillBackupTime = Now();
    peacefulState = true;
}

// Sets the speed exactly, as easing may not have reached it. Clearing isGliding also lets the
// battery drain and the cloud turning resume, and clearing reachedPeak lets the wings flap again.
void FlyingSystem::LateEndGliding() {
    flyingSpeed = targetFlyingSpeed;
    isGliding = reachedPeak = extendGliding = false;
    SetTrails(0, nullptr);
    if (cameraRig) cameraRig->motionBlurEffectState = 2;
    if (levelBackend && levelBackend->levelStarted)
        if (engine::Material* cloud = CloudMaterial()) cloud->SetNumber("_WaveSpeedY", kStreamingCloudSpeedY);
    if (gameObjectManager->flyingSystemRootTransform)
        gameObjectManager->flyingSystemRootTransform->SetPosition(engine::Vec3{0});
    wingSkillState = -1;
}

// Plays the burst where the reference point is and leaves the clean-up to the delayed callback,
// which parks and stops it.
void FlyingSystem::PlayNegativeEnergyEliminationAnimation() {
    GameObjectManager& g = *gameObjectManager;
    if (g.negativeEnergyEliminationParticleTransform)
        g.negativeEnergyEliminationParticleTransform->SetPosition(
            g.characterFlyingReferenceTransform->position());
    if (g.negativeEnergyEliminationParticle) g.negativeEnergyEliminationParticle->Play();
    After(kBurstShown, &FlyingSystem::LateDisableNegativeEnergyEliminationParticle);
}

void FlyingSystem::LateDisableNegativeEnergyEliminationParticle() {
    GameObjectManager& g = *gameObjectManager;
    Park(Ptr(g.negativeEnergyEliminationParticleTransform), attributes->invisiblePosition);
    if (g.negativeEnergyEliminationParticle) g.negativeEnergyEliminationParticle->Stop();
}

// Cuts off whatever skill is running without waiting for its normal end. The speed is restored
// before the flags are cleared, because isGliding is what tells that a glide was under way.
void FlyingSystem::ResetWingSkills() {
    SetSkillButtonInteractable(true);
    // A glide cut short leaves the course at its gliding speed; every other speed change of a glide is
    // undone when it ends, so the reset ends it the same way.
    if (isGliding) flyingSpeed = targetFlyingSpeed;
    wingSkillState = -1;
    wingSkillBackupTime = Now();
    // Zero is a fully charged gauge, which matches the button being unlocked above.
    wingSkillButtonMaskTargetFillAmount = 0;
    skillUsedTimes = 5;
    survivalState = peacefulState = isGliding = reachedPeak = extendGliding = false;
    // Unlike the normal end of a glide, the reset also switches emission off; the next glide finds
    // it off and turns it on again.
    bool off = false;
    SetTrails(0, &off);
    if (cameraRig) cameraRig->motionBlurEffectState = 2;
    GameObjectManager& g = *gameObjectManager;
    const engine::Vec3 away = attributes->invisiblePosition;
    Park(Ptr(g.survivalPowderParticleTransform), away);
    if (g.survivalPowderParticle) g.survivalPowderParticle->Stop();
    Park(Ptr(g.negativeEnergyEliminationParticleTransform), away);
    Park(Ptr(g.peacefulStateParticleTransform), away);
    if (g.peacefulStateParticle) g.peacefulStateParticle->Stop();
    Park(Ptr(g.peacefulStateWallTransform), away);
    if (engine::Material* wall = PeacefulWallMaterial())
        wall->SetNumber("_WaveSpeedX", 7).SetNumber("_WaveSpeedY", -7);
    Park(Ptr(g.tornadoParticleTransform), away);
    if (g.tornadoParticle) g.tornadoParticle->Stop();
    Park(Ptr(g.flameParticleTransform), away);
    if (g.flameParticle) g.flameParticle->Stop();
    if (flameSoundAudioSource) flameSoundAudioSource->Stop();
}

}  // namespace game
