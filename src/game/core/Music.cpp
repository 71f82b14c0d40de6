/*
 * Plays one of four background tracks on a single scene source: PlayAudio stops it, swaps its clip
 * and starts it again.
 */
#include "game/core/Music.h"

#include "engine/audio/SoundSource.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace game {

// Runs before the first PlayAudio, since the clip the source holds at this moment is kept as track
// 1.
void Music::Started() {
    sceneAudioSource = &world().Find("Music").Get<engine::SoundSource>();
    waterDropsAudioClip = sceneAudioSource->clip;
}

void Music::PlayAudio(int audioId) {
    sceneAudioSource->Stop();
    switch (audioId) {
        case 1:
            sceneAudioSource->clip = waterDropsAudioClip;
            break;
        case 2:
            sceneAudioSource->clip = changeAudioClip;
            break;
        case 3:
            sceneAudioSource->clip = openSkyAudioClip;
            break;
        case 4:
            sceneAudioSource->clip = positiveDronesAudioClip;
            break;
        default:
            break;  // the current track again
    }
    sceneAudioSource->Play();
}

}  // namespace game
