#include "game/core/LevelAssetManager.h"

#include "engine/scene/World.h"
#include "game/core/Tween.h"

namespace game {

void LevelAssetManager::Started() {
    tween = &world().Find("Scripts").Get<Tween>();
    tween->LoadOtherObjects();
}

}  // namespace game
