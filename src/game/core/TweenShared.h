#pragma once
// What several of the flow's files (Tween*.cpp) share.

#include "engine/math/Math.h"

namespace engine {
class World;
}

namespace game {
class Attributes;
class Controller;
class GameObjectManager;
class LevelBackend;
}  // namespace game

namespace game::tween {

/// The delay of the flow's late steps, a moment after the step that asks for them.
inline constexpr float kLateDelay = 0.5f;
/// A panel snaps open once its scale passes this, and shut once it falls to the other.
inline constexpr float kOpenSnap = 0.875f;
inline constexpr float kShutSnap = 0.125f;

/// The draw layer of her face in the level worlds and in the hub.
inline constexpr int kFaceLayerInLevels = 0;
inline constexpr int kFaceLayerInHub = 9;

/// A pad flight in the air when the level is torn down or left: it ends here, and she is solid, visible
/// and falling again, rather than merely stopped in the air as a kinematic body.
void EndPadFlight(engine::World& world, Attributes& attributes);

/// The walking worlds' camera: her reference point is set on her, turned straight, and the camera hangs
/// under it behind and above her, looking down on her (the swipe's target turned with the point).
void MountCameraOnHer(GameObjectManager& registry, Controller& controller);

/// The goal's light column, which rises at a finish, stands at the goal again at rest, its teleport
/// emitter at full size, and the level run no longer plays its rise.
void ReturnTheGoalColumn(GameObjectManager& registry, LevelBackend* backend);

}  // namespace game::tween
