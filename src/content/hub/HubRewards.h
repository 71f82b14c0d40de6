#pragma once
/// The resources the hub's rewards clone: "Particles/MagnetParticle" (a streak carrying `MagnetParticle`),
/// "Objects/ChristmasGift" (a gift box carrying `ChristmasGift`) and
/// "Particles/SmallPositiveEnergyFountainParticle" (a small fountain carrying `Fountain`).

#include <memory>

#include "engine/render/Image.h"
#include "engine/scene/World.h"

namespace content {

/// The light of a fountain's column, made once and shared by the main fountain and the small ones.
std::shared_ptr<engine::Image> FountainColumnLight();

void RegisterRewardResources(engine::World& world);

}  // namespace content
