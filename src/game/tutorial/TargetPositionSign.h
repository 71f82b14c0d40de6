#pragma once
/// The main tutorial's target sign in the hub: it turns to face the camera across the flat and bobs
/// between two heights, so that a new player sees where to walk from any side.

#include "engine/scene/Component.h"

namespace game {

class GameObjectManager;

class TargetPositionSign final : public engine::Component {
    ENGINE_COMPONENT(TargetPositionSign)
  public:
    GameObjectManager* gameObjectManager = nullptr;
    /// 1 rising, -1 sinking.
    float direction = 1.0f;

    void Created() override;
    void Step() override;
};

}  // namespace game
