/*
 * Reads the rows of one level and turns them into calls on the level manager, which makes the
 * objects. GenerateLevelObjects stores the level id, sets up partitions, walls, checkpoints and
 * goal, then places energies and fittings for the opening stretch. BuildPartition later adds the
 * walls and energies of one further partition, using the stored id. Rows refer to carriers, bridge
 * groups and pads by number, so the order of rows and of calls decides what a number points at.
 */
#include "game/levels/introspection/VaveroRoZavizadedovozLevelDataOne.h"

#include "engine/physics/Colliders.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/levels/framework/HourglassTimer.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/levels/framework/LevelObjectManager.h"

namespace game {

using namespace layouts;

namespace {

// Every level of the set starts with the air wall here, behind her first step.
constexpr engine::Vec3 kFirstAirWallPosition = {21, 0.75f, 6};

engine::Vec3 V(Point p) {
    return {p.x, p.y, p.z};
}
engine::Quat Q(Angles a) {
    return engine::FromEuler(a.x, a.y, a.z);
}
// A turn about the vertical axis alone, for rows that store a single yaw instead of three angles.
engine::Quat YawTurn(float degrees) {
    return engine::FromEuler(0, degrees, 0);
}

// The carrier field does two jobs: kInPartition marks a row that hangs straight in the partition,
// and any other value is the number of the carrier that holds it.
Parent ParentFor(int partitionId, int carrier) {
    return carrier == kInPartition ? InPartition(partitionId) : OnCarrier(carrier);
}

}  // namespace

// The timer and the backend may stay null, as their users check for them. The manager and
// attributes are used unchecked, so both must be found before a level is built.
void VaveroRoZavizadedovozLevelDataOne::Created() {
    engine::Object& scripts = world().Find("Scripts");
    attributes = scripts.TryGet<Attributes>();
    levelObjectManager = scripts.TryGet<LevelObjectManager>();
    gameObjectManager = scripts.TryGet<GameObjectManager>();
    hourglassTimer = scripts.TryGet<HourglassTimer>();
    levelBackend = scripts.TryGet<LevelBackend>();
    // The building interface stands beside the layouts in the level scene.
    if (!levelObjectManager) levelObjectManager = object().TryGet<LevelObjectManager>();
}

// Looked up afresh on each call from the stored id, so no layout pointer can go stale when another
// level is chosen. Callers must handle null, which is the answer for an id outside the set.
const LevelLayout* VaveroRoZavizadedovozLevelDataOne::Selected() const {
    return FirstTenLayout(selectedLevelId);
}

void VaveroRoZavizadedovozLevelDataOne::GenerateLevelObjects(int levelId) {
    selectedLevelId = levelId;
    // Runs before the other steps because it creates the partitions that their objects are
    // parented to.
    if (const LevelLayout* level = Selected()) GenerateLevel(*level);
    // Negative rows go before positive ones here: they are the ones that make carriers, and a
    // positive row may ask to hang on a carrier by number.
    GenerateNegativeEnergy(0);
    GenerateNegativeEnergy(1);
    GeneratePositiveEnergy(0);
    GeneratePositiveEnergy(1);
    GenerateTeleportObjects();
    GenerateSimpleSwitchObjects();
    GenerateDynamicObjects();
    GenerateDirectionSignObjects();
}

void VaveroRoZavizadedovozLevelDataOne::GenerateLevel(const LevelLayout& level) {
    const Setup& setup = level.setup;
    LevelObjectManager& manager = *levelObjectManager;
    // The new limit is stored before the reset, so the timer restarts with this level's time
    // already in place. A scene without a timer skips both.
    if (hourglassTimer) {
        hourglassTimer->totalTime = setup.timeLimit;
        hourglassTimer->ResetHourglassTimer();
    }
    SetStarValues(setup.stars);
    manager.InitializePartitions(setup.partitions);
    // Position and turn are the same for the whole set; only the scale comes from the level's row.
    manager.SetAirWallObject(kFirstAirWallPosition, kNoTurn, V(setup.firstAirWall.scale));
    PlaceWalls(level, 0);
    PlaceWalls(level, 1);
    manager.GeneratePuzzleSwitchObject(
        {.position = V(setup.puzzleSwitch), .parent = InPartition(setup.puzzleSwitchPartition)});
    manager.PreparePartitions();
    // Checkpoints are appended and nothing is cleared here, so a second whole-level call would add
    // its points after those already in the list.
    for (Point checkpoint : level.checkpoints) manager.checkpoint.push_back(V(checkpoint));
    if (manager.destinationTransform) manager.destinationTransform->SetPosition(V(setup.goal));
}

// Without a backend the thresholds are dropped and the rest of the level is still built.
void VaveroRoZavizadedovozLevelDataOne::SetStarValues(const Stars& stars) {
    if (!levelBackend) return;
    levelBackend->oneStarValue = stars.one;
    levelBackend->twoStarValue = stars.two;
    levelBackend->threeStarValue = stars.three;
}

// Length is carried by the z scale and direction by the yaw. A wall of length 12 with yaw 90 gets
// scale (1, 1, 12) and its long side then lies along x. Rows of other partitions are passed over,
// so they can stand in the list in any order.
void VaveroRoZavizadedovozLevelDataOne::PlaceWalls(const LevelLayout& level, int partitionId) {
    for (const Wall& wall : level.walls) {
        if (wall.partition != partitionId) continue;
        const Placement placement = {.position = V(wall.from),
                                     .rotation = YawTurn(wall.yaw),
                                     .scale = {1, 1, wall.length},
                                     .parent = InPartition(partitionId)};
        if (wall.kind == WallKind::Plain) {
            levelObjectManager->GenerateObstacleObject(placement);
        } else {
            // Any kind other than Plain lands here, so a new wall kind would get the star variant
            // unless it is given its own branch.
            levelObjectManager->GenerateObstacleWithStarOneObject(placement);
        }
    }
}

void VaveroRoZavizadedovozLevelDataOne::BuildPartition(int partitionId) {
    LevelObjectManager& manager = *levelObjectManager;
    // Only the partition two back is parked, so the one just behind her stays in place: building 4
    // moves 2 away and leaves 3. For low ids the difference can be negative, as 1 gives -1, hence
    // the null check.
    if (engine::Transform* behind = manager.PartitionOrNull(partitionId - 2))
        behind->SetPosition(attributes->invisiblePosition);

    if (const LevelLayout* level = Selected()) {
        // The rows decide what a partition gets. Without a matching build row no walls or energies
        // are placed, though the partition is still brought in below. The loop does not stop at a
        // match, so two rows for one partition would place its walls twice.
        for (const Build& build : level->builds) {
            if (build.partition != partitionId) continue;
            PlaceWalls(*level, partitionId);
            // Positives come first here, the reverse of the whole-level order, so a positive row
            // in such a partition should not count on a carrier that the same partition's negative
            // rows make. None skips both kinds, and any value other than None and
            // PositiveThenNegative gives positives alone.
            if (build.energies != EnergyCalls::None) GeneratePositiveEnergy(partitionId);
            if (build.energies == EnergyCalls::PositiveThenNegative) GenerateNegativeEnergy(partitionId);
            if (build.airWall) {
                manager.SetAirWallObject(V(build.airWall->at), YawTurn(build.airWall->yaw),
                                         V(build.airWall->scale));
            }
        }
    }
    // Done last, so the partition is moved into place with its walls and energies already made.
    if (engine::Transform* built = manager.PartitionOrNull(partitionId))
        built->SetLocalPosition(engine::Vec3{0});
}

void VaveroRoZavizadedovozLevelDataOne::GeneratePositiveEnergy(int partitionId) {
    const LevelLayout* level = Selected();
    if (!level) return;
    for (const PositiveRow& row : level->positive) {
        if (row.partition != partitionId) continue;
        // The partition id is passed along with the carrier because it is the parent whenever the
        // row names no carrier.
        const EnergyPlacement placement = {
            .position = V(row.at), .referenceY = row.ref, .parent = ParentFor(partitionId, row.carrier)};
        switch (row.kind) {
            case PositiveKind::Small:
                levelObjectManager->GenerateSmallPositiveEnergy(placement);
                break;
            case PositiveKind::Medium:
                levelObjectManager->GenerateMediumPositiveEnergy(placement);
                break;
            case PositiveKind::Large:
                levelObjectManager->GenerateLargePositiveEnergy(placement);
                break;
        }
    }
}

void VaveroRoZavizadedovozLevelDataOne::GenerateNegativeEnergy(int partitionId) {
    const LevelLayout* level = Selected();
    if (!level) return;
    LevelObjectManager& manager = *levelObjectManager;
    // Rows run strictly in list order. A Carrier row has to stand before the Formation and Energy
    // rows that hang on it.
    for (const NegativeRow& row : level->negative) {
        if (row.partition != partitionId) continue;
        switch (row.step) {
            case NegativeStep::Carrier:
                manager.GenerateDynamicObject({.position = V(row.at),
                                               .rotation = Q(row.rot),
                                               .flags = row.flags,
                                               .parent = InPartition(partitionId)});
                break;
            case NegativeStep::Formation:
                // One row yields one small energy per offset, so a shape of eight points makes
                // eight. The offsets alone give the positions, and the row's own position is not
                // read in this case.
                for (Point offset : FormationOffsets(row.formation)) {
                    manager.GenerateSmallNegativeEnergy(
                        {.position = V(offset), .parent = OnCarrier(row.carrier)});
                }
                break;
            case NegativeStep::Energy:
                manager.GenerateSmallNegativeEnergy({.position = V(row.at),
                                                     .referenceY = row.ref,
                                                     .parent = ParentFor(partitionId, row.carrier)});
                break;
        }
    }
}

void VaveroRoZavizadedovozLevelDataOne::GenerateTeleportObjects() {
    const LevelLayout* level = Selected();
    if (!level) return;
    LevelObjectManager& manager = *levelObjectManager;
    for (const Pad& pad : level->pads) {
        manager.GenerateTeleportObject(
            {.position = V(pad.at), .rotation = YawTurn(pad.yaw), .parent = InPartition(pad.partition)});
    }
    // Runs after the loop above because the numbers index the manager's pad list, which that loop
    // fills. If the list starts empty, index 2 is the third pad row. The pad is made and then
    // switched off instead of left out, so the numbers of later pads do not shift.
    for (int index : level->padsSwitchedOff) {
        if (auto& pad = manager.teleportTransfrom.at(static_cast<std::size_t>(index)))
            pad->object().SetActive(false);
    }
}

void VaveroRoZavizadedovozLevelDataOne::GenerateSimpleSwitchObjects() {
    const LevelLayout* level = Selected();
    if (!level) return;
    for (const Switch& row : level->switches) {
        levelObjectManager->GenerateSimpleSwitchObject(
            {.position = V(row.at), .parent = InPartition(row.partition)});
    }
}

void VaveroRoZavizadedovozLevelDataOne::GenerateDynamicObjects() {
    const LevelLayout* level = Selected();
    if (!level) return;
    LevelObjectManager& manager = *levelObjectManager;
    // Remembers the newest bridge for Reshape rows. With Bridge, Reshape, Reshape, both reshapes
    // act on the same bridge; Group and TransparentWall rows leave it unchanged, and a Reshape
    // before any bridge does nothing.
    engine::Object* lastBridge = nullptr;
    for (const BridgeRow& row : level->bridges) {
        switch (row.step) {
            case BridgeStep::Group:
                manager.GenerateLightBridgeGroupObject(
                    {.position = V(row.at), .rotation = Q(row.rot), .parent = InPartition(row.partition)});
                break;
            case BridgeStep::Bridge:
            // Both kinds are built alike and differ only in becomesGroup, which is set for
            // ListedBridge alone. A bridge on a group names it by number, so that group's row must
            // come earlier.
            case BridgeStep::ListedBridge: {
                const BridgeSides sides = {row.sides.front, row.sides.left, row.sides.back, row.sides.right};
                const Parent parent =
                    row.group == kInPartition ? InPartition(row.partition) : OnBridgeGroup(row.group);
                lastBridge = &manager.GenerateLightBridgeObject(
                    {.position = V(row.at),
                     .rotation = Q(row.rot),
                     .scale = V(row.scale),
                     .sides = sides,
                     .parent = parent,
                     .becomesGroup = row.step == BridgeStep::ListedBridge});
                break;
            }
            case BridgeStep::TransparentWall:
                manager.GenerateTransparentWall({.position = V(row.at),
                                                 .rotation = Q(row.rot),
                                                 .scale = V(row.scale),
                                                 .parent = InPartition(row.partition)});
                break;
            case BridgeStep::Reshape:
                if (lastBridge) Reshape(*lastBridge, row);
                break;
        }
    }
}

// The side is looked up again for the size, as the centre alone never moves it out of its band.
void VaveroRoZavizadedovozLevelDataOne::Reshape(engine::Object& bridge, const BridgeRow& row) {
    const int side = static_cast<int>(row.side);
    // In a Reshape row the position and scale fields hold the centre and size of one side's
    // collider, not of the bridge. A side with no collider is skipped.
    if (auto* fence = LevelObjectManager::GetCollider(bridge, side)) fence->center = V(row.at);
    if (auto* fence = LevelObjectManager::GetCollider(bridge, side)) fence->size = V(row.scale);
}

void VaveroRoZavizadedovozLevelDataOne::GenerateDirectionSignObjects() {
    const LevelLayout* level = Selected();
    if (!level) return;
    // Signs are placed for the whole level at once, whatever their partition, so BuildPartition
    // never has to add them.
    for (const Sign& sign : level->signs) {
        levelObjectManager->GenerateDirectionSignObject(
            {.position = V(sign.at), .rotation = YawTurn(sign.yaw), .parent = InPartition(sign.partition)});
    }
}

}  // namespace game
