/*
 * Turns the constant rows of a level layout into calls on the level manager, one row at a time and
 * from top to bottom. SetUpLevel does the opening work in a fixed order, and the other lists go
 * through Place or, filtered by partition, through PlaceEnergies. Both end in a single switch that
 * picks the manager call for the row's step. Later rows refer to earlier pieces by their index in
 * the manager's lists, so the order of rows and of lists matters. The one thing remembered between
 * rows is the last bridge made, which a reshaping step then works on.
 */
#include "game/levels/introspection/layouts/RowPlacer.h"

#include "engine/physics/Colliders.h"
#include "engine/scene/Object.h"
#include "game/core/Attributes.h"
#include "game/levels/framework/LevelObjectManager.h"

namespace game::layouts {

namespace {

// Every level starts with the air wall here, behind her first step.
constexpr engine::Vec3 kFirstAirWallPosition = {21, 0.75f, 6};

engine::Vec3 V(Point p) {
    return {p.x, p.y, p.z};
}
// Angles pass through unconverted, in the degrees the rows are written in.
engine::Quat Q(Angles a) {
    return engine::FromEuler(a.x, a.y, a.z);
}

}  // namespace

// The order matters: the partitions must exist before start rows and the puzzle switch can name
// them as parents, and both are placed before PreparePartitions, while a position in a partition
// still reads as a world position.
void RowPlacer::SetUpLevel(const SetLayout& level) {
    const Setup& setup = level.setup;
    manager_.InitializePartitions(setup.partitions);
    // Only the scale differs from level to level; the position is the constant above.
    manager_.SetAirWallObject(kFirstAirWallPosition, kNoTurn, V(setup.firstAirWall.scale));
    Place(level.start);
    manager_.GeneratePuzzleSwitchObject(
        {.position = V(setup.puzzleSwitch), .parent = InPartition(setup.puzzleSwitchPartition)});
    manager_.PreparePartitions();
    // Appends in layout order, because the index of a checkpoint decides which partition it asks
    // for: checkpoint 0 stands for partition 2.
    for (Point checkpoint : level.checkpoints) manager_.checkpoint.push_back(V(checkpoint));
    // The goal is an object that is moved, not made, and a level without one skips this.
    if (manager_.destinationTransform) manager_.destinationTransform->SetPosition(V(setup.goal));
}

void RowPlacer::Place(std::span<const Row> rows) {
    for (const Row& row : rows) Place(row);
}

// The partition field decides when a row is placed and the parent field where it hangs; the two
// are independent. Carrier rows in an energy list are filtered too, so a carrier needs the same
// partition as its energies and must come before them.
void RowPlacer::PlaceEnergies(std::span<const Row> rows, int partitionId) {
    for (const Row& row : rows) {
        if (row.partition == partitionId) Place(row);
    }
}

// The position comes in apart from the row, because a row with a shape calls this once for each
// offset. The height and parent are shared by all of them.
void RowPlacer::PlaceEnergy(const Row& row, Point at) {
    const EnergyPlacement placement = {.position = V(at), .referenceY = row.ref, .parent = row.parent};
    switch (row.step) {
        case Step::SmallPositive:
            manager_.GenerateSmallPositiveEnergy(placement);
            break;
        case Step::MediumPositive:
            manager_.GenerateMediumPositiveEnergy(placement);
            break;
        case Step::LargePositive:
            manager_.GenerateLargePositiveEnergy(placement);
            break;
        // Place sends only the four energy steps here, so what is left is SmallNegative. A new
        // energy step needs its own case, or it would come out as a small negative one.
        default:
            manager_.GenerateSmallNegativeEnergy(placement);
            break;
    }
}

void RowPlacer::Place(const Row& row) {
    const Placement placed = {.position = V(row.at),
                              .rotation = Q(row.rot),
                              .scale = V(row.scale),
                              .parent = row.parent,
                              .becomesCarrier = row.joins};
    // Used for carriers, bridge groups and empty groups. It carries the script flags but not
    // joins, so joins has no effect on these steps.
    const GroupPlacement group = {.position = V(row.at),
                                  .rotation = Q(row.rot),
                                  .scale = V(row.scale),
                                  .flags = row.flags,
                                  .parent = row.parent};
    switch (row.step) {
        case Step::Obstacle:
            manager_.GenerateObstacleObject(placed);
            break;
        case Step::StarOneWall:
            manager_.GenerateObstacleWithStarOneObject(placed);
            break;
        case Step::TransparentObstacle:
            manager_.GenerateTransparentObstacleObject(placed);
            break;
        case Step::OrganObstacle:
            manager_.GenerateOrganObstacleObject(placed);
            break;
        case Step::TransparentWall:
            manager_.GenerateTransparentWall(placed);
            break;
        case Step::SmallPositive:
        case Step::MediumPositive:
        case Step::LargePositive:
        case Step::SmallNegative:
            if (row.shape.empty()) {
                PlaceEnergy(row, row.at);
            } else {
                // The offsets replace the row's own position and are not added to it. To move a
                // whole shape, move its carrier.
                for (Point offset : row.shape) PlaceEnergy(row, offset);
            }
            break;
        case Step::Pad:
            manager_.GenerateTeleportObject(
                {.position = V(row.at), .rotation = Q(row.rot), .parent = row.parent});
            break;
        case Step::Switch:
            manager_.GenerateSimpleSwitchObject({.position = V(row.at), .parent = row.parent});
            break;
        case Step::AdvancedSwitch:
            manager_.GenerateAdvancedSwitchObject({.position = V(row.at), .parent = row.parent});
            break;
        case Step::Hourglass:
            manager_.GenerateExtraTimeHourglassObject({.position = V(row.at), .parent = row.parent});
            break;
        case Step::Carrier:
            manager_.GenerateDynamicObject(group);
            break;
        case Step::BridgeGroup:
            manager_.GenerateLightBridgeGroupObject(group);
            break;
        case Step::EmptyGroup:
            manager_.GenerateEmptyGroupObject(group);
            break;
        case Step::Bridge:
            // Kept for the ReshapeSide rows that follow. They must come before the next Bridge
            // row, which takes over this pointer.
            lastBridge_ = &manager_.GenerateLightBridgeObject(
                {.position = V(row.at),
                 .rotation = Q(row.rot),
                 .scale = V(row.scale),
                 .sides = {row.sides.front, row.sides.left, row.sides.back, row.sides.right},
                 .parent = row.parent,
                 .becomesGroup = row.joins});
            break;
        case Step::Emitter:
            manager_.GenerateLightBeamEmitter(
                {.color = row.color, .position = V(row.at), .rotation = Q(row.rot), .parent = row.parent});
            break;
        case Step::Mirror:
            manager_.GenerateReflectionMirror({.color = row.color,
                                               .tilt = row.angle,
                                               .position = V(row.at),
                                               .rotation = Q(row.rot),
                                               .scale = V(row.scale),
                                               .parent = row.parent});
            break;
        case Step::IceCube:
            manager_.GenerateIceCube({.color = row.color,
                                      .falls = row.falls,
                                      .watched = row.listed,
                                      .content = row.content,
                                      .position = V(row.at),
                                      .rotation = Q(row.rot),
                                      .scale = V(row.scale),
                                      .flags = row.flags,
                                      .parent = row.parent});
            break;
        case Step::Door:
            manager_.GenerateObstacleDoor({.color = row.color,
                                           .durability = row.durability,
                                           .position = V(row.at),
                                           .rotation = Q(row.rot),
                                           .scale = V(row.scale),
                                           .parent = row.parent});
            break;
        case Step::AirWall:
            manager_.SetAirWallObject(V(row.at), Q(row.rot), V(row.scale));
            break;
        case Step::ReshapeSide:
            Reshape(row);
            break;
        case Step::SwitchOff:
            // The pad has to be made before this step runs, since target is an index into the pads
            // made so far. An empty entry is skipped.
            if (auto& pad = manager_.teleportTransfrom.at(static_cast<std::size_t>(row.target)))
                pad->object().SetActive(false);
            break;
        case Step::Reparent:
            Reparent(row);
            break;
        case Step::Gravity:
            // Works only on a cube that still has a body, which is what the falls field of its row
            // is for. A cube without one is left as it is.
            if (auto& cube = manager_.iceCubeTransfrom.at(static_cast<std::size_t>(row.target)))
                if (auto* body = cube->object().TryGet<engine::physics::Body>()) body->useGravity = true;
            break;
        case Step::ParkGroup:
            // The group is moved away, not removed, so the indexes of the other empty groups stay
            // the same.
            if (auto& held = manager_.emptyGroupTransfrom.at(static_cast<std::size_t>(row.target)))
                held->SetPosition(attributes_.invisiblePosition);
            break;
        // Placing a list passes over these two steps in silence. Whoever runs a partition build
        // has to catch them and call PlaceEnergies at that point.
        case Step::NegativeEnergies:
        case Step::PositiveEnergies:
            break;  // the component's own energy calls
    }
}

// The side is looked up again for the size, as the centre alone never moves it out of its band.
void RowPlacer::Reshape(const Row& row) {
    // Before the first Bridge row there is nothing to reshape.
    if (!lastBridge_) return;
    if (auto* fence = LevelObjectManager::GetCollider(*lastBridge_, row.target)) fence->center = V(row.at);
    if (auto* fence = LevelObjectManager::GetCollider(*lastBridge_, row.target)) fence->size = V(row.scale);
}

// Reads only target and parent; the position and scale of the row play no part. The new parent
// must be a carrier or a partition, because the id of any other list would be read as a partition
// index.
void RowPlacer::Reparent(const Row& row) {
    auto& moved = manager_.lightBridgeGroupTransfrom.at(static_cast<std::size_t>(row.target));
    const auto& holder = row.parent.list == ParentList::Carrier
                             ? manager_.dynamicObjectTransfrom.at(static_cast<std::size_t>(row.parent.id))
                             : manager_.partitionTransform.at(static_cast<std::size_t>(row.parent.id));
    // Keeping the world pose means the local position is worked out anew under the holder, so the
    // group does not jump. Its place in the bridge group list does not change, and later
    // OnBridgeGroup numbers still hold.
    if (moved && holder) moved->object().SetParent(&holder->object(), /*keepWorldPose=*/true);
}

}  // namespace game::layouts
