#pragma once
/// The wind of the flying levels, on "Scripts": gusts drawn at random intervals, each with a force from
/// its band, a wind source (the cloud particle) drifting to a new point in front of the flyer, the breeze
/// or gale that sounds with it, and the direction from the source to the centre of the flying space that
/// the flight is pushed along. Positions are local to "FlyingSystemRoot".

#include <memory>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {
struct AudioClip;
class SoundSource;
}  // namespace engine

namespace game {

class Attributes;
class CameraRig;
class FlyingSystem;
class GameObjectManager;

class RandomWindSystem final : public engine::Component {
    ENGINE_COMPONENT(RandomWindSystem)
  public:
    static constexpr int kNoWind = 0, kBetweenGusts = 1, kGust = 2;

    Attributes* attributes = nullptr;
    GameObjectManager* gameObjectManager = nullptr;
    CameraRig* cameraRig = nullptr;
    FlyingSystem* flyingSystem = nullptr;
    std::shared_ptr<engine::AudioClip> breezeClip, galeClip;

    int windState = kNoWind;
    float windForceChangingInterval = 5;
    float windForceChangingIntervalLowerBound = 2;
    float windForceChangingIntervalUpperBound = 5;
    float windForceChangingBackupTime = 0;
    float windForceDuration = 7;
    float windForceDurationLowerBound = 6;
    float windForceDurationUpperBound = 9;
    float windForceDurationBackupTime = 0;
    float windForce = 1;
    float nextWindForce = 0;
    float weakWindProbabilityLowerBound = 0.1f;
    float weakWindProbabilityUpperBound = 0.4f;
    float mediumWindProbabilityLowerBound = 0.4f;
    float mediumWindProbabilityUpperBound = 0.7f;
    engine::Vec3 windForceDirection{0};
    engine::Vec3 targetWindForcePosition{0};
    engine::Vec3 targetWindForceTransitionDirection{0};
    float windForceTransitionSpeed = 0;
    float windForceTransitionSpeedUpperBound = 0.8f;
    engine::SoundSource* ambientSoundAudioSource = nullptr;

    void Created() override;
    void Step() override;
    void InitializeAttributes();
    void ResetAllAttributes();

  private:
    void Draw();
    void Sound(float force);
};

}  // namespace game
