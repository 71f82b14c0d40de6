#pragma once
/// Counts a walking level's time down in whole seconds beside an hourglass on the level HUD, ticks in
/// the last ten seconds and raises `timeOver` when the sand has run out (the level backend then ends
/// the level). The level layouts set `totalTime` and call `ResetHourglassTimer` at every build.
///
/// Also here: `ExtraTimeHourglass`, the floating pick-up that gives 15 seconds more.

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class SoundSource;
class Transform;
}  // namespace engine

namespace game {

class Attributes;
class CharacterCanvas;
class GameObjectManager;
class LevelBackend;
class ParticleSounds;

class HourglassTimer final : public engine::Component {
    ENGINE_COMPONENT(HourglassTimer)
  public:
    Attributes* attributes = nullptr;
    CharacterCanvas* characterCanvas = nullptr;
    /// Read for the pause panel: the countdown never starts under it.
    LevelBackend* levelBackend = nullptr;

    /// The level's time in seconds, set by each walking level's setup before the reset.
    float totalTime = 60.0f;
    float remainingTime = 60.0f;
    bool startHourglassTimer = false;
    bool timeOver = false;
    /// Clock time of the last tick, or of the last step in which the countdown was stopped.
    float backupTime = 0.0f;
    /// The hourglass is turning upright before the countdown starts.
    bool startHourglassTimerAnimation = false;
    /// The ticking sound ("Sounds/HourglassSounds").
    engine::SoundSource* hourglassSounds = nullptr;

    void Created() override;
    void Step() override;

    void ResetHourglassTimer();

  private:
    void TurnUpright();
    void Count();
    void Tick();
    void ShowTime(float seconds);
};

/// "mm:ss", two digits each.
std::string HourglassTimeText(float seconds);

/// A floating hourglass placed in a level; reaching it adds 15 seconds (in the Vavero ro Zavizadedovoz).
class ExtraTimeHourglass final : public engine::Component {
    ENGINE_COMPONENT(ExtraTimeHourglass)
  public:
    Attributes* attributes = nullptr;
    GameObjectManager* gameObjectManager = nullptr;
    HourglassTimer* hourglassTimer = nullptr;
    ParticleSounds* particleSounds = nullptr;
    engine::Transform* extraTimeHourGlassTransform = nullptr;

    float floatingSpeed = 0.01f;
    /// The resting local height, taken 0.25 s after creation; 0 or below: it does not float.
    float yValue = -1.0f;
    bool triggered = false;
    bool startPlayingAnimation = false;

    void Created() override;
    void Step() override;
    void LateSetYValue();
    void LateDisappear();
};

}  // namespace game
