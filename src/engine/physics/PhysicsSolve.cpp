// Pushing: how a body is put back outside what it entered, after each piece of its move (PhysicsMove.cpp).
//
// The rule that keeps thin boxes solid: a collider is always pushed out through the face of the box
// on the side it came from, judged from where it stood relative to the box at the end of the last step
// (both having moved since). A push never takes it across the middle of that box, so even squeezed
// between two boxes a figure stays on its own side of each.
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Object.h"

namespace engine::physics {

namespace {

// Passes over a body's neighbours: enough for a stack of ice cubes to settle within one step.
constexpr int kSolverPasses = 8;
// Overlaps below this are float noise and left alone; pushes stop this far inside.
constexpr float kSlop = 1e-4f;
// A top face narrower than this is an edge, not a step: fences of any height block.
constexpr float kMinTread = 0.05f;
// How far a pushed collider must stay on its side of a box's middle.
constexpr float kSideMargin = 1e-4f;
constexpr int kEscapeHalvings = 24;
constexpr int kEscapeDoublings = 8;
// Pushes nearly straight down against another body are left to that body to make.
constexpr float kGiveWayBelow = -0.5f;
// Two sideways pushes on one figure pointing this much against each other: it is wedged in a gap.
constexpr float kOpposedPushes = -0.7f;
// Below this a push counts as sideways; a sideways walk shorter than this has no way back to follow.
constexpr float kSideways = 0.5f;
constexpr float kNoWalk = 1e-6f;

const float kCosWalkable = std::cos(PhysicsWorld::kWalkableSlope * kDegToRad);

struct Push {
    Vec3 dir{0, 1, 0};
    float distance = 0;
    int axis = -1;  // the box face it went out through, when it matters for later pushes
    float sign = 1;
    bool support = false;  // the body now stands on what pushed it
};

/// The smallest distance in [0, hi] that ends the overlap, with `hi` grown until it does.
template <class StillInside>
float Escape(StillInside inside, float hi) {
    hi = std::max(hi, kSlop);
    for (int i = 0; i < kEscapeDoublings && inside(hi); ++i) hi *= 2;
    float lo = 0;
    for (int i = 0; i < kEscapeHalvings; ++i) {
        const float mid = 0.5f * (lo + hi);
        (inside(mid) ? lo : hi) = mid;
    }
    return hi;
}

/// Where a straight path from `a` to `b` enters the box of half size `reach` (all in its own space).
struct Slab {
    bool hit = false;
    bool startsInside = false;
    float enter = 0;
    float exit = 0;
    int axis = -1;
    float sign = 1;
};

Slab SweepSlab(Vec3 a, Vec3 b, Vec3 reach) {
    Slab s;
    s.startsInside = std::abs(a.x) <= reach.x && std::abs(a.y) <= reach.y && std::abs(a.z) <= reach.z;
    float enter = -std::numeric_limits<float>::max(), exit = std::numeric_limits<float>::max();
    const Vec3 d = b - a;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-12f) {
            if (std::abs(a[i]) > reach[i]) return s;
            continue;
        }
        float t0 = (-reach[i] - a[i]) / d[i], t1 = (reach[i] - a[i]) / d[i];
        float face = -1;
        if (t0 > t1) {
            std::swap(t0, t1);
            face = 1;
        }
        if (t0 > enter) {
            enter = t0;
            s.axis = i;
            s.sign = face;
        }
        exit = std::min(exit, t1);
    }
    s.enter = enter;
    s.exit = exit;
    s.hit = enter <= exit && enter <= 1 && exit >= 0;
    return s;
}

/// A capsule walking into the side of a low box with a flat enough top goes up onto it.
bool CanStepUp(const Capsule& cap, const Obb& box, int* axis, float* sign) {
    float up;
    const int k = box.UpAxis(&up);
    if (box.axis[k].y * up < kCosWalkable) return false;
    Vec3 nearest = box.ToLocal(cap.center);
    for (int j = 0; j < 3; ++j) {
        if (j == k) continue;
        if (2 * box.half[j] < kMinTread) return false;
        nearest[j] = std::clamp(nearest[j], -box.half[j], box.half[j]);
    }
    nearest[k] = up * box.half[k];
    if (box.ToWorld(nearest).y - cap.feet() > PhysicsWorld::kStepHeight) return false;
    *axis = k;
    *sign = up;
    return true;
}

