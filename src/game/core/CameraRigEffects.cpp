// The camera rig's screen effects: the teleport blur fading in and out, and the wind's push and shake of
// the flight camera.

#include <algorithm>

#include "engine/platform/Platform.h"
#include "engine/render/PostEffects.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/core/CameraRig.h"
#include "game/core/GameObjectManager.h"
#include "game/flying/FlyingSystem.h"
#include "game/flying/RandomWindSystem.h"

namespace game {

// The teleport blur: depth of field pulled close and a soft bloom, faded in and out by shares per second.
void CameraRig::CameraEffects() {
    constexpr float kFocusRate = 11.43f;
    constexpr float kBloomRate = 7.14f;
    constexpr float kBlurFocus = 3.25f;
    constexpr float kBlurBloom = 0.5f;
    constexpr float kClearFocus = 10.0f;
    constexpr float kClearThreshold = 1.0f;
    constexpr float kBloomGone = 0.01f;
    WindEffects();
    engine::PostEffects* fx = gameObjectManager->postEffects;
    if (!fx || motionBlurEffectState == 0) return;
    const float dt = world().dt();
    if (motionBlurEffectState == 1) {
        fx->focusDistance = engine::EaseToward(fx->focusDistance, kBlurFocus, dt * kFocusRate);
        fx->bloomIntensity = engine::EaseToward(fx->bloomIntensity, kBlurBloom, dt * kBloomRate);
        fx->bloomThreshold = engine::EaseToward(fx->bloomThreshold, kBlurBloom, dt * kBloomRate);
    } else if (motionBlurEffectState == 2) {
        fx->focusDistance = engine::EaseToward(fx->focusDistance, kClearFocus, dt * kFocusRate);
        fx->bloomIntensity = engine::EaseToward(fx->bloomIntensity, 0.0f, dt * kBloomRate);
        fx->bloomThreshold = engine::EaseToward(fx->bloomThreshold, kClearThreshold, dt * kBloomRate);
        if (fx->bloomIntensity < kBloomGone) {
            fx->bloomTinted = false;
            fx->bloom = false;
            fx->depthOfField = false;
            fx->focusDistance = kClearFocus;
            fx->bloomIntensity = 0.0f;
            fx->bloomThreshold = kClearThreshold;
            motionBlurEffectState = 0;
        }
    }
}

// A gust pushes the flight camera back along the wind as far as its force allows, then shakes it by
// fresh draws while it blows; between gusts the push eases away.
void CameraRig::WindEffects() {
    constexpr float kEaseBack = 0.65f;
    constexpr float kGrowth = 0.5f;
    constexpr float kShakeWander = 0.15f;
    if (cameraEffectState != 1 || attributes->gameState != GameState::FreedomLevel) return;
    const auto* wind = Wind();
    if (!wind) return;
    const float dt = world().dt();
    if (wind->windState != RandomWindSystem::kGust) {
        windForceBackwardOffset = std::max(0.0f, windForceBackwardOffset - kEaseBack * dt);
        return;
    }
    const float reach = windForceBackwardOffsetUpperBound * wind->windForce / 10;
    if (windForceBackwardOffset < reach) {
        windForceBackwardOffset += wind->windForce * kGrowth * dt;
        return;
    }
    windForceBackwardOffset = reach;
    const float now = static_cast<float>(world().time());
    if (!enableCameraShaking || now - cameraShakingBackupTime <= cameraShakingInterval) return;
    cameraShakingBackupTime = now;
    engine::Random& random = world().Service<engine::Platform>().random();
    const auto* flight = Flight();
    const float resisted = flight ? flight->windForceResistanceValue : 0.0f;
    cameraShakingOffset =
        random.Range(0.0f, cameraShakingOffsetUpperBound) * (wind->windForce / 10) * (1 - resisted);
    const float dx = cameraShakingDirection.x, dy = cameraShakingDirection.y;
    const float x = random.Range(dx - kShakeWander, dx + kShakeWander);
    const float y = random.Range(dy - kShakeWander, dy + kShakeWander);
    const engine::Vec3 d{x, y, 0};
    if (glm::length(d) > 0) cameraShakingDirection = glm::normalize(d);
}

void CameraRig::StartMotionBlur() {
    motionBlurEffectState = 1;
    if (engine::PostEffects* fx = gameObjectManager ? gameObjectManager->postEffects : nullptr) {
        fx->bloom = true;
        fx->depthOfField = true;
        fx->bloomTinted = true;
    }
}

}  // namespace game
