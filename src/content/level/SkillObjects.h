#pragma once
/// The objects of the immunity skill in the scene "Level": "ParticleObjectRoot/ShieldGroup" and
/// "ShieldGroupTwo" (hers and the twin's), and the motes "NegativeEnergyImmunityParticle" and
/// "NegativeEnergyImmunityParticleTwo"; all hidden below the flat until the skill is used.

#include "engine/scene/World.h"

namespace content {

void BuildSkillObjects(engine::World& world);

}  // namespace content
