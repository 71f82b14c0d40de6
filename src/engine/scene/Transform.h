#pragma once
/// Position, rotation and scale of one scene object relative to its parent.
///
/// World values are computed from the parent chain, so a read after any write, anywhere up the chain, is
/// exact. The world matrix and rotation are kept between reads until this transform or one above it is
/// written or re-hung: the renderer, the effects and the physics read thousands of them a step while only a
/// few branches move. So is the inverse world matrix, which placing a child in world space reads.
/// Scale is stored as given, sign included: callers keep state in it.
/// A parent of scale 0 has no inverse; where one is needed, the inverse of 0 is taken as 0.

#include <cstdint>
#include <memory>

#include "engine/math/Math.h"

namespace engine {

class Object;

class Transform {
  public:
    explicit Transform(Object& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& object() const { return owner_; }
    Transform* parent() const;

    // Parent-relative pose.
    Vec3 localPosition() const { return position_; }
    Quat localRotation() const { return rotation_; }
    Vec3 localScale() const { return scale_; }
    Vec3 localEuler() const { return ToEuler(rotation_); }
    void SetLocalPosition(Vec3 p);
    void SetLocalRotation(Quat q);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 s);

    // World pose.
    Vec3 position() const;
    Quat rotation() const;
    Vec3 euler() const { return ToEuler(rotation()); }
    /// The product of the scales up the chain, ignoring rotation: what a viewer takes as the size.
    Vec3 lossyScale() const;
    void SetPosition(Vec3 world);
    void SetRotation(Quat world);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    /// Full parent-to-world product of translation, rotation and scale.
    Mat4 localMatrix() const;
    Mat4 worldMatrix() const;
    /// World-to-local, built from the inverted factors (1/0 taken as 0), never by decomposition.
    Mat4 inverseWorldMatrix() const;

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }

    /// Turns about the object's own axes (post-multiplies) by Euler degrees.
    void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(rotation_ * FromEuler(degrees))); }
    /// Faces a world point with the world up as up.
    void LookAt(Vec3 worldPoint);
    void Translate(Vec3 worldDelta) { SetPosition(position() + worldDelta); }

    /// Set by every write to this transform; cleared by whoever watches it.
    bool changed = false;

    /// Moves on each time the kept world matrix is composed anew, never twice to the same number across
    /// transforms: a reader that noted it knows, while it stands, that the matrix is the one it read.
    /// `World::StillSince` answers the same from the world's table, without a look at the transform.
    std::uint64_t worldVersion() const;

    /// Forgets the kept world pose of this branch: called on every write and when the object changes parent.
    void BranchMoved();

  private:
    /// Sets one part of the local pose; the same bits again only mark it `changed`.
    template <class V>
    void Write(V& field, const V& value);
    void Written() {
        changed = true;
        BranchMoved();
    }

    /// Keeps the world's table of versions (see `World::StillSince`) in step with this transform's.
    void NoteVersion(std::uint64_t version) const;

    static inline std::uint64_t nextWorldVersion_ = 1;
    // The owner first: every read under a parent goes through it to the parent, so it shares a cache line
    // with the marks and the kept position that the same read looks at, not one of its own at the end.
    Object& owner_;
    // A stale mark on a transform is always on everything below it too, so marking stops at one.
    mutable bool worldStale_ = true;
    mutable bool rotationStale_ = true;
    mutable bool inverseStale_ = true;
    mutable bool positionStale_ = true;
    // Then the local pose: the walks over the interface read it for every widget, and it sits close to
    // the object's own first fields.
    Vec3 position_{0};
    Quat rotation_{1, 0, 0, 0};
    Vec3 scale_{1};
    // The world position as last read under a parent: the same product, kept like the matrix is.
    mutable Vec3 keptPosition_{0};
    mutable std::uint64_t worldVersion_ = 0;
    mutable Mat4 keptWorld_{1.0f};
    mutable Quat keptRotation_{1, 0, 0, 0};
    // Only parents that children are placed under in world space are asked for this: kept apart.
    mutable std::unique_ptr<Mat4> keptInverse_;
};

}  // namespace engine
