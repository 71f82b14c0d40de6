#pragma once
/// The physics service: one step after the components and delayed calls of every world step.
///
/// A step, in order:
///  1. navigation agents walk (and hold their figures at y 0);
///  2. every collider takes its shape from its transform; one that jumped further than a teleport
///     counts as having arrived, not as having moved through what lay between;
///  3. bodies fall, and their colliders are pushed out of boxes, each to the side it came from;
///  4. contacts are found and reported: all ends, then all begins, then all continuing contacts, each
///     pair to both sides, the older collider's object first.
///
/// Figures are upright capsules that the game moves by writing their transforms; the step only adds
/// falling and the pushes. A push slides: it never bounces and never drags along a surface, so a figure
/// stands still on a 30° ramp, mounts a lip of up to 0.45 and is stopped by one of 0.5. Moving boxes push
/// figures but never carry them; riding is done by parenting.
///
/// Everything runs in creation order and keeps no hashed containers, so a run repeats exactly.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/BroadPhase.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/NavAgent.h"
#include "engine/scene/World.h"

namespace engine::physics {

/// Which colliders a query sees.
struct QueryFilter {
    bool includeTriggers = true;
    std::uint32_t layerMask = ~0u;  // bit n set: objects of layer n are seen
};

struct RayHit {
    Collider* collider = nullptr;
    Object* object = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

class PhysicsWorld final : public Service {
  public:
    // A jump longer than this within one step is a teleport: contacts end, nothing is swept.
    static constexpr float kTeleportDistance = 3.0f;
    // Objects are parked out of play below this height.
    static constexpr float kParkedBelow = -10.0f;
    // Surfaces within this distance still touch: resting and pressing stay contacts.
    static constexpr float kContactSkin = 0.01f;
    // Steepest surface a body stands on without sliding, in degrees.
    static constexpr float kWalkableSlope = 50.0f;
    // Highest lip a figure walks up onto: a block tipped up as a ramp leaves one of about 0.4 at its side.
    static constexpr float kStepHeight = 0.45f;

    explicit PhysicsWorld(World& world) : world_(world) {}
    ~PhysicsWorld() override;

    Vec3 gravity{0, -9.81f, 0};

    /// One physics step; `Install` has the world call it in its late phase.
    void Step();

    // ---- queries: they see the shapes of the last step ----
    /// The nearest box (or ground) the ray enters within `maxDistance`; the direction need not be unit.
    bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, RayHit* hit = nullptr,
                 QueryFilter filter = {});
    std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation = Quat{1, 0, 0, 0},
                                      QueryFilter filter = {});
    std::vector<Collider*> OverlapSphere(Vec3 center, float radius, QueryFilter filter = {});

    /// Whether two colliders were in contact (or overlapping, for triggers) after the last step.
    bool Touching(const Collider& a, const Collider& b) const;
    const std::vector<Collider*>& colliders() const { return colliders_; }

    // ---- membership: called by the components themselves ----
    void Register(Collider& c);
    void Unregister(Collider& c);
    void Register(Body& b);
    void Unregister(Body& b);
    void Register(NavAgent& a);
    void Unregister(NavAgent& a);

  private:
    enum class Event { Ended, Began, Stays };
    struct Pair {
        Collider* a;  // the older of the two
        Collider* b;
        bool trigger = false;
        bool announced = false;  // its begin has been reported
        Vec3 point{0};
        Vec3 normal{0, 1, 0};  // from b toward a
    };
    /// A face of a box that a collider was pushed out through this step: it must stay on that side.
    struct SideRule {
        const Collider* self;
        const Collider* box;
        int axis;
        float sign;
    };

    /// What the walk over the colliders reads of each at every step, dense and in the order of
    /// `colliders_`: while the world's table says that its object's pose is still the one of `version`,
    /// nothing of the collider has changed and the walk passes it by without reading it or its transform.
    struct Watch {
        std::uint64_t version = 0;  // 0: look at it in full at the next walk
        std::uint32_t slot = 0;     // its object's slot in the world
        // Which of the step's lists it goes in while it stands, as the last filing found (`kKnown` set),
        // so that the filing of a collider that stands needs nothing of it.
        std::uint8_t lists = 0;
    };
    static constexpr std::uint8_t kKnown = 1, kReports = 2, kPlane = 4, kMobile = 8;

