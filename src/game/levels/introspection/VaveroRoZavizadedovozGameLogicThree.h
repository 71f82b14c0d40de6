#pragma once
/// Makes levels 21-30 of the Vavero ro Zavizadedovoz act while they run: the live stars, then the rows of
/// the level in play (scripts/Script21.cpp ...) in the order pads, switch reactions, movers, ice cubes,
/// puzzle switch, checkpoints, camera cues, light cues.
///
/// Like the other scripts it keeps nothing but the components it found at creation. On "LevelScripts",
/// after the layout of the same levels, which it asks for each further partition.

#include "engine/scene/Component.h"

namespace game {

class Attributes;
class CameraRig;
class CharacterCanvas;
class GameObjectManager;
class LevelBackend;
class LevelObjectManager;
class Teleport;
class UnlockPuzzle;
class UnlockPuzzlePatternData;
class VaveroRoZavizadedovozLevelDataThree;

class VaveroRoZavizadedovozGameLogicThree final : public engine::Component {
    ENGINE_COMPONENT(VaveroRoZavizadedovozGameLogicThree)
  public:
    Attributes* attributes = nullptr;
    CharacterCanvas* characterCanvas = nullptr;
    CameraRig* cameraRig = nullptr;
    LevelObjectManager* levelObjectManager = nullptr;
    LevelBackend* levelBackend = nullptr;
    GameObjectManager* gameObjectManager = nullptr;
    Teleport* teleport = nullptr;
    UnlockPuzzle* unlockPuzzle = nullptr;
    UnlockPuzzlePatternData* unlockPuzzlePatternData = nullptr;
    VaveroRoZavizadedovozLevelDataThree* vaveroRoZavizadedovozLevelDataThree = nullptr;

    void Created() override;
    void Step() override;
};

}  // namespace game
