/*
 * Connects the scene's components to the tables of level rows and runs the table of the level in
 * play for one frame. FindScriptLinks gathers the components, and RunLaterLevel takes them through
 * ScriptsAct and the level range, refreshes the live stars, and passes the table on with a frame
 * from MakeScriptFrame. The puzzle figure is laid out through a callback in that frame, when a
 * behaviour asks for it. Nothing is remembered here between calls; lasting state stays in the
 * linked components.
 */
#include "game/levels/introspection/scripts/ScriptSupport.h"

#include "engine/platform/Platform.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/core/Teleport.h"
#include "game/levels/behaviours/Stars.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/levels/framework/LevelObjectManager.h"
#include "game/levels/framework/UnlockPuzzle.h"
#include "game/levels/framework/UnlockPuzzlePatternData.h"
#include "game/levels/introspection/scripts/LaterScripts.h"
#include "game/ui/CharacterCanvas.h"

namespace game::scripts {

bool ScriptsAct(const LevelBackend* backend, const Attributes* attributes) {
    // A scene built without the run controller (a picture of the course alone) runs no script.
    if (!backend || !attributes) return false;
    // The leaving state counts too, so the rows keep moving while the level is being left, as long
    // as levelStarted holds.
    return backend->levelStarted && (attributes->gameState == GameState::IntrospectionLevel ||
                                     attributes->gameState == GameState::LeavingIntrospection);
}

void LayOutPuzzleFigure(UnlockPuzzle* unlockPuzzle, UnlockPuzzlePatternData* patterns, int levelId) {
    if (!unlockPuzzle || !patterns) return;
    UnlockPuzzle& puzzle = *unlockPuzzle;
    // The pattern gives the places, the figure's names tell which halos belong to extra points;
    // the two halo lists are matched by index, hence the double bound in the loops below.
    const LaidOutPuzzle figure = patterns->GeneratePuzzlePattern(levelId);
    const PuzzleFigure names = UnlockPuzzlePatternData::Figure(levelId);
    // Clearing comes first, so that a shorter figure leaves no points or lines of the one before.
    puzzle.ResetAll();
    for (std::size_t i = 0; i < figure.points.size(); ++i)
        puzzle.ActiveOnePoint(static_cast<int>(i), figure.points[i]);
    for (std::size_t i = 0; i < figure.extraPoints.size(); ++i)
        puzzle.ActiveOneExtraPoint(static_cast<int>(i), figure.extraPoints[i]);
    // Halos round extra points first: a halo on a path point that shares a spot with one is left out.
    int extraHalos = 0, pathHalos = 0;
    // Each kind of halo counts its own slots, apart from the list index. For a list of path,
    // extra, path, the extra one takes extra slot 0 and the others take path slots 0 and 1.
    for (std::size_t i = 0; i < figure.halos.size() && i < names.halos.size(); ++i)
        if (names.halos[i].extra) puzzle.ActiveOneExtraPointBackgroung(extraHalos++, figure.halos[i]);
    for (std::size_t i = 0; i < figure.halos.size() && i < names.halos.size(); ++i)
        if (!names.halos[i].extra) puzzle.ActiveOnePointBackgroung(pathHalos++, figure.halos[i]);
    for (std::size_t i = 0; i < figure.lines.size(); ++i)
        puzzle.ActiveOneExtraLine(static_cast<int>(i), figure.lines[i].first, figure.lines[i].second);
    puzzle.lineMaxNumber = figure.lineMaxNumber;
    // Set last, once the whole figure is in place.
    puzzle.generatedPattern = true;
}

// Objects, registry, backend and attributes are dereferenced unchecked and must be there. The
// puzzle may be null: its two flag pointers are then null and the callback does nothing. The
// callback copies the two pointers instead of holding on to the links, so it does not depend on
// how long those live.
behaviours::Frame MakeScriptFrame(const ScriptLinks& l, float dt, std::function<void(int)> buildPartition) {
    UnlockPuzzle* puzzle = l.puzzle;
    UnlockPuzzlePatternData* patterns = l.patterns;
    return {
        .objects = *l.objects,
        .character = *l.registry->characterTransform,
        .dt = dt,
        .levelId = l.backend->selectedLevelId,
        .teleport = l.teleport,
        .canvas = l.canvas,
        .characterLocked = &l.attributes->characterActionLocked,
        .puzzle = {.generatedPattern = puzzle ? &puzzle->generatedPattern : nullptr,
                   .unlockSuccess = puzzle ? &puzzle->unlockSuccess : nullptr,
                   .layOutFigure = [puzzle, patterns](int id) { LayOutPuzzleFigure(puzzle, patterns, id); }},
        .buildPartition = std::move(buildPartition)};
}

ScriptLinks FindScriptLinks(engine::World& world) {
    const engine::Object& scripts = world.Find("Scripts");
    ScriptLinks l{.attributes = scripts.TryGet<Attributes>(),
                  .canvas = scripts.TryGet<CharacterCanvas>(),
                  .objects = scripts.TryGet<LevelObjectManager>(),
                  .backend = scripts.TryGet<LevelBackend>(),
                  .registry = scripts.TryGet<GameObjectManager>(),
                  .teleport = scripts.TryGet<Teleport>(),
                  .puzzle = scripts.TryGet<UnlockPuzzle>(),
                  .patterns = scripts.TryGet<UnlockPuzzlePatternData>()};
    // The fallback runs only when the first search found nothing, so an object manager on
    // "Scripts" wins.
    if (!l.objects) l.objects = world.Find("LevelScripts").TryGet<LevelObjectManager>();
    return l;
}

// NOLINTNEXTLINE(readability-non-const-parameter): the camera zones' rows write the state through it
void RunLaterLevel(const ScriptLinks& links, engine::World& world, int first, int last, int* cameraState,
                   std::function<void(int)> buildPartition) {
    // This must come first, as it is what shows that the backend read next is not null. The canvas
    // is not checked here and has to exist once a level runs.
    if (!ScriptsAct(links.backend, links.attributes)) return;
    const int id = links.backend->selectedLevelId;
    if (id < first || id > last) return;
    // Stars are refreshed before the table is looked up, so a level in range without a table still
    // gets them.
    behaviours::EvaluateLiveStars(*links.backend, *links.canvas);
    const behaviours::LaterScript* script = LaterLevelScript(id);
    if (!script) return;
    // buildPartition is moved away here, after the last early return, and must not be used below.
    const behaviours::Frame frame = MakeScriptFrame(links, world.dt(), std::move(buildPartition));
    engine::Random& random = world.Service<engine::Platform>().random();
    const behaviours::LaterFrame later{
        .frame = frame, .cameraState = cameraState, .random = [&random](float low, float high) {
            return random.Range(low, high);
        }};
    behaviours::RunLaterScript(later, *script);
}

}  // namespace game::scripts
