// The game flow's way into the Zevire di Vuvovaz and back out: the flying world shown above the flat,
// the girl coming out of the mirror at the start of the light bridge, the flying HUD, and on leaving
// every flight reset and the flat shown again.

#include <algorithm>
#include <array>

#include "engine/animation/AnimationController.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "game/core/Attributes.h"
#include "game/core/Controller.h"
#include "game/core/GameObjectManager.h"
#include "game/core/SceneNodes.h"
#include "game/core/Tween.h"
#include "game/flying/FlyingSystem.h"
#include "game/flying/FlyingSystemObjectManager.h"
#include "game/flying/RandomWindSystem.h"
#include "game/hub/EnergyManager.h"
#include "game/levels/framework/BossLevelData.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/levels/framework/LevelObjectManager.h"
#include "game/ui/CharacterCanvas.h"

namespace game {

using nodes::SetActive;
using nodes::SetScale;

namespace {

// Switches the scene between the hub and the flying world by moving, showing and hiding objects
// that already exist. Entry hangs the character and the camera under the flying root and widens
// the view; exit stops the flight, detaches both, restores the hub and switches the root off last.
// Both work on the canvas and object references gathered by Tween and on a FlyingSystem on the
// same object, which may be absent. In both, the Freedom mirror is moved before its reference
// point is read to place the character.
const engine::Vec3 kFreedomMirrorInWorld{100, 501.75f, 11};
const engine::Vec3 kFreedomMirrorInHub{70.17f, 1.74f, 94};
const engine::Vec3 kWingSetsPlace{100, 501, 11};
const engine::Vec3 kCameraAtEntry{100, 505, 0};
const engine::Vec3 kFacingTheMirror{0, 180, 0};
constexpr float kFlyingFarClip = 4250;
// Screens wider than 1.7 to 1 get the smaller angle and all others the larger one.
constexpr float kWideFieldOfView = 65, kNarrowFieldOfView = 70, kWideScreen = 1.7f;
constexpr float kHubFarClip = 1000, kHubFieldOfView = 75;

// Returns null when the cloud, its renderer or the renderer's material is missing, so the caller
// has to test the result.
engine::Material* CloudMaterial(GameObjectManager& g) {
    if (!g.cloudTransform) return nullptr;
    auto* r = g.cloudTransform->object().TryGet<engine::MeshRenderer>();
    return r ? r->material() : nullptr;
}

}  // namespace

// Sets up the screen layers first, then her place and the camera's parent, the HUD, and last the
// world and the lens. The camera mode is changed at the very end, when everything it shows is in
// place.
void Tween::EnterFreedomWorld() {
    CharacterCanvas& c = *characterCanvas;
    GameObjectManager& g = *gameObjectManager;
    auto* flight = object().TryGet<FlyingSystem>();
    if (energyManager) energyManager->ActivateAllEnergy();
    if (levelObjectManager) levelObjectManager->ActivateAllLevelObjects();

    SetActive(c.levelLayerTransform, true);
    SetActive(c.levelAnimationLayerTransform, true);
    // The two level lists share one layer, so the walking worlds' list is switched off as the
    // flying list is switched on.
    SetActive(c.levelSelectionScrollView, false);
    SetActive(c.mirrorOfFreedomLevelSelectionScrollView, true);
    SetActive(c.mainLayerTransform, false);
    SetActive(c.pathFindingLayerTransform, false);
    SetActive(c.wingsSelectionLayer, false);
    SetActive(c.levelSelectionLayerTransform, true);
    SetActive(g.wallGroup, false);
    // Clears any turn still held from the hub, so she doesn't start the flying world rotating.
    controller->rotateCharacter = 0;
    controller->cameraControl = false;

    // Only the Freedom mirror stays, standing at the start of the bridge behind her.
    for (std::size_t m = 0; m < g.mirrors.size(); ++m) {
        // The array index is compared with the enum value, so g.mirrors must stay in the order of
        // HubMirror.
        if (g.mirrors[m].transform)
            g.mirrors[m].transform->object().SetActive(m == static_cast<std::size_t>(HubMirror::Freedom));
        // Banners go for all mirrors, the Freedom mirror included.
        if (g.mirrors[m].bannerTransform) g.mirrors[m].bannerTransform->object().SetActive(false);
    }
    engine::Transform& her = *g.characterTransform;
    if (auto& mirror = g.mirror(HubMirror::Freedom).transform) mirror->SetPosition(kFreedomMirrorInWorld);
    // Read after the mirror has been moved. Without a reference point she starts at the mirror's
    // own position.
    const engine::Vec3 start = g.mirrorOfFreedomReferencePointTransform
                                   ? g.mirrorOfFreedomReferencePointTransform->position()
                                   : kFreedomMirrorInWorld;
    // The parent is set before the local position and rotation, because those values count from
    // the new parent.
    if (g.flyingSystemRootTransform) her.object().SetParent(&g.flyingSystemRootTransform->object());
    her.SetLocalPosition(start);
    her.SetLocalEuler(kFacingTheMirror);
    if (g.characterCameraTransform && g.flyingSystemRootTransform)
        g.characterCameraTransform->object().SetParent(&g.flyingSystemRootTransform->object());

    // Asks about the level after the last available one: with 4 available levels it passes 5. The
    // null tests come first, so the call is made only when both objects exist.
    if (levelBackend && levelBackend->bossLevelData &&
        levelBackend->bossLevelData->UnlockBossLevel(levelBackend->numberOfAvailableFreedomLevels + 1)) {
        // Painting the newly opened button hides the flying list; the list about to open must show it.
        SetActive(c.mirrorOfFreedomLevelSelectionScrollView, true);
    }

    // The flying HUD: wind and the wing skill instead of the hourglass and the three skills.
    SetScale(c.hourglassBackgroundTransform, 0);
    SetScale(c.windSignBackgroundTransform, 1);
    if (flight) {
        // The HUD starts in weak wind: one sign visible, the other two scaled to 0, and a matching
        // force text.
        SetScale(flight->hud.strongWindSign, 0);
        SetScale(flight->hud.mediumWindSign, 0);
        SetScale(flight->hud.weakWindSign, 1);
        if (flight->hud.windForceText) flight->hud.windForceText->SetText("0.1");
    }
    SetScale(c.wingSkillButtonTransform, 1);
    SetScale(c.wingSkillButtonMaskTransform, 1);
    // Hidden by scale only, so the button objects stay active.
    for (engine::Ref<engine::Button>* b :
         {&c.mysteriousProtectionButton, &c.energyTransformButton, &c.negativeEnergyImmunityButton})
        if (*b) (*b)->object().transform().SetLocalScale(engine::Vec3{0});
    if (levelBackend) {
        // Energy and stars are counted per level, so a new visit must not begin with the totals of
        // an earlier one.
        levelBackend->collectedEnergyInThisLevel = 0;
        levelBackend->starValue = 0;
    }
    SetScale(c.batteryBarTransform, 1);
    SetScale(c.evluationStarShadowTransform, 0);

    // The world above the flat.
    SetActive(g.flyingSystemRootTransform, true);
    SetActive(g.waterTransform, false);
    SetActive(g.lightBridgePlatform, true);
    SetActive(g.cloudTransform, true);
    if (flight) flight->enableCloudSynchronization = true;
    if (engine::Material* cloud = CloudMaterial(g))
        cloud->SetNumber("_WaveSpeedX", 1).SetNumber("_WaveSpeedY", 1);
    if (g.characterCamera) {
        g.characterCamera->farClip = kFlyingFarClip;
        const engine::Platform& platform = world().Service<engine::Platform>();
        // The cast comes before the division to keep the fraction, and a height of 0 counts as 1.
        // For example 1920 x 1080 gives 1.78 and a field of view of 65, while 1024 x 768 gives
        // 1.33 and 70.
        const float shape = static_cast<float>(platform.screenWidth()) /
                            static_cast<float>(std::max(1, platform.screenHeight()));
        g.characterCamera->fieldOfView = shape > kWideScreen ? kWideFieldOfView : kNarrowFieldOfView;
    }
    // A local position, counted from the flying root that became the camera's parent above.
    if (g.characterCameraTransform) g.characterCameraTransform->SetLocalPosition(kCameraAtEntry);
    attributes->cameraMode = CameraMode::FreedomSelection;
}

// Undoes the entry in an order that matters: flight stopped, character and camera detached, hub
// restored, level pieces recycled, and only then the flying root switched off.
void Tween::LeaveFreedomWorld() {
    CharacterCanvas& c = *characterCanvas;
    GameObjectManager& g = *gameObjectManager;
    auto* flight = object().TryGet<FlyingSystem>();
    if (flight) {
        flight->startFlying = false;
        flight->ResetCharcterWings();
    }
    if (g.wingSetsTransform) {
        // Puts the carousel back at x 100, the value LateChangeCameraMode computes for wing set 0.
        g.wingSetsTransform->SetLocalPosition(kWingSetsPlace);
        g.wingSetsTransform->object().SetActive(false);
    }
    SetActive(g.wingBackgroundParticle, false);

    SetActive(c.levelAnimationLayerTransform, false);
    SetActive(c.mirrorOfFreedomLevelSelectionScrollView, false);
    SetScale(c.joystickTransform, 0);
    SetScale(c.energyBarLayerTransform, 0);
    SetScale(c.batteryBarTransform, 0);
    SetActive(g.wallGroup, true);
    controller->cameraControl = false;

    engine::Transform& her = *g.characterTransform;
    // She and the camera leave the flying root before it is deactivated at the end, or they would
    // go inactive with it. Without a parent, the hub positions below are plain world positions.
    her.object().SetParent(nullptr);
    if (g.characterCameraTransform) g.characterCameraTransform->object().SetParent(nullptr);
    if (g.characterCamera) {
        // Takes back the far clip of 4250 and the field of view chosen at entry.
        g.characterCamera->farClip = kHubFarClip;
        g.characterCamera->fieldOfView = kHubFieldOfView;
    }
    RestoreHub();
    // Moved first, as at entry, so that the reference point is read with the mirror already in the
    // hub.
    if (auto& mirror = g.mirror(HubMirror::Freedom).transform) mirror->SetPosition(kFreedomMirrorInHub);
    if (g.mirrorOfFreedomReferencePointTransform)
        her.SetPosition(g.mirrorOfFreedomReferencePointTransform->position());
    // She is left at scale 0 behind the white. After the fade, FadeOutEnded starts the
    // BackFromFreedom transition.
    her.SetLocalScale(engine::Vec3{0});
    her.SetEuler(kFacingTheMirror);
    if (controller->characterAnimator) controller->characterAnimator->speed = 1;

    if (auto* course = world().Find("LevelScripts").TryGet<FlyingSystemObjectManager>())
        course->ResetAllObjects();
    // Pieces are recycled while they are still active and deactivated afterwards.
    if (levelObjectManager) levelObjectManager->RecycleAllObjects();
    if (energyManager) energyManager->DeactivateAllEnergy();
    if (levelObjectManager) levelObjectManager->DeactivateAllLevelObjects();

    SetActive(g.waterTransform, true);
    SetActive(g.cloudTransform, false);
    if (flight) {
        // Synchronization stops before the environment is reset, so the clouds are no longer
        // driven from the flight.
        flight->enableCloudSynchronization = false;
        flight->ResetFlyingEnvironment();
        flight->ResetBattery();
        flight->ResetWingSkills();
    }
    SetActive(g.lightBridgePlatform, false);
    SetActive(g.flyingSystemRootTransform, false);
}

}  // namespace game
