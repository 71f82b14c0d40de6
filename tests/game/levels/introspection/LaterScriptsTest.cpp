// The scripts of levels 11-30 against what their layouts build: rows that find their objects, and the
// rides, lifts and movers that only these levels have, run frame by frame on the real level.

#include <gtest/gtest.h>

#include "LaterScriptFixture.h"

namespace {

using namespace game::behaviours;
using engine::Vec3;
using fixture::LaterLevel;

// Each gate is checked with only the partitions up to its own in place, so a row that names an
// object of a later partition fails here even though the finished level would have it.
TEST_F(LaterLevel, EveryRowFindsItsObjectWhenItsGateOpens) {
    for (int id = 11; id <= 30; ++id) {
        SCOPED_TRACE(id);
        Play(id);
        const int partitions = static_cast<int>(manager->partitionTransform.size());
        // Streaming has work only beyond partitions 0 and 1: five partitions give a last one of 4,
        // while two give 0.
        EXPECT_EQ(Script().shared.streaming.lastPartition, partitions > 2 ? partitions - 1 : 0);
        // Rows without a gate run from the first frame, so they must find their objects before any
        // further partition is built.
        CheckGate(Always());
        for (int p = 0; p < partitions; ++p) {
            if (p >= 2) Build(p);
            CheckGate(Built(p));
            CheckGate(BuiltNoFlight(p));
        }
    }
}

// Counts how often each pad turns up in the chains. A pad left out counts 0 and one listed twice
// counts 2; either makes the number of ones smaller than the number of pads. A hop beyond the list
// is skipped here and is CheckGate's to report.
TEST_F(LaterLevel, EveryPadOfALevelIsInExactlyOneChain) {
    for (int id = 11; id <= 30; ++id) {
        SCOPED_TRACE(id);
        Play(id);
        std::vector<int> seen(manager->teleportTransfrom.size(), 0);
        for (const PadBlock& block : Script().shared.pads)
            for (const PadHop& hop : block.chain)
                if (Has(seen, hop.pad)) ++seen[static_cast<std::size_t>(hop.pad)];
        EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), static_cast<long>(seen.size()));
    }
}

// The ride has two stages: her touch (triggered) brings the carrier to the bridge and makes her
// its child, and only switchState sets the bridge moving.
TEST_F(LaterLevel, ACarrierRideTakesHerWithTheBridgeAndLetsHerOffAtItsEnd) {
    Play(11);
    BuildUpTo(3);
    engine::Transform& group = Listed(manager->lightBridgeGroupTransfrom, 1);
    engine::Transform& carrier = Listed(manager->dynamicObjectTransfrom, 5);
    Put(group.position() + Vec3{0, 0.3f, 0});
    Switch(2).triggered = true;
    Tick();
    EXPECT_EQ(carrier.position(), group.position());
    EXPECT_EQ(character->transform().parent(), &carrier);  // (the switch takes her touch again at once)

    Switch(2).switchState = true;
    Tick(10);
    EXPECT_EQ(carrier.position(), group.position());  // the carrier follows the bridge
    // Far more frames than the ride takes, so the bridge is at rest and its position can be
    // compared exactly.
    Tick(300);
    EXPECT_EQ(group.position(), Vec3(21, 12, 144));
    EXPECT_EQ(character->transform().parent(), nullptr);
    EXPECT_FALSE(Switch(2).switchState);
    // With the back fence off she can walk from the bridge at the far end.
    EXPECT_FALSE(game::LevelObjectManager::GetCollider(group.object(), kBackFence)->enabled());
}

TEST_F(LaterLevel, ALiftTakesHerOnInItsStretchAndLetsHerGoInTheNext) {
    Play(14);
    Build(2);
    engine::Transform& lift = Listed(manager->dynamicObjectTransfrom, 2);
    // Her height is taken from the lift, as it does not stay at one height.
    Put({21, lift.position().y + 0.5f, 114});
    Tick();
    EXPECT_EQ(character->transform().parent(), &lift);
    const float before = character->transform().position().y;
    Tick(10);
    EXPECT_NE(character->transform().position().y, before);  // she goes up and down with it
    Put({21, 1, 128});
    // Parented by hand, so that the null parent after the Tick comes from the script letting her
    // go and not from her never having boarded.
    character->SetParent(&lift.object());
    Tick();
    EXPECT_EQ(character->transform().parent(), nullptr);
}

