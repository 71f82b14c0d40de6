#pragma once
/// The one way a level gets built: every wall, energy, pad, switch, carrier, bridge and light-beam piece
/// of a walking level is placed through the `Generate…` methods here, on "Scripts".
///
/// A level is a row of partitions, empty objects named "Partition" under "PartitionObjectRoot". Each
/// placed object hangs under one partition, directly or through a carrier (a dynamic object), an empty
/// group or a bridge group. Two partitions are in place at a time; the others are parked 500 below, and
/// the pooled walls and energies under a parked partition count as free again (see `ObjectPool`).
///
/// The level scripts find what was placed by its creation index: entry i of a list is the object of the
/// (i+1)-th placement that appended to that list since `InitializePartitions`. Flags are kept in flat
/// lists of their own, indexed on their own: a carrier made with 3 flags, then one made with 2, own
/// flags 0-2 and 3-4 of `dynamicObjectBooleanAttribute` and are carriers 0 and 1.
///
/// A layout row reads, for instance:
///     manager.GenerateObstacleObject({.position = {18, 0.7f, 5}, .scale = {1, 1, 12},
///                                     .parent = InPartition(0)});
///     manager.GenerateTeleportObject({.position = {3, 0, 9}, .parent = OnCarrier(2)});
/// Positions, rotations and scales are local to the parent. A parent of `ParentList::None` leaves the
/// object where it is (a fresh clone at the scene root, so its values are world values; a pooled entry
/// under the parent it had).

#include <array>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Object.h"
#include "game/core/PackedTransforms.h"
#include "game/core/States.h"
#include "game/levels/framework/ObjectPool.h"

namespace engine::physics {
class BoxCollider;
}

namespace game {

class Attributes;
class CharacterCanvas;
class GameObjectManager;
class SimpleSwitch;
class AdvancedSwitch;
class FlyingSystemObjectManager;
class FlyingSystem;
class InterfaceSounds;
class LevelBackend;

/// The per-level list that a new object's parent is taken from, by index at the moment of the call.
enum class ParentList {
    None,               // no parent is set
    Partition,          // partitionTransform
    Carrier,            // dynamicObjectTransfrom
    EmptyGroup,         // emptyGroupTransfrom
    BridgeGroup,        // lightBridgeGroupTransfrom
    EnergyAIObject,     // the flying formation being filled (id unused)
    EnergyAISubObject,  // one of its sub-objects, by index
};

struct Parent {
    ParentList list = ParentList::Partition;
    int id = 0;
};

constexpr Parent InPartition(int id) {
    return {ParentList::Partition, id};
}
constexpr Parent OnCarrier(int id) {
    return {ParentList::Carrier, id};
}
constexpr Parent InEmptyGroup(int id) {
    return {ParentList::EmptyGroup, id};
}
constexpr Parent OnBridgeGroup(int id) {
    return {ParentList::BridgeGroup, id};
}
constexpr Parent OnEnergyAIObject() {
    return {ParentList::EnergyAIObject, 0};
}
constexpr Parent OnEnergyAISubObject(int id) {
    return {ParentList::EnergyAISubObject, id};
}
constexpr Parent NoParent() {
    return {ParentList::None, 0};
}

inline constexpr engine::Quat kNoTurn{1, 0, 0, 0};

// ---- what each placement takes ----

/// A pooled wall or obstacle, or a transparent wall.
struct Placement {
    engine::Vec3 position{0};
    engine::Quat rotation = kNoTurn;
    engine::Vec3 scale{1};
    Parent parent;
    /// Organ and magic obstacles and transparent walls only: after parenting the object itself joins
    /// `dynamicObjectTransfrom`, so that it can be moved as a carrier.
    bool becomesCarrier = false;
};

/// A pooled energy piece; `referenceY` is the height it bobs around.
struct EnergyPlacement {
    engine::Vec3 position{0};
    float referenceY = 0;
    Parent parent;
};

/// Pads and direction signs: a position and a turn.
struct PosedPlacement {
    engine::Vec3 position{0};
    engine::Quat rotation = kNoTurn;
    Parent parent;
};

/// Switches, puzzle switches and hourglasses: a position only.
struct PointPlacement {
    engine::Vec3 position{0};
    Parent parent;
};

/// Carriers (dynamic objects), bridge groups and empty groups, with their flags.
struct GroupPlacement {
    engine::Vec3 position{0};
    engine::Quat rotation = kNoTurn;
    engine::Vec3 scale{1};  // bridge groups keep the template's scale
    int flags = 0;          // false flags appended to the group kind's own flag list
    Parent parent;
};

/// Which fences of a light bridge stand.
struct BridgeSides {
    bool front = true;
    bool left = true;
    bool back = true;
    bool right = true;
};

struct BridgePlacement {
    engine::Vec3 position{0};
    engine::Quat rotation = kNoTurn;
    engine::Vec3 scale{1};
    BridgeSides sides;
    Parent parent;
    /// After parenting, the bridge itself joins `lightBridgeGroupTransfrom` (a bridge that moves as a group).
    bool becomesGroup = false;
};

struct EmitterPlacement {
    LightColor color = LightColor::Red;
    engine::Vec3 position{0};
    engine::Quat rotation = kNoTurn;
    Parent parent;
};

struct MirrorPlacement {
    LightColor color = LightColor::Red;
    float tilt = 0;  // degrees the mirror plane leans back
    engine::Vec3 position{0};
    engine::Quat rotation = kNoTurn;
    engine::Vec3 scale{1};
    Parent parent;
};

/// What an ice cube shows inside it (only shown: the level scripts decide what a melted cube gives).
enum class CubeContent {
    Template = 0,
    SmallPositive = 1,
    MediumPositive = 2,
    LargePositive = 3,
    SmallNegative = 4,
    LargeNegative = 5,
    SimpleSwitch = 6,
    AdvancedSwitch = 7,
    ExtraTimeHourglass = 8,
    RandomGift = 9,
};

struct IceCubePlacement {
    LightColor color = LightColor::Red;
    bool falls = false;    // keeps its body and can fall once gravity is switched on
    bool watched = false;  // joins iceCubeTransfrom
    CubeContent content = CubeContent::Template;
    engine::Vec3 position{0};
    engine::Quat rotation = kNoTurn;
    engine::Vec3 scale{1};
    int flags = 0;
    Parent parent;
};

struct DoorPlacement {
    LightColor color = LightColor::Red;
    float durability = 100;
    engine::Vec3 position{0};
    engine::Quat rotation = kNoTurn;
    engine::Vec3 scale{1};
    Parent parent;
};

class LevelObjectManager final : public engine::Component {
    ENGINE_COMPONENT(LevelObjectManager)
  public:
    using TransformList = std::vector<engine::Ref<engine::Transform>>;
    using FlagList = std::vector<bool>;

