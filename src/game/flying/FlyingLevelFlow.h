#pragma once
/// The flying world's part of the level build that the game flow runs behind the white screen, and of
/// the end of the fade-out after it: tearing the last flight down, putting the flyer and the camera
/// back, building the chosen course, the resets, and the level's name on the banner and the panels.
///
/// Every flying build starts from a cleared course and unlit HUD stars, whichever way it was reached
/// (from the level list, Restart, List or Next), so that nothing of an earlier flight is left under it.

#include <string>

#include "game/core/States.h"

namespace engine {
class World;
}

namespace game {

class Attributes;
class Controller;
class FlyingSystem;
class FlyingSystemObjectManager;
class GameObjectManager;
class Languages;
class LevelBackend;
class LevelObjectManager;
class MirrorOfFreedomLevelDataOne;
class RandomWindSystem;
class CharacterCanvas;
class EnergyManager;

/// The level's name as the banner and the level panels' title show it.
struct LevelTexts {
    std::string banner;
    std::string title;
};
/// `level` the word for a level, `mirror` the world's name; right-to-left languages put the number first.
LevelTexts ComposeLevelTexts(const std::string& level, int levelId, const std::string& mirror,
                             bool rightToLeft);

class FlyingLevelFlow {
  public:
    explicit FlyingLevelFlow(engine::World& world);

    /// At full white, in the flying state, for the panel choice that led here (None from the level list).
    void AtFullWhite(PauseButton choice);
    /// At the end of the fade-out: the level's texts, and the flight restarts at once after Restart and
    /// Next. What is scheduled next (wing selection, opening banner, list) stays with the flow.
    void AfterFadeOut(PauseButton choice);
    void WriteLevelTexts();

  private:
    engine::World& world_;
    Attributes* attributes_ = nullptr;
    Controller* controller_ = nullptr;
    GameObjectManager* objects_ = nullptr;
    Languages* languages_ = nullptr;
    LevelBackend* backend_ = nullptr;
    LevelObjectManager* building_ = nullptr;
    FlyingSystem* flight_ = nullptr;
    RandomWindSystem* wind_ = nullptr;
    FlyingSystemObjectManager* course_ = nullptr;
    MirrorOfFreedomLevelDataOne* recipes_ = nullptr;
    CharacterCanvas* canvas_ = nullptr;
    EnergyManager* energy_ = nullptr;

    void TearDown(PauseButton choice);
    void ClearCourse();
};

}  // namespace game
