#include "engine/physics/Shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::physics {

namespace {

// Golden-section steps for the closest point on a segment: the distance along a segment to a convex box
// is convex, so this converges; 40 steps shrink the interval below a millionth of the segment.
constexpr int kClosestSearchSteps = 40;
constexpr float kInvGolden = 0.6180339887f;
// Cross products of nearly parallel box edges give no separating axis worth testing.
constexpr float kParallelCross = 1e-6f;

Vec3 ClampToBox(Vec3 local, Vec3 half) {
    return glm::clamp(local, -half, half);
}

float SquareDistanceToBox(Vec3 local, Vec3 half) {
    const Vec3 d = local - ClampToBox(local, half);
    return glm::dot(d, d);
}

}  // namespace

Aabb Obb::Bounds() const {
    Vec3 reach{0};
    for (int i = 0; i < 3; ++i) reach += glm::abs(axis[i]) * half[i];
    return {center - reach, center + reach};
}

int Obb::UpAxis(float* sign) const {
    int best = 0;
    for (int i = 1; i < 3; ++i)
        if (std::abs(axis[i].y) > std::abs(axis[best].y)) best = i;
    *sign = axis[best].y >= 0 ? 1.0f : -1.0f;
    return best;
}

Aabb Capsule::Bounds() const {
    const Vec3 reach{radius, halfSegment + radius, radius};
    return {center - reach, center + reach};
}

Closest SegmentToBox(Vec3 a, Vec3 b, const Obb& box) {
    const Vec3 la = box.ToLocal(a);
    const Vec3 lb = box.ToLocal(b);
    auto at = [&](float t) { return la + (lb - la) * t; };
    float lo = 0, hi = 1;
    if (SquareDistance(la, lb) > 0) {
        float x1 = hi - kInvGolden * (hi - lo), x2 = lo + kInvGolden * (hi - lo);
        float f1 = SquareDistanceToBox(at(x1), box.half), f2 = SquareDistanceToBox(at(x2), box.half);
        for (int i = 0; i < kClosestSearchSteps; ++i) {
            if (f1 <= f2) {
                hi = x2;
                x2 = x1;
                f2 = f1;
                x1 = hi - kInvGolden * (hi - lo);
                f1 = SquareDistanceToBox(at(x1), box.half);
            } else {
                lo = x1;
                x1 = x2;
                f1 = f2;
                x2 = lo + kInvGolden * (hi - lo);
                f2 = SquareDistanceToBox(at(x2), box.half);
            }
        }
    }
    // The ends are candidates too: the search only narrows an interval inside them.
    float bestT = 0.5f * (lo + hi);
    float best = SquareDistanceToBox(at(bestT), box.half);
    for (float t : {0.0f, 1.0f}) {
        const float f = SquareDistanceToBox(at(t), box.half);
        if (f < best) {
            best = f;
            bestT = t;
        }
    }
    const Vec3 p = at(bestT);
    return {std::sqrt(best), box.ToWorld(ClampToBox(p, box.half)), box.ToWorld(p)};
}

bool Overlap(const Capsule& c, const Obb& box, float skin) {
    // Cheap rejection on the box's own axes first: most candidates from the broad phase miss.
    const Vec3 local = box.ToLocal(c.center);
    for (int i = 0; i < 3; ++i) {
        const float reach = box.half[i] + c.radius + std::abs(box.axis[i].y) * c.halfSegment + skin;
        if (std::abs(local[i]) > reach) return false;
    }
    return SegmentToBox(c.lower(), c.upper(), box).distance < c.radius + skin;
}

bool Overlap(const Capsule& a, const Capsule& b, float skin) {
    const Vec2 flat{a.center.x - b.center.x, a.center.z - b.center.z};
    const float gap = std::max(0.0f, std::abs(a.center.y - b.center.y) - a.halfSegment - b.halfSegment);
    const float reach = a.radius + b.radius + skin;
    return glm::dot(flat, flat) + gap * gap < reach * reach;
}

namespace {

/// Calls `test` with each axis that may separate the two boxes, made unit length, in a fixed order: the
/// faces of both, then the products of their edges (those of nearly parallel edges left out). Stops at,
/// and answers false for, the first axis that `test` answers false for.
template <class Test>
bool EachAxis(const Obb& a, const Obb& b, Test test) {
    auto unit = [&](Vec3 axis) {
        const float len = glm::length(axis);
        return len < kParallelCross || test(axis / len);
    };
    for (int i = 0; i < 3; ++i)
        if (!unit(a.axis[i]) || !unit(b.axis[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!unit(glm::cross(a.axis[i], b.axis[j]))) return false;
    return true;
}

/// Takes the overlap along one unit axis, where both boxes together reach `reach`, into `out`: false
/// when the axis separates them.
bool Overlaps(float reach, float skin, Vec3 d, Vec3 axis, Penetration& out) {
    const float overlap = reach + skin - std::abs(glm::dot(d, axis));
    if (overlap < 0) return false;
    if (overlap < out.depth) {
        out.depth = overlap;
        out.normal = glm::dot(d, axis) >= 0 ? axis : -axis;
    }
    return true;
}

Penetration Deepest() {
    Penetration out;
    out.depth = std::numeric_limits<float>::max();
    return out;
}

Penetration Finished(Penetration out, float skin) {
    out.overlap = true;
    out.depth -= skin;
    return out;
}

}  // namespace

Penetration BoxBox(const Obb& a, const Obb& b, float skin) {
    Penetration out = Deepest();
    const Vec3 d = a.center - b.center;
    const bool touch = EachAxis(
        a, b, [&](Vec3 axis) { return Overlaps(a.Radius(axis) + b.Radius(axis), skin, d, axis, out); });
    return touch ? Finished(out, skin) : Penetration{};
}

BoxAxes::BoxAxes(const Obb& a, const Obb& b) {
    EachAxis(a, b, [&](Vec3 axis) {
        axes_[count_] = axis;
        reach_[count_] = a.Radius(axis) + b.Radius(axis);
        ++count_;
        return true;
    });
}

Penetration BoxAxes::At(Vec3 aCenter, Vec3 bCenter, float skin) const {
    Penetration out = Deepest();
    const Vec3 d = aCenter - bCenter;
    for (int k = 0; k < count_; ++k)
        if (!Overlaps(reach_[k], skin, d, axes_[k], out)) return Penetration{};
    return Finished(out, skin);
}

std::optional<float> RayBox(Vec3 origin, Vec3 dir, float maxDistance, const Obb& box, Vec3* normal) {
    const Vec3 o = box.ToLocal(origin);
    const Vec3 v{glm::dot(dir, box.axis[0]), glm::dot(dir, box.axis[1]), glm::dot(dir, box.axis[2])};
    float enter = 0, leave = maxDistance;
    int enterAxis = -1;
    float enterSign = 1;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(v[i]) < 1e-12f) {
            if (std::abs(o[i]) > box.half[i]) return std::nullopt;
            continue;
        }
        float t0 = (-box.half[i] - o[i]) / v[i];
        float t1 = (box.half[i] - o[i]) / v[i];
        float sign = -1;  // entering through the negative face
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1;
        }
        if (t0 > enter) {
            enter = t0;
            enterAxis = i;
            enterSign = sign;
        }
        leave = std::min(leave, t1);
        if (enter > leave) return std::nullopt;
    }
    if (normal) *normal = enterAxis < 0 ? -dir : box.axis[enterAxis] * enterSign;
    return enter;
}

}  // namespace engine::physics
