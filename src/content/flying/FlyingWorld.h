#pragma once
/// The Zevire di Vuvovaz's world, built into the level scene under "FlyingSystemRoot": the sea of clouds
/// far below, the wind's cloud, the light bridge, the carousel of six wing sets, the skills' effects, and
/// the pictures and sounds the flight takes over when the level scene is wired.

#include "engine/scene/World.h"

namespace content {

void BuildFlyingWorld(engine::World& world);

}  // namespace content
