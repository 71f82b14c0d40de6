#pragma once
/// The bookkeeping of one flying course, on "LevelScripts": where its formations, battery slots and
/// pickup slots lie along the course, the formations' records, the shuffle that lets swappable formations
/// trade places, the binding of each formation to its movement, and the counters that the course loop
/// streams with. Every list is renewed, never cleared in place, when the course is reset.
///
/// Running places: the three chains of slots start at 140 until the first reset and at 160 from then on.

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "game/flying/NegativeEnergyAIObject.h"

namespace game {

class Attributes;
class EnergyAIData;
class LevelObjectManager;

class FlyingSystemObjectManager final : public engine::Component {
    ENGINE_COMPONENT(FlyingSystemObjectManager)
  public:
    static constexpr float kFirstStartZ = 140;
    static constexpr float kStartZ = 160;

    Attributes* attributes = nullptr;
    LevelObjectManager* levelObjectManager = nullptr;
    EnergyAIData* energyAIData = nullptr;

    int batteryProgress = 0;
    float batteryStartingPositionZ = kFirstStartZ;
    int batterySeparationDistanceIndex = 0;
    std::vector<float> batterySeparationDistance;
    int positiveEnergyProgress = 0;
    float positiveEnergyStartingPositionZ = kFirstStartZ;
    int positiveEnergySeparationDistanceIndex = 0;
    std::vector<float> positiveEnergySeparationDistance;
    int energyAIProgress = 0;
    float energyAIObjectsStartingPositionZ = kFirstStartZ;
    int energyAIObjectPositionZIndex = 0;
    std::vector<float> energyAIObjectPositionZ;
    std::vector<bool> batteryObjectFilled;
    std::vector<bool> batteryObjectRecycled;
    std::vector<bool> positiveEnergyFilled;
    std::vector<bool> positiveEnergyRecycled;
    std::vector<NegativeEnergyAIObject> negativeEnergyAIObjectList;
    int currentNegativeEnergyAIObjectIndex = 0;
    int flyingSystemLogicProgress = 0;

    void Created() override;

    // ---- slots ----
    void AddNewEnergyAIObjectPositionZ(float separationDistance);
    engine::Vec3 CalculateBatteryPosition(engine::Vec3 position);
    engine::Vec3 CalculatePositiveEnergyPosition(engine::Vec3 position);
    void ResetBatterySeparationDistanceList();
    void ResetPositiveEnergySeparationDistance();

    // ---- formations ----
    void GenerateEnergyAIObject(int energyType, bool randomPosition, float leftBound, float rightBound,
                                float lowerBound, float upperBound, engine::Vec3 position,
                                engine::Quat rotation, engine::Vec3 scale, int numberOfSubojects,
                                bool swappable, int partitionId);
    int GenerateEnergyAITransformObject(int energyType, engine::Vec3 position, engine::Quat rotation,
                                        engine::Vec3 scale, int numberOfBooleanAttributes,
                                        int numberOfFloatAttributes, int numberOfVectorAttributes,
                                        bool swappable, int partitionId);
    void GenerateEnergyAISubTransformObject(engine::Vec3 position, engine::Quat rotation, engine::Vec3 scale,
                                            int attachedObjectMode, int negativeEnergyAIObjectIndex);
    void FillEnergyAIObject(int negativeEnergyAIObjectIndex);

    void ShuffleEnergyAIObjectOrder(float percentageOfShuffle);
    void ResetAllObjectAppearPositions(bool firstPartition);
    void DelegateAllGameLogicMethods();
    void ResetAllObjects();

    /// The formation being built or filled, which the placement modes of the building interface reach.
    NegativeEnergyAIObject& current() {
        return negativeEnergyAIObjectList.at(currentNegativeEnergyAIObjectIndex);
    }
};

}  // namespace game
