#pragma once
/// Safe references to scene objects and their components.
///
/// A `Ref` remembers which object it points into. Once that object is destroyed the reference tests
/// as absent, and using it throws an `Error` that names the object, instead of touching freed memory.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Error.h"

namespace engine {

class Object;
class World;

/// Identifies an object slot and the life of the object in it.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a live object
    bool operator==(const ObjectId&) const = default;
};

namespace detail {
/// The world's record of its slots: for each, the generation of the object living in it, or 0 while it is
/// empty or its object is being freed. A reference reads it inline, a load and a compare, on every use.
struct LiveSlots {
    std::vector<std::uint32_t> generations;
    bool Alive(ObjectId id) const {
        return id.index < generations.size() && generations[id.index] == id.generation;
    }
};
const LiveSlots* LiveSlotsOf(const World& world);
[[noreturn]] void ThrowDestroyed(const std::string& what);
// Out of line, so that the checks around them stay small enough to be inlined everywhere.
[[noreturn]] void ThrowNeverSet(const std::string& name);
[[noreturn]] void ThrowGone(const std::string& name);
}  // namespace detail

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target);  // defined in Object.h, where T's object is known
    Ref(T& target) : Ref(&target) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : live_(other.live_), id_(other.id_), ptr_(other.ptr_), name_(other.name_) {}

    // A set pointer always comes with its world's record (the constructor in Object.h sets both).
    bool alive() const { return ptr_ != nullptr && live_->Alive(id_); }
    explicit operator bool() const { return alive(); }

    T* get() const {
        if (!ptr_) detail::ThrowNeverSet(name_);
        if (!live_->Alive(id_)) detail::ThrowGone(name_);
        return ptr_;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    /// The pointer without any check; null once destroyed is not guaranteed. For identity tests only.
    T* raw() const { return ptr_; }

    void reset() { *this = Ref(); }
    bool operator==(const Ref& o) const { return ptr_ == o.ptr_ && id_ == o.id_; }
    bool operator==(const T* p) const { return alive() ? ptr_ == p : p == nullptr; }

  private:
    template <class U>
    friend class Ref;
    const detail::LiveSlots* live_ = nullptr;
    ObjectId id_{};
    T* ptr_ = nullptr;
    std::string name_;
};

}  // namespace engine
