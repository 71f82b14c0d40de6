#include "game/core/ParticleSounds.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"

namespace game {

namespace {
constexpr float kPreloadDelay = 0.5f;
}

void ParticleSounds::Started() {
    particleAudioSource = &world().Find("Sounds/ParticleSounds").Get<engine::SoundSource>();
    secondParticleAudioSource = &world().Find("Sounds/SecondParticleSounds").Get<engine::SoundSource>();
    thirdParticleAudioSource = &world().Find("Sounds/ThirdParticleSounds").Get<engine::SoundSource>();
    After(kPreloadDelay, &ParticleSounds::LateLoadAudio);
}

void ParticleSounds::LateLoadAudio() {
    teleportWindSound = world().resources().Get<engine::AudioClip>("Sounds/Teleport Wind Sound");
}

void ParticleSounds::PlaySound(int audioId) {
    particleAudioSource->Stop();
    auto& resources = world().resources();
    auto playOn = [](engine::SoundSource* source, std::shared_ptr<engine::AudioClip> clip) {
        source->clip = std::move(clip);
        source->Play();
    };
    switch (audioId) {
        case 1:
            playOn(particleAudioSource, resources.Get<engine::AudioClip>("Sounds/Switch Sound"));
            break;
        case 2:
            playOn(particleAudioSource, resources.Get<engine::AudioClip>("Sounds/Mysterious Protection"));
            break;
        case 3:
            playOn(secondParticleAudioSource, resources.Get<engine::AudioClip>("Sounds/Energy Transform"));
            break;
        case 4:
            playOn(thirdParticleAudioSource,
                   resources.Get<engine::AudioClip>("Sounds/Negative Energy Immunity"));
            break;
        case 5:
            playOn(particleAudioSource, teleportWindSound);
            break;
        default:
            break;
    }
}

}  // namespace game
