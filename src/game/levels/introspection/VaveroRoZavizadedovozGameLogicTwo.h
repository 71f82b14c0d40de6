#pragma once
/// Makes levels 11-20 of the Vavero ro Zavizadedovoz act while they run: the live stars, then the rows of
/// the level in play (scripts/Script11.cpp ...) in the order pads, switch reactions, movers, puzzle switch,
/// checkpoints, light cues.
///
/// Like the script of the first ten it keeps nothing but the components it found at creation. On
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
class VaveroRoZavizadedovozLevelDataTwo;

class VaveroRoZavizadedovozGameLogicTwo final : public engine::Component {
    ENGINE_COMPONENT(VaveroRoZavizadedovozGameLogicTwo)
  public:
    Attributes* attributes = nullptr;
    CharacterCanvas* characterCanvas = nullptr;
    LevelObjectManager* levelObjectManager = nullptr;
    LevelBackend* levelBackend = nullptr;
    GameObjectManager* gameObjectManager = nullptr;
    Teleport* teleport = nullptr;
    UnlockPuzzle* unlockPuzzle = nullptr;
    UnlockPuzzlePatternData* unlockPuzzlePatternData = nullptr;
    VaveroRoZavizadedovozLevelDataTwo* vaveroRoZavizadedovozLevelDataTwo = nullptr;

    void Created() override;
    void Step() override;
};

}  // namespace game
