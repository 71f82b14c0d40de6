// The pools: filling them once, the flowing lines of the rails, and the clearing of a level.

#include <algorithm>
#include <utility>

#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/core/InterfaceSounds.h"
#include "game/flying/FlyingSystem.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/levels/framework/LevelObjectManager.h"

namespace game {

namespace {

/// One pool of the level scene: where its template and group stand and how its entries are named.
struct PoolRow {
    // A pointer to member lets the constant table name a pool before any manager exists;
    // GenerateLevelObjects joins it to its own object.
    ObjectPool LevelObjectManager::*pool;
    const char* templatePath;
    const char* groupPath;
    const char* prefix;
    bool templateStays;  // the magic obstacle's template stays in its group
};

constexpr PoolRow kPools[] = {
    {&LevelObjectManager::obstaclePool, "ObstacleGroup/Obstacle", "ObstacleGroup", "Obstacle ", false},
    {&LevelObjectManager::obstacleWithStarOnePool, "ObstacleWithStarOneGroup/ObstacleWithStarOne",
     "ObstacleWithStarOneGroup", "ObstacleWithStarOne ", false},
    {&LevelObjectManager::obstacleWithStarTwoPool, "ObstacleWithStarTwoGroup/ObstacleWithStarTwo",
     "ObstacleWithStarTwoGroup", "ObstacleWithStarTwo ", false},
    {&LevelObjectManager::transparentObstaclePool, "TransparentObstacleGroup/TransparentObstacle",
     "TransparentObstacleGroup", "TransparentObstacle ", false},
    {&LevelObjectManager::organObstaclePool, "OrganObstacleGroup/OrganObstacle", "OrganObstacleGroup",
     "OrganObstacle ", false},
    {&LevelObjectManager::magicObstaclePool, "MagicObstacleGroup/MagicObstacle", "MagicObstacleGroup",
     "MagicObstacle ", true},
    {&LevelObjectManager::batteryPool, "FlyingSystemRoot/BatteryGroup/Battery",
     "FlyingSystemRoot/BatteryGroup", "Battery ", false},
};

struct EnergyRow {
    // The energies need a table of their own because their pools are members of EnergyPools, each
    // wrapped in an EnergyPool.
    EnergyPool EnergyPools::*pool;
    const char* templatePath;
    const char* groupPath;
    const char* prefix;
};

constexpr EnergyRow kEnergies[] = {
    {&EnergyPools::smallPositive, "SmallPositiveEnergyGroup/SmallPositiveEnergy", "SmallPositiveEnergyGroup",
     "SmallPositiveEnergy "},
    {&EnergyPools::mediumPositive, "MediumPositiveEnergyGroup/MediumPositiveEnergy",
     "MediumPositiveEnergyGroup", "MediumPositiveEnergy "},
    {&EnergyPools::largePositive, "LargePositiveEnergyGroup/LargePositiveEnergy", "LargePositiveEnergyGroup",
     "LargePositiveEnergy "},
    {&EnergyPools::smallNegative, "SmallNegativeEnergyGroup/SmallNegativeEnergy", "SmallNegativeEnergyGroup",
     "SmallNegativeEnergy "},
    {&EnergyPools::largeNegative, "LargeNegativeEnergyGroup/LargeNegativeEnergy", "LargeNegativeEnergyGroup",
     "LargeNegativeEnergy "},
};

/// Where the clearing sends a pooled entry, by its tag. The energies also lose their turn.
struct ReturnRow {
    // The tag is compared as a whole, so "Obstacle" does not catch "ObstacleWithStarOne" and the
    // order of the rows does not matter.
    const char* tag;
    const char* groupPath;
    bool worldTurnCleared;
};

constexpr ReturnRow kReturns[] = {
    {"SmallPositiveEnergy", "SmallPositiveEnergyGroup", true},
    {"MediumPositiveEnergy", "MediumPositiveEnergyGroup", true},
    {"LargePositiveEnergy", "LargePositiveEnergyGroup", true},
    {"SmallNegativeEnergy", "SmallNegativeEnergyGroup", true},
    {"LargeNegativeEnergy", "LargeNegativeEnergyGroup", true},
    {"Obstacle", "ObstacleGroup", false},
    {"ObstacleWithStarOne", "ObstacleWithStarOneGroup", false},
    {"ObstacleWithStarTwo", "ObstacleWithStarTwoGroup", false},
    {"TransparentObstacle", "TransparentObstacleGroup", false},
    {"OrganObstacle", "OrganObstacleGroup", false},
    {"Battery", "FlyingSystemRoot/BatteryGroup", false},
};

/// Group objects shown while a mirror world is visited.
constexpr const char* kGroupPaths[] = {
    "ObstacleGroup",
    "ObstacleWithStarOneGroup",
    "ObstacleWithStarTwoGroup",
    "TransparentObstacleGroup",
    "OrganObstacleGroup",
    "MagicObstacleGroup",
    "FlyingSystemRoot/BatteryGroup",
};

/// The reference line grows or shrinks by this much of its length per frame: a cycle of about 100 frames.
constexpr float kLineStep = 0.02f;
/// A line this far left lies with its parked rail, out of sight.
constexpr float kParkedLineX = -100;

// Lists the object and its descendants, parents before children. An inactive object is left out
// together with everything below it. The list is complete before the caller moves anything, so
// changing parents later cannot upset the walk.
void CollectActive(engine::Object& object, std::vector<engine::Object*>& out) {
    if (!object.activeSelf()) return;
    out.push_back(&object);
    for (engine::Object* child : object.children()) CollectActive(*child, out);
}

/// Children a pooled entry picked up while it stood in a level, past those it was made with.
void DropPlacedChildren(engine::Object& entry, int templateChildren, std::vector<engine::Object*>& doomed) {
    // Relies on later children standing behind the original ones. With 2 template children and 5
    // in all, children 2, 3 and 4 are noted; with no more than the template had, none are. They
    // are only noted here, because removing them now could shift the indices.
    for (std::size_t i = static_cast<std::size_t>(templateChildren); i < entry.childCount(); ++i)
        doomed.push_back(entry.child(i));
}

}  // namespace

// Fills every pool from its template, gathers the rail lines, then destroys the templates. It is
// meant to run once, since a second run would look up by path the templates that the first one
// removed.
void LevelObjectManager::GenerateLevelObjects() {
    engine::World& w = world();
    const engine::Vec3 parked = attributes->invisiblePosition;
    std::vector<engine::Object*> usedTemplates;
    for (const PoolRow& row : kPools) {
        engine::Object& source = w.Find(row.templatePath);
        (this->*row.pool).Fill(source, w.Find(row.groupPath), row.prefix, parked);
        // Templates are only noted here and destroyed at the end, after all the pools have been
        // filled from them.
        if (!row.templateStays) usedTemplates.push_back(&source);
    }
    for (const EnergyRow& row : kEnergies) {
        engine::Object& source = w.Find(row.templatePath);
        (energyPools.*row.pool).pool.Fill(source, w.Find(row.groupPath), row.prefix, parked);
        usedTemplates.push_back(&source);
    }
    const std::pair<const ObjectPool*, TransformList*> lines[] = {
        {&obstaclePool, &obstacleAnimatedLineTransform},
        {&obstacleWithStarOnePool, &obstacleWithStarOneAnimatedLineTransform},
        {&obstacleWithStarTwoPool, &obstacleWithStarTwoAnimatedLineTransform},
    };
    // An entry without a "Line" in its tree is passed over, so an index in a line list need not be
    // the index of the entry in its pool.
    for (auto [pool, list] : lines)
        for (const auto& entry : pool->entries)
            if (engine::Object* line = entry->object().FindInTree("Line"))
                list->push_back(&line->transform());
    // The templates go: nothing but the pools' own entries may be found in the groups.
    for (engine::Object* source : usedTemplates) {
        // Detaching takes the template out of its group at once, whenever the destruction itself
        // takes effect.
        source->SetParent(nullptr);
        w.Destroy(*source);
    }
}

// The energy groups are not among these paths, so neither this nor its counterpart below changes
// them.
void LevelObjectManager::ActivateAllLevelObjects() {
    for (const char* path : kGroupPaths) world().Find(path).SetActive(true);
}

void LevelObjectManager::DeactivateAllLevelObjects() {
    for (const char* path : kGroupPaths) world().Find(path).SetActive(false);
}

// ---- flowing lines ----

void LevelObjectManager::Step() {
    // This must stand before the switch: it works in the FreedomLevel state, which is not among
    // the cases below, so after the switch it would never get its turn.
    CheckDistance();
    switch (attributes->gameState) {
        case GameState::IntrospectionLevelList:
        case GameState::IntrospectionLevel:
        case GameState::LeavingIntrospection:
        case GameState::PurificationActive:
        case GameState::PurificationFinished:
        case GameState::IllusionLevel:
            break;
        default:
            return;
    }
    // Both the movement and the copying below dereference the reference line, so nothing flows
    // until it is set.
    if (!referenceObstacleAnimatedLineTransform) return;
    // The reference moves first, so that every line copies this frame's shape and not the last
    // one's.
    ReferenceObstacleMovement();
    // Each list keeps its own packed record, because the record is asked by index in the list.
    SynchronizeLines(obstacleAnimatedLineTransform, packedLines_[0]);
    SynchronizeLines(obstacleWithStarOneAnimatedLineTransform, packedLines_[1]);
    SynchronizeLines(obstacleWithStarTwoAnimatedLineTransform, packedLines_[2]);
}

// Collects the batteries the flyer comes within 3 of, and keeps all pooled batteries upright. It
// compares squared distances, hence the 9, and does nothing unless a FreedomLevel has started and
// the flyer is known.
void LevelObjectManager::CheckDistance() {
    if (attributes->gameState != GameState::FreedomLevel || !levelBackend || !levelBackend->levelStarted)
        return;
    if (!flyingSystem || !gameObjectManager || !gameObjectManager->characterTransform) return;
    constexpr float kReachSquared = 9, kCharge = 90;
    constexpr int kBatterySound = 8;
    const engine::Vec3 flyer = gameObjectManager->characterTransform->position();
    for (const auto& battery : batteryPool.entries) {
        if (!battery) continue;
        if (engine::SquareDistance(battery->position(), flyer) < kReachSquared) {
            // The charge is cut at the capacity: with a capacity of 100, a battery at 40 would
            // reach 130 and is held at 100.
            flyingSystem->wingsBattery =
                std::min(flyingSystem->wingsBattery + kCharge, flyingSystem->batteryCapacity);
            if (interfaceSounds) interfaceSounds->PlaySound(kBatterySound);
            levelBackend->batteryAnimationState = 1;  // the battery bar swells
            // Moving the battery away in the same pass keeps it from being collected again on the
            // next step; the entry itself stays in the pool.
            battery->SetPosition(attributes->invisiblePosition);
        }
        // It stays upright however the flying world leans.
        const engine::Vec3 e = battery->euler();
        battery->SetEuler({e.x, e.y, 0});
    }
}

// One step of the pattern line that the rails copy. The z scale grows from 0 to 1 in about 50
// frames and shrinks again in as many, with startExtending holding the direction between frames.
void LevelObjectManager::ReferenceObstacleMovement() {
    engine::Transform& line = *referenceObstacleAnimatedLineTransform;
    if (startExtending) {
        referenceObstacleZValue += kLineStep;
        line.SetLocalScale({1, 1, referenceObstacleZValue});
        if (referenceObstacleZValue > 1) {
            referenceObstacleZValue = 1;
            startExtending = false;
        }
        return;
    }
    // Retracts toward its far end.
    referenceObstacleZValue -= kLineStep;
    line.SetLocalScale({1, 1, referenceObstacleZValue});
    // Scale and offset add up to 1, so at a scale of 0.75 the line starts at 0.25. That keeps the
    // far end in place while the near end moves up to it.
    line.SetLocalPosition({0, 0, 1 - referenceObstacleZValue});
    if (referenceObstacleZValue <= 0) {
        referenceObstacleZValue = 0;
        line.SetLocalScale(engine::Vec3{0});
        // The offset has grown to about 1 by now. It goes back to 0 because the extending branch
        // sets only the scale and would otherwise grow the line from the far end.
        line.SetLocalPosition(engine::Vec3{0});
        startExtending = true;
    }
}

// Gives every line that is out in a level the reference's shape, and marks those found parked so
// that later frames can pass them by.
void LevelObjectManager::SynchronizeLines(const TransformList& lines, PackedTransforms& packed) {
    const engine::Transform& reference = *referenceObstacleAnimatedLineTransform;
    packed.Keep(lines);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Most lines wait in their pools far off to the side: one that has not moved since it was seen
        // there is passed without a look at its transform.
        if (packed.StillParked(i)) continue;
        engine::Transform& line = packed.At(lines, i);
        // The test uses the world position, since the local one says only where the line lies on
        // its own rail.
        if (line.position().x <= kParkedLineX) {
            packed.NoteParked(i);
            continue;
        }
        // Local values are copied, so each line flows along its own rail wherever that rail stands
        // and however it is turned.
        line.SetLocalScale(reference.localScale());
        line.SetLocalPosition(reference.localPosition());
    }
}

