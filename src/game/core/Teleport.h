#pragma once
/// Flies a figure from one place to another: in the hub toward a chosen mirror that is 7 units away or
/// more, and in the walking levels from a teleport pad to the pad's target. During a flight the figure
/// shrinks to nothing, a trail follows it, the teleport wind plays and the player's control is locked.
///
/// Also here: the small components that animate a teleport pad, a floating target sign, the level's goal
/// marker, and remove a light beam's smoke puffs.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace game {

class Attributes;
class CharacterCanvas;
class Controller;
class CameraRig;
class GameObjectManager;
class LevelBackend;
class ParticleSounds;

class Teleport final : public engine::Component {
    ENGINE_COMPONENT(Teleport)
  public:
    Attributes* attributes = nullptr;
    CharacterCanvas* characterCanvas = nullptr;
    Controller* controller = nullptr;
    CameraRig* cameraRig = nullptr;
    /// The level run controller: where the figures stand on a vertical wall. Found once a level runs.
    LevelBackend* levelBackend = nullptr;
    GameObjectManager* gameObjectManager = nullptr;
    ParticleSounds* particleSounds = nullptr;

    /// A pad flight is under way.
    bool startTeleport = false;
    /// The pad flight carries the character (true) or the twin (false).
    bool realCharacterTeleport = true;
    /// Game time at which the current pad flight started.
    float countingTime = 0.0f;
    /// Target of the current or last pad flight; zero at rest.
    engine::Vec3 previousTargetDestination{0};
    /// Where the current flight goes.
    engine::Vec3 targetDestination{0};
    /// The pad flight's speed parameter.
    float speedValue = 0.125f;

    void Created() override;
    void Step() override;

    /// Starts a hub flight toward a chosen mirror's approach point.
    void PrepareTeleportingToTargetMirror(engine::Vec3 targetPosition);
    /// Starts a pad flight; a call for the target already being flown to is ignored.
    void PrepareTeleport(engine::Vec3 teleportParticleForward, engine::Vec3 targetPosition,
                         float lerpThreshold, bool characterTeleport, bool forceCorrectingCameraView);
    void FinishTeleportingToTargetMirror();
    void FinishTeleport();

    void TeleportMovement();

    // Delayed-call targets.
    void LateStartTeleportingToTargetMirror();
    void LateHideTeleportTrail();

  private:
    engine::Transform& Character() const;
    engine::Transform* Twin() const;
    engine::Transform* Trail() const;
    engine::Transform* TwinTrail() const;
    void RestartTrail(engine::Transform* trail, engine::Transform& figure);
    void FollowTrails();
};

/// Animates a teleport pad: its bob, its sign facing the camera, its two rings.
class TeleportParticle final : public engine::Component {
    ENGINE_COMPONENT(TeleportParticle)
  public:
    Attributes* attributes = nullptr;
    GameObjectManager* gameObjectManager = nullptr;
    engine::Transform* teleportTransform = nullptr;
    engine::Transform* teleportSignTransform = nullptr;
    engine::Transform* teleportRingOneTransform = nullptr;
    engine::Transform* teleportRingTwoTransform = nullptr;
    /// Units per frame of the bob.
    float floatingSpeed = 0.01f;
    /// The pad's resting local height, taken 0.25 s after start.
    float yValue = -1.0f;
    /// Extra roll of the sign, degrees, set on the template.
    float rotatedAngle = 0.0f;

    void Started() override;
    void Step() override;
    void LateSetValue();
};

/// A target sign that bobs between 0.8 and 1.5 and faces the camera.
class TargetPositionSign final : public engine::Component {
    ENGINE_COMPONENT(TargetPositionSign)
  public:
    GameObjectManager* gameObjectManager = nullptr;
    float floatingSpeed = 0.05f;

    void Started() override;
    void Step() override;
};

/// Removes a red light beam's smoke puff 2 s after it appears.
class Smoke final : public engine::Component {
    ENGINE_COMPONENT(Smoke)
  public:
    void Started() override;
    void LateDestroy();
};

/// Turns the level's goal marker toward the camera in Introspection levels.
class Destination final : public engine::Component {
    ENGINE_COMPONENT(Destination)
  public:
    Attributes* attributes = nullptr;
    GameObjectManager* gameObjectManager = nullptr;

    void Started() override;
    void Step() override;
};

}  // namespace game
