// Shapes from transforms, the lists the step and the queries search, contact tests, and the queries.
#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Object.h"

namespace engine::physics {

namespace {

// An axis shorter than this is flattened to nothing: a collider at scale 0 takes no part.
constexpr float kFlat = 1e-12f;
// The ground has no horizontal limit; this stands in for infinity in bounds.
constexpr float kFar = 1e9f;
const Aabb kNowhere{Vec3{kFar}, Vec3{-kFar}};
// A box filed the same way for this many steps counts as standing still.
constexpr std::uint64_t kStillSteps = 30;

Vec3 CenterOf(const Collider& c) {
    return c.kind() == ShapeKind::Capsule ? c.state().capsule.center : c.state().box.center;
}

float Lowest(const Obb& box) {
    return box.center.y - box.Radius(kUp);
}

Vec3 MeasuresOf(const Collider& c) {
    switch (c.kind()) {
        case ShapeKind::Box:
            return static_cast<const BoxCollider&>(c).size;
        case ShapeKind::Capsule: {
            const auto& cap = static_cast<const CapsuleCollider&>(c);
            return {cap.radius, cap.height, 0};
        }
        case ShapeKind::Plane:
            break;
    }
    return Vec3{0};
}

bool Seen(const Collider& c, const QueryFilter& f) {
    if (c.isTrigger && !f.includeTriggers) return false;
    const int layer = c.object().layer;
    return layer < 0 || layer > 31 || ((f.layerMask >> layer) & 1u) != 0;
}

}  // namespace

void PhysicsWorld::Changed(Collider& c) {
    ColliderState& s = c.state_;
    if (!watchesStale_) watches_[s.watch] = {0, watches_[s.watch].slot, 0};
    if (s.changedSincePrevious) return;
    s.changedSincePrevious = true;
    changed_.push_back(&c);
}

void PhysicsWorld::RefreshShape(Collider& c) {
    ColliderState& s = c.state_;
    if (c.object().destroyed()) {  // going at the end of the step: its contacts end now
        Changed(c);
        s.present = false;
        s.bounds = kNowhere;
        s.fromWorldVersion = 0;
        return;
    }
    // Most colliders stand still from step to step: their shape is the one taken last time.
    const std::uint64_t version = c.transform().worldVersion();
    const Vec3 measures = MeasuresOf(c);
    if (version == s.fromWorldVersion && c.center == s.fromCenter && measures == s.fromMeasures) return;
    s.fromWorldVersion = version;
    s.shapeStep = steps_;
    Changed(c);
    s.fromCenter = c.center;
    s.fromMeasures = measures;
    s.present = false;
    s.bounds = kNowhere;
    const Mat4 m = c.transform().worldMatrix();
    const Vec3 columns[3] = {Vec3(m[0]), Vec3(m[1]), Vec3(m[2])};
    const float lengths[3] = {glm::length(columns[0]), glm::length(columns[1]), glm::length(columns[2])};
    const Vec3 centre = Vec3(m * Vec4(c.center, 1.0f));
    if (lengths[0] < kFlat || lengths[1] < kFlat || lengths[2] < kFlat) return;

    switch (c.kind()) {
        case ShapeKind::Box: {
            const Vec3 size = static_cast<const BoxCollider&>(c).size;
            Obb box;
            box.center = centre;
            for (int i = 0; i < 3; ++i) box.half[i] = 0.5f * std::abs(size[i]) * lengths[i];
            if (box.half.x < kFlat || box.half.y < kFlat || box.half.z < kFlat) return;
            // The columns of a turned box under an unevenly scaled parent lean on each other; square
            // them up (the lean is never large in a level) rather than take the matrix apart.
            box.axis[0] = columns[0] / lengths[0];
            const Vec3 second = columns[1] - box.axis[0] * glm::dot(columns[1], box.axis[0]);
            box.axis[1] = SafeNormalize(second);
            if (glm::dot(box.axis[1], box.axis[1]) == 0) return;
            box.axis[2] = glm::cross(box.axis[0], box.axis[1]);
            if (glm::dot(box.axis[2], columns[2]) < 0) box.axis[2] = -box.axis[2];
            s.box = box;
            s.bounds = box.Bounds();
            break;
        }
        case ShapeKind::Capsule: {
            const auto& cap = static_cast<const CapsuleCollider&>(c);
            Capsule shape;
            shape.center = centre;
            shape.radius = std::abs(cap.radius) * std::max(lengths[0], lengths[2]);
            const float height = std::abs(cap.height) * lengths[1];
            shape.halfSegment = std::max(0.0f, 0.5f * height - shape.radius);
            if (shape.radius < kFlat) return;
            s.capsule = shape;
            s.box.center = centre;
            s.bounds = shape.Bounds();
            break;
        }
        case ShapeKind::Plane:
            s.box.center = centre;
            s.planeHeight = centre.y;
            s.bounds = {Vec3{-kFar, -kFar, -kFar}, Vec3{kFar, centre.y, kFar}};
            s.present = true;
            return;
    }
    s.present = centre.y >= kParkedBelow;
    if (!s.present) s.bounds = kNowhere;
}

void PhysicsWorld::RefreshAll(bool detectTeleports) {
    if (watchesStale_) {
        watches_.resize(colliders_.size());
        for (std::size_t i = 0; i < colliders_.size(); ++i) {
            watches_[i] = {0, colliders_[i]->object().id().index};
            colliders_[i]->state_.watch = static_cast<std::uint32_t>(i);
        }
        watchesStale_ = false;
    }
    // What no transform shows (a measure written, an object going or coming) has every collider looked
    // at in full; otherwise only those whose transforms moved since their shapes were taken.
    const bool full = walkedWrites_ != MeasureWrites::count || walkedScene_ != world_.sceneVersion();
    walkedWrites_ = MeasureWrites::count;
    walkedScene_ = world_.sceneVersion();
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        Watch& w = watches_[i];
        if (!full && w.version != 0 && world_.StillSince(w.slot, w.version)) continue;
        Collider* c = colliders_[i];
        RefreshShape(*c);
        ColliderState& s = c->state_;
        // Contacts are carried over for pairs that did not change; a collider turned into a trigger or
        // back did, though its shape stands.
        if (c->isTrigger != s.wasTrigger) {
            s.wasTrigger = c->isTrigger;
            Changed(*c);
        }
        // One that has not changed since the last step stands where it stood: no need to measure.
        s.teleported = detectTeleports && s.present && s.hadPrevious && s.changedSincePrevious &&
                       glm::distance(CenterOf(*c), s.previousCenter) > kTeleportDistance;
        // One that changed is watched again from the end of the step.
        if (!s.changedSincePrevious && !s.teleported) w.version = s.fromWorldVersion;
    }
}

