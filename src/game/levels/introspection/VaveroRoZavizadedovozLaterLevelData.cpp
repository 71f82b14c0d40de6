/*
 * Turns one level's rows into placed objects for whichever set of ten the lookup handed to the
 * constructor covers. Created gathers the shared components, and GenerateLevelObjects records the
 * level id before doing anything else. The other steps hold no layout of their own: they ask
 * Selected again for the rows of that id, then hand them to a short-lived RowPlacer.
 * BuildPartition works from the same id later in play, so a whole-level call has to come first.
 */
#include "game/levels/introspection/VaveroRoZavizadedovozLaterLevelData.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/hub/EnergyManager.h"
#include "game/levels/framework/HourglassTimer.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/levels/framework/LevelObjectManager.h"
#include "game/levels/introspection/PartitionSteps.h"
#include "game/levels/introspection/layouts/RowPlacer.h"

namespace game {

using namespace layouts;

void VaveroRoZavizadedovozLaterLevelData::Created() {
    engine::Object* found = world().TryFind("Scripts");
    if (!found) return;  // a level scene built without the hub has nothing to find
    // If this point is not reached, the component pointers keep their null defaults, so no level
    // that has a layout can be built.
    engine::Object& scripts = *found;
    attributes = scripts.TryGet<Attributes>();
    energyManager = scripts.TryGet<EnergyManager>();
    levelObjectManager = scripts.TryGet<LevelObjectManager>();
    gameObjectManager = scripts.TryGet<GameObjectManager>();
    hourglassTimer = scripts.TryGet<HourglassTimer>();
    levelBackend = scripts.TryGet<LevelBackend>();
}

void VaveroRoZavizadedovozLaterLevelData::GenerateLevelObjects(int levelId) {
    // Stored first, because Selected reads it both here and in the steps below. With an id the
    // lookup does not know, those steps return before touching the manager or attributes.
    selectedLevelId = levelId;
    if (const SetLayout* level = Selected()) {
        SetTimeAndStars(hourglassTimer, levelBackend, level->setup);
        RowPlacer(*levelObjectManager, *attributes).SetUpLevel(*level);
    }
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

void VaveroRoZavizadedovozLaterLevelData::BuildPartition(int partitionId) {
    // Both references are formed before the layout is looked at, so the manager and attributes
    // must be present even when Selected gives null. The two callbacks let the build's step list
    // run the energies at their own place among the other steps.
    RunPartitionBuild(
        *levelObjectManager, *attributes, Selected(), partitionId,
        [this](int p) { GenerateNegativeEnergy(p); }, [this](int p) { GeneratePositiveEnergy(p); });
}

void VaveroRoZavizadedovozLaterLevelData::GeneratePositiveEnergy(int partitionId) {
    if (const SetLayout* level = Selected())
        RowPlacer(*levelObjectManager, *attributes).PlaceEnergies(level->positive, partitionId);
}

void VaveroRoZavizadedovozLaterLevelData::GenerateNegativeEnergy(int partitionId) {
    if (const SetLayout* level = Selected())
        RowPlacer(*levelObjectManager, *attributes).PlaceEnergies(level->negative, partitionId);
}

// The argument names a member of SetLayout, not a list: Place(&SetLayout::pads) reads level->pads
// from whichever level is selected at the time of the call.
void VaveroRoZavizadedovozLaterLevelData::Place(std::span<const Row> SetLayout::*rows) {
    if (const SetLayout* level = Selected()) RowPlacer(*levelObjectManager, *attributes).Place(level->*rows);
}

void VaveroRoZavizadedovozLaterLevelData::GenerateTeleportObjects() {
    Place(&SetLayout::pads);
}
void VaveroRoZavizadedovozLaterLevelData::GenerateSimpleSwitchObjects() {
    Place(&SetLayout::switches);
}
void VaveroRoZavizadedovozLaterLevelData::GenerateAdvancedSwitchObjects() {
    Place(&SetLayout::advancedSwitches);
}
void VaveroRoZavizadedovozLaterLevelData::GenerateDynamicObjects() {
    Place(&SetLayout::dynamic);
}
void VaveroRoZavizadedovozLaterLevelData::GenerateReflectionObjects() {
    Place(&SetLayout::reflection);
}
void VaveroRoZavizadedovozLaterLevelData::GenerateExtraTimeHourglassObjects() {
    Place(&SetLayout::hourglasses);
}

}  // namespace game
