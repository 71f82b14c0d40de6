// Levels 11-30, built for real through their two layout components: the lists the level scripts index,
// the steps a partition build takes besides placing, and the rules the rows keep for the pools.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

#include "../framework/LevelFixture.h"
#include "engine/physics/Colliders.h"
#include "game/levels/introspection/VaveroRoZavizadedovozLaterLevelData.h"
#include "game/levels/introspection/layouts/PlacementRows.h"

namespace game {
namespace {

using layouts::Row;
using layouts::SetLayout;
using layouts::Step;

/// One level world with both components, cleared before every level as the game flow clears it.
struct Levels : fixture::LevelWorld {
    VaveroRoZavizadedovozLevelDataTwo* two = nullptr;
    VaveroRoZavizadedovozLevelDataThree* three = nullptr;

    Levels() {
        engine::Object& holder = manager->object();
        two = &holder.Add<VaveroRoZavizadedovozLevelDataTwo>();
        three = &holder.Add<VaveroRoZavizadedovozLevelDataThree>();
        // This world keeps the building interface beside the components rather than on "Scripts".
        two->levelObjectManager = three->levelObjectManager = manager;
    }

    static const SetLayout& Layout(int id) {
        return id <= 20 ? *layouts::SecondTenLayout(id) : *layouts::ThirdTenLayout(id);
    }
    void Generate(int id) {
        manager->RecycleAllObjects();
        Step();
        if (id <= 20) {
            two->GenerateLevelObjects(id);
        } else {
            three->GenerateLevelObjects(id);
        }
    }
    void Build(int id, int partition) {
        if (id <= 20) {
            two->BuildPartition(partition);
        } else {
            three->BuildPartition(partition);
        }
    }
    /// The whole level, every partition built in order as she reaches the checkpoints.
    void PlayThrough(int id) {
        Generate(id);
        for (int p = 2; p < Layout(id).setup.partitions; ++p) Build(id, p);
    }
    float PartitionHeight(int p) const {
        return manager->partitionTransform.at(static_cast<std::size_t>(p))->localPosition().y;
    }
};

int Energies(const Row& row) {
    return row.shape.empty() ? 1 : static_cast<int>(row.shape.size());
}

struct Counts {
    int level, partitions, checkpoints, pads, switches, advanced, carriers, carrierFlags, bridgeGroups,
        emptyGroups, cubes, cubeFlags, negative, small, medium, large;
};

// Per level, as the tables and their stated totals give them: partitions, checkpoints, pads, simple and
// advanced switches, carrier-list entries and their flags, bridge-group entries, empty groups, listed cubes
// and their flags, and the energies: small negative, small, medium and large positive.
constexpr Counts kCounts[] = {
    {11, 6, 4, 15, 7, 0, 6, 0, 8, 0, 0, 0, 10, 21, 1, 0},
    {12, 6, 4, 12, 6, 0, 18, 1, 4, 0, 0, 0, 33, 13, 1, 1},
    {13, 5, 3, 8, 6, 0, 9, 0, 3, 0, 0, 0, 29, 9, 1, 1},
    {14, 4, 2, 10, 1, 0, 5, 3, 4, 0, 0, 0, 29, 14, 3, 0},
    {15, 6, 4, 10, 0, 0, 14, 10, 2, 0, 0, 0, 12, 17, 1, 0},
    {16, 6, 4, 11, 0, 0, 5, 3, 2, 0, 0, 0, 46, 9, 3, 0},
    {17, 6, 4, 9, 0, 0, 17, 8, 2, 0, 0, 0, 14, 12, 1, 0},
    {18, 5, 3, 12, 1, 0, 8, 7, 3, 0, 0, 0, 29, 16, 2, 0},
    {19, 5, 3, 13, 0, 0, 10, 2, 2, 0, 0, 0, 48, 11, 2, 0},
    {20, 2, 0, 10, 4, 0, 11, 0, 0, 0, 0, 0, 16, 10, 1, 1},
    {21, 6, 5, 8, 0, 0, 7, 2, 2, 1, 0, 0, 77, 8, 1, 1},
    {22, 8, 6, 11, 2, 0, 9, 2, 3, 0, 5, 5, 30, 8, 2, 1},
    {23, 10, 8, 13, 0, 0, 9, 0, 2, 1, 3, 3, 40, 14, 4, 0},
    {24, 6, 4, 7, 0, 1, 9, 1, 2, 1, 11, 11, 25, 4, 3, 0},
    {25, 7, 5, 7, 0, 0, 8, 0, 3, 1, 10, 10, 23, 10, 1, 0},
    {26, 6, 4, 19, 1, 0, 7, 1, 2, 3, 2, 2, 5, 6, 1, 2},
    {27, 7, 5, 9, 0, 2, 7, 4, 3, 3, 14, 14, 21, 7, 1, 0},
    {28, 7, 5, 9, 0, 0, 10, 0, 2, 1, 16, 15, 27, 7, 1, 1},
    {29, 7, 5, 7, 0, 2, 6, 3, 2, 2, 10, 12, 17, 6, 0, 2},
    {30, 2, 0, 10, 3, 0, 10, 5, 3, 4, 2, 2, 34, 6, 5, 2},
};

// Played through, every level fills its lists to the counts its scripts rely on, and every partition build
// finds the entries it names (an index past a list would throw).
TEST(LaterLayouts, EveryLevelBuildsEveryPartitionAndFillsItsLists) {
    Levels world;
    for (const Counts& want : kCounts) {
        SCOPED_TRACE(want.level);
        const SetLayout& layout = Levels::Layout(want.level);
        EXPECT_EQ(layout.setup.partitions, want.partitions);
        EXPECT_EQ(layout.checkpoints.size(), static_cast<std::size_t>(want.checkpoints));
        std::map<Step, int> energies;
        for (const Row& row : layout.negative) energies[row.step] += Energies(row);
        for (const Row& row : layout.positive) energies[row.step] += Energies(row);
        EXPECT_EQ(energies[Step::SmallNegative], want.negative);
        EXPECT_EQ(energies[Step::SmallPositive], want.small);
        EXPECT_EQ(energies[Step::MediumPositive], want.medium);
        EXPECT_EQ(energies[Step::LargePositive], want.large);

        ASSERT_NO_THROW(world.Generate(want.level));
        LevelObjectManager& m = *world.manager;
        EXPECT_EQ(m.partitionTransform.size(), static_cast<std::size_t>(want.partitions));
        EXPECT_EQ(m.checkpoint.size(), static_cast<std::size_t>(want.checkpoints));
        EXPECT_EQ(m.puzzleSwitchTransfrom.size(), 1u);
        for (int p = 2; p < want.partitions; ++p) {
            ASSERT_NO_THROW(world.Build(want.level, p)) << "partition " << p;
            EXPECT_EQ(world.PartitionHeight(p), 0) << "partition " << p << " is in";
            if (p >= 4) {
                EXPECT_LT(world.PartitionHeight(p - 2), -10) << "partition " << p - 2 << " is parked";
            }
        }
        EXPECT_EQ(m.teleportTransfrom.size(), static_cast<std::size_t>(want.pads));
        EXPECT_EQ(m.simpleSwitchTransfrom.size(), static_cast<std::size_t>(want.switches));
        EXPECT_EQ(m.advancedSwitchTransfrom.size(), static_cast<std::size_t>(want.advanced));
        EXPECT_EQ(m.dynamicObjectTransfrom.size(), static_cast<std::size_t>(want.carriers));
        EXPECT_EQ(m.dynamicObjectBooleanAttribute.size(), static_cast<std::size_t>(want.carrierFlags));
        EXPECT_EQ(m.lightBridgeGroupTransfrom.size(), static_cast<std::size_t>(want.bridgeGroups));
        EXPECT_EQ(m.emptyGroupTransfrom.size(), static_cast<std::size_t>(want.emptyGroups));
        EXPECT_EQ(m.iceCubeTransfrom.size(), static_cast<std::size_t>(want.cubes));
        EXPECT_EQ(m.iceCubeBooleanAttribute.size(), static_cast<std::size_t>(want.cubeFlags));
    }
}

// Where a build makes carriers before, between or after its energy calls, the carriers of both take the
// indices the level scripts move them by.
TEST(LaterLayouts, CarriersOfBuildsAndEnergiesInterleave) {
    struct Spot {
        int level, carrier;
        engine::Vec3 at;  // in its partition
    };
    constexpr Spot kSpots[] = {
        {11, 5, {21, 17, 144}},      // after energies that make no carrier
        {12, 10, {21, 17, 144}},     // after the energies' carriers 7-9
        {19, 9, {21, 7, 112}},       // energies after the build's own 7-8
        {24, 3, {17.5f, 9, 240}},    // after the positive, then negative, carriers of partition 3
        {25, 2, {13.5f, 8, 70.5f}},  // the build's own before its energies' 3
        {25, 3, {21, 1, 95}},       {27, 2, {18, -10, 71}},  // negative energies first, below the floor
        {27, 3, {24, -10, 71}},     {28, 7, {15, 4.5f, 123.75f}},
    };
    Levels world;
    for (const Spot& spot : kSpots) {
        SCOPED_TRACE(spot.level);
        world.PlayThrough(spot.level);
        const auto& carriers = world.manager->dynamicObjectTransfrom;
        ASSERT_LT(static_cast<std::size_t>(spot.carrier), carriers.size());
        EXPECT_EQ(carriers[static_cast<std::size_t>(spot.carrier)]->localPosition(), spot.at) << spot.carrier;
    }
}

// Levels that end on the unlock puzzle end their bridge-group list on a sunk bridge, open at the front.
TEST(LaterLayouts, TheLastBridgeGroupIsTheSunkBridge) {
    for (int id = 11; id <= 29; ++id) {
        if (id == 20) continue;
        SCOPED_TRACE(id);
        const SetLayout& layout = Levels::Layout(id);
        const Row* last = nullptr;
        for (const Row& row : layout.dynamic)
            if (row.step == Step::BridgeGroup || (row.step == Step::Bridge && row.joins)) last = &row;
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->step, Step::Bridge);
        EXPECT_EQ(last->at.y, -1);
        EXPECT_FALSE(last->sides.front);
        EXPECT_TRUE(last->sides.left && last->sides.back && last->sides.right);
    }
}

// Only two partitions are live at a time, and together they must fit every pool, or a placement would take
// an item still in play. An obstacle or energy on a carrier or in a group counts with that holder's
// partition.
TEST(LaterLayouts, NeighbouringPartitionsFitThePools) {
    enum Kind { Plain, StarOne, Transparent, Organ, Small, Medium, Large, Negative, kKinds };
    const std::map<Step, Kind> kinds = {
        {Step::Obstacle, Plain},
        {Step::StarOneWall, StarOne},
        {Step::TransparentObstacle, Transparent},
        {Step::OrganObstacle, Organ},
        {Step::SmallPositive, Small},
        {Step::MediumPositive, Medium},
        {Step::LargePositive, Large},
        {Step::SmallNegative, Negative},
    };
    Levels world;  // only for the sizes of its pools
    const LevelObjectManager& pools = *world.manager;
    const std::array<int, kKinds> sizes = {pools.obstaclePool.size,
                                           pools.obstacleWithStarOnePool.size,
                                           pools.transparentObstaclePool.size,
                                           pools.organObstaclePool.size,
                                           pools.energyPools.smallPositive.pool.size,
                                           pools.energyPools.mediumPositive.pool.size,
                                           pools.energyPools.largePositive.pool.size,
                                           pools.energyPools.smallNegative.pool.size};
    for (int id = 11; id <= 30; ++id) {
        SCOPED_TRACE(id);
        const SetLayout& layout = Levels::Layout(id);
        std::vector<int> carriers, groups, bridgeGroups;  // the partition each entry stands in
        std::array<std::array<int, kKinds>, 10> use{};
        const auto home = [&](const Parent& parent) {
            switch (parent.list) {
                case ParentList::Carrier:
                    return carriers.at(static_cast<std::size_t>(parent.id));
                case ParentList::EmptyGroup:
                    return groups.at(static_cast<std::size_t>(parent.id));
                case ParentList::BridgeGroup:
                    return bridgeGroups.at(static_cast<std::size_t>(parent.id));
                default:
                    return parent.id;
            }
        };
        const auto run = [&](const Row& row) {
            const int partition = home(row.parent);
            ASSERT_LT(partition, layout.setup.partitions);
            if (row.step == Step::Carrier || (row.joins && row.step != Step::Bridge))
                carriers.push_back(partition);
            if (row.step == Step::EmptyGroup) groups.push_back(partition);
            if (row.step == Step::BridgeGroup || (row.joins && row.step == Step::Bridge))
                bridgeGroups.push_back(partition);
            if (auto kind = kinds.find(row.step); kind != kinds.end())
                use[static_cast<std::size_t>(partition)][kind->second] += Energies(row);
        };
        const auto energies = [&](std::span<const Row> rows, int p) {
            for (const Row& row : rows)
                if (row.partition == p) run(row);
        };
        for (const Row& row : layout.start) run(row);
        for (auto list : {layout.negative, layout.positive})
            for (int p : {0, 1}) energies(list, p);
        for (auto list : {layout.pads, layout.switches, layout.advancedSwitches, layout.dynamic,
                          layout.reflection, layout.hourglasses})
            for (const Row& row : list) run(row);
        for (const layouts::PartitionBuild& build : layout.builds) {
            for (const Row& step : build.steps) {
                if (step.step == Step::NegativeEnergies) {
                    energies(layout.negative, build.partition);
                } else if (step.step == Step::PositiveEnergies) {
                    energies(layout.positive, build.partition);
                } else {
                    run(step);
                    // A pooled row of a build goes to the partition being built, or it could be lent out.
                    if (kinds.contains(step.step)) {
                        EXPECT_EQ(home(step.parent), build.partition);
                    }
                }
            }
        }
        for (int p = 0; p + 1 < layout.setup.partitions; ++p)
            for (int kind = 0; kind < kKinds; ++kind)
                EXPECT_LE(use[p][kind] + use[p + 1][kind], sizes[kind])
                    << "kind " << kind << ", partitions " << p << " and " << p + 1;
    }
}

// The steps of a build that place nothing new: re-parenting, reshaped fences, a pad waiting switched off,
// cubes let fall, groups parked and the air wall moved.
TEST(LaterLayouts, StepsBesidesPlacing) {
    Levels world;
    LevelObjectManager& m = *world.manager;
    const auto near = [](engine::Vec3 got, engine::Vec3 want) { return glm::length(got - want) < 1e-3f; };

    world.Generate(14);  // the first two bridges turn with carrier 0
    engine::Transform& turntable = *m.dynamicObjectTransfrom.at(0);
    EXPECT_EQ(m.lightBridgeGroupTransfrom.at(0)->parent(), &turntable);
    EXPECT_EQ(m.lightBridgeGroupTransfrom.at(1)->parent(), &turntable);
    EXPECT_TRUE(near(m.lightBridgeGroupTransfrom.at(0)->localPosition(), {0, 0, -7.425f}));
    EXPECT_TRUE(near(m.lightBridgeGroupTransfrom.at(1)->localPosition(), {-5.3f, 0, 0}));
    auto* left = LevelObjectManager::GetCollider(m.lightBridgeGroupTransfrom.at(1)->object(), 2);
    ASSERT_NE(left, nullptr);
    EXPECT_TRUE(near(left->size, {0.01f, 2.125f, 1.65f}));

    world.Generate(11);  // the middle bridge of the raised group has both side fences reshaped
    engine::Object& group = m.lightBridgeGroupTransfrom.at(0)->object();
    ASSERT_EQ(group.childCount(), 3u);
    auto* leftFence = LevelObjectManager::GetCollider(*group.child(1), 2);
    auto* rightFence = LevelObjectManager::GetCollider(*group.child(1), 4);
    ASSERT_TRUE(leftFence && rightFence);
    EXPECT_TRUE(near(leftFence->size, {0.01f, 1.6f, 1.65f}));
    EXPECT_TRUE(near(rightFence->center, {-1, 0, -0.25f}));
    EXPECT_TRUE(near(rightFence->size, {0.01f, 2.55f, 1.85f}));
    const auto airWall = [&] { return m.airWallTransform->position(); };
    world.Build(11, 2);
    EXPECT_TRUE(near(airWall(), {21, -10, 76}));
    world.Build(11, 3);
    EXPECT_TRUE(near(airWall(), {21, 0.75f, 76}));
    world.Build(11, 4);
    world.Build(11, 5);
    EXPECT_TRUE(near(airWall(), {21, -10, 76}));

    world.Generate(20);  // pad 4 waits on the puzzle switch
    for (std::size_t pad = 0; pad < m.teleportTransfrom.size(); ++pad)
        EXPECT_EQ(m.teleportTransfrom[pad]->object().activeSelf(), pad != 4) << pad;

    world.Generate(25);  // each build lets its own partition's cubes fall, and no others
    const auto falls = [&](std::size_t cube) {
        return m.iceCubeTransfrom.at(cube)->object().Get<engine::physics::Body>().useGravity;
    };
    EXPECT_FALSE(falls(0));
    world.Build(25, 2);
    EXPECT_TRUE(falls(0) && falls(3));
    EXPECT_FALSE(falls(4));
    world.Build(25, 3);
    world.Build(25, 4);
    EXPECT_TRUE(falls(4) && falls(9));

    world.Generate(23);  // empty group 0 is parked once she is past it; the air wall goes behind the start
    for (int p = 2; p <= 4; ++p) world.Build(23, p);
    EXPECT_TRUE(near(airWall(), {21, 0.75f, -55}));
    for (int p = 5; p <= 8; ++p) world.Build(23, p);
    EXPECT_TRUE(near(m.emptyGroupTransfrom.at(0)->position(), world.attributes->invisiblePosition));
    EXPECT_TRUE(near(airWall(), {36, 0.75f, 244}));
    world.Build(23, 9);
    EXPECT_TRUE(near(airWall(), world.attributes->invisiblePosition));
}

// A level again from scratch, as on a restart, puts every carrier where it put it the first time.
TEST(LaterLayouts, ARestartGivesTheSameIndices) {
    Levels world;
    for (int id : {17, 28}) {
        SCOPED_TRACE(id);
        std::vector<engine::Vec3> first;
        world.PlayThrough(id);
        for (auto& carrier : world.manager->dynamicObjectTransfrom) first.push_back(carrier->position());
        world.PlayThrough(id);
        ASSERT_EQ(world.manager->dynamicObjectTransfrom.size(), first.size());
        for (std::size_t i = 0; i < first.size(); ++i)
            EXPECT_EQ(world.manager->dynamicObjectTransfrom[i]->position(), first[i]) << i;
    }
}

// Each component answers only for its own ten levels.
TEST(LaterLayouts, AnIdOfAnotherSetPlacesNothing) {
    Levels world;
    world.Generate(12);
    LevelObjectManager& m = *world.manager;
    const std::size_t partitions = m.partitionTransform.size(), pads = m.teleportTransfrom.size();
    for (int id : {0, 10, 21}) world.two->GenerateLevelObjects(id);
    for (int id : {0, 20, 31}) world.three->GenerateLevelObjects(id);
    EXPECT_EQ(m.partitionTransform.size(), partitions);
    EXPECT_EQ(m.teleportTransfrom.size(), pads);
    EXPECT_EQ(m.dynamicObjectTransfrom.size(), 5u);

    EXPECT_EQ(layouts::IntrospectionSetup(1)->timeLimit, 150);
    EXPECT_EQ(layouts::IntrospectionSetup(15)->stars.three, 16);
    EXPECT_EQ(layouts::IntrospectionSetup(28)->stars.two, layouts::IntrospectionSetup(21)->stars.two);
    EXPECT_EQ(layouts::IntrospectionSetup(30)->timeLimit, 450);
    EXPECT_EQ(layouts::IntrospectionSetup(0), nullptr);
    EXPECT_EQ(layouts::IntrospectionSetup(31), nullptr);
}

}  // namespace
}  // namespace game
