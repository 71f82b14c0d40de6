#pragma once
/// The templates the main tutorial clones in the hub: "Particles/TargetPositionSign" (carrying
/// `TargetPositionSign`) and "Particles/TargetDirectionSign" (a flat arrow, pointing along local -y).

#include "engine/scene/World.h"

namespace content {

void RegisterTutorialSigns(engine::World& world);

}  // namespace content
