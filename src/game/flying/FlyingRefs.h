#pragma once
/// What the flight's files share. The flying world's pieces may be missing from a bare scene; a handle that
/// was never set reads as none.

#include "engine/scene/Object.h"

namespace game {

template <class T>
T* Ptr(const engine::Ref<T>& ref) {
    return ref ? ref.get() : nullptr;
}

/// The flight shows and hides its HUD pieces, signs and wings by their scale.
inline void ShowByScale(const engine::Ref<engine::Transform>& t, bool on) {
    if (t) t->SetLocalScale(engine::Vec3(on ? 1.0f : 0.0f));
}

/// How fast the cloud layer's waves run towards her while she flies on.
constexpr float kStreamingCloudSpeedY = -3.75f;

}  // namespace game
