#pragma once
// Null-safe setters for the optional nodes that the flow switches on and off, shows and shrinks.

#include "engine/physics/Colliders.h"
#include "engine/scene/Object.h"

namespace game::nodes {

inline void SetScale(engine::Ref<engine::Transform>& node, float scale) {
    if (node) node->SetLocalScale(engine::Vec3{scale});
}
/// Switches the object of a transform or a widget on or off.
template <class T>
inline void SetActive(engine::Ref<T>& node, bool on) {
    if (node) node->object().SetActive(on);
}
inline void SetActive(engine::Ref<engine::Object>& object, bool on) {
    if (object) object->SetActive(on);
}
inline void SetGravity(engine::Transform& figure, bool on) {
    if (auto* body = figure.object().TryGet<engine::physics::Body>()) body->useGravity = on;
}
inline void SetFaceLayer(engine::Transform& character, int layer) {
    if (engine::Object* face = character.object().TryFind("face")) face->layer = layer;
}

}  // namespace game::nodes
