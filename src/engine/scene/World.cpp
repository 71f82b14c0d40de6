// The world's objects: creation, lookup by path, copies of templates and the requests to destroy.

#include "engine/scene/World.h"

#include <algorithm>

#include "engine/scene/Resources.h"

namespace engine {

namespace {

/// The scene that a root made outside any scene's build belongs to: the first one loaded, if any.
std::string FirstScene(const std::vector<std::string>& loaded) {
    return loaded.empty() ? std::string() : loaded.front();
}

}  // namespace

World::World() : resources_(std::make_unique<Resources>(*this)) {}

World::~World() {
    // Tear down without life-cycle calls: the components may refer to each other in any order.
    ServicesChanged();
    services_.clear();
    // In slot order, each object alive to itself while it goes and gone for the ones after it.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        delete slots_[i].object.get();
        static_cast<void>(slots_[i].object.release());  // deleted just above
        live_.generations[i] = 0;
    }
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
        live_.generations.push_back(0);
        worldVersions_.push_back(0);
    }
    Slot& slot = slots_[index];
    slot.object = std::make_unique<Object>(*this, ObjectId{index, slot.generation}, std::move(name));
    live_.generations[index] = slot.generation;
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
        o.scene_ = building() ? buildingScene_ : FirstScene(loadedScenes_);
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

std::vector<Object*> World::roots() const {
    return {roots_.begin(), roots_.end()};
}

Object* World::FindFrom(const ObjectList& candidates, std::string_view path) const {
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
    buildingScene_ = source.isTemplate_ ? FirstScene(loadedScenes_) : source.scene_;
    Object& root = CopyTree(source, nullptr, map);
    buildingScene_ = savedScene;
    --buildDepth_;
    // A clone made while a scene is being built belongs to it and starts with it; any other is placed by
    // its maker and starts on its own.
    if (!building())
        builtRoots_.erase(std::remove(builtRoots_.begin(), builtRoots_.end(), &root), builtRoots_.end());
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

}  // namespace engine
