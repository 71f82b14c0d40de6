// The walking world of the Vavero ro Zavizadedovoz behind the white: stepping into it from the hub, going
// back, and the build of a level with its start once the white has gone.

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
#include "game/core/Teleport.h"
#include "game/core/Tween.h"
#include "game/flying/FlyingLevelFlow.h"
#include "game/flying/FlyingSystem.h"
#include "game/hub/EnergyManager.h"
#include "game/hub/Skills.h"
#include "game/levels/framework/BossLevelData.h"
#include "game/levels/framework/HourglassTimer.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/levels/framework/LevelObjectManager.h"
#include "game/levels/illusion/ZevoraDuVuzovoroLevelData.h"
#include "game/levels/introspection/VaveroRoZavizadedovozLevelDataOne.h"
#include "game/levels/introspection/VaveroRoZavizadedovozLevelDataThree.h"
#include "game/levels/introspection/VaveroRoZavizadedovozLevelDataTwo.h"
#include "game/ui/CharacterCanvas.h"
#include "game/ui/Languages.h"

namespace game {

namespace {

constexpr float kFadeOutDelay = 1.0f;
constexpr float kOpeningDelay = 0.5f;
constexpr float kListDelay = 1.0f;

// Entering the world.
constexpr float kWorldRunningSpeed = 4.0f;
constexpr float kWorldMaximumRunningSpeed = 4.24f;
constexpr float kWorldFieldOfView = 65.0f;
constexpr float kWorldFarClip = 500.0f;
constexpr float kWorldExposure = 0.85f;
constexpr int kWorldWaterTexture = 128;
const engine::Vec3 kWorldMirrorPosition{21, 1.75f, 11};
const engine::Vec3 kBackToTheMirror{0, 180, 0};
const engine::Vec3 kCameraOnReference{0, 5.5f, -4.5f};
const engine::Vec3 kCameraLookingDown{30, 0, 0};
const engine::Vec3 kWorldWaterScale{800, 1, 800};
const engine::Vec3 kWorldGroundScale{78000, 0.00001f, 78000};
constexpr int kTutorialShownFrom = 48;

// Back in the hub.
constexpr float kHubRunningSpeed = 3.75f;
constexpr float kHubMaximumRunningSpeed = 4.0f;
constexpr float kHubFarClip = 1000.0f;
constexpr float kHubCameraHeight = 6.0f;
constexpr float kHubFieldOfView = 75.0f;
constexpr float kHubLight = 0.65f;
constexpr int kHubWaterTexture = 256;
const engine::Vec3 kHubIntrospectionMirror{104.57f, 1.7f, 90.53f};
const engine::Vec3 kHubDizurevoMirror{96.90742f, 1.9f, 93.83f};
const engine::Vec3 kHubWaterPosition{99, 0.15f, 99};
const engine::Vec3 kHubGroundPosition{99, 0, 99};
constexpr int kFaceLayerInLevels = 0;
constexpr int kFaceLayerInHub = 9;

// A level.
const engine::Vec3 kLevelStart{21, 0, 9};
// A mirror-world level: she starts on the left half, her twin at her mirror image.
const engine::Vec3 kMirrorLevelStart{95, 0, 20};
const engine::Vec3 kMirrorLevelTwinStart{105, 0, 20};
constexpr float kLevelLight = 0.5f;
constexpr int kLayoutOneLast = 10;
constexpr int kLayoutTwoLast = 20;
constexpr int kLayoutThreeLast = 30;

void SetScale(engine::Ref<engine::Transform>& node, float scale) {
    if (node) node->SetLocalScale(engine::Vec3{scale});
}
void SetActive(engine::Ref<engine::Transform>& node, bool on) {
    if (node) node->object().SetActive(on);
}
void SetActive(engine::Ref<engine::Object>& object, bool on) {
    if (object) object->SetActive(on);
}
void SetGravity(engine::Transform& figure, bool on) {
    if (auto* body = figure.object().TryGet<engine::physics::Body>()) body->useGravity = on;
}
void SetFaceLayer(engine::Transform& character, int layer) {
    if (engine::Object* face = character.object().TryFind("face")) face->layer = layer;
}

/// The sky's exposure, kept where the hub's exposure ramp starts from.
void SetExposure(engine::World& world, CharacterCanvas& canvas, float exposure) {
    canvas.skyboxExposure = exposure;
    if (engine::Object* sky = world.TryFind("Sky"))
        if (auto* s = sky->TryGet<engine::Sky>(); s && s->material)
            s->material->SetNumber("_Exposure", exposure);
}

void SetWaterTexture(GameObjectManager& g, int size) {
    if (!g.waterTransform) return;
    if (auto* water = g.waterTransform->object().TryGet<engine::WaterSurface>()) water->reflectionSize = size;
}

/// A pad flight in the air when the level is torn down or left: it ends here, and she is solid, visible
/// and falling again, rather than merely stopped in the air as a kinematic body.
void EndPadFlight(engine::World& world, Attributes& attributes) {
    engine::Object* scripts = world.TryFind("Scripts");
    Teleport* teleport = scripts ? scripts->TryGet<Teleport>() : nullptr;
    if (!teleport) return;
    if (teleport->startTeleport) {
        const bool locked = attributes.characterActionLocked;
        teleport->FinishTeleport();
        attributes.characterActionLocked = locked;
    }
    teleport->startTeleport = false;
}

}  // namespace

// ---- entering the world (its level scene is wired by now) ----

void Tween::EnterWalkingWorld() {
    CharacterCanvas& c = *characterCanvas;
    GameObjectManager& g = *gameObjectManager;
    Attributes& a = *attributes;
    const bool mirrorWorld = a.gameState == GameState::EnteringIllusion;

    if (energyManager) energyManager->ActivateAllEnergy();
    if (levelObjectManager) levelObjectManager->ActivateAllLevelObjects();
    if (energyManager) energyManager->ResetCharacterEnergyState(true);

    SetActive(c.levelLayerTransform, true);
    SetActive(c.levelAnimationLayerTransform, true);
    SetActive(c.levelSelectionScrollView, true);
    SetActive(c.mirrorOfFreedomLevelSelectionScrollView, false);
    SetActive(c.mainLayerTransform, false);
    SetActive(c.pathFindingLayerTransform, false);
    SetActive(c.levelSelectionLayerTransform, true);

    if (levelBackend) levelBackend->terrainSynchronization = true;
    SetActive(g.wallGroup, false);
    controller->rotateCharacter = 0;
    controller->cameraControl = false;

    a.characterRegularRunningSpeed = a.characterRunningSpeed = kWorldRunningSpeed;
    a.characterMaximumRunningSpeed = kWorldMaximumRunningSpeed;
    if (g.characterCamera) g.characterCamera->fieldOfView = kWorldFieldOfView;
    a.cameraMode = mirrorWorld ? CameraMode::IllusionWorld : CameraMode::Introspection;

    // Only this world's mirror stays; it stands behind her as she comes out of it. The mirror world lies
    // where the hub was, so its mirror keeps its place; her twin comes once the big mirror has risen.
    const HubMirror own = mirrorWorld ? HubMirror::Dizurevo : HubMirror::Introspection;
    for (std::size_t m = 0; m < g.mirrors.size(); ++m) {
        if (g.mirrors[m].transform)
            g.mirrors[m].transform->object().SetActive(m == static_cast<std::size_t>(own));
        if (g.mirrors[m].bannerTransform) g.mirrors[m].bannerTransform->object().SetActive(false);
    }
    engine::Transform& her = *g.characterTransform;
    if (mirrorWorld) {
        if (auto& mirror = g.mirror(HubMirror::Dizurevo).transform) her.SetPosition(mirror->position());
    } else {
        if (auto& mirror = g.mirror(HubMirror::Introspection).transform)
            mirror->SetPosition(kWorldMirrorPosition);
        her.SetPosition(kWorldMirrorPosition);
    }
    her.SetEuler(kBackToTheMirror);
    SetFaceLayer(her, kFaceLayerInLevels);
    if (a.specialEventId == 1) {
        SetActive(g.transparentChristmasHat, true);
        SetActive(g.characterHoldPoseChristmasHat, true);
    }

    if (g.characterCameraReferencePointTransform && g.characterCameraTransform) {
        engine::Transform& reference = *g.characterCameraReferencePointTransform;
        reference.SetPosition(her.position());
        reference.SetRotation(engine::Quat(1, 0, 0, 0));
        if (controller->targetCameraRotationTransform)
            controller->targetCameraRotationTransform->SetRotation(reference.rotation());
        g.characterCameraTransform->object().SetParent(&reference.object());
        g.characterCameraTransform->SetLocalPosition(kCameraOnReference);
        g.characterCameraTransform->SetLocalRotation(engine::FromEuler(kCameraLookingDown));
    }

    if (c.vaveroRoZavizadedovozScrollViewContentTransform)
        c.vaveroRoZavizadedovozScrollViewContentTransform->object().SetActive(!mirrorWorld);
    if (c.zevoraDuVuzovoroScrollViewContentTransform)
        c.zevoraDuVuzovoroScrollViewContentTransform->object().SetActive(mirrorWorld);
    // A boss level whose character level has been reached meanwhile opens as she comes in.
    if (levelBackend && levelBackend->bossLevelData && !mirrorWorld)
        levelBackend->bossLevelData->UnlockBossLevel(levelBackend->numberOfAvailableIntrospectionLevels + 1);

    // The level HUD of a walking level: the hourglass and the skills, no wind and no wings.
    SetScale(c.hourglassBackgroundTransform, 1);
    SetScale(c.windSignBackgroundTransform, 0);
    SetScale(c.wingSkillButtonTransform, 0);
    SetScale(c.wingSkillButtonMaskTransform, 0);
    for (engine::Ref<engine::Button>* b :
         {&c.mysteriousProtectionButton, &c.energyTransformButton, &c.negativeEnergyImmunityButton})
        if (*b) (*b)->object().transform().SetLocalScale(engine::Vec3{1});

    if (levelBackend) {
        levelBackend->collectedEnergyInThisLevel = 0;
        levelBackend->starValue = 0;
        levelBackend->playLightColumnParticleAnimation = false;
        levelBackend->starOnePLayedSound = levelBackend->starTwoPLayedSound =
            levelBackend->starThreePLayedSound = false;
    }
    SetScale(c.evluationStarShadowTransform, 1);
    SetScale(c.levelEvluationStarOneTransform, 0);
    SetScale(c.levelEvluationStarTwoTransform, 0);
    SetScale(c.levelEvluationStarThreeTransform, 0);
    if (g.lightColumnParticleTransform) {
        g.lightColumnParticleTransform->SetLocalScale(engine::Vec3{1});
        g.lightColumnParticleTransform->SetLocalPosition(engine::Vec3{0});
    }
    SetScale(g.teleportParticleEmitterTransform, 1);

    SetActive(g.motionBlurPostProcessingVolume, true);
    SetWaterTexture(g, kWorldWaterTexture);
    SetExposure(world(), c, kWorldExposure);
    if (g.characterCamera) g.characterCamera->farClip = kWorldFarClip;
    if (g.waterTransform) {
        hubWaterScale = g.waterTransform->localScale();
        g.waterTransform->SetLocalScale(kWorldWaterScale);
    }
    if (g.groundTransform) {
        hubGroundScale = g.groundTransform->localScale();
        g.groundTransform->SetLocalScale(kWorldGroundScale);
    }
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
    if (levelBackend && a.verticalWallState) levelBackend->ResetVerticalWallState();
    a.verticalWallState = false;
    a.verticalWallReferenceReady = false;
    if (levelBackend) levelBackend->globalPositionMovement = false;
    if (g.characterTransform) g.characterTransform->object().SetParent(nullptr);
    if (g.transparentCharacterTransform) g.transparentCharacterTransform->object().SetParent(nullptr);
}

// ---- back to the hub ----

void Tween::LeaveWalkingWorld() {
    CharacterCanvas& c = *characterCanvas;
    GameObjectManager& g = *gameObjectManager;
    Attributes& a = *attributes;
    engine::Transform& her = *g.characterTransform;

    EndPadFlight(world(), a);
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
    SetGravity(her, false);
    if (levelBackend) levelBackend->ResetMirrorAdjustment();

    SetActive(c.levelAnimationLayerTransform, false);
    SetActive(c.levelSelectionScrollView, false);
    SetScale(c.joystickTransform, 0);
    SetScale(c.energyBarLayerTransform, 0);
    SetScale(c.batteryBarTransform, 0);
    SetActive(g.wallGroup, true);
    controller->cameraControl = false;
    if (hourglassTimer) {
        hourglassTimer->startHourglassTimer = false;
        hourglassTimer->startHourglassTimerAnimation = false;
        if (hourglassTimer->hourglassSounds) hourglassTimer->hourglassSounds->Stop();
    }

    if (g.characterCameraTransform) {
        engine::Transform& camera = *g.characterCameraTransform;
        camera.object().SetParent(nullptr);
        const engine::Vec3 at = camera.position();
        camera.SetPosition({at.x, kHubCameraHeight, at.z});
    }
    if (g.characterCamera) {
        g.characterCamera->farClip = kHubFarClip;
        g.characterCamera->fieldOfView = kHubFieldOfView;
    }

    RestoreHub();

    SetFaceLayer(her, kFaceLayerInHub);
    if (mirrorWorld) {
        // The big mirror goes down with the world; her own mirror is back where it stood in the hub.
        if (g.bigMirrorTransform) g.bigMirrorTransform->object().SetActive(false);
        if (auto& mirror = g.mirror(HubMirror::Dizurevo).transform) {
            mirror->SetPosition(kHubDizurevoMirror);
            mirror->object().SetActive(true);
            her.SetPosition(mirror->position());
        }
    } else if (auto& mirror = g.mirror(HubMirror::Introspection).transform) {
        mirror->SetPosition(kHubIntrospectionMirror);
        her.SetPosition(mirror->position());
    }
    her.SetLocalScale(engine::Vec3{0});
    her.SetEuler(kBackToTheMirror);

    SetActive(g.motionBlurPostProcessingVolume, false);
    if (levelBackend) levelBackend->terrainSynchronization = false;
    if (g.waterTransform) {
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
    SetExposure(world(), c, kWorldExposure);

    if (levelObjectManager) levelObjectManager->RecycleAllObjects();
    if (energyManager) energyManager->DeactivateAllEnergy();
    if (levelObjectManager) levelObjectManager->DeactivateAllLevelObjects();

    if (g.lightColumnParticleTransform) {
        g.lightColumnParticleTransform->SetLocalScale(engine::Vec3{1});
        g.lightColumnParticleTransform->SetLocalPosition(engine::Vec3{0});
    }
    SetScale(g.teleportParticleEmitterTransform, 1);
    if (levelBackend) levelBackend->playLightColumnParticleAnimation = false;
    if (skills) skills->ResetAllSkills();
}

// ---- a level, at full white ----

void Tween::RebuildLevel() {
    CharacterCanvas& c = *characterCanvas;
    GameObjectManager& g = *gameObjectManager;
    Attributes& a = *attributes;
    LevelBackend& backend = *levelBackend;
    engine::Transform& her = *g.characterTransform;

    if (energyManager) {
        energyManager->enableEnergyAlignment = false;
        energyManager->ResetCharacterEnergyState(true);
    }
    her.SetLocalScale(engine::Vec3{1});
    backend.ResetMirrorAdjustment();

    const PauseButton choice = backend.pausePanelButtonId;
    if (choice == PauseButton::Restart || choice == PauseButton::List || choice == PauseButton::Next) {
        SetScale(c.energyBarLayerTransform, 0);
        SetScale(c.joystickTransform, 0);
        SetScale(c.levelLayerTransform, 0);
        SetActive(c.levelAnimationLayerTransform, true);
        backend.levelResetting = false;
        SetFaceLayer(her, kFaceLayerInLevels);
        // A flight still in the air ends before the pieces it flies between are recycled.
        EndPadFlight(world(), a);
        her.SetPosition(kLevelStart);
        her.SetRotation(engine::Quat(1, 0, 0, 0));
        if (levelObjectManager) levelObjectManager->RecycleAllObjects();
        backend.collectedEnergyInThisLevel = 0;
        backend.starValue = 0;
        SetScale(c.levelEvluationStarOneTransform, 0);
        SetScale(c.levelEvluationStarTwoTransform, 0);
        SetScale(c.levelEvluationStarThreeTransform, 0);
    }
    const bool mirrorWorld = a.gameState == GameState::IllusionLevel;
    if (mirrorWorld) {
        // Both figures at the start of the course, free of any wall or ride of the last
        // run, before the camera is put behind her.
        LeaveMirrorWorldLevel();
        her.SetPosition(kMirrorLevelStart);
        if (g.transparentCharacterTransform) {
            g.transparentCharacterTransform->object().SetActive(true);
            g.transparentCharacterTransform->SetPosition(kMirrorLevelTwinStart);
        }
    }
    SetGravity(her, true);
    SetActive(c.remainingTimeRewardPanelTransform, false);
    if (c.recordContentCanvasGroup) c.recordContentCanvasGroup->SetOpacity(0);
    controller->cameraControl = false;

    controller->cameraRotationThreshold = 0.1f;
    // The mirror world's camera follows her down the course by itself; the walking world's settles behind
    // the point that carries it.
    if (cameraRig) cameraRig->cameraTransitionState = mirrorWorld ? 0 : 3;
    if (g.characterCameraReferencePointTransform && g.characterCameraTransform) {
        engine::Transform& reference = *g.characterCameraReferencePointTransform;
        reference.SetPosition(her.position());
        reference.SetRotation(engine::Quat(1, 0, 0, 0));
        if (controller->targetCameraRotationTransform)
            controller->targetCameraRotationTransform->SetRotation(reference.rotation());
        g.characterCameraTransform->object().SetParent(&reference.object());
        g.characterCameraTransform->SetLocalPosition(kCameraOnReference);
        g.characterCameraTransform->SetLocalRotation(engine::FromEuler(kCameraLookingDown));
    }

    if (hourglassTimer) hourglassTimer->ResetHourglassTimer();
    if (backend.selectedLevelId != 0) backend.levelStarted = true;
    if (mirrorWorld) {
        const int id = backend.selectedLevelId;
        ZevoraDuVuzovoroLevelData* layout = id <= 10   ? zevoraDuVuzovoroLevelDataOne
                                            : id <= 20 ? zevoraDuVuzovoroLevelDataTwo
                                                       : zevoraDuVuzovoroLevelDataThree;
        if (!(id == 0 && choice == PauseButton::List) && id >= 1 && layout) layout->GenerateLevelObjects(id);
    } else if (!(backend.selectedLevelId == 0 && choice == PauseButton::List)) {
        const int id = backend.selectedLevelId;
        if (id >= 1 && id <= kLayoutOneLast && vaveroRoZavizadedovozLevelDataOne)
            vaveroRoZavizadedovozLevelDataOne->GenerateLevelObjects(id);
        else if (id > kLayoutOneLast && id <= kLayoutTwoLast && vaveroRoZavizadedovozLevelDataTwo)
            vaveroRoZavizadedovozLevelDataTwo->GenerateLevelObjects(id);
        else if (id > kLayoutTwoLast && id <= kLayoutThreeLast && vaveroRoZavizadedovozLevelDataThree)
            vaveroRoZavizadedovozLevelDataThree->GenerateLevelObjects(id);
    }
    if (!mirrorWorld && levelOpeningAnimation && levelOpeningAnimation->vaveroRoZavizadedovozPlayedOnce)
        a.cameraMode = CameraMode::Introspection;
    if (mirrorWorld && levelOpeningAnimation && levelOpeningAnimation->zevoraDuVuzovoroPlayedOnce)
        a.cameraMode = CameraMode::IllusionLevel;

    backend.terrainSynchronization = true;
    SetScale(c.energyUIObjectPoolLayerTransform, 1);
    if (g.directionalLight) g.directionalLight->intensity = kLevelLight;
    if (g.additionalLight) g.additionalLight->SetEnabled(false);

    // The goal's column that rose at the last finish stands at the goal again for the new run.
    if (g.lightColumnParticleTransform) {
        g.lightColumnParticleTransform->SetLocalScale(engine::Vec3{1});
        g.lightColumnParticleTransform->SetLocalPosition(engine::Vec3{0});
    }
    SetScale(g.teleportParticleEmitterTransform, 1);
    backend.playLightColumnParticleAnimation = false;
    backend.starOnePLayedSound = backend.starTwoPLayedSound = backend.starThreePLayedSound = false;

    // From the air wall to the goal: how far the pause panel's progress has to go.
    const engine::Ref<engine::Transform>& airWall =
        levelObjectManager ? levelObjectManager->airWallTransform : g.airWallTransform;
    const engine::Ref<engine::Transform>& goal =
        levelObjectManager ? levelObjectManager->destinationTransform : g.destinationTransform;
    if (airWall && goal) backend.totalLevelDistance = glm::distance(airWall->position(), goal->position());

    if (skills) skills->ResetAllSkills();
}

// ---- a level, once the white has gone ----

void Tween::StartLevel() {
    switch (levelBackend->pausePanelButtonId) {
        case PauseButton::None:
            characterCanvas->changingExposure = 2;
            WriteLevelTexts();
            if (levelOpeningAnimation && !levelOpeningAnimation->vaveroRoZavizadedovozPlayedOnce)
                levelOpeningAnimation->PrepareAnimationElements();
            After(kOpeningDelay, &Tween::LatePlayOpeningAnimation);
            break;
        case PauseButton::Restart:
        case PauseButton::Next:
            WriteLevelTexts();
            After(kOpeningDelay, &Tween::LatePlayOpeningAnimation);
            break;
        case PauseButton::List:
            After(kListDelay, &Tween::LateShowSelectionPanel);
            break;
        default:
            break;
    }
}

void Tween::StartFlyingLevel() {
    const PauseButton choice = levelBackend->pausePanelButtonId;
    FlyingLevelFlow(world()).AfterFadeOut(choice);
    switch (choice) {
        case PauseButton::None:
            if (levelOpeningAnimation) levelOpeningAnimation->PrepareAnimationElements();
            After(kOpeningDelay, &Tween::LateChangeCameraMode);
            break;
        case PauseButton::Restart:
        case PauseButton::Next:
            After(kOpeningDelay, &Tween::LatePlayOpeningAnimation);
            break;
        case PauseButton::List:
            After(kListDelay, &Tween::LateShowSelectionPanel);
            break;
        default:
            break;
    }
}

void Tween::WriteLevelTexts() {
    CharacterCanvas& c = *characterCanvas;
    const std::string level = languages ? languages->levelString : std::string();
    const std::string number = std::to_string(levelBackend->selectedLevelId);
    const std::string mirror =
        c.vaveroRoZavizadedovozText ? c.vaveroRoZavizadedovozText->text() : std::string();
    const bool rightToLeft = attributes->languageId == 1 || attributes->languageId == 12;
    const std::string banner = rightToLeft ? number + " " + level : level + " " + number;
    const std::string title =
        rightToLeft ? number + " " + level + " - " + mirror : mirror + " - " + level + " " + number;
    if (c.levelInformationText) c.levelInformationText->SetText(banner);
    if (c.levelBackendTitle) c.levelBackendTitle->SetText(title);
}

void Tween::LatePlayOpeningAnimation() {
    if (levelOpeningAnimation) levelOpeningAnimation->playOpeningAnimation = true;
}

void Tween::LateShowSelectionPanel() {
    if (levelBackend) levelBackend->ShowLevelSelectionPanel();
}

}  // namespace game
