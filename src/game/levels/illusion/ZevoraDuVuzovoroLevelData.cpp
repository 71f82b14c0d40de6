/*
 * Builds a course from table rows: CourseLayout gives the level, and Place turns a row into calls
 * on LevelObjectManager. GenerateLevelObjects stores the level id first, since the other methods
 * find their tables through Selected. It then lays the fixed pieces, the energies of partitions 0
 * and 1, the pads, the switches and the dynamic rows. That order matters because a row can name a
 * carrier or switch by its index in the manager's lists. BuildPartition fills one more partition
 * on request and moves away the one two before it.
 */
#include "game/levels/illusion/ZevoraDuVuzovoroLevelData.h"

#include <cmath>

#include "engine/physics/Colliders.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/hub/EnergyManager.h"
#include "game/levels/framework/HourglassTimer.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/levels/framework/LevelObjectManager.h"

namespace game {

using namespace course;

namespace {

// Every course: the air wall across the start, the big mirror from z 12, the side walls and the goal.
constexpr engine::Vec3 kAirWallScale = {4, 1, 1};
// Shared by the air wall and the near end of the mirror, so changing it moves both.
constexpr float kCourseStartZ = 12;
// x 100 is midway between the side walls. GenerateLevel uses x and y from here and works out z
// from the mirror's length.
constexpr engine::Vec3 kMirrorCentre = {100, 1, 0};
constexpr float kMirrorHeight = 3;
constexpr float kMirrorThickness = 0.1f;
constexpr float kGoalHeight = 1.97f;
constexpr float kLeftWallX = 90;
constexpr float kRightWallX = 110;
constexpr float kWallHeight = 0.7f;
// 110 - 90 = 20, the length of a cross wall.
constexpr float kCourseWidth = kRightWallX - kLeftWallX;
// The posts of a gate stand 6 in from each side wall and lean in by 45 degrees.
constexpr float kGateLeftX = 94;
// 94 and 106 lie 6 to either side of the centre line at x 100, which leaves 4 to each side wall.
constexpr float kGateRightX = 106;
constexpr float kGateLean = 45;
constexpr float kGateLength = 10;
// The axes and diagonals of the eight- and seven-energy rings.
constexpr float kRingAxis = 2.5f;
// 1.75 along both axes is about 2.47 from the centre, close to the 2.5 of the axis points, so the
// ring looks round.
constexpr float kRingDiagonal = 1.75f;

engine::Vec3 V(Point p) {
    return {p.x, p.y, p.z};
}
engine::Quat Q(Angles a) {
    return engine::FromEuler({a.x, a.y, a.z});
}
engine::Quat YawTurn(float degrees) {
    return engine::FromEuler({0, degrees, 0});
}

// Place sends these kinds through its energy branch, whose default case makes a large one. A kind
// added here needs its own case there.
bool IsEnergy(Put put) {
    return put == Put::Negative || put == Put::Small || put == Put::Medium || put == Put::Large;
}

/// The offsets of a ring, in the carrier's frame.
std::vector<engine::Vec3> RingOffsets(Ring ring, float r) {
    std::vector<engine::Vec3> out;
    // Puts point k at k × 30 degrees. k 0 gives (0, r) and k 3 gives (-r, 0); the second number
    // goes to y in an upright ring and to z in a flat one.
    const auto step = [&](int k, bool upright) {
        const float a = static_cast<float>(k) * 30.0f * engine::kDegToRad;
        const float across = -r * std::sin(a), along = r * std::cos(a);
        out.push_back(upright ? engine::Vec3{across, along, 0} : engine::Vec3{across, 0, along});
    };
    switch (ring) {
        case Ring::Flat12:
            for (int k = 0; k < 12; ++k) step(k, false);
            break;
        case Ring::Flat10:
        case Ring::Upright10:
            // Leaves a gap at 180 and 210 degrees, the points (0, -r) and about (0.5r, -0.87r).
            // The other ten keep their twelve-step spacing.
            for (int k = 0; k < 12; ++k)
                if (k != 6 && k != 7) step(k, ring == Ring::Upright10);
            break;
        case Ring::Upright8:
            // The fixed rings don't use r, so a radius in such a row has no effect.
            out = {{kRingAxis, 0, 0},
                   {-kRingAxis, 0, 0},
                   {0, kRingAxis, 0},
                   {0, -kRingAxis, 0},
                   {kRingDiagonal, kRingDiagonal, 0},
                   {kRingDiagonal, -kRingDiagonal, 0},
                   {-kRingDiagonal, kRingDiagonal, 0},
                   {-kRingDiagonal, -kRingDiagonal, 0}};
            break;
        case Ring::Flat7:
            // The eight-point ring laid flat, without the point at z -2.5.
            out = {{kRingAxis, 0, 0},
                   {-kRingAxis, 0, 0},
                   {0, 0, kRingAxis},
                   {kRingDiagonal, 0, kRingDiagonal},
                   {kRingDiagonal, 0, -kRingDiagonal},
                   {-kRingDiagonal, 0, kRingDiagonal},
                   {-kRingDiagonal, 0, -kRingDiagonal}};
            break;
        case Ring::None:
            break;
    }
    return out;
}

}  // namespace

// A component that isn't on Scripts leaves a null pointer. Several uses test for that, but the
// building methods use levelObjectManager directly, so it has to be there before a level is built.
void ZevoraDuVuzovoroLevelData::Created() {
    engine::Object& scripts = world().Find("Scripts");
    attributes = scripts.TryGet<Attributes>();
    energyManager = scripts.TryGet<EnergyManager>();
    levelObjectManager = scripts.TryGet<LevelObjectManager>();
    gameObjectManager = scripts.TryGet<GameObjectManager>();
    levelBackend = scripts.TryGet<LevelBackend>();
    hourglassTimer = scripts.TryGet<HourglassTimer>();
}

// Null means there is nothing to build, and the generating methods then do nothing. The id has to
// lie within this component's own range, both ends included.
const Level* ZevoraDuVuzovoroLevelData::Selected() const {
    if (selectedLevelId < firstLevel_ || selectedLevelId > lastLevel_) return nullptr;
    return CourseLayout(selectedLevelId);
}

void ZevoraDuVuzovoroLevelData::GenerateLevelObjects(int levelId) {
    // Set before anything else, as Selected and so the calls below read it.
    selectedLevelId = levelId;
    if (const Level* level = Selected()) {
        // A new level starts with both figures free, whatever held them when the last one ended.
        if (attributes) attributes->characterCollided = attributes->transparentCharacterCollided = false;
        GenerateLevel(*level);
    }
    GenerateNegativeEnergy(0);
    GenerateNegativeEnergy(1);
    GeneratePositiveEnergy(0);
    GeneratePositiveEnergy(1);
    GenerateTeleportObjects();
    GenerateSimpleSwitchObjects();
    GenerateAdvancedSwitchObjects();
    GenerateDynamicObjects();
    // Depends on the range this component serves and not on the level chosen. It comes last, when
    // the energies of partitions 0 and 1 exist.
    if (firstLevel_ == 21 && energyManager) energyManager->ChangeEnergyRenderOrder();
}

void ZevoraDuVuzovoroLevelData::GenerateLevel(const Level& level) {
    const Setup& setup = level.setup;
    if (hourglassTimer) {
        hourglassTimer->totalTime = setup.time;
        hourglassTimer->ResetHourglassTimer();
    }
    SetStarValues();
    LevelObjectManager& manager = *levelObjectManager;
    // Comes before the first piece, because a piece that isn't on a carrier takes a partition as
    // its parent.
    manager.InitializePartitions(setup.partitions);
    manager.SetAirWallObject(V(AirWallAt(kCourseStartZ)), kNoTurn, kAirWallScale);
    // The centre lies half a length beyond the start, so the near end stays at z 12: a mirror of
    // length 100 is centred at z 62 and ends at 112.
    manager.UpdateBigMirror({kMirrorCentre.x, kMirrorCentre.y, kCourseStartZ + setup.mirrorLength / 2},
                            {setup.mirrorLength, kMirrorHeight, kMirrorThickness});
    for (const Piece& piece : level.fixed) Place(piece);
    manager.PreparePartitions();
    for (Point checkpoint : level.checkpoints) manager.checkpoint.push_back(V(checkpoint));
    if (manager.destinationTransform)
        manager.destinationTransform->SetPosition({kMirrorCentre.x, kGoalHeight, setup.goalZ});
}

void ZevoraDuVuzovoroLevelData::SetStarValues() {
    const Level* level = Selected();
    if (!level || !levelBackend) return;
    levelBackend->oneStarValue = level->setup.stars.one;
    levelBackend->twoStarValue = level->setup.stars.two;
    levelBackend->threeStarValue = level->setup.stars.three;
}

// Building partition 5 moves partition 3 out of sight, places the rows of 5 and then brings 5 to
// its local origin. The old partition is moved, not destroyed.
void ZevoraDuVuzovoroLevelData::BuildPartition(int partitionId) {
    LevelObjectManager& manager = *levelObjectManager;
    if (engine::Transform* behind = manager.PartitionOrNull(partitionId - 2))
        behind->SetPosition(attributes->invisiblePosition);

    if (const Level* level = Selected()) {
        for (const Build& build : level->builds) {
            // The search goes on after a match, so two build rows for the same partition would
            // both be carried out and place its pieces twice.
            if (build.partition != partitionId) continue;
            Place(level->buildPieces, partitionId);
            // The three choices unfold here: Neither skips both calls, NegativeThenPositive makes
            // both in that order, and the remaining one makes positive energy alone.
            if (build.energies == Energies::NegativeThenPositive) GenerateNegativeEnergy(partitionId);
            if (build.energies != Energies::Neither) GeneratePositiveEnergy(partitionId);
            if (build.airWall) manager.SetAirWallObject(V(*build.airWall), kNoTurn, kAirWallScale);
        }
    }
    // Done after the pieces are in, so those parented to the partition come along with it.
    if (engine::Transform* built = manager.PartitionOrNull(partitionId))
        built->SetLocalPosition(engine::Vec3{0});
}

void ZevoraDuVuzovoroLevelData::GenerateNegativeEnergy(int partitionId) {
    if (const Level* level = Selected()) Place(level->negative, partitionId);
}

void ZevoraDuVuzovoroLevelData::GeneratePositiveEnergy(int partitionId) {
    if (const Level* level = Selected()) Place(level->positive, partitionId);
}

void ZevoraDuVuzovoroLevelData::GenerateTeleportObjects() {
    if (const Level* level = Selected())
        for (const Piece& piece : level->pads) Place(piece);
}

void ZevoraDuVuzovoroLevelData::GenerateSimpleSwitchObjects() {
    if (const Level* level = Selected())
        for (const Piece& piece : level->switches)
            if (piece.put == Put::SimpleSwitch) Place(piece);
}

// Goes through the same table as the simple switches but keeps its own list, so an index in an
// AdoptSwitch row counts advanced switches only.
void ZevoraDuVuzovoroLevelData::GenerateAdvancedSwitchObjects() {
    if (const Level* level = Selected())
        for (const Piece& piece : level->switches)
            if (piece.put == Put::AdvancedSwitch) Place(piece);
}

void ZevoraDuVuzovoroLevelData::GenerateDynamicObjects() {
    if (const Level* level = Selected())
        for (const Piece& piece : level->dynamic) Place(piece);
}

// Rows keep their table order, and rows of other partitions are passed over and left for a later
// call.
void ZevoraDuVuzovoroLevelData::Place(std::span<const Piece> pieces, int partitionId) {
    for (const Piece& piece : pieces)
        if (piece.partition == partitionId) Place(piece);
}

// One row, one call of the building interface (a wall pair, a gate and a ring are a few calls).
void ZevoraDuVuzovoroLevelData::Place(const Piece& piece) {
    LevelObjectManager& manager = *levelObjectManager;
    // The meaning of on depends on the kind: an index among the carriers for most pieces, a bridge
    // group for a bridge. kInPartition means that the piece hangs straight from its partition.
    const bool riding = piece.on != kInPartition;
    const Parent parent = riding ? OnCarrier(piece.on) : InPartition(piece.partition);
    const Placement placement = {
        .position = V(piece.at), .rotation = Q(piece.rot), .scale = V(piece.scale), .parent = parent};
    // Hides the last entry of a list, so it must directly follow the call that added the piece;
    // after any other call it would hide the wrong object.
    const auto hideLast = [&](LevelObjectManager::TransformList& list) {
        if (piece.hidden && !list.empty() && list.back()) list.back()->object().SetActive(false);
    };

    if (IsEnergy(piece.put)) {
        // One energy at piece.at, unless the row names a ring. Then the offsets replace it, the
        // ring lies around the parent's origin and piece.at is ignored.
        std::vector<engine::Vec3> offsets = {V(piece.at)};
        if (piece.ring != Ring::None) offsets = RingOffsets(piece.ring, piece.radius);
        for (engine::Vec3 at : offsets) {
            const EnergyPlacement energy = {.position = at, .referenceY = piece.ref, .parent = parent};
            switch (piece.put) {
                case Put::Negative:
                    manager.GenerateSmallNegativeEnergy(energy);
                    break;
                case Put::Small:
                    manager.GenerateSmallPositiveEnergy(energy);
                    break;
                case Put::Medium:
                    manager.GenerateMediumPositiveEnergy(energy);
                    break;
                default:
                    manager.GenerateLargePositiveEnergy(energy);
                    break;
            }
        }
        return;
    }

    switch (piece.put) {
        case Put::SideWalls:
            // One row gives both walls. Only z, length and partition are read from it; x and
            // height are the same for every course.
            for (float x : {kLeftWallX, kRightWallX}) {
                manager.GenerateObstacleWithStarTwoObject({.position = {x, kWallHeight, piece.at.z},
                                                           .scale = {1, 1, piece.length},
                                                           .parent = InPartition(piece.partition)});
            }
            break;
        // Turned by -90 degrees, so that the side scaled to 20 runs across the course and not
        // along it.
        case Put::CrossWall:
            manager.GenerateObstacleObject({.position = {kRightWallX, kWallHeight, piece.at.z},
                                            .rotation = YawTurn(-90),
                                            .scale = {1, 1, kCourseWidth},
                                            .parent = InPartition(piece.partition)});
            break;
        // The two posts are mirror images, turned +45 on the left and -45 on the right.
        case Put::Gate:
            manager.GenerateTransparentObstacleObject({.position = {kGateLeftX, 1, piece.at.z},
                                                       .rotation = YawTurn(kGateLean),
                                                       .scale = {1, 1, kGateLength},
                                                       .parent = InPartition(piece.partition)});
            manager.GenerateTransparentObstacleObject({.position = {kGateRightX, 1, piece.at.z},
                                                       .rotation = YawTurn(-kGateLean),
                                                       .scale = {1, 1, kGateLength},
                                                       .parent = InPartition(piece.partition)});
            break;
        case Put::SeeThrough:
            manager.GenerateTransparentObstacleObject(placement);
            break;
        case Put::Organ:
            manager.GenerateOrganObstacleObject(placement);
            break;
        case Put::Fence: {
            Placement fence = placement;
            // A listed fence also becomes a carrier that other rows can ride on. Only then is it
            // the last entry of the carrier list, so hiding is tied to the same flag; otherwise an
            // earlier carrier would vanish.
            fence.becomesCarrier = piece.listed;
            manager.GenerateTransparentWall(fence);
            if (piece.listed) hideLast(manager.dynamicObjectTransfrom);
            break;
        }
        case Put::Carrier:
            manager.GenerateDynamicObject({.position = V(piece.at),
                                           .rotation = Q(piece.rot),
                                           .scale = V(piece.scale),
                                           .flags = piece.flags,
                                           .parent = parent});
            hideLast(manager.dynamicObjectTransfrom);
            break;
        case Put::Pad:
            manager.GenerateTeleportObject(
                {.position = V(piece.at), .rotation = Q(piece.rot), .parent = parent});
            hideLast(manager.teleportTransfrom);
            break;
        case Put::SimpleSwitch:
            manager.GenerateSimpleSwitchObject({.position = V(piece.at), .parent = parent});
            hideLast(manager.simpleSwitchTransfrom);
            break;
        case Put::AdvancedSwitch:
            manager.GenerateAdvancedSwitchObject({.position = V(piece.at), .parent = parent});
            hideLast(manager.advancedSwitchTransfrom);
            break;
        case Put::BridgeGroup:
            manager.GenerateLightBridgeGroupObject(
                {.position = V(piece.at), .rotation = Q(piece.rot), .parent = InPartition(piece.partition)});
            break;
        case Put::Bridge: {
            const Sides& s = piece.sides;
            // Remembered for the ReshapeSide rows that follow, which name a side but no bridge.
            lastBridge_ = &manager.GenerateLightBridgeObject(
                {.position = V(piece.at),
                 .rotation = Q(piece.rot),
                 .scale = V(piece.scale),
                 .sides = {s.front, s.left, s.back, s.right},
                 .parent = riding ? OnBridgeGroup(piece.on) : InPartition(piece.partition)});
            break;
        }
        case Put::AdoptSwitch: {
            // Moves an existing switch onto a carrier: on 2 with index 0 hangs the first advanced
            // switch from the third carrier. Both must be made before this row, as at() throws for
            // an index that isn't in its list yet.
            auto& switches = manager.advancedSwitchTransfrom;
            engine::Transform* carrier =
                manager.dynamicObjectTransfrom.at(static_cast<std::size_t>(piece.on)).get();
            engine::Transform* adopted = switches.at(static_cast<std::size_t>(piece.index)).get();
            if (carrier && adopted) adopted->object().SetParent(&carrier->object());
            break;
        }
        case Put::ReshapeSide:
            // The side is looked up again for the size, as the centre alone never moves it out of its band.
            if (!lastBridge_) break;
            if (auto* fence = LevelObjectManager::GetCollider(*lastBridge_, piece.index))
                fence->center = V(piece.at);
            if (auto* fence = LevelObjectManager::GetCollider(*lastBridge_, piece.index))
                fence->size = V(piece.scale);
            break;
        default:
            break;
    }
}

}  // namespace game
