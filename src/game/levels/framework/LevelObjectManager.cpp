// Building a level: partitions, the parent rule and the placement methods.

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

const char* ColourName(LightColor color) {
    return ColorRow(color).name;
}

/// The scene sprite each ice-cube content is shown with.
const char* ContentSpritePath(CubeContent content) {
    switch (content) {
        case CubeContent::SmallPositive:
            return "LevelSprites/SmallPositiveEnergySprite";
        case CubeContent::MediumPositive:
            return "LevelSprites/MediumPositiveEnergySprite";
        case CubeContent::LargePositive:
            return "LevelSprites/LargePositiveEnergySprite";
        case CubeContent::SmallNegative:
            return "LevelSprites/SmallNegativeEnergySprite";
        case CubeContent::LargeNegative:
            return "LevelSprites/LargeNegativeEnergySprite";
        case CubeContent::SimpleSwitch:
            return "LevelSprites/SimpleSwitchSprite";
        case CubeContent::AdvancedSwitch:
            return "LevelSprites/AdvancedSwitchOffSprite";
        case CubeContent::ExtraTimeHourglass:
            return "LevelSprites/ExtraTimeHourglassSprite";
        case CubeContent::RandomGift:
            return "LevelSprites/RandomGiftSprite";
        case CubeContent::Template:
            break;
    }
    return nullptr;
}

void AppendFlags(std::vector<bool>& flags, int count) {
    flags.insert(flags.end(), count, false);
}

void SetLocal(engine::Transform& t, engine::Vec3 position, engine::Quat rotation, engine::Vec3 scale) {
    t.SetLocalPosition(position);
    t.SetLocalRotation(rotation);
    t.SetLocalScale(scale);
}

}  // namespace

void LevelObjectManager::Created() {
    engine::Object& scripts = world().Find("Scripts");
    attributes = &scripts.Get<Attributes>();
    characterCanvas = scripts.TryGet<CharacterCanvas>();
    gameObjectManager = scripts.TryGet<GameObjectManager>();
}

void LevelObjectManager::InitializeLevelAttributes() {
    engine::World& w = world();
    // The registry holds these once the level scene is wired; a bare level scene has only the objects.
    const auto node = [&](const engine::Ref<engine::Transform>& registered, const char* path) {
        return registered ? registered : engine::Ref<engine::Transform>(&w.Find(path).transform());
    };
    const bool wired = gameObjectManager != nullptr;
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
    return attributes && attributes->gameState == GameState::FreedomLevel && flyingSystemObjectManager;
}

void LevelObjectManager::InitializePartitions(int size) {
    if (attributes && attributes->gameState == GameState::FreedomLevel) {
        // A flying course runs along +z through the flyer's centre, under the flying world.
        engine::Object* flyingRoot = world().TryFind("FlyingSystemRoot");
        if (flyingRoot) partitionObjectRootTransform->object().SetParent(flyingRoot);
        partitionObjectRootTransform->SetLocalPosition(kFlyingCourseRoot);
    }
    partitionTransform.clear();
    for (int i = 0; i < size; ++i) {
        engine::Object& partition = world().Clone(*emptyGameObject);
        partition.SetParent(&partitionObjectRootTransform->object());
        partition.transform().SetLocalPosition(engine::Vec3{0});
        partition.transform().SetRotation(kNoTurn);
        partition.name = "Partition";
        partitionTransform.push_back(&partition.transform());
    }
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

void LevelObjectManager::PreparePartitions() {
    for (auto& partition : partitionTransform) partition->Translate({0, kParkDrop, 0});
    for (int i = 0; i < 2 && i < static_cast<int>(partitionTransform.size()); ++i)
        partitionTransform[i]->SetLocalPosition(engine::Vec3{0});
}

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
    switch (parent.list) {
        case ParentList::Partition:
            return partitionTransform.at(parent.id).get();
        case ParentList::Carrier:
            return dynamicObjectTransfrom.at(parent.id).get();
        case ParentList::EmptyGroup:
            return emptyGroupTransfrom.at(parent.id).get();
        case ParentList::BridgeGroup:
            return lightBridgeGroupTransfrom.at(parent.id).get();
        case ParentList::EnergyAIObject:
            return flyingSystemObjectManager->current().transform.get();
        case ParentList::EnergyAISubObject:
            return flyingSystemObjectManager->current().subTransform.at(parent.id).get();
        case ParentList::None:
            break;
    }
    return nullptr;
}

engine::Object& LevelObjectManager::Clone(const std::string& resourcePath) {
    return world().Clone(world().resources().Template(resourcePath));
}

namespace {
void Attach(engine::Object& object, engine::Transform* parent) {
    if (parent) object.SetParent(&parent->object());
}
}  // namespace

// ---- pooled walls and obstacles ----

void LevelObjectManager::PlacePooled(ObjectPool& pool, const Placement& p) {
    engine::Transform& entry = *pool.entries.at(pool.GetOne());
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
    engine::Object& wall = world().Clone(*transparentWall);
    Attach(wall, ParentOf(p.parent));
    if (p.becomesCarrier) dynamicObjectTransfrom.push_back(&wall.transform());
    SetLocal(wall.transform(), p.position, p.rotation, p.scale);
}

