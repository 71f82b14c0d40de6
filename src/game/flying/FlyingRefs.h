#pragma once
/// The flying world's pieces may be missing from a bare scene; a handle that was never set reads as none.

#include "engine/scene/Object.h"

namespace game {

template <class T>
T* Ptr(const engine::Ref<T>& ref) {
    return ref ? ref.get() : nullptr;
}

}  // namespace game
