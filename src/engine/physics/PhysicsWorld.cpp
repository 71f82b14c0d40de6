#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <iterator>

#include "engine/physics/Contact.h"
#include "engine/scene/Object.h"

namespace engine::physics {

namespace {

template <class T>
void InsertBySerial(std::vector<T*>& list, T* item) {
    auto at = std::lower_bound(list.begin(), list.end(), item,
                               [](const T* x, const T* y) { return x->serial() < y->serial(); });
    list.insert(at, item);
}

template <class T>
void EraseItem(std::vector<T*>& list, const T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

bool PairLess(const Collider* a1, const Collider* b1, const Collider* a2, const Collider* b2) {
    return a1->serial() != a2->serial() ? a1->serial() < a2->serial() : b1->serial() < b2->serial();
}

}  // namespace

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& Install(World& world) {
    auto& physics = world.AddService<PhysicsWorld>(world);
    world.AddSystem(Phase::Late, [&physics] { physics.Step(); });
    // Whatever is already live joins now, as it would have on being enabled.
    for (Object* root : world.roots()) {
        for (Collider* c : root->GetInTree<Collider>())
            if (c->live()) physics.Register(*c);
        for (Body* b : root->GetInTree<Body>())
            if (b->live()) physics.Register(*b);
        for (NavAgent* a : root->GetInTree<NavAgent>())
            if (a->live()) physics.Register(*a);
    }
    return physics;
}

// ---- membership ----

void PhysicsWorld::Register(Collider& c) {
    if (c.attached_) return;
    if (c.serial_ == 0) c.serial_ = nextSerial_++;
    c.attached_ = true;
    c.state_ = ColliderState{};  // changed since the last step, as a new one is
    changed_.push_back(&c);
    watchesStale_ = true;
    ++members_;
    RefreshShape(c);
    InsertBySerial(colliders_, &c);
    dirty_ = true;
}

void PhysicsWorld::Unregister(Collider& c) {
    if (!c.attached_) return;
    c.attached_ = false;
    EraseItem(colliders_, &c);
    EraseItem(changed_, &c);
    dirty_ = true;
    watchesStale_ = true;
    ++members_;
    // Take the pairs out before telling anyone, so that a hook that reacts cannot see them again.
    std::vector<Pair> gone;
    for (auto it = contacts_.begin(); it != contacts_.end();) {
        if (it->a == &c || it->b == &c) {
            if (it->announced) gone.push_back(*it);
            it = contacts_.erase(it);
        } else {
            ++it;
        }
    }
    for (const Pair& p : gone) Send(Event::Ended, p);
}

void PhysicsWorld::Register(Body& b) {
    if (b.attached_) return;
    if (b.serial_ == 0) b.serial_ = nextSerial_++;
    b.attached_ = true;
    InsertBySerial(bodies_, &b);
    dirty_ = true;
}

void PhysicsWorld::Unregister(Body& b) {
    if (!b.attached_) return;
    b.attached_ = false;
    EraseItem(bodies_, &b);
    dirty_ = true;
}

void PhysicsWorld::Register(NavAgent& a) {
    if (a.serial_ == 0) a.serial_ = nextSerial_++;
    if (std::find(agents_.begin(), agents_.end(), &a) == agents_.end()) InsertBySerial(agents_, &a);
}

void PhysicsWorld::Unregister(NavAgent& a) {
    EraseItem(agents_, &a);
}

// ---- the step ----

void PhysicsWorld::Step() {
    const float dt = world_.dt();
    ++steps_;
    walkAgents_.assign(agents_.begin(), agents_.end());  // an agent may leave as it walks
    for (NavAgent* agent : walkAgents_) agent->Advance(dt);
    RefreshAll(true);
    Rebuild();
    MoveBodies();
    FindContacts();
    // What the step leaves is where the next one measures motion from. Those that did not change would
    // take what they took last time.
    for (Collider* c : changed_) {
        ColliderState& s = c->state_;
        s.changedSincePrevious = false;
        s.previousBox = s.box;
        s.previousCenter = c->kind() == ShapeKind::Capsule ? s.capsule.center : s.box.center;
        s.hadPrevious = s.present;
        // From now on it stands as long as its transform does; one that jumped is looked at once more,
        // to find that it no longer has.
        if (!watchesStale_) watches_[s.watch].version = s.teleported ? 0 : s.fromWorldVersion;
    }
    changed_.clear();
    ReportContacts();
}

// ---- contacts ----

void PhysicsWorld::Candidates(const Aabb& bounds, std::vector<Collider*>& out) {
    // Each grid lists its boxes in creation order; together they must be too.
    const auto first = static_cast<std::ptrdiff_t>(out.size());
    still_.Query(bounds, out);
    const auto middle = static_cast<std::ptrdiff_t>(out.size());
    moving_.Query(bounds, out);
    if (middle != first && middle != static_cast<std::ptrdiff_t>(out.size())) {
        // Merged through storage kept from step to step: `inplace_merge` would allocate a buffer each time.
        const auto bySerial = [](const Collider* a, const Collider* b) { return a->serial() < b->serial(); };
        merged_.clear();
        std::merge(out.begin() + first, out.begin() + middle, out.begin() + middle, out.end(),
                   std::back_inserter(merged_), bySerial);
        std::copy(merged_.begin(), merged_.end(), out.begin() + first);
    }
    for (Collider* m : mobile_)
        if (m->state_.bounds.Overlaps(bounds)) out.push_back(m);
    out.insert(out.end(), planes_.begin(), planes_.end());
}

void PhysicsWorld::FindContacts() {
    // Pairs are looked for from each collider that can report: a trigger, or one with a body.
    std::vector<std::pair<Collider*, Collider*>>& candidates = candidates_;
    candidates.clear();
    for (Collider* x : reporting_) {
        if (!x->state_.present) continue;
        scratch_.clear();
        Candidates(x->state_.bounds.Grown(kContactSkin), scratch_);
        for (Collider* y : scratch_) {
            if (y == x || !y->state_.present || &y->object() == &x->object()) continue;
            if (x->serial() < y->serial()) {
                candidates.emplace_back(x, y);
            } else {
                candidates.emplace_back(y, x);
            }
        }
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const auto& p, const auto& q) { return PairLess(p.first, p.second, q.first, q.second); });
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());

