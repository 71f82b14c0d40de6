#pragma once
/// Makes levels 1-10 of the Vavero ro Zavizadedovoz act while they run: the live stars, then the rows of
/// the level in play (scripts/Script01.cpp ...) through the shared level behaviours, in the order pads,
/// switch reactions, movers, puzzle switch, checkpoints, direction signs, light cues.
///
/// It keeps nothing between frames but the components it found at creation; what a level remembers is in
/// the level's flag lists, its switches and the poses of its objects, which every build makes anew. On
/// "LevelScripts", after the layout of the same levels, which it asks for each further partition.

#include "engine/scene/Component.h"

namespace game {

class Attributes;
class CharacterCanvas;
class GameObjectManager;
class LevelBackend;
class LevelObjectManager;
class Teleport;
class UnlockPuzzle;
class UnlockPuzzlePatternData;
class VaveroRoZavizadedovozLevelDataOne;

namespace behaviours {
struct Frame;
struct LevelScript;
}  // namespace behaviours

class VaveroRoZavizadedovozGameLogicOne final : public engine::Component {
    ENGINE_COMPONENT(VaveroRoZavizadedovozGameLogicOne)
  public:
    Attributes* attributes = nullptr;
    CharacterCanvas* characterCanvas = nullptr;
    LevelObjectManager* levelObjectManager = nullptr;
    LevelBackend* levelBackend = nullptr;
    GameObjectManager* gameObjectManager = nullptr;
    Teleport* teleport = nullptr;
    UnlockPuzzle* unlockPuzzle = nullptr;
    UnlockPuzzlePatternData* unlockPuzzlePatternData = nullptr;
    VaveroRoZavizadedovozLevelDataOne* vaveroRoZavizadedovozLevelDataOne = nullptr;

    void Created() override;
    void Step() override;

  private:
    void LevelEvaluation();
    /// The puzzle figure of a level, laid out on the puzzle panel from the pattern table.
    void LayOutFigure(int levelId);
    behaviours::Frame MakeFrame();
};

}  // namespace game
