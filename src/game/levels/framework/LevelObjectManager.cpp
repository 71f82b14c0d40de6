// Building a level: partitions, the parent rule and the pooled walls, obstacles, batteries and energies
// (the pieces cloned from templates are in LevelObjectPieces.cpp).

#include "game/levels/framework/LevelObjectManager.h"

#include "engine/particles/WorldSprite.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/core/InterfaceSounds.h"
#include "game/flying/FlyingSystem.h"
#include "game/flying/FlyingSystemObjectManager.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/levels/framework/LightBeamPieces.h"
#include "game/levels/framework/Switches.h"
#include "game/ui/CharacterCanvas.h"

namespace game {

namespace {

/// A partition is parked this far below its place.
constexpr float kParkDrop = -500;
/// Where a flying course starts, under the flying world: on the axis through the flyer's centre.
const engine::Vec3 kFlyingCourseRoot{100, 505, 0};
constexpr float kFlightPieceScale = 2.5f;

}  // namespace

// Only `attributes` is taken with `Get`. The other two come from `TryGet` and may stay null, and
// `InitializeLevelAttributes` reads a null `gameObjectManager` as a scene without the registry.
void LevelObjectManager::Created() {
    engine::Object& scripts = world().Find("Scripts");
    attributes = &scripts.Get<Attributes>();
    characterCanvas = scripts.TryGet<CharacterCanvas>();
    gameObjectManager = scripts.TryGet<GameObjectManager>();
}

// Has to run before `InitializePartitions`, which clones `emptyGameObject` and hangs the clones
// under `partitionObjectRootTransform`, both set here.
void LevelObjectManager::InitializeLevelAttributes() {
    engine::World& w = world();
    // The registry holds these once the level scene is wired; a bare level scene has only the objects.
    const auto node = [&](const engine::Ref<engine::Transform>& registered, const char* path) {
        // The choice is made per object: a registry entry that is still empty also falls back to
        // the lookup by path, even when the registry itself exists.
        return registered ? registered : engine::Ref<engine::Transform>(&w.Find(path).transform());
    };
    const bool wired = gameObjectManager != nullptr;
    // An empty reference to pass when there is no registry, so that the conditionals below never
    // read through a null `gameObjectManager`.
    const engine::Ref<engine::Transform> none;
    partitionObjectRootTransform =
        node(wired ? gameObjectManager->partitionObjectRootTransform : none, "PartitionObjectRoot");
    airWallTransform = node(wired ? gameObjectManager->airWallTransform : none, "OtherLevelObjects/AirWall");
    bigMirrorTransform =
        node(wired ? gameObjectManager->bigMirrorTransform : none, "OtherLevelObjects/BigMirror");
    destinationTransform =
        node(wired ? gameObjectManager->destinationTransform : none, "OtherLevelObjects/Destination");
    emptyGameObject = &w.Find("EmptyGameObject");
    transparentWall = &w.Find("TransparentWall");
    referenceObstacleAnimatedLineTransform = &w.Find("ReferenceObstacle/Line").transform();
    if (engine::Object* scripts = w.TryFind("Scripts")) {
        // Each of these is looked up only while null, so a pointer that was set earlier is kept,
        // and a later call tries again for one that was not found.
        if (!levelBackend) levelBackend = scripts->TryGet<LevelBackend>();
        if (!flyingSystem) flyingSystem = scripts->TryGet<FlyingSystem>();
        if (!interfaceSounds) interfaceSounds = scripts->TryGet<InterfaceSounds>();
    }
    if (engine::Object* levelScripts = w.TryFind("LevelScripts"))
        if (!flyingSystemObjectManager)
            flyingSystemObjectManager = levelScripts->TryGet<FlyingSystemObjectManager>();
}

// ---- partitions ----

bool LevelObjectManager::Flying() const {
    // Stricter than the test in `InitializePartitions`: the flying bookkeeping must be there too,
    // so pieces placed before it is set get their walking size.
    return attributes && attributes->gameState == GameState::FreedomLevel && flyingSystemObjectManager;
}

// Starts the creation indexes again from zero, so it comes before any `Generate…` call of the
// level. A size of zero or less leaves no partitions, and any placement under one then throws in
// `ParentOf`.
void LevelObjectManager::InitializePartitions(int size) {
    if (attributes && attributes->gameState == GameState::FreedomLevel) {
        // A flying course runs along +z through the flyer's centre, under the flying world.
        engine::Object* flyingRoot = world().TryFind("FlyingSystemRoot");
        // The parent is set before the local position, so that the course root is measured from
        // the flying root. Without that root the same offset counts from the parent it already
        // has.
        if (flyingRoot) partitionObjectRootTransform->object().SetParent(flyingRoot);
        partitionObjectRootTransform->SetLocalPosition(kFlyingCourseRoot);
    }
    partitionTransform.clear();
    for (int i = 0; i < size; ++i) {
        engine::Object& partition = world().Clone(*emptyGameObject);
        partition.SetParent(&partitionObjectRootTransform->object());
        partition.transform().SetLocalPosition(engine::Vec3{0});
        // The turn is set in world space although the position is local, so a new partition starts
        // unturned even under a turned root.
        partition.transform().SetRotation(kNoTurn);
        partition.name = "Partition";
        partitionTransform.push_back(&partition.transform());
    }
    // Objects and their flags are emptied together. A flag list left filled would shift the flag
    // numbers of the new level: with 5 old flags, the first new carrier would own flag 5 instead
    // of flag 0.
    checkpoint.clear();
    levelObjectIntegerAttributes.clear();
    for (TransformList* list : {&teleportTransfrom, &simpleSwitchTransfrom, &advancedSwitchTransfrom,
                                &dynamicObjectTransfrom, &lightBridgeGroupTransfrom, &emptyGroupTransfrom,
                                &iceCubeTransfrom, &puzzleSwitchTransfrom, &directionSignTransfrom})
        list->clear();
    simpleSwitchScript.clear();
    advancedSwitchScript.clear();
    for (FlagList* flags :
         {&dynamicObjectBooleanAttribute, &lightBridgeGroupBooleanAttributes, &emptyGroupBooleanAttributes,
          &iceCubeBooleanAttribute, &puzzleSwitchBooleanAttributes, &directionSignBooleanAttributes})
        flags->clear();
}

// Call it once after `InitializePartitions`, because the drop is added to the present place. With
// three partitions all go down to -500, then 0 and 1 return to the origin and 2 stays down. A
// second call would take 2 to -1000.
void LevelObjectManager::PreparePartitions() {
    for (auto& partition : partitionTransform) partition->Translate({0, kParkDrop, 0});
    // The size test covers levels of one partition or none.
    for (int i = 0; i < 2 && i < static_cast<int>(partitionTransform.size()); ++i)
        partitionTransform[i]->SetLocalPosition(engine::Vec3{0});
}

engine::Transform* LevelObjectManager::PartitionOrNull(int id) const {
    // With four partitions, ids 0 to 3 give a partition, and -1 or 4 give null. `ParentOf`
    // differs: it throws on such an id.
    if (id < 0 || id >= static_cast<int>(partitionTransform.size())) return nullptr;
    return partitionTransform[static_cast<std::size_t>(id)].get();
}

// Position and rotation are world values here, unlike those of the placements, while the scale is
// local. The wall keeps its parent.
void LevelObjectManager::SetAirWallObject(engine::Vec3 position, engine::Quat rotation, engine::Vec3 scale) {
    airWallTransform->object().SetActive(true);
    airWallTransform->SetPosition(position);
    airWallTransform->SetRotation(rotation);
    airWallTransform->SetLocalScale(scale);
}

void LevelObjectManager::UpdateBigMirror(engine::Vec3 position, engine::Vec3 scale) {
    bigMirrorTransform->SetPosition(position);
    bigMirrorTransform->SetLocalScale(scale);
    bigMirrorTransform->object().SetActive(true);
}

// ---- the parent rule ----

engine::Transform* LevelObjectManager::ParentOf(Parent parent) const {
    // The lists are read through `at`, so an id that is not there yet throws `std::out_of_range`.
    // A carrier or group must therefore be placed before the pieces that ride on it.
    switch (parent.list) {
        case ParentList::Partition:
            return partitionTransform.at(parent.id).get();
        case ParentList::Carrier:
            return dynamicObjectTransfrom.at(parent.id).get();
        case ParentList::EmptyGroup:
            return emptyGroupTransfrom.at(parent.id).get();
        case ParentList::BridgeGroup:
            return lightBridgeGroupTransfrom.at(parent.id).get();
        // Both formation kinds follow whatever `current()` returns at the moment of the call, and
        // need `flyingSystemObjectManager` to be set.
        case ParentList::EnergyAIObject:
            return flyingSystemObjectManager->current().transform.get();
        case ParentList::EnergyAISubObject:
            return flyingSystemObjectManager->current().subTransform.at(parent.id).get();
        // The null that results tells `Attach` to leave the object where it is.
        case ParentList::None:
            break;
    }
    return nullptr;
}

engine::Object& LevelObjectManager::Clone(const std::string& resourcePath) {
    return world().Clone(world().resources().Template(resourcePath));
}

void LevelObjectManager::Attach(engine::Object& object, engine::Transform* parent) {
    if (parent) object.SetParent(&parent->object());
}

void LevelObjectManager::SetLocal(engine::Transform& t, engine::Vec3 position, engine::Quat rotation,
                                  engine::Vec3 scale) {
    t.SetLocalPosition(position);
    t.SetLocalRotation(rotation);
    t.SetLocalScale(scale);
}

// ---- pooled walls and obstacles ----

void LevelObjectManager::PlacePooled(ObjectPool& pool, const Placement& p) {
    engine::Transform& entry = *pool.entries.at(pool.GetOne());
    // Parent first, then the local values: set the other way round, they would be measured from
    // the parent of the entry's previous use.
    Attach(entry.object(), ParentOf(p.parent));
    SetLocal(entry, p.position, p.rotation, p.scale);
}

void LevelObjectManager::GenerateObstacleObject(const Placement& p) {
    PlacePooled(obstaclePool, p);
}
void LevelObjectManager::GenerateObstacleWithStarOneObject(const Placement& p) {
    PlacePooled(obstacleWithStarOnePool, p);
}
void LevelObjectManager::GenerateObstacleWithStarTwoObject(const Placement& p) {
    PlacePooled(obstacleWithStarTwoPool, p);
}
void LevelObjectManager::GenerateTransparentObstacleObject(const Placement& p) {
    PlacePooled(transparentObstaclePool, p);
}

void LevelObjectManager::GenerateOrganObstacleObject(const Placement& p) {
    engine::Transform& entry = *organObstaclePool.entries.at(organObstaclePool.GetOne());
    Attach(entry.object(), ParentOf(p.parent));
    // The parent was looked up before this append, so the id in `p.parent` counts only earlier
    // carriers. With carriers 0 and 1 present, this piece becomes carrier 2. No flags are added
    // for it, so the flag numbers of later carriers do not move.
    if (p.becomesCarrier) dynamicObjectTransfrom.push_back(&entry);
    SetLocal(entry, p.position, p.rotation, p.scale);
}

void LevelObjectManager::GenerateMagicObstacleObject(const Placement& p) {
    engine::Transform& entry = *magicObstaclePool.entries.at(magicObstaclePool.GetOne());
    Attach(entry.object(), ParentOf(p.parent));
    if (p.becomesCarrier) dynamicObjectTransfrom.push_back(&entry);
    SetLocal(entry, p.position, p.rotation, p.scale);
}

void LevelObjectManager::GenerateTransparentWall(const Placement& p) {
    // Cloned for each call instead of drawn from a pool, so the number of these walls has no fixed
    // limit.
    engine::Object& wall = world().Clone(*transparentWall);
    Attach(wall, ParentOf(p.parent));
    if (p.becomesCarrier) dynamicObjectTransfrom.push_back(&wall.transform());
    SetLocal(wall.transform(), p.position, p.rotation, p.scale);
}

void LevelObjectManager::GenerateBatteryObject(Parent parent) {
    engine::Transform& entry = *batteryPool.entries.at(batteryPool.GetOne());
    Attach(entry.object(), ParentOf(parent));
    // The battery sits at its parent's origin, and its rotation and scale stay as they were.
    entry.SetLocalPosition(engine::Vec3{0});
}

// ---- pooled energies ----

engine::Transform* LevelObjectManager::PlaceEnergy(EnergyPool& pool, const EnergyPlacement& p,
                                                   bool keepsReferenceY) {
    // An empty pool places nothing, and the null tells the caller that there is no piece to
    // adjust.
    if (pool.pool.entries.empty()) return nullptr;
    const int index = pool.pool.GetOne();
    engine::Transform& entry = *pool.pool.entries.at(index);
    Attach(entry.object(), ParentOf(p.parent));
    entry.SetLocalPosition(p.position);
    // Seen from a flyer ten to twenty units away, a piece must be larger than on foot to read. Every piece
    // comes back at rest: one parked in the middle of the protection's push keeps the signs of its scale
    // that mark the push, and would otherwise glide off from its new place and never hit.
    if (pool.baseScale.x < 0) pool.baseScale = glm::abs(entry.localScale());
    // Worked out from the stored size and not from the present scale, so reuse does not add up: a
    // base of 0.4 gives 1.0 in flight each time, and 0.4 again on foot.
    entry.SetLocalScale(Flying() ? pool.baseScale * kFlightPieceScale : pool.baseScale);
    // The heights share the index of `entries`, so both lists must keep the same order.
    if (keepsReferenceY) pool.referenceYValues.at(index) = p.referenceY;
    return &entry;
}

void LevelObjectManager::GenerateSmallPositiveEnergy(const EnergyPlacement& p) {
    PlaceEnergy(energyPools.smallPositive, p, true);
}
void LevelObjectManager::GenerateMediumPositiveEnergy(const EnergyPlacement& p) {
    PlaceEnergy(energyPools.mediumPositive, p, true);
}
void LevelObjectManager::GenerateLargePositiveEnergy(const EnergyPlacement& p) {
    PlaceEnergy(energyPools.largePositive, p, true);
}
void LevelObjectManager::GenerateSmallNegativeEnergy(const EnergyPlacement& p) {
    engine::Transform* entry = PlaceEnergy(energyPools.smallNegative, p, true);
    // Inside a formation it turns with the formation, from upright.
    const bool inFormation =
        p.parent.list == ParentList::EnergyAIObject || p.parent.list == ParentList::EnergyAISubObject;
    // Elsewhere the piece keeps the rotation it already had.
    if (entry && inFormation) entry->SetLocalRotation(kNoTurn);
}
void LevelObjectManager::GenerateLargeNegativeEnergy(const EnergyPlacement& p) {
    // Passing false leaves the pool's reference heights untouched, so `p.referenceY` has no effect
    // for this kind.
    PlaceEnergy(energyPools.largeNegative, p, false);
}

}  // namespace game
