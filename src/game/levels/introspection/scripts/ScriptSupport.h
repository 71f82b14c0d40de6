#pragma once
/// What the three level scripts of the Vavero ro Zavizadedovoz do alike besides their rows: the puzzle
/// figure laid out on the panel, and the frame the shared behaviours work on.

#include <functional>

#include "game/levels/behaviours/Frame.h"

namespace engine {
class World;
}

namespace game {
class Attributes;
class CharacterCanvas;
class GameObjectManager;
class LevelBackend;
class LevelObjectManager;
class Teleport;
class UnlockPuzzle;
class UnlockPuzzlePatternData;
}  // namespace game

namespace game::scripts {

/// The puzzle figure of a level, laid out on the puzzle panel from the pattern table.
void LayOutPuzzleFigure(UnlockPuzzle* puzzle, UnlockPuzzlePatternData* patterns, int levelId);

/// Whether the level scripts act this frame: a level is running and the game is in its level state.
bool ScriptsAct(const LevelBackend* backend, const Attributes* attributes);

struct ScriptLinks {
    Attributes* attributes = nullptr;
    CharacterCanvas* canvas = nullptr;
    LevelObjectManager* objects = nullptr;
    LevelBackend* backend = nullptr;
    GameObjectManager* registry = nullptr;
    Teleport* teleport = nullptr;
    UnlockPuzzle* puzzle = nullptr;
    UnlockPuzzlePatternData* patterns = nullptr;
};
behaviours::Frame MakeScriptFrame(const ScriptLinks& links, float dt,
                                  std::function<void(int)> buildPartition);

/// The components that every script component keeps: on "Scripts", and the building interface on
/// "LevelScripts" where "Scripts" has none.
ScriptLinks FindScriptLinks(engine::World& world);

/// Puts what `FindScriptLinks` finds into a script component's fields of the same names.
template <class Script>
void FindScriptComponents(Script& script, engine::World& world) {
    const ScriptLinks l = FindScriptLinks(world);
    script.attributes = l.attributes;
    script.characterCanvas = l.canvas;
    script.levelObjectManager = l.objects;
    script.levelBackend = l.backend;
    script.gameObjectManager = l.registry;
    script.teleport = l.teleport;
    script.unlockPuzzle = l.puzzle;
    script.unlockPuzzlePatternData = l.patterns;
}

/// The links of a script component found by `FindScriptComponents`.
template <class Script>
ScriptLinks LinksOf(const Script& script) {
    return {.attributes = script.attributes,
            .canvas = script.characterCanvas,
            .objects = script.levelObjectManager,
            .backend = script.levelBackend,
            .registry = script.gameObjectManager,
            .teleport = script.teleport,
            .puzzle = script.unlockPuzzle,
            .patterns = script.unlockPuzzlePatternData};
}

/// One frame of a level of 11-30 while it runs, for a script component of the levels `first` to `last`: the
/// live stars, then the rows of the level in play. `cameraState` is the camera rig's, for the levels whose
/// rows have camera zones (or null).
void RunLaterLevel(const ScriptLinks& links, engine::World& world, int first, int last, int* cameraState,
                   std::function<void(int)> buildPartition);

}  // namespace game::scripts
