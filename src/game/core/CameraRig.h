#pragma once
/// The camera controller: moves the one player camera by the follow rule of the current camera mode,
/// poses the camera under the Introspection reference point, fades the teleport blur, and keeps the hub
/// mirrors showing reflections by placing the two mirror cameras.
///
/// Sits on "Scripts". Each step runs, in this order: CameraFollowing, CameraTransition, CameraEffects,
/// MirrorCameraRendering.

#include <span>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace game {

class Attributes;
class CharacterCanvas;
class Joystick;
class Controller;
class GameObjectManager;
class Transitions;
class LevelBackend;
class RandomWindSystem;
class FlyingSystem;

class CameraRig final : public engine::Component {
    ENGINE_COMPONENT(CameraRig)
  public:
    Attributes* attributes = nullptr;
    CharacterCanvas* characterCanvas = nullptr;
    Joystick* joystick = nullptr;
    Controller* controller = nullptr;
    /// The level run controller, for the mirror being turned; found once a level runs.
    LevelBackend* levelBackend = nullptr;
    GameObjectManager* gameObjectManager = nullptr;
    Transitions* transitions = nullptr;
    /// The wind and the flight on "Scripts", found the first time a flight asks for them.
    RandomWindSystem* randomWindSystem = nullptr;
    FlyingSystem* flyingSystem = nullptr;

    // The third-person pose: `height` above the character, `backDistance` behind, looking at a point
    // `lookAtHeight` above her.
    float height = 4.5f;
    float backDistance = 5.0f;
    float lookAtHeight = 3.0f;
    engine::Vec3 targetPosition{0};
    engine::Quat originalRotation{1, 0, 0, 0};
    engine::Quat targetRotation{1, 0, 0, 0};

    /// World x of the camera in Dizurevo levels, swiped within [95, 105].
    float cameraTragetHorizontalValue = 100.0f;
    /// How far behind the character the camera stands in Dizurevo levels.
    float backwardDistance = 4.5f;
    /// Pose under the reference point: 0 none, 1 overview, 2 mirror adjustment, 3 play view.
    int cameraTransitionState = 0;
    /// 1 = the flying levels' wind effects are on.
    int cameraEffectState = 0;
    /// 0 idle, 1 blur fading in, 2 blur fading out.
    int motionBlurEffectState = 0;
    /// Where the flight camera rests under the flying root while she is at the flying space's centre, and
    /// how far it looks down: a little above and behind her, near enough that she reads as a figure, and
    /// (with the camera following her across the space) far enough back that the flyer stays whole in view
    /// from corner to corner of the flying space on any screen from 4:3 to 21:9.
    static constexpr engine::Vec3 kFlightView{100, 508, 44};
    static constexpr float kFlightPitch = 12;
    float windForceBackwardOffset = 0.0f;
    float windForceBackwardOffsetUpperBound = 3.0f;
    bool enableCameraShaking = false;
    float cameraShakingInterval = 0.005f;
    float cameraShakingBackupTime = 0.0f;
    float cameraShakingOffset = 0.0f;
    float cameraShakingOffsetUpperBound = 2.5f;
    engine::Vec3 cameraShakingDirection{1, 1, 1};

    void Created() override;
    void Started() override;
    void Step() override;

    void UpdateTargetRotation();
    void UpdateTargetPosition();

    void CameraFollowing();
    void CameraTransition();
    /// The flight camera's goal: its resting place moved along with her across the flying space.
    engine::Vec3 FlightView();
    void CameraEffects();
    /// The wind's share of the flight camera: pushed back along the wind during a gust, and shaken.
    void WindEffects();
    /// Starts the blur of a teleport or a glide: depth of field and a tinted bloom switched on, fading in.
    void StartMotionBlur();
    void MirrorCameraRendering();

    /// Index (0-6) of the hub mirror nearest to a point; the first of equal distances wins.
    static int NearestMirror(std::span<const engine::Vec3> mirrors, engine::Vec3 point);

  private:
    RandomWindSystem* Wind();
    FlyingSystem* Flight();
    engine::Transform& Camera() const;
    engine::Transform& Character() const;
    GameObjectManager& registry() const;
    /// Eases the camera's world pose toward a pitch (facing +z) and a position.
    void Follow(float pitch, float turnShare, engine::Vec3 position, float moveShare);
    // The flying world's follow rules, each of which hands on to the next mode at its station.
    void FollowToTheWings();
    void FollowOnTheBridge();
    void FollowToTheTakeOff();
    void FollowTheFlight();
    void FollowTheFinish();
};

}  // namespace game
