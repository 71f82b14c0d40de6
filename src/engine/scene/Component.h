#pragma once
/// The base of every behaviour attached to a scene object.
///
/// Life cycle, for each object that is (or becomes) active: every `Created`, then every `Enabled`, then
/// every `Started` just before the first step that follows, then one `Step` per fixed step in scene order.
/// Objects that stay inactive get none of these until they are first shown. `Disabled` and `Destroyed`
/// close the cycle. Delayed calls belong to their component and die with it.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/SceneHeap.h"

namespace engine {

class Object;
class Transform;
class World;
class Component;
struct Contact;

/// Maps objects of a cloned tree to their copies, so that a copied component can point into its own copy.
class CloneMap {
  public:
    virtual ~CloneMap() = default;
    /// The copy of `original` if it lies in the cloned tree, else `original` itself.
    virtual Object* Map(Object* original) const = 0;
    template <class T>
    T* MapComponent(T* original) const;
};

/// Each concrete component names itself and knows how to copy itself for cloning.
#define ENGINE_COMPONENT(Type)                                   \
  public:                                                        \
    static constexpr const char* kTypeName = #Type;              \
    using NamedComponent = Type;                                 \
    std::unique_ptr<::engine::Component> Copy() const override { \
        return std::make_unique<Type>(*this);                    \
    }                                                            \
    const void* typeKey() const override {                       \
        return &kTypeName;                                       \
    }                                                            \
                                                                 \
  private:

class Component {
  public:
    ENGINE_ON_SCENE_HEAP
    Component() = default;
    virtual ~Component() = default;

    virtual std::unique_ptr<Component> Copy() const = 0;
    /// One address per named component type (that of its name): equal keys, the same type.
    virtual const void* typeKey() const { return nullptr; }
    /// The name its type gives itself, read through that key.
    const char* typeName() const {
        const void* key = typeKey();
        return key ? *static_cast<const char* const*>(key) : "Component";
    }
    /// After a clone, points references into the copied tree (the default keeps them as they are).
    virtual void Remap(const CloneMap&) {}

    // Life cycle. Overrides are the component's own steps.
    virtual void Created() {}
    virtual void Enabled() {}
    virtual void Started() {}
    /// The plain version marks the component as one with no steps of its own, which the world then stops
    /// calling (most components, such as renderers and widgets, have none).
    virtual void Step() { stepless_ = true; }
    virtual void Disabled() {}
    virtual void Destroyed() {}

    // Physics. Solid bodies touching, and triggers overlapped (every physics step while they overlap).
    virtual void ContactBegan(const Contact&) {}
    virtual void ContactStays(const Contact&) {}
    virtual void ContactEnded(const Contact&) {}
    virtual void TriggerEntered(const Contact&) {}
    virtual void TriggerStays(const Contact&) {}
    virtual void TriggerExited(const Contact&) {}

    Object& object() const { return *object_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    /// Enabled and on an object that is active in the hierarchy.
    bool live() const;
    /// The same, for a caller that already holds the world's scene version (the step's walk).
    bool LiveAt(std::uint64_t sceneVersion) const {
        if (!enabled_) return false;
        if (keptActiveVersion_ != sceneVersion) KeepActive(sceneVersion);
        return keptActive_;
    }

    /// Order among components for the per-step calls: lower first, then in creation order.
    int stepOrder = 0;

    /// A byte the renderer keeps here: what it found this component to be the first time it looked, as
    /// it walks every component twice a frame and a look-up by class each time showed in the step.
    mutable std::uint8_t renderRole = 0xFF;

    // Delayed calls: checked by the compiler, stacked (never merged), never run in the frame that
    // scheduled them, run in due-time order, and gone with the component.
    template <class T>
    void After(float seconds, void (T::*method)());
    template <class T>
    void Every(float firstSeconds, float intervalSeconds, void (T::*method)());
    template <class T>
    void Cancel(void (T::*method)());
    template <class T>
    bool Pending(void (T::*method)()) const;

  protected:
    Component(const Component& other) : stepOrder(other.stepOrder), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;

  private:
    friend class Object;
    friend class World;
    void KeepActive(std::uint64_t sceneVersion) const;
    /// Both kinds of delayed call: `interval` below 0 runs once.
    template <class T>
    void Schedule(float delay, double interval, void (T::*method)());
    Object* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool stepless_ = false;
    bool enabledCalled_ = false;  // whether Enabled has run without a Disabled since
    // The answer of the walk up the parents that `live` last made, and the scene version it was made at:
    // nothing it reads changes without the version moving on, and the step asks for every component.
    mutable bool keptActive_ = false;
    mutable std::uint64_t keptActiveVersion_ = ~std::uint64_t{0};
    std::uint64_t sequence_ = 0;
    int stepKey_ = 0;  // `stepOrder` as it was when the component was attached
};

}  // namespace engine
