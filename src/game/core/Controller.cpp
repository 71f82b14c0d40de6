// The character controller's step, the stick's moves in each camera mode, and the title tap that opens
// the hub. The walk to a chosen mirror is in ControllerWalk.cpp, the camera gestures, the mirror turning
// and the mirror world's twin in the other Controller*.cpp files.

#include "game/core/Controller.h"

#include "engine/animation/AnimationController.h"
#include "engine/audio/SoundSource.h"
#include "engine/physics/NavAgent.h"
#include "engine/platform/Input.h"
#include "engine/render/Lighting.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/core/CameraRig.h"
#include "game/core/EulerMemo.h"
#include "game/core/GameObjectManager.h"
#include "game/core/Joystick.h"
#include "game/core/Teleport.h"
#include "game/core/Tween.h"
#include "game/flying/FlyingSystem.h"
#include "game/hub/EnergyManager.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/ui/CharacterCanvas.h"

namespace game {

namespace {
// How the joystick offset (pixels) places the third-person steering point under the reference object.
constexpr float kThirdPersonSteerScale = 100.0f;
// Running speed: the fall per frame back to the regular speed, and the rise's share per second and the
// margin under the maximum where it snaps.
constexpr float kSpeedDecayPerFrame = 0.025f;
constexpr float kSpeedRiseRate = 5.71f;
constexpr float kSpeedSnapMargin = 0.005f;
// Below this height she is lifted back onto the floor in Introspection levels.
constexpr float kFloorSlack = -0.01f;
constexpr float kHubRevealDelay = 1.5f;
}  // namespace

engine::Transform& Controller::Character() const {
    return *gameObjectManager->characterTransform;
}

engine::Input* Controller::input() const {
    return world().TryService<engine::Input>();
}

void Controller::Created() {
    // Collaborators a test has set up beforehand are kept.
    engine::Object& scripts = object();
    if (!attributes) attributes = scripts.TryGet<Attributes>();
    if (!gameObjectManager) gameObjectManager = scripts.TryGet<GameObjectManager>();
    if (!cameraRig) cameraRig = scripts.TryGet<CameraRig>();
    if (!characterCanvas) characterCanvas = scripts.TryGet<CharacterCanvas>();
    if (!tween) tween = scripts.TryGet<Tween>();
    if (!teleport) teleport = scripts.TryGet<Teleport>();
    if (!joystick)
        if (auto* stick = world().TryFind(kJoystickPath)) joystick = stick->TryGet<Joystick>();
    engine::Object& character = Character().object();
    if (!agent) agent = character.TryGet<engine::physics::NavAgent>();
    if (!characterAnimator) {
        auto animators = character.GetInTree<engine::AnimationController>(true);
        if (!animators.empty()) characterAnimator = animators.front();
    }
    if (!characterSounds)
        if (auto* sounds = world().TryFind("Sounds/CharacterSounds"))
            characterSounds = sounds->TryGet<engine::SoundSource>();
    if (!targetCameraRotationTransform)
        if (auto* empty = world().TryFind("EmptyGameObject"))
            targetCameraRotationTransform = &empty->transform();
    destination = attributes->invisiblePosition;
}

void Controller::Started() {
    if (!joystick)
        if (auto* stick = world().TryFind(kJoystickPath)) joystick = stick->TryGet<Joystick>();
}

void Controller::Step() {
    UpdateMovement();
    CheckPathfinding();
    CheckWalkOn();
    CameraControl();
    InputEvents();
    PinchZooming();
    RotateCharacter();
    CharacterPositionSynchronization();
}

// ---- small helpers ----

void Controller::SetRun(bool on) {
    if (characterAnimator) characterAnimator->SetBool("Run", on);
}

void Controller::StartFootsteps() {
    if (characterSounds && !characterSounds->isPlaying()) characterSounds->Play();
}

void Controller::StopFootsteps() {
    if (characterSounds) characterSounds->Stop();
}

void Controller::RaiseRunningSpeed() {
    float& speed = attributes->characterRunningSpeed;
    const float maximum = attributes->characterMaximumRunningSpeed;
    if (speed < maximum - kSpeedSnapMargin)
        speed = engine::EaseToward(speed, maximum, world().dt() * kSpeedRiseRate);
    else
        speed = maximum;
}

void Controller::FaceAndRun(engine::Vec3 point) {
    engine::Transform& character = Character();
    character.LookAt(point);
    character.Translate(character.forward() * attributes->characterRunningSpeed * world().dt());
}

// The joystick's direction as a heading about the camera reference point's yaw, in radians: screen up
// is the way the Introspection camera looks.
float Controller::JoystickHeading() const {
    float a = engine::AngleBetween({0, 1, 0}, {joystick->x, joystick->y, 0});
    if (joystick->x < 0) a = -a;
    const float yaw = gameObjectManager->characterCameraReferencePointTransform->euler().y;
    return (a + yaw) * engine::kDegToRad;
}

// ---- UpdateMovement ----

void Controller::UpdateMovement() {
    if (attributes->characterActionLocked) {
        if (attributes->gameState != GameState::FreedomLevel) SetRun(false);
        return;
    }
    if (!joystick || !joystick->isMoving)
        MoveIdle();
    else if (teleport && teleport->startTeleport) {
        // A pad flight carries her: the stick does nothing.
    } else
        MoveByJoystick();
    MirrorAdjustment();
}

void Controller::MoveIdle() {
    // The reference object follows the camera while the stick rests, so that a third-person drag keeps
    // the heading the camera had when the drag began.
    engine::Transform& camera = *gameObjectManager->characterCameraTransform;
    engine::Transform& reference = *gameObjectManager->referenceTransform;
    const engine::Vec3 cam = camera.position();
    reference.SetPosition({cam.x, Character().position().y, cam.z});
    // The camera mostly stands still while the stick rests: its angles are read back only when it turned.
    static EulerMemo cameraAngles;
    reference.SetEuler({0, cameraAngles.Of(camera.rotation()).y, 0});

    if (!pathfindingProcessing && !walkingOnToMirror && attributes->gameState != GameState::FreedomLevel) {
        SetRun(false);
        StopFootsteps();
        if (attributes->cameraMode == CameraMode::IllusionLevel && transparentCharacterAnimator)
            transparentCharacterAnimator->SetBool("Run", false);
    }
    float& speed = attributes->characterRunningSpeed;
    if (attributes->characterRegularRunningSpeed < speed)
        speed -= kSpeedDecayPerFrame;
    else
        speed = attributes->characterRegularRunningSpeed;
}

void Controller::MoveByJoystick() {
    pinchZooming = false;
    engine::Transform& character = Character();
    const float x = joystick->x;
    const float y = joystick->y;
    switch (attributes->cameraMode) {
        case CameraMode::ThirdPerson: {
            engine::Transform& steer = *gameObjectManager->subReferenceTransform;
            steer.SetLocalPosition({x * kThirdPersonSteerScale, 0, y * kThirdPersonSteerScale});
            FaceAndRun(steer.position());
            SetRun(true);
            break;
        }
        case CameraMode::TopDown:
        case CameraMode::Purification:
            // A chosen mirror is on its way: the stick waits.
            if (!attributes->selectedTeleportDestination) {
                FaceAndRun(character.position() + engine::Vec3{x, 0, y});
                RaiseRunningSpeed();
                SetRun(true);
            }
            break;
        case CameraMode::IllusionLevel:
            MoveMirrored();
            break;
        case CameraMode::Introspection: {
            const float h = JoystickHeading();
            FaceAndRun(character.position() + engine::Vec3{std::sin(h), 0, std::cos(h)});
            RaiseRunningSpeed();
            engine::Vec3 p = character.position();
            if (p.y < kFloorSlack) character.SetPosition({p.x, 0, p.z});
            SetRun(true);
            break;
        }
        case CameraMode::Flight:
            MoveFlyingReference(x, y);
            break;
        case CameraMode::TakeOff:
            if (characterAnimator) characterAnimator->SetBool("Fly", true);
            break;
        default:
            break;
    }
    const bool turningMirror = attributes->cameraMode == CameraMode::MirrorAdjustment ||
                               (levelBackend && levelBackend->adjustingMirror);
    if (attributes->gameState != GameState::FreedomLevel && !turningMirror) StartFootsteps();
}

void Controller::MoveFlyingReference(float x, float y) {
    if (!flyingSystem) flyingSystem = object().TryGet<FlyingSystem>();
    if (!flyingSystem || !gameObjectManager->characterFlyingReferenceTransform) return;
    // A glide holds her height: only the sideways part of the stick counts.
    if (flyingSystem->isGliding) y = 0;
    const engine::Vec3 direction = engine::SafeNormalize(engine::Vec3{x, y, 0});
    engine::Transform& reference = *gameObjectManager->characterFlyingReferenceTransform;
    reference.SetLocalPosition(reference.localPosition() +
                               direction * flyingSystem->characterMovementSpeed * world().dt());
}

// ---- the title tap ----

void Controller::InputEvents() {
    if (attributes->gameState != GameState::Title) return;
    if (!characterCanvas || !characterCanvas->whitePanelTransform) return;
    if (characterCanvas->whitePanelTransform->localScale().x > 0.0f) return;  // the title is still fading in
    engine::Input* in = input();
    if (!in || !in->pointerDown()) return;

    tween->tweenState = TweenState::Idle;
    if (characterCanvas->openingLayer) characterCanvas->openingLayer->SetActive(false);
    characterCanvas->changingExposure = 2;
    attributes->cameraMode = CameraMode::TopDown;
    if (!showingNoneOpeningLayer) {
        if (gameObjectManager->additionalLight) gameObjectManager->additionalLight->SetEnabled(true);
        After(kHubRevealDelay, &Controller::LateShowNoneOpeningLayer);
        showingNoneOpeningLayer = true;
    }
}

void Controller::LateShowNoneOpeningLayer() {
    constexpr engine::Vec3 kWaterScale{151, 1, 151};
    constexpr engine::Vec3 kGroundScale{15000, 0.0001f, 15000};
    constexpr engine::Vec3 kShown{1, 1, 1};
    if (gameObjectManager->waterTransform) gameObjectManager->waterTransform->SetLocalScale(kWaterScale);
    if (gameObjectManager->groundTransform) gameObjectManager->groundTransform->SetLocalScale(kGroundScale);
    CharacterCanvas& canvas = *characterCanvas;
    if (canvas.noneOpeningLayerTransform) canvas.noneOpeningLayerTransform->SetLocalScale(kShown);
    attributes->gameState = GameState::Hub;
    // The fly-to-bar icons wait out of sight until a piece sends one.
    if (auto* energy = world().Find("Scripts").TryGet<EnergyManager>()) energy->SetPositions();
    if (attributes->firstTimePlay != 1) {
        if (gameObjectManager->bonusSmallPositiveEnergyGroup)
            gameObjectManager->bonusSmallPositiveEnergyGroup->SetActive(true);
        if (gameObjectManager->bonusMediumPositiveEnergyGroup)
            gameObjectManager->bonusMediumPositiveEnergyGroup->SetActive(true);
        if (canvas.joystickTransform) canvas.joystickTransform->SetLocalScale(kShown);
        if (canvas.mainLayerTransform) canvas.mainLayerTransform->SetLocalScale(kShown);
        if (canvas.energyBarLayerTransform) canvas.energyBarLayerTransform->SetLocalScale(kShown);
    } else {
        if (canvas.joystickTransform) canvas.joystickTransform->SetLocalScale({0, 0, 0});
        if (canvas.frostedGlassLayerTransform) {
            canvas.frostedGlassLayerTransform->SetPosition(
                {attributes->screenWidth * 1.5f, attributes->screenHeight * 0.5f, 0});
            canvas.frostedGlassLayerTransform->SetLocalScale(kShown);
        }
        tween->tweenState = TweenState::FrostedGlassMovingIn;
    }
}

}  // namespace game
