#pragma once
/// One negative-energy formation of a flying course: its scene object, its sub-objects, the movement
/// flags and values its movement keeps between frames, and where the course loop stands with it.

#include <functional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Object.h"

namespace game {

struct NegativeEnergyAIObject {
    int type = 0;
    engine::Ref<engine::Transform> transform;
    std::vector<engine::Ref<engine::Transform>> subTransform;
    std::vector<bool> booleanAttribute;
    std::vector<float> floatAttribute;
    std::vector<engine::Vec3> vectorAttribute;
    bool filled = false;
    bool swappable = false;
    bool recycled = false;
    std::function<void(int)> energyMovement;
};

}  // namespace game
