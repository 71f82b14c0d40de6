/*
 * Places the rows that SecondTenLayout returns for the selected id, with the same split between a
 * whole-level build and later partition builds. The stored id links the two: GenerateLevelObjects
 * writes it, and the other steps look their rows up through it. The whole-level build ends with
 * the dynamic objects, so layout lists other than energies, pads, switches and dynamic rows are
 * not placed by the steps here.
 */
#include "game/levels/introspection/VaveroRoZavizadedovozLevelDataTwo.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/hub/EnergyManager.h"
#include "game/levels/framework/LevelObjectManager.h"
#include "game/levels/introspection/PartitionSteps.h"
#include "game/levels/introspection/layouts/RowPlacer.h"

namespace game {

using namespace layouts;

// The components are looked up once and kept as plain pointers, so the objects on "Scripts" must
// outlive their use here.
void VaveroRoZavizadedovozLevelDataTwo::Created() {
    engine::Object* found = world().TryFind("Scripts");
    if (!found) return;  // a level scene built without the hub has nothing to find
    engine::Object& scripts = *found;
    attributes = scripts.TryGet<Attributes>();
    energyManager = scripts.TryGet<EnergyManager>();
    levelObjectManager = scripts.TryGet<LevelObjectManager>();
    gameObjectManager = scripts.TryGet<GameObjectManager>();
}

// Null for an id outside this ten; callers that place rows test for it before touching the
// manager.
const SetLayout* VaveroRoZavizadedovozLevelDataTwo::Selected() const {
    return SecondTenLayout(selectedLevelId);
}

void VaveroRoZavizadedovozLevelDataTwo::GenerateLevelObjects(int levelId) {
    selectedLevelId = levelId;
    if (const SetLayout* level = Selected()) RowPlacer(*levelObjectManager, *attributes).SetUpLevel(*level);
    // Negatives of both partitions go in before any positives. Keep this order, as it fixes the
    // sequence in which the manager is asked to make objects.
    GenerateNegativeEnergy(0);
    GenerateNegativeEnergy(1);
    GeneratePositiveEnergy(0);
    GeneratePositiveEnergy(1);
    GenerateTeleportObjects();
    GenerateSimpleSwitchObjects();
    GenerateDynamicObjects();
}

// Takes the level from the last GenerateLevelObjects call, so it must not run before one. The
// energy callbacks are given a partition id by the step that calls them.
void VaveroRoZavizadedovozLevelDataTwo::BuildPartition(int partitionId) {
    RunPartitionBuild(
        *levelObjectManager, *attributes, Selected(), partitionId,
        [this](int p) { GenerateNegativeEnergy(p); }, [this](int p) { GeneratePositiveEnergy(p); });
}

void VaveroRoZavizadedovozLevelDataTwo::GeneratePositiveEnergy(int partitionId) {
    if (const SetLayout* level = Selected())
        RowPlacer(*levelObjectManager, *attributes).PlaceEnergies(level->positive, partitionId);
}

void VaveroRoZavizadedovozLevelDataTwo::GenerateNegativeEnergy(int partitionId) {
    if (const SetLayout* level = Selected())
        RowPlacer(*levelObjectManager, *attributes).PlaceEnergies(level->negative, partitionId);
}

void VaveroRoZavizadedovozLevelDataTwo::GenerateTeleportObjects() {
    if (const SetLayout* level = Selected()) RowPlacer(*levelObjectManager, *attributes).Place(level->pads);
}

void VaveroRoZavizadedovozLevelDataTwo::GenerateSimpleSwitchObjects() {
    if (const SetLayout* level = Selected())
        RowPlacer(*levelObjectManager, *attributes).Place(level->switches);
}

// One call places the dynamic rows of the whole list, with no partition filter, unlike the energy
// methods above.
void VaveroRoZavizadedovozLevelDataTwo::GenerateDynamicObjects() {
    if (const SetLayout* level = Selected())
        RowPlacer(*levelObjectManager, *attributes).Place(level->dynamic);
}

}  // namespace game
