/*
 * Lays out a flying course as chains of z positions and keeps one record for each formation on it.
 * Gaps are summed into slots first; GenerateEnergyAIObject then takes the next slot, clones an
 * empty transform and appends a record, and FillEnergyAIObject later hangs the pieces on it. Slots
 * must therefore be added before formations are generated. Records are addressed by their index in
 * the list, and the shuffle relies on record i standing at slot i.
 */
#include "game/flying/FlyingSystemObjectManager.h"

#include <utility>

#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/flying/EnergyAIData.h"
#include "game/flying/FormationRows.h"
#include "game/levels/framework/LevelObjectManager.h"

namespace game {

namespace {
// With fewer slots than this the order stays as it was built.
constexpr int kFewestShuffled = 3;

/// One slot further along a chain of gaps; the last gap repeats once the list runs out.
engine::Vec3 NextOnChain(engine::Vec3 position, float& runningZ, const std::vector<float>& gaps, int& index) {
    // Without gaps the chain does not advance, so repeated calls return the same z.
    if (gaps.empty()) return {position.x, position.y, runningZ};
    // The gap is added before the place is returned, so the first place lies one gap past the
    // start. From 160 with gaps 10 and 20 the calls give 170, 190, 210, 230: the index stops at
    // the last entry, which also keeps at() inside the list.
    runningZ += gaps.at(index);
    if (index < static_cast<int>(gaps.size()) - 1) ++index;
    return {position.x, position.y, runningZ};
}
}  // namespace

void FlyingSystemObjectManager::Created() {
    engine::Object& scripts = world().Find("Scripts");
    attributes = scripts.TryGet<Attributes>();
    levelObjectManager = scripts.TryGet<LevelObjectManager>();
    if (!levelObjectManager) levelObjectManager = object().TryGet<LevelObjectManager>();
    // May still be null here, so GenerateEnergyAIObject and DelegateAllGameLogicMethods look again
    // when they need it.
    energyAIData = object().TryGet<EnergyAIData>();
}

// ---- slots ----

void FlyingSystemObjectManager::AddNewEnergyAIObjectPositionZ(float separationDistance) {
    // The running z moves first and is then stored: from 160, gaps of 30 and 40 give slots at 190
    // and 230.
    energyAIObjectsStartingPositionZ += separationDistance;
    energyAIObjectPositionZ.push_back(energyAIObjectsStartingPositionZ);
}

engine::Vec3 FlyingSystemObjectManager::CalculateBatteryPosition(engine::Vec3 position) {
    return NextOnChain(position, batteryStartingPositionZ, batterySeparationDistance,
                       batterySeparationDistanceIndex);
}

engine::Vec3 FlyingSystemObjectManager::CalculatePositiveEnergyPosition(engine::Vec3 position) {
    return NextOnChain(position, positiveEnergyStartingPositionZ, positiveEnergySeparationDistance,
                       positiveEnergySeparationDistanceIndex);
}

// Drops the gaps but leaves batteryStartingPositionZ alone, so gaps added afterwards carry the
// chain on from its last place. The index goes back to zero with the list, since an old index
// could lie beyond the end of a shorter new one.
void FlyingSystemObjectManager::ResetBatterySeparationDistanceList() {
    batterySeparationDistanceIndex = 0;
    batterySeparationDistance = {};
}

void FlyingSystemObjectManager::ResetPositiveEnergySeparationDistance() {
    positiveEnergySeparationDistanceIndex = 0;
    positiveEnergySeparationDistance = {};
}

// ---- formations ----

void FlyingSystemObjectManager::GenerateEnergyAIObject(int energyType, bool randomPosition, float leftBound,
                                                       float rightBound, float lowerBound, float upperBound,
                                                       engine::Vec3 position, engine::Quat rotation,
                                                       engine::Vec3 scale, int numberOfSubojects,
                                                       bool swappable, int partitionId) {
    // The table's flag count sizes the record's boolean list. A type outside the table gets no
    // flags but still takes a slot and a record.
    const int flags = energyType >= 0 && energyType < formation::kFormationTypes
                          ? formation::kFormations[energyType].flags
                          : 0;
    // The z comes from the next slot and position.z is ignored; at() throws when formations
    // outnumber slots.
    const float z = energyAIObjectPositionZ.at(energyAIObjectPositionZIndex++);
    float x = position.x, y = position.y;
    if (randomPosition) {
        engine::Random& random = world().Service<engine::Platform>().random();
        x = random.Range(leftBound, rightBound);
        y = random.Range(lowerBound, upperBound);
    }
    if (!energyAIData) energyAIData = object().TryGet<EnergyAIData>();  // it is added after this component
    const int index = GenerateEnergyAITransformObject(energyType, {x, y, z}, rotation, scale, flags, 0, 0,
                                                      swappable, partitionId);
    // Set before energyAIData builds on the record, so that current() already answers with the new
    // formation.
    currentNegativeEnergyAIObjectIndex = index;
    if (energyAIData)
        energyAIData->GenerateTargetEnergyAIObject(energyType, leftBound, rightBound, lowerBound, upperBound,
                                                   {x, y, z}, rotation, scale, numberOfSubojects, index);
}

int FlyingSystemObjectManager::GenerateEnergyAITransformObject(int energyType, engine::Vec3 position,
                                                               engine::Quat rotation, engine::Vec3 scale,
                                                               int numberOfBooleanAttributes,
                                                               int numberOfFloatAttributes,
                                                               int numberOfVectorAttributes, bool swappable,
                                                               int partitionId) {
    NegativeEnergyAIObject record;
    record.type = energyType;
    engine::Object& clone = world().Clone(*levelObjectManager->emptyGameObject);
    clone.name = "EnergyAIObject";
    // Parented before the local values are set, so position, rotation and scale are measured from
    // the partition.
    clone.SetParent(&levelObjectManager->partitionTransform.at(partitionId)->object());
    clone.transform().SetLocalPosition(position);
    clone.transform().SetLocalRotation(rotation);
    clone.transform().SetLocalScale(scale);
    record.transform = &clone.transform();
    record.booleanAttribute.assign(numberOfBooleanAttributes, false);
    record.floatAttribute.assign(numberOfFloatAttributes, 0.0f);
    record.vectorAttribute.assign(numberOfVectorAttributes, engine::Vec3{0});
    record.swappable = swappable;
    // Growing the list can move its records in memory and leave earlier references dangling, which
    // is why callers get an index.
    negativeEnergyAIObjectList.push_back(std::move(record));
    return static_cast<int>(negativeEnergyAIObjectList.size()) - 1;
}

void FlyingSystemObjectManager::GenerateEnergyAISubTransformObject(engine::Vec3 position,
                                                                   engine::Quat rotation, engine::Vec3 scale,
                                                                   int attachedObjectMode,
                                                                   int negativeEnergyAIObjectIndex) {
    NegativeEnergyAIObject& record = negativeEnergyAIObjectList.at(negativeEnergyAIObjectIndex);
    engine::Object& clone = world().Clone(*levelObjectManager->emptyGameObject);
    clone.name = "EnergyAISubObject";
    // Mode 0 makes the piece move with its formation. With another mode it is not parented here,
    // though the record still lists it.
    if (attachedObjectMode == 0) clone.SetParent(&record.transform->object());
    clone.transform().SetLocalPosition(position);
    clone.transform().SetLocalRotation(rotation);
    clone.transform().SetLocalScale(scale);
    record.subTransform.emplace_back(&clone.transform());
    constexpr int kBurstType = 18;  // its chain reads how far each piece has gone from where it started
    // Stores the squared distance from the origin, so (3, 4, 0) gives 25. GenerateEnergyAIObject
    // creates records without float attributes, so in those entry i belongs to sub-transform i.
    if (record.type == kBurstType) record.floatAttribute.push_back(glm::dot(position, position));
}

void FlyingSystemObjectManager::FillEnergyAIObject(int negativeEnergyAIObjectIndex) {
    // Set first, because current() on the next line reads it.
    currentNegativeEnergyAIObjectIndex = negativeEnergyAIObjectIndex;
    NegativeEnergyAIObject& record = current();
    if (record.type >= 0 && record.type < formation::kFormationTypes) {
        for (const formation::Content& c : formation::kFormations[record.type].contents) {
            const auto place = [&](int sub) {
                // A negative number means the formation itself; zero and up pick one of its
                // sub-transforms.
                const Parent parent = sub < 0 ? OnEnergyAIObject() : OnEnergyAISubObject(sub);
                switch (c.piece) {
                    case formation::Piece::SmallNegative:
                        levelObjectManager->GenerateSmallNegativeEnergy({.position = c.at, .parent = parent});
                        break;
                    case formation::Piece::SmallPositive:
                        levelObjectManager->GenerateSmallPositiveEnergy({.position = c.at, .parent = parent});
                        break;
                    case formation::Piece::LargeNegative:
                        levelObjectManager->GenerateLargeNegativeEnergy({.position = c.at, .parent = parent});
                        break;
                    case formation::Piece::Battery:
                        levelObjectManager->GenerateBatteryObject(parent);
                        break;
                }
            };
            if (c.where.each) {
                // Here subObject is the first index of a run: 2 with five sub-transforms fills 2,
                // 3 and 4, and -1 fills the formation itself and then every sub-transform. The
                // size is cast to int because -1 compared with an unsigned size would end the loop
                // at once.
                for (int s = c.where.subObject; s < static_cast<int>(record.subTransform.size()); ++s)
                    place(s);
            } else {
                place(c.where.subObject);
            }
        }
    }
    // Not tested on entry, so the caller decides that a formation is filled once; a second call
    // would place its contents again.
    record.filled = true;
}

void FlyingSystemObjectManager::ShuffleEnergyAIObjectOrder(float percentageOfShuffle) {
    const int n = static_cast<int>(energyAIObjectPositionZ.size());
    if (n < kFewestShuffled) return;
    // The fraction is cut off: 10 slots at 0.25 give 2 exchanges, 3 slots at 0.25 give none.
    const int exchanges = static_cast<int>(static_cast<float>(n) * percentageOfShuffle);
    if (exchanges < 1) return;
    engine::Random& random = world().Service<engine::Platform>().random();
    for (int done = 0; done < exchanges;) {
        const int a = random.Range(0, n);
        const int b = random.Range(0, n);
        NegativeEnergyAIObject& first = negativeEnergyAIObjectList.at(a);
        NegativeEnergyAIObject& second = negativeEnergyAIObjectList.at(b);
        if (!first.swappable || !second.swappable) continue;
        const engine::Vec3 pa = first.transform->localPosition();
        const engine::Vec3 pb = second.transform->localPosition();
        // Only z is traded; each formation keeps its own x and y. With slots 190 and 230 at a and
        // b, the first moves to 230 and the second to 190. Swapping the records afterwards puts
        // the one now at 190 back at index a, so the list still runs in slot order.
        first.transform->SetLocalPosition({pa.x, pa.y, energyAIObjectPositionZ[b]});
        second.transform->SetLocalPosition({pb.x, pb.y, energyAIObjectPositionZ[a]});
        std::swap(negativeEnergyAIObjectList[a], negativeEnergyAIObjectList[b]);
        ++done;
    }
}

// Restarts the three chains and drops the formation slots, but keeps the records, the gaps and the
// progress counters. The first partition starts at 160, another one at 0.
void FlyingSystemObjectManager::ResetAllObjectAppearPositions(bool firstPartition) {
    energyAIObjectPositionZIndex = 0;
    energyAIObjectPositionZ = {};
    const float start = firstPartition ? kStartZ : 0.0f;
    batteryStartingPositionZ = positiveEnergyStartingPositionZ = energyAIObjectsStartingPositionZ = start;
}

void FlyingSystemObjectManager::DelegateAllGameLogicMethods() {
    if (!energyAIData) energyAIData = object().TryGet<EnergyAIData>();
    // Binds by type, so it does not matter whether the shuffle ran before. Records added after
    // this call are not covered, and without energyAIData the movement is null.
    for (NegativeEnergyAIObject& record : negativeEnergyAIObjectList)
        record.energyMovement = energyAIData ? energyAIData->MovementOf(record.type) : nullptr;
}

// Goes back to the state before a course is built. Afterwards current() throws until a formation
// has been generated.
void FlyingSystemObjectManager::ResetAllObjects() {
    ResetAllObjectAppearPositions(true);
    batteryProgress = positiveEnergyProgress = energyAIProgress = flyingSystemLogicProgress = 0;
    batterySeparationDistanceIndex = positiveEnergySeparationDistanceIndex = 0;
    batteryObjectFilled = {};
    batteryObjectRecycled = {};
    positiveEnergyFilled = {};
    positiveEnergyRecycled = {};
    negativeEnergyAIObjectList = {};
    batterySeparationDistance = {};
    positiveEnergySeparationDistance = {};
}

}  // namespace game
