// Building a level: pools handed out in turn, creation indexes and flags per list, partitions in place and
// parked, and the clearing between levels.

#include <gtest/gtest.h>

#include <set>

#include "LevelFixture.h"

namespace {

using engine::Vec3;
using game::InPartition;
using game::OnCarrier;

// ---- pools ----

struct PoolOfPlainObjects {
    // Declared before the pool, so it is destroyed after it: the pool's entries refer to
    // transforms of objects created in this world.
    engine::World world;
    game::ObjectPool pool;
    explicit PoolOfPlainObjects(int size, game::FreeWhen rule = game::FreeWhen::BelowWorld)
        : pool(size, rule) {
        for (int i = 0; i < size; ++i) {
            auto& entry = world.Create("Entry");
            // At -500 on every axis an entry counts as free under both rules: its y is below -10
            // and its z is below 0.
            entry.transform().SetPosition({-500, -500, -500});
            pool.entries.push_back(&entry.transform());
        }
    }
    // The pool keeps no mark for a taken entry; its position alone decides. The default of y 0.7
    // and z 0 is busy under either rule.
    void Take(int i, Vec3 at = {0, 0.7f, 0}) { pool.entries[i]->SetPosition(at); }
};

TEST(ObjectPool, HandsEntriesOutInTurnFromWhereTheLastSearchStopped) {
    PoolOfPlainObjects p(5);
    p.Take(1);
    p.Take(2);
    // 0 is free; then 1 and 2 are busy, so the next is 3, then 4, then round to 0 again.
    EXPECT_EQ(p.pool.GetOne(), 0);
    // The first call left the index at 1, so this search passes the busy 1 and 2, returns 3 and
    // leaves the index at 4.
    EXPECT_EQ(p.pool.GetOne(), 3);
    EXPECT_EQ(p.pool.GetOne(), 4);
    EXPECT_EQ(p.pool.GetOne(), 0);  // free entries are not taken by the search itself
    // The index rests one past the entry last returned, wrapped by the pool size: returning 4 of 5
    // set it to 0, and returning 0 set it to 1.
    EXPECT_EQ(p.pool.index, 1);
}

TEST(ObjectPool, AFullPoolGivesEntryZeroAfterLookingAtOneHundredAndOne) {
    PoolOfPlainObjects p(12);
    for (int i = 0; i < 12; ++i) p.Take(i);
    // Starting away from 0 shows that the 0 returned is the fallback and not where the search
    // began. Entry 0 is busy too, so a caller of a full pool gets an entry that is still in use.
    p.pool.index = 3;
    EXPECT_EQ(p.pool.GetOne(), 0);
    // Each look moves the index on by one, busy or not: 3 + 101 = 104, and 104 % 12 = 8.
    EXPECT_EQ(p.pool.index, (3 + 101) % 12);
}

TEST(ObjectPool, FreeMeansFarBelowTheWorldOrBehindTheStartForBatteries) {
    struct Case {
        game::FreeWhen rule;
        Vec3 at;
        bool free;
    };
    // Both limits are strict: y of exactly -10 and z of exactly 0 are still busy. Each rule reads
    // one axis only, so z -50 does not free an entry under BelowWorld, and the height plays no
    // part under BehindStart.
    const Case cases[] = {
        {game::FreeWhen::BelowWorld, {0, -10, 0}, false},
        {game::FreeWhen::BelowWorld, {0, -10.01f, 0}, true},
        {game::FreeWhen::BelowWorld, {0, -9, -50}, false},
        {game::FreeWhen::BehindStart, {0, 5, 0}, false},
        {game::FreeWhen::BehindStart, {0, 5, -0.01f}, true},
    };
    for (const Case& c : cases) {
        PoolOfPlainObjects p(1, c.rule);
        p.Take(0, c.at);
        EXPECT_EQ(p.pool.IsFree(0), c.free) << c.at.y << " " << c.at.z;
    }
}

// ---- the level's pools and lists ----

class LevelBuilding : public ::testing::Test {
  protected:
    fixture::LevelWorld level;
    // Bound to the manager inside the fixture's level, so it must stay declared after that member,
    // which has to be constructed first.
    game::LevelObjectManager& m = *level.manager;
};

TEST_F(LevelBuilding, PoolsAreFilledOnceWithNamedParkedEntriesAndTheirLines) {
    EXPECT_EQ(m.obstaclePool.entries.size(), 18u);
    // Names count from 1 while entries count from 0, so entry 17 is number 18.
    EXPECT_EQ(m.obstaclePool.entries[17]->object().name, "Obstacle 18");
    EXPECT_EQ(m.obstaclePool.entries[0]->object().parent()->name, "ObstacleGroup");
    // Lines are matched to rails by index, line i to entry i, so this list has to be as long as
    // the obstacle pool.
    EXPECT_EQ(m.obstacleAnimatedLineTransform.size(), 18u);
    EXPECT_EQ(m.obstacleWithStarTwoAnimatedLineTransform.size(), 8u);
    EXPECT_EQ(m.batteryPool.entries.size(), 12u);
    for (const auto& entry : m.organObstaclePool.entries)
        EXPECT_TRUE(m.organObstaclePool.IsFree(0)) << entry->object().name;
    EXPECT_EQ(level.world.TryFind("ObstacleGroup/Obstacle"), nullptr);            // the template is gone
    EXPECT_NE(level.world.TryFind("MagicObstacleGroup/MagicObstacle"), nullptr);  // this one stays
}

TEST_F(LevelBuilding, PartitionsZeroAndOneStandInPlaceTheRestParked) {
    level.BuildLevel(4);
    ASSERT_EQ(m.partitionTransform.size(), 4u);
    // Local y expected for each partition, by index. The -500 also lowers whatever hangs under
    // partitions 2 and 3 far past the pool's limit of -10.
    const float heights[] = {0, 0, -500, -500};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(m.partitionTransform[i]->localPosition().y, heights[i]) << i;
        EXPECT_EQ(m.partitionTransform[i]->object().name, "Partition");
        EXPECT_EQ(m.partitionTransform[i]->object().parent()->name, "PartitionObjectRoot");
    }
}

