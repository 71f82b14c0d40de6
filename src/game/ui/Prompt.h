#pragma once
/// Pulses the two hint bubbles of the hub's main layer, on "Scripts": the path-finding hint, armed while
/// the character is far from the hub's centre (the Mirror of Trade), and the magnet hint, armed by the
/// magnet while bonus energy is left to gather. An armed bubble grows from half size toward full size and
/// snaps back when nearly there; a disarmed one rests at half size. Outside the hub nothing moves.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace game {

class Attributes;
class CharacterCanvas;
class GameObjectManager;

class Prompt final : public engine::Component {
    ENGINE_COMPONENT(Prompt)
  public:
    Attributes* attributes = nullptr;
    CharacterCanvas* characterCanvas = nullptr;
    GameObjectManager* gameObjectManager = nullptr;
    /// The bubbles' resting scale.
    engine::Vec3 originalScale{0.5f};
    bool playPathFindingPrompt = false;
    /// Written only by the magnet.
    bool playMagnetPrompt = false;

    void Started() override;
    void Step() override;

  private:
    void CheckDistance();
    void PlayPathFindingPrompt();
    void PlayMagnetPrompt();
};

}  // namespace game
