#pragma once
/// The physics components: box and capsule colliders, the ground plane, and the body that lets an
/// object fall and be pushed.
///
/// A collider takes part while it is live: it joins the world's `PhysicsWorld` when enabled and leaves
/// when disabled, deactivated or destroyed, ending its contacts as it goes. Its shape follows the full
/// world matrix of its object at every physics step, so boxes move, turn and scale with their
/// transforms at once. A collider whose object is flattened to scale 0, or parked below y −10, takes
/// no part until it comes back.
///
/// Only objects with a `Body` are pushed, and solid contacts are reported only where at least one side
/// has a body. Triggers report every overlap, body or not.

#include <cstdint>
#include <vector>

#include "engine/physics/Shapes.h"
#include "engine/scene/Component.h"

namespace engine::physics {

class PhysicsWorld;
class Body;

enum class ShapeKind { Box, Capsule, Plane };

/// Counts the writes to the colliders' measures, in every world: while it stands, the physics knows
/// that no collider's shape changed but through its transform, and looks only at transforms that moved.
struct MeasureWrites {
    static inline std::uint64_t count = 1;
};

/// A vector measure of a collider (its centre, a box's size): reads as a `Vec3`. Write it whole; a
/// write to one of its coordinates alone would go unseen.
class VecMeasure : public Vec3 {
  public:
    VecMeasure(Vec3 v = Vec3{0}) : Vec3(v) {}  // NOLINT(google-explicit-constructor): a Vec3 as any other
    VecMeasure(const VecMeasure&) = default;
    VecMeasure& operator=(const Vec3& v) {
        Vec3::operator=(v);
        ++MeasureWrites::count;
        return *this;
    }
    VecMeasure& operator=(const VecMeasure& v) { return *this = static_cast<const Vec3&>(v); }
};

/// A number or flag of a collider (a capsule's radius and height, `isTrigger`): reads as its value.
template <class T>
class Measure {
  public:
    Measure(T v = T{}) : value_(v) {}  // NOLINT(google-explicit-constructor): reads and writes as a T
    Measure(const Measure&) = default;
    Measure& operator=(T v) {
        value_ = v;
        ++MeasureWrites::count;
        return *this;
    }
    Measure& operator=(const Measure& m) { return *this = m.value_; }
    operator T() const { return value_; }  // NOLINT(google-explicit-constructor)

  private:
    T value_;
};

/// What the physics step keeps for each collider between steps. Owned by the physics world.
struct ColliderState {
    // What every physics step reads of every collider comes first, the shapes after it: the step walks
    // all colliders several times, and most of them only need these few lines.
    bool present = false;     // live, of non-zero scale and not parked
    bool teleported = false;  // jumped too far this step to count as a motion
    bool hadPrevious = false;
    // The shape or its presence was written since the end of the last step, so the pose kept as the
    // previous one must be taken again there; a collider standing still keeps it as it is.
    bool changedSincePrevious = true;
    bool wasTrigger = false;  // `isTrigger` as the last look found it: a flip counts as a change
    std::uint32_t watch = 0;  // its entry in the physics world's list of what each step looks at
    Body* body = nullptr;     // the registered body on the same object, if any
    // A box without a body is filed under `filed` (its bounds, swept over the step); one that has kept
    // the same filing for a while sits in the grid of boxes that stand still, as entry `stillEntry`.
    std::int64_t stillEntry = -1;
    std::uint64_t filedSince = 0;  // the physics step at which `filed` last changed
    std::uint64_t shapeStep = 0;   // the physics step at which the shape was last worked out or moved
    // What the shape was last taken from (0: nothing): while the transform's world matrix and the
    // collider's own measures are these, the shape is still true and is not worked out again.
    std::uint64_t fromWorldVersion = 0;
    Vec3 fromCenter{0};
    Vec3 fromMeasures{0};  // a box's size; a capsule's radius and height
    Aabb filed;
    Aabb bounds;
    std::uint32_t stamp = 0;  // broad-phase bookkeeping
    float planeHeight = 0;
    Vec3 previousCenter{0};
    Obb box;
    Capsule capsule;
    Obb previousBox;  // pose at the end of the last step
};

class Collider : public Component {
  public:
    VecMeasure center{Vec3{0}};
    Measure<bool> isTrigger = false;

