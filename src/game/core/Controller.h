#pragma once
/// Moves the player's character: by the joystick in the current camera view, along a path to a chosen
/// mirror, or by handing a far trip to the teleport. Also takes the title tap, turns the character toward a
/// mirror before it walks in, turns a reflection mirror under adjustment, and runs the camera gestures of
/// the level views and the hub pinch zoom.
///
/// Sits on "Scripts". Each step runs, in this order: UpdateMovement, CheckPathfinding, CheckWalkOn,
/// CameraControl, InputEvents, PinchZooming, RotateCharacter, CharacterPositionSynchronization.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
class AnimationController;
class SoundSource;
class Input;
namespace physics {
class NavAgent;
}
}  // namespace engine

namespace game {

class Attributes;
class Joystick;
class CameraRig;
class GameObjectManager;
class CharacterCanvas;
class Tween;
class Teleport;
class LevelBackend;
class FlyingSystem;

class Controller final : public engine::Component {
    ENGINE_COMPONENT(Controller)
  public:
    Attributes* attributes = nullptr;
    Joystick* joystick = nullptr;
    CameraRig* cameraRig = nullptr;
    GameObjectManager* gameObjectManager = nullptr;
    CharacterCanvas* characterCanvas = nullptr;
    Tween* tween = nullptr;
    FlyingSystem* flyingSystem = nullptr;  // found on first flight: it joins "Scripts" after this
    Teleport* teleport = nullptr;
    /// The level run controller, for the vertical walls of the mirror world; found once a level runs.
    LevelBackend* levelBackend = nullptr;

    /// The navigation agent of the character.
    engine::physics::NavAgent* agent = nullptr;
    /// The character's animation switches "Run" and "Fly".
    engine::AnimationController* characterAnimator = nullptr;
    /// The twin's, once the level scene is there.
    engine::AnimationController* transparentCharacterAnimator = nullptr;
    /// Footsteps, "Sounds/CharacterSounds".
    engine::SoundSource* characterSounds = nullptr;
    /// "EmptyGameObject": the rotation the Introspection camera reference point swings toward.
    engine::Transform* targetCameraRotationTransform = nullptr;
    /// Per-frame share of that swing.
    float cameraRotationThreshold = 0.1f;

    /// The agent is walking the character to a chosen mirror.
    bool pathfindingProcessing = false;
    /// The last destination given to Arrive; the parking position means none.
    engine::Vec3 destination{0};
    /// Where the character turns while rotateCharacter is 1.
    engine::Quat targetRotation{1, 0, 0, 0};
    int rotateCharacter = 0;
    /// The camera gestures of the level views are on.
    bool cameraControl = false;
    /// A two-finger pinch is moving the hub camera.
    bool pinchZooming = false;
    /// The title tap has scheduled the hub reveal (once per run).
    bool showingNoneOpeningLayer = false;
    /// After a trip to an open mirror ended outside its reach, the agent walks the rest of the way; unlike
    /// pathfindingProcessing this does not hold the mirror back.
    bool walkingOnToMirror = false;
    engine::Vec3 characterPreviousPosition{0};
    engine::Vec3 transparentCharacterPreviousPosition{0};

    void Created() override;
    void Started() override;
    void Step() override;

    /// Starts the trip to a chosen mirror's approach point: walked below 7 units, teleported otherwise.
    void Arrive(engine::Vec3 targetPosition);
    /// Stops the agent where the character stands.
    void StopPathfinding();
    /// Stores in targetRotation the facing toward mirror 1-4 at the character's height.
    void CalculateTargetRotation(int targetId);
    /// A trip to a chosen mirror has landed; if the mirror is open and has not taken the character yet,
    /// walk on toward the approach point until it does.
    void ContinueTowardMirror();
    void LateShowNoneOpeningLayer();

    // Per-frame steps.
    void UpdateMovement();
    void CheckPathfinding();
    void CameraControl();
    void InputEvents();
    void PinchZooming();
    void RotateCharacter();
    /// The mirror world: puts the figure that does not drive at the mirror image of the one that does.
    void CharacterPositionSynchronization();

    /// Switches the character's "Run" on or off.
    void SetRun(bool on);
    void StartFootsteps();
    void StopFootsteps();

  private:
    engine::Transform& Character() const;
    engine::Input* input() const;
    void MoveIdle();
    void MoveByJoystick();
    void MirrorAdjustment();
    engine::Transform* Twin() const;
    void MoveMirrored();
    /// In flight the stick moves the flying reference point across the flying space; she follows it.
    void MoveFlyingReference(float x, float y);
    void RaiseRunningSpeed();
    void FaceAndRun(engine::Vec3 point);
    float JoystickHeading() const;
    void CheckWalkOn();
};

}  // namespace game
