#pragma once
/// Makes levels 11-30 of the Vavero ro Zavizadedovoz act while they run: two components on "LevelScripts",
/// one per ten levels, after the layout of the same ten, which they ask for each further partition. Each
/// frame of a running level the one whose ten holds it keeps the live stars, then runs the level's rows
/// (scripts/Script11.cpp ... Script30.cpp) in the order pads, switch reactions, movers, ice cubes, puzzle
/// switch, checkpoints, camera cues, light cues.
///
/// Like the script of the first ten they keep nothing but the components they found at creation.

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
class VaveroRoZavizadedovozLaterLevelData;
class VaveroRoZavizadedovozLevelDataTwo;
class VaveroRoZavizadedovozLevelDataThree;

class VaveroRoZavizadedovozLaterGameLogic : public engine::Component {
  public:
    Attributes* attributes = nullptr;
    CharacterCanvas* characterCanvas = nullptr;
    LevelObjectManager* levelObjectManager = nullptr;
    LevelBackend* levelBackend = nullptr;
    GameObjectManager* gameObjectManager = nullptr;
    Teleport* teleport = nullptr;
    UnlockPuzzle* unlockPuzzle = nullptr;
    UnlockPuzzlePatternData* unlockPuzzlePatternData = nullptr;

    void Step() override;

  protected:
    VaveroRoZavizadedovozLaterGameLogic(int firstLevel, int lastLevel)
        : firstLevel_(firstLevel), lastLevel_(lastLevel) {}
    /// Finds the shared components and keeps the layout of this ten and, for the ten whose rows have
    /// camera zones, the camera rig's transition state (or null).
    void FindParts(VaveroRoZavizadedovozLaterLevelData* layout, int* cameraState);

  private:
    int firstLevel_;
    int lastLevel_;
    VaveroRoZavizadedovozLaterLevelData* layout_ = nullptr;
    int* cameraState_ = nullptr;
};

/// Levels 11-20.
class VaveroRoZavizadedovozGameLogicTwo final : public VaveroRoZavizadedovozLaterGameLogic {
    ENGINE_COMPONENT(VaveroRoZavizadedovozGameLogicTwo)
  public:
    VaveroRoZavizadedovozLevelDataTwo* vaveroRoZavizadedovozLevelDataTwo = nullptr;
    VaveroRoZavizadedovozGameLogicTwo() : VaveroRoZavizadedovozLaterGameLogic(11, 20) {}
    void Created() override;
};

/// Levels 21-30, whose rows have camera zones.
class VaveroRoZavizadedovozGameLogicThree final : public VaveroRoZavizadedovozLaterGameLogic {
    ENGINE_COMPONENT(VaveroRoZavizadedovozGameLogicThree)
  public:
    CameraRig* cameraRig = nullptr;
    VaveroRoZavizadedovozLevelDataThree* vaveroRoZavizadedovozLevelDataThree = nullptr;
    VaveroRoZavizadedovozGameLogicThree() : VaveroRoZavizadedovozLaterGameLogic(21, 30) {}
    void Created() override;
};

}  // namespace game
