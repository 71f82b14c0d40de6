#pragma once
/// The energy pieces' templates and the skills' effects: each piece is a sprite on its root that faces
/// −z and a particle effect as its first child. Warm and round is good, dark and spiky hurts.

#include "engine/scene/World.h"

namespace content {

/// The hub's templates, parked below y −10: the small and medium positive pieces (under their pool
/// groups), "ReferenceObstacle/Line" and "AttractorParticle".
void BuildHubEnergyTemplates(engine::World& world);
/// The level scene's pool groups and templates: the large positive and the small and large negative pieces.
void BuildLevelEnergyTemplates(engine::World& world);
/// The resources the skills clone: "Particles/MysteriousProtectionParticle",
/// "Particles/EnergyTransformParticle" and "Particles/ConvertedSmallPositiveEnergy".
void RegisterEnergyResources(engine::World& world);

}  // namespace content
