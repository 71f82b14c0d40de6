#include "game/core/InterfaceSounds.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"

namespace game {

namespace {
constexpr float kPreloadDelay = 0.5f;
}

void InterfaceSounds::Created() {
    firstInterfaceAudioSource = &world().Find("Sounds/InterfaceSounds").Get<engine::SoundSource>();
    secondInterfaceAudioSource = &world().Find("Sounds/SecondInterfaceSounds").Get<engine::SoundSource>();
    After(kPreloadDelay, &InterfaceSounds::LateLoadAudio);
}

void InterfaceSounds::LateLoadAudio() {
    auto& resources = world().resources();
    smallPositiveEnergy = resources.Get<engine::AudioClip>("Sounds/Small Positive Energy");
    energyBoost = resources.Get<engine::AudioClip>("Sounds/Energy Boost");
    bubble = resources.Get<engine::AudioClip>("Sounds/Bubble");
    starSound = resources.Get<engine::AudioClip>("Sounds/Star Sound");
    electricitySound = resources.Get<engine::AudioClip>("Sounds/Electricity Sound");
}

void InterfaceSounds::PlaySound(int audioId) {
    firstInterfaceAudioSource->Stop();
    auto& resources = world().resources();
    auto playOn = [](engine::SoundSource* source, std::shared_ptr<engine::AudioClip> clip) {
        source->clip = std::move(clip);
        source->Play();
    };
    switch (audioId) {
        case 1:
            playOn(firstInterfaceAudioSource, smallPositiveEnergy);
            break;
        case 2:
            playOn(secondInterfaceAudioSource, energyBoost);
            break;
        case 3:
            playOn(secondInterfaceAudioSource, bubble);
            break;
        case 4:
            playOn(firstInterfaceAudioSource, resources.Get<engine::AudioClip>("Sounds/Finish Signing"));
            break;
        case 5:
            playOn(firstInterfaceAudioSource, resources.Get<engine::AudioClip>("Sounds/Finish Level"));
            break;
        case 6:
            playOn(firstInterfaceAudioSource, starSound);
            break;
        case 7:
            playOn(firstInterfaceAudioSource, resources.Get<engine::AudioClip>("Sounds/Christmas Ring"));
            break;
        case 8:
            playOn(secondInterfaceAudioSource, electricitySound);
            break;
        default:
            firstInterfaceAudioSource->Play();
            break;
    }
}

}  // namespace game
