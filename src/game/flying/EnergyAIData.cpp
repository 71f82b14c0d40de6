// Formation layouts at the level build, and the binding of each type to its movement.

#include "game/flying/EnergyAIData.h"

#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "game/core/GameObjectManager.h"
#include "game/flying/FlyingSystemObjectManager.h"
#include "game/flying/FormationRows.h"
#include "game/hub/EnergyManager.h"

namespace game {

// Turns a formation's type number into its pieces and into the function that moves them. Created
// looks up the shared managers and the object manager beside this component, which the building
// and record methods then use untested. GenerateTargetEnergyAIObject adds a formation's pieces to
// a record, and MovementOf gives the movement for the same type. Both answer a type outside the
// table by doing nothing or returning an empty function.
void EnergyAIData::Created() {
    engine::Object& scripts = world().Find("Scripts");
    gameObjectManager = scripts.TryGet<GameObjectManager>();
    energyManager = scripts.TryGet<EnergyManager>();
    flyingSystemObjectManager = object().TryGet<FlyingSystemObjectManager>();
}

NegativeEnergyAIObject& EnergyAIData::Record(int index) {
    return flyingSystemObjectManager->negativeEnergyAIObjectList.at(index);
}

// The distance is squared, so a range of 5 has to be compared as 25. Without a character it is
// 1e30, which reads as far out of reach.
float EnergyAIData::SquareDistanceToCharacter(const NegativeEnergyAIObject& record) const {
    if (!gameObjectManager || !gameObjectManager->characterTransform) return 1e30f;
    return engine::SquareDistance(gameObjectManager->characterTransform->position(),
                                  record.transform->position());
}

void EnergyAIData::GenerateTargetEnergyAIObject(int energyType, float leftBound, float rightBound,
                                                float lowerBound, float upperBound, engine::Vec3 /*position*/,
                                                engine::Quat /*rotation*/, engine::Vec3 /*scale*/,
                                                int numberOfSubojects, int negativeEnergyAIObjectIndex) {
    if (energyType < 0 || energyType >= formation::kFormationTypes) return;
    const formation::Formation& f = formation::kFormations[energyType];
    // Every piece starts unturned and at scale 1, at a place given by the layout.
    const auto make = [&](engine::Vec3 at) {
        flyingSystemObjectManager->GenerateEnergyAISubTransformObject(
            at, engine::Quat{1, 0, 0, 0}, engine::Vec3{1}, 0, negativeEnergyAIObjectIndex);
    };
    if (f.randomSubObjects) {
        engine::Random& random = world().Service<engine::Platform>().random();
        // The bounds and the count matter only for random formations; a count of 0 or less makes
        // no piece.
        for (int i = 0; i < numberOfSubojects; ++i) {
            const float x = random.Range(leftBound, rightBound);
            const float y = random.Range(lowerBound, upperBound);
            make({x, y, 0});
        }
        return;
    }
    // Fixed formations take places and number from the table and ignore the caller's count and
    // bounds.
    for (const engine::Vec3& at : f.subObjects) make(at);
}

std::function<void(int)> EnergyAIData::MovementOf(int energyType) {
    using M = void (EnergyAIData::*)(int);
    // The position in this table is the type number, so the order must not change. Types 0 and 1
    // have no movement.
    static constexpr M kMovements[formation::kFormationTypes] = {
        nullptr,
        nullptr,
        &EnergyAIData::EnergyMovement2,
        &EnergyAIData::EnergyMovement3,
        &EnergyAIData::EnergyMovement4,
        &EnergyAIData::EnergyMovement5,
        &EnergyAIData::EnergyMovement6,
        &EnergyAIData::EnergyMovement7,
        &EnergyAIData::EnergyMovement8,
        &EnergyAIData::EnergyMovement9,
        &EnergyAIData::EnergyMovement10,
        &EnergyAIData::EnergyMovement11,
        &EnergyAIData::EnergyMovement12,
        &EnergyAIData::EnergyMovement13,
        &EnergyAIData::EnergyMovement14,
        &EnergyAIData::EnergyMovement15,
        &EnergyAIData::EnergyMovement16,
        &EnergyAIData::EnergyMovement17,
        &EnergyAIData::EnergyMovement18,
        &EnergyAIData::EnergyMovement19,
        &EnergyAIData::EnergyMovement20,
    };
    // The range is tested before the table is read. Type 2 gives EnergyMovement2; type 1 gives an
    // empty function, which throws if called, so the caller must test it.
    if (energyType < 0 || energyType >= formation::kFormationTypes || !kMovements[energyType]) return nullptr;
    const M method = kMovements[energyType];
    // Holds a plain pointer to this component, so the function must not be called after the
    // component is gone.
    return [this, method](int index) { (this->*method)(index); };
}

}  // namespace game
