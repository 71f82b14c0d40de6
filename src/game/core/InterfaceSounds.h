#pragma once
/// Short sounds of the interface and of energy, chosen by a small id (1-8), over two fixed sources.
///
/// Every request first stops the first source, so a new sound there cuts off the last one.

#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class SoundSource;
struct AudioClip;
}  // namespace engine

namespace game {

class InterfaceSounds final : public engine::Component {
    ENGINE_COMPONENT(InterfaceSounds)
  public:
    engine::SoundSource* firstInterfaceAudioSource = nullptr;
    engine::SoundSource* secondInterfaceAudioSource = nullptr;
    // Loaded 0.5 s after creation.
    std::shared_ptr<engine::AudioClip> smallPositiveEnergy;
    std::shared_ptr<engine::AudioClip> energyBoost;
    std::shared_ptr<engine::AudioClip> bubble;
    std::shared_ptr<engine::AudioClip> starSound;
    std::shared_ptr<engine::AudioClip> electricitySound;

    void Created() override;
    void PlaySound(int audioId);
    void LateLoadAudio();
};

}  // namespace game
