// The queries: a ray's first hit and the colliders a box or a ball overlaps, over the shapes of the last
// step.
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Object.h"

namespace engine::physics {

namespace {

bool Seen(const Collider& c, const QueryFilter& f) {
    if (c.isTrigger && !f.includeTriggers) return false;
    const int layer = c.object().layer;
    // A layer outside 0 to 31 has no bit in the mask, so such a collider is seen whatever the mask
    // says. The range is tested first because shifting by a negative or too large count is
    // undefined.
    return layer < 0 || layer > 31 || ((f.layerMask >> layer) & 1u) != 0;
}

// The candidates the filter sees and `touches` says meet the query, in the order they were made.
template <class Touches>
std::vector<Collider*> Overlapping(const std::vector<Collider*>& candidates, const QueryFilter& filter,
                                   Touches touches) {
    std::vector<Collider*> out;
    for (Collider* c : candidates)
        if (Seen(*c, filter) && touches(*c)) out.push_back(c);
    // Candidates merges the two grids by serial but appends the mobile colliders and planes after
    // them, so creation order has to be restored here.
    std::sort(out.begin(), out.end(),
              [](const Collider* a, const Collider* b) { return a->serial() < b->serial(); });
    return out;
}

}  // namespace

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, RayHit* hit, QueryFilter filter) {
    const Vec3 dir = SafeNormalize(direction);
    if (glm::dot(dir, dir) == 0 || maxDistance < 0) return false;
    // Joining or leaving sets dirty_, and the lists must be refilled before they are searched.
    // Rebuild only files shapes and does not take them again from transforms.
    if (dirty_) Rebuild();
    const Vec3 end = origin + dir * maxDistance;
    std::vector<Collider*>& found = queryScratch_;
    found.clear();
    Candidates({glm::min(origin, end), glm::max(origin, end)}, found);
    RayHit best;
    // Starting at the limit lets one comparison below drop both hits out of range and hits behind
    // the best so far. A first hit at exactly maxDistance still counts, and on a tie the earlier
    // candidate stays.
    best.distance = maxDistance;
    bool any = false;
    for (Collider* c : found) {
        if (!Seen(*c, filter) || c->kind() == ShapeKind::Capsule) continue;
        Vec3 normal{0, 1, 0};
        std::optional<float> t;
        if (c->kind() == ShapeKind::Plane) {
            const float h = c->state_.planeHeight;
            // The ground is solid all the way down: a ray starting on or under it hits at once,
            // with the normal facing back along the ray.
            if (origin.y <= h) {
                t = 0.0f;
                normal = -dir;
            } else if (dir.y < 0) {
                // From height 5 down to a plane at 1 with dir.y -0.5, t is (1 - 5) / -0.5 = 8. It
                // may exceed maxDistance, since planes are candidates for any bounds.
                t = (h - origin.y) / dir.y;
            }
        } else {
            t = RayBox(origin, dir, maxDistance, c->state_.box, &normal);
        }
        if (!t || *t > best.distance || (any && *t == best.distance)) continue;
        any = true;
        best = {c, &c->object(), origin + dir * *t, normal, *t};
    }
    // On a miss the caller's hit is left untouched, and it may be null when only the answer
    // matters.
    if (any && hit) *hit = best;
    return any;
}

std::vector<Collider*> PhysicsWorld::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation,
                                                QueryFilter filter) {
    if (dirty_) Rebuild();
    Obb q;
    q.center = center;
    q.half = glm::abs(halfExtents);
    for (int i = 0; i < 3; ++i) q.axis[i] = rotation * Vec3{i == 0, i == 1, i == 2};
    // Candidates appends, so the scratch list shared by the queries is emptied first.
    queryScratch_.clear();
    Candidates(q.Bounds(), queryScratch_);
    return Overlapping(queryScratch_, filter, [&](const Collider& c) {
        switch (c.kind()) {
            case ShapeKind::Plane:
                return q.bottom() <= c.state().planeHeight;
            case ShapeKind::Box:
                return BoxBox(q, c.state().box).overlap;
            case ShapeKind::Capsule:
                return Overlap(c.state().capsule, q);
        }
        return false;
    });
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vec3 center, float radius, QueryFilter filter) {
    if (dirty_) Rebuild();
    // A ball is a capsule whose segment has no length, so the capsule tests serve for it too.
    const Capsule ball{center, 0.0f, std::abs(radius)};
    queryScratch_.clear();
    Candidates(ball.Bounds(), queryScratch_);
    return Overlapping(queryScratch_, filter, [&](const Collider& c) {
        switch (c.kind()) {
            case ShapeKind::Plane:
                return ball.feet() <= c.state().planeHeight;
            case ShapeKind::Box:
                return Overlap(ball, c.state().box);
            case ShapeKind::Capsule:
                return Overlap(ball, c.state().capsule);
        }
        return false;
    });
}

}  // namespace engine::physics
