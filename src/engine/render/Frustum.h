#pragma once
/// The six planes of a camera's view, for leaving out what it cannot see.

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

namespace engine {

class Frustum {
  public:
    /// From a world-to-clip matrix (depth −1..1).
    explicit Frustum(const Mat4& viewProjection);
    /// Also leaves out what lies wholly below `plane` (ax + by + cz + d < 0), such as what a clip plane
    /// cuts away from a mirrored picture.
    void AddPlane(Vec4 plane);
    /// False only when the box lies wholly outside one plane (a box across a corner may pass).
    bool Intersects(const Bounds& box) const;
    /// True only when the box lies wholly inside every plane: then so does all it holds.
    bool Encloses(const Bounds& box) const;
    bool Contains(Vec3 point) const;

  private:
    Vec4 planes_[7];  // normals point inward
    int count_ = 6;
};

}  // namespace engine
