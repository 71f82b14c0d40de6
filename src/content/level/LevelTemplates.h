#pragma once
/// What the walking levels are built from.
///
/// `RegisterLevelTemplates` files the templates that the level-building interface clones by resource path
/// ("Particles/Teleport", "Objects/RedReflectionMirror"...). `BuildLevelPools` creates, in the scene being
/// built, the pool groups with the one template each group's pool is filled from, and the roots a level
/// hangs on ("PartitionObjectRoot", "OtherLevelObjects/…", "ReferenceObstacle/Line"...). Both are called
/// while the scene "Level" is built.
///
/// Sizes are part of the rules: rails are thin bars at walking height that she cannot cross, obstacles
/// are unit cubes, doors 10 × 10 plates, ice cubes 2 on a side, the beam a sphere of radius 0.25.

namespace engine {
class World;
}

namespace content {

void RegisterLevelTemplates(engine::World& world);
void BuildLevelPools(engine::World& world);

}  // namespace content
