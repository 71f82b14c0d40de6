#include "game/levels/introspection/VaveroRoZavizadedovozGameLogicTwo.h"

#include "engine/platform/Platform.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"

#include "game/core/GameObjectManager.h"
#include "game/core/Teleport.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/levels/framework/LevelObjectManager.h"
#include "game/levels/framework/UnlockPuzzle.h"
#include "game/levels/framework/UnlockPuzzlePatternData.h"
#include "game/levels/introspection/VaveroRoZavizadedovozLevelDataTwo.h"
#include "game/levels/introspection/scripts/LaterScripts.h"
#include "game/levels/introspection/scripts/ScriptSupport.h"
#include "game/ui/CharacterCanvas.h"

namespace game {

namespace {
constexpr int kFirstLevel = 11;
constexpr int kLastLevel = 20;
}  // namespace

void VaveroRoZavizadedovozGameLogicTwo::Created() {
    engine::Object& scripts = world().Find("Scripts");
    engine::Object& levelScripts = world().Find("LevelScripts");
    attributes = scripts.TryGet<Attributes>();
    characterCanvas = scripts.TryGet<CharacterCanvas>();

    levelObjectManager = scripts.TryGet<LevelObjectManager>();
    if (!levelObjectManager) levelObjectManager = levelScripts.TryGet<LevelObjectManager>();
    levelBackend = scripts.TryGet<LevelBackend>();
    gameObjectManager = scripts.TryGet<GameObjectManager>();
    teleport = scripts.TryGet<Teleport>();
    unlockPuzzle = scripts.TryGet<UnlockPuzzle>();
    unlockPuzzlePatternData = scripts.TryGet<UnlockPuzzlePatternData>();
    vaveroRoZavizadedovozLevelDataTwo = levelScripts.TryGet<VaveroRoZavizadedovozLevelDataTwo>();
}

void VaveroRoZavizadedovozGameLogicTwo::Step() {
    if (!scripts::ScriptsAct(levelBackend, attributes)) return;
    const int id = levelBackend->selectedLevelId;
    if (id < kFirstLevel || id > kLastLevel) return;
    scripts::EvaluateLiveStars(*levelBackend, *characterCanvas);
    const behaviours::LaterScript* script = scripts::LaterLevelScript(id);
    if (!script) return;
    const scripts::ScriptLinks links{.attributes = attributes,
                                     .canvas = characterCanvas,
                                     .objects = levelObjectManager,
                                     .backend = levelBackend,
                                     .registry = gameObjectManager,
                                     .teleport = teleport,
                                     .puzzle = unlockPuzzle,
                                     .patterns = unlockPuzzlePatternData};
    const behaviours::Frame frame = scripts::MakeScriptFrame(
        links, world().dt(), [this](int p) { vaveroRoZavizadedovozLevelDataTwo->BuildPartition(p); });
    engine::Random& random = world().Service<engine::Platform>().random();
    const behaviours::LaterFrame later{
        .frame = frame, .cameraState = nullptr, .random = [&random](float low, float high) {
            return random.Range(low, high);
        }};
    behaviours::RunLaterScript(later, *script);
}

}  // namespace game
