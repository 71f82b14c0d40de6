#pragma once
/// Places the components that move the character and the camera, play the sounds and run the hub
/// interface effects.

#include "engine/scene/World.h"

namespace content {

/// Makes sure the world steps physics (the girl's agent and capsule need it). On "Scripts" (after the
/// registries): the character controller, camera rig, mirror walks, teleport, character effects, the sound
/// players and switches, and the hub interface effects. On the joystick object: the stick with its drag
/// handler.
void PlaceCharacterComponents(engine::World& world, engine::Object& scripts);

}  // namespace content
