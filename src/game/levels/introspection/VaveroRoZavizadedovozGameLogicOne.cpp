/*
 * Runs levels 1 to 10 frame by frame. Created finds the components once; Step then refreshes the
 * stars and hands the level's script a newly made Frame. Through the callback in that Frame a
 * script reaches the layout component's BuildPartition.
 */
#include "game/levels/introspection/VaveroRoZavizadedovozGameLogicOne.h"

#include <array>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/core/Teleport.h"
#include "game/levels/behaviours/Script.h"
#include "game/levels/behaviours/Stars.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/levels/framework/LevelObjectManager.h"
#include "game/levels/framework/UnlockPuzzle.h"
#include "game/levels/framework/UnlockPuzzlePatternData.h"
#include "game/levels/introspection/VaveroRoZavizadedovozLevelDataOne.h"
#include "game/levels/introspection/scripts/FirstTenScripts.h"
#include "game/levels/introspection/scripts/ScriptSupport.h"
#include "game/ui/CharacterCanvas.h"

namespace game {

namespace {
constexpr int kLastLevel = 10;
}

void VaveroRoZavizadedovozGameLogicOne::Created() {
    scripts::FindScriptComponents(*this, world());
    vaveroRoZavizadedovozLevelDataOne =
        world().Find("LevelScripts").TryGet<VaveroRoZavizadedovozLevelDataOne>();
}

void VaveroRoZavizadedovozGameLogicOne::Step() {
    // This check must stay first, because the lines below read through levelBackend.
    if (!scripts::ScriptsAct(levelBackend, attributes)) return;
    LevelEvaluation();
    // A null script means the level has no rows here, and the frame ends after the stars.
    if (const behaviours::LevelScript* script = scripts::FirstTenScript(levelBackend->selectedLevelId))
        behaviours::RunLevelScript(MakeFrame(), *script);
}

behaviours::Frame VaveroRoZavizadedovozGameLogicOne::MakeFrame() {
    // Made anew each frame because dt changes. The callback captures this, so it must not outlive
    // the component.
    return scripts::MakeScriptFrame(scripts::LinksOf(*this), world().dt(),
                                    [this](int p) { vaveroRoZavizadedovozLevelDataOne->BuildPartition(p); });
}

void VaveroRoZavizadedovozGameLogicOne::LevelEvaluation() {
    // Level 10 passes; level 11 leaves before its stars are touched.
    if (levelBackend->selectedLevelId > kLastLevel) return;
    behaviours::EvaluateLiveStars(*levelBackend, *characterCanvas);
}

}  // namespace game
