#pragma once
/// The dark cloud of negative energy that clings to the character after a hit, and slows her while shown.

#include "engine/scene/Component.h"

namespace game {

class Attributes;
class GameObjectManager;

class CharacterSpecialEffects final : public engine::Component {
    ENGINE_COMPONENT(CharacterSpecialEffects)
  public:
    Attributes* attributes = nullptr;
    GameObjectManager* gameObjectManager = nullptr;
    /// The cloud is shown.
    bool showCharacterNegativeEnergyParticle = false;

    void Created() override;
    void Step() override;

    /// Shows the cloud and lowers the running speeds; nothing when already shown.
    void ShowCharacterNegativeEnergyParticle();
    /// Hides it and restores the speeds; nothing when not shown.
    void DisableCharacterNegativeEnergyParticle();
    /// Keeps the cloud on the character.
    void CharacterNegativeEnergyAnimation();
};

}  // namespace game
