/*
 * Places the rows that ThirdTenLayout returns for the selected id, going through a RowPlacer made
 * afresh for each step. GenerateLevelObjects stores the id, sets the level up and then runs the
 * steps one kind at a time, with energies for partitions 0 and 1 only. BuildPartition handles a
 * later partition from the same stored id. The manager and attributes found in Created are shared
 * by all of this and must be present before a level with a layout is built.
 */
#include "game/levels/introspection/VaveroRoZavizadedovozLevelDataThree.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/levels/framework/LevelObjectManager.h"
#include "game/levels/introspection/PartitionSteps.h"
#include "game/levels/introspection/layouts/RowPlacer.h"

namespace game {

using namespace layouts;

// TryFind lets the scene run without "Scripts"; in that case nothing is assigned here.
void VaveroRoZavizadedovozLevelDataThree::Created() {
    engine::Object* found = world().TryFind("Scripts");
    if (!found) return;  // a level scene built without the hub has nothing to find
    engine::Object& scripts = *found;
    attributes = scripts.TryGet<Attributes>();
    levelObjectManager = scripts.TryGet<LevelObjectManager>();
    gameObjectManager = scripts.TryGet<GameObjectManager>();
}

// The one place that ties this code to its ten levels. An id outside them gives null, which turns
// the placing steps into no-ops.
const SetLayout* VaveroRoZavizadedovozLevelDataThree::Selected() const {
    return ThirdTenLayout(selectedLevelId);
}

void VaveroRoZavizadedovozLevelDataThree::GenerateLevelObjects(int levelId) {
    selectedLevelId = levelId;
    // Set-up comes before any placing, since the energies that follow are placed by partition id.
    if (const SetLayout* level = Selected()) RowPlacer(*levelObjectManager, *attributes).SetUpLevel(*level);
    // The energies of the first two partitions are placed here and those of later ones are left to
    // BuildPartition, while pads, switches and the other kinds below are placed for the whole
    // level.
    GenerateNegativeEnergy(0);
    GenerateNegativeEnergy(1);
    GeneratePositiveEnergy(0);
    GeneratePositiveEnergy(1);
    GenerateTeleportObjects();
    GenerateSimpleSwitchObjects();
    GenerateAdvancedSwitchObjects();
    GenerateDynamicObjects();
    GenerateReflectionObjects();
    GenerateExtraTimeHourglassObjects();
}

// Selected may pass null on to the build, but the manager and attributes are dereferenced
// regardless. The callbacks return to this object's own energy methods, so those rows are picked
// in the same way as in the whole-level build.
void VaveroRoZavizadedovozLevelDataThree::BuildPartition(int partitionId) {
    RunPartitionBuild(
        *levelObjectManager, *attributes, Selected(), partitionId,
        [this](int p) { GenerateNegativeEnergy(p); }, [this](int p) { GeneratePositiveEnergy(p); });
}

void VaveroRoZavizadedovozLevelDataThree::GeneratePositiveEnergy(int partitionId) {
    if (const SetLayout* level = Selected())
        RowPlacer(*levelObjectManager, *attributes).PlaceEnergies(level->positive, partitionId);
}

void VaveroRoZavizadedovozLevelDataThree::GenerateNegativeEnergy(int partitionId) {
    if (const SetLayout* level = Selected())
        RowPlacer(*levelObjectManager, *attributes).PlaceEnergies(level->negative, partitionId);
}

void VaveroRoZavizadedovozLevelDataThree::GenerateTeleportObjects() {
    if (const SetLayout* level = Selected()) RowPlacer(*levelObjectManager, *attributes).Place(level->pads);
}

void VaveroRoZavizadedovozLevelDataThree::GenerateSimpleSwitchObjects() {
    if (const SetLayout* level = Selected())
        RowPlacer(*levelObjectManager, *attributes).Place(level->switches);
}

void VaveroRoZavizadedovozLevelDataThree::GenerateDynamicObjects() {
    if (const SetLayout* level = Selected())
        RowPlacer(*levelObjectManager, *attributes).Place(level->dynamic);
}

// Kept apart from the simple switches because the rows come from a separate list of the layout.
void VaveroRoZavizadedovozLevelDataThree::GenerateAdvancedSwitchObjects() {
    if (const SetLayout* level = Selected())
        RowPlacer(*levelObjectManager, *attributes).Place(level->advancedSwitches);
}

void VaveroRoZavizadedovozLevelDataThree::GenerateReflectionObjects() {
    if (const SetLayout* level = Selected())
        RowPlacer(*levelObjectManager, *attributes).Place(level->reflection);
}

void VaveroRoZavizadedovozLevelDataThree::GenerateExtraTimeHourglassObjects() {
    if (const SetLayout* level = Selected())
        RowPlacer(*levelObjectManager, *attributes).Place(level->hourglasses);
}

}  // namespace game
