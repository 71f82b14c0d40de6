#pragma once
/// The bootstrap of the level scene, on its object "LevelScripts": when it starts, every object of the
/// scene exists, and it asks the game-flow director to wire the level machinery.

#include "engine/scene/Component.h"

namespace game {

class Tween;

class LevelAssetManager final : public engine::Component {
    ENGINE_COMPONENT(LevelAssetManager)
  public:
    Tween* tween = nullptr;

    void Started() override;
};

}  // namespace game