void LevelObjectManager::GenerateBatteryObject(Parent parent) {
    engine::Transform& entry = *batteryPool.entries.at(batteryPool.GetOne());
    Attach(entry.object(), ParentOf(parent));
    entry.SetLocalPosition(engine::Vec3{0});
}

// ---- pooled energies ----

engine::Transform* LevelObjectManager::PlaceEnergy(EnergyPool& pool, const EnergyPlacement& p,
                                                   bool keepsReferenceY) {
    if (pool.pool.entries.empty()) return nullptr;
    const int index = pool.pool.GetOne();
    engine::Transform& entry = *pool.pool.entries.at(index);
    Attach(entry.object(), ParentOf(p.parent));
    entry.SetLocalPosition(p.position);
    // Seen from a flyer ten to twenty units away, a piece must be larger than on foot to read. Every piece
    // comes back at rest: one parked in the middle of the protection's push keeps the signs of its scale
    // that mark the push, and would otherwise glide off from its new place and never hit.
    if (pool.baseScale.x < 0) pool.baseScale = glm::abs(entry.localScale());
    entry.SetLocalScale(Flying() ? pool.baseScale * kFlightPieceScale : pool.baseScale);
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
    if (entry && inFormation) entry->SetLocalRotation(kNoTurn);
}
void LevelObjectManager::GenerateLargeNegativeEnergy(const EnergyPlacement& p) {
    PlaceEnergy(energyPools.largeNegative, p, false);
}

// ---- cloned pieces ----

void LevelObjectManager::GenerateTeleportObject(const PosedPlacement& p) {
    engine::Object& pad = Clone("Particles/Teleport");
    Attach(pad, ParentOf(p.parent));
    pad.transform().SetLocalPosition(p.position);
    pad.transform().SetLocalRotation(p.rotation);
    teleportTransfrom.push_back(&pad.transform());
}

void LevelObjectManager::GenerateDirectionSignObject(const PosedPlacement& p) {
    engine::Object& sign = Clone("Particles/DirectionSign");
    Attach(sign, ParentOf(p.parent));
    sign.transform().SetLocalPosition(p.position);
    sign.transform().SetLocalRotation(p.rotation);
    directionSignBooleanAttributes.push_back(false);
    directionSignTransfrom.push_back(&sign.transform());
}

void LevelObjectManager::GenerateSimpleSwitchObject(const PointPlacement& p) {
    engine::Object& simple = Clone("Particles/SimpleSwitch");
    Attach(simple, ParentOf(p.parent));
    simple.transform().SetLocalPosition(p.position);
    simpleSwitchScript.push_back(simple.TryGet<SimpleSwitch>());
    simpleSwitchTransfrom.push_back(&simple.transform());
}

void LevelObjectManager::GenerateAdvancedSwitchObject(const PointPlacement& p) {
    engine::Object& advanced = Clone("Particles/AdvancedSwitch");
    Attach(advanced, ParentOf(p.parent));
    advanced.transform().SetLocalPosition(p.position);
    advancedSwitchScript.push_back(advanced.TryGet<AdvancedSwitch>());
    advancedSwitchTransfrom.push_back(&advanced.transform());
}

void LevelObjectManager::GeneratePuzzleSwitchObject(const PointPlacement& p) {
    engine::Object& puzzle = Clone("Particles/PuzzleSwitch");
    Attach(puzzle, ParentOf(p.parent));
    puzzle.transform().SetLocalPosition(p.position);
    puzzleSwitchBooleanAttributes.push_back(false);
    puzzleSwitchTransfrom.push_back(&puzzle.transform());
}

void LevelObjectManager::GenerateExtraTimeHourglassObject(const PointPlacement& p) {
    engine::Object& hourglass = Clone("Particles/ExtraTimeHourglass");
    Attach(hourglass, ParentOf(p.parent));
    hourglass.transform().SetLocalPosition(p.position);
}

void LevelObjectManager::GenerateDynamicObject(const GroupPlacement& p) {
    engine::Object& carrier = world().Clone(*emptyGameObject);
    carrier.name = "DynamicObject";
    Attach(carrier, ParentOf(p.parent));
    engine::Vec3 position = p.position;
    if (Flying()) {
        // In a flying level every carrier is a battery slot on the course's chain of battery gaps.
        position = flyingSystemObjectManager->CalculateBatteryPosition(position);
        flyingSystemObjectManager->batteryObjectFilled.push_back(false);
        flyingSystemObjectManager->batteryObjectRecycled.push_back(false);
    }
    SetLocal(carrier.transform(), position, p.rotation, p.scale);
    AppendFlags(dynamicObjectBooleanAttribute, p.flags);
    dynamicObjectTransfrom.push_back(&carrier.transform());
}

