// Building a flying course: the chains of battery and pickup slots, the 25 formation slots and their
// shuffle, what each formation type is made of and carries, and the recipes' thresholds.

#include <gtest/gtest.h>

#include <algorithm>

#include "FlyingFixture.h"

namespace {

using engine::Vec3;
using fixture::CountUnder;
using fixture::FlyingWorld;

// Reads z relative to the parent, so the place of the course root or a scrolling partition doesn't
// enter the comparisons below.
float LocalZ(const engine::Ref<engine::Transform>& t) {
    return t->localPosition().z;
}

TEST(FlyingCourse, FirstBuildStartsItsChainsAtOneHundredFortyAndEveryLaterOneAtOneHundredSixty) {
    FlyingWorld w;
    w.backend->selectedLevelId = 1;
    // Called directly instead of through Build, because Build clears the course first and its
    // chains then start at 160 even in a fresh world. The 140 start shows up only on this path.
    w.recipes->GenerateLevelObjects(1);
    auto& m = *w.manager;
    // ASSERT rather than EXPECT, since the checks below index into both lists and must not run on
    // shorter ones.
    ASSERT_EQ(m.dynamicObjectTransfrom.size(), 8u);
    ASSERT_EQ(m.emptyGroupTransfrom.size(), 7u);
    // Level 1: the first battery and the first three pickups lie on the axis at fixed distances.
    EXPECT_EQ(m.dynamicObjectTransfrom[0]->localPosition(), Vec3(0, 0, 140 + 25));
    EXPECT_EQ(m.dynamicObjectTransfrom[1]->localPosition().z, 140 + 150);
    // The pickups stand 15 apart, so k = 0, 1, 2 gives z 175, 190 and 205.
    for (int k = 0; k < 3; ++k) {
        const Vec3 p = m.emptyGroupTransfrom[k]->localPosition();
        EXPECT_EQ(Vec3(p.x, p.y, 0), Vec3(0));
        EXPECT_FLOAT_EQ(p.z, 140.0f + 35 + 15 * k);
    }
    // One flag per slot, cleared by the build: 8 for the batteries and 7 for the pickups, matching
    // the list sizes above.
    EXPECT_EQ(w.course->batteryObjectFilled, std::vector<bool>(8, false));
    EXPECT_EQ(w.course->positiveEnergyRecycled, std::vector<bool>(7, false));
    // The gap and position lists are used up while building and must be empty afterwards, or the
    // next build would start from this level's leftovers.
    EXPECT_TRUE(w.course->batterySeparationDistance.empty());
    EXPECT_TRUE(w.course->positiveEnergySeparationDistance.empty());
    EXPECT_TRUE(w.course->energyAIObjectPositionZ.empty());
    EXPECT_EQ(w.course->energyAIObjectsStartingPositionZ, 160);

    // The offsets stay the same and just the start moves: the third pickup goes from 140 + 65 =
    // 205 to 160 + 65 = 225.
    w.Build(1);
    EXPECT_EQ(m.dynamicObjectTransfrom[0]->localPosition().z, 160 + 25);
    EXPECT_FLOAT_EQ(m.emptyGroupTransfrom[2]->localPosition().z, 160 + 65);
    // The course hangs on the axis through the flyer's centre, under the flying world.
    EXPECT_EQ(m.partitionObjectRootTransform->parent(), &w.world.Find("FlyingSystemRoot").transform());
    // x and y equal the fixture flyer's local 100 and 505, while z is 0, so slot distances are
    // counted from the root and not from the flyer at z 50.
    EXPECT_EQ(m.partitionObjectRootTransform->localPosition(), Vec3(100, 505, 0));
}

TEST(FlyingCourse, SlotCountsFollowTheLevelAndEverySlotLiesInTheFlyersWindow) {
    FlyingWorld w;
    // Indexed by level - 1: level 1 has 8 batteries, levels 2 and 3 have 7, and the rest have 6.
    const int batteries[] = {8, 7, 7, 6, 6, 6, 6, 6, 6, 6};
    // The same world is rebuilt for all ten levels, so the counts also prove the clearing: a build
    // that left old slots behind would give 14 pickups at level 2 instead of 7.
    for (int level = 1; level <= 10; ++level) {
        w.Build(level);
        EXPECT_EQ(w.manager->dynamicObjectTransfrom.size(), static_cast<std::size_t>(batteries[level - 1]));
        EXPECT_EQ(w.manager->emptyGroupTransfrom.size(), 7u);
        EXPECT_EQ(w.course->negativeEnergyAIObjectList.size(), 25u);
        for (const auto* list : {&w.manager->dynamicObjectTransfrom, &w.manager->emptyGroupTransfrom})
            for (const auto& slot : *list) {
                // The window is 10 wide and 6 high around the axis, with its edges included.
                EXPECT_LE(std::abs(slot->localPosition().x), 5.0f);
                EXPECT_LE(std::abs(slot->localPosition().y), 3.0f);
            }
    }
}

TEST(FlyingCourse, ABatteryChainLongerThanItsGapsRepeatsTheLastGap) {
    FlyingWorld w;
    // The gaps are set by hand without a build, so the chain still starts at 140.
    w.course->batterySeparationDistance = {10, 20};
    float z[3];
    // Calls continue one chain, so their order matters: 140 + 10 = 150, then 150 + 20 = 170. The
    // third call has no gap of its own and reuses 20, giving 190. The 99 passed as z doesn't
    // appear in the results.
    for (float& slotZ : z) slotZ = w.course->CalculateBatteryPosition({1, 2, 99}).z;
    EXPECT_EQ(z[0], 150);
    EXPECT_EQ(z[1], 170);
    EXPECT_EQ(z[2], 190);
}

TEST(FlyingCourse, TheShuffleMovesOnlySwappableFormationsAndKeepsTheListInFlyingOrder) {
    FlyingWorld w;
    // The order differs between builds, so the fixed part is checked on several of them, each
    // cleared and rebuilt by Build.
    for (int attempt = 0; attempt < 5; ++attempt) {
        w.Build(1);
        const auto& list = w.course->negativeEnergyAIObjectList;
        // Level 1 keeps its first seven formations where the recipe puts them.
        const int kept[] = {0, 0, 3, 0, 2, 2, 7};
        // Distances from the chain start, paired with the types above by index. The type 3
        // formation at index 2, for example, must lie at 160 + 175 = 335.
        const float keptZ[] = {110, 140, 175, 210, 245, 280, 340};
        for (int k = 0; k < 7; ++k) {
            EXPECT_EQ(list[k].type, kept[k]);
            EXPECT_FALSE(list[k].swappable);
            EXPECT_FLOAT_EQ(LocalZ(list[k].transform), 160 + keptZ[k]);
        }
        // The flying loop walks this list by index as formations are passed, so a shuffle has to
        // leave z strictly rising; two formations at the same z would fail too.
        for (std::size_t k = 1; k < list.size(); ++k)
            EXPECT_LT(LocalZ(list[k - 1].transform), LocalZ(list[k].transform));
    }
    // Over several builds the shuffle changes the order of the swappable ones.
    std::vector<int> first, later;
    for (const auto& r : w.course->negativeEnergyAIObjectList) first.push_back(r.type);
    // A shuffle can happen to give the same order again, so up to three rebuilds are tried and the
    // first difference ends the search. Types are compared because the z order is rising either
    // way.
    bool changed = false;
    for (int attempt = 0; attempt < 3 && !changed; ++attempt) {
        w.Build(1);
        later.clear();
        for (const auto& r : w.course->negativeEnergyAIObjectList) later.push_back(r.type);
        changed = later != first;
    }
    EXPECT_TRUE(changed);
}

TEST(FlyingCourse, AShuffleOfFewerThanThreeOrOfLessThanOneExchangeChangesNothing) {
    FlyingWorld w;
    // The course is put together by hand here, so its partition has to exist before formations are
    // added.
    w.manager->InitializePartitions(1);
    for (int k = 0; k < 2; ++k) {
        // The position is added before the formation that takes it. The first one lands at 140 +
        // 10 = 150.
        w.course->AddNewEnergyAIObjectPositionZ(10);
        w.course->GenerateEnergyAIObject(2 + k, true, -1, 1, -1, 1, Vec3{0}, engine::Quat{1, 0, 0, 0},
                                         Vec3{1}, 0, true, 0);
    }
    w.course->ShuffleEnergyAIObjectOrder(1);
    // With two entries, any exchange would bring type 3 to the front, so checking the first
    // entry's type and place is enough.
    EXPECT_EQ(w.course->negativeEnergyAIObjectList[0].type, 2);
    EXPECT_FLOAT_EQ(LocalZ(w.course->negativeEnergyAIObjectList[0].transform), 150);
}

TEST(FlyingCourse, LevelTwosTypeNineStaysBetweenItsBoundsAndLevelTensCourseHasItsLength) {
    FlyingWorld w;
    // The bounds hold for a spread of positions, not one value, so several builds are sampled.
    for (int attempt = 0; attempt < 4; ++attempt) {
        w.Build(2);
        const auto& list = w.course->negativeEnergyAIObjectList;
        const auto nine = std::find_if(list.begin(), list.end(), [](const auto& r) { return r.type == 9; });
        // Stops here if no type 9 exists, since the iterator is dereferenced below.
        ASSERT_NE(nine, list.end());
        // Its index stays 7 in each build while its z may vary between 437 and 483. The 1e-3
        // leaves room for rounding when gaps are summed.
        EXPECT_EQ(nine - list.begin(), 7);
        EXPECT_GE(LocalZ(nine->transform), 160 + 277 - 1e-3f);
        EXPECT_LE(LocalZ(nine->transform), 160 + 323 + 1e-3f);
        w.Build(10);
        // Subtracting the 160 start leaves the course's own length, up to its last formation.
        const float length = LocalZ(w.course->negativeEnergyAIObjectList.back().transform) - 160;
        EXPECT_GE(length, 1084 - 1e-3f);
        EXPECT_LE(length, 1222 + 1e-3f);
    }
}

TEST(FlyingCourse, StarThresholdsByLevelAndNoneOutsideTheTen) {
    FlyingWorld w;
    struct Case {
        int level, one, two, three;
    };
    for (const Case c : {Case{1, 2, 8, 12}, Case{2, 4, 7, 11}, Case{3, 4, 6, 10}, Case{10, 4, 6, 10}}) {
        w.Build(c.level);
        EXPECT_EQ(w.backend->oneStarValue, c.one);
        EXPECT_EQ(w.backend->twoStarValue, c.two);
        EXPECT_EQ(w.backend->threeStarValue, c.three);
    }
    for (int outside : {0, 11}) {
        w.backend->selectedLevelId = outside;
        const std::size_t partitions = w.manager->partitionTransform.size();
        // Skips Build, whose clearing could itself change the partition count. The 4 expected next
        // is what level 10, the last case above, left behind: an id outside 1 to 10 must change
        // neither the thresholds nor the course.
        w.recipes->GenerateLevelObjects(outside);
        EXPECT_EQ(w.backend->oneStarValue, 4);
        EXPECT_EQ(w.manager->partitionTransform.size(), partitions);
    }
}

// ---- formations ----

TEST(Formations, EachTypeCarriesItsStatedPiecesAndMovesUnlessItOnlyDrifts) {
    struct Case {
        int type, subObjects, smallNegative, smallPositive, largeNegative, batteries;
    };
    // Row 4, for example, has 11 sub-objects that carry 10 small negatives and one battery. Rows 2
    // and 7 have no sub-objects, so their pieces hang on the formation itself.
    const Case cases[] = {
        {0, 4, 4, 0, 0, 0},   {1, 4, 0, 0, 4, 0},   {2, 0, 12, 1, 0, 0}, {3, 5, 4, 1, 0, 0},
        {4, 11, 10, 0, 0, 1}, {5, 4, 4, 0, 0, 0},   {6, 2, 1, 1, 0, 0},  {7, 0, 12, 0, 0, 0},
        {8, 2, 12, 0, 0, 0},  {9, 3, 9, 0, 0, 0},   {10, 6, 6, 0, 0, 0}, {11, 2, 8, 0, 0, 0},
        {12, 5, 5, 1, 0, 0},  {13, 4, 12, 1, 0, 0}, {14, 9, 9, 0, 0, 0}, {15, 2, 24, 0, 0, 0},
        {16, 1, 11, 0, 0, 0}, {17, 4, 12, 0, 0, 0}, {18, 8, 8, 0, 0, 0}, {19, 7, 7, 0, 0, 0},
        {20, 7, 7, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // A new world per type keeps pieces taken by one formation from reducing what the pools
        // can give the next.
        FlyingWorld w;
        const int i = w.Formation(c.type);
        auto& record = w.course->negativeEnergyAIObjectList[i];
        EXPECT_EQ(static_cast<int>(record.subTransform.size()), c.subObjects);
        // Types 0 and 1 get no movement function, so callers have to test it before calling; an
        // empty one converts to false.
        EXPECT_EQ(static_cast<bool>(record.energyMovement), c.type >= 2);
        // Generating a formation makes its sub-objects, but the pooled pieces arrive with this
        // call.
        w.course->FillEnergyAIObject(i);
        EXPECT_TRUE(record.filled);
        const engine::Transform& root = *record.transform;
        auto& pools = w.manager->energyPools;
        EXPECT_EQ(CountUnder(pools.smallNegative.pool, root), c.smallNegative);
        EXPECT_EQ(CountUnder(pools.smallPositive.pool, root), c.smallPositive);
        EXPECT_EQ(CountUnder(pools.largeNegative.pool, root), c.largeNegative);
        EXPECT_EQ(CountUnder(w.manager->batteryPool, root), c.batteries);
    }
}

TEST(Formations, ThreeLargeFormationsInViewEachGetTheirFourLargeEnergies) {
    FlyingWorld w;
    w.manager->InitializePartitions(1);
    for (int k = 0; k < 3; ++k) {
        w.course->AddNewEnergyAIObjectPositionZ(40);
        w.course->GenerateEnergyAIObject(1, true, -5, 5, -3, 3, Vec3{0}, engine::Quat{1, 0, 0, 0}, Vec3{1}, 4,
                                         true, 0);
    }
    // All three are filled before any is counted. Counting after each fill would miss a later
    // formation taking pieces away from an earlier one.
    for (int k = 0; k < 3; ++k) w.course->FillEnergyAIObject(k);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(CountUnder(w.manager->energyPools.largeNegative.pool,
                             *w.course->negativeEnergyAIObjectList[k].transform),
                  4)
            << "formation " << k;
}

TEST(Formations, TheBurstKeepsEachPiecesStartingDistanceAndOnlyItDoes) {
    FlyingWorld w;
    const int burst = w.Formation(18);
    // Four pieces start at 108 and four at 80, in sub-object order. The values are already there
    // before the formation is filled.
    EXPECT_EQ(w.course->negativeEnergyAIObjectList[burst].floatAttribute,
              (std::vector<float>{108, 108, 108, 108, 80, 80, 80, 80}));
    FlyingWorld v;
    EXPECT_TRUE(v.course->negativeEnergyAIObjectList[v.Formation(19)].floatAttribute.empty());
}

TEST(Formations, SmallEnergiesInAFormationStartUpright) {
    FlyingWorld w;
    auto& pool = w.manager->energyPools.smallNegative.pool;
    // Tilts the whole pool first, so a piece can only end upright if filling resets its rotation.
    for (auto& e : pool.entries) e->SetLocalRotation(engine::FromEuler(0, 0, 40));
    const int i = w.Formation(2);
    w.course->FillEnergyAIObject(i);
    for (auto& e : pool.entries) {
        if (e->parent() != w.course->negativeEnergyAIObjectList[i].transform.get()) continue;
        // A quaternion and its negative are the same rotation, hence the absolute value. Upright
        // gives 1, while a leftover tilt of 40 degrees would give cos 20, about 0.94.
        EXPECT_NEAR(std::abs(glm::dot(e->localRotation(), engine::Quat{1, 0, 0, 0})), 1.0f, 1e-5f);
    }
}

TEST(Formations, PiecesAreDrawnLargerInFlightAndTakeTheirOwnSizeBackOnFoot) {
    FlyingWorld w;
    auto& pool = w.manager->energyPools.smallNegative.pool;
    // Copied before filling, while the piece still has its own size.
    const Vec3 own = pool.entries[0]->localScale();
    w.course->FillEnergyAIObject(w.Formation(0));
    const Vec3 flying = pool.entries[0]->localScale();
    EXPECT_GT(flying.x, 2 * own.x);
    w.manager->RecycleAllObjects();
    // The pieces go back to the pool before the state changes, so the enlarged ones are there to
    // be drawn again on foot.
    w.attributes->gameState = game::GameState::IntrospectionLevel;
    w.BuildLevel(2);
    // Draws as many pieces as the pool holds, so those enlarged in flight come out again and have
    // to show their own size.
    for (int k = 0; k < static_cast<int>(pool.entries.size()); ++k)
        w.manager->GenerateSmallNegativeEnergy({.position = {100, 1, 5}, .parent = game::InPartition(0)});
    for (const auto& e : pool.entries) EXPECT_EQ(e->localScale(), own);
}

}  // namespace
