#pragma once
/// Builds levels 1-10 of the Vavero ro Zavizadedovoz from their rows (layouts/Level01.cpp ...).
///
/// The game flow asks for a whole level once, at full white (`GenerateLevelObjects`); the level script
/// then asks for each further partition as she nears its checkpoint (`BuildPartition`). Everything is placed
/// through the level-building interface, in the order of the rows, so the lists that the level scripts
/// index come out the same on every play. The component keeps nothing of a level but which one it built.

#include "engine/scene/Component.h"
#include "game/levels/introspection/layouts/LayoutRows.h"

namespace engine {
class Object;
}

namespace game {

class Attributes;
class GameObjectManager;
class HourglassTimer;
class LevelBackend;
class LevelObjectManager;

class VaveroRoZavizadedovozLevelDataOne final : public engine::Component {
    ENGINE_COMPONENT(VaveroRoZavizadedovozLevelDataOne)
  public:
    Attributes* attributes = nullptr;
    LevelObjectManager* levelObjectManager = nullptr;
    GameObjectManager* gameObjectManager = nullptr;
    HourglassTimer* hourglassTimer = nullptr;
    LevelBackend* levelBackend = nullptr;

    /// The level the per-kind steps and partition builds work on: the one last asked for.
    int selectedLevelId = 0;

    /// Finds the shared components on "Scripts".
    void Created() override;

    /// The whole level: setup, partitions 0 and 1, and every pad, switch, bridge and sign. An id outside
    /// 1-10 places nothing and leaves every list as it was.
    void GenerateLevelObjects(int levelId);
    /// Parks partition p-2, places partition p's walls and energies, moves the air wall, brings p in.
    void BuildPartition(int partitionId);

    void GeneratePositiveEnergy(int partitionId);
    void GenerateNegativeEnergy(int partitionId);
    void GenerateTeleportObjects();
    void GenerateSimpleSwitchObjects();
    /// Light bridge groups, light bridges and the one transparent wall of level 1.
    void GenerateDynamicObjects();
    void GenerateDirectionSignObjects();
    /// The level's star thresholds into the run controller.
    void SetStarValues(const layouts::Stars& stars);

  private:
    const layouts::LevelLayout* Selected() const;
    void GenerateLevel(const layouts::LevelLayout& level);
    void PlaceWalls(const layouts::LevelLayout& level, int partitionId);
    void Reshape(engine::Object& bridge, const layouts::BridgeRow& row);
};

}  // namespace game