std::optional<Push> CapsuleFromBox(const Capsule& cap, Vec3 before, const Obb& box, const Obb& boxBefore,
                                   bool sweep) {
    const bool inside = Overlap(cap, box, -kSlop);
    if (!inside && !sweep) return std::nullopt;
    const Vec3 b = box.ToLocal(cap.center);
    const Vec3 a = sweep ? boxBefore.ToLocal(before) : b;
    Vec3 reach;
    for (int i = 0; i < 3; ++i)
        reach[i] = box.half[i] + cap.radius + std::abs(box.axis[i].y) * cap.halfSegment;
    const Slab path = SweepSlab(a, b, reach);

    // The face it came from: the one it entered by during the step, else the one it was nearest then.
    int axis = -1;
    float sign = 1;
    if (path.hit && !path.startsInside) {
        axis = path.axis;
        sign = path.sign;
    } else if (path.startsInside || inside) {
        float least = std::numeric_limits<float>::max();
        for (int i = 0; i < 3; ++i) {
            const float depth = reach[i] - std::abs(a[i]);
            if (depth < least) {
                least = depth;
                axis = i;
            }
        }
        const float side = a[axis] != 0 ? a[axis] : b[axis];
        sign = side >= 0 ? 1.0f : -1.0f;
    }
    if (axis < 0) return std::nullopt;

    if (!inside) {
        // Clean through within the step (the box moved across it, most likely): if it crossed the
        // middle of the box, and really overlapped it there, put it back on the side it came from.
        if (sign * a[axis] <= 0 || sign * b[axis] >= 0) return std::nullopt;
        Capsule probe = cap;
        probe.center = box.ToWorld(a + (b - a) * (a[axis] / (a[axis] - b[axis])));
        if (!Overlap(probe, box, -kSlop)) return std::nullopt;
        const Vec3 n = box.axis[axis] * sign;
        return Push{n, reach[axis] - sign * b[axis], axis, sign, n.y >= kCosWalkable};
    }

    Push p;
    p.axis = axis;
    p.sign = sign;
    const Vec3 n = box.axis[p.axis] * p.sign;
    p.dir = n;
    // Stand on it, or step up onto it: pushing along a slope's normal would slide a figure down the ramp.
    if (n.y >= kCosWalkable || (n.y > -kCosWalkable && CanStepUp(cap, box, &p.axis, &p.sign))) {
        p.dir = kUp;
        p.support = true;
    }
    const Vec3 face = box.axis[p.axis] * p.sign;
    const float clearance = reach[p.axis] - p.sign * b[p.axis];
    const float along = glm::dot(p.dir, face);
    const float guess = along > 0.05f ? clearance / along : clearance + 2 * cap.radius;
    p.distance = Escape(
        [&](float s) {
            Capsule moved = cap;
            moved.center += p.dir * s;
            return Overlap(moved, box, -kSlop);
        },
        guess);
    return p;
}

std::optional<Push> BoxFromBox(const Obb& x, Vec3 before, const Obb& y, const Obb& yBefore, bool sweep) {
    const Penetration pen = BoxBox(x, y);
    if (!pen.overlap || pen.depth <= kSlop) return std::nullopt;
    Vec3 n = pen.normal;
    // Judge the side from the last step, so that a thin floor is never passed through.
    if (sweep && glm::dot(before - yBefore.center, n) < 0) n = -n;
    const float needed = x.Radius(n) + y.Radius(n) - glm::dot(x.center - y.center, n);
    Push p;
    p.dir = n;
    p.distance = needed;
    if (n.y >= kCosWalkable) {
        p.dir = kUp;
        p.support = true;
        // The search only lifts the box: its axes and reaches are worked out once for all its tests.
        const BoxAxes axes(x, y);
        p.distance = Escape(
            [&](float s) {
                const Penetration q = axes.At(x.center + kUp * s, y.center);
                return q.overlap && q.depth > kSlop;
            },
            needed / n.y);
    }
    return p;
}

std::optional<Push> FromPlane(float bottom, float height) {
    if (bottom >= height - kSlop) return std::nullopt;
    return Push{kUp, height - bottom, -1, 1, true};
}

}  // namespace

