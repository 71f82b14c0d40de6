/*
 * Turns parent-relative poses into world values and back, working each out on demand and keeping
 * most of them until something they rest on moves. Local setters go through Write, which on
 * changed bits has BranchMoved mark this transform and those below it stale. A later read asks the
 * parent, which may first have to bring itself up to date. World setters convert into the parent's
 * space and then use the local setters. Each newly composed matrix gets a version number, also
 * noted in the world's table under the object's slot.
 */
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/SameBits.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

float SafeInverse(float v) {
    return v == 0.0f ? 0.0f : 1.0f / v;
}

}  // namespace

Transform* Transform::parent() const {
    Object* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

template <class V>
void Transform::Write(V& field, const V& value) {
    // The very same bits: writing them again leaves every kept world matrix true, so none is forgotten.
    if (SameBits(field, value)) {
        changed = true;
        return;
    }
    field = value;
    Written();
}

void Transform::SetLocalPosition(Vec3 p) {
    Write(position_, p);
}

void Transform::SetLocalRotation(Quat q) {
    Write(rotation_, q);
}

void Transform::SetLocalScale(Vec3 s) {
    Write(scale_, s);
}

Mat4 Transform::localMatrix() const {
    return ComposeTrs(position_, rotation_, scale_);
}

void Transform::NoteVersion(std::uint64_t version) const {
    owner_.world().worldVersions_[owner_.id().index] = version;
}

void Transform::BranchMoved() {
    // All four marks are needed: a child's kept position rests on this world matrix, not on the
    // position kept here, so one stale mark alone does not prove the branch below stale.
    if (worldStale_ && rotationStale_ && inverseStale_ && positionStale_) return;  // and so is all below
    worldStale_ = true;
    // Versions start at 1, so 0 matches none that worldVersion() has given out.
    NoteVersion(0);
    positionStale_ = true;
    rotationStale_ = true;
    inverseStale_ = true;
    for (Object* child : owner_.children()) child->transform().BranchMoved();
}

Mat4 Transform::worldMatrix() const {
    if (!worldStale_) return keptWorld_;
    const Transform* p = parent();
    if (!p) {
        keptWorld_ = localMatrix();
    } else if (rotation_ == Quat{1, 0, 0, 0} && scale_ == Vec3{1.0f}) {
        // Only set off along its parent's axes, as nearly half the children a level moves are: the
        // parent's matrix with another origin, summed in the order the full product sums it.
        const Mat4 m = p->worldMatrix();
        keptWorld_ = m;
        // Under an unrotated parent at x = 10 with scale 2, a child at x = 3 lands at 2 * 3 + 10 =
        // 16.
        keptWorld_[3] = m[0] * position_.x + m[1] * position_.y + m[2] * position_.z + m[3];
    } else {
        keptWorld_ = p->worldMatrix() * localMatrix();
    }
    worldStale_ = false;
    worldVersion_ = nextWorldVersion_++;
    NoteVersion(worldVersion_);
    return keptWorld_;
}

std::uint64_t Transform::worldVersion() const {
    if (worldStale_) worldMatrix();
    return worldVersion_;
}

Mat4 Transform::inverseWorldMatrix() const {
    if (!inverseStale_) return *keptInverse_;
    // (T·R·S)⁻¹ = S⁻¹·R⁻¹·T⁻¹, with 1/0 taken as 0 so that a flattened parent still maps somewhere.
    Mat4 inv =
        glm::scale(Mat4(1.0f), Vec3{SafeInverse(scale_.x), SafeInverse(scale_.y), SafeInverse(scale_.z)}) *
        glm::mat4_cast(glm::conjugate(rotation_)) * glm::translate(Mat4(1.0f), -position_);
    const Transform* p = parent();
    // The parent's inverse stands on the right, so a world point enters the parent's space before
    // this transform's own factors are undone.
    if (p) inv = inv * p->inverseWorldMatrix();
    if (!keptInverse_) keptInverse_ = std::make_unique<Mat4>();
    *keptInverse_ = inv;
    inverseStale_ = false;
    return inv;
}

Vec3 Transform::position() const {
    if (!positionStale_) return keptPosition_;
    const Transform* p = parent();
    // A root's local position is its world position, so nothing is kept and the mark stays stale.
    if (!p) return position_;
    keptPosition_ = Vec3(p->worldMatrix() * Vec4(position_, 1.0f));
    positionStale_ = false;
    return keptPosition_;
}

Quat Transform::rotation() const {
    if (!rotationStale_) return keptRotation_;
    const Transform* p = parent();
    keptRotation_ = p ? p->rotation() * rotation_ : rotation_;
    rotationStale_ = false;
    return keptRotation_;
}

Vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? p->lossyScale() * scale_ : scale_;
}

void Transform::SetPosition(Vec3 world) {
    const Transform* p = parent();
    // With that same parent, world x = 16 is stored as (16 - 10) / 2 = 3.
    SetLocalPosition(p ? Vec3(p->inverseWorldMatrix() * Vec4(world, 1.0f)) : world);
}

void Transform::SetRotation(Quat world) {
    const Transform* p = parent();
    // The conjugate undoes the parent's rotation only while that is of unit length.
    SetLocalRotation(p ? glm::normalize(glm::conjugate(p->rotation()) * world) : world);
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    return Vec3(worldMatrix() * Vec4(local, 1.0f));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    return Vec3(inverseWorldMatrix() * Vec4(world, 1.0f));
}

void Transform::LookAt(Vec3 worldPoint) {
    const Vec3 d = worldPoint - position();
    // Closer than about 1e-6 there is no usable direction, so the rotation stays as it was.
    if (glm::dot(d, d) < 1e-12f) return;
    SetRotation(LookRotation(d, kUp));
}

}  // namespace engine
