#pragma once
/// The registry of the world objects that several components need, on "Scripts".
///
/// Each object is found once by its full path and kept in a field that the other components read
/// directly. The hub's objects are found at creation; the mirror banners (clones of the world canvas's
/// banner template), the mirror cameras and the mirror glass a quarter of a second later, after which
/// `Attributes::mirrorCamerasReady` is set. Once the level scene is wired, the start-screen objects that
/// are no longer needed are destroyed here.
///
/// The seven mirrors are one table, `mirrors`, indexed by `HubMirror` in the order Introspection,
/// Dizurevo, Purification, Trade, Freedom, Contact, Language.

#include <array>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Object.h"
#include "game/core/States.h"

namespace engine::physics {
class Body;
class CapsuleCollider;
}  // namespace engine::physics

namespace engine {
class ParticleEmitter;
class Trail;
class Group;
class TextWidget;
// Drawing types, filled once they are part of the engine build.
class Camera;
class Light;
class PostEffects;
class Material;
struct RenderTexture;
}  // namespace engine

namespace game {

class Attributes;
class CharacterCanvas;
class Controller;

class GameObjectManager final : public engine::Component {
    ENGINE_COMPONENT(GameObjectManager)
  public:
    /// One hub mirror: its object, its particles, its banner and its glass.
    struct Mirror {
        engine::Ref<engine::Transform> transform;
        // Set 0.25 s after creation.
        engine::Ref<engine::Transform> bannerTransform;
        engine::Ref<engine::Group> bannerCanvasGroup;  // faded by the character's distance
        engine::Ref<engine::TextWidget> bannerText;    // the mirror's name in the current language
        engine::Material* material = nullptr;          // the glass that shows the mirror's reflection
        engine::Vec3 position{0};                      // where the mirror stood at set-up
    };

    Attributes* attributes = nullptr;
    CharacterCanvas* characterCanvas = nullptr;
    Controller* controller = nullptr;

    // ---- found at creation ----
    engine::Ref<engine::Transform> characterTransform;
    engine::Ref<engine::Transform> referenceTransform;
    engine::Ref<engine::Transform> subReferenceTransform;
    engine::Ref<engine::Transform> characterCameraTransform;
    engine::Camera* characterCamera = nullptr;
    engine::Ref<engine::Object> christmasHat;
    engine::Ref<engine::Object> snowParticle;
    engine::Ref<engine::Object> motionBlurPostProcessingVolume;  // its post effects switch on in the worlds
    engine::PostEffects* postEffects = nullptr;                  // depth of field and bloom settings
    engine::Ref<engine::Transform> characterCameraReferencePointTransform;
    engine::Ref<engine::Transform> worldCanvasTransform;
    engine::Light* directionalLight = nullptr;
    engine::Light* additionalLight = nullptr;
    engine::physics::Body* characterRigidbody = nullptr;
    engine::physics::CapsuleCollider* characterCollider = nullptr;
    engine::Ref<engine::Object> characterShadowProjector;
    engine::Ref<engine::Transform> waterTransform;
    engine::Ref<engine::Transform> groundTransform;
    engine::Ref<engine::Transform> teleportTrailTransform;
    engine::Trail* teleportTrailRenderer = nullptr;
    engine::Ref<engine::Object> bonusSmallPositiveEnergyGroup;
    engine::Ref<engine::Object> bonusMediumPositiveEnergyGroup;
    engine::Ref<engine::Object> christmasGiftGroup;
    engine::Ref<engine::Object> wallGroup;
    std::array<Mirror, kHubMirrorCount> mirrors;
    engine::Ref<engine::Transform> mirrorOfFreedomReferencePointTransform;
    engine::ParticleEmitter* flowParticle = nullptr;
    engine::ParticleEmitter* expansionParticle = nullptr;
    engine::ParticleEmitter* swirlParticle = nullptr;
    engine::ParticleEmitter* positiveEnergyParticle = nullptr;
    engine::ParticleEmitter* featherParticle = nullptr;
    engine::ParticleEmitter* wingParticle = nullptr;
    engine::ParticleEmitter* emailParticle = nullptr;
    engine::ParticleEmitter* languageParticle = nullptr;
    engine::Ref<engine::Object> smallPositiveEnergyGroupObject;
    engine::Ref<engine::Object> mediumPositiveEnergyGroupObject;

    // ---- set up 0.25 s after creation ----
    engine::Ref<engine::Transform> mirrorCameraOneTransform;  // the Introspection mirror's camera
    engine::Ref<engine::Transform> mirrorCameraTwoTransform;  // the Dizurevo mirror's camera
    engine::Camera* mirrorCameraOne = nullptr;
    engine::Camera* mirrorCameraTwo = nullptr;
    /// The two cameras' pictures, as the camera rig last put them on the glass.
    std::shared_ptr<engine::RenderTexture> mirrorCameraRenderTextureOne;
    std::shared_ptr<engine::RenderTexture> mirrorCameraRenderTextureTwo;
    /// The Dizurevo mirror's five further cylinders, the Freedom mirror's right wing and the Contact
    /// mirror's second panel share their mirror's reflection.
    std::vector<engine::Material*> zevoraDuVuzovoroCylinderMaterial;
    engine::Material* mirrorOfFreedomRightWingPanelMaterial = nullptr;
    engine::Material* mirrorOfContactPanelTwoMaterial = nullptr;

