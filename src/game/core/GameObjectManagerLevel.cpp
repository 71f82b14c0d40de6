// The registry's third wave: the level scene's objects and the flying world, found once the level scene
// has been loaded and wired. Rows in lookup order; "hidden" objects are deactivated right after the lookup.

#include "engine/animation/AnimationController.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/Trail.h"
#include "engine/scene/World.h"
#include "game/core/Controller.h"
#include "game/core/GameObjectManager.h"

namespace game {

namespace {

using G = GameObjectManager;

enum class At { Keep, Hide };

// The field is a pointer to a member, so one table can fill many differently named fields. A row
// that leaves out the last value stays active.
struct NodeRow {
    engine::Ref<engine::Transform> G::*field;
    const char* path;
    At at = At::Keep;
};

struct ObjectRow {
    engine::Ref<engine::Object> G::*field;
    const char* path;
    At at = At::Keep;
};

// One object fills two fields: its transform, which is always set, and its emitter, which is null
// if the object carries none.
struct ParticleRow {
    engine::Ref<engine::Transform> G::*node;
    engine::ParticleEmitter* G::*particle;
    const char* path;
};

/// Where the level's exit waits until a level places it.
constexpr engine::Vec3 kDestinationAway{0, -100, 0};

// The same bone path as the girl's own hat, but under the twin. The pieces join into one string,
// so the slash at the end of the first must stay.
constexpr const char* kTransparentHatPath =
    "TransparentCharacter/Girl/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2/Bip001 Neck/"
    "Bip001 Head/TransparentChristmasHat";

// The last row lies under the flying system's root, so that root must be in the scene already when
// the first half of the wiring runs.
const ObjectRow kLevelGroups[] = {
    {&G::largePositiveEnergyGroupObject, "LargePositiveEnergyGroup"},
    {&G::smallNegativeEnergyGroupObject, "SmallNegativeEnergyGroup"},
    {&G::largeNegativeEnergyGroupObject, "LargeNegativeEnergyGroup"},
    {&G::obstacleGroup, "ObstacleGroup"},
    {&G::obstacleWithStarOneGroup, "ObstacleWithStarOneGroup"},
    {&G::obstacleWithStarTwoGroup, "ObstacleWithStarTwoGroup"},
    {&G::transparentObstacleGroup, "TransparentObstacleGroup"},
    {&G::organObstacleGroup, "OrganObstacleGroup"},
    {&G::magicObstacleGroup, "MagicObstacleGroup"},
    {&G::batteryGroup, "FlyingSystemRoot/BatteryGroup"},
};

// Row 0 is wired by itself, ahead of the others, so the hold pose has to stay first. The remaining
// rows may hide their objects, which is why the twin's own row runs only after her animator and
// hat have been found.
const NodeRow kLevelNodes[] = {
    {&G::characterHoldPoseTransform, "CharacterHoldPose"},
    {&G::transparentCharacterTransform, "TransparentCharacter", At::Hide},
    {&G::characterNegativeEnergyParticleTransform, "CharacterParticles/CharacterNegativeEnergyParticle",
     At::Hide},
    {&G::fountainParticleTransform, "FountainParticle", At::Hide},
    {&G::airWallTransform, "OtherLevelObjects/AirWall", At::Hide},
    {&G::bigMirrorTransform, "OtherLevelObjects/BigMirror", At::Hide},
    {&G::verticalWallLeftReferencePointTransform, "OtherLevelObjects/VerticalWallLeftReferencePoint"},
    {&G::verticalWallRightReferencePointTransform, "OtherLevelObjects/VerticalWallRightReferencePoint"},
    {&G::normalDashLineFanShapeSpriteTransform, "OtherLevelObjects/NormalDashLineFanShapeSprite"},
    {&G::destinationTransform, "OtherLevelObjects/Destination"},
    {&G::lightColumnParticleTransform, "OtherLevelObjects/Destination/LightColumnParticle"},
    {&G::teleportParticleEmitterTransform, "OtherLevelObjects/Destination/TeleportParticleEmitter"},
};

// The six sets come first, then a left and a right particle node for each. Only transforms are
// kept, so code that wants the emitter has to fetch it from the node.
const NodeRow kWingSets[] = {
    {&G::butterflyWingSetTransform, "FlyingSystemRoot/WingSets/ButterflyWingSet"},
    {&G::pigeonWingSetTransform, "FlyingSystemRoot/WingSets/PigeonWingSet"},
    {&G::eagleWingSetTransform, "FlyingSystemRoot/WingSets/EagleWingSet"},
    {&G::wyvernWingSetTransform, "FlyingSystemRoot/WingSets/WyvernWingSet"},
    {&G::phoenixWingSetTransform, "FlyingSystemRoot/WingSets/PhoenixWingSet"},
    {&G::angelWingSetTransform, "FlyingSystemRoot/WingSets/AngelWingSet"},
    {&G::butterflyLeftWingParticleTransform,
     "FlyingSystemRoot/WingSets/ButterflyWingSet/ButterflyLeftWingParticle"},
    {&G::butterflyRightWingParticleTransform,
     "FlyingSystemRoot/WingSets/ButterflyWingSet/ButterflyRightWingParticle"},
    {&G::pigeonLeftWingParticleTransform, "FlyingSystemRoot/WingSets/PigeonWingSet/PigeonLeftWingParticle"},
    {&G::pigeonRightWingParticleTransform, "FlyingSystemRoot/WingSets/PigeonWingSet/PigeonRightWingParticle"},
    {&G::eagleLeftWingParticleTransform, "FlyingSystemRoot/WingSets/EagleWingSet/EagleLeftWingParticle"},
    {&G::eagleRightWingParticleTransform, "FlyingSystemRoot/WingSets/EagleWingSet/EagleRightWingParticle"},
    {&G::wyvernLeftWingParticleTransform, "FlyingSystemRoot/WingSets/WyvernWingSet/WyvernLeftWingParticle"},
    {&G::wyvernRightWingParticleTransform, "FlyingSystemRoot/WingSets/WyvernWingSet/WyvernRightWingParticle"},
    {&G::phoenixLeftWingParticleTransform,
     "FlyingSystemRoot/WingSets/PhoenixWingSet/PhoenixLeftWingParticle"},
    {&G::phoenixRightWingParticleTransform,
     "FlyingSystemRoot/WingSets/PhoenixWingSet/PhoenixRightWingParticle"},
    {&G::angelLeftWingParticleTransform, "FlyingSystemRoot/WingSets/AngelWingSet/AngelLeftWingParticle"},
    {&G::angelRightWingParticleTransform, "FlyingSystemRoot/WingSets/AngelWingSet/AngelRightWingParticle"},
};

// Looked up before the peaceful-state wall; the table below continues after it.
const ParticleRow kFlyingParticles[] = {
    {&G::survivalPowderParticleTransform, &G::survivalPowderParticle,
     "FlyingSystemRoot/Particles/SurvivalPowderParticle"},
    {&G::negativeEnergyEliminationParticleTransform, &G::negativeEnergyEliminationParticle,
     "FlyingSystemRoot/Particles/NegativeEnergyEliminationParticle"},
};

// Kept apart from the table above so that the wall can be found and hidden between the two.
const ParticleRow kFlyingParticlesAfterTheWall[] = {
    {&G::peacefulStateParticleTransform, &G::peacefulStateParticle,
     "FlyingSystemRoot/Particles/PeacefulStateParticle"},
    {&G::tornadoParticleTransform, &G::tornadoParticle, "FlyingSystemRoot/Particles/TornadoParticle"},
    {&G::flameParticleTransform, &G::flameParticle, "FlyingSystemRoot/Particles/FlameParticle"},
};

}  // namespace

// The second half reads no field that the first one sets, which is what lets the two also be
// called a step apart.
void GameObjectManager::ProcessObjects() {
    ProcessOtherLevelObjects();
    ProcessFlyingSystemObjects();
}

// Needs Created to have run, since it reads the controller found there. Objects that get hidden
// have their field set first, so other components can still reach them to show them again.
void GameObjectManager::ProcessOtherLevelObjects() {
    engine::World& w = world();
    // Used for rows that keep a transform; the hiding is done on the object that owns it.
    const auto node = [&](const NodeRow& row) {
        engine::Object& object = w.Find(row.path);
        this->*row.field = &object.transform();
        if (row.at == At::Hide) object.SetActive(false);
    };
    // For fields that keep the object itself. It returns the pointer, and the caller chooses the
    // field.
    const auto hidden = [&](const char* path) {
        engine::Object& object = w.Find(path);
        object.SetActive(false);
        return &object;
    };

    partitionObjectRootTransform = &w.Find("PartitionObjectRoot").transform();
    for (const ObjectRow& row : kLevelGroups) this->*row.field = &w.Find(row.path);
    // The controller can be null, and the twin's animator is then not looked up at all. The result
    // goes into the controller rather than the registry, and is null if the twin has no animation
    // controller.
    if (controller)
        controller->transparentCharacterAnimator =
            w.Find("TransparentCharacter/Girl").TryGet<engine::AnimationController>();
    girlTransform = &w.Find("Character/Girl").transform();
    // The hat is deactivated in its own right, apart from the twin who wears it and who is hidden
    // further down by her own row.
    transparentChristmasHat = hidden(kTransparentHatPath);
    // The hold pose itself stays active; only the hat on it is hidden, by the next line.
    node(kLevelNodes[0]);
    characterHoldPoseChristmasHat = hidden("CharacterHoldPose/ChristmasHat");
    engine::Object& twinTrail = w.Find("TransparentCharacterTeleportTrail");
    transparentCharacterTeleportTrailTransform = &twinTrail.transform();
    transparentCharacterTeleportTrailRenderer = twinTrail.TryGet<engine::Trail>();
    // The twin's trail starts switched off, as the girl's own does in Created.
    if (transparentCharacterTeleportTrailRenderer)
        transparentCharacterTeleportTrailRenderer->SetEnabled(false);
    // Starts at 1 because row 0 was wired above.
    for (std::size_t i = 1; i < std::size(kLevelNodes); ++i) node(kLevelNodes[i]);
    // Has to follow the loop, because row 9 is what sets destinationTransform. The exit is not
    // hidden but moved down to y = -100, so it stays active while it waits.
    destinationTransform->SetPosition(kDestinationAway);
}

void GameObjectManager::ProcessFlyingSystemObjects() {
    engine::World& w = world();
    // Takes both fields from a single lookup. It neither stops nor hides anything, so these
    // objects stay as the scene has them.
    const auto particles = [&](const ParticleRow& row) {
        engine::Object& object = w.Find(row.path);
        this->*row.node = &object.transform();
        this->*row.particle = object.TryGet<engine::ParticleEmitter>();
    };

    // Set before the rest because the flying reference is parented to it two lines below.
    flyingSystemRootTransform = &w.Find("FlyingSystemRoot").transform();
    engine::Object& flyingReference = w.Find("FlyingSystemRoot/CharacterFlyingReference");
    flyingReference.SetParent(&flyingSystemRootTransform->object());
    characterFlyingReferenceTransform = &flyingReference.transform();
    // The wing pivots belong to the girl, not to the flying system's root, so they are found under
    // her path.
    characterLeftWingPivotTransform = &w.Find("Character/Girl/CharacterLeftWingPivot").transform();
    characterRightWingPivotTransform = &w.Find("Character/Girl/CharacterRightWingPivot").transform();
    engine::Object& cloud = w.Find("FlyingSystemRoot/Cloud");
    cloudTransform = &cloud.transform();
    // Hides the cloud object only. Its particles are a separate object beside it, which stays
    // active and just has its emitter stopped.
    cloud.SetActive(false);
    engine::Object& cloudParticles = w.Find("FlyingSystemRoot/CloudParticle");
    cloudParticleTransform = &cloudParticles.transform();
    cloudParticle = cloudParticles.TryGet<engine::ParticleEmitter>();
    // An object without an emitter leaves this null, so code that starts the cloud again has to
    // test it too.
    if (cloudParticle) cloudParticle->Stop();
    engine::Object& wingSets = w.Find("FlyingSystemRoot/WingSets");
    wingSetsTransform = &wingSets.transform();
    wingBackgroundParticle = &w.Find("FlyingSystemRoot/WingBackgroundParticle");
    wingBackgroundParticle->SetActive(false);

    // The wing sets are shown while their parts are looked up, and hidden again after.
    wingSets.SetActive(true);
    // Every path here lies below the parent that was just switched on, so this loop belongs
    // between the two SetActive calls.
    for (const NodeRow& row : kWingSets) this->*row.field = &w.Find(row.path).transform();
    // Both gliding trails can be null. Unlike the teleport trails, they are not disabled here,
    // only covered by hiding the wing sets.
    eagleLeftWingGlidingTrailRenderer =
        w.Find("FlyingSystemRoot/WingSets/EagleWingSet/EagleLeftWingParticle/EagleLeftWingGlidingTrail")
            .TryGet<engine::Trail>();
    eagleRightWingGlidingTrailRenderer =
        w.Find("FlyingSystemRoot/WingSets/EagleWingSet/EagleRightWingParticle/EagleRightWingGlidingTrail")
            .TryGet<engine::Trail>();
    // Switches the common parent alone; the active state of each single wing set is not touched
    // here.
    wingSets.SetActive(false);

    lightBridgePlatform = &w.Find("FlyingSystemRoot/LightBridgePlatform");
    // The platform can be shown later through the field set just above.
    lightBridgePlatform->SetActive(false);
    for (const ParticleRow& row : kFlyingParticles) particles(row);
    engine::Object& wall = w.Find("FlyingSystemRoot/Particles/PeacefulStateWall");
    peacefulStateWallTransform = &wall.transform();
    // Only the wall is hidden. The peaceful-state particle is a separate object beside it and is
    // left active by the last loop.
    wall.SetActive(false);
    for (const ParticleRow& row : kFlyingParticlesAfterTheWall) particles(row);
}

}  // namespace game
