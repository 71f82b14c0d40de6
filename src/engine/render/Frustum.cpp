#include "engine/render/Frustum.h"

#include <span>

namespace engine {

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4& m = viewProjection;
    const Vec4 row0{m[0][0], m[1][0], m[2][0], m[3][0]};
    const Vec4 row1{m[0][1], m[1][1], m[2][1], m[3][1]};
    const Vec4 row2{m[0][2], m[1][2], m[2][2], m[3][2]};
    const Vec4 row3{m[0][3], m[1][3], m[2][3], m[3][3]};
    planes_[0] = row3 + row0;
    planes_[1] = row3 - row0;
    planes_[2] = row3 + row1;
    planes_[3] = row3 - row1;
    planes_[4] = row3 + row2;
    planes_[5] = row3 - row2;
    for (int i = 0; i < 6; ++i) {
        Vec4& p = planes_[i];
        const float len = glm::length(Vec3(p));
        if (len > 0.0f) p /= len;
    }
}

void Frustum::AddPlane(Vec4 plane) {
    const float len = glm::length(Vec3(plane));
    planes_[6] = len > 0.0f ? plane / len : plane;
    count_ = 7;
}

namespace {

// Whether the box's centre stands in front of every plane by at least the box's reach towards it, times
// `side`: +1 lets the box cross a plane, −1 asks for all of it inside.
bool InFrontOfAll(std::span<const Vec4> planes, const Bounds& box, float side) {
    if (box.empty()) return false;
    const Vec3 c = box.center(), e = box.extents();
    for (const Vec4& p : planes) {
        const float reach = glm::dot(glm::abs(Vec3(p)), e);
        if (glm::dot(Vec3(p), c) + p.w + side * reach < 0.0f) return false;
    }
    return true;
}

}  // namespace

bool Frustum::Intersects(const Bounds& box) const {
    return InFrontOfAll(std::span(planes_, std::size_t(count_)), box, 1.0f);
}

bool Frustum::Encloses(const Bounds& box) const {
    return InFrontOfAll(std::span(planes_, std::size_t(count_)), box, -1.0f);
}

bool Frustum::Contains(Vec3 point) const {
    for (int i = 0; i < count_; ++i)
        if (glm::dot(Vec3(planes_[i]), point) + planes_[i].w < 0.0f) return false;
    return true;
}

}  // namespace engine