// ---- clearing ----

void LevelObjectManager::ReturnToPools(engine::Object& partition) {
    std::vector<engine::Object*> objects;
    // The whole list is taken before the first entry changes its parent.
    CollectActive(partition, objects);
    const engine::Vec3 parked = attributes->invisiblePosition;
    std::vector<engine::Object*> returned;
    for (engine::Object* object : objects) {
        // The partition heads its own list; it is to be destroyed by the caller and not returned.
        if (object->name == "Partition") continue;
        const auto row = std::find_if(std::begin(kReturns), std::end(kReturns),
                                      [&](const ReturnRow& r) { return object->tag == r.tag; });
        engine::Transform& t = object->transform();
        if (row == std::end(kReturns)) {
            t.SetLocalRotation(kNoTurn);  // goes with its partition
            continue;
        }
        t.SetPosition(parked);
        if (row->worldTurnCleared) t.SetRotation(kNoTurn);
        object->SetParent(&world().Find(row->groupPath));
        // This has to follow the change of parent, because a local rotation counts from the group
        // the entry now hangs under.
        t.SetLocalRotation(kNoTurn);
        returned.push_back(object);
    }
    // Whatever was placed on a pooled entry (a wall riding an organ obstacle) is a clone of this level:
    // it must not travel with the entry into the next one.
    std::vector<engine::Object*> doomed;
    // A second pass, after every entry found has gone back to its group. A battery that rode on an
    // obstacle has already left it by now, so it is not taken for a placed child and destroyed.
    for (engine::Object* entry : returned) {
        for (const ObjectPool* pool :
             {&obstaclePool, &obstacleWithStarOnePool, &obstacleWithStarTwoPool, &transparentObstaclePool,
              &organObstaclePool, &magicObstaclePool, &batteryPool})
            for (const auto& e : pool->entries)
                if (e.raw() == &entry->transform())
                    DropPlacedChildren(*entry, pool->templateChildren, doomed);
    }
    // Destruction waits until all entries have been gone through, since the children were picked
    // by index.
    for (engine::Object* object : doomed) world().Destroy(*object);
}