TEST_F(LaterLevel, TheCascadeSendsEachBlockOnceTheOneBeforeHasPassed) {
    Play(15);
    const auto x = [&](int b) { return Listed(manager->dynamicObjectTransfrom, b).position().x; };
    const float secondAtStart = x(1);
    int frames = 0;
    // The second block must stay exactly where it is while the first is at x 17 or beyond. The
    // frame limit ends the loop if the first block never moves.
    while (x(0) >= 17 && frames++ < 300) {
        EXPECT_EQ(x(1), secondAtStart);
        Tick();
    }
    Tick(2);
    EXPECT_LT(x(1), secondAtStart);
    Tick(600);
    // All four arrived at 15 turn the phase: they head back for 18, the first one first.
    EXPECT_TRUE(manager->dynamicObjectBooleanAttribute[0]);
    EXPECT_GT(x(0), 15);
}

// At z 30.05 she is on the mark and at 30.2 she is past it; the third case stands on the mark but
// is still in flight, which must not arm it.
TEST_F(LaterLevel, ASeeSawArmsOnlyWhenSheHasLandedOnItsMark) {
    Play(17);
    struct Case {
        Vec3 at;
        bool flying, arms;
    };
    for (const Case c : {Case{{21, 7, 30.05f}, false, true}, Case{{21, 7, 30.2f}, false, false},
                         Case{{21, 7, 30.05f}, true, false}}) {
        // The first case sets the flag, so without this the later ones would start armed.
        manager->dynamicObjectBooleanAttribute[0] = false;
        Put(c.at);
        teleport->startTeleport = c.flying;
        Tick();
        EXPECT_EQ(manager->dynamicObjectBooleanAttribute[0], c.arms) << c.at.z;
    }
}

// The flag chooses the cap: set, she may stand at 9 under 9.1; cleared, she is held at 7.1.
TEST_F(LaterLevel, ThePadsOfTheUpperFloorSayWhichHeightCapHolds) {
    Play(26);
    BuildUpTo(3);
    auto flag = [&] { return manager->dynamicObjectBooleanAttribute[0]; };
    Put(Listed(manager->teleportTransfrom, 9).position());
    Tick();
    EXPECT_TRUE(flag());
    EXPECT_TRUE(teleport->startTeleport);
    Tick(200);  // the flight ends at (32, 9, 124): the cap is 9.1 up there
    EXPECT_NEAR(character->transform().position().y, 9, 0.2f);
    // Cleared by hand to put her back under the lower cap, which pulls her from 7.5 down to 7.1.
    manager->dynamicObjectBooleanAttribute[0] = false;
    Put({21, 7.5f, 127});  // between the floors, back on the lower one
    Tick();
    EXPECT_NEAR(character->transform().position().y, 7.1f, 0.05f);
}

TEST_F(LaterLevel, ALegOfLevel13EasesOutThenCoastsInAtTwoUnitsASecond) {
    Play(13);
    Build(2);
    engine::Transform& group = Listed(manager->lightBridgeGroupTransfrom, 0);
    Put(group.position() + Vec3{0, 0.3f, 0});
    Switch(1).triggered = true;
    Tick();
    Switch(1).switchState = true;
    float z = group.position().z;
    int frames = 0;
    // Runs through the eased part, which ends once the bridge is past z 111; the limit keeps a
    // bridge that stands still from hanging the test.
    while (z <= 111 && frames++ < 600) {
        Tick();
        z = group.position().z;
    }
    // The speed measured next means nothing unless the coasting part was reached, so the test
    // stops here otherwise.
    ASSERT_GT(z, 111);
    const float coasting = z;
    Tick(15);
    // Distance is speed times frames times step: with a step of 0.02 seconds, 2 * 15 * 0.02 is 0.6
    // units.
    EXPECT_NEAR(group.position().z - coasting, 2 * 15 * world.dt(), 0.01f);
    Tick(120);
    EXPECT_EQ(group.position(), Vec3(21, 7, 116));
    EXPECT_NE(character->transform().parent(), nullptr);  // she stays on the carrier between legs
}

// Both edges are tried, 10 and 31 as well as 11 and 30. The fixture's Script() dereferences this
// result unchecked, so it relies on every level from 11 to 30 having one.
TEST_F(LaterLevel, OnlyLevelsElevenToThirtyHaveLaterRows) {
    for (int id : {0, 1, 10, 31}) EXPECT_EQ(game::scripts::LaterLevelScript(id), nullptr);
    for (int id = 11; id <= 30; ++id) EXPECT_NE(game::scripts::LaterLevelScript(id), nullptr);
}

}  // namespace