    // ---- found once the level scene is wired: level objects ----
    engine::Ref<engine::Transform> partitionObjectRootTransform;
    engine::Ref<engine::Object> largePositiveEnergyGroupObject;
    engine::Ref<engine::Object> smallNegativeEnergyGroupObject;
    engine::Ref<engine::Object> largeNegativeEnergyGroupObject;
    engine::Ref<engine::Object> obstacleGroup;
    engine::Ref<engine::Object> obstacleWithStarOneGroup;
    engine::Ref<engine::Object> obstacleWithStarTwoGroup;
    engine::Ref<engine::Object> transparentObstacleGroup;
    engine::Ref<engine::Object> organObstacleGroup;
    engine::Ref<engine::Object> magicObstacleGroup;
    engine::Ref<engine::Object> batteryGroup;
    engine::Ref<engine::Transform> girlTransform;
    engine::Ref<engine::Object> transparentChristmasHat;
    engine::Ref<engine::Transform> characterHoldPoseTransform;
    engine::Ref<engine::Object> characterHoldPoseChristmasHat;
    engine::Ref<engine::Transform> transparentCharacterTeleportTrailTransform;
    engine::Trail* transparentCharacterTeleportTrailRenderer = nullptr;
    engine::Ref<engine::Transform> transparentCharacterTransform;  // the mirrored twin
    engine::Ref<engine::Transform> characterNegativeEnergyParticleTransform;
    engine::Ref<engine::Transform> fountainParticleTransform;
    engine::Ref<engine::Transform> airWallTransform;
    engine::Ref<engine::Transform> bigMirrorTransform;
    engine::Ref<engine::Transform> verticalWallLeftReferencePointTransform;
    engine::Ref<engine::Transform> verticalWallRightReferencePointTransform;
    engine::Ref<engine::Transform> normalDashLineFanShapeSpriteTransform;
    engine::Ref<engine::Transform> destinationTransform;  // the level's exit
    engine::Ref<engine::Transform> lightColumnParticleTransform;
    engine::Ref<engine::Transform> teleportParticleEmitterTransform;

    // ---- found once the level scene is wired: the flying world ----
    engine::Ref<engine::Transform> flyingSystemRootTransform;
    engine::Ref<engine::Transform> characterFlyingReferenceTransform;
    engine::Ref<engine::Transform> characterLeftWingPivotTransform;
    engine::Ref<engine::Transform> characterRightWingPivotTransform;
    engine::Ref<engine::Transform> cloudTransform;
    engine::Ref<engine::Transform> cloudParticleTransform;
    engine::ParticleEmitter* cloudParticle = nullptr;
    engine::Ref<engine::Transform> wingSetsTransform;
    engine::Ref<engine::Object> wingBackgroundParticle;
    engine::Ref<engine::Transform> butterflyWingSetTransform, pigeonWingSetTransform, eagleWingSetTransform,
        wyvernWingSetTransform, phoenixWingSetTransform, angelWingSetTransform;
    engine::Ref<engine::Transform> butterflyLeftWingParticleTransform, butterflyRightWingParticleTransform;
    engine::Ref<engine::Transform> pigeonLeftWingParticleTransform, pigeonRightWingParticleTransform;
    engine::Ref<engine::Transform> eagleLeftWingParticleTransform, eagleRightWingParticleTransform;
    engine::Ref<engine::Transform> wyvernLeftWingParticleTransform, wyvernRightWingParticleTransform;
    engine::Ref<engine::Transform> phoenixLeftWingParticleTransform, phoenixRightWingParticleTransform;
    engine::Ref<engine::Transform> angelLeftWingParticleTransform, angelRightWingParticleTransform;
    engine::Trail* eagleLeftWingGlidingTrailRenderer = nullptr;
    engine::Trail* eagleRightWingGlidingTrailRenderer = nullptr;
    engine::Ref<engine::Object> lightBridgePlatform;
    engine::Ref<engine::Transform> survivalPowderParticleTransform;
    engine::ParticleEmitter* survivalPowderParticle = nullptr;
    engine::Ref<engine::Transform> negativeEnergyEliminationParticleTransform;
    engine::ParticleEmitter* negativeEnergyEliminationParticle = nullptr;
    engine::Ref<engine::Transform> peacefulStateWallTransform;
    engine::Ref<engine::Transform> peacefulStateParticleTransform;
    engine::ParticleEmitter* peacefulStateParticle = nullptr;
    engine::Ref<engine::Transform> tornadoParticleTransform;
    engine::ParticleEmitter* tornadoParticle = nullptr;
    engine::Ref<engine::Transform> flameParticleTransform;
    engine::ParticleEmitter* flameParticle = nullptr;

    Mirror& mirror(HubMirror which) { return mirrors[static_cast<int>(which)]; }

    void Created() override;
    /// The banners, mirror cameras and glass (delayed, 0.25 s after creation).
    void LateInitializeAttributes();
    /// The level scene's objects and the flying world, once the level scene is in place. A named step of
    /// the game's flow, kept whole though the flow now calls its two halves itself, a step apart.
    void ProcessObjects();
    void ProcessOtherLevelObjects();
    void ProcessFlyingSystemObjects();
    /// Removes the title's heading and subheading, the sprite holders and the hint bubbles once the
    /// level scene is wired.
    void DestroyObjects();
};

}  // namespace game
