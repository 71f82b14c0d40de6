#pragma once
/// Runs a flying level while it is flown, on "LevelScripts": rates the energy collected with the HUD
/// stars, streams the battery and pickup slots and the formations into view a few at a time and parks
/// what the flyer has passed, moves the formations in view, switches the level's wind phases, ends the
/// attempt on a flat battery, scrolls the course toward the flyer and, once every formation is passed,
/// shows the finish: a shot of the flyer, a pause and the finish panel.

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace game {

class Attributes;
class CharacterCanvas;
class CharacterSpecialEffects;
class EnergyManager;
class FlyingSystem;
class FlyingSystemObjectManager;
class GameObjectManager;
class LevelBackend;
class LevelObjectManager;
class RandomWindSystem;

class MirrorOfFreedomLevelGameLogic final : public engine::Component {
    ENGINE_COMPONENT(MirrorOfFreedomLevelGameLogic)
  public:
    static constexpr int kBatteryWindow = 4;
    static constexpr int kFormationWindow = 3;

    Attributes* attributes = nullptr;
    CharacterCanvas* characterCanvas = nullptr;
    GameObjectManager* gameObjectManager = nullptr;
    EnergyManager* energyManager = nullptr;
    LevelObjectManager* levelObjectManager = nullptr;
    LevelBackend* levelBackend = nullptr;
    FlyingSystem* flyingSystem = nullptr;
    RandomWindSystem* randomWindSystem = nullptr;
    CharacterSpecialEffects* characterSpecialEffects = nullptr;
    FlyingSystemObjectManager* flyingSystemObjectManager = nullptr;
    /// "LevelEvluationStarOne" .. "Three" of the level layer.
    std::array<engine::Ref<engine::Transform>, 3> levelStars;

    void Created() override;
    void Step() override;

    void FlyingSystemObjectsBehavior();
    void LevelEvaluation();
    void BatteryMovement();
    void PositiveEnergyMovement();
    void EnergyAIBehavior();
    void FlyingSystemLogic();
    void CheckFinishedLevel();
    void LatePauseScene();
    void LateShowFinishLevelPanel();
};

}  // namespace game
