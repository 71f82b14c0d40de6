#pragma once
/// The world: every loaded scene's objects, the resource library, the clock and the fixed step.
///
/// One step (1/30 s) runs, in this order: the input systems, the scenes asked for with
/// `LoadSceneAdditive`, the systems before the starts (the widget layout), the pending starts, each live
/// component's `Step` in step order, the due delayed calls, physics and the other late systems, then the
/// destruction of what was destroyed during the step, then the end-of-step systems (particles, sound, the
/// widgets' poses for drawing).

#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

class Resources;

/// Something the world owns on behalf of a module: physics, widgets, sound, input...
class Service {
  public:
    virtual ~Service() = default;
};

/// Where a system's per-step work goes.
enum class Phase { Input, BeforeStarts, Late, EndOfStep };

/// The parts of a step, in the order they run.
enum class StepPart {
    Input,
    SceneLoads,
    BeforeStarts,
    Starts,
    Components,
    Calls,
    Late,
    Destruction,
    EndOfStep
};
inline constexpr int kStepParts = static_cast<int>(StepPart::EndOfStep) + 1;

/// Told as each part of a step ends and as each component's own step returns: how a profiler times the
/// parts of a step. The game sets none, and the world then only checks that none is set.
class StepWatch {
  public:
    virtual ~StepWatch() = default;
    virtual void PartEnded(StepPart part) = 0;
    virtual void ComponentStepped(const Component& component) = 0;
};

/// An additive scene load in progress; done after the step in which it was built and activated.
struct SceneLoad {
    std::string scene;
    bool done = false;
};

class World {
  public:
    /// The fixed simulation step: every per-step amount in the game is tuned for it.
    static constexpr double kStep = 1.0 / 30.0;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // ---- clock ----
    float dt() const { return static_cast<float>(kStep); }
    /// Seconds of game time since the world began (advances by one step each step).
    double time() const { return time_; }
    std::int64_t frame() const { return frame_; }

    // ---- objects ----
    /// A new object at the origin, under `parent` or as a root of the scene being built or the first one.
    Object& Create(std::string name, Object* parent = nullptr);
    /// Finds an object by its full path ("Canvas/Layer/Button"): whole segments under current parents,
    /// through inactive objects. Throws an `Error` that names the path when nothing matches.
    Object& Find(std::string_view path);
    Object* TryFind(std::string_view path);
    /// Roots of every loaded scene, in load order.
    std::vector<Object*> roots() const;
    /// A deep copy, parentless, named "<name>(Clone)", active if the source is. It starts after the
    /// caller has placed it (at the next step).
    Object& Clone(const Object& source);
    /// Removes the object and everything below it at the end of the step.
    void Destroy(Object& object);
    void Destroy(Component& component);
    std::size_t objectCount() const { return liveObjects_; }
    /// Moves on whenever an object is made, re-hung, reordered, shown or hidden, marked for removal or
    /// removed, or a component is added, removed, enabled or disabled: while it stands still, a walk of
    /// the scene finds what the last one found.
    std::uint64_t sceneVersion() const { return sceneVersion_; }
    void MarkSceneChanged() { ++sceneVersion_; }
    Object* ObjectAt(ObjectId id) const;
    const detail::LiveSlots& liveSlots() const { return live_; }
    /// Whether the object in `slot` (its `id().index`) still has the world pose for which its transform's
    /// `worldVersion()` gave `version`. One read from a dense table that the transforms keep (an entry is 0
    /// while its object's pose is stale), so a walk over many things finds the few that moved without
    /// touching the others. When it says no, read the transform: that brings the entry up to date.
    bool StillSince(std::uint32_t slot, std::uint64_t version) const {
        return worldVersions_[slot] == version;
    }

    // ---- scenes ----
    using SceneBuilder = std::function<void(World&)>;
    void RegisterScene(const std::string& name, SceneBuilder builder);
    /// Builds and activates a scene now (used for the first scene).
    void LoadScene(const std::string& name);
    /// Builds the scene during the next step and activates it; `done` turns true when it is in place.
    std::shared_ptr<SceneLoad> LoadSceneAdditive(const std::string& name);
    bool SceneLoaded(const std::string& name) const;
    /// The scenes in place, in the order they were built.
    const std::vector<std::string>& loadedScenes() const { return loadedScenes_; }

