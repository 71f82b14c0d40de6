/*
 * Enabling a collider or body registers it with its world's `PhysicsWorld` and disabling
 * unregisters it; in a world without that service both do nothing, so the components can exist
 * there too.
 */
#include "engine/physics/Colliders.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"

namespace engine::physics {

void Collider::Enabled() {
    if (auto* physics = world().TryService<PhysicsWorld>()) physics->Register(*this);
}

void Collider::Disabled() {
    if (auto* physics = world().TryService<PhysicsWorld>()) physics->Unregister(*this);
}

void Body::Enabled() {
    if (auto* physics = world().TryService<PhysicsWorld>()) physics->Register(*this);
}

void Body::Disabled() {
    if (auto* physics = world().TryService<PhysicsWorld>()) physics->Unregister(*this);
}

}  // namespace engine::physics
