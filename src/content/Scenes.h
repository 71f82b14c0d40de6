#pragma once
/// The game's two scenes: the hub, loaded at launch, and "Level", loaded on top of it on the first entry
/// into a mirror world and never unloaded.

#include "engine/scene/World.h"

namespace content {

/// Where the baked sprites and sounds are (the build's asset folder unless the environment says otherwise).
std::string AssetDirectory();

/// Registers the scenes and the resources they clone from, on a world that has its platform and input.
void RegisterScenes(engine::World& world);

/// The scene loaded at launch.
inline constexpr const char* kHubScene = "Hub";
inline constexpr const char* kLevelScene = "Level";

/// The ground of the studio's splash, the first thing on screen: the window shows it before the hub is built.
inline constexpr engine::Vec4 kSplashInk{0.098f, 0.157f, 0.251f, 1.0f};

}  // namespace content
