// The wind: its gusts (RandomWindSystem) and what the flight makes of it, the HUD sign and the push.

#include <cmath>
#include <cstdio>

#include "engine/audio/SoundSource.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "engine/widgets/TextWidget.h"
#include "game/core/Attributes.h"
#include "game/core/CameraRig.h"
#include "game/core/GameObjectManager.h"
#include "game/flying/FlyingRefs.h"
#include "game/flying/FlyingSystem.h"
#include "game/flying/RandomWindSystem.h"

namespace game {

namespace {
constexpr float kForceShare = 0.02f;
constexpr float kGaleFrom = 6;
// Within this distance of its target the wind source is placed exactly on it.
constexpr float kArrived = 0.05f;
constexpr float kSourceAhead = 6;
constexpr float kSignShare = 0.5f;
constexpr float kWeakBelow = 4, kStrongFrom = 7;
// Just inside the half-width 5 and half-height 3 of the default flying space, 95 to 105 by 502 to
// 508 around (100, 505).
constexpr float kEdgeX = 4.99f, kEdgeY = 2.99f;

}  // namespace

// ---- gusts ----

void RandomWindSystem::Created() {
    engine::Object& scripts = world().Find("Scripts");
    attributes = scripts.TryGet<Attributes>();
    gameObjectManager = scripts.TryGet<GameObjectManager>();
    cameraRig = scripts.TryGet<CameraRig>();
    flyingSystem = scripts.TryGet<FlyingSystem>();
}

void RandomWindSystem::InitializeAttributes() {
    if (engine::Object* o = world().TryFind("LevelSounds/AmbientSounds"))
        ambientSoundAudioSource = o->TryGet<engine::SoundSource>();
    // Sound() later overwrites the source's clip, so the breeze has to be remembered before the
    // first gale plays.
    if (ambientSoundAudioSource) breezeClip = ambientSoundAudioSource->clip;
    if (engine::Object* o = world().TryFind("LevelSounds/Clip-gale"))
        if (auto* s = o->TryGet<engine::SoundSource>()) galeClip = s->clip;
}

// Restores the ranges that Draw() picks from. The current force, state and wind source are left as
// they are.
void RandomWindSystem::ResetAllAttributes() {
    windForceChangingInterval = 5;
    windForceChangingIntervalLowerBound = 2;
    windForceChangingIntervalUpperBound = 5;
    windForceDuration = 7;
    windForceDurationLowerBound = 6;
    windForceDurationUpperBound = 9;
    weakWindProbabilityLowerBound = 0.1f;
    weakWindProbabilityUpperBound = 0.4f;
    mediumWindProbabilityLowerBound = 0.4f;
    mediumWindProbabilityUpperBound = 0.7f;
}

void RandomWindSystem::Sound(float force) {
    if (!ambientSoundAudioSource) return;
    // A force of exactly 6 already counts as a gale. If the wanted clip is missing, the source
    // keeps the one it has.
    const std::shared_ptr<engine::AudioClip>& wanted = force < kGaleFrom ? breezeClip : galeClip;
    if (wanted && ambientSoundAudioSource->clip != wanted) ambientSoundAudioSource->clip = wanted;
    if (!ambientSoundAudioSource->isPlaying()) ambientSoundAudioSource->Play();
}

void RandomWindSystem::Draw() {
    engine::Random& random = world().Service<engine::Platform>().random();
    const float now = static_cast<float>(world().time());
    // While she glides the ambient sound is neither stopped, switched nor started here.
    const bool gliding = flyingSystem && flyingSystem->isGliding;
    windForceChangingInterval =
        random.Range(windForceChangingIntervalLowerBound, windForceChangingIntervalUpperBound);
    const float r = random.Range(0.0f, 1.0f);
    // A lull: the force drops below that of a gust and the state stays between gusts. Restarting
    // the interval clock is what keeps Step() from drawing again on the next frame.
    if (r <= weakWindProbabilityLowerBound) {
        windForceChangingBackupTime = now;
        nextWindForce = random.Range(0.0f, 1.0f);
        if (!gliding && ambientSoundAudioSource && ambientSoundAudioSource->clip)
            ambientSoundAudioSource->Stop();
        return;
    }
    // With the reset bounds 0.1, 0.4 and 0.7, r = 0.25 draws a force from 1 to 3, r = 0.55 one
    // from 3 to 6, and r = 0.8 one from 6 to 10.
    if (r < weakWindProbabilityUpperBound)
        nextWindForce = random.Range(1.0f, 3.0f);
    else if (r > mediumWindProbabilityLowerBound && r < mediumWindProbabilityUpperBound)
        nextWindForce = random.Range(3.0f, 6.0f);
    else
        nextWindForce = random.Range(6.0f, 10.0f);
    if (!gliding) Sound(nextWindForce);
    const float x = random.Range(97.0f, 103.0f);
    const float y = random.Range(502.0f, 508.0f);
    const float z = gameObjectManager && gameObjectManager->characterTransform
                        ? gameObjectManager->characterTransform->localPosition().z + kSourceAhead
                        : kSourceAhead;
    targetWindForcePosition = {x, y, z};
    const engine::Vec3 source = gameObjectManager && gameObjectManager->cloudParticleTransform
                                    ? gameObjectManager->cloudParticleTransform->localPosition()
                                    : engine::Vec3{0};
    // Fixed once per draw from where the source stands now. Step() moves along it in a straight
    // line, so it must be worked out anew whenever the target changes.
    targetWindForceTransitionDirection = engine::SafeNormalize(targetWindForcePosition - source);
    // Uses the force still blowing, not the one just drawn: at force 5 the source travels at half
    // the upper bound.
    windForceTransitionSpeed = windForceTransitionSpeedUpperBound * windForce / 10;
    windForceDurationBackupTime = now;
    windForceDuration = random.Range(windForceDurationLowerBound, windForceDurationUpperBound);
    windState = kGust;
}

void RandomWindSystem::Step() {
    if (!attributes || attributes->timePaused || windState <= kNoWind) return;
    if (!gameObjectManager || !gameObjectManager->cloudParticleTransform) return;
    engine::Transform& source = *gameObjectManager->cloudParticleTransform;
    if (gameObjectManager->characterCameraTransform)
        source.LookAt(gameObjectManager->characterCameraTransform->position());
    windForce = engine::EaseToward(windForce, nextWindForce, kForceShare);
    const float now = static_cast<float>(world().time());
    // A gust drawn at 20 s with a duration of 7 ends on the first step after 27 s. The interval
    // clock starts only then, so an interval of 3 brings the next draw after 30 s.
    if (windState == kGust && now - windForceDurationBackupTime > windForceDuration) {
        windForceChangingBackupTime = now;
        windState = kBetweenGusts;
    }
    if (windState == kBetweenGusts && now - windForceChangingBackupTime > windForceChangingInterval) Draw();
    if (cameraRig) cameraRig->enableCameraShaking = true;
    const engine::Vec3 p = source.localPosition();
    if (glm::length(targetWindForcePosition - p) > kArrived)
        source.SetLocalPosition(p + targetWindForceTransitionDirection *
                                        (windForceTransitionSpeed * world().dt()));
    else
        source.SetLocalPosition(targetWindForcePosition);
    const engine::Vec3 centre = flyingSystem ? flyingSystem->flyingCenter : engine::Vec3{100, 505, 50};
    // Worked out after the source has moved, so it fits this frame's position. The wind blows from
    // the source towards the centre: from (103, 505, 56) to (100, 505, 50) it is about (-0.45, 0,
    // -0.89), a push to the left.
    windForceDirection = engine::SafeNormalize(centre - source.localPosition());
}

// ---- what the flight makes of it ----

void FlyingSystem::UpdateWindInformation() {
    RandomWindSystem& wind = *randomWindSystem;
    if (hud.windForceText) {
        char text[16];
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(wind.windForce));
        hud.windForceText->SetText(text);
    }
    GameObjectManager& g = *gameObjectManager;
    if (hud.windSign && g.cloudParticleTransform) {
        const engine::Vec3 s = g.cloudParticleTransform->localPosition();
        // Depth is dropped, since the sign only shows the direction across the screen.
        const engine::Vec3 from{s.x - flyingCenter.x, s.y - flyingCenter.y, 0};
        const float a = engine::AngleBetween(from, engine::kUp);
        if ((a > 0 && a < 90) || (a > 90 && a < 180)) {
            // The angle from straight up has no side, so x supplies it: a source 45 degrees off to
            // the right gives 135, one 45 degrees off to the left gives 225.
            const float z = s.x < flyingCenter.x ? a + 180 : 180 - a;
            hud.windSign->SetLocalRotation(
                engine::Slerp(hud.windSign->localRotation(), engine::FromEuler(0, 0, z), kSignShare));
        }
    }
    const float f = wind.windForce;
    const bool weak = f<kWeakBelow, medium = f> kWeakBelow && f < kStrongFrom;
    ShowByScale(hud.weakWindSign, weak);
    ShowByScale(hud.mediumWindSign, medium);
    ShowByScale(hud.strongWindSign, !weak && !medium);
}

