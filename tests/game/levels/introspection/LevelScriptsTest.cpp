// The level scripts of levels 1-10 on their own levels, built by their layouts: stars, pads, switch
// reactions, movers, the puzzle's reward, the streaming of partitions, signs and light spots.

#include <gtest/gtest.h>

#include "ScriptFixture.h"
#include "engine/physics/Colliders.h"
#include "game/levels/framework/Switches.h"

namespace {

using namespace game::behaviours;
using engine::Vec3;

std::vector<int> Requests(int c, std::array<float, 3> scales) {
    // Level 1's thresholds: 5, 11, 17.
    const StarRequests r = EvaluateStars(c, 5, 11, 17, scales);
    return {r.ids.begin(), r.ids.begin() + r.count};
}

TEST(LevelStars, FollowTheCountStrictlyAndShowWhatAJumpOntoAThresholdHasPassed) {
    constexpr std::array<float, 3> none{0, 0, 0}, one{1, 0, 0}, two{1, 1, 0}, all{1, 1, 1};
    struct Case {
        int c;
        std::array<float, 3> scales;
        std::vector<int> want;
    } cases[] = {
        {4, all, {4, 5, 6}},  // below one: everything shown goes
        {4, none, {}},        // already hidden: no repeated request
        {5, none, {}},        // equal to one: not yet
        {5, one, {}},         // falling back onto one keeps star 1
        {6, none, {1}},
        {6, two, {5}},
        {12, one, {2}},
        {16, all, {6}},  // falling from above three: star 3 only
        {18, none, {1, 2, 3}},
        {18, {0.5f, 1, 1}, {1}},  // still growing: asked again
        // A +3 or +10 landing exactly on a threshold has passed the ones below it.
        {11, none, {1}},
        {17, none, {1, 2}},
        {17, one, {2}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.c);
        EXPECT_EQ(Requests(k.c, k.scales), k.want);
    }
}

struct Level : ::testing::Test, fixture::ScriptWorld {};

TEST_F(Level, APadInReachFliesHerOnceAndTheFirstPadOfAChainWins) {
    Play(1);
    Put(Listed(manager->teleportTransfrom, 0).position() + Vec3{0.5f, -1, 0});
    Tick();
    ASSERT_TRUE(teleport->startTeleport);
    EXPECT_EQ(teleport->targetDestination, Vec3(21, 0, 46));
    // Still in reach while the flight begins: the same target again changes nothing.
    const float started = teleport->countingTime;
    Step(3);
    Tick();
    EXPECT_EQ(teleport->countingTime, started);
    teleport->FinishTeleport();

    // Pads of a partition that is not in place do nothing, even with her standing on the spot.
    Put({33, 0, 49});  // pad 1's spot; partition 2 is 500 below
    Tick();
    EXPECT_FALSE(teleport->startTeleport);
}

TEST_F(Level, AFlightPastTheNextPadOfItsChainTurnsToThatPadsTarget) {
    Play(1);
    for (int p : {2, 3}) layout->BuildPartition(p);
    Put({45, 0, 76});  // pad 3
    Tick();
    ASSERT_EQ(teleport->targetDestination, Vec3(49, 0, 81));
    bool turned = false;
    for (int i = 0; i < 120 && !turned; ++i) {
        Tick();
        turned = teleport->targetDestination == Vec3(44, 0, 85);
    }
    EXPECT_TRUE(turned);
}

TEST_F(Level, TheRideOfLevelThreeCarriesHerAcrossAndLetsHerOffAtTheFarEnd) {
    Play(3);
    for (int p = 2; p <= 5; ++p) layout->BuildPartition(p);
    engine::Transform& bridge = Listed(manager->lightBridgeGroupTransfrom, 2);
    game::SimpleSwitch& ride = *manager->simpleSwitchScript.at(2);
    Put(bridge.position() + Vec3{0, 0.3f, 0});
    ride.triggered = true;
    Tick();
    EXPECT_EQ(character->transform().parent(), &bridge);  // (the switch takes her touch again at once)
    const Vec3 waiting = bridge.position();
    Tick(5);
    EXPECT_EQ(bridge.position(), waiting);  // nothing moves before the switch has gone off

    ride.switchState = true;
    Tick(300);
    EXPECT_EQ(bridge.position(), Vec3(68.72f, 2.75f, 133));
    EXPECT_EQ(character->transform().parent(), nullptr);
    EXPECT_FALSE(ride.switchState);
    auto* back = game::LevelObjectManager::GetCollider(bridge.object(), kBackFence);
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->enabled());
}

