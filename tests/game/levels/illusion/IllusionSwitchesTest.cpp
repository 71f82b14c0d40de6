// The mirror world's switch reactions, run on the real layouts with the switches' fields set by hand (the
// switches themselves do not step here): chains that hand one object on, two-way reactions, a bar that
// turns into a sweeper once in place, plates flipped once a visit, a post that waits for the one before
// it, and a ride that brings out the next switch.

#include <gtest/gtest.h>

#include "MirrorScriptFixture.h"
#include "engine/math/Math.h"
#include "game/levels/framework/Switches.h"

namespace {

using namespace game::behaviours;

struct IllusionSwitches : ::testing::Test, fixture::MirrorScriptWorld {
    game::SimpleSwitch& Simple(int i) { return *manager->simpleSwitchScript.at(static_cast<std::size_t>(i)); }
    game::AdvancedSwitch& Advanced(int i) {
        return *manager->advancedSwitchScript.at(static_cast<std::size_t>(i));
    }
    engine::Transform& Carrier(int i) { return Listed(manager->dynamicObjectTransfrom, i); }
    engine::Transform& Group(int i) { return Listed(manager->lightBridgeGroupTransfrom, i); }
    void React(int frames = 1) {
        for (int i = 0; i < frames; ++i) RunReactions(Frame(), Script().reactions);
    }
    static float Yaw(const engine::Transform& t) {
        return engine::WrapDegrees(engine::ToEuler(t.localRotation()).y);
    }
};

TEST_F(IllusionSwitches, AChainHandsItsObjectToTheLastSwitchPressed) {
    Play(15);
    Simple(1).switchState = true;
    React(15);
    const float partWay = Carrier(2).localPosition().z;
    EXPECT_GT(partWay, 65);
    EXPECT_LT(partWay, 74);
    // The next switch of the chain goes off before the bar has arrived: it resets the one before.
    Simple(2).switchState = true;
    React();
    EXPECT_FALSE(Simple(1).switchState);
    React(120);
    EXPECT_NEAR(Carrier(2).localPosition().z, 84, 0.01f);
    // The last one stretches the bar where it stands.
    Simple(3).switchState = true;
    React(120);
    EXPECT_FALSE(Simple(2).switchState);
    EXPECT_NEAR(Carrier(2).localPosition().z, 84, 0.01f);
    EXPECT_NEAR(Carrier(2).localScale().x, 4, 0.01f);
}

TEST_F(IllusionSwitches, AnAdvancedSwitchSendsItsObjectBackWhenTurnedOff) {
    Play(14);
    React(60);
    EXPECT_NEAR(Carrier(0).localPosition().x, 93, 1e-3f) << "off is where it was placed";
    Advanced(0).switchState = true;
    React(90);
    EXPECT_NEAR(Carrier(0).localPosition().x, 97, 0.01f);
    Advanced(0).switchState = false;
    React(90);
    EXPECT_NEAR(Carrier(0).localPosition().x, 93, 0.01f);
}

TEST_F(IllusionSwitches, ABarTurnsIntoASweeperOnlyOnceInPlace) {
    Play(14);
    Layout().BuildPartition(2);
    Simple(0).switchState = true;
    const float startYaw = Yaw(Carrier(2));
    int frames = 0;
    while (glm::distance(Carrier(2).localPosition(), engine::Vec3{92, 1, 108}) > 0.05f && frames < 300) {
        EXPECT_NEAR(Yaw(Carrier(2)), startYaw, 1e-3f);
        React();
        ++frames;
    }
    ASSERT_LT(frames, 300);
    const float stretched = Carrier(2).localScale().x;
    React(15);
    EXPECT_NEAR(engine::WrapDegrees(Yaw(Carrier(2)) - startYaw), 60, 1) << "120 degrees a second";
    EXPECT_FLOAT_EQ(Carrier(2).localScale().x, stretched);
}

TEST_F(IllusionSwitches, EachVisitToTheSwitchFlipsThePlatesOnce) {
    Play(19);
    const auto roll = [&](int i) {
        return engine::WrapDegrees(engine::ToEuler(Carrier(i).localRotation()).z);
    };
    EXPECT_NEAR(roll(3), 180, 0.01f);
    float highest = 0;
    // She arrives and stays: the spin runs and ends, the plate goes up, over and down once.
    Advanced(0).triggered = true;
    for (int f = 0; f < 150; ++f) {
        if (f == 40) Advanced(0).switchState = true;  // the spin ends with her still on it
        React();
        highest = std::max(highest, Carrier(3).localPosition().y);
    }
    EXPECT_GT(highest, 3.99f);
    EXPECT_NEAR(Carrier(3).localPosition().y, 0, 0.01f);
    EXPECT_NEAR(roll(3), 0, 0.01f);
    // She leaves and comes back: it flips back.
    Advanced(0).triggered = false;
    React();
    Advanced(0).triggered = true;
    for (int f = 0; f < 150; ++f) {
        if (f == 40) Advanced(0).switchState = false;
        React();
    }
    EXPECT_NEAR(Carrier(3).localPosition().y, 0, 0.01f);
    EXPECT_NEAR(roll(3), 180, 0.01f);
}

TEST_F(IllusionSwitches, TheSecondPostSinksOnlyWhileTheFirstIsBelowTheGround) {
    Play(19);
    for (int p = 2; p <= 3; ++p) Layout().BuildPartition(p);
    Simple(3).switchState = true;
    for (int f = 0; f < 150; ++f) {
        const float before = Carrier(7).localPosition().y;
        React();
        // The first post moves before the second is looked at, within the same frame.
        const bool firstBelow = Carrier(6).localPosition().y < 0;
        EXPECT_TRUE(firstBelow || Carrier(7).localPosition().y == before) << "frame " << f;
    }
    EXPECT_NEAR(Carrier(6).localPosition().y, -1.5f, 0.01f);
    EXPECT_NEAR(Carrier(7).localPosition().y, -1.5f, 0.05f);
}

TEST_F(IllusionSwitches, TheRideBringsOutTheSwitchThatTurnsHerTowardThePads) {
    Play(20);
    Layout().BuildPartition(2);
    EXPECT_FALSE(Simple(2).object().activeSelf());
    Put(Group(1).position() + engine::Vec3{0, 0.5f, 0});
    Simple(1).triggered = true;
    React();
    EXPECT_EQ(character->parent(), &Group(1).object());
    EXPECT_FALSE(Simple(1).triggered);
    Simple(1).switchState = true;
    React(200);
    EXPECT_FALSE(Simple(1).switchState);
    EXPECT_TRUE(Simple(2).object().activeSelf());
    EXPECT_NEAR(Group(1).localPosition().z, 167, 1e-3f);
    EXPECT_EQ(character->parent(), &Group(1).object()) << "she stays on the bridge";
    Simple(2).switchState = true;
    React(120);
    EXPECT_NEAR(Yaw(Group(1)), 45, 0.05f);
}

}  // namespace
