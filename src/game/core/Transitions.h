#pragma once
/// The character's passage through the hub mirrors: shrinking into a mirror before the white fade,
/// growing out of it on the other side, the mirror sinking away behind her, the big mirror of the Dizurevo
/// world rising with the twin, the way back to the hub, and the walk along the light bridge to the wings.
///
/// A per-frame state machine on `transitionStates`: each state moves something a little each step until a
/// threshold is met, then schedules what follows and moves on or back to NoTransition.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "game/core/States.h"

namespace engine {
class Transform;
}

namespace game {

class Attributes;
class GameObjectManager;
class Controller;
class Tween;
class LevelBackend;
class LevelOpeningAnimation;

class Transitions final : public engine::Component {
    ENGINE_COMPONENT(Transitions)
  public:
    Attributes* attributes = nullptr;
    GameObjectManager* gameObjectManager = nullptr;
    Controller* controller = nullptr;
    Tween* tween = nullptr;
    LevelBackend* levelBackend = nullptr;
    LevelOpeningAnimation* levelOpeningAnimation = nullptr;

    TransitionState transitionStates = TransitionState::NoTransition;
    /// Where the sinking mirror or the rising big mirror is heading.
    engine::Vec3 mirrorTargetPosition{0};

    void Created() override;
    void Step() override;

    void PlayTransitions();

    // Delayed-call targets.
    void LateShowWhitePanel();
    void LateShowMainLayer();
    /// The world's level list, once she has come out of its mirror.
    void LateShowSelectionPanel();
    void LateShowBigMirrorAnimation();
    void LateShowTransparentCharacter();

  private:
    engine::Transform& Character() const;
    engine::Transform& MirrorOf(HubMirror which) const;
    engine::Transform* BigMirror() const;
    engine::Transform* Twin() const;
    void WalkIn(engine::Transform& mirror);
    void Emerge(engine::Transform& mirror);
    void Land();
    void Sink(engine::Transform& mirror);
    void RaiseBigMirror();
    void EmergeInFreedom();
    void WalkToWings();
};

}  // namespace game