    Attributes* attributes = nullptr;
    CharacterCanvas* characterCanvas = nullptr;
    GameObjectManager* gameObjectManager = nullptr;
    /// The flying course's bookkeeping, set once the level scene is in: in a flying level the battery and
    /// pickup slots take their place along the course from it, and the formation modes place into it.
    FlyingSystemObjectManager* flyingSystemObjectManager = nullptr;
    /// The run state and the flight, for the battery pick-up of a flying level; set with the above.
    LevelBackend* levelBackend = nullptr;
    FlyingSystem* flyingSystem = nullptr;
    InterfaceSounds* interfaceSounds = nullptr;

    // ---- level-scene objects, found by InitializeLevelAttributes ----
    engine::Ref<engine::Transform> partitionObjectRootTransform;  // "PartitionObjectRoot"
    engine::Ref<engine::Transform> airWallTransform;              // "OtherLevelObjects/AirWall"
    engine::Ref<engine::Transform> bigMirrorTransform;            // "OtherLevelObjects/BigMirror"
    engine::Ref<engine::Transform> destinationTransform;          // "OtherLevelObjects/Destination"
    engine::Ref<engine::Object> emptyGameObject;                  // template of partitions and groups
    engine::Ref<engine::Object> transparentWall;                  // template of transparent walls

    // ---- per-level lists, emptied by InitializePartitions ----
    TransformList partitionTransform;
    std::vector<engine::Vec3> checkpoint;  // appended by the layouts
    std::vector<int> levelObjectIntegerAttributes;
    TransformList teleportTransfrom;
    TransformList simpleSwitchTransfrom;
    std::vector<engine::Ref<SimpleSwitch>> simpleSwitchScript;
    TransformList advancedSwitchTransfrom;
    std::vector<engine::Ref<AdvancedSwitch>> advancedSwitchScript;
    TransformList dynamicObjectTransfrom;
    FlagList dynamicObjectBooleanAttribute;
    TransformList lightBridgeGroupTransfrom;
    FlagList lightBridgeGroupBooleanAttributes;
    TransformList emptyGroupTransfrom;
    FlagList emptyGroupBooleanAttributes;
    TransformList iceCubeTransfrom;
    FlagList iceCubeBooleanAttribute;
    TransformList puzzleSwitchTransfrom;
    FlagList puzzleSwitchBooleanAttributes;
    TransformList directionSignTransfrom;
    FlagList directionSignBooleanAttributes;

    // ---- pools, built once by GenerateLevelObjects and never rebuilt ----
    ObjectPool obstaclePool{18};
    ObjectPool obstacleWithStarOnePool{10};
    ObjectPool obstacleWithStarTwoPool{8};
    ObjectPool transparentObstaclePool{12};
    ObjectPool organObstaclePool{12};
    ObjectPool magicObstaclePool{10};
    ObjectPool batteryPool{12, FreeWhen::BehindStart};
    EnergyPools energyPools;

