#pragma once
/// Builds levels 11-30 of the Vavero ro Zavizadedovoz from their rows (layouts/Level11.cpp ... Level30.cpp):
/// two components on "LevelScripts", one per ten levels, that share this one way of building.
///
/// As with the first ten, the game flow asks for a whole level once, at full white (`GenerateLevelObjects`),
/// and the level script asks for each further partition as she nears its checkpoint (`BuildPartition`).
/// A partition build may also make carriers, organ obstacles and walls, let the partition's cubes fall,
/// park empty groups and move the air wall, and its energies may come before, between or after them: each
/// build is a list of steps run in order, so the lists the scripts index come out the same on every play.

#include <span>

#include "engine/scene/Component.h"
#include "game/levels/introspection/layouts/PlacementRows.h"

namespace game {

class Attributes;
class EnergyManager;
class GameObjectManager;
class HourglassTimer;
class LevelBackend;
class LevelObjectManager;

class VaveroRoZavizadedovozLaterLevelData : public engine::Component {
  public:
    Attributes* attributes = nullptr;
    EnergyManager* energyManager = nullptr;  // for the scripts; the layouts place through the manager
    LevelObjectManager* levelObjectManager = nullptr;
    GameObjectManager* gameObjectManager = nullptr;
    HourglassTimer* hourglassTimer = nullptr;
    LevelBackend* levelBackend = nullptr;

    /// The level the per-kind steps and partition builds work on: the one last asked for.
    int selectedLevelId = 0;

    /// Finds the shared components on "Scripts".
    void Created() override;

    /// The whole level: setup, partitions 0 and 1, and every pad, switch, bridge, up-front carrier, beam
    /// puzzle and hourglass. An id outside this component's ten places nothing and leaves every list as
    /// it was.
    void GenerateLevelObjects(int levelId);
    /// Parks partition p-2, runs partition p's steps, brings p in.
    void BuildPartition(int partitionId);

    void GeneratePositiveEnergy(int partitionId);
    void GenerateNegativeEnergy(int partitionId);
    void GenerateTeleportObjects();
    void GenerateSimpleSwitchObjects();
    void GenerateAdvancedSwitchObjects();
    /// Light bridges and their groups, the carriers made up front with what they hold, the unseen walls of
    /// the beam rooms.
    void GenerateDynamicObjects();
    /// Emitters, mirrors, ice cubes, doors and the groups that hold them.
    void GenerateReflectionObjects();
    void GenerateExtraTimeHourglassObjects();

  protected:
    using Lookup = const layouts::SetLayout* (*)(int levelId);
    explicit VaveroRoZavizadedovozLaterLevelData(Lookup lookup) : lookup_(lookup) {}

  private:
    Lookup lookup_;

    const layouts::SetLayout* Selected() const { return lookup_(selectedLevelId); }
    /// One list of the selected level's rows; nothing when the level is not of this ten.
    void Place(std::span<const layouts::Row> layouts::SetLayout::*rows);
};

/// Levels 11-20 (layouts/Level11.cpp ...).
class VaveroRoZavizadedovozLevelDataTwo final : public VaveroRoZavizadedovozLaterLevelData {
    ENGINE_COMPONENT(VaveroRoZavizadedovozLevelDataTwo)
  public:
    VaveroRoZavizadedovozLevelDataTwo() : VaveroRoZavizadedovozLaterLevelData(&layouts::SecondTenLayout) {}
};

/// Levels 21-30 (layouts/Level21.cpp ...): these add advanced switches, light-beam puzzles and extra-time
/// hourglasses up front.
class VaveroRoZavizadedovozLevelDataThree final : public VaveroRoZavizadedovozLaterLevelData {
    ENGINE_COMPONENT(VaveroRoZavizadedovozLevelDataThree)
  public:
    VaveroRoZavizadedovozLevelDataThree() : VaveroRoZavizadedovozLaterLevelData(&layouts::ThirdTenLayout) {}
};

}  // namespace game