bool PhysicsWorld::ResolveCollider(Body& body, Collider& c, std::vector<SideRule>& rules) {
    std::vector<Collider*>& near = near_;
    // Boxes that pushed a figure sideways here, with the way each pushed: two pushing against each
    // other would only hand it back and forth, and it would pass between them.
    std::vector<std::pair<Collider*, Vec3>>& sideways = sideways_;
    sideways.clear();
    const bool figure = c.kind() == ShapeKind::Capsule;
    const Vec3 arrived = c.state_.capsule.center;
    bool movedAtAll = false;
    for (int pass = 0; pass < kSolverPasses; ++pass) {
        // Look where it is and where it was: a box may have swept across the path between.
        const ColliderState& s = c.state_;
        const Vec3 back =
            s.hadPrevious ? s.previousCenter - (figure ? s.capsule.center : s.box.center) : Vec3{0};
        const Aabb reach = s.bounds.Merged({s.bounds.min + back, s.bounds.max + back}).Grown(kSlop);
        near.clear();
        Candidates(reach, near);
        bool moved = false;
        bool wedged = false;
        for (Collider* other : near) {
            Vec3 along{0};
            if (!PushOutOf(body, c, *other, rules, &along)) continue;
            moved = true;
            if (!figure || other->kind() != ShapeKind::Box || std::abs(along.y) >= kSideways) continue;
            for (const auto& [box, way] : sideways)
                wedged |= box != other && glm::dot(way, along) < kOpposedPushes;
            sideways.emplace_back(other, along);
        }
        if (wedged && StepBack(body, c, arrived, sideways)) sideways.clear();
        movedAtAll |= moved;
        if (!moved) break;
    }
    return movedAtAll;
}

bool PhysicsWorld::StepBack(Body& body, Collider& c, Vec3 arrived,
                            const std::vector<std::pair<Collider*, Vec3>>& boxes) {
    // Wedged between boxes: it goes back along the way it walked this step, to where it first touches
    // them, and stays there as long as it keeps walking in. Squeezed where it stood, it has no way back.
    const ColliderState& s = c.state_;
    if (!s.hadPrevious || s.teleported) return false;
    Vec3 walked = arrived - s.previousCenter;
    walked.y = 0;
    const float length = glm::length(walked);
    if (length < kNoWalk) return false;
    Vec3 undo = arrived - s.capsule.center;
    undo.y = 0;
    const Vec3 backward = -walked / length;
    const auto inside = [&](float distance) {
        Capsule probe = s.capsule;
        probe.center += undo + backward * distance;
        for (const auto& entry : boxes)
            if (Overlap(probe, entry.first->state_.box, -kSlop)) return true;
        return false;
    };
    if (inside(length)) return false;  // the gap closed on it: the side rules keep it where it is
    Shift(body, undo + backward * Escape(inside, length));
    return true;
}

bool PhysicsWorld::PushOutOf(Body& body, Collider& c, Collider& other, std::vector<SideRule>& rules,
                             Vec3* along) {
    if (&other == &c || other.isTrigger || !other.state_.present) return false;
    const Object& mine = body.object();
    if (&other.object() == &mine || other.object().IsDescendantOf(mine)) return false;
    const ColliderState& me = c.state_;
    const ColliderState& them = other.state_;
    const bool sweep = me.hadPrevious && !me.teleported && them.hadPrevious && !them.teleported;
    const Obb& before = sweep ? them.previousBox : them.box;

    std::optional<Push> push;
    // Figures do not shove each other, and bodies are not shoved about by figures.
    if (other.kind() == ShapeKind::Capsule) return false;
    if (c.kind() == ShapeKind::Capsule) {
        push = other.kind() == ShapeKind::Plane
                   ? FromPlane(me.capsule.feet(), them.planeHeight)
                   : CapsuleFromBox(me.capsule, sweep ? me.previousCenter : me.capsule.center, them.box,
                                    before, sweep);
    } else if (c.kind() == ShapeKind::Box) {
        push = other.kind() == ShapeKind::Plane
                   ? FromPlane(me.box.bottom(), them.planeHeight)
                   : BoxFromBox(me.box, sweep ? me.previousCenter : me.box.center, them.box, before, sweep);
    }
    if (!push || push->distance <= 0) return false;
    const bool otherFalls = them.body && !them.body->isKinematic;
    if (otherFalls && push->dir.y < kGiveWayBelow) return false;  // the one on top moves, not the one below

    Shift(body, push->dir * push->distance);
    *along = push->dir;
    const float into = glm::dot(body.velocity, push->dir);
    if (into < 0) body.velocity -= into * push->dir;  // no bounce: only the speed into the surface goes
    if (push->support) body.supported_ = true;
    if (push->axis >= 0) rules.push_back({&c, &other, push->axis, push->sign});
    return true;
}

void PhysicsWorld::KeepSides(Body& body, const std::vector<SideRule>& rules) {
    // Two rounds: a correction for one box may need the next one's correction undone in part.
    for (int round = 0; round < 2; ++round)
        for (const SideRule& r : rules) {
            const ColliderState& me = r.self->state_;
            const Obb& box = r.box->state_.box;
            const Vec3 n = box.axis[r.axis] * r.sign;
            const Vec3 centre = r.self->kind() == ShapeKind::Capsule ? me.capsule.center : me.box.center;
            const float side = glm::dot(centre - box.center, n);
            if (side < kSideMargin) Shift(body, n * (kSideMargin - side));
        }
}

}  // namespace engine::physics