TEST_F(Level, ASwitchReactionWaitsForItsPartition) {
    Play(1);
    layout->BuildPartition(2);
    manager->simpleSwitchScript.at(0)->switchState = true;
    const Vec3 lowered = Listed(manager->lightBridgeGroupTransfrom, 0).localPosition();
    Tick(10);
    EXPECT_EQ(Listed(manager->lightBridgeGroupTransfrom, 0).localPosition(), lowered);
    layout->BuildPartition(3);
    Tick(90);
    EXPECT_NEAR(glm::distance(Listed(manager->lightBridgeGroupTransfrom, 0).position(), Vec3(61, 2.75f, 64)),
                0, 0.01f);
}

TEST_F(Level, AShuttleTurnsOnlyOnceStrictlyPastABoundAndIsPutBackOnIt) {
    Play(7);
    engine::Transform& block = Listed(manager->dynamicObjectTransfrom, 0);
    auto& flags = manager->dynamicObjectBooleanAttribute;
    block.SetLocalPosition({23, 1, 36});
    Tick();
    EXPECT_FALSE(flags[0]);  // on the bound: still heading for 23.1
    EXPECT_GT(block.localPosition().x, 23);
    Tick();
    EXPECT_TRUE(flags[0]);
    EXPECT_LT(block.localPosition().x, 23);  // put on 23, then a step toward 12.9
}

TEST_F(Level, TrianglesWaitForTheirLeaderAtACornerThenGoRound) {
    Play(9);
    for (int p = 2; p <= 4; ++p) layout->BuildPartition(p);
    engine::Transform& leader = Listed(manager->dynamicObjectTransfrom, 12);
    engine::Transform& last = Listed(manager->dynamicObjectTransfrom, 14);
    leader.SetLocalPosition({30, 8, 124});
    const Vec3 still = last.localPosition();
    Tick(3);
    EXPECT_EQ(last.localPosition(), still);
    leader.SetLocalPosition({18.01f, 8, 124});  // at the second corner
    Tick();
    EXPECT_TRUE(manager->dynamicObjectBooleanAttribute[3]);
    EXPECT_LT(glm::distance(last.localPosition(), Vec3(24, 8, 124)),
              0.5f);  // snapped to the first, moving on
}

TEST_F(Level, TheSwingOfLevelTenSetsOffForTheFarEndAtOnce) {
    Play(10);
    engine::Transform& swing = Listed(manager->dynamicObjectTransfrom, 11);
    swing.SetRotation(engine::FromEuler(0, 0, 0));
    Tick();
    EXPECT_TRUE(manager->dynamicObjectBooleanAttribute[1]);
    const float yaw = engine::ToEuler(swing.rotation()).y;
    EXPECT_GT(std::min(yaw, 360 - yaw), 1);  // left the near end, whichever way round
    // It gets to the far end and turns back there.
    int frames = 0;
    while (manager->dynamicObjectBooleanAttribute[1] && frames < 300) Tick(), ++frames;
    EXPECT_LT(frames, 300);
    EXPECT_NEAR(engine::ToEuler(swing.rotation()).y, 180, 6);  // put on it, then one step back
}

TEST_F(Level, ThePuzzleIsLaidOutAtTheSwitchAndItsRewardTakenOverOnceSheIsFree) {
    Play(10);
    attributes->characterActionLocked = true;
    Tick();
    EXPECT_EQ(figuresLaidOut, std::vector<int>{10});
    unlockSuccess = true;
    Tick();
    EXPECT_FALSE(manager->puzzleSwitchBooleanAttributes[0]);  // the panel is still closing
    attributes->characterActionLocked = false;
    Tick();
    EXPECT_TRUE(manager->puzzleSwitchBooleanAttributes[0]);
    EXPECT_FALSE(unlockSuccess);
    EXPECT_FALSE(Listed(manager->teleportTransfrom, 14).object().activeSelf());

    Tick(200);
    engine::Transform& bridge = Listed(manager->lightBridgeGroupTransfrom, 1);
    EXPECT_EQ(bridge.position(), Vec3(21.4f, 60, 93));
    for (int pad = 14; pad <= 20; ++pad)
        EXPECT_TRUE(Listed(manager->teleportTransfrom, pad).object().activeSelf());
    auto* back =
        game::LevelObjectManager::GetCollider(Listed(manager->lightBridgeGroupTransfrom, 0).object(), 3);
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->enabled());
    EXPECT_FALSE(manager->puzzleSwitchBooleanAttributes[0]);
}