TEST_F(LevelBuilding, AWallUnderAParkedPartitionIsFreeAtOnce) {
    level.BuildLevel(3);
    // The search starts at the index, so setting it to 0 makes entry 0 the one handed out here.
    m.obstaclePool.index = 0;
    m.GenerateObstacleObject({.position = {1, 0.7f, 2}, .scale = {1, 1, 4}, .parent = InPartition(2)});
    engine::Transform& wall = *m.obstaclePool.entries[0];
    EXPECT_EQ(wall.parent(), m.partitionTransform[2].get());
    EXPECT_EQ(wall.localPosition(), Vec3(1, 0.7f, 2));
    EXPECT_EQ(wall.localScale(), Vec3(1, 1, 4));
    // Free is judged by world height: -500 + 0.7 = -499.3, although the local y is 0.7. Until the
    // partition is brought in, only the turning index keeps this entry from being handed out
    // again.
    EXPECT_TRUE(m.obstaclePool.IsFree(0));
    // Bringing the partition in makes it busy: the next rail of partition 0 takes another entry.
    m.partitionTransform[2]->SetLocalPosition(Vec3{0});
    // The search starts at entry 0 once more. Its world y is now 0.7, so it is passed over and
    // entry 1 is given.
    m.obstaclePool.index = 0;
    m.GenerateObstacleObject({.position = {0, 0.7f, 0}, .parent = InPartition(0)});
    EXPECT_EQ(m.obstaclePool.entries[1]->parent(), m.partitionTransform[0].get());
}

