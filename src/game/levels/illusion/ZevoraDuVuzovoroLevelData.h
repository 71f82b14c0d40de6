#pragma once
/// Builds the levels of the Zevora du Vuzovoro from their rows (layouts/Level01.cpp ... Level30.cpp): three
/// components on "LevelScripts", one per ten levels, that share one way of building.
///
/// The game flow asks the component of the level's ten for the whole level at full white
/// (`GenerateLevelObjects`); the level script asks it for each further partition as she reaches the
/// checkpoint before it (`BuildPartition`). Everything is placed through the level-building interface in
/// the order of the rows, so the lists the level scripts index come out the same on every play.

#include "engine/scene/Component.h"
#include "game/levels/illusion/layouts/CourseRows.h"

namespace engine {
class Object;
}

namespace game {

class Attributes;
class EnergyManager;
class GameObjectManager;
class HourglassTimer;
class LevelBackend;
class LevelObjectManager;

class ZevoraDuVuzovoroLevelData : public engine::Component {
  public:
    Attributes* attributes = nullptr;
    EnergyManager* energyManager = nullptr;
    LevelObjectManager* levelObjectManager = nullptr;
    GameObjectManager* gameObjectManager = nullptr;
    LevelBackend* levelBackend = nullptr;
    HourglassTimer* hourglassTimer = nullptr;

    /// The level the per-kind steps and partition builds work on: the one last asked for.
    int selectedLevelId = 0;

    /// Finds the shared components on "Scripts".
    void Created() override;

    /// The whole level: the recipe, the energies of partitions 0 and 1, every pad, switch, carrier and
    /// bridge. An id outside this component's ten builds nothing.
    void GenerateLevelObjects(int levelId);
    /// Parks partition p-2, places partition p's own pieces and energies, moves the air wall, brings p in.
    void BuildPartition(int partitionId);

    void GenerateNegativeEnergy(int partitionId);
    void GeneratePositiveEnergy(int partitionId);
    void GenerateTeleportObjects();
    void GenerateSimpleSwitchObjects();
    void GenerateAdvancedSwitchObjects();
    void GenerateDynamicObjects();
    /// The thresholds of the selected level; another ten's id writes nothing.
    void SetStarValues();

  protected:
    ZevoraDuVuzovoroLevelData(int firstLevel, int lastLevel)
        : firstLevel_(firstLevel), lastLevel_(lastLevel) {}

  private:
    int firstLevel_;
    int lastLevel_;
    engine::Object* lastBridge_ = nullptr;

    const course::Level* Selected() const;
    void GenerateLevel(const course::Level& level);
    void Place(std::span<const course::Piece> pieces, int partitionId);
    void Place(const course::Piece& piece);
};

/// Levels 1-10.
class ZevoraDuVuzovoroLevelDataOne final : public ZevoraDuVuzovoroLevelData {
    ENGINE_COMPONENT(ZevoraDuVuzovoroLevelDataOne)
  public:
    ZevoraDuVuzovoroLevelDataOne() : ZevoraDuVuzovoroLevelData(1, 10) {}
};

/// Levels 11-20.
class ZevoraDuVuzovoroLevelDataTwo final : public ZevoraDuVuzovoroLevelData {
    ENGINE_COMPONENT(ZevoraDuVuzovoroLevelDataTwo)
  public:
    ZevoraDuVuzovoroLevelDataTwo() : ZevoraDuVuzovoroLevelData(11, 20) {}
};

/// Levels 21-30, the levels of the vertical walls; a build ends by drawing the energies over the walls.
class ZevoraDuVuzovoroLevelDataThree final : public ZevoraDuVuzovoroLevelData {
    ENGINE_COMPONENT(ZevoraDuVuzovoroLevelDataThree)
  public:
    ZevoraDuVuzovoroLevelDataThree() : ZevoraDuVuzovoroLevelData(21, 30) {}
};

}  // namespace game