TEST_F(Level, HiddenPadsStaySilentUntilThePuzzleShowsThem) {
    Play(10);
    Put(Listed(manager->teleportTransfrom, 11).position() + Vec3{0, -1, 0});
    Tick();
    EXPECT_FALSE(teleport->startTeleport);
    Listed(manager->teleportTransfrom, 14).object().SetActive(true);
    Tick();
    EXPECT_TRUE(teleport->startTeleport);
    EXPECT_EQ(teleport->targetDestination, Vec3(40, 47, 96));
}

TEST_F(Level, ACheckpointBuildsItsPartitionOnceAndNeverBringsAParkedOneBack) {
    Play(1);
    Put({21, 0, 48});  // checkpoint 0 and 1 are apart: only partition 2
    Tick(3);
    EXPECT_EQ(builds, std::vector<int>{2});
    EXPECT_FALSE(Built(0));
    Put({57, 0, 51});
    Tick();
    Put({46, 0, 74});
    Tick();
    EXPECT_EQ(builds, (std::vector<int>{2, 3, 4}));
    Put({21, 0, 48});  // back at the first checkpoint: partition 2 is parked for good
    Tick();
    EXPECT_EQ(builds, (std::vector<int>{2, 3, 4}));
}

TEST_F(Level, ACheckpointSheWentRoundIsBuiltBeforeTheNextOne) {
    // Level 4: her pad over the narrows lands on checkpoint 3 while partition 4 was never built. The
    // partitions must come in in order, or partition 5's carriers take other indices.
    Play(4);
    layout->BuildPartition(2);
    layout->BuildPartition(3);
    Put({11.5f, 0, 151.5f});
    Tick();
    EXPECT_EQ(builds, (std::vector<int>{4, 5}));
    EXPECT_TRUE(Built(4) && Built(5));
    ASSERT_GE(manager->dynamicObjectTransfrom.size(), 2u);
    EXPECT_EQ(Listed(manager->dynamicObjectTransfrom, 0).position().z, 177);  // partition 5's first carrier
}

TEST_F(Level, WideFloorsHaveCheckpointsAsWideAsTheyAre) {
    // Level 5: partition 3's floor runs between fences at x 35 and 45; by the fence she is 4.65 from the
    // checkpoint at x 40, and the pad at its end flies her onto partition 4's deck.
    struct Case {
        int level, built;
        Vec3 at;
        int wantBuilt;
    } cases[] = {
        {5, 3, {35.4f, 0, 140}, 4},
        {5, 4, {44.6f, 7, 171}, 5},
        {4, 3, {7.4f, 0, 151.5f}, 4},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.wantBuilt);
        Play(k.level);
        for (int p = 2; p <= k.built; ++p) layout->BuildPartition(p);
        Put(k.at);
        Tick();
        EXPECT_TRUE(Built(k.wantBuilt));
    }
}

TEST_F(Level, SignsRiseOnceTheirPartitionIsInAndSheHasComeNear) {
    Play(4);
    engine::Transform& sign = Listed(manager->directionSignTransfrom, 0);
    // On the raised bridge, within 3.5 of the sign's spot, but partition 2 is not in place yet.
    Put({21, 2.75f, 109});
    Tick();
    EXPECT_FALSE(manager->directionSignBooleanAttributes[0]);
    layout->BuildPartition(2);
    Put({21, 2.75f, 109});
    Tick();
    EXPECT_TRUE(manager->directionSignBooleanAttributes[0]);
    Put({21, 0, 60});  // walking away does not stop it
    Tick(150);
    EXPECT_NEAR(sign.position().y, 3.75f, 0.01f);
    EXPECT_FALSE(manager->directionSignBooleanAttributes[1]);

    Put({21, 0.5f, 103});  // the dark stretch past the bridge
    Tick();
    EXPECT_EQ(canvas->changingLightIntensity, 2);
}

}  // namespace
