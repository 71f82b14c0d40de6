#pragma once
/// Sounds of switches, skills and teleports, chosen by a small id (1-5), over three fixed sources.

#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class SoundSource;
struct AudioClip;
}  // namespace engine

namespace game {

class ParticleSounds final : public engine::Component {
    ENGINE_COMPONENT(ParticleSounds)
  public:
    engine::SoundSource* particleAudioSource = nullptr;
    engine::SoundSource* secondParticleAudioSource = nullptr;
    engine::SoundSource* thirdParticleAudioSource = nullptr;
    /// Loaded 0.5 s after start.
    std::shared_ptr<engine::AudioClip> teleportWindSound;

    void Started() override;
    void PlaySound(int audioId);
    void LateLoadAudio();
};

}  // namespace game
