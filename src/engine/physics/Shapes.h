#pragma once
/// The three shapes the solver knows, in world space, and the tests between them.
///
/// Boxes are oriented boxes built from a collider's full world matrix. Capsules always stand upright:
/// the figures only turn about the vertical, so the solver never has to tilt one. The ground is a
/// half-space below a horizontal plane. Every test here is exact up to float rounding; none of them
/// allocates.

#include <optional>

#include "engine/math/Math.h"

namespace engine::physics {

struct Aabb {
    Vec3 min{0};
    Vec3 max{0};
    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y &&
               min.z <= o.max.z && o.min.z <= max.z;
    }
    Aabb Grown(float by) const { return {min - Vec3{by}, max + Vec3{by}}; }
    Aabb Merged(const Aabb& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
};

/// An oriented box: centre, three orthonormal axes and the half size along each.
struct Obb {
    Vec3 center{0};
    Vec3 axis[3] = {kRight, kUp, kForward};
    Vec3 half{0};

    Vec3 ToLocal(Vec3 p) const {
        const Vec3 d = p - center;
        return {glm::dot(d, axis[0]), glm::dot(d, axis[1]), glm::dot(d, axis[2])};
    }
    Vec3 ToWorld(Vec3 local) const {
        return center + axis[0] * local.x + axis[1] * local.y + axis[2] * local.z;
    }
    /// Half the box's extent along a unit direction.
    float Radius(Vec3 dir) const {
        return half.x * std::abs(glm::dot(axis[0], dir)) + half.y * std::abs(glm::dot(axis[1], dir)) +
               half.z * std::abs(glm::dot(axis[2], dir));
    }
    /// The height of the box's lowest point.
    float bottom() const { return center.y - Radius(kUp); }
    Aabb Bounds() const;
    /// The box's axis that points most nearly up, and the sign that makes it point up.
    int UpAxis(float* sign) const;
};

/// An upright capsule: the centre, half the length of its core segment, and its radius.
/// A segment of length 0 makes a sphere.
struct Capsule {
    Vec3 center{0};
    float halfSegment = 0;
    float radius = 0;

    Vec3 lower() const { return center - kUp * halfSegment; }
    Vec3 upper() const { return center + kUp * halfSegment; }
    float feet() const { return center.y - halfSegment - radius; }
    Aabb Bounds() const;
};

/// Closest points between a segment and a box. `distance` is 0 when the segment passes through it.
struct Closest {
    float distance = 0;
    Vec3 onBox{0};
    Vec3 onSegment{0};
};
Closest SegmentToBox(Vec3 a, Vec3 b, const Obb& box);

bool Overlap(const Capsule& c, const Obb& box, float skin = 0);
bool Overlap(const Capsule& a, const Capsule& b, float skin = 0);

/// Separating-axis test of two boxes. When they overlap (within `skin`), `normal` is the axis of least
/// overlap pointing from `b` toward `a`, and `depth` that overlap.
struct Penetration {
    bool overlap = false;
    Vec3 normal{0, 1, 0};
    float depth = 0;
};
Penetration BoxBox(const Obb& a, const Obb& b, float skin = 0);

/// What `BoxBox` works out of two boxes before it looks at where they stand: the axes it tests, in its
/// order, and both boxes' reach along each. A search that slides the boxes about without turning them
/// tests each place with `At`, which answers as `BoxBox` does there, to the bit.
class BoxAxes {
  public:
    BoxAxes(const Obb& a, const Obb& b);
    Penetration At(Vec3 aCenter, Vec3 bCenter, float skin = 0) const;

  private:
    static constexpr int kMost = 15;  // three faces of each box and the nine products of their edges
    Vec3 axes_[kMost];
    float reach_[kMost];
    int count_ = 0;
};

/// Distance along a ray (unit direction) to where it enters the box, and the face normal there.
/// A ray that starts inside reports distance 0.
std::optional<float> RayBox(Vec3 origin, Vec3 dir, float maxDistance, const Obb& box, Vec3* normal);

}  // namespace engine::physics
