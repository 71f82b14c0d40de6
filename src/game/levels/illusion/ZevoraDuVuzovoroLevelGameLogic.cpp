/*
 * Drives the running level one frame at a time through three components that differ only in their
 * range of ids. `Created` gathers the shared components and the matching layout; `Step` then
 * checks that the game is ready, updates the live stars and runs the level's script on a freshly
 * packed frame. Control comes back through the frame's `buildPartition` callback, which passes the
 * script's request on to the layout.
 */
#include "game/levels/illusion/ZevoraDuVuzovoroLevelGameLogic.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/core/Teleport.h"
#include "game/levels/behaviours/Script.h"
#include "game/levels/behaviours/Stars.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/levels/framework/LevelObjectManager.h"
#include "game/levels/illusion/ZevoraDuVuzovoroLevelData.h"
#include "game/levels/illusion/scripts/IllusionScripts.h"
#include "game/ui/CharacterCanvas.h"

namespace game {

void ZevoraDuVuzovoroLevelGameLogic::FindParts(ZevoraDuVuzovoroLevelData* layout) {
    engine::Object& scripts = world().Find("Scripts");
    attributes = scripts.TryGet<Attributes>();
    characterCanvas = scripts.TryGet<CharacterCanvas>();
    levelObjectManager = scripts.TryGet<LevelObjectManager>();
    // The object manager may sit on either object; "Scripts" wins when both have one.
    if (!levelObjectManager) levelObjectManager = world().Find("LevelScripts").TryGet<LevelObjectManager>();
    levelBackend = scripts.TryGet<LevelBackend>();
    gameObjectManager = scripts.TryGet<GameObjectManager>();
    teleport = scripts.TryGet<Teleport>();
    layout_ = layout;
}

void ZevoraDuVuzovoroLevelGameLogicOne::Created() {
    zevoraDuVuzovoroLevelDataOne = world().Find("LevelScripts").TryGet<ZevoraDuVuzovoroLevelDataOne>();
    FindParts(zevoraDuVuzovoroLevelDataOne);
}

void ZevoraDuVuzovoroLevelGameLogicTwo::Created() {
    zevoraDuVuzovoroLevelDataTwo = world().Find("LevelScripts").TryGet<ZevoraDuVuzovoroLevelDataTwo>();
    FindParts(zevoraDuVuzovoroLevelDataTwo);
}

void ZevoraDuVuzovoroLevelGameLogicThree::Created() {
    zevoraDuVuzovoroLevelDataThree = world().Find("LevelScripts").TryGet<ZevoraDuVuzovoroLevelDataThree>();
    FindParts(zevoraDuVuzovoroLevelDataThree);
}

void ZevoraDuVuzovoroLevelGameLogic::Step() {
    // These four are dereferenced further down without another check. The canvas, teleport and
    // layout may be missing, and the frame is still made.
    if (!levelBackend || !attributes || !levelObjectManager || !gameObjectManager) return;
    if (!levelBackend->levelStarted) return;
    if (attributes->gameState != GameState::IllusionLevel &&
        attributes->gameState != GameState::LeavingIllusion)
        return;
    const int id = levelBackend->selectedLevelId;
    // All three components get this far, but id 11, for example, passes only in the one for 11-20.
    // `MakeFrame` dereferences the character, so it must exist by now.
    if (id < firstLevel_ || id > lastLevel_ || !gameObjectManager->characterTransform) return;
    // Runs before the script and does not depend on one being found.
    LevelEvaluation();
    if (const behaviours::LevelScript* script = scripts::IllusionScript(id))
        behaviours::RunLevelScript(MakeFrame(), *script);
}

behaviours::Frame ZevoraDuVuzovoroLevelGameLogic::MakeFrame() {
    // Rebuilt each frame because it holds references and raw pointers into the scene.
    // `characterLocked` points at the live flag, not a copy.
    return {.objects = *levelObjectManager,
            .character = *gameObjectManager->characterTransform,
            .twin = gameObjectManager->transparentCharacterTransform.get(),
            .backend = levelBackend,
            .wallPoint = gameObjectManager->verticalWallLeftReferencePointTransform.get(),
            .dt = world().dt(),
            .levelId = levelBackend->selectedLevelId,
            .teleport = teleport,
            .canvas = characterCanvas,
            .characterLocked = &attributes->characterActionLocked,
            .puzzle = {},
            .buildPartition = [this](int p) {
                // Without a layout the request is dropped silently.
                if (layout_) layout_->BuildPartition(p);
            }};
}

void ZevoraDuVuzovoroLevelGameLogic::LevelEvaluation() {
    if (characterCanvas)
        behaviours::EvaluateLiveStars(*levelBackend, *characterCanvas, behaviours::StarsOnEqual::Keep);
}

}  // namespace game
