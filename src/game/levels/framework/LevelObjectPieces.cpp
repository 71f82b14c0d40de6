// Building a level: the pieces cloned from their templates (pads, signs, switches, hourglasses, carriers,
// groups and bridges) and the light-beam puzzles' emitters, mirrors, ice cubes and doors.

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

// The name begins the template paths of mirrors, cubes and doors and the tag of an emitter's beam,
// so Red gives "Objects/RedIceCube" and "RedLightBeam". ColorRow takes the row at the enum's value
// less one, so a colour without a row must not come here.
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
        // A cube with this content gets no path, and GenerateIceCube then leaves it the sprite its
        // own template carries.
        case CubeContent::Template:
            break;
    }
    return nullptr;
}

// The flags of all pieces of a kind lie end to end in one list. In an empty list a piece with 3
// flags takes slots 0 to 2 and the next, with 2, takes slots 3 and 4, so the order in which pieces
// are generated decides which slots are whose.
void AppendFlags(std::vector<bool>& flags, int count) {
    flags.insert(flags.end(), count, false);
}

}  // namespace

// ---- cloned pieces ----

void LevelObjectManager::GenerateTeleportObject(const PosedPlacement& p) {
    engine::Object& pad = Clone("Particles/Teleport");
    // The parent comes first, because the position and rotation that follow are local to it. The
    // other pieces keep to the same order.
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
    // One flag and one transform are added per sign, so a sign has the same index in both lists.
    directionSignBooleanAttributes.push_back(false);
    directionSignTransfrom.push_back(&sign.transform());
}

void LevelObjectManager::GenerateSimpleSwitchObject(const PointPlacement& p) {
    engine::Object& simple = Clone("Particles/SimpleSwitch");
    Attach(simple, ParentOf(p.parent));
    simple.transform().SetLocalPosition(p.position);
    // The entry is added even when the clone has no such component, so that scripts and transforms
    // stay in step by index.
    simpleSwitchScript.emplace_back(simple.TryGet<SimpleSwitch>());
    simpleSwitchTransfrom.push_back(&simple.transform());
}

void LevelObjectManager::GenerateAdvancedSwitchObject(const PointPlacement& p) {
    engine::Object& advanced = Clone("Particles/AdvancedSwitch");
    Attach(advanced, ParentOf(p.parent));
    advanced.transform().SetLocalPosition(p.position);
    advancedSwitchScript.emplace_back(advanced.TryGet<AdvancedSwitch>());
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
    // Unlike the switches, the hourglass is entered in no list here; it is only placed under its
    // parent.
    Attach(hourglass, ParentOf(p.parent));
    hourglass.transform().SetLocalPosition(p.position);
}

