#pragma once
/// How each formation type is laid out and how it moves, on "LevelScripts". The layout makes a
/// formation's sub-objects at the level build; one movement per type runs each frame while the formation
/// is in view (the course loop calls it with the formation's index).

#include <functional>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace game {

class EnergyManager;
class FlyingSystemObjectManager;
class GameObjectManager;
struct NegativeEnergyAIObject;

class EnergyAIData final : public engine::Component {
    ENGINE_COMPONENT(EnergyAIData)
  public:
    GameObjectManager* gameObjectManager = nullptr;
    EnergyManager* energyManager = nullptr;
    FlyingSystemObjectManager* flyingSystemObjectManager = nullptr;

    void Created() override;

    void GenerateTargetEnergyAIObject(int energyType, float leftBound, float rightBound, float lowerBound,
                                      float upperBound, engine::Vec3 position, engine::Quat rotation,
                                      engine::Vec3 scale, int numberOfSubojects,
                                      int negativeEnergyAIObjectIndex);

    /// The movement of a type; empty for the types that only drift with the course (0 and 1).
    std::function<void(int)> MovementOf(int energyType);

    void EnergyMovement2(int index);
    void EnergyMovement3(int index);
    void EnergyMovement4(int index);
    void EnergyMovement5(int index);
    void EnergyMovement6(int index);
    void EnergyMovement7(int index);
    void EnergyMovement8(int index);
    void EnergyMovement9(int index);
    void EnergyMovement10(int index);
    void EnergyMovement11(int index);
    void EnergyMovement12(int index);
    void EnergyMovement13(int index);
    void EnergyMovement14(int index);
    void EnergyMovement15(int index);
    void EnergyMovement16(int index);
    void EnergyMovement17(int index);
    void EnergyMovement18(int index);
    void EnergyMovement19(int index);
    void EnergyMovement20(int index);

  private:
    NegativeEnergyAIObject& Record(int index);
    /// The squared distance from the character to the formation's origin, both in world space.
    float SquareDistanceToCharacter(const NegativeEnergyAIObject& record) const;
};

}  // namespace game
