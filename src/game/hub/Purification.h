#pragma once
/// The purification area behind the Mirror of Purification: three fountains and the cooldown after them.
///
/// `Purification` (on "Scripts") runs a visit: the main fountain "FountainParticle" and each small
/// fountain (`Fountain`, on the two clones made at entry) give one burst of energy when the character
/// comes within 2 units, one icon every 10th frame while she is held still. After the third burst she
/// goes back to the hub and the mirror cools down (600 s in the first edition, 300 s in the others).
///
/// `Timer` (on "Scripts") counts the cooldown down on the mirror's banner, one tick a second, and resumes
/// it at the next launch from the stored end of the last visit. The stored end holds the day of the
/// month only; a stored end later than now on the same day (a clock set back) counts as an ended cooldown.

#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace game {

class Attributes;
class CharacterCanvas;
class Controller;
class Database;
class EnergyManager;
class GameObjectManager;
class InterfaceSounds;
class MirrorOfPurification;
class PositiveEnergyManager;
class Timer;
class Tween;

class Purification final : public engine::Component {
    ENGINE_COMPONENT(Purification)
  public:
    static constexpr int kMainFountain = 2;
    static constexpr int kSmallFountain = 1;

    Attributes* attributes = nullptr;
    GameObjectManager* gameObjectManager = nullptr;
    CharacterCanvas* characterCanvas = nullptr;
    EnergyManager* energyManager = nullptr;
    PositiveEnergyManager* positiveEnergyManager = nullptr;
    InterfaceSounds* interfaceSounds = nullptr;
    Tween* tween = nullptr;
    Database* database = nullptr;
    Timer* timer = nullptr;
    Controller* controller = nullptr;
    MirrorOfPurification* mirrorOfPurification = nullptr;
    /// The main fountain, in the level scene (empty until it has loaded).
    engine::Ref<engine::Transform> fountainParticleTransform;

    engine::Vec3 energySourcePosition{0};
    bool energyAnimationStates = false;
    int numberOfAvailableFountain = 3;
    int numberOfSmallEnergy = 0;
    int numberOfMediumEnergy = 0;
    int numberOfBigEnergy = 0;
    bool startProvidingEnergy = false;
    bool startCheckingComplete = false;

    void Started() override;
    void Step() override;

    /// Sets the icons of a burst: 2 the main fountain, 1 a small one.
    void GenerateEnergy(int fountainType);
    /// Holds the character still for a burst from `source` (both kinds of fountain do this).
    void StartBurst(engine::Vec3 source, int fountainType);
    void LateStartCheckingComplete();
    void LateRecoverAction();
    void FinishAllFountain();

  private:
    void CheckDistance();
    void CheckComplete();
    void AddingEnergyAnimation();
    void LightColumnParticleFacing();
};

class Fountain final : public engine::Component {
    ENGINE_COMPONENT(Fountain)
  public:
    Attributes* attributes = nullptr;
    GameObjectManager* gameObjectManager = nullptr;
    Purification* purification = nullptr;
    bool startProvidingEnergy = false;
    bool startCheckingComplete = false;

    void Started() override;
    void Step() override;
    void LateStartCheckingComplete();
};

class Timer final : public engine::Component {
    ENGINE_COMPONENT(Timer)
  public:
    MirrorOfPurification* mirrorOfPurification = nullptr;
    bool startTimer = false;
    /// Game time of the last one-second tick.
    float backupTime = 0.0f;

    void Started() override;
    void Step() override;
    void StartTimer();
    void ClearWaitingTime();
    /// Takes the time since the stored end of the last visit off the cooldown.
    void MinusOfflineTime(int previousDay, int previousHour, int previousMinute, int previousSecond);
};

/// "09:59": whole minutes and seconds, two digits each.
std::string MinutesAndSeconds(float seconds);

}  // namespace game
