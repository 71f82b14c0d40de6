#pragma once
/// The floating switches of the walking levels. Each only keeps its own state; what a switch moves is the
/// level script's business, which finds the switch by creation index and polls its flags.
///
/// Both kinds bob by 0.01 a frame between their base height and 0.75 above it and, in an Introspection
/// level while they stand still, turn with the camera so that their sprite faces the player.
///
/// - `SimpleSwitch` goes off once: a touch by the girl (or her twin) spins it, and 1.25 s later it sets
///   `switchState` and drops out of reach.
/// - `AdvancedSwitch` toggles: each touch spins it one full turn; its look flips at the half turn and its
///   `switchState` at the end. A new spin needs the toucher to walk more than 3 away and come back.

#include "engine/scene/Object.h"

namespace game {

class Attributes;
class CharacterCanvas;
class GameObjectManager;
class ParticleSounds;

/// The levels of the mirror world whose energies are drawn above the effects around them (and with them
/// the pads and switches).
constexpr int kFirstRaisedLevel = 21;
constexpr int kLastRaisedLevel = 30;
constexpr int kRaisedSpriteOrder = 2;
constexpr int kRaisedParticleOrder = 1;

/// The level being played is one of those.
bool RaisesEffects(engine::World& world);
/// The pictures of `root` and of its descendants get `spriteOrder`, their particles `particleOrder`.
void SetDrawingOrder(engine::Object& root, int spriteOrder, int particleOrder);

/// What both switch kinds share: the references and the bob.
class FloatingSwitch : public engine::Component {
  public:
    static constexpr float kBobStep = 0.01f;
    static constexpr float kBobHeight = 0.75f;
    static constexpr float kSpinSpeed = -225;  // degrees a second, yaw decreasing
    static constexpr float kTouchSquared = 4;  // within 2
    static constexpr float kAwaySquared = 9;   // beyond 3
    static constexpr float kUsedUpY = -50;

    Attributes* attributes = nullptr;
    GameObjectManager* gameObjectManager = nullptr;
    ParticleSounds* particleSounds = nullptr;

    float floatingSpeed = kBobStep;
    float yValue = -1;  // base height, read from the switch 0.25 s after start
    bool startPlayingAnimation = false;

  protected:
    FloatingSwitch() = default;
    FloatingSwitch(const FloatingSwitch&) = default;
    void FindReferences();
    void Bob();
    void FaceCamera();
    void Spin();
    /// In the mirror world's last ten levels energies are drawn above the effects around them; the switch
    /// is raised with them (its picture to 2, its particles to 1), or it would vanish behind them.
    void RaiseDrawingOrder();
    /// Squared distances of the girl and of her twin (a very large number when she has none).
    float CharacterDistance() const;
    float TwinDistance() const;
    void PlaySwitchSound();
};

class SimpleSwitch final : public FloatingSwitch {
    ENGINE_COMPONENT(SimpleSwitch)
  public:
    static constexpr float kDisappearDelay = 1.25f;

    bool triggered = false;    // set at the first touch; cleared by the level script
    bool switchState = false;  // set when it vanishes; cleared by the level script

    void Started() override;
    void Step() override;
    void LateSetYValue();
    void LateDisappear();
};

class AdvancedSwitch final : public FloatingSwitch {
    ENGINE_COMPONENT(AdvancedSwitch)
  public:
    static constexpr float kHalfTurn = 175;  // the look flips once the spin has turned this far
    static constexpr float kFullTurn = 350;  // and the spin ends here

    CharacterCanvas* characterCanvas = nullptr;
    engine::Ref<engine::Object> advancedSwitchOff;
    engine::Ref<engine::Object> advancedSwitchOn;

    bool triggered = false;
    int targetId = 0;              // who touched it last: 0 nobody, 1 the girl, 2 her twin
    float currentEulerAngleY = 0;  // yaw at which the current spin began
    /// Degrees the current spin has turned. The spin is measured by this, not by comparing yaws, which
    /// wrap at 360 and would make some starting yaws spin for ever or stop at half a turn.
    float turnedAngle = 0;
    bool crossedHalf = false;
    bool switchState = false;  // flipped at the end of every spin

    void Started() override;
    void Step() override;
    void LateSetYValue();

  private:
    void Touch();
    void SpinStep();
    void ShowState(bool on);
};

}  // namespace game