    // ---- resources ----
    Resources& resources() { return *resources_; }

    // ---- services and systems ----
    template <class T, class... Args>
    T& AddService(Args&&... args);
    /// Adds a service that other modules look up by an interface it implements (`TryService<Interface>`).
    template <class Interface, class T, class... Args>
    T& AddServiceAs(Args&&... args);
    /// Takes a service built elsewhere and files it under T, e.g. a concrete platform under `Platform`.
    template <class T>
    T& AdoptService(std::unique_ptr<T> service);
    template <class T>
    T* TryService() const;
    template <class T>
    T& Service() const;
    /// The first service added that is a T whatever its own type: for a service found by the interface it
    /// implements (the renderer asks for the `UiDrawSource` that the widget system is).
    template <class T>
    T* FindService() const;
    void AddSystem(Phase phase, std::function<void()> run);

    // ---- stepping ----
    void Step();
    /// At most one; null takes it away.
    void SetStepWatch(StepWatch* watch) { stepWatch_ = watch; }

    // ---- used by Component and Object ----
    void ScheduleCall(Component& owner, std::string key, double delay, double interval,
                      std::function<void()> fn);
    void CancelCalls(const Component& owner, const std::string* key);
    bool HasPendingCall(const Component& owner, const std::string& key) const;
    void OnComponentAttached(Component& c);
    void OnActivationChanged(Object& root, bool wasActive);
    void OnComponentEnabledChanged(Component& c);
    bool building() const { return buildDepth_ > 0; }

  private:
    friend class Object;
    friend class Transform;
    friend class Resources;
    struct Slot {
        std::unique_ptr<Object> object;
        std::uint32_t generation = 1;
    };
    struct Call {
        double due;
        std::uint64_t order;
        std::int64_t frameScheduled;
        Component* owner;
        std::string key;
        double interval;  // < 0: once
        std::function<void()> fn;
        bool cancelled = false;
    };

    Object& NewObject(std::string name);
    Object& CopyTree(const Object& src, Object* parent, std::vector<std::pair<const Object*, Object*>>& map);
    void BeginLife(Object& root);  // Created + Enabled for everything live below root, starts queued
    /// Every creation first, then every enable, of the components of `list` that are live.
    void CreateAndActivate(const std::vector<Component*>& list);
    void Activate(Component& c);
    void Deactivate(Component& c);
    void BuildPendingScenes();  // the ones asked for with LoadSceneAdditive
    void RunStarts();
    void StepComponents();
    void JoinSteps(Component& c);
    void RunSystems(Phase phase);
    void PartEnded(StepPart part) {
        if (stepWatch_) stepWatch_->PartEnded(part);
    }
    void RunCalls();
    void FinishDestruction();
    void FreeTree(Object& object);
    void BuildScene(const std::string& name);
    /// Takes a component that goes out of the steps, the starts to come and its delayed calls.
    void Unschedule(Component& c);
    Object* FindFrom(const ObjectList& candidates, std::string_view path) const;

    double time_ = 0.0;
    std::int64_t frame_ = 0;
    std::vector<Slot> slots_;
    detail::LiveSlots live_;  // kept beside slots_: set once a slot's object is in, cleared as it goes
    std::vector<std::uint64_t> worldVersions_;  // by slot, see StillSince
    std::vector<std::uint32_t> freeSlots_;
    std::size_t liveObjects_ = 0;
    std::uint64_t sceneVersion_ = 0;
    ObjectList roots_;
    std::vector<std::string> loadedScenes_;
    std::string buildingScene_;
    int buildDepth_ = 0;
    std::vector<Object*> builtRoots_;
    std::map<std::string, SceneBuilder> sceneBuilders_;
    std::vector<std::pair<std::string, std::shared_ptr<SceneLoad>>> pendingLoads_;

