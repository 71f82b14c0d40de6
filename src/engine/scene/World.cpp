#include "engine/scene/World.h"

#include <algorithm>

#include "engine/scene/Resources.h"

namespace engine {

namespace {
// Delayed calls fall due on step boundaries; this absorbs the rounding of 1/30 s sums.
constexpr double kDueSlack = 1e-7;

void CollectComponents(Object& o, std::vector<Component*>& out) {
    if (!o.activeSelf()) return;
    for (auto& c : o.components()) out.push_back(c.get());
    for (Object* ch : o.children()) CollectComponents(*ch, out);
}

void CollectAll(Object& o, std::vector<Component*>& out) {
    for (auto& c : o.components()) out.push_back(c.get());
    for (Object* ch : o.children()) CollectAll(*ch, out);
}
}  // namespace

World::World() : resources_(std::make_unique<Resources>(*this)) {}

World::~World() {
    // Tear down without life-cycle calls: the components may refer to each other in any order.
    services_.clear();
    slots_.clear();
}

// ---- objects ----

Object& World::NewObject(std::string name) {
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.object = std::make_unique<Object>(*this, ObjectId{index, slot.generation}, std::move(name));
    ++liveObjects_;
    return *slot.object;
}

Object& World::Create(std::string name, Object* parent) {
    MarkSceneChanged();
    Object& o = NewObject(std::move(name));
    if (parent) {
        o.parent_ = parent;
        o.scene_ = parent->scene_;
        o.isTemplate_ = parent->isTemplate_;
        parent->children_.push_back(&o);
    } else {
        o.scene_ =
            building() ? buildingScene_ : (loadedScenes_.empty() ? std::string() : loadedScenes_.front());
        roots_.push_back(&o);
        if (building()) builtRoots_.push_back(&o);
    }
    return o;
}

Object* World::ObjectAt(ObjectId id) const {
    if (id.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.index];
    return (s.object && s.generation == id.generation) ? s.object.get() : nullptr;
}

bool World::IsAlive(ObjectId id) const {
    return ObjectAt(id) != nullptr;
}

std::vector<Object*> World::roots() const {
    return roots_;
}

Object* World::FindFrom(const std::vector<Object*>& candidates, std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (Object* r : candidates) {
        if (r->name != first) continue;
        if (Object* hit = r->TryFind(rest)) return hit;
    }
    return nullptr;
}

Object* World::TryFind(std::string_view path) {
    return FindFrom(roots_, path);
}

Object& World::Find(std::string_view path) {
    if (Object* o = TryFind(path)) return *o;
    throw Error("no scene object '" + std::string(path) + "'");
}

Object& World::CopyTree(const Object& src, Object* parent,
                        std::vector<std::pair<const Object*, Object*>>& map) {
    Object& o = Create(src.name, parent);
    o.tag = src.tag;
    o.layer = src.layer;
    o.activeSelf_ = src.activeSelf_;
    o.isTemplate_ = false;
    o.transform_.SetLocalPosition(src.transform_.localPosition());
    o.transform_.SetLocalRotation(src.transform_.localRotation());
    o.transform_.SetLocalScale(src.transform_.localScale());
    map.emplace_back(&src, &o);
    for (auto& c : src.components_) o.Attach(c->Copy());
    for (Object* ch : src.children_) CopyTree(*ch, &o, map);
    return o;
}

Object& World::Clone(const Object& source) {
    std::vector<std::pair<const Object*, Object*>> map;
    ++buildDepth_;
    const std::string savedScene = buildingScene_;
    buildingScene_ =
        source.isTemplate_ ? (loadedScenes_.empty() ? std::string() : loadedScenes_.front()) : source.scene_;
    Object& root = CopyTree(source, nullptr, map);
    buildingScene_ = savedScene;
    --buildDepth_;
    if (building()) {
        // A clone made while a scene is being built belongs to it and starts with it.
    } else {
        builtRoots_.erase(std::remove(builtRoots_.begin(), builtRoots_.end(), &root), builtRoots_.end());
    }
    root.name = source.name + "(Clone)";
    root.transform_.SetLocalPosition(source.transform_.position());
    root.transform_.SetLocalRotation(source.transform_.rotation());

    struct TreeMap final : CloneMap {
        const std::vector<std::pair<const Object*, Object*>>& pairs;
        explicit TreeMap(const std::vector<std::pair<const Object*, Object*>>& p) : pairs(p) {}
        Object* Map(Object* original) const override {
            for (auto& [from, to] : pairs)
                if (from == original) return to;
            return original;
        }
    } mapper(map);
    for (auto& [from, to] : map)
        for (auto& c : to->components_) c->Remap(mapper);

    if (!building() && root.activeInHierarchy()) BeginLife(root);
    return root;
}

void World::Destroy(Object& object) {
    if (object.pendingDestroy_) return;
    MarkSceneChanged();
    std::function<void(Object&)> mark = [&](Object& o) {
        o.pendingDestroy_ = true;
        for (Object* c : o.children_) mark(*c);
    };
    mark(object);
    destroyQueue_.push_back(&object);
}

void World::Destroy(Component& component) {
    // Asked twice in one step (two scripts removing the same body), it still goes once: a second entry
    // would be read after the first had freed it.
    if (std::find(componentDestroyQueue_.begin(), componentDestroyQueue_.end(), &component) !=
        componentDestroyQueue_.end())
        return;
    componentDestroyQueue_.push_back(&component);
}

// ---- life cycle ----

void World::OnComponentAttached(Component& c) {
    c.sequence_ = nextSequence_++;
    auto pos = std::upper_bound(stepList_.begin(), stepList_.end(), &c, [](Component* a, Component* b) {
        return a->stepOrder != b->stepOrder ? a->stepOrder < b->stepOrder : a->sequence_ < b->sequence_;
    });
    stepList_.insert(pos, &c);
    if (building() || c.object_->isTemplate_) return;
    if (c.object_->activeInHierarchy()) {
        if (!c.created_) {
            c.created_ = true;
            c.Created();
        }
        Activate(c);
    }
}

void World::Activate(Component& c) {
    if (!c.enabled_ || c.enabledCalled_ || c.object_->pendingDestroy_) return;
    c.enabledCalled_ = true;
    c.Enabled();
    if (!c.started_) pendingStarts_.push_back(&c);
}

void World::Deactivate(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    c.Disabled();
}

void World::BeginLife(Object& root) {
    std::vector<Component*> list;
    if (root.activeInHierarchy()) CollectComponents(root, list);
    for (Component* c : list)
        if (!c->created_ && c->object_->activeInHierarchy()) {
            c->created_ = true;
            c->Created();
        }
    for (Component* c : list)
        if (c->created_ && c->object_->activeInHierarchy()) Activate(*c);
}

void World::OnActivationChanged(Object& root, bool wasActive) {
    if (building() || root.isTemplate_) return;
    const bool nowActive = root.activeInHierarchy();
    if (wasActive == nowActive) return;
    if (nowActive) {
        BeginLife(root);
    } else {
        std::vector<Component*> list;
        CollectAll(root, list);
        for (Component* c : list) Deactivate(*c);
    }
}

void World::OnComponentEnabledChanged(Component& c) {
    if (building() || c.object_->isTemplate_ || !c.created_) return;
    if (!c.object_->activeInHierarchy()) return;
    if (c.enabled_) {
        Activate(c);
    } else {
        Deactivate(c);
    }
}

void World::RunStarts() {
    std::vector<Component*> batch;
    batch.swap(pendingStarts_);
    for (Component* c : batch) {
        if (c->started_ || !c->live()) continue;
        c->started_ = true;
        c->Started();
    }
}

// ---- scenes ----

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
    sceneBuilders_[name] = std::move(builder);
}

