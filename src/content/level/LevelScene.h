#pragma once
/// The scene "Level": the level machinery, loaded once on top of the hub.

#include "engine/scene/World.h"

namespace content {

void BuildLevelScene(engine::World& world);

}  // namespace content
