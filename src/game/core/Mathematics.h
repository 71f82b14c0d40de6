#pragma once
/// The distance measure every proximity test of the game uses: callers compare it with squared radii.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace game {

class Mathematics final : public engine::Component {
    ENGINE_COMPONENT(Mathematics)
  public:
    /// (dx² + dy²) + dz², summed in that order.
    static float SquareDistance(engine::Vec3 position1, engine::Vec3 position2) {
        const engine::Vec3 d = position1 - position2;
        return (d.x * d.x + d.y * d.y) + d.z * d.z;
    }
};

}  // namespace game
