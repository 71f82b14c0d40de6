#pragma once
/// The floating switch that bars the way with the unlock puzzle. It bobs and faces the camera like the other
/// switches; when she comes within 2 of it in a running Introspection level it locks her, spins for 1.25 s
/// and then has the puzzle panel fade in, and a second later turns back to face the camera. She gets
/// another try each time she walks more than 3 away and comes back. Once the figure is completed it drops
/// out of reach. What the completed figure opens is the level script's business.

#include "game/levels/framework/Switches.h"

namespace game {

class UnlockPuzzle;

class PuzzleSwitch final : public FloatingSwitch {
    ENGINE_COMPONENT(PuzzleSwitch)
  public:
    static constexpr float kStopDelay = 1.25f;       // the spin, then the panel
    static constexpr float kTurnBackDelay = 1.0f;    // after the panel was asked for
    static constexpr float kTurnBackShare = 0.05f;   // of the yaw left, each frame
    static constexpr float kFacingTolerance = 1.0f;  // degrees
    static constexpr float kBaseHeightDelay = 0.25f;

    UnlockPuzzle* unlockPuzzle = nullptr;

    /// She has been more than 3 away since the last trigger.
    bool away = true;
    /// The switch is turning back to face the camera after its spin.
    bool resetCorrectAngle = false;

    void Started() override;
    void Step() override;
    void LateSetYValue();
    void LateStopAnimation();
    void LateResetCorrectAngle();

  private:
    void CheckDistance();
    void PuzzleAnimation();
    void ResetCorrectAngle();
    void CheckResult();
};

}  // namespace game
