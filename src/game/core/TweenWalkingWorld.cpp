// The walking worlds behind the white: stepping into one from the hub and going back.

#include <string>

#include "engine/audio/SoundSource.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Sky.h"
#include "engine/render/WaterSurface.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/CameraRig.h"
#include "game/core/Controller.h"
#include "game/core/GameObjectManager.h"
#include "game/core/LevelOpeningAnimation.h"
#include "game/core/SceneNodes.h"
#include "game/core/Teleport.h"
#include "game/core/Tween.h"
#include "game/core/TweenShared.h"
#include "game/flying/FlyingLevelFlow.h"
#include "game/flying/FlyingSystem.h"
#include "game/hub/EnergyManager.h"
#include "game/hub/Skills.h"
#include "game/levels/framework/BossLevelData.h"
#include "game/levels/framework/HourglassTimer.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/levels/framework/LevelObjectManager.h"
#include "game/levels/illusion/ZevoraDuVuzovoroLevelData.h"
#include "game/levels/introspection/VaveroRoZavizadedovozLaterLevelData.h"
#include "game/levels/introspection/VaveroRoZavizadedovozLevelDataOne.h"
#include "game/ui/CharacterCanvas.h"
#include "game/ui/Languages.h"

namespace game {

using namespace nodes;
using namespace tween;

namespace {

// Entering the world.
constexpr float kWorldRunningSpeed = 4.0f;
// In both speed pairs the maximum stays a little above the running speed: 4.24 over 4 in the
// worlds, 4 over 3.75 in the hub. Entering and leaving each write the whole pair, so neither world
// runs on the other's limits.
constexpr float kWorldMaximumRunningSpeed = 4.24f;
constexpr float kWorldFieldOfView = 65.0f;
constexpr float kWorldFarClip = 500.0f;
constexpr float kWorldExposure = 0.85f;
constexpr int kWorldWaterTexture = 128;
// Used for the introspection world alone: its mirror is moved here and she is set on the same
// spot. In the mirror world she takes the position of the mirror that is already standing there.
const engine::Vec3 kWorldMirrorPosition{21, 1.75f, 11};
const engine::Vec3 kBackToTheMirror{0, 180, 0};
const engine::Vec3 kWorldWaterScale{800, 1, 800};
// The height is close to zero but not zero, which keeps the ground flat while its transform can
// still be inverted.
const engine::Vec3 kWorldGroundScale{78000, 0.00001f, 78000};
// Compared with a strict greater-than, so progress 48 does not count yet and 49 is the first that
// does.
constexpr int kTutorialShownFrom = 48;

// Back in the hub.
constexpr float kHubRunningSpeed = 3.75f;
constexpr float kHubMaximumRunningSpeed = 4.0f;
constexpr float kHubFarClip = 1000.0f;
constexpr float kHubCameraHeight = 6.0f;
constexpr float kHubFieldOfView = 75.0f;
constexpr float kHubLight = 0.65f;
constexpr int kHubWaterTexture = 256;
// Entering moves this mirror to kWorldMirrorPosition and its old place is not saved, so leaving
// depends on this constant matching the hub's layout.
const engine::Vec3 kHubIntrospectionMirror{104.57f, 1.7f, 90.53f};
const engine::Vec3 kHubDizurevoMirror{96.90742f, 1.9f, 93.83f};
// Entering saves only the scale of the water and the ground; their hub positions come from these
// two constants.
const engine::Vec3 kHubWaterPosition{99, 0.15f, 99};
const engine::Vec3 kHubGroundPosition{99, 0, 99};

/// The sky's exposure, kept where the hub's exposure ramp starts from.
void SetExposure(engine::World& world, CharacterCanvas& canvas, float exposure) {
    // Stored before the sky is looked up, so the canvas has the new value even when there is no
    // Sky object or it has no material.
    canvas.skyboxExposure = exposure;
    if (engine::Object* sky = world.TryFind("Sky"))
        if (auto* s = sky->TryGet<engine::Sky>(); s && s->material)
            s->material->SetNumber("_Exposure", exposure);
}

// Does nothing without a water transform or a water surface on it. The worlds use 128 and the hub
// 256, so each way through the mirror has to set its own size.
void SetWaterTexture(GameObjectManager& g, int size) {
    if (!g.waterTransform) return;
    if (auto* water = g.waterTransform->object().TryGet<engine::WaterSurface>()) water->reflectionSize = size;
}

// LeaveWalkingWorld switches off only the animation layer and the level scroll view; the other
// layers stay there as they are set here.
void ShowLevelLayers(CharacterCanvas& c) {
    SetActive(c.levelLayerTransform, true);
    SetActive(c.levelAnimationLayerTransform, true);
    SetActive(c.levelSelectionScrollView, true);
    SetActive(c.mirrorOfFreedomLevelSelectionScrollView, false);
    SetActive(c.mainLayerTransform, false);
    SetActive(c.pathFindingLayerTransform, false);
    SetActive(c.levelSelectionLayerTransform, true);
}

/// She stands at her world's mirror, with her back to it; in the Christmas event her twin and her held pose
/// wear the hat as well.
void PlaceHerAtTheMirror(GameObjectManager& g, const Attributes& a, bool mirrorWorld) {
    // Only this world's mirror stays; it stands behind her as she comes out of it. The mirror world lies
    // where the hub was, so its mirror keeps its place; her twin comes once the big mirror has risen.
    const HubMirror own = mirrorWorld ? HubMirror::Dizurevo : HubMirror::Introspection;
    // The mirrors are indexed by the value of HubMirror, so the order of the enum and of this
    // array must agree. RestoreHub switches every mirror and banner on again.
    for (std::size_t m = 0; m < g.mirrors.size(); ++m) {
        if (g.mirrors[m].transform)
            g.mirrors[m].transform->object().SetActive(m == static_cast<std::size_t>(own));
        if (g.mirrors[m].bannerTransform) g.mirrors[m].bannerTransform->object().SetActive(false);
    }
    // Dereferenced without a test, unlike the mirrors: the character must be bound before a world
    // is entered.
    engine::Transform& her = *g.characterTransform;
    if (mirrorWorld) {
        if (auto& mirror = g.mirror(HubMirror::Dizurevo).transform) her.SetPosition(mirror->position());
    } else {
        if (auto& mirror = g.mirror(HubMirror::Introspection).transform)
            mirror->SetPosition(kWorldMirrorPosition);
        // Set from the constant and not from the mirror, so she reaches the right place even when
        // the mirror is not bound.
        her.SetPosition(kWorldMirrorPosition);
    }
    her.SetEuler(kBackToTheMirror);
    SetFaceLayer(her, kFaceLayerInLevels);
    if (a.specialEventId == 1) {
        SetActive(g.transparentChristmasHat, true);
        SetActive(g.characterHoldPoseChristmasHat, true);
    }
}

/// The level HUD of a walking level: the hourglass and the skills, no wind and no wings; no energy, no
/// stars, and the goal's light column back at the goal.
void ResetTheLevelHud(CharacterCanvas& c, GameObjectManager& g, LevelBackend* levelBackend) {
    // These parts are shown and hidden by scale, 1 or 0, and not by their active flag; whatever
    // brings one back must set its scale.
    SetScale(c.hourglassBackgroundTransform, 1);
    SetScale(c.windSignBackgroundTransform, 0);
    SetScale(c.wingSkillButtonTransform, 0);
    SetScale(c.wingSkillButtonMaskTransform, 0);
    for (engine::Ref<engine::Button>* b :
         {&c.mysteriousProtectionButton, &c.energyTransformButton, &c.negativeEnergyImmunityButton})
        if (*b) (*b)->object().transform().SetLocalScale(engine::Vec3{1});

    // The collected energy, the star value and the three sound flags belong to one run and are
    // cleared together. A flag left over from the last run would count that star's sound as
    // already played.
    if (levelBackend) {
        levelBackend->collectedEnergyInThisLevel = 0;
        levelBackend->starValue = 0;
        levelBackend->starOnePLayedSound = levelBackend->starTwoPLayedSound =
            levelBackend->starThreePLayedSound = false;
    }
    // The shadow stays at full size while the three stars are at 0, so the empty places show
    // before a star is earned.
    SetScale(c.evluationStarShadowTransform, 1);
    SetScale(c.levelEvluationStarOneTransform, 0);
    SetScale(c.levelEvluationStarTwoTransform, 0);
    SetScale(c.levelEvluationStarThreeTransform, 0);
    ReturnTheGoalColumn(g, levelBackend);
}

}  // namespace

// ---- entering the world (its level scene is wired by now) ----

void Tween::EnterWalkingWorld() {
    // The canvas, the object manager, the attributes and the controller are taken as present,
    // while the energy, level and backend parts are tested one by one.
    // ContinueProcessAfterLoadingScene calls this for the two walking states, while the white
    // still covers the screen.
    CharacterCanvas& c = *characterCanvas;
    GameObjectManager& g = *gameObjectManager;
    Attributes& a = *attributes;
    // Everything but EnteringIllusion is treated as the introspection world, so a further walking
    // state would need its own case here.
    const bool mirrorWorld = a.gameState == GameState::EnteringIllusion;

    if (energyManager) energyManager->ActivateAllEnergy();
    if (levelObjectManager) levelObjectManager->ActivateAllLevelObjects();
    if (energyManager) energyManager->ResetCharacterEnergyState(true);

    ShowLevelLayers(c);

    // Switched off again in LeaveWalkingWorld; the two must stay paired, as must the wall group,
    // which is hidden here and shown there.
    if (levelBackend) levelBackend->terrainSynchronization = true;
    SetActive(g.wallGroup, false);
    controller->rotateCharacter = 0;
    controller->cameraControl = false;

    // The regular speed and the current one are set together, so she does not start with a speed
    // left from the hub.
    a.characterRegularRunningSpeed = a.characterRunningSpeed = kWorldRunningSpeed;
    a.characterMaximumRunningSpeed = kWorldMaximumRunningSpeed;
    if (g.characterCamera) g.characterCamera->fieldOfView = kWorldFieldOfView;
    a.cameraMode = mirrorWorld ? CameraMode::IllusionWorld : CameraMode::Introspection;

    // She has to be in place before the camera is mounted, because its reference point is set on
    // her position. In the other order the camera would hang over the place she came from.
    PlaceHerAtTheMirror(g, a, mirrorWorld);
    MountCameraOnHer(g, *controller);

    // One of the two level lists is shown and the other hidden, both from the same flag, so the
    // scroll view does not show two worlds at once.
    if (c.vaveroRoZavizadedovozScrollViewContentTransform)
        c.vaveroRoZavizadedovozScrollViewContentTransform->object().SetActive(!mirrorWorld);
    if (c.zevoraDuVuzovoroScrollViewContentTransform)
        c.zevoraDuVuzovoroScrollViewContentTransform->object().SetActive(mirrorWorld);
    // A boss level whose character level has been reached meanwhile opens as she comes in.
    if (levelBackend && levelBackend->bossLevelData && !mirrorWorld)
        levelBackend->bossLevelData->UnlockBossLevel(levelBackend->numberOfAvailableIntrospectionLevels + 1);

    ResetTheLevelHud(c, g, levelBackend);

    SetActive(g.motionBlurPostProcessingVolume, true);
    SetWaterTexture(g, kWorldWaterTexture);
    SetExposure(world(), c, kWorldExposure);
    if (g.characterCamera) g.characterCamera->farClip = kWorldFarClip;
    if (g.waterTransform) {
        // The hub's scale is saved before it is overwritten, and LeaveWalkingWorld puts it back. A
        // second entry without leaving in between would save the world's 800 as the hub's scale,
        // so entering and leaving must alternate. The ground below follows the same rule.
        hubWaterScale = g.waterTransform->localScale();
        g.waterTransform->SetLocalScale(kWorldWaterScale);
    }
    if (g.groundTransform) {
        hubGroundScale = g.groundTransform->localScale();
        g.groundTransform->SetLocalScale(kWorldGroundScale);
    }
    // Both conditions are needed: with firstTimePlay at 1, progress 49 gets in and progress 48
    // leaves the tutorial as it is. The layer itself goes to scale 0, while the introspection
    // content below it is set to 1, ready for when the layer is scaled up.
    if (a.firstTimePlay == 1 && a.tutorialProgressId > kTutorialShownFrom) {
        SetScale(c.tutorialLayerTransform, 0);
        if (c.mainTutorialContentRoot) c.mainTutorialContentRoot->transform().SetLocalScale(engine::Vec3{0});
        if (c.vaveroRoZavizadedovozTutorialContentRoot)
            c.vaveroRoZavizadedovozTutorialContentRoot->transform().SetLocalScale(engine::Vec3{1});
        if (c.zevoraDuVuzovoroTutorialContentRoot)
            c.zevoraDuVuzovoroTutorialContentRoot->transform().SetLocalScale(engine::Vec3{0});
    }
}

/// Off any wall and out of any ride: the wall state and the world steering go, and both figures stand free.
void Tween::LeaveMirrorWorldLevel() {
    Attributes& a = *attributes;
    GameObjectManager& g = *gameObjectManager;
    // The backend's reset runs only while she is on a wall, so the flag must be read here before
    // the next line clears it.
    if (levelBackend && a.verticalWallState) levelBackend->ResetVerticalWallState();
    a.verticalWallState = false;
    a.verticalWallReferenceReady = false;
    if (levelBackend) levelBackend->globalPositionMovement = false;
    // The last ten courses raise the energies' drawing order when they are built; any other course, and
    // the worlds outside, draw them in the plain order.
    if (energyManager) energyManager->ResetEnergyRenderOrder();
    // Freed from any parent before LeaveWalkingWorld sets her scale, which is local and would
    // otherwise be multiplied by that of whatever carries her.
    if (g.characterTransform) g.characterTransform->object().SetParent(nullptr);
    if (g.transparentCharacterTransform) g.transparentCharacterTransform->object().SetParent(nullptr);
}

// ---- back to the hub ----

void Tween::LeaveWalkingWorld() {
    CharacterCanvas& c = *characterCanvas;
    GameObjectManager& g = *gameObjectManager;
    Attributes& a = *attributes;
    engine::Transform& her = *g.characterTransform;

    // Comes before the gravity is switched off further down: ending a flight makes her fall again,
    // and in the other order she would drop out of the hub position she is given.
    EndPadFlight(world(), a);
    // Read once and used for the whole method, so both mirror world branches agree on which world
    // is being left.
    const bool mirrorWorld = a.gameState == GameState::LeavingIllusion;
    if (mirrorWorld) LeaveMirrorWorldLevel();
    if (mirrorWorld && g.transparentCharacterTransform)
        g.transparentCharacterTransform->object().SetActive(false);
    if (energyManager) {
        energyManager->enableEnergyAlignment = false;
        energyManager->ResetCharacterEnergyState(true);
    }
    a.characterRegularRunningSpeed = a.characterRunningSpeed = kHubRunningSpeed;
    a.characterMaximumRunningSpeed = kHubMaximumRunningSpeed;
    // Overrides the falling state that EndPadFlight may just have restored.
    SetGravity(her, false);
    if (levelBackend) levelBackend->ResetMirrorAdjustment();

    SetActive(c.levelAnimationLayerTransform, false);
    SetActive(c.levelSelectionScrollView, false);
    SetScale(c.joystickTransform, 0);
    SetScale(c.energyBarLayerTransform, 0);
    SetScale(c.batteryBarTransform, 0);
    SetActive(g.wallGroup, true);
    controller->cameraControl = false;
    // Both the countdown and its animation are stopped, and the sound as well, since it would
    // otherwise play on in the hub.
    if (hourglassTimer) {
        hourglassTimer->startHourglassTimer = false;
        hourglassTimer->startHourglassTimerAnimation = false;
        if (hourglassTimer->hourglassSounds) hourglassTimer->hourglassSounds->Stop();
    }

    if (g.characterCameraTransform) {
        engine::Transform& camera = *g.characterCameraTransform;
        // The camera is detached from her reference point first, so moving her to the mirror
        // afterwards does not drag it along. It keeps its x and z and only its height changes:
        // from (20, 9, 14) it goes to (20, 6, 14).
        camera.object().SetParent(nullptr);
        const engine::Vec3 at = camera.position();
        camera.SetPosition({at.x, kHubCameraHeight, at.z});
    }
    if (g.characterCamera) {
        g.characterCamera->farClip = kHubFarClip;
        g.characterCamera->fieldOfView = kHubFieldOfView;
    }

    // Must come before the mirrors are placed below: it switches all of them and their banners on
    // again and sets the top-down camera mode, undoing what PlaceHerAtTheMirror and the entry
    // changed.
    RestoreHub();

    SetFaceLayer(her, kFaceLayerInHub);
    if (mirrorWorld) {
        // The big mirror goes down with the world; her own mirror is back where it stood in the hub.
        if (g.bigMirrorTransform) g.bigMirrorTransform->object().SetActive(false);
        // A reference to the registry's own entry, so it is the registered mirror that is moved.
        // She is set on it after the move and so lands at the hub position.
        if (auto& mirror = g.mirror(HubMirror::Dizurevo).transform) {
            mirror->SetPosition(kHubDizurevoMirror);
            mirror->object().SetActive(true);
            her.SetPosition(mirror->position());
        }
    } else if (auto& mirror = g.mirror(HubMirror::Introspection).transform) {
        // Brings the mirror back from kWorldMirrorPosition. She reads its position only after
        // this, or she would be left at the world's spot.
        mirror->SetPosition(kHubIntrospectionMirror);
        her.SetPosition(mirror->position());
    }
    // She is left invisible at scale 0, standing at the mirror; this method does not scale her up
    // again.
    her.SetLocalScale(engine::Vec3{0});
    her.SetEuler(kBackToTheMirror);

    SetActive(g.motionBlurPostProcessingVolume, false);
    if (levelBackend) levelBackend->terrainSynchronization = false;
    if (g.waterTransform) {
        // The position comes from a constant and the scale from what EnterWalkingWorld saved, so
        // this relies on that method having run first.
        g.waterTransform->SetPosition(kHubWaterPosition);
        g.waterTransform->SetLocalScale(hubWaterScale);
    }
    if (g.groundTransform) {
        g.groundTransform->SetPosition(kHubGroundPosition);
        g.groundTransform->SetLocalScale(hubGroundScale);
    }
    SetWaterTexture(g, kHubWaterTexture);
    if (g.directionalLight) g.directionalLight->intensity = kHubLight;
    if (g.additionalLight) g.additionalLight->SetEnabled(true);
    // The same 0.85 as in the world: the hub's exposure ramp starts from this value, so the sky
    // does not jump when the white clears.
    SetExposure(world(), c, kWorldExposure);

    // The placed pieces are recycled first, while they are still active; then the energies and the
    // level objects are switched off, until the next entry activates them again.
    if (levelObjectManager) levelObjectManager->RecycleAllObjects();
    if (energyManager) energyManager->DeactivateAllEnergy();
    if (levelObjectManager) levelObjectManager->DeactivateAllLevelObjects();

    ReturnTheGoalColumn(g, levelBackend);
    if (skills) skills->ResetAllSkills();
}

}  // namespace game
