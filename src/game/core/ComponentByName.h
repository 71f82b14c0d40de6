#pragma once
/// Finds a component on an object by its type name, with a plain cast: unlike a checked cast this needs no
/// run-time type data of the class, only its name.

#include <cstring>

#include "engine/scene/Object.h"

namespace game {

template <class T>
T* ComponentByName(const engine::Object& object) {
    for (const auto& component : object.components())
        if (std::strcmp(component->TypeName(), T::kTypeName) == 0) return static_cast<T*>(component.get());
    return nullptr;
}

}  // namespace game
