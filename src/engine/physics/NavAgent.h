#pragma once
/// Walks its object straight to a destination over open ground, turned to face where it goes.
///
/// The agent moves at the start of each physics step, so a destination set anywhere in a step is acted
/// on in that same step, before the object is pushed out of boxes. While it is enabled it holds its
/// object at y 0 every step, including a step in which the object was teleported; disabled, it leaves
/// the object alone entirely.

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine::physics {

class PhysicsWorld;

class NavAgent final : public Component {
    ENGINE_COMPONENT(NavAgent)
  public:
    // An agent that stopped at its stopping distance counts as there despite float rounding.
    static constexpr float kArriveSlack = 1e-4f;

    NavAgent() = default;
    NavAgent(const NavAgent& other)
        : Component(other),
          speed(other.speed),
          stoppingDistance(other.stoppingDistance),
          isStopped(other.isStopped),
          destination_(other.destination_),
          hasDestination_(other.hasDestination_) {}

    /// Units per second along the ground.
    float speed = 3.75f;
    /// The agent stops once it is this close to its destination (measured along the ground).
    float stoppingDistance = 0.5f;
    /// Holds the agent where it is without forgetting its destination.
    bool isStopped = false;

    void SetDestination(Vec3 target);
    Vec3 destination() const { return destination_; }

    /// Distance along the ground to the destination (0 without one).
    float remainingDistance() const;
    /// Has a destination and is within the stopping distance of it.
    bool arrived() const { return hasDestination_ && remainingDistance() <= stoppingDistance + kArriveSlack; }
    /// The ground velocity of the last step.
    Vec3 velocity() const { return velocity_; }

    void Enabled() override;
    void Disabled() override;

    /// One step of walking; called by the physics world.
    void Advance(float dt);

    std::uint64_t serial() const { return serial_; }

  private:
    friend class PhysicsWorld;
    Vec3 destination_{0};
    bool hasDestination_ = false;
    Vec3 velocity_{0};
    std::uint64_t serial_ = 0;
};

}  // namespace engine::physics