void PhysicsWorld::AssignBodies() {
    reassigned_ = true;
    for (Collider* c : colliders_) c->state_.body = nullptr;
    for (Body* b : bodies_) {
        b->colliders_.clear();
        for (const auto& comp : b->object().components())
            if (auto* c = dynamic_cast<Collider*>(comp.get()); c && c->attached_) {
                c->state_.body = b;
                b->colliders_.push_back(c);
            }
    }
}

void PhysicsWorld::Rebuild() {
    if (dirty_) {
        AssignBodies();
        refile_ = true;
    }
    const bool refile = refile_;
    refile_ = false;
    if (refile) still_.Clear();
    moving_.Clear();
    mobile_.clear();
    planes_.clear();
    reporting_.clear();
    std::size_t settled = 0;  // boxes in `moving_` that have stood still long enough for `still_`
    // A collider that stands goes where it went at the last step; those that changed, and boxes not yet
    // filed as standing still, are worked out again.
    const bool listsKnown = !refile && !watchesStale_;
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        Collider* c = colliders_[i];
        if (listsKnown) {
            const Watch& w = watches_[i];
            if (w.version != 0 && (w.lists & kKnown) != 0) {
                if ((w.lists & kReports) != 0) reporting_.push_back(c);
                if ((w.lists & kPlane) != 0) planes_.push_back(c);
                if ((w.lists & kMobile) != 0) mobile_.push_back(c);
                continue;
            }
        }
        ColliderState& s = c->state_;
        // What it goes in stays so while it stands, unless it is a box that is still to be filed as
        // standing or has lately moved (its filing then depends on the steps since).
        std::uint8_t lists = kKnown;
        const auto keep = [&](std::uint8_t known) {
            if (!watchesStale_ && watches_[i].version != 0) watches_[i].lists = known;
        };
        const bool scenery = s.present && c->kind() == ShapeKind::Box && !s.body;
        if (refile) {
            s.stillEntry = -1;
        } else if (s.stillEntry >= 0 && !scenery) {
            still_.Retire(static_cast<std::uint32_t>(s.stillEntry));
            s.stillEntry = -1;
        }
        if (c->isTrigger || s.body) {
            reporting_.push_back(c);
            lists |= kReports;
        }
        if (!s.present) {
            keep(lists);
            continue;
        }
        if (c->kind() == ShapeKind::Plane) {
            planes_.push_back(c);
            keep(lists | kPlane);
            continue;
        }
        if (!scenery) {
            mobile_.push_back(c);
            keep(lists | kMobile);
            continue;
        }
        // Filed under the ground it swept this step, so that a box that crossed a figure is found. One
        // whose shape stood through this step and the last (counted from a look between steps, which
        // belongs to the next one) sweeps what it swept before.
        const bool sweepsAsBefore = !refile && s.shapeStep + 2 < steps_;
        const bool swept = s.hadPrevious && !s.teleported;
        const Aabb filed = sweepsAsBefore ? s.filed
                           : swept        ? s.bounds.Merged(s.previousBox.Bounds())
                                          : s.bounds;
        if (filed.min != s.filed.min || filed.max != s.filed.max) {
            s.filed = filed;
            s.filedSince = steps_;
            if (s.stillEntry >= 0) {
                still_.Retire(static_cast<std::uint32_t>(s.stillEntry));
                s.stillEntry = -1;
            }
        }
        const bool stood = steps_ - s.filedSince >= kStillSteps;
        if (refile && stood) s.stillEntry = still_.Insert(c, filed);
        if (s.stillEntry >= 0) {
            keep(sweepsAsBefore ? lists : 0);
            continue;
        }
        keep(0);
        moving_.Insert(c, filed);
        settled += stood ? 1 : 0;
    }
    // Filling the still grid costs what one step of the moving grid used to; boxes come to rest seldom.
    refile_ = settled > 0;
    dirty_ = false;
}

