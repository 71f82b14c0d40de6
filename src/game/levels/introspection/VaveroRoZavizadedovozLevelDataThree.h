#pragma once
/// Builds levels 21-30 of the Vavero ro Zavizadedovoz from their rows (layouts/Level21.cpp ...).
///
/// The same two entry points as the other sets: the whole level at full white (`GenerateLevelObjects`),
/// then each further partition near its checkpoint (`BuildPartition`). These levels add advanced switches,
/// light-beam puzzles and extra-time hourglasses up front; a partition build may make carriers and what
/// hangs on them, let the partition's cubes fall, park empty groups and move the air wall.

#include "engine/scene/Component.h"
#include "game/levels/introspection/layouts/PlacementRows.h"

namespace game {

class Attributes;
class GameObjectManager;
class LevelObjectManager;

class VaveroRoZavizadedovozLevelDataThree final : public engine::Component {
    ENGINE_COMPONENT(VaveroRoZavizadedovozLevelDataThree)
  public:
    Attributes* attributes = nullptr;
    LevelObjectManager* levelObjectManager = nullptr;
    GameObjectManager* gameObjectManager = nullptr;

    /// The level the per-kind steps and partition builds work on: the one last asked for.
    int selectedLevelId = 0;

    /// Finds the shared components on "Scripts".
    void Created() override;

    /// The whole level: setup, partitions 0 and 1, and every pad, switch, bridge, beam puzzle and hourglass.
    /// An id outside 21-30 places nothing and leaves every list as it was.
    void GenerateLevelObjects(int levelId);
    /// Parks partition p-2, runs partition p's steps, brings p in.
    void BuildPartition(int partitionId);

    void GeneratePositiveEnergy(int partitionId);
    void GenerateNegativeEnergy(int partitionId);
    void GenerateTeleportObjects();
    void GenerateSimpleSwitchObjects();
    void GenerateAdvancedSwitchObjects();
    /// The unseen walls of the beam rooms, light bridges and their groups.
    void GenerateDynamicObjects();
    /// Emitters, mirrors, ice cubes, doors and the groups that hold them.
    void GenerateReflectionObjects();
    void GenerateExtraTimeHourglassObjects();

  private:
    const layouts::SetLayout* Selected() const;
};

}  // namespace game
