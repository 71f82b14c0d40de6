#pragma once
/// Builds levels 11-20 of the Vavero ro Zavizadedovoz from their rows (layouts/Level11.cpp ...).
///
/// As with the first ten, the game flow asks for a whole level once, at full white (`GenerateLevelObjects`),
/// and the level script asks for each further partition as she nears its checkpoint (`BuildPartition`).
/// Here a partition build may also make carriers, organ obstacles and walls, and its energies may come
/// before, between or after them: each build is a list of steps run in order, so the carrier list comes
/// out the same on every play.

#include "engine/scene/Component.h"
#include "game/levels/introspection/layouts/PlacementRows.h"

namespace game {

class Attributes;
class EnergyManager;
class GameObjectManager;
class LevelObjectManager;

class VaveroRoZavizadedovozLevelDataTwo final : public engine::Component {
    ENGINE_COMPONENT(VaveroRoZavizadedovozLevelDataTwo)
  public:
    Attributes* attributes = nullptr;
    EnergyManager* energyManager =
        nullptr;  // kept for the set's scripts; the layouts place through the manager
    LevelObjectManager* levelObjectManager = nullptr;
    GameObjectManager* gameObjectManager = nullptr;

    /// The level the per-kind steps and partition builds work on: the one last asked for.
    int selectedLevelId = 0;

    /// Finds the shared components on "Scripts".
    void Created() override;

    /// The whole level: setup, partitions 0 and 1, and every pad, switch, bridge and up-front carrier. An
    /// id outside 11-20 places nothing and leaves every list as it was.
    void GenerateLevelObjects(int levelId);
    /// Parks partition p-2, runs partition p's steps, brings p in.
    void BuildPartition(int partitionId);

    void GeneratePositiveEnergy(int partitionId);
    void GenerateNegativeEnergy(int partitionId);
    void GenerateTeleportObjects();
    void GenerateSimpleSwitchObjects();
    /// Light bridges and their groups, the carriers made up front with what they hold, and walls.
    void GenerateDynamicObjects();

  private:
    const layouts::SetLayout* Selected() const;
};

}  // namespace game
