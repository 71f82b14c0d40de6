#pragma once
/// The small components of the skills' effects: the protection's burst and the transform's flash, which
/// remove themselves after a while, and the energy a conversion leaves behind, which bobs, faces the
/// camera and is collected by walking within 1.75 of it.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace game {

class Attributes;
class CharacterCanvas;
class EnergyManager;
class PositiveEnergyManager;
class GameObjectManager;
class InterfaceSounds;

class MysteriousProtection final : public engine::Component {
    ENGINE_COMPONENT(MysteriousProtection)
  public:
    void Created() override;
    void LateDestroy();
};

class EnergyTransformParticle final : public engine::Component {
    ENGINE_COMPONENT(EnergyTransformParticle)
  public:
    void Created() override;
    void LateDestroy();
};

class ConvertedSmallPositiveEnergy final : public engine::Component {
    ENGINE_COMPONENT(ConvertedSmallPositiveEnergy)
  public:
    Attributes* attributes = nullptr;
    CharacterCanvas* characterCanvas = nullptr;
    EnergyManager* energyManager = nullptr;
    PositiveEnergyManager* positiveEnergyManager = nullptr;
    GameObjectManager* gameObjectManager = nullptr;
    InterfaceSounds* interfaceSounds = nullptr;
    engine::Transform* energyTransform = nullptr;
    /// Its vertical step per frame.
    float floatingSpeed = 0.01f;
    /// Its base height, taken a quarter of a second after it appears.
    float yValue = -1.0f;
    /// Collected.
    bool releaseAttributes = false;

    void Started() override;
    void Step() override;
    void LateSetYValue();
    void LateDestroy();
};

}  // namespace game
