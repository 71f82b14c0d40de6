#pragma once
/// The partition build of levels 11-30: park the partition two behind, run the partition's steps in order
/// (the energy steps call back into the component's own energy methods), bring the partition in.

#include <functional>

#include "game/levels/introspection/layouts/PlacementRows.h"

namespace game {

class Attributes;
class LevelObjectManager;

using EnergyCall = std::function<void(int partitionId)>;

/// A level without a build for `partitionId` (or no level at all) only parks and brings in.
void RunPartitionBuild(LevelObjectManager& manager, Attributes& attributes, const layouts::SetLayout* level,
                       int partitionId, const EnergyCall& negative, const EnergyCall& positive);

}  // namespace game
