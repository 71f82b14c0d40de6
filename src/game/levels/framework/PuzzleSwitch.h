#pragma once
/// The floating switch that bars the way with the unlock puzzle: when she comes within 2 of it in a running
/// Introspection level, it locks her and, a moment later, has the puzzle panel fade in. She gets another try
/// each time she walks more than 3 away and comes back. Once the figure is completed it drops out of reach.
/// What the completed figure opens is the level script's business.

#include "engine/scene/Component.h"

namespace game {

class Attributes;
class GameObjectManager;
class UnlockPuzzle;

class PuzzleSwitch final : public engine::Component {
    ENGINE_COMPONENT(PuzzleSwitch)
  public:
    static constexpr float kTouchSquared = 4;  // within 2
    static constexpr float kAwaySquared = 9;   // beyond 3
    static constexpr float kPanelDelay = 0.5f;
    static constexpr float kUsedUpY = -50;

    Attributes* attributes = nullptr;
    GameObjectManager* gameObjectManager = nullptr;
    UnlockPuzzle* unlockPuzzle = nullptr;

    /// She has set it off and not walked away since.
    bool triggered = false;

    void Started() override;
    void Step() override;
    void LateOpenPanel();
};

}  // namespace game