// Clears a level: loose pieces go first, then pooled entries return to their groups, then the
// partitions are destroyed, and at last the single pieces are put away. The partition root, air
// wall, destination and big mirror must be set, as they are used untested.
void LevelObjectManager::RecycleAllObjects() {
    engine::World& w = world();
    // She may be standing under a piece that is about to be destroyed, and would go with it if she
    // were not detached first.
    if (engine::Object* character = w.TryFind("Character")) character->SetParent(nullptr);
    for (const auto& entry : dynamicObjectTransfrom)
        if (entry && entry->object().name == "TransparentWall(Clone)") w.Destroy(entry->object());
    for (const char* rootPath : {"SpawnedObjectRoot", "WorldUICanvas/LevelUI"}) {
        engine::Object* root = w.TryFind(rootPath);
        if (!root) continue;
        for (engine::Object* child : root->children())
            if (child->name != root->name) w.Destroy(*child);
    }
    // This must come before the partitions are destroyed below, or the pooled entries still under
    // them would be lost to the next level.
    for (const auto& partition : partitionTransform)
        if (partition && !partition->object().destroyed()) ReturnToPools(partition->object());
    engine::Object& partitionRoot = partitionObjectRootTransform->object();
    for (engine::Object* child : partitionRoot.children())
        if (child->name != "PartitionObjectRoot") w.Destroy(*child);
    airWallTransform->SetPosition(attributes->invisiblePosition);
    airWallTransform->object().SetActive(false);
    destinationTransform->SetPosition(attributes->invisiblePosition);
    bigMirrorTransform->object().SetActive(false);
}

}  // namespace game
