#pragma once
/// The one music track of the scene, replaced (never mixed) by id: 1 water drops, 2 change, 3 open sky,
/// 4 positive drones. Tracks 2-4 come with the level scene, whose asset holder hands them over on load.

#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class SoundSource;
struct AudioClip;
}  // namespace engine

namespace game {

class Music final : public engine::Component {
    ENGINE_COMPONENT(Music)
  public:
    /// The source of the scene object "Music".
    engine::SoundSource* sceneAudioSource = nullptr;
    /// The clip the scene gave that source.
    std::shared_ptr<engine::AudioClip> waterDropsAudioClip;
    // The level scene's tracks, handed over when it has loaded.
    std::shared_ptr<engine::AudioClip> changeAudioClip;
    std::shared_ptr<engine::AudioClip> openSkyAudioClip;
    std::shared_ptr<engine::AudioClip> positiveDronesAudioClip;

    void Started() override;
    void PlayAudio(int audioId);
};

}  // namespace game
