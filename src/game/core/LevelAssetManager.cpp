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
    music->changeAudioClip = changeAudioClip;
    music->openSkyAudioClip = openSkyAudioClip;
    music->positiveDronesAudioClip = positiveDronesAudioClip;
}

}  // namespace game