    // Two colliders that both stand as they stood when the last step looked touch as they touched then
    // (the test reads nothing else): their pair is taken over from the last step's list, found or not.
    // Both lists are sorted alike, so one walk through the old one serves the whole search.
    const bool carryOver = !reassigned_;
    reassigned_ = false;
    auto old = contacts_.begin();
    found_.clear();
    for (auto& [a, b] : candidates) {
        if (carryOver && !a->state_.changedSincePrevious && !b->state_.changedSincePrevious) {
            while (old != contacts_.end() && PairLess(old->a, old->b, a, b)) ++old;
            if (old != contacts_.end() && old->a == a && old->b == b) {
                Pair p{a, b, old->trigger};
                p.point = old->point;
                p.normal = old->normal;
                found_.push_back(p);
            }
            continue;
        }
        Pair p{a, b};
        if (Touches(*a, *b, p)) found_.push_back(p);
    }
}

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
        const float bottom = kh == ShapeKind::Box ? hi.box.bottom() : hi.capsule.feet();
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

std::vector<PhysicsWorld::Pair>::iterator PhysicsWorld::FindPair(const Collider* a, const Collider* b) {
    auto it = std::lower_bound(contacts_.begin(), contacts_.end(), std::make_pair(a, b),
                               [](const Pair& p, const std::pair<const Collider*, const Collider*>& k) {
                                   return PairLess(p.a, p.b, k.first, k.second);
                               });
    return (it != contacts_.end() && it->a == a && it->b == b) ? it : contacts_.end();
}

bool PhysicsWorld::Touching(const Collider& a, const Collider& b) const {
    const Collider* lo = a.serial() < b.serial() ? &a : &b;
    const Collider* hi = lo == &a ? &b : &a;
    return std::any_of(contacts_.begin(), contacts_.end(),
                       [&](const Pair& p) { return p.a == lo && p.b == hi; });
}

void PhysicsWorld::ReportContacts() {
    auto jumped = [](const Pair& p) { return p.a->state_.teleported || p.b->state_.teleported; };
    std::vector<Pair>& found = found_;
    std::vector<Pair>& ended = ended_;
    auto& began = began_;
    auto& stays = stays_;
    ended.clear();
    began.clear();
    stays.clear();

    // Both lists are sorted by pair: walk them together.
    auto old = contacts_.begin();
    for (Pair& now : found) {
        while (old != contacts_.end() && PairLess(old->a, old->b, now.a, now.b)) {
            if (old->announced) ended.push_back(*old);
            ++old;
        }
        const bool same = old != contacts_.end() && old->a == now.a && old->b == now.b;
        if (same && old->trigger == now.trigger && !jumped(now)) {
            now.announced = old->announced;
            stays.emplace_back(now.a, now.b);
        } else {
            if (same && old->announced) ended.push_back(*old);
            began.emplace_back(now.a, now.b);
        }
        if (same) ++old;
    }
    for (; old != contacts_.end(); ++old)
        if (old->announced) ended.push_back(*old);
    contacts_.swap(found);  // the old list's storage takes the next step's

    // Hooks may disable colliders as we go, which takes their pairs out: look each one up again.
    for (const Pair& p : ended) Send(Event::Ended, p);
    for (auto& [a, b] : began) {
        auto it = FindPair(a, b);
        if (it == contacts_.end()) continue;
        it->announced = true;
        const Pair p = *it;
        Send(Event::Began, p);
    }
    for (auto& [a, b] : stays) {
        auto it = FindPair(a, b);
        if (it == contacts_.end() || !it->announced) continue;
        const Pair p = *it;
        Send(Event::Stays, p);
    }
}

void PhysicsWorld::Send(Event e, const Pair& p) {
    auto tell = [&](Collider& self, Collider& other, Vec3 normal) {
        const Contact contact{&other.object(), &other, &self, p.point, normal};
        Object& o = self.object();
        // Index, not iterator: a hook may add components to its own object.
        for (std::size_t i = 0; i < o.components().size(); ++i) {
            Component& hearer = *o.components()[i];
            switch (e) {
                case Event::Ended:
                    p.trigger ? hearer.TriggerExited(contact) : hearer.ContactEnded(contact);
                    break;
                case Event::Began:
                    p.trigger ? hearer.TriggerEntered(contact) : hearer.ContactBegan(contact);
                    break;
                case Event::Stays:
                    p.trigger ? hearer.TriggerStays(contact) : hearer.ContactStays(contact);
                    break;
            }
        }
    };
    tell(*p.a, *p.b, p.normal);
    tell(*p.b, *p.a, -p.normal);
}

}  // namespace engine::physics