// The carrier is a clone of the empty object, made to hold other pieces. Its transform is listed
// once, but its flags take p.flags slots, so the index of a carrier is not in general the index of
// its first flag.
void LevelObjectManager::GenerateDynamicObject(const GroupPlacement& p) {
    engine::Object& carrier = world().Clone(*emptyGameObject);
    carrier.name = "DynamicObject";
    Attach(carrier, ParentOf(p.parent));
    engine::Vec3 position = p.position;
    if (Flying()) {
        // In a flying level every carrier is a battery slot on the course's chain of battery gaps.
        position = flyingSystemObjectManager->CalculateBatteryPosition(position);
        // Both lists grow by one for each carrier, so a battery slot has one index in the two of
        // them. A carrier made outside a flying level adds nothing.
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
    // The flag count may differ from one group to the next, and zero adds none, while the
    // transform below is added in every case.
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
    // The position may have been moved along the chain above, so the local pose is set from the
    // variable and not from the placement.
    SetLocal(group.transform(), position, p.rotation, p.scale);
    AppendFlags(emptyGroupBooleanAttributes, p.flags);
    emptyGroupTransfrom.push_back(&group.transform());
}

engine::Object& LevelObjectManager::GenerateLightBridgeObject(const BridgePlacement& p) {
    engine::Object& bridge = Clone("Particles/LightBridge");
    Attach(bridge, ParentOf(p.parent));
    // Such a bridge is its own group: it takes the next index among the light bridge groups, but
    // adds no flags to their list.
    if (p.becomesGroup) lightBridgeGroupTransfrom.push_back(&bridge.transform());
    SetLocal(bridge.transform(), p.position, p.rotation, p.scale);
    // The order is that of the fence numbers 1 to 4, which GetCollider tells apart by size. With
    // only left and right set, fences 2 and 4 stand and 1 and 3 are disabled.
    const bool stands[] = {p.sides.front, p.sides.left, p.sides.back, p.sides.right};
    for (int side = 1; side <= 4; ++side)
        if (auto* fence = GetCollider(bridge, side)) fence->SetEnabled(stands[side - 1]);
    return bridge;
}

// Returns the first box whose z size falls in the band of the number, or null when the number is
// outside 1 to 4 or no box fits. A change to a fence's z size in the template must keep it inside
// its band.
engine::physics::BoxCollider* LevelObjectManager::GetCollider(engine::Object& target, int colliderId) {
    if (colliderId < 1 || colliderId > 4) return nullptr;
    // The four fences are told apart by their z sizes: 1.55, 1.65, 1.75 and 1.85.
    const float low = 1.5f + 0.1f * static_cast<float>(colliderId - 1);
    // Each band reaches 0.05 to either side of its size, so rounding does no harm: number 2 looks
    // between 1.6 and 1.7 and finds the fence of 1.65.
    const float high = low + 0.1f;
    for (auto* box : target.GetAll<engine::physics::BoxCollider>())
        if (box->size.z > low && box->size.z < high) return box;
    return nullptr;
}

// ---- light-beam pieces ----

void LevelObjectManager::GenerateLightBeamEmitter(const EmitterPlacement& p) {
    engine::Object& emitter = Clone("Objects/LightBeamEmitter");
    // The first child is the beam, and its tag alone gives it its colour here, since one emitter
    // template serves all colours. The text must equal the beamTag of the colour's row, as
    // "BlueLightBeam" does.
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
        // Only the x angle is replaced, with its sign turned: a tilt of 30 gives -30. The y and z
        // angles stay as the template has them.
        plane.SetLocalEuler({-p.tilt, current.y, current.z});
    }
}

void LevelObjectManager::GenerateIceCube(const IceCubePlacement& p) {
    engine::Object& cube = Clone(std::string("Objects/") + ColourName(p.color) + "IceCube");
    // A cube that is not meant to fall gives up its body, so physics does not pull it from the
    // place it is given below.
    if (!p.falls)
        if (auto* body = cube.TryGet<engine::physics::Body>()) {
            body->SetEnabled(false);  // gone at the end of the step, still at once
            world().Destroy(*body);
        }
    if (const char* path = ContentSpritePath(p.content); path && cube.childCount() > 0) {
        auto* shown = cube.child(0)->TryGet<engine::WorldSprite>();
        engine::Object* holder = world().TryFind(path);
        auto* source = holder ? holder->TryGet<engine::WorldSprite>() : nullptr;
        // Only the sprite is taken over; the rest of the look stays the cube's own. If the scene
        // object or either sprite component is missing, the cube keeps what it had.
        if (shown && source) shown->look.sprite = source->look.sprite;
    }
    Attach(cube, ParentOf(p.parent));
    if (p.watched) iceCubeTransfrom.push_back(&cube.transform());
    SetLocal(cube.transform(), p.position, p.rotation, p.scale);
    // Flags are added for unwatched cubes too, although these have no entry in the transform list.
    // Flag slots must therefore be counted over all the cubes placed, not over the watched ones.
    AppendFlags(iceCubeBooleanAttribute, p.flags);
}

void LevelObjectManager::GenerateObstacleDoor(const DoorPlacement& p) {
    engine::Object& door = Clone(std::string("Objects/") + ColourName(p.color) + "ObstacleDoor");
    // This replaces the default of 100 and has to happen before the door starts, as the field's
    // own rule demands.
    if (auto* rule = door.TryGet<ObstacleDoor>()) rule->targetDurabilityBarValue = p.durability;
    Attach(door, ParentOf(p.parent));
    SetLocal(door.transform(), p.position, p.rotation, p.scale);
}

}  // namespace game