    std::uint64_t nextSequence_ = 1;
    std::vector<Component*> stepList_;  // the started ones, sorted by (stepOrder, sequence)
    std::vector<Component*> stepWalk_;  // this step's copy of it
    StepWatch* stepWatch_ = nullptr;
    std::vector<Component*> startBatch_;
    std::vector<Call*> dueCalls_;
    std::vector<Component*> pendingStarts_;
    std::list<Call> calls_;
    std::uint64_t nextCallOrder_ = 1;
    std::vector<Object*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;

    std::unique_ptr<Resources> resources_;
    std::unordered_map<std::type_index, std::unique_ptr<engine::Service>> services_;
    std::vector<std::type_index> serviceOrder_;
    // Names the services as they stand: moves on, to a number no world has had, whenever one is added and
    // when they go, so that an answer kept with it is known to hold while it stands.
    static inline std::uint64_t lastServicesStamp_ = 0;
    std::uint64_t servicesStamp_ = ++lastServicesStamp_;
    void ServicesChanged() { servicesStamp_ = ++lastServicesStamp_; }
    /// Owns `service`, found under `key` by `TryService` and in order by `FindService`.
    template <class T>
    T& FileService(std::type_index key, std::unique_ptr<T> service);
    std::deque<std::pair<Phase, std::function<void()>>> systems_;
};

// ---- templates ----

template <class T, class... Args>
T& World::AddService(Args&&... args) {
    return FileService(typeid(T), std::make_unique<T>(std::forward<Args>(args)...));
}

template <class Interface, class T, class... Args>
T& World::AddServiceAs(Args&&... args) {
    static_assert(std::is_base_of_v<Interface, T> && std::is_base_of_v<engine::Service, Interface>);
    return FileService(typeid(Interface), std::make_unique<T>(std::forward<Args>(args)...));
}

template <class T>
T& World::AdoptService(std::unique_ptr<T> service) {
    return FileService(typeid(T), std::move(service));
}

template <class T>
T& World::FileService(std::type_index key, std::unique_ptr<T> service) {
    T& ref = *service;
    services_[key] = std::move(service);
    serviceOrder_.emplace_back(key);
    ServicesChanged();
    return ref;
}

template <class T>
T* World::TryService() const {
    // A look-up by type hashes the type's name, and the same few services are asked for all over a step:
    // each type keeps its last answer with the stamp of the services it came from. Worlds run on one
    // thread, so one kept answer for each type serves them all.
    struct Kept {
        std::uint64_t stamp = 0;
        T* service = nullptr;
    };
    static Kept kept;
    if (kept.stamp == servicesStamp_) return kept.service;
    auto it = services_.find(typeid(T));
    T* found = it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    kept = {servicesStamp_, found};
    return found;
}

template <class T>
T& World::Service() const {
    if (T* s = TryService<T>()) return *s;
    throw Error(std::string("world has no service ") + typeid(T).name());
}

template <class T>
T* World::FindService() const {
    for (const std::type_index& type : serviceOrder_) {
        auto it = services_.find(type);
        if (it == services_.end()) continue;
        if (auto* s = dynamic_cast<T*>(it->second.get())) return s;
    }
    return nullptr;
}

namespace detail {
template <class T>
std::string CallKey(void (T::*method)()) {
    std::string key(typeid(T).name());
    key.push_back('#');
    key.append(reinterpret_cast<const char*>(&method), sizeof method);
    return key;
}
}  // namespace detail

template <class T>
void Component::Schedule(float delay, double interval, void (T::*method)()) {
    T* self = static_cast<T*>(this);
    world().ScheduleCall(*this, detail::CallKey(method), delay, interval,
                         [self, method] { (self->*method)(); });
}

template <class T>
void Component::After(float seconds, void (T::*method)()) {
    Schedule(seconds, -1.0, method);
}

template <class T>
void Component::Every(float firstSeconds, float intervalSeconds, void (T::*method)()) {
    Schedule(firstSeconds, intervalSeconds, method);
}

template <class T>
void Component::Cancel(void (T::*method)()) {
    const std::string key = detail::CallKey(method);
    world().CancelCalls(*this, &key);
}

template <class T>
bool Component::Pending(void (T::*method)()) const {
    return world().HasPendingCall(*this, detail::CallKey(method));
}

}  // namespace engine
