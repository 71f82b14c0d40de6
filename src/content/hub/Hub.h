#pragma once
/// The pieces the hub scene is built from, in the order the scene builds them.

#include "engine/scene/World.h"

namespace content {

/// The world: sky, water, ground and fence, lights, the camera and its reference points, the girl, the seven
/// mirrors with their glass, particles and cameras, the pool groups, the sound sources, and the world canvas
/// "WorldCanvas" with the banner template "MirrorBanner" (a `Group` at opacity 0 holding "BannerText").
void BuildHubWorld(engine::World& world);

/// The screen canvas "CharacterCanvas" with every layer, panel and widget of the interface; it may dress the
/// banner template that `BuildHubWorld` made, and the picture holders under "Sprites".
void BuildCanvases(engine::World& world);

/// The object "Scripts" with the game's managers, and the game's components on the objects they belong to.
/// Runs last, so that every object the components look up already exists.
void PlaceComponents(engine::World& world);

}  // namespace content