TEST_F(LevelBuilding, CreationIndexesCountOnlyAppendsToTheirOwnList) {
    level.BuildLevel(2);
    // Carrier index 0, with three flags; the next call makes index 1, with two. OnCarrier(n)
    // refers to this order of creation, so moving one of these calls changes which parent the
    // later ones get.
    m.GenerateDynamicObject({.position = {0, 0, 0}, .flags = 3, .parent = InPartition(0)});
    m.GenerateDynamicObject({.position = {5, 0, 0}, .flags = 2, .parent = InPartition(1)});
    // An organ obstacle that rides as a carrier takes the next carrier index, without flags.
    m.GenerateOrganObstacleObject({.position = {1, 0, 0}, .parent = OnCarrier(0), .becomesCarrier = true});
    // A transparent wall listed as a carrier, and one that only rides one.
    m.GenerateTransparentWall({.position = {2, 0, 0}, .parent = OnCarrier(1), .becomesCarrier = true});
    // Without becomesCarrier it is not appended, so the carrier list stays at four and no index is
    // used up.
    m.GenerateTransparentWall({.position = {3, 0, 0}, .parent = OnCarrier(2)});
    m.GenerateTeleportObject({.position = {4, 0, 0}, .parent = OnCarrier(3)});

    ASSERT_EQ(m.dynamicObjectTransfrom.size(), 4u);
    // 3 + 2 flags from the two dynamic objects; the organ obstacle and the walls add none. This
    // list therefore does not run parallel to the four transforms and cannot be read with a
    // carrier index.
    EXPECT_EQ(m.dynamicObjectBooleanAttribute.size(), 5u);
    EXPECT_EQ(m.dynamicObjectTransfrom[1]->localPosition(), Vec3(5, 0, 0));
    EXPECT_EQ(m.dynamicObjectTransfrom[2]->object().tag, "OrganObstacle");
    EXPECT_EQ(m.dynamicObjectTransfrom[2]->parent(), m.dynamicObjectTransfrom[0].get());
    EXPECT_EQ(m.dynamicObjectTransfrom[3]->object().name, "TransparentWall(Clone)");
    EXPECT_EQ(m.dynamicObjectTransfrom[0]->object().name, "DynamicObject");
    ASSERT_EQ(m.teleportTransfrom.size(), 1u);
    EXPECT_EQ(m.teleportTransfrom[0]->parent(), m.dynamicObjectTransfrom[3].get());
    EXPECT_EQ(m.teleportTransfrom[0]->position(), Vec3(11, 0, 0));  // 5 + 2 + 4 down the chain

    m.GenerateSimpleSwitchObject({.position = {0, 1, 0}, .parent = InPartition(0)});
    m.GeneratePuzzleSwitchObject({.position = {0, 1, 3}, .parent = InPartition(0)});
    EXPECT_EQ(m.simpleSwitchScript.size(), 1u);
    EXPECT_TRUE(m.simpleSwitchScript[0]);
    // The puzzle switch goes to its own list, with its flag starting at false, and leaves the
    // simple switch list at one.
    EXPECT_EQ(m.puzzleSwitchBooleanAttributes, std::vector<bool>{false});

    // Starting the next level's partitions is what empties the creation lists, so that its indexes
    // count from 0 again.
    m.InitializePartitions(2);
    EXPECT_TRUE(m.dynamicObjectTransfrom.empty());
    EXPECT_TRUE(m.dynamicObjectBooleanAttribute.empty());
    EXPECT_TRUE(m.teleportTransfrom.empty());
    EXPECT_TRUE(m.simpleSwitchScript.empty());
}

TEST_F(LevelBuilding, NoParentLeavesAFreshCloneAtTheSceneRoot) {
    level.BuildLevel(2);
    m.GenerateTeleportObject({.position = {7, 0, 3}, .parent = game::NoParent()});
    EXPECT_EQ(m.teleportTransfrom[0]->parent(), nullptr);
    EXPECT_EQ(m.teleportTransfrom[0]->position(), Vec3(7, 0, 3));
}

TEST_F(LevelBuilding, BridgeSidesAreSwitchedByTheirBands) {
    level.BuildLevel(2);
    engine::Object& bridge = m.GenerateLightBridgeObject(
        {.sides = {.front = true, .left = false, .back = true, .right = false}, .parent = InPartition(0)});
    // In the order of the ids: 1 front, 2 left, 3 back, 4 right.
    const bool stands[] = {true, false, true, false};
    for (int id = 1; id <= 4; ++id) {
        auto* fence = game::LevelObjectManager::GetCollider(bridge, id);
        ASSERT_NE(fence, nullptr) << id;
        // A side that is off keeps its collider, merely disabled, so the lookup must find it
        // whether it is enabled or not.
        EXPECT_EQ(fence->enabled(), stands[id - 1]) << id;
    }
    EXPECT_EQ(game::LevelObjectManager::GetCollider(bridge, 5), nullptr);
    // An extra box whose last value is 1.6; the lookups for sides 1 and 2 must still answer with
    // some other collider.
    auto& exact = bridge.Add<engine::physics::BoxCollider>(Vec3{1, 1, 1.6f});
    EXPECT_NE(game::LevelObjectManager::GetCollider(bridge, 1), &exact);
    EXPECT_NE(game::LevelObjectManager::GetCollider(bridge, 2), &exact);
}

