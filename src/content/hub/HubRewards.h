#pragma once
/// The resources the hub's rewards clone: "Particles/MagnetParticle" (a streak carrying `MagnetParticle`),
/// "Objects/ChristmasGift" (a gift box carrying `ChristmasGift`) and
/// "Particles/SmallPositiveEnergyFountainParticle" (a small fountain carrying `Fountain`).

#include "engine/scene/World.h"

namespace content {

void RegisterRewardResources(engine::World& world);

}  // namespace content
