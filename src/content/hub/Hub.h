#pragma once
/// The pieces the hub scene is built from, in the order the scene builds them.

#include "engine/scene/World.h"

namespace content {

/// The world: sky, water, ground and fence, lights, the camera and its reference points, the girl, the seven
/// mirrors with their glass, particles, cameras and the banner template, the sound sources.
void BuildHubWorld(engine::World& world);

/// The screen canvas "CharacterCanvas" with every layer, panel and widget of the interface, and the world
/// canvas "WorldCanvas" that holds the mirror banner template.
void BuildCanvases(engine::World& world);

/// The object "Scripts" with the game's managers, and the game's components on the objects they belong to.
/// Runs last, so that every object the components look up already exists.
void PlaceComponents(engine::World& world);

}  // namespace content