void PhysicsWorld::UpdateShapes() {
    RefreshAll(false);
    Rebuild();
}

// ---- contact tests ----

bool PhysicsWorld::Touches(Collider& a, Collider& b, Pair& out) const {
    out.trigger = a.isTrigger || b.isTrigger;
    if (!out.trigger && !a.state_.body && !b.state_.body) return false;
    const float skin = out.trigger ? 0.0f : kContactSkin;
    const ColliderState& sa = a.state_;
    const ColliderState& sb = b.state_;
    const ShapeKind ka = a.kind(), kb = b.kind();

    // Take the shapes in a fixed order (plane, box, capsule); `flip` says the pair was swapped for it.
    auto order = [](ShapeKind k) { return k == ShapeKind::Plane ? 0 : k == ShapeKind::Box ? 1 : 2; };
    const bool flip = order(ka) > order(kb);
    const ColliderState& lo = flip ? sb : sa;  // the one earlier in plane, box, capsule
    const ColliderState& hi = flip ? sa : sb;
    const ShapeKind kl = flip ? kb : ka, kh = flip ? ka : kb;
    Vec3 normal{0, 1, 0};  // from lo toward hi
    Vec3 point{0};

    if (kl == ShapeKind::Plane) {
        if (kh == ShapeKind::Plane) return false;
        const float bottom = kh == ShapeKind::Box ? Lowest(hi.box) : hi.capsule.feet();
        if (bottom > lo.planeHeight + skin) return false;
        const Vec3 c = kh == ShapeKind::Box ? hi.box.center : hi.capsule.center;
        point = {c.x, lo.planeHeight, c.z};
    } else if (kl == ShapeKind::Box && kh == ShapeKind::Box) {
        const Penetration p = BoxBox(hi.box, lo.box, skin);
        if (!p.overlap) return false;
        normal = p.normal;
        const Vec3 onLo =
            lo.box.ToWorld(glm::clamp(lo.box.ToLocal(hi.box.center), -lo.box.half, lo.box.half));
        const Vec3 onHi =
            hi.box.ToWorld(glm::clamp(hi.box.ToLocal(lo.box.center), -hi.box.half, hi.box.half));
        point = 0.5f * (onLo + onHi);
    } else if (kl == ShapeKind::Box) {
        const Closest c = SegmentToBox(hi.capsule.lower(), hi.capsule.upper(), lo.box);
        if (c.distance >= hi.capsule.radius + skin) return false;
        point = c.onBox;
        normal = SafeNormalize(c.onSegment - c.onBox);
        if (glm::dot(normal, normal) == 0) normal = SafeNormalize(hi.capsule.center - lo.box.center);
    } else {
        if (!Overlap(lo.capsule, hi.capsule, skin)) return false;
        normal = SafeNormalize(hi.capsule.center - lo.capsule.center);
        point = 0.5f * (lo.capsule.center + hi.capsule.center);
    }
    if (glm::dot(normal, normal) == 0) normal = kUp;
    out.point = point;
    // Stored from b toward a.
    out.normal = flip ? normal : -normal;
    return true;
}

