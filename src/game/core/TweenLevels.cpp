// A level of a walking world behind the white: its build at full white and its start once the white has gone.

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

// Prepares a level while the white covers the screen and sets it going once the white has gone.
// The pause-panel choice in levelBackend->pausePanelButtonId links the two halves: RebuildLevel
// reads it to decide what to clear, and StartLevel or StartFlyingLevel reads it to decide between
// opening, banner and level list. The start methods don't show the banner or the list themselves
// but schedule short delayed calls. The helpers in the tween namespace take their objects as
// arguments. RebuildLevel and the start methods need levelBackend to be set.
constexpr float kOpeningDelay = 0.5f;
constexpr float kListDelay = 1.0f;

// A level.
const engine::Vec3 kLevelStart{21, 0, 9};
// A mirror-world level: she starts on the left half, her twin at her mirror image.
const engine::Vec3 kMirrorLevelStart{95, 0, 20};
// Both stand 5 units from the plane x = 100, at 95 and 105, with equal y and z. Moving one start
// means moving the other to match.
const engine::Vec3 kMirrorLevelTwinStart{105, 0, 20};
constexpr float kLevelLight = 0.5f;
// Last level of each layout: 1 to 10, 11 to 20 and 21 to 30.
constexpr int kLayoutOneLast = 10;
constexpr int kLayoutTwoLast = 20;
constexpr int kLayoutThreeLast = 30;
// The walking worlds' camera hangs behind and above her reference point, looking down on her.
const engine::Vec3 kCameraOnReference{0, 5.5f, -4.5f};
const engine::Vec3 kCameraLookingDown{30, 0, 0};

}  // namespace

namespace tween {

// Puts the reference point on her, unturned, and hangs the camera from it, so she must already
// stand at her final place. It does nothing unless both the reference point and the camera exist.
void MountCameraOnHer(GameObjectManager& registry, Controller& controller) {
    if (!registry.characterCameraReferencePointTransform || !registry.characterCameraTransform) return;
    engine::Transform& reference = *registry.characterCameraReferencePointTransform;
    reference.SetPosition(registry.characterTransform->position());
    reference.SetRotation(engine::Quat(1, 0, 0, 0));
    // The target rotation is set to the same value, so the reference point has no turn left to
    // make.
    if (controller.targetCameraRotationTransform)
        controller.targetCameraRotationTransform->SetRotation(reference.rotation());
    registry.characterCameraTransform->object().SetParent(&reference.object());
    // Counted from the new parent, so the parent has to be set first. With her at {21, 0, 9} and
    // an unscaled reference point, the camera stands at {21, 5.5, 4.5}.
    registry.characterCameraTransform->SetLocalPosition(kCameraOnReference);
    registry.characterCameraTransform->SetLocalRotation(engine::FromEuler(kCameraLookingDown));
}

// Brings the light column back to full size at its parent's origin and stops its animation, so a
// rebuilt level doesn't begin with the column as the last run left it. The backend may be null.
void ReturnTheGoalColumn(GameObjectManager& registry, LevelBackend* backend) {
    if (registry.lightColumnParticleTransform) {
        registry.lightColumnParticleTransform->SetLocalScale(engine::Vec3{1});
        registry.lightColumnParticleTransform->SetLocalPosition(engine::Vec3{0});
    }
    SetScale(registry.teleportParticleEmitterTransform, 1);
    if (backend) backend->playLightColumnParticleAnimation = false;
}

// Finishes a teleport that is still under way. When "Scripts" or its Teleport is missing there is
// nothing to end.
void EndPadFlight(engine::World& world, Attributes& attributes) {
    engine::Object* scripts = world.TryFind("Scripts");
    Teleport* teleport = scripts ? scripts->TryGet<Teleport>() : nullptr;
    if (!teleport) return;
    if (teleport->startTeleport) {
        // The lock is saved and written back, so finishing the flight can't change whether she may
        // act.
        const bool locked = attributes.characterActionLocked;
        teleport->FinishTeleport();
        attributes.characterActionLocked = locked;
    }
    teleport->startTeleport = false;
}

}  // namespace tween

