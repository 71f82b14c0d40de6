#include "game/core/LevelAssetManager.h"

#include "engine/scene/World.h"
#include "game/core/Music.h"
#include "game/core/Tween.h"

namespace game {

void LevelAssetManager::Started() {
    tween = &world().Find("Scripts").Get<Tween>();
    LoadAudio();
    tween->LoadOtherObjects();
}

void LevelAssetManager::LoadAudio() {
    Music* music = world().Find("Scripts").TryGet<Music>();
    if (!music) return;
    // A track the scene does not hold leaves the player's own.
    if (changeAudioClip) music->changeAudioClip = changeAudioClip;
    if (openSkyAudioClip) music->openSkyAudioClip = openSkyAudioClip;
    if (positiveDronesAudioClip) music->positiveDronesAudioClip = positiveDronesAudioClip;
}

}  // namespace game
