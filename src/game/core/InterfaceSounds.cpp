#include "game/core/InterfaceSounds.h"

#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "game/core/SoundTable.h"

namespace game {

namespace {

constexpr float kPreloadDelay = 0.5f;

using Row = SoundRow<InterfaceSounds>;
constexpr auto kFirst = &InterfaceSounds::firstInterfaceAudioSource;
constexpr auto kSecond = &InterfaceSounds::secondInterfaceAudioSource;
/// By id: 1 a small energy piece, 2 a boost, 3 a bubble, 4 a day signed, 5 a level finished, 6 a star,
/// 7 a December day signed, 8 electricity.
const Row kSounds[] = {
    {kFirst, "Sounds/Small Positive Energy", &InterfaceSounds::smallPositiveEnergy},
    {kSecond, "Sounds/Energy Boost", &InterfaceSounds::energyBoost},
    {kSecond, "Sounds/Bubble", &InterfaceSounds::bubble},
    {kFirst, "Sounds/Finish Signing"},
    {kFirst, "Sounds/Finish Level"},
    {kFirst, "Sounds/Star Sound", &InterfaceSounds::starSound},
    {kFirst, "Sounds/Christmas Ring"},
    {kSecond, "Sounds/Electricity Sound", &InterfaceSounds::electricitySound},
};

}  // namespace

void InterfaceSounds::Created() {
    firstInterfaceAudioSource = &world().Find("Sounds/InterfaceSounds").Get<engine::SoundSource>();
    secondInterfaceAudioSource = &world().Find("Sounds/SecondInterfaceSounds").Get<engine::SoundSource>();
    After(kPreloadDelay, &InterfaceSounds::LateLoadAudio);
}

void InterfaceSounds::LateLoadAudio() {
    LoadSoundRows(*this, kSounds, world().resources());
}

void InterfaceSounds::PlaySound(int audioId) {
    firstInterfaceAudioSource->Stop();
    // An unknown id plays the first source's last sound again.
    if (!PlaySoundRow(*this, kSounds, audioId, world().resources())) firstInterfaceAudioSource->Play();
}

}  // namespace game
