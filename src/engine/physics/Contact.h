#pragma once
/// What a contact hook is told: who it touches, with which collider, where and in which direction.
///
/// Both sides of a pair hear of it, each from its own point of view: `collider` is the hearer's own
/// collider, `other` and `otherCollider` the far side, and `normal` points from the far side toward the
/// hearer. The pointers are valid during the call; keep a `Ref` to hold on to the other object.

#include "engine/math/Math.h"

namespace engine {

class Object;
namespace physics {
class Collider;
}

struct Contact {
    Object* other = nullptr;
    physics::Collider* otherCollider = nullptr;
    physics::Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0, 1, 0};
};

}  // namespace engine
