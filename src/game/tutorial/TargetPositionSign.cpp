/*
 * Turns the sign's yaw towards the camera on each step, then shifts its height by a fixed 0.05,
 * whatever the frame time, and reverses direction once it has passed 1.5 or 0.8.
 */
#include "game/tutorial/TargetPositionSign.h"

#include <cmath>

#include "engine/scene/World.h"
#include "game/core/GameObjectManager.h"

namespace game {

namespace {
constexpr float kBobStep = 0.05f;
constexpr float kHighest = 1.5f;
constexpr float kLowest = 0.8f;
}  // namespace

void TargetPositionSign::Created() {
    gameObjectManager = &world().Find("Scripts").Get<GameObjectManager>();
}

void TargetPositionSign::Step() {
    engine::Transform& sign = object().transform();
    if (const auto& camera = gameObjectManager->characterCameraTransform) {
        const engine::Vec3 to = camera->position() - sign.position();
        // With the camera straight above or below there is no direction to face, so the last yaw
        // is kept.
        if (to.x != 0.0f || to.z != 0.0f) sign.SetEuler({0, glm::degrees(std::atan2(to.x, to.z)), 0});
    }
    engine::Vec3 p = sign.position();
    p.y += direction * kBobStep;
    if (p.y > kHighest) direction = -1.0f;
    if (p.y < kLowest) direction = 1.0f;
    sign.SetPosition(p);
}

}  // namespace game
