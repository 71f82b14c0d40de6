/*
 * Plays effect sounds by id through the shared row table, on three sources looked up at start. The
 * wind clip is loaded shortly afterwards and kept; the others are fetched at each request.
 */
#include "game/core/ParticleSounds.h"

#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "game/core/SoundTable.h"

namespace game {

namespace {

constexpr float kPreloadDelay = 0.5f;

using Row = SoundRow<ParticleSounds>;
constexpr auto kFirst = &ParticleSounds::particleAudioSource;
/// By id: 1 a switch, 2 to 4 the three skills, each on a source of its own, 5 a teleport's wind.
const Row kSounds[] = {
    {kFirst, "Sounds/Switch Sound"},
    {kFirst, "Sounds/Mysterious Protection"},
    {&ParticleSounds::secondParticleAudioSource, "Sounds/Energy Transform"},
    {&ParticleSounds::thirdParticleAudioSource, "Sounds/Negative Energy Immunity"},
    {kFirst, "Sounds/Teleport Wind Sound", &ParticleSounds::teleportWindSound},
};

}  // namespace

void ParticleSounds::Started() {
    particleAudioSource = &world().Find("Sounds/ParticleSounds").Get<engine::SoundSource>();
    secondParticleAudioSource = &world().Find("Sounds/SecondParticleSounds").Get<engine::SoundSource>();
    thirdParticleAudioSource = &world().Find("Sounds/ThirdParticleSounds").Get<engine::SoundSource>();
    After(kPreloadDelay, &ParticleSounds::LateLoadAudio);
}

// Only row 5 names a field to keep its clip in, so this loads that one clip.
void ParticleSounds::LateLoadAudio() {
    LoadSoundRows(*this, kSounds, world().resources());
}

// The first source falls silent for every id, even one outside the table. Id 3 then takes
// kSounds[2] and plays on the second source.
void ParticleSounds::PlaySound(int audioId) {
    particleAudioSource->Stop();
    PlaySoundRow(*this, kSounds, audioId, world().resources());
}

}  // namespace game