    // Shapes (PhysicsShapes.cpp).
    /// Its shape or presence was written: the pose kept as its previous one is taken again at the end
    /// of the step, and the next walk looks at it in full.
    void Changed(Collider& c);
    void RefreshShape(Collider& c);
    void RefreshAll(bool detectTeleports);
    void Rebuild();
    /// The bodies' colliders are given their bodies; done again whenever membership changes.
    void AssignBodies();

    // Bodies: their moves (PhysicsMove.cpp) and the pushes out of what they entered (PhysicsSolve.cpp).
    void MoveBodies();
    void MoveBody(Body& body);
    bool ResolveCollider(Body& body, Collider& c, std::vector<SideRule>& rules);
    bool PushOutOf(Body& body, Collider& c, Collider& other, std::vector<SideRule>& rules, Vec3* along);
    bool StepBack(Body& body, Collider& c, Vec3 arrived,
                  const std::vector<std::pair<Collider*, Vec3>>& boxes);
    void KeepSides(Body& body, const std::vector<SideRule>& rules);
    void Shift(Body& body, Vec3 by);
    /// Takes the shapes of every attached collider below a body's object, hidden ones included.
    void RefreshBranch(Body& body);
    static void ListTree(Object& object, std::vector<Collider*>& out);

    // Contacts (PhysicsWorld.cpp).
    /// Fills `found_` with this step's contacts, sorted like `contacts_`.
    void FindContacts();
    bool Touches(Collider& a, Collider& b, Pair& out) const;
    /// Tells the hooks what changed from `contacts_` to `found_`, which becomes `contacts_`.
    void ReportContacts();
    void Send(Event e, const Pair& p);
    std::vector<Pair>::iterator FindPair(const Collider* a, const Collider* b);
    void Candidates(const Aabb& bounds, std::vector<Collider*>& out);

    World& world_;
    std::uint64_t nextSerial_ = 1;
    std::vector<Collider*> colliders_;  // in creation order
    std::vector<Watch> watches_;        // one for each of `colliders_`, in the same order
    bool watchesStale_ = true;          // membership changed: `watches_` is made again at the next walk
    std::uint64_t walkedWrites_ = 0;    // the count of measure writes at the last walk
    std::uint64_t walkedScene_ = 0;     // the world's scene version at the last walk
    std::vector<Collider*> changed_;    // the colliders changed since the last step, as they changed
    std::uint64_t members_ = 0;         // counts the colliders joining and leaving
    std::vector<Body*> bodies_;
    std::vector<NavAgent*> agents_;
    std::vector<Pair> contacts_;  // sorted by the serials of (a, b)

    // Boxes without a body. Most stand still for the whole level: they are filed once in `still_`, and
    // only those that moved lately are filed again at each step, in `moving_`.
    BroadPhase still_;
    BroadPhase moving_;
    bool refile_ = true;             // `still_` is filled again at the next look
    std::uint64_t steps_ = 0;        // physics steps taken
    std::vector<Collider*> mobile_;  // capsules, and colliders of bodies
    std::vector<Collider*> planes_;
    std::vector<Collider*> reporting_;  // triggers and colliders with a body, in creation order
    bool dirty_ = true;                 // membership changed since the lists were built
    bool reassigned_ = true;            // bodies were given to colliders since the last contact search
    std::vector<Collider*> scratch_;
    std::vector<Collider*> own_;  // the colliders of the body being moved
    // The contact lists are rebuilt each step into the same storage, which only grows.
    std::vector<std::pair<Collider*, Collider*>> candidates_;
    std::vector<Pair> found_;
    std::vector<Pair> ended_;
    std::vector<std::pair<const Collider*, const Collider*>> began_, stays_;
    // Working lists of the step, kept so that a steady step allocates nothing.
    std::vector<Collider*> merged_;
    std::vector<NavAgent*> walkAgents_;
    std::vector<Body*> walkBodies_;
    std::vector<SideRule> rules_;
    std::vector<Collider*> near_;
    std::vector<std::pair<Collider*, Vec3>> sideways_;
    std::vector<Collider*> queryScratch_;  // the candidates of a raycast or an overlap query
};

/// Adds the physics service to the world and runs its step in the late phase of each world step.
/// Colliders, bodies and agents already live join at once; later ones join when they are enabled.
PhysicsWorld& Install(World& world);

}  // namespace engine::physics
