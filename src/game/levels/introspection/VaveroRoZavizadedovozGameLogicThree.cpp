#include "game/levels/introspection/VaveroRoZavizadedovozGameLogicThree.h"

#include "engine/platform/Platform.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/core/CameraRig.h"
#include "game/core/GameObjectManager.h"
#include "game/core/Teleport.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/levels/framework/LevelObjectManager.h"
#include "game/levels/framework/UnlockPuzzle.h"
#include "game/levels/framework/UnlockPuzzlePatternData.h"
#include "game/levels/introspection/VaveroRoZavizadedovozLevelDataThree.h"
#include "game/levels/introspection/scripts/LaterScripts.h"
#include "game/levels/introspection/scripts/ScriptSupport.h"
#include "game/ui/CharacterCanvas.h"

namespace game {

namespace {
constexpr int kFirstLevel = 21;
constexpr int kLastLevel = 30;
}  // namespace

void VaveroRoZavizadedovozGameLogicThree::Created() {
    engine::Object& scripts = world().Find("Scripts");
    engine::Object& levelScripts = world().Find("LevelScripts");
    attributes = scripts.TryGet<Attributes>();
    characterCanvas = scripts.TryGet<CharacterCanvas>();
    cameraRig = scripts.TryGet<CameraRig>();
    levelObjectManager = scripts.TryGet<LevelObjectManager>();
    if (!levelObjectManager) levelObjectManager = levelScripts.TryGet<LevelObjectManager>();
    levelBackend = scripts.TryGet<LevelBackend>();
    gameObjectManager = scripts.TryGet<GameObjectManager>();
    teleport = scripts.TryGet<Teleport>();
    unlockPuzzle = scripts.TryGet<UnlockPuzzle>();
    unlockPuzzlePatternData = scripts.TryGet<UnlockPuzzlePatternData>();
    vaveroRoZavizadedovozLevelDataThree = levelScripts.TryGet<VaveroRoZavizadedovozLevelDataThree>();
}

void VaveroRoZavizadedovozGameLogicThree::Step() {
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
        links, world().dt(), [this](int p) { vaveroRoZavizadedovozLevelDataThree->BuildPartition(p); });
    engine::Random& random = world().Service<engine::Platform>().random();
    const behaviours::LaterFrame later{
        .frame = frame,
        .cameraState = cameraRig ? &cameraRig->cameraTransitionState : nullptr,
        .random = [&random](float low, float high) { return random.Range(low, high); }};
    behaviours::RunLaterScript(later, *script);
}

}  // namespace game
