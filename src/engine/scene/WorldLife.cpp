// The life cycle of components as objects come, switch on and off and go, and the building of scenes.

#include <algorithm>

#include "engine/scene/World.h"

namespace engine {

namespace {
/// The components of `o` and of everything below it, but not of inactive objects or below them.
void CollectActiveComponents(Object& o, std::vector<Component*>& out) {
    if (!o.activeSelf()) return;
    for (auto& c : o.components()) out.push_back(c.get());
    for (Object* ch : o.children()) CollectActiveComponents(*ch, out);
}

/// The components of `o` and of everything below it, active or not.
void CollectAllComponents(Object& o, std::vector<Component*>& out) {
    for (auto& c : o.components()) out.push_back(c.get());
    for (Object* ch : o.children()) CollectAllComponents(*ch, out);
}
}  // namespace

// ---- life cycle ----

void World::OnComponentAttached(Component& c) {
    c.sequence_ = nextSequence_++;
    // Its place among the steps is fixed now; it joins them when it starts (see `JoinSteps`).
    c.stepKey_ = c.stepOrder;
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
    if (root.activeInHierarchy()) CollectActiveComponents(root, list);
    CreateAndActivate(list);
}

void World::CreateAndActivate(const std::vector<Component*>& list) {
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
        CollectAllComponents(root, list);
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
    // Both lists keep their storage: the batch of this step lends its own to the starts of the next.
    std::vector<Component*>& batch = startBatch_;
    batch.clear();
    batch.swap(pendingStarts_);
    for (Component* c : batch) {
        if (c->started_ || !c->live()) continue;
        c->started_ = true;
        JoinSteps(*c);
        c->Started();
    }
}

void World::JoinSteps(Component& c) {
    // Only started components are stepped, so only they are listed: the many that wait unstarted on
    // hidden objects (pools, panels never shown) cost the step nothing.
    auto pos = std::upper_bound(stepList_.begin(), stepList_.end(), &c, [](Component* a, Component* b) {
        return a->stepKey_ != b->stepKey_ ? a->stepKey_ < b->stepKey_ : a->sequence_ < b->sequence_;
    });
    stepList_.insert(pos, &c);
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
        if (!r->pendingDestroy_) CollectActiveComponents(*r, list);
    CreateAndActivate(list);
}

void World::LoadScene(const std::string& name) {
    BuildScene(name);
}

std::shared_ptr<SceneLoad> World::LoadSceneAdditive(const std::string& name) {
    if (!sceneBuilders_.contains(name)) throw Error("no scene '" + name + "'");
    auto load = std::make_shared<SceneLoad>();
    load->scene = name;
    pendingLoads_.emplace_back(name, load);
    return load;
}

// ---- destruction ----

void World::Unschedule(Component& c) {
    stepList_.erase(std::remove(stepList_.begin(), stepList_.end(), &c), stepList_.end());
    pendingStarts_.erase(std::remove(pendingStarts_.begin(), pendingStarts_.end(), &c), pendingStarts_.end());
    for (Call& call : calls_)
        if (call.owner == &c) call.cancelled = true;
}

void World::FreeTree(Object& o) {
    for (Object* ch : ObjectList(o.children_)) FreeTree(*ch);
    Slot& slot = slots_[o.id_.index];
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;
    live_.generations[o.id_.index] = 0;
    worldVersions_[o.id_.index] = 0;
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
            Unschedule(*c);
            o.components_.erase(it);
        }
    }
    while (!destroyQueue_.empty()) {
        std::vector<Object*> batch;
        batch.swap(destroyQueue_);
        std::vector<ObjectId> ids;
        ids.reserve(batch.size());
        for (Object* o : batch) ids.push_back(o->id_);
        for (const ObjectId& id : ids) {
            Object* o = ObjectAt(id);
            if (!o) continue;  // went with an ancestor
            std::vector<Component*> list;
            CollectAllComponents(*o, list);
            for (Component* c : list) Deactivate(*c);
            for (Component* c : list)
                if (c->created_) c->Destroyed();
            for (Component* c : list) Unschedule(*c);
            if (o->parent_) {
                o->parent_->Detach(o);
            } else {
                roots_.erase(std::remove(roots_.begin(), roots_.end(), o), roots_.end());
            }
            FreeTree(*o);
        }
    }
}

}  // namespace engine