bool World::SceneLoaded(const std::string& name) const {
    return std::find(loadedScenes_.begin(), loadedScenes_.end(), name) != loadedScenes_.end();
}

void World::BuildScene(const std::string& name) {
    auto it = sceneBuilders_.find(name);
    if (it == sceneBuilders_.end()) throw Error("no scene '" + name + "'");
    const std::string savedScene = buildingScene_;
    buildingScene_ = name;
    ++buildDepth_;
    builtRoots_.clear();
    it->second(*this);
    --buildDepth_;
    buildingScene_ = savedScene;
    loadedScenes_.push_back(name);
    std::vector<Object*> built;
    built.swap(builtRoots_);

    // Every creation of the scene, then every enable; the starts come before the next component steps.
    std::vector<Component*> list;
    for (Object* r : built)
        if (!r->pendingDestroy_) CollectComponents(*r, list);
    for (Component* c : list)
        if (!c->created_ && c->object_->activeInHierarchy()) {
            c->created_ = true;
            c->Created();
        }
    for (Component* c : list)
        if (c->created_ && c->object_->activeInHierarchy()) Activate(*c);
}

void World::LoadScene(const std::string& name) {
    BuildScene(name);
}

std::shared_ptr<SceneLoad> World::LoadSceneAdditive(const std::string& name) {
    if (!sceneBuilders_.count(name)) throw Error("no scene '" + name + "'");
    auto load = std::make_shared<SceneLoad>();
    load->scene = name;
    pendingLoads_.emplace_back(name, load);
    return load;
}

// ---- services ----

void World::AddSystem(Phase phase, std::function<void()> run) {
    systems_.emplace_back(phase, std::move(run));
}

// ---- delayed calls ----

void World::ScheduleCall(Component& owner, std::string key, double delay, double interval,
                         std::function<void()> fn) {
    calls_.push_back(Call{time_ + std::max(0.0, delay), nextCallOrder_++, frame_, &owner, std::move(key),
                          interval, std::move(fn)});
}

void World::CancelCalls(const Component& owner, const std::string* key) {
    for (Call& c : calls_)
        if (c.owner == &owner && (!key || c.key == *key)) c.cancelled = true;
}

