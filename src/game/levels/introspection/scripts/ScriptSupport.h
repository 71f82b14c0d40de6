#pragma once
/// What the three level scripts of the Vavero ro Zavizadedovoz do alike besides their rows: the live
/// stars, the puzzle figure laid out on the panel, and the frame the shared behaviours work on.

#include <functional>

#include "game/levels/behaviours/Frame.h"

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

/// Asks the run controller to show or hide the HUD stars for the count collected so far.
void EvaluateLiveStars(LevelBackend& backend, const CharacterCanvas& canvas);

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

}  // namespace game::scripts
