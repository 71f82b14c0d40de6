/*
 * Builds one flying course from tables and random draws. GenerateLevelObjects checks the id, then
 * GenerateLevel opens a partition, lays the battery and pickup chains into it, hands over the 25
 * gaps and formations, shuffles them and sets the star thresholds. The chains and the stars read
 * the level from the backend's selectedLevelId, while the formations use the id passed in, so both
 * must name the same level. The draws here come from the platform's one random generator, so
 * reordering steps changes the course a given random sequence yields.
 */
#include "game/flying/MirrorOfFreedomLevelDataOne.h"

#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "engine/widgets/TextWidget.h"
#include "game/core/Attributes.h"
#include "game/flying/FlyingSystemObjectManager.h"
#include "game/flying/FreedomLevelRows.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/levels/framework/LevelObjectManager.h"

namespace game {

namespace {

using freedom::Span;

/// How far a formation's centre may lie from the course axis.
struct Bounds {
    Span x, y;
};

// Type numbers are row positions in kFormations. Type 14 hangs 12 units down from its origin, and
// its centre is kept above the axis: with y from 0.5 to 3 its foot lies between -11.5 and -9. An
// unlisted type also gets the default.
Bounds CentreBounds(int type) {
    switch (type) {
        case 0:
        case 1:
            return {{-5, 5}, {-3, 3}};
        case 2:
            return {{-4, 4}, {-2, 2}};
        case 3:
        case 16:
        case 18:
            return {{-3, 3}, {-2, 2}};
        case 4:
        case 6:
            return {{-3, 3}, {-2.5f, 2.5f}};
        case 5:
        case 17:
            return {{-1, 1}, {-1, 1}};
        case 7:
        case 19:
        case 20:
            return {{-1, 1}, {-1.5f, 1.5f}};
        case 14:
            return {{-1.5f, 1.5f}, {0.5f, 3}};
        default:  // 8-13 and 15
            return {{-2, 2}, {-1.5f, 1.5f}};
    }
}

/// The first course places some formations nearer one side than their type would.
Bounds FirstCourseBounds(int slot, int type) {
    // Slots count from 1 here, in table order before the shuffle. A listed slot ignores its type,
    // so giving slot 5 another type in the table still leaves its x between -4 and 0.
    switch (slot) {
        case 3:
        case 20:
            return {{-3, 3}, {-1.5f, 1.5f}};
        case 5:
            return {{-4, 0}, {-2, 2}};
        case 6:
            return {{0, 4}, {-2, 2}};
        case 8:
        case 10:
            return {{-2, 2}, {-2.5f, 2.5f}};
        case 12:
        case 14:
            return {{-4, 0}, {-2, 2}};
        case 21:
            return {{-4, 4}, {-3, 3}};
        default:
            return CentreBounds(type);
    }
}

constexpr int kNumberOfSubObjects = 4;  // the scattered formations (types 0 and 1)

/// A slot of a battery or pickup chain: its gap, then the side and height it may lie at.
struct SideSlot {
    Span gap;
    Span x, y;
};

constexpr Span kOnAxis{0, 0};
constexpr Span kNear{-2, 2};
constexpr Span kWide{-4, 4};
constexpr Span kWideUp{-2.5f, 2.5f};

// The gaps of the eight batteries add up to between 558 and 582.
constexpr SideSlot kBatteriesOne[] = {
    {{25, 25}, kOnAxis, kOnAxis}, {{125, 125}, {-3, 3}, {-2, 2}}, {{58, 62}, kWide, kWideUp},
    {{58, 62}, {-5, 5}, {-3, 3}}, {{58, 62}, {-5, 5}, {-3, 3}},   {{58, 62}, {-5, 5}, {-3, 3}},
    {{58, 62}, {-5, 5}, {-3, 3}}, {{118, 122}, {-5, 5}, {-3, 3}},
};
constexpr SideSlot kBatteriesTwo[] = {
    {{23, 27}, kNear, kNear},   {{57, 63}, kWide, kWideUp}, {{57, 63}, kWide, kWideUp},
    {{77, 93}, kWide, kWideUp}, {{57, 63}, kWide, kWideUp}, {{77, 83}, kWide, kWideUp},
    {{57, 63}, kWide, kWideUp},
};
// Changing one of the first six entries reaches levels 3 to 10; the seventh belongs to level 3
// alone.
constexpr SideSlot kBatteriesThree[] = {
    {{23, 27}, kNear, kNear},   {{77, 93}, kWide, kWideUp}, {{57, 63}, kWide, kWideUp},
    {{77, 93}, kWide, kWideUp}, {{57, 63}, kWide, kWideUp}, {{77, 83}, kWide, kWideUp},
    {{57, 63}, kWide, kWideUp},
};
// Levels 4-10: the first six batteries of level 3.
constexpr int kLaterBatteries = 6;

constexpr SideSlot kPickupsOne[] = {
    {{35, 35}, kOnAxis, kOnAxis}, {{15, 15}, kOnAxis, kOnAxis}, {{15, 15}, kOnAxis, kOnAxis},
    {{23, 27}, kWide, kWideUp},   {{43, 47}, kWide, kWideUp},   {{23, 27}, kWide, kWideUp},
    {{53, 57}, kWide, kWideUp},
};
constexpr SideSlot kPickupsLater[] = {
    {{43, 47}, kOnAxis, kOnAxis}, {{93, 97}, kWide, kWideUp}, {{62, 68}, kWide, kWideUp},
    {{92, 98}, kWide, kWideUp},   {{63, 67}, kWide, kWideUp}, {{92, 98}, kWide, kWideUp},
    {{62, 68}, kWide, kWideUp},
};

// Any id other than 1 to 3 gets the later set, so callers check InRange first. The spans view
// static arrays and stay valid.
std::span<const SideSlot> BatteriesOf(int levelId) {
    if (levelId == 1) return kBatteriesOne;
    if (levelId == 2) return kBatteriesTwo;
    if (levelId == 3) return kBatteriesThree;
    return std::span<const SideSlot>(kBatteriesThree, kLaterBatteries);
}

struct Stars {
    int one, two, three;
};

// Keeps levelId - 1 inside kSlots. It also turns away 0, the id used when there is no backend.
bool InRange(int levelId) {
    return levelId >= 1 && levelId <= freedom::kLevels;
}

}  // namespace

// The two managers must be found before a level is generated, since the build steps dereference
// them directly. Attributes and the backend may be missing: the progress text, or the chains and
// stars, are then left out.
void MirrorOfFreedomLevelDataOne::Created() {
    engine::Object& scripts = world().Find("Scripts");
    attributes = scripts.TryGet<Attributes>();
    levelObjectManager = scripts.TryGet<LevelObjectManager>();
    if (!levelObjectManager) levelObjectManager = object().TryGet<LevelObjectManager>();
    levelBackend = scripts.TryGet<LevelBackend>();
    flyingSystemObjectManager = object().TryGet<FlyingSystemObjectManager>();
}

void MirrorOfFreedomLevelDataOne::GenerateLevelObjects(int levelId) {
    if (InRange(levelId)) GenerateLevel(levelId);
}

void MirrorOfFreedomLevelDataOne::GenerateLevel(int levelId) {
    engine::Random& random = world().Service<engine::Platform>().random();
    // A fixed distance returns early and uses up no random number, so turning a fixed span into a
    // range shifts the draws that follow.
    const auto draw = [&](Span s) { return s.low == s.high ? s.low : random.Range(s.low, s.high); };
    FlyingSystemObjectManager& course = *flyingSystemObjectManager;

    // Comes first because both chains parent their objects to partition 0.
    levelObjectManager->InitializePartitions(1);
    GenerateBatteries();
    GeneratePositiveEnergy();
    const freedom::Slot* slots = freedom::kSlots[levelId - 1];
    // All gaps are drawn before the first formation is generated; merging the two loops would mix
    // these draws with any made during generation.
    for (int k = 0; k < freedom::kSlotsPerLevel; ++k)
        course.AddNewEnergyAIObjectPositionZ(draw(slots[k].gap));
    for (int k = 0; k < freedom::kSlotsPerLevel; ++k) {
        const int type = slots[k].type;
        const Bounds b = levelId == 1 ? FirstCourseBounds(k + 1, type) : CentreBounds(type);
        // Only types 0 and 1 scatter their sub-objects and need a count; the other types pass 0
        // and have their places, if any, in kFormations.
        const int subObjects = type <= 1 ? kNumberOfSubObjects : 0;
        course.GenerateEnergyAIObject(type, true, b.x.low, b.x.high, b.y.low, b.y.high, engine::Vec3{0},
                                      engine::Quat{1, 0, 0, 0}, engine::Vec3{1}, subObjects, !slots[k].kept,
                                      0);
    }
    constexpr float kFirstShuffle = 0.75f, kShuffle = 0.85f;
    course.ShuffleEnergyAIObjectOrder(levelId == 1 ? kFirstShuffle : kShuffle);
    course.ResetAllObjectAppearPositions(true);
    course.DelegateAllGameLogicMethods();
    SetStarValues();
    // Cutting off the fraction keeps the line from running ahead: 99.9 shows as 99%.
    if (flyingProgressInformationText && attributes)
        flyingProgressInformationText->SetText(
            std::to_string(static_cast<int>(std::trunc(attributes->mirrorOfFreedomProgress))) + "%");
}

namespace {
/// Places one chain of slots: the gaps first, each drawn in turn, then per slot its side and height.
template <class Place>
void PlaceChain(engine::Random& random, std::span<const SideSlot> slots, std::vector<float>& gaps,
                Place place) {
    const auto draw = [&](Span s) { return s.low == s.high ? s.low : random.Range(s.low, s.high); };
    // Gaps are appended behind whatever the list already holds. Both loops walk the slots in the
    // same order, so the nth new gap belongs to the nth placed object, whose own z stays 0.
    for (const SideSlot& s : slots) gaps.push_back(draw(s.gap));
    for (const SideSlot& s : slots) {
        const float x = draw(s.x);
        const float y = draw(s.y);
        place(engine::Vec3{x, y, 0});
    }
}
}  // namespace

void MirrorOfFreedomLevelDataOne::GenerateBatteries() {
    const int levelId = levelBackend ? levelBackend->selectedLevelId : 0;
    FlyingSystemObjectManager& course = *flyingSystemObjectManager;
    if (InRange(levelId))
        PlaceChain(world().Service<engine::Platform>().random(), BatteriesOf(levelId),
                   course.batterySeparationDistance, [&](engine::Vec3 at) {
                       levelObjectManager->GenerateDynamicObject({.position = at, .parent = InPartition(0)});
                   });
    // Runs even when the id is out of range and no battery was placed.
    course.ResetBatterySeparationDistanceList();
}

void MirrorOfFreedomLevelDataOne::GeneratePositiveEnergy() {
    const int levelId = levelBackend ? levelBackend->selectedLevelId : 0;
    FlyingSystemObjectManager& course = *flyingSystemObjectManager;
    if (InRange(levelId))
        PlaceChain(
            world().Service<engine::Platform>().random(),
            levelId == 1 ? std::span<const SideSlot>(kPickupsOne) : std::span<const SideSlot>(kPickupsLater),
            course.positiveEnergySeparationDistance, [&](engine::Vec3 at) {
                // Pickup slots are made as empty groups, unlike the batteries, which are made as
                // dynamic objects.
                levelObjectManager->GenerateEmptyGroupObject({.position = at, .parent = InPartition(0)});
            });
    course.ResetPositiveEnergySeparationDistance();
}

// Without a backend or a valid selected level the earlier thresholds stay in place. Past that
// check, the last set can only mean levels 3 to 10.
void MirrorOfFreedomLevelDataOne::SetStarValues() {
    if (!levelBackend || !InRange(levelBackend->selectedLevelId)) return;
    constexpr Stars kFirst{2, 8, 12}, kSecond{4, 7, 11}, kLater{4, 6, 10};
    const int id = levelBackend->selectedLevelId;
    const Stars s = id == 1 ? kFirst : id == 2 ? kSecond : kLater;
    levelBackend->oneStarValue = s.one;
    levelBackend->twoStarValue = s.two;
    levelBackend->threeStarValue = s.three;
}

}  // namespace game