// ---- a level, at full white ----

void Tween::RebuildLevel() {
    // The order counts: the old run is cleared first, then both figures are placed, then the
    // camera is mounted on her, then the layout is generated, and last the distance to the goal is
    // measured.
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
    // These three choices follow a level that was already being played, so its HUD, stars and
    // pieces have to be cleared. With None the whole block is skipped.
    if (choice == PauseButton::Restart || choice == PauseButton::List || choice == PauseButton::Next) {
        SetScale(c.energyBarLayerTransform, 0);
        SetScale(c.joystickTransform, 0);
        SetScale(c.levelLayerTransform, 0);
        SetActive(c.levelAnimationLayerTransform, true);
        backend.levelResetting = false;
        SetFaceLayer(her, kFaceLayerInLevels);
        // A flight still in the air ends before the pieces it flies between are recycled.
        EndPadFlight(world(), a);
        // Set after the flight has ended, so the start position has the last word over anything
        // the teleport did to her.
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
        // Replaces the kLevelStart given above when the level is restarted, left for the list or
        // followed by the next one.
        her.SetPosition(kMirrorLevelStart);
        if (g.transparentCharacterTransform) {
            g.transparentCharacterTransform->object().SetActive(true);
            g.transparentCharacterTransform->SetPosition(kMirrorLevelTwinStart);
        }
    }
    // Gravity is switched on for both worlds, whatever state the last run left it in.
    SetGravity(her, true);
    SetActive(c.remainingTimeRewardPanelTransform, false);
    if (c.recordContentCanvasGroup) c.recordContentCanvasGroup->SetOpacity(0);
    controller->cameraControl = false;

    controller->cameraRotationThreshold = 0.1f;
    // The mirror world's camera follows her down the course by itself; the walking world's settles behind
    // the point that carries it.
    if (cameraRig) cameraRig->cameraTransitionState = mirrorWorld ? 0 : 3;
    // Called after the last change to her position, because the reference point copies it once.
    MountCameraOnHer(g, *controller);

    if (hourglassTimer) hourglassTimer->ResetHourglassTimer();
    // Id 0 stands for no chosen level, so levelStarted keeps its value then.
    if (backend.selectedLevelId != 0) backend.levelStarted = true;
    if (mirrorWorld) {
        const int id = backend.selectedLevelId;
        // Level 10 takes the first layout, 11 the second and 21 the third. There is no upper bound
        // in this choice, unlike in the walking world below.
        ZevoraDuVuzovoroLevelData* layout = id <= 10   ? zevoraDuVuzovoroLevelDataOne
                                            : id <= 20 ? zevoraDuVuzovoroLevelDataTwo
                                                       : zevoraDuVuzovoroLevelDataThree;
        // Nothing is generated for id 0 or when the layout object is missing.
        if (!(id == 0 && choice == PauseButton::List) && id >= 1 && layout) layout->GenerateLevelObjects(id);
    } else if (!(backend.selectedLevelId == 0 && choice == PauseButton::List)) {
        // At most one generator runs: id 10 goes to the first, 11 to the second and 30 to the
        // third, while ids outside 1 to 30 build nothing.
        const int id = backend.selectedLevelId;
        if (id >= 1 && id <= kLayoutOneLast && vaveroRoZavizadedovozLevelDataOne)
            vaveroRoZavizadedovozLevelDataOne->GenerateLevelObjects(id);
        else if (id > kLayoutOneLast && id <= kLayoutTwoLast && vaveroRoZavizadedovozLevelDataTwo)
            vaveroRoZavizadedovozLevelDataTwo->GenerateLevelObjects(id);
        else if (id > kLayoutTwoLast && id <= kLayoutThreeLast && vaveroRoZavizadedovozLevelDataThree)
            vaveroRoZavizadedovozLevelDataThree->GenerateLevelObjects(id);
    }
    // Until a world's opening has played once, the camera mode is left as it is. Later levels go
    // straight to the playing camera.
    if (!mirrorWorld && levelOpeningAnimation && levelOpeningAnimation->vaveroRoZavizadedovozPlayedOnce)
        a.cameraMode = CameraMode::Introspection;
    if (mirrorWorld && levelOpeningAnimation && levelOpeningAnimation->zevoraDuVuzovoroPlayedOnce)
        a.cameraMode = CameraMode::IllusionLevel;

    backend.terrainSynchronization = true;
    SetScale(c.energyUIObjectPoolLayerTransform, 1);
    if (g.directionalLight) g.directionalLight->intensity = kLevelLight;
    if (g.additionalLight) g.additionalLight->SetEnabled(false);

    ReturnTheGoalColumn(g, &backend);
    // Lets each star's sound play again in the new run.
    backend.starOnePLayedSound = backend.starTwoPLayedSound = backend.starThreePLayedSound = false;

    // From the air wall to the goal: how far the pause panel's progress has to go.
    const engine::Ref<engine::Transform>& airWall =
        levelObjectManager ? levelObjectManager->airWallTransform : g.airWallTransform;
    const engine::Ref<engine::Transform>& goal =
        levelObjectManager ? levelObjectManager->destinationTransform : g.destinationTransform;
    // The straight-line distance, taken after the layout is generated. A wall at z 5 and a goal at
    // z 65 with equal x and y give 60. If either is missing, the previous value stays.
    if (airWall && goal) backend.totalLevelDistance = glm::distance(airWall->position(), goal->position());

    if (skills) skills->ResetAllSkills();
}

