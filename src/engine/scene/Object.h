#pragma once
/// A scene object: a name, a tag, a layer, an active flag, a transform, components and children.
///
/// Objects are owned by their `World`. Hold them through `Ref<Object>` (or `Ref<T>` for a component)
/// wherever they may be destroyed while you still look at them.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneHeap.h"
#include "engine/scene/Transform.h"

namespace engine {

class Object;
/// An object's children, kept on the scene heap beside the objects.
using ObjectList = std::vector<Object*, scene_heap::Allocator<Object*>>;

class Object {
    // What the walks of a step read of every object (activity, place in the tree, the local pose at the
    // start of the transform) comes first, so that a walk touches one or two cache lines of each object
    // rather than four; names and the rest follow.
    World& world_;
    ObjectId id_;
    bool activeSelf_ = true;
    bool pendingDestroy_ = false;
    bool isTemplate_ = false;  // lives in the resource library: no life cycle, never drawn
    Object* parent_ = nullptr;
    ObjectList children_;
    Transform transform_{*this};

  public:
    ENGINE_ON_SCENE_HEAP
    Object(World& world, ObjectId id, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    World& world() const { return world_; }
    ObjectId id() const { return id_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    /// Full path from the scene root, for messages.
    std::string path() const;

    // Activation.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool on);
    bool destroyed() const { return pendingDestroy_; }

    // Hierarchy.
    Object* parent() const { return parent_; }
    const ObjectList& children() const { return children_; }
    Object* child(std::size_t i) const { return children_.at(i); }
    std::size_t childCount() const { return children_.size(); }
    void SetSiblingIndex(std::size_t index);
    /// Keeps the world pose and appends as last child; `nullptr` makes the object a scene root.
    /// Setting the parent it already has changes nothing.
    void SetParent(Object* newParent, bool keepWorldPose = true);
    bool IsDescendantOf(const Object& ancestor) const;

    /// A descendant by relative path ("Panel/Button"), whole segments, through inactive objects.
    /// Throws an `Error` naming the path when absent.
    Object& Find(std::string_view relativePath);
    Object* TryFind(std::string_view relativePath);
    /// Depth first from this object (included): the first whose name matches. A node whose own
    /// active flag is off is passed over, but its children are still searched.
    Object* FindInTree(std::string_view childName);

    // Components.
    template <class T, class... Args>
    T& Add(Args&&... args);
    template <class T>
    T* TryGet() const;
    template <class T>
    T& Get() const;
    template <class T>
    std::vector<T*> GetAll() const;
    /// Components of type T on this object and below, depth first; inactive ones too when asked.
    template <class T>
    std::vector<T*> GetInTree(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  private:
    friend class World;
    friend class Resources;
    friend class Component;
    Component& Attach(std::unique_ptr<Component> c);
    void Detach(Object* child);
    template <class T>
    void CollectInTree(std::vector<T*>& out, bool includeInactive) const;

    std::string scene_;  // which loaded scene it belongs to
    // Last, so that it goes first: a component is destroyed while its object still has its name.
    std::vector<std::unique_ptr<Component>> components_;
};

// ---- templates ----

template <class T>
Ref<T>::Ref(T* target) {
    if (!target) return;
    const Object* owner;
    if constexpr (std::is_base_of_v<Object, T>) {
        owner = target;
    } else {
        owner = &target->object();
    }
    live_ = detail::LiveSlotsOf(owner->world());
    id_ = owner->id();
    ptr_ = target;
    name_ = owner->name;
}

template <class T>
T* CloneMap::MapComponent(T* original) const {
    if (!original) return nullptr;
    Object* mapped = Map(&original->object());
    if (mapped == &original->object()) return original;
    // Same position among the same type's components.
    auto originals = original->object().template GetAll<T>();
    auto copies = mapped->template GetAll<T>();
    for (std::size_t i = 0; i < originals.size() && i < copies.size(); ++i)
        if (originals[i] == original) return copies[i];
    return nullptr;
}

template <class T, class... Args>
T& Object::Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

namespace detail {
/// A component type that names itself and that nothing derives from: a component is one exactly when it
/// carries the type's key.
template <class T>
concept KeyedComponent = std::is_final_v<T> && std::is_same_v<typename T::NamedComponent, T>;
}  // namespace detail

template <class T>
T* Object::TryGet() const {
    if constexpr (detail::KeyedComponent<T>) {
        // A compare of two addresses where a cast would walk the class tree of every component it passes.
        for (auto& c : components_)
            if (c->typeKey() == &T::kTypeName) return static_cast<T*>(c.get());
    } else {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
T& Object::Get() const {
    if (T* t = TryGet<T>()) return *t;
    throw Error("object '" + path() + "' has no component " + std::string(T::kTypeName));
}

template <class T>
std::vector<T*> Object::GetAll() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
void Object::CollectInTree(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeSelf_) return;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto* ch : children_) ch->CollectInTree(out, includeInactive);
}

template <class T>
std::vector<T*> Object::GetInTree(bool includeInactive) const {
    std::vector<T*> out;
    CollectInTree(out, includeInactive);
    return out;
}

}  // namespace engine