// ---- queries ----

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, RayHit* hit, QueryFilter filter) {
    const Vec3 dir = SafeNormalize(direction);
    if (glm::dot(dir, dir) == 0 || maxDistance < 0) return false;
    if (dirty_) Rebuild();
    const Vec3 end = origin + dir * maxDistance;
    std::vector<Collider*>& found = queryScratch_;
    found.clear();
    Candidates({glm::min(origin, end), glm::max(origin, end)}, found);
    RayHit best;
    best.distance = maxDistance;
    bool any = false;
    for (Collider* c : found) {
        if (!Seen(*c, filter) || c->kind() == ShapeKind::Capsule) continue;
        Vec3 normal{0, 1, 0};
        std::optional<float> t;
        if (c->kind() == ShapeKind::Plane) {
            const float h = c->state_.planeHeight;
            if (origin.y <= h) {
                t = 0.0f;
                normal = -dir;
            } else if (dir.y < 0) {
                t = (h - origin.y) / dir.y;
            }
        } else {
            t = RayBox(origin, dir, maxDistance, c->state_.box, &normal);
        }
        if (!t || *t > best.distance || (any && *t == best.distance)) continue;
        any = true;
        best = {c, &c->object(), origin + dir * *t, normal, *t};
    }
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
    std::vector<Collider*>& found = queryScratch_;
    found.clear();
    std::vector<Collider*> out;
    Candidates(q.Bounds(), found);
    for (Collider* c : found) {
        if (!Seen(*c, filter)) continue;
        const ColliderState& s = c->state_;
        bool touch = false;
        switch (c->kind()) {
            case ShapeKind::Plane:
                touch = Lowest(q) <= s.planeHeight;
                break;
            case ShapeKind::Box:
                touch = BoxBox(q, s.box).overlap;
                break;
            case ShapeKind::Capsule:
                touch = Overlap(s.capsule, q);
                break;
        }
        if (touch) out.push_back(c);
    }
    std::sort(out.begin(), out.end(),
              [](const Collider* a, const Collider* b) { return a->serial() < b->serial(); });
    return out;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vec3 center, float radius, QueryFilter filter) {
    if (dirty_) Rebuild();
    const Capsule ball{center, 0.0f, std::abs(radius)};
    std::vector<Collider*>& found = queryScratch_;
    found.clear();
    std::vector<Collider*> out;
    Candidates(ball.Bounds(), found);
    for (Collider* c : found) {
        if (!Seen(*c, filter)) continue;
        const ColliderState& s = c->state_;
        bool touch = false;
        switch (c->kind()) {
            case ShapeKind::Plane:
                touch = ball.feet() <= s.planeHeight;
                break;
            case ShapeKind::Box:
                touch = Overlap(ball, s.box);
                break;
            case ShapeKind::Capsule:
                touch = Overlap(ball, s.capsule);
                break;
        }
        if (touch) out.push_back(c);
    }
    std::sort(out.begin(), out.end(),
              [](const Collider* a, const Collider* b) { return a->serial() < b->serial(); });
    return out;
}

}  // namespace engine::physics
