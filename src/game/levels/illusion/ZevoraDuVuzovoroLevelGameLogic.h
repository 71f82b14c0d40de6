#pragma once
/// Makes the levels of the Zevora du Vuzovoro act while they run: three components on "LevelScripts", one
/// per ten levels, beside the layout of the same ten, which they ask for each further partition. Each
/// frame of a running mirror-world level the one whose ten holds the level keeps the live stars, then hands
/// the level's rows (scripts/Script01.cpp ... Script30.cpp) to the shared level behaviours: pads, switch
/// reactions, carriers, the end of the twin's half, checkpoints, light cues.
///
/// They keep nothing between frames but the components they found at creation; what a level remembers is
/// in its flag lists, its switches and the poses of its objects, which every build makes anew.

#include "engine/scene/Component.h"

namespace game {

class Attributes;
class CharacterCanvas;
class GameObjectManager;
class LevelBackend;
class LevelObjectManager;
class Teleport;
class ZevoraDuVuzovoroLevelData;
class ZevoraDuVuzovoroLevelDataOne;
class ZevoraDuVuzovoroLevelDataTwo;
class ZevoraDuVuzovoroLevelDataThree;

namespace behaviours {
struct Frame;
}

class ZevoraDuVuzovoroLevelGameLogic : public engine::Component {
  public:
    Attributes* attributes = nullptr;
    CharacterCanvas* characterCanvas = nullptr;
    LevelObjectManager* levelObjectManager = nullptr;
    LevelBackend* levelBackend = nullptr;
    GameObjectManager* gameObjectManager = nullptr;
    Teleport* teleport = nullptr;

    void Step() override;

  protected:
    ZevoraDuVuzovoroLevelGameLogic(int firstLevel, int lastLevel)
        : firstLevel_(firstLevel), lastLevel_(lastLevel) {}
    /// Finds the shared components on "Scripts" and keeps the layout of this ten.
    void FindParts(ZevoraDuVuzovoroLevelData* layout);

  private:
    int firstLevel_;
    int lastLevel_;
    ZevoraDuVuzovoroLevelData* layout_ = nullptr;

    void LevelEvaluation();
    behaviours::Frame MakeFrame();
};

/// Levels 1-10.
class ZevoraDuVuzovoroLevelGameLogicOne final : public ZevoraDuVuzovoroLevelGameLogic {
    ENGINE_COMPONENT(ZevoraDuVuzovoroLevelGameLogicOne)
  public:
    ZevoraDuVuzovoroLevelDataOne* zevoraDuVuzovoroLevelDataOne = nullptr;
    ZevoraDuVuzovoroLevelGameLogicOne() : ZevoraDuVuzovoroLevelGameLogic(1, 10) {}
    void Created() override;
};

/// Levels 11-20.
class ZevoraDuVuzovoroLevelGameLogicTwo final : public ZevoraDuVuzovoroLevelGameLogic {
    ENGINE_COMPONENT(ZevoraDuVuzovoroLevelGameLogicTwo)
  public:
    ZevoraDuVuzovoroLevelDataTwo* zevoraDuVuzovoroLevelDataTwo = nullptr;
    ZevoraDuVuzovoroLevelGameLogicTwo() : ZevoraDuVuzovoroLevelGameLogic(11, 20) {}
    void Created() override;
};

/// Levels 21-30.
class ZevoraDuVuzovoroLevelGameLogicThree final : public ZevoraDuVuzovoroLevelGameLogic {
    ENGINE_COMPONENT(ZevoraDuVuzovoroLevelGameLogicThree)
  public:
    ZevoraDuVuzovoroLevelDataThree* zevoraDuVuzovoroLevelDataThree = nullptr;
    ZevoraDuVuzovoroLevelGameLogicThree() : ZevoraDuVuzovoroLevelGameLogic(21, 30) {}
    void Created() override;
};

}  // namespace game