bool World::HasPendingCall(const Component& owner, const std::string& key) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return !c.cancelled && c.owner == &owner && c.key == key; });
}

void World::RunCalls() {
    std::vector<Call*> due;
    for (Call& c : calls_)
        if (!c.cancelled && c.frameScheduled < frame_ && c.due <= time_ + kDueSlack) due.push_back(&c);
    std::sort(due.begin(), due.end(), [](const Call* a, const Call* b) {
        return a->due != b->due ? a->due < b->due : a->order < b->order;
    });
    for (Call* c : due) {
        if (c->cancelled) continue;  // cancelled by an earlier call of this step
        auto fn = c->fn;
        if (c->interval < 0) {
            c->cancelled = true;
        } else {
            c->due += std::max(c->interval, kStep);
            c->frameScheduled = frame_;
        }
        fn();
    }
    calls_.remove_if([](const Call& c) { return c.cancelled; });
}

// ---- destruction ----

void World::RemoveFromStepList(Component& c) {
    stepList_.erase(std::remove(stepList_.begin(), stepList_.end(), &c), stepList_.end());
    pendingStarts_.erase(std::remove(pendingStarts_.begin(), pendingStarts_.end(), &c), pendingStarts_.end());
    for (Call& call : calls_)
        if (call.owner == &c) call.cancelled = true;
}

void World::FreeTree(Object& o) {
    for (Object* ch : std::vector<Object*>(o.children_)) FreeTree(*ch);
    Slot& slot = slots_[o.id_.index];
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;
    freeSlots_.push_back(o.id_.index);
    --liveObjects_;
    slot.object.reset();
}

void World::FinishDestruction() {
    if (!componentDestroyQueue_.empty() || !destroyQueue_.empty()) MarkSceneChanged();
    while (!componentDestroyQueue_.empty()) {
        std::vector<Component*> batch;
        batch.swap(componentDestroyQueue_);
        for (Component* c : batch) {
            Object& o = *c->object_;
            auto it = std::find_if(o.components_.begin(), o.components_.end(),
                                   [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
            if (it == o.components_.end()) continue;
            Deactivate(*c);
            if (c->created_) c->Destroyed();
            RemoveFromStepList(*c);
            o.components_.erase(it);
        }
    }
    while (!destroyQueue_.empty()) {
        std::vector<Object*> batch;
        batch.swap(destroyQueue_);
        std::vector<ObjectId> ids;
        for (Object* o : batch) ids.push_back(o->id_);
        for (const ObjectId& id : ids) {
            Object* o = ObjectAt(id);
            if (!o) continue;  // went with an ancestor
            std::vector<Component*> list;
            CollectAll(*o, list);
            for (Component* c : list) Deactivate(*c);
            for (Component* c : list)
                if (c->created_) c->Destroyed();
            for (Component* c : list) RemoveFromStepList(*c);
            if (o->parent_) {
                o->parent_->Detach(o);
            } else {
                roots_.erase(std::remove(roots_.begin(), roots_.end(), o), roots_.end());
            }
            FreeTree(*o);
        }
    }
}

// ---- the step ----

void World::RunSystems(Phase phase) {
    // By index: a system may add another while it runs; the new one joins from the next step.
    const std::size_t count = systems_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (systems_[i].first == phase) {
            auto run = systems_[i].second;
            run();
        }
}

void World::Step() {
    ++frame_;
    time_ = static_cast<double>(frame_) * kStep;

    RunSystems(Phase::Input);

    if (!pendingLoads_.empty()) {
        auto loads = std::move(pendingLoads_);
        pendingLoads_.clear();
        for (auto& [name, load] : loads) {
            BuildScene(name);
            load->done = true;
        }
    }

    RunSystems(Phase::BeforeStarts);
    RunStarts();

    const std::vector<Component*> order = stepList_;
    bool foundStepless = false;
    for (Component* c : order) {
        if (!c->started_ || !c->live()) continue;
        c->Step();
        foundStepless = foundStepless || c->stepless_;
    }
    if (foundStepless)
        stepList_.erase(
            std::remove_if(stepList_.begin(), stepList_.end(), [](Component* c) { return c->stepless_; }),
            stepList_.end());

    RunCalls();

    RunSystems(Phase::Late);

    FinishDestruction();

    RunSystems(Phase::EndOfStep);
}

// ---- resources ----

void Resources::RegisterTemplate(const std::string& path, std::function<void(Object&)> build) {
    templateBuilders_[path] = std::move(build);
}

Object& Resources::Template(const std::string& path) {
    if (auto it = templates_.find(path); it != templates_.end()) return *it->second;
    auto bt = templateBuilders_.find(path);
    if (bt == templateBuilders_.end()) throw Error("missing resource '" + path + "'");
    const auto slash = path.rfind('/');
    ++world_.buildDepth_;
    Object& root = world_.NewObject(slash == std::string::npos ? path : path.substr(slash + 1));
    root.isTemplate_ = true;
    bt->second(root);
    --world_.buildDepth_;
    templates_[path] = &root;
    return root;
}

}  // namespace engine
