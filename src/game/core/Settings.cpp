/*
 * Flips the mute flags of the music source and of the effect sources when the panel's two switches
 * are pressed, and changes the button pictures to match. Started gathers the components that own
 * those sources. Each switch reads the state before the press, picks the picture from it and only
 * then inverts the flags.
 */
#include "game/core/Settings.h"

#include "engine/audio/SoundSource.h"
#include "engine/render/Image.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/ImageWidget.h"
#include "game/core/Controller.h"
#include "game/core/InterfaceSounds.h"
#include "game/core/Music.h"
#include "game/core/ParticleSounds.h"
#include "game/flying/FlyingSystem.h"
#include "game/flying/RandomWindSystem.h"
#include "game/ui/CharacterCanvas.h"

namespace game {

namespace {
// The button's picture is cleared and then set, as the press asks.
void ShowOn(const engine::Ref<engine::Button>& button, engine::World& world, const char* sprite) {
    // A missing button or image widget ends the call quietly. A sprite the resources do not have
    // leaves the picture empty.
    if (!button) return;
    auto* image = button->object().TryGet<engine::ImageWidget>();
    if (!image) return;
    image->sprite = nullptr;
    if (world.resources().Has<engine::Sprite>(sprite))
        image->sprite = world.resources().Get<engine::Sprite>(sprite);
}
}  // namespace

void Settings::Started() {
    // A pointer that is already set is kept, and a component that Scripts does not carry stays
    // null, which the sound switch passes over.
    engine::Object& scripts = world().Find("Scripts");
    if (!controller) controller = scripts.TryGet<Controller>();
    if (!characterCanvas) characterCanvas = scripts.TryGet<CharacterCanvas>();
    if (!music) music = scripts.TryGet<Music>();
    if (!interfaceSounds) interfaceSounds = scripts.TryGet<InterfaceSounds>();
    if (!particleSounds) particleSounds = scripts.TryGet<ParticleSounds>();
    if (!flyingSystem) flyingSystem = scripts.TryGet<FlyingSystem>();
    if (!randomWindSystem) randomWindSystem = scripts.TryGet<RandomWindSystem>();
}

// The argument is the state before the press, so the answer shows the opposite: true, for muted
// music, gives the MusicOn picture.
const char* Settings::MusicSprite(bool mutedBeforePress) {
    return mutedBeforePress ? "Sprites/Settings/MusicOn" : "Sprites/Settings/MusicOff";
}

const char* Settings::SoundSprite(bool mutedBeforePress) {
    return mutedBeforePress ? "Sprites/Settings/SoundOn" : "Sprites/Settings/SoundOff";
}

void Settings::SwitchMusicMode() {
    engine::SoundSource* source = music->sceneAudioSource;
    // The picture is chosen before the flag turns; after the inversion the same call would name
    // the wrong one.
    if (characterCanvas) ShowOn(characterCanvas->enableMusicButton, world(), MusicSprite(source->mute));
    source->mute = !source->mute;
}

// A source may be listed only once: SwitchSoundMode inverts every entry, and a second inversion
// would undo the first.
std::vector<engine::SoundSource*> Settings::SwitchedSources() const {
    std::vector<engine::SoundSource*> all;
    if (controller) all.push_back(controller->characterSounds);
    if (interfaceSounds) {
        all.push_back(interfaceSounds->firstInterfaceAudioSource);
        all.push_back(interfaceSounds->secondInterfaceAudioSource);
    }
    if (particleSounds) {
        all.push_back(particleSounds->particleAudioSource);
        all.push_back(particleSounds->secondParticleAudioSource);
        all.push_back(particleSounds->thirdParticleAudioSource);
    }
    if (flyingSystem) all.push_back(flyingSystem->wingSoundAudioSource);
    if (randomWindSystem) all.push_back(randomWindSystem->ambientSoundAudioSource);
    // An owner can exist while its source pointer is still null, and the caller dereferences every
    // entry.
    std::erase(all, nullptr);
    return all;
}

// Each source's flag is inverted on its own, as the panel always did; what the switch stands at is kept
// beside them so that sources registered later start in step with the rest.
void Settings::SwitchSoundMode() {
    // The footstep source decides when it exists; otherwise the remembered state does. Read before
    // the loop, because the loop inverts that source too.
    const bool mutedBefore =
        controller && controller->characterSounds ? controller->characterSounds->mute : soundMuted_;
    if (characterCanvas) ShowOn(characterCanvas->enableSoundButton, world(), SoundSprite(mutedBefore));
    for (engine::SoundSource* source : SwitchedSources()) source->mute = !source->mute;
    soundMuted_ = !mutedBefore;
}

}  // namespace game
