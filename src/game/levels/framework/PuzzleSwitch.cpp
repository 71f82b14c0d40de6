#include "game/levels/framework/PuzzleSwitch.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/levels/framework/UnlockPuzzle.h"

namespace game {

void PuzzleSwitch::Started() {
    engine::Object& scripts = world().Find("Scripts");
    attributes = scripts.TryGet<Attributes>();
    gameObjectManager = scripts.TryGet<GameObjectManager>();
    unlockPuzzle = scripts.TryGet<UnlockPuzzle>();
}

void PuzzleSwitch::Step() {
    if (!attributes || !unlockPuzzle || !gameObjectManager || !gameObjectManager->characterTransform) return;
    if (attributes->gameState != GameState::IntrospectionLevel) return;
    engine::Transform& t = transform();
    if (unlockPuzzle->unlockSuccess) {
        const engine::Vec3 p = t.position();
        t.SetPosition({p.x, kUsedUpY, p.z});
        return;
    }
    const engine::Vec3 d = gameObjectManager->characterTransform->position() - t.position();
    const float squared = glm::dot(d, d);
    if (triggered) {
        if (squared > kAwaySquared) triggered = false;
        return;
    }
    // Not while a pad flight or a panel already holds her.
    if (squared < kTouchSquared && !attributes->characterActionLocked) {
        triggered = true;
        unlockPuzzle->LockCharacterControl();
        After(kPanelDelay, &PuzzleSwitch::LateOpenPanel);
    }
}

void PuzzleSwitch::LateOpenPanel() {
    if (unlockPuzzle) unlockPuzzle->LatePlayUnlockPuzzlePanelTween();
}

}  // namespace game