TEST_F(LevelBuilding, ClearingReturnsPooledEntriesAndDestroysThePartitions) {
    level.BuildLevel(2);
    m.GenerateObstacleObject({.position = {0, 0.7f, 0}, .parent = InPartition(0)});
    m.GenerateMediumPositiveEnergy({.position = {0, 1, 2}, .referenceY = 1, .parent = InPartition(1)});
    m.GenerateTeleportObject({.position = {4, 0, 0}, .parent = InPartition(0)});
    level.Step();
    m.RecycleAllObjects();
    level.Step();
    // The elements are handles that test false once their object has been destroyed.
    for (const auto& partition : m.partitionTransform) EXPECT_FALSE(partition);
    EXPECT_FALSE(m.teleportTransfrom[0]);  // the list keeps its dead entry until the next level
    // The wall hung under partition 0, which is destroyed, so it has to be back under its group to
    // be used by a later level.
    for (const auto& e : m.obstaclePool.entries) EXPECT_EQ(e->object().parent()->name, "ObstacleGroup");
    EXPECT_EQ(m.energyPools.mediumPositive.pool.entries[0]->position(), level.attributes->invisiblePosition);
    EXPECT_FALSE(m.airWallTransform->object().activeSelf());
}

// Fault: walls that rode a pooled obstacle without being listed survived the clear under it and turned
// up in a later level.
TEST_F(LevelBuilding, ClearingDestroysWhatWasPlacedOnAPooledObstacle) {
    level.BuildLevel(2);
    m.GenerateOrganObstacleObject({.position = {3, 0, 3}, .parent = InPartition(0), .becomesCarrier = true});
    m.GenerateTransparentWall({.position = {0, 1, 0}, .parent = OnCarrier(0)});
    engine::Object& organ = m.dynamicObjectTransfrom[0]->object();
    // What the organ obstacle had before the wall was placed on it: its present children less that
    // one. The clear must remove the wall but leave these.
    const std::size_t made = organ.childCount() - 1;
    level.Step();
    m.RecycleAllObjects();
    level.Step();
    // The reference taken before the clear is still good here because the obstacle is pooled: it
    // is moved back to its group, not destroyed.
    EXPECT_EQ(organ.parent()->name, "OrganObstacleGroup");
    EXPECT_EQ(organ.childCount(), made);
    EXPECT_EQ(organ.FindInTree("TransparentWall(Clone)"), nullptr);
}

// Fault: the last level of the first world places five medium energies in one partition, from a pool of four.
TEST_F(LevelBuilding, FiveMediumEnergiesInOnePartitionAreFiveEntries) {
    level.BuildLevel(2);
    for (int i = 0; i < 5; ++i)
        m.GenerateMediumPositiveEnergy(
            {.position = {float(i), 1, 0}, .referenceY = 1, .parent = InPartition(0)});
    std::set<engine::Transform*> placed;
    // Counts entries, not calls. An entry handed out twice would only be moved to the later place,
    // so a pool of four would give 4 here.
    for (const auto& entry : m.energyPools.mediumPositive.pool.entries)
        if (entry->parent() == m.partitionTransform[0].get()) placed.insert(entry.get());
    EXPECT_EQ(placed.size(), 5u);
}

}  // namespace

namespace {

TEST_F(LevelBuilding, PlacedRailLinesFlowWithTheReferenceAndParkedOnesStayStill) {
    level.BuildLevel(3);
    // Fixes which entries are used: 0 for the first rail, 1 for the second, and 2 for the one
    // placed after the thirty steps.
    m.obstaclePool.index = 0;
    m.GenerateObstacleObject({.position = {2, 0.7f, 0}, .scale = {1, 1, 5}, .parent = InPartition(0)});
    m.GenerateObstacleObject({.position = {2, 0.7f, 0}, .scale = {1, 1, 5}, .parent = InPartition(2)});
    level.Step(30);  // the reference line has grown to about 0.6 of its length
    const Vec3 reference = m.referenceObstacleAnimatedLineTransform->localScale();
    // Makes sure the reference has really grown before the lines are compared with it. At about
    // 0.6 it also differs from the untouched scale of 1 expected of the parked line.
    EXPECT_GT(reference.z, 0.3f);
    EXPECT_EQ(m.obstacleAnimatedLineTransform[0]->localScale(), reference);  // in place
    // Its rail is under partition 2, at a world y of -499.3, which the pool counts as free.
    // Whether a line flows is therefore not settled by the pool's height limit.
    EXPECT_EQ(m.obstacleAnimatedLineTransform[1]->localScale(), reference);  // lowered, not parked
    EXPECT_EQ(m.obstacleAnimatedLineTransform[2]->localScale(), Vec3(1));    // parked with its rail
    // Seen parked for thirty steps, it still flows as soon as its rail is placed.
    m.GenerateObstacleObject({.position = {2, 0.7f, 0}, .scale = {1, 1, 5}, .parent = InPartition(0)});
    level.Step(2);
    EXPECT_EQ(m.obstacleAnimatedLineTransform[2]->localScale(),
              m.referenceObstacleAnimatedLineTransform->localScale());
}

}  // namespace
