// How the formations move once in view: the snaps at their bounds, the pulses and swings, and the tests
// of the flyer's distance that start them.

#include <gtest/gtest.h>

#include "FlyingFixture.h"

namespace {

using engine::Vec3;
using fixture::FlyingWorld;

// Shared setup for the movement tests. Make has to come first, as it sets the index the other
// helpers use. Move calls the formation's movement function directly, so the course doesn't scroll
// and positions change by the formation's own motion alone.
struct Moving : ::testing::Test {
    FlyingWorld w;
    int index = 0;
    game::NegativeEnergyAIObject& record() { return w.course->negativeEnergyAIObjectList[index]; }
    engine::Transform& sub(int i) { return *record().subTransform[i]; }
    void Make(int type) { index = w.Formation(type); }
    void Move(int frames = 1) {
        for (int i = 0; i < frames; ++i) record().energyMovement(index);
    }
    /// The flyer this far in front of the formation's origin.
    void FlyerAt(float distance) {
        // Keeps the formation's x and y, so the distance lies purely along z.
        w.character->transform().SetPosition(record().transform->position() - Vec3{0, 0, distance});
    }
};

TEST_F(Moving, TheSwappingColumnsTurnOverInOneFrameOnceTheLeaderPassesTheSide) {
    Make(10);
    int frames = 0;
    // Flag 0 marks the turn. The frame limit ends the loop if it never comes, and the assertion
    // after it reports that.
    while (!record().booleanAttribute[0] && frames < 200) {
        Move();
        ++frames;
    }
    ASSERT_TRUE(record().booleanAttribute[0]);
    // The frame of the snap: the whole left column stands at +5, the right one at -5, arrived or not.
    EXPECT_FLOAT_EQ(sub(1).localPosition().x, 5);
    EXPECT_FLOAT_EQ(sub(2).localPosition().x, 5);
    EXPECT_FLOAT_EQ(sub(4).localPosition().x, -5);
    EXPECT_FLOAT_EQ(sub(5).localPosition().x, -5);
    EXPECT_LT(sub(0).localPosition().x, 5);  // already easing back
}

TEST_F(Moving, ThePentagonSnapsToRadiusThreeThenBreathesOutToSixInSixTenthsOfASecond) {
    Make(12);
    Move();
    // The first frame already stands at exactly 3 before any outward motion is added.
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(glm::length(sub(i).localPosition()), 3, 1e-4f);
    EXPECT_TRUE(record().booleanAttribute[0]);
    int frames = 0;
    while (record().booleanAttribute[0] && frames < 100) {
        Move();
        ++frames;
    }
    // From 3 to 6 in 0.6 s is 5 units a second. Two frames of tolerance cover the step size at
    // either end.
    EXPECT_NEAR(frames * w.world.dt(), 0.6f, 2 * w.world.dt());
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(glm::length(sub(i).localPosition()), 6, 1e-4f);
}

TEST_F(Moving, ThePendulumSwingsFirstTowardMinusFiftyAndTurnsAtItsBounds) {
    Make(14);
    Move(3);
    // Euler angles read from 0 to 360 here, so a swing to -10 shows as 350.
    EXPECT_GT(record().transform->localEuler().z, 300);
    int frames = 0;
    while (!record().booleanAttribute[0] && frames < 300) {
        Move();
        ++frames;
    }
    ASSERT_TRUE(record().booleanAttribute[0]);
    Move(3);
    const float z = record().transform->localEuler().z;
    // The bound of -50 reads as 310, so on the way back the angle lies above that, or is a small
    // positive one once past 0.
    EXPECT_TRUE(z > 310 || z < 50) << z;  // swinging back through 0
}

TEST_F(Moving, TheWheelBouncesOffItsSidesAndRidesASine) {
    Make(5);
    // Starts just beyond the side, so a single frame has to snap the wheel to -5, set the flag and
    // move it inward at 4 a second.
    record().transform->SetLocalPosition({-5.01f, 0, 50});
    Move();
    EXPECT_TRUE(record().booleanAttribute[0]);
    const Vec3 p = record().transform->localPosition();
    EXPECT_NEAR(p.x, -5 + 4 * w.world.dt(), 1e-4f);
    // The height follows the new x: at 30 frames a second x is about -4.87 and y about 1.98.
    EXPECT_NEAR(p.y, 2 * std::sin(p.x), 1e-4f);
}

TEST_F(Moving, TheStreamingRowsWrapToTheFrontAtMinusForty) {
    Make(17);
    sub(0).SetLocalPosition({0, 0, -40.01f});
    // Exactly -40 wraps as well, so the bound is included.
    sub(1).SetLocalPosition({0, 0, -40});
    sub(2).SetLocalPosition({0, 0, -10});
    Move();
    EXPECT_EQ(sub(0).localPosition().z, 0);
    EXPECT_EQ(sub(1).localPosition().z, 0);
    EXPECT_NEAR(sub(2).localPosition().z, -10 - 5 * w.world.dt(), 1e-4f);
    // The height uses z from before this frame's move, -10, which gives about 0.82. Using the
    // moved z would give about 1.01.
    EXPECT_NEAR(sub(2).localPosition().y, 1.5f * std::sin(-10.0f), 1e-4f);
}

TEST_F(Moving, TheCrossBurstsWithTheFlyerNineAwayAndTurnsOnlyBeyond) {
    Make(3);
    FlyerAt(9.01f);
    Move();
    EXPECT_EQ(sub(1).localPosition(), Vec3(-3, 0, 0));
    EXPECT_NE(record().transform->localRotation(), engine::Quat(1, 0, 0, 0));
    // At exactly 9 the burst starts and the turning stops: the arms move out by 45 a second, 1.5
    // in a frame of 1/30 s, and the rotation stays as it was.
    FlyerAt(9);
    const engine::Quat turned = record().transform->localRotation();
    Move();
    EXPECT_NEAR(sub(1).localPosition().x, -3 - 45 * w.world.dt(), 1e-4f);
    EXPECT_NEAR(sub(4).localPosition().y, 3 + 45 * w.world.dt(), 1e-4f);
    EXPECT_EQ(record().transform->localRotation(), turned);
}

TEST_F(Moving, TheClumpWaitsForTheFlyerWithinFortyThenKeepsGoing) {
    Make(20);
    FlyerAt(40.5f);
    Move(5);
    EXPECT_EQ(sub(0).localPosition(), Vec3(0));
    FlyerAt(39);
    Move();
    // The distance only starts the motion; moving the flyer away again must not stop it.
    FlyerAt(100);
    Move(10);
    // One frame at 39 plus ten at 100 make 11, so z is -15 * 11 / 30 = -5.5, already past the
    // split at -3.
    EXPECT_NEAR(sub(0).localPosition().z, -15 * 11 * w.world.dt(), 1e-3f);
    // Past z -3 the clump splits: the two halves part 10 degrees either side.
    EXPECT_LT(sub(1).localPosition().x, 0);
    EXPECT_GT(sub(2).localPosition().x, 0);
}

TEST_F(Moving, TheCrossingBlocksStartOnlyWithinElevenAndThenCarryOn) {
    Make(8);
    FlyerAt(11.5f);
    Move(3);
    EXPECT_EQ(sub(0).localPosition(), Vec3(-1, 0, 0));
    FlyerAt(10);
    Move();
    FlyerAt(100);
    Move(60);
    // Sixty more frames are enough for the blocks to cross and settle near 4 and -4, though the
    // flyer is far outside the range of 11.
    EXPECT_NEAR(sub(0).localPosition().x, 4, 1e-2f);
    EXPECT_NEAR(sub(1).localPosition().x, -4, 1e-2f);
}

}  // namespace