    virtual ShapeKind kind() const = 0;
    /// Creation order among colliders: contacts are listed and reported in it.
    std::uint64_t serial() const { return serial_; }
    const ColliderState& state() const { return state_; }
    /// The world-space bounds as of the last physics step.
    Aabb bounds() const { return state_.bounds; }

    void Enabled() override;
    void Disabled() override;

  protected:
    Collider() = default;
    Collider(const Collider& other) : Component(other), center(other.center), isTrigger(other.isTrigger) {}

  private:
    friend class PhysicsWorld;
    std::uint64_t serial_ = 0;
    bool attached_ = false;  // registered with a physics world (enabled and live)
    ColliderState state_;
};

/// A box of `size` around `center`, in the object's own space.
class BoxCollider : public Collider {
    ENGINE_COMPONENT(BoxCollider)
  public:
    BoxCollider() = default;
    explicit BoxCollider(Vec3 size_, Vec3 center_ = Vec3{0}, bool trigger = false) : size(size_) {
        center = center_;
        isTrigger = trigger;
    }
    VecMeasure size{Vec3{1}};
    ShapeKind kind() const override { return ShapeKind::Box; }
};

/// The ground: everything below the horizontal plane through the collider's centre (y 0 for a ground
/// object at the origin), without horizontal limit. It is a box for anyone who asks, so hooks that look
/// for boxes see the ground like any other; its size is only what the level says it is.
class GroundPlane final : public BoxCollider {
    ENGINE_COMPONENT(GroundPlane)
  public:
    GroundPlane() = default;
    ShapeKind kind() const override { return ShapeKind::Plane; }
};

/// An upright capsule: `height` from end to end, `radius` around its vertical axis, centred on `center`.
/// A height of twice the radius or less makes a sphere.
class CapsuleCollider final : public Collider {
    ENGINE_COMPONENT(CapsuleCollider)
  public:
    CapsuleCollider() = default;
    CapsuleCollider(float radius_, float height_, Vec3 center_ = Vec3{0}, bool trigger = false)
        : radius(radius_), height(height_) {
        center = center_;
        isTrigger = trigger;
    }
    Measure<float> radius = 0.5f;
    Measure<float> height = 2.0f;
    ShapeKind kind() const override { return ShapeKind::Capsule; }
};

/// Per-axis locks: a frozen position axis is never changed by physics (writes by the game still are).
struct AxisLocks {
    bool x = false;
    bool y = false;
    bool z = false;
    bool operator[](int i) const { return i == 0 ? x : i == 1 ? y : z; }
};

/// Makes its object a body: it falls when `useGravity` is on, and its colliders are pushed out of boxes.
/// A kinematic body is moved only by its transform, but still counts as a body for contacts.
/// Physics never turns a body; `freezeRotation` is kept for the game's own use.
class Body final : public Component {
    ENGINE_COMPONENT(Body)
  public:
    bool useGravity = true;
    bool isKinematic = false;
    Vec3 velocity{0};
    AxisLocks freezePosition;
    AxisLocks freezeRotation;

    void Enabled() override;
    void Disabled() override;

    std::uint64_t serial() const { return serial_; }

    Body() = default;
    Body(const Body& other)
        : Component(other),
          useGravity(other.useGravity),
          isKinematic(other.isKinematic),
          velocity(other.velocity),
          freezePosition(other.freezePosition),
          freezeRotation(other.freezeRotation) {}

  private:
    friend class PhysicsWorld;
    std::uint64_t serial_ = 0;
    bool attached_ = false;
    bool supported_ = false;  // stood on a walkable surface in the last step
    // The registered colliders on its own object, in component order: kept by the physics world
    // whenever membership changes, so that a step does not search the components for them.
    std::vector<Collider*> colliders_;
    // Those below it in its branch, as of the scene version and the membership count noted with them.
    std::vector<Collider*> branch_;
    std::uint64_t branchScene_ = ~std::uint64_t{0};
    std::uint64_t branchMembers_ = ~std::uint64_t{0};
};

}  // namespace engine::physics
