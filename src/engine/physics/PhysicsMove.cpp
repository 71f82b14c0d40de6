// Falling: how a body moves in a step, in pieces, each one resolved against what it entered
// (PhysicsSolve.cpp), and how the colliders below it follow.
#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Object.h"

namespace engine::physics {

namespace {

// A body that would fall further than this in one step falls in pieces, each resolved.
constexpr float kMaxTravelPerPiece = 0.25f;
constexpr int kMaxPieces = 8;
// Share of sideways speed a body keeps per step while it stands on something: ice cubes come to rest.
constexpr float kStandingSlideKeep = 0.8f;

}  // namespace

void PhysicsWorld::MoveBodies() {
    walkBodies_.assign(bodies_.begin(), bodies_.end());  // a body may leave while it moves
    for (Body* body : walkBodies_) MoveBody(*body);
}

void PhysicsWorld::MoveBody(Body& body) {
    if (body.isKinematic) return;
    Transform& t = body.transform();
    const Vec3 start = t.position();
    if (start.y < kParkedBelow) {
        body.velocity = Vec3{0};  // out of play: it must not come back with the speed of a long fall
        return;
    }
    own_.clear();
    for (Collider* c : body.colliders_)
        if (!c->isTrigger && c->state_.present) own_.push_back(c);

    body.supported_ = false;
    if (body.useGravity) body.velocity += gravity * world_.dt();
    for (int i = 0; i < 3; ++i)
        if (body.freezePosition[i]) body.velocity[i] = 0;

    const Vec3 travel = body.velocity * world_.dt();
    const int pieces =
        std::clamp(static_cast<int>(std::ceil(glm::length(travel) / kMaxTravelPerPiece)), 1, kMaxPieces);
    std::vector<SideRule>& rules = rules_;
    rules.clear();
    for (int piece = 0; piece < pieces; ++piece) {
        if (travel != Vec3{0}) Shift(body, travel / static_cast<float>(pieces));
        for (Collider* c : own_) ResolveCollider(body, *c, rules);
    }
    KeepSides(body, rules);
    if (body.supported_) {
        body.velocity.x *= kStandingSlideKeep;
        body.velocity.z *= kStandingSlideKeep;
    }

    Vec3 end = t.position();
    for (int i = 0; i < 3; ++i)
        if (body.freezePosition[i]) end[i] = start[i];
    if (end != t.position()) t.SetPosition(end);
    if (end != start) {
        for (Collider* c : body.colliders_) RefreshShape(*c);
        RefreshBranch(body);
    }
}

void PhysicsWorld::RefreshBranch(Body& body) {
    // The branch is listed again only when the scene or the colliders taking part have changed since: a
    // figure's branch is mostly the bones of its skeleton, with no collider among them.
    if (body.branchScene_ != world_.sceneVersion() || body.branchMembers_ != members_) {
        body.branch_.clear();
        for (Object* child : body.object().children()) ListTree(*child, body.branch_);
        body.branchScene_ = world_.sceneVersion();
        body.branchMembers_ = members_;
    }
    for (Collider* c : body.branch_) RefreshShape(*c);
}

void PhysicsWorld::ListTree(Object& object, std::vector<Collider*>& out) {
    // The whole branch, hidden parts too, in the order `GetInTree` would list it.
    for (const auto& comp : object.components())
        if (auto* c = dynamic_cast<Collider*>(comp.get()); c && c->attached_) out.push_back(c);
    for (Object* child : object.children()) ListTree(*child, out);
}

void PhysicsWorld::Shift(Body& body, Vec3 by) {
    Transform& t = body.transform();
    t.SetPosition(t.position() + by);
    for (Collider* c : own_) {
        ColliderState& s = c->state_;
        s.fromWorldVersion = 0;  // moved by hand: taken from the transform again at the next look
        s.shapeStep = steps_;
        Changed(*c);
        s.box.center += by;
        s.capsule.center += by;
        s.bounds = {s.bounds.min + by, s.bounds.max + by};
    }
}

}  // namespace engine::physics