    // ---- flowing lines of the three rail kinds ----
    TransformList obstacleAnimatedLineTransform;
    TransformList obstacleWithStarOneAnimatedLineTransform;
    TransformList obstacleWithStarTwoAnimatedLineTransform;
    engine::Ref<engine::Transform> referenceObstacleAnimatedLineTransform;  // "ReferenceObstacle/Line"
    bool startExtending = true;
    float referenceObstacleZValue = 0;

    void Created() override;
    void Step() override;

    /// Once the level scene is in: finds its objects.
    void InitializeLevelAttributes();
    /// Once the level scene is in: fills the pools (walls, obstacles, batteries, energies).
    void GenerateLevelObjects();

    // ---- building a level ----
    void InitializePartitions(int size);
    void PreparePartitions();
    /// Partition `id`, or null where the level has no partition of that number.
    engine::Transform* PartitionOrNull(int id) const;
    void SetAirWallObject(engine::Vec3 position, engine::Quat rotation, engine::Vec3 scale);
    void UpdateBigMirror(engine::Vec3 position, engine::Vec3 scale);

    void GenerateObstacleObject(const Placement& p);
    void GenerateObstacleWithStarOneObject(const Placement& p);
    void GenerateObstacleWithStarTwoObject(const Placement& p);
    void GenerateTransparentObstacleObject(const Placement& p);
    void GenerateOrganObstacleObject(const Placement& p);
    void GenerateMagicObstacleObject(const Placement& p);  // one of the named set; no layout uses it yet
    void GenerateTransparentWall(const Placement& p);

    void GenerateSmallPositiveEnergy(const EnergyPlacement& p);
    void GenerateMediumPositiveEnergy(const EnergyPlacement& p);
    void GenerateLargePositiveEnergy(const EnergyPlacement& p);
    void GenerateSmallNegativeEnergy(const EnergyPlacement& p);
    void GenerateLargeNegativeEnergy(const EnergyPlacement& p);

    void GenerateTeleportObject(const PosedPlacement& p);
    void GenerateDirectionSignObject(const PosedPlacement& p);
    void GenerateSimpleSwitchObject(const PointPlacement& p);
    void GenerateAdvancedSwitchObject(const PointPlacement& p);
    void GeneratePuzzleSwitchObject(const PointPlacement& p);
    void GenerateExtraTimeHourglassObject(const PointPlacement& p);
    void GenerateBatteryObject(Parent parent);

    void GenerateDynamicObject(const GroupPlacement& p);
    void GenerateLightBridgeGroupObject(const GroupPlacement& p);
    void GenerateEmptyGroupObject(const GroupPlacement& p);
    engine::Object& GenerateLightBridgeObject(const BridgePlacement& p);

    void GenerateLightBeamEmitter(const EmitterPlacement& p);
    void GenerateReflectionMirror(const MirrorPlacement& p);
    void GenerateIceCube(const IceCubePlacement& p);
    void GenerateObstacleDoor(const DoorPlacement& p);

    /// One of a bridge's four fences by the band its z size lies in: 1 front (1.5-1.6), 2 left (1.6-1.7),
    /// 3 back (1.7-1.8), 4 right (1.8-1.9); null for none or another id.
    static engine::physics::BoxCollider* GetCollider(engine::Object& target, int colliderId);

    // ---- clearing ----
    /// Before every rebuild and when a mirror world is left: pooled entries go back to their groups,
    /// partitions and everything cloned under them are destroyed. The lists keep their (dead) entries.
    void RecycleAllObjects();
    void ActivateAllLevelObjects();
    void DeactivateAllLevelObjects();

  private:
    /// Hangs a placed piece under its parent (none leaves it where it is).
    static void Attach(engine::Object& object, engine::Transform* parent);
    static void SetLocal(engine::Transform& t, engine::Vec3 position, engine::Quat rotation,
                         engine::Vec3 scale);
    engine::Transform* ParentOf(Parent parent) const;
    engine::Object& Clone(const std::string& resourcePath);
    void PlacePooled(ObjectPool& pool, const Placement& p);
    engine::Transform* PlaceEnergy(EnergyPool& pool, const EnergyPlacement& p, bool keepsReferenceY);
    /// A flying level is being built or flown, with its bookkeeping in place.
    bool Flying() const;
    void ReturnToPools(engine::Object& partition);
    void ReferenceObstacleMovement();
    /// A flying level's batteries within reach of the flyer charge the wings.
    void CheckDistance();
    void SynchronizeLines(const TransformList& lines, PackedTransforms& packed);
    /// The three lists of flowing lines as the step walks them.
    std::array<PackedTransforms, 3> packedLines_;
};

}  // namespace game
