// Shapes from transforms, and the lists the step and the queries search.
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

}  // namespace engine::physics
