/*
 * Walks an agent in a straight line over x and z: `SetDestination` only stores the target, and
 * `Advance` does the moving and records the velocity.
 */
#include "engine/physics/NavAgent.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine::physics {

namespace {
Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}
}  // namespace

void NavAgent::SetDestination(Vec3 target) {
    destination_ = target;
    hasDestination_ = true;
}

float NavAgent::remainingDistance() const {
    if (!hasDestination_) return 0;
    return glm::length(Flat(destination_ - transform().position()));
}

void NavAgent::Enabled() {
    if (auto* physics = world().TryService<PhysicsWorld>()) physics->Register(*this);
}

void NavAgent::Disabled() {
    velocity_ = Vec3{0};
    if (auto* physics = world().TryService<PhysicsWorld>()) physics->Unregister(*this);
}

void NavAgent::Advance(float dt) {
    Transform& t = transform();
    Vec3 position = t.position();
    velocity_ = Vec3{0};
    const float remaining = remainingDistance();
    if (hasDestination_ && !isStopped && remaining > stoppingDistance + kArriveSlack) {
        const Vec3 direction = Flat(destination_ - position) / remaining;
        // The last stride is cut to end at the stopping distance: with 0.53 remaining, 0.5 to stop
        // at, speed 3.75 and `dt` 0.02, it is 0.03 instead of 0.075, and the velocity is 1.5.
        const float stride = std::min(speed * dt, remaining - stoppingDistance);
        position += direction * stride;
        velocity_ = direction * (stride / dt);
        t.SetRotation(LookRotation(direction));
    }
    position.y = 0;  // the ground it walks is flat: the agent keeps its figure on it
    // An agent that stays put does not write its transform.
    if (position != t.position()) t.SetPosition(position);
}

}  // namespace engine::physics
