#pragma once
/// The character's energy and level, on "Scripts".
///
/// Every gain or loss goes through one first-in, first-out queue (`EnergyManager::energyQueue`): a
/// producer appends an `EnergyId` and sends one fly-to-bar icon; each icon that reaches the bar applies
/// the oldest queued amount. An icon does not know which amount it carries, so a producer must append
/// exactly one id per icon. 100 points make a level, the remainder carries over, and the bar never goes
/// below zero. Both stored keys are written after every applied amount. In a running level every amount
/// also goes to the level's own count, which judges its stars and may fall below zero.
///
/// Each step, while the bar is on screen, the shown value eases to the applied one and the bar's texts
/// pulse; a level-up flips the bar's label and rebuilds the skills.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "game/core/States.h"

namespace game {

class Attributes;
class CharacterCanvas;
class EnergyBar;
class EnergyManager;
class Skills;
class Database;
class LevelBackend;
class Shop;

/// The amount an id is worth; ids outside the table are worth nothing.
int EnergyAmount(int energyId);

class PositiveEnergyManager final : public engine::Component {
    ENGINE_COMPONENT(PositiveEnergyManager)
  public:
    Attributes* attributes = nullptr;
    CharacterCanvas* characterCanvas = nullptr;
    EnergyBar* energyBar = nullptr;
    EnergyManager* energyManager = nullptr;
    Skills* skills = nullptr;
    Database* database = nullptr;
    /// Counts what a level gains and loses toward its stars.
    LevelBackend* levelBackend = nullptr;
    Shop* shop = nullptr;

    /// The bar energy after every amount applied so far (0 up to the level-up energy); stored, and what
    /// the shown value eases to.
    float targetEnergyValue = 0.0f;
    /// The texts pulse and the shown value eases; set by an icon's arrival.
    bool playTween = false;
    /// How far the bar's texts grow in a pulse.
    engine::Vec3 targetScale{1.1f, 1.1f, 1.1f};
    /// A level-up happened and the label flip and skills rebuild have not run yet.
    bool triggerLevelUpMode = false;

    void Started() override;
    void Step() override;

    void AddEnergyToQueue(int energyId);
    void AddEnergyToQueue(EnergyId id) { AddEnergyToQueue(static_cast<int>(id)); }
    /// Applies the oldest queued amount (an empty queue does nothing).
    void AddEnergy();
    void CheckLevelUp(int addingEnergy);
    void UpdateValuesToDatabase();
    void UpdateEnergyBarValue();
    void PlayEnergyPercentageTextTween();
};

}  // namespace game