// ---- a level, once the white has gone ----

void Tween::StartLevel() {
    // Runs after the fade-out. None means the level was not reached through the pause panel and
    // may need the full opening; Restart and Next need only new texts and the banner.
    switch (levelBackend->pausePanelButtonId) {
        case PauseButton::None:
            characterCanvas->changingExposure = 2;
            WriteLevelTexts();
            // The elements are prepared only while the opening has not yet played.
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
            // The list needs no level texts, and it waits a full second instead of half.
            After(kListDelay, &Tween::LateShowSelectionPanel);
            break;
        default:
            break;
    }
}

// The choice is copied before the flow object runs, so the switch below acts on the same value
// that AfterFadeOut received.
void Tween::StartFlyingLevel() {
    const PauseButton choice = levelBackend->pausePanelButtonId;
    FlyingLevelFlow(world()).AfterFadeOut(choice);
    switch (choice) {
        case PauseButton::None:
            if (levelOpeningAnimation) levelOpeningAnimation->PrepareAnimationElements();
            // A fresh entry goes to the wing selection through LateChangeCameraMode; the banner
            // isn't scheduled here.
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

// Builds the banner and the backend title from the same parts, with the order reversed for
// right-to-left languages. With "Level", 7 and "Mirror" it gives "Level 7" and "Mirror - Level 7",
// or "7 Level" and "7 Level - Mirror". A missing language object or mirror text counts as an empty
// string.
void Tween::WriteLevelTexts() {
    CharacterCanvas& c = *characterCanvas;
    const std::string level = languages ? languages->levelString : std::string();
    const std::string number = std::to_string(levelBackend->selectedLevelId);
    const std::string mirror =
        c.vaveroRoZavizadedovozText ? c.vaveroRoZavizadedovozText->text() : std::string();
    const bool rightToLeft = ReadsRightToLeft(attributes->languageId);
    const std::string banner = rightToLeft ? number + " " + level : level + " " + number;
    const std::string title =
        rightToLeft ? number + " " + level + " - " + mirror : mirror + " - " + level + " " + number;
    if (c.levelInformationText) c.levelInformationText->SetText(banner);
    if (c.levelBackendTitle) c.levelBackendTitle->SetText(title);
}

// Only raises the flag; the banner itself is moved by LevelOpeningAnimation.
void Tween::LatePlayOpeningAnimation() {
    if (levelOpeningAnimation) levelOpeningAnimation->playOpeningAnimation = true;
}

void Tween::LateShowSelectionPanel() {
    if (levelBackend) levelBackend->ShowLevelSelectionPanel();
}

}  // namespace game
