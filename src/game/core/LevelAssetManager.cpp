#include "game/core/LevelAssetManager.h"

#include "engine/scene/World.h"
#include "game/core/Music.h"
#include "game/core/Tween.h"

namespace game {

void LevelAssetManager::Started() {
    engine::Object& scripts = world().Find("Scripts");
    if (Music* music = scripts.TryGet<Music>()) {
        if (changeAudioClip) music->changeAudioClip = changeAudioClip;
        if (openSkyAudioClip) music->openSkyAudioClip = openSkyAudioClip;
        if (positiveDronesAudioClip) music->positiveDronesAudioClip = positiveDronesAudioClip;
    }
    tween = &scripts.Get<Tween>();
    tween->LoadOtherObjects();
}

}  // namespace game