void LevelObjectManager::GenerateLightBridgeGroupObject(const GroupPlacement& p) {
    engine::Object& group = world().Clone(*emptyGameObject);
    Attach(group, ParentOf(p.parent));
    group.transform().SetLocalPosition(p.position);
    group.transform().SetLocalRotation(p.rotation);
    AppendFlags(lightBridgeGroupBooleanAttributes, p.flags);
    lightBridgeGroupTransfrom.push_back(&group.transform());
}

void LevelObjectManager::GenerateEmptyGroupObject(const GroupPlacement& p) {
    engine::Object& group = world().Clone(*emptyGameObject);
    group.name = "EmptyGameObject";
    Attach(group, ParentOf(p.parent));
    engine::Vec3 position = p.position;
    if (Flying()) {
        // In a flying level every empty group is a pickup slot on its own chain of gaps.
        position = flyingSystemObjectManager->CalculatePositiveEnergyPosition(position);
        flyingSystemObjectManager->positiveEnergyFilled.push_back(false);
        flyingSystemObjectManager->positiveEnergyRecycled.push_back(false);
    }
    SetLocal(group.transform(), position, p.rotation, p.scale);
    AppendFlags(emptyGroupBooleanAttributes, p.flags);
    emptyGroupTransfrom.push_back(&group.transform());
}

engine::Object& LevelObjectManager::GenerateLightBridgeObject(const BridgePlacement& p) {
    engine::Object& bridge = Clone("Particles/LightBridge");
    Attach(bridge, ParentOf(p.parent));
    if (p.becomesGroup) lightBridgeGroupTransfrom.push_back(&bridge.transform());
    SetLocal(bridge.transform(), p.position, p.rotation, p.scale);
    const bool stands[] = {p.sides.front, p.sides.left, p.sides.back, p.sides.right};
    for (int side = 1; side <= 4; ++side)
        if (auto* fence = GetCollider(bridge, side)) fence->SetEnabled(stands[side - 1]);
    return bridge;
}

engine::physics::BoxCollider* LevelObjectManager::GetCollider(engine::Object& target, int colliderId) {
    if (colliderId < 1 || colliderId > 4) return nullptr;
    // The four fences are told apart by their z sizes: 1.55, 1.65, 1.75 and 1.85.
    const float low = 1.5f + 0.1f * static_cast<float>(colliderId - 1);
    const float high = low + 0.1f;
    for (auto* box : target.GetAll<engine::physics::BoxCollider>())
        if (box->size.z > low && box->size.z < high) return box;
    return nullptr;
}

// ---- light-beam pieces ----

void LevelObjectManager::GenerateLightBeamEmitter(const EmitterPlacement& p) {
    engine::Object& emitter = Clone("Objects/LightBeamEmitter");
    if (emitter.childCount() > 0) emitter.child(0)->tag = std::string(ColourName(p.color)) + "LightBeam";
    Attach(emitter, ParentOf(p.parent));
    emitter.transform().SetLocalPosition(p.position);
    emitter.transform().SetLocalRotation(p.rotation);
}

void LevelObjectManager::GenerateReflectionMirror(const MirrorPlacement& p) {
    engine::Object& mirror = Clone(std::string("Objects/") + ColourName(p.color) + "ReflectionMirror");
    Attach(mirror, ParentOf(p.parent));
    SetLocal(mirror.transform(), p.position, p.rotation, p.scale);
    if (mirror.childCount() > 0) {
        engine::Transform& plane = mirror.child(0)->transform();
        const engine::Vec3 current = plane.localEuler();
        plane.SetLocalEuler({-p.tilt, current.y, current.z});
    }
}

void LevelObjectManager::GenerateIceCube(const IceCubePlacement& p) {
    engine::Object& cube = Clone(std::string("Objects/") + ColourName(p.color) + "IceCube");
    if (!p.falls)
        if (auto* body = cube.TryGet<engine::physics::Body>()) {
            body->SetEnabled(false);  // gone at the end of the step, still at once
            world().Destroy(*body);
        }
    if (const char* path = ContentSpritePath(p.content); path && cube.childCount() > 0) {
        auto* shown = cube.child(0)->TryGet<engine::WorldSprite>();
        engine::Object* holder = world().TryFind(path);
        auto* source = holder ? holder->TryGet<engine::WorldSprite>() : nullptr;
        if (shown && source) shown->look.sprite = source->look.sprite;
    }
    Attach(cube, ParentOf(p.parent));
    if (p.watched) iceCubeTransfrom.push_back(&cube.transform());
    SetLocal(cube.transform(), p.position, p.rotation, p.scale);
    AppendFlags(iceCubeBooleanAttribute, p.flags);
}

void LevelObjectManager::GenerateObstacleDoor(const DoorPlacement& p) {
    engine::Object& door = Clone(std::string("Objects/") + ColourName(p.color) + "ObstacleDoor");
    if (auto* rule = door.TryGet<ObstacleDoor>()) rule->targetDurabilityBarValue = p.durability;
    Attach(door, ParentOf(p.parent));
    SetLocal(door.transform(), p.position, p.rotation, p.scale);
}

}  // namespace game