void FlyingSystem::WindForceOffset() {
    RandomWindSystem& wind = *randomWindSystem;
    if (wind.windState != RandomWindSystem::kBetweenGusts && wind.windState != RandomWindSystem::kGust)
        return;
    GameObjectManager& g = *gameObjectManager;
    engine::Transform& reference = *g.characterFlyingReferenceTransform;
    // Normalised again without z, so the strength of the push does not depend on how far ahead the
    // source lies.
    const engine::Vec3 d =
        engine::SafeNormalize(engine::Vec3{wind.windForceDirection.x, wind.windForceDirection.y, 0});
    // Units per second: strength 1.6 at force 10 with resistance 0.25 gives 1.2. A resistance of 1
    // cancels the wind.
    const float s = windForcestrength * wind.windForce / 10 * (1 - windForceResistanceValue);
    engine::Vec3 push = engine::Vec3{d.x * s, d.y * s, 0} * world().dt();
    const engine::Vec3 r = reference.localPosition();
    const engine::Vec3 c = g.characterTransform->localPosition();
    // At the edge only the outward part is dropped. With the reference at x 104.995 and the girl
    // right of centre, a push to the right loses its x but keeps its y, and a push to the left
    // still brings her back.
    if (std::abs(r.x - flyingCenter.x) > kEdgeX &&
        ((d.x < 0 && c.x < flyingCenter.x) || (d.x > 0 && c.x > flyingCenter.x)))
        push.x = 0;
    if (std::abs(r.y - flyingCenter.y) > kEdgeY &&
        ((d.y < 0 && c.y < flyingCenter.y) || (d.y > 0 && c.y > flyingCenter.y)))
        push.y = 0;
    // Only the reference point is pushed; the girl gets the wind by following it.
    reference.SetLocalPosition(r + push);
}

}  // namespace game
