/*
 * Runs the character's scripted walks through mirrors and over the bridge by setting
 * transitionStates by hand and stepping the world until it reads NoTransition. Each test then
 * checks where the walk left her or the mirror, and what it handed on: a delayed call still
 * pending, or a new camera mode. The frame limits keep a walk that never ends from hanging a test.
 */
#include "game/core/Transitions.h"

#include <gtest/gtest.h>

#include "CharacterFixture.h"

namespace {

using game::TransitionState;

struct MirrorWalk : ::testing::Test {
    fixture::CharacterWorld w;
    engine::Transform& she() { return w.character->transform(); }
    void SetUp() override {
        w.Start();
        w.Step();
    }
};

TEST_F(MirrorWalk, WalkInEndsOnceShrunkAndAsksForTheWhiteASecondLater) {
    w.transitions->transitionStates = TransitionState::WalkIntoIntrospection;
    int frames = 0;
    float before = 1, last = 1;  // her scale in the last two frames of the walk
    while (w.transitions->transitionStates != TransitionState::NoTransition && frames < 200) {
        // Both scales are read before the step, so last is her size at the start of the final
        // frame. That frame sees a scale of 0.1 or less and ends the walk without shrinking her
        // again.
        before = last;
        last = she().localScale().x;
        w.Step();
        ++frames;
    }
    EXPECT_GT(before, 0.1f);
    EXPECT_LE(last, 0.1f);
    EXPECT_EQ(she().localScale().x, last);  // the last frame shrinks her no further
    EXPECT_TRUE(w.transitions->Pending(&game::Transitions::LateShowWhitePanel));
}

TEST_F(MirrorWalk, EmergeLandsExactlyAtFullSizeOnTheFloorInFrontOfTheMirror) {
    she().SetLocalScale({0, 0, 0});
    she().SetPosition({96.9f, 0.4f, 93.8f});
    w.transitions->transitionStates = TransitionState::BackFromIllusion;
    for (int i = 0; i < 120 && w.transitions->transitionStates != TransitionState::NoTransition; ++i)
        w.Step();
    // The loop also stops after 120 frames, so this check tells a finished walk from one that ran
    // out of time.
    EXPECT_EQ(w.transitions->transitionStates, TransitionState::NoTransition);
    EXPECT_EQ(she().localScale(), engine::Vec3(1));
    EXPECT_EQ(she().position().y, 0.0f);
    // Two units out, against the mirror's forward axis.
    const engine::Vec3 m = fixture::kMirrorPositions[1];
    EXPECT_LT(she().position().z, m.z - 1.5f);
    EXPECT_TRUE(w.transitions->Pending(&game::Transitions::LateShowMainLayer));
}

TEST_F(MirrorWalk, SinkingMirrorStopsAUnitAboveItsTargetAndHides) {
    engine::Transform& mirror = *w.registry->mirrors[0].transform;
    // Starting almost full grown lets a single step finish the emerging and pass on to the sinking
    // mirror.
    she().SetLocalScale({0.95f, 0.95f, 0.95f});
    w.transitions->transitionStates = TransitionState::EmergeInIntrospection;
    w.Step();
    EXPECT_EQ(w.transitions->transitionStates, TransitionState::IntrospectionMirrorSinking);
    w.Step(150);
    EXPECT_EQ(w.transitions->transitionStates, TransitionState::NoTransition);
    EXPECT_FALSE(mirror.object().activeSelf());
    const float gap = glm::distance(mirror.position(), w.transitions->mirrorTargetPosition);
    EXPECT_LE(gap, 1.0f);
    // The lower bound shows that the mirror halts on coming within one unit and is not moved on to
    // the target itself.
    EXPECT_GT(gap, 0.9f);
}

TEST_F(MirrorWalk, BridgeWalkGoesAlongPlusZToTheWings) {
    w.agent->SetEnabled(false);  // the flying world has no ground to hold her to
    she().SetPosition({100, 500, 6});
    w.transitions->transitionStates = TransitionState::WalkToWings;
    w.Step(60);
    EXPECT_EQ(w.transitions->transitionStates, TransitionState::NoTransition);
    // From z 6 she has 4.75 units to cover within 60 frames.
    EXPECT_GE(she().localPosition().z, 10.75f);
    EXPECT_NEAR(she().position().x, 100.0f, 1e-4f);
    EXPECT_EQ(w.attributes->cameraMode, game::CameraMode::TakeOff);
}

TEST_F(MirrorWalk, BridgeWalkGoesStraightAlongTheBridgeWhereverTheOpeningTurnLeftHer) {
    w.agent->SetEnabled(false);
    // The opening turn ends anywhere at or below 50 degrees of yaw.
    for (const float yaw : {50.0f, 30.0f, 0.0f}) {
        SCOPED_TRACE(yaw);
        she().SetPosition({100, 500, 6});
        she().SetEuler({0, yaw, 0});
        // The world is shared by all three yaws and the previous walk left the camera at TakeOff,
        // so without this reset the last check could pass on a stale value.
        w.attributes->cameraMode = game::CameraMode::BridgeWalk;
        w.transitions->transitionStates = TransitionState::WalkToWings;
        w.Step(60);
        EXPECT_EQ(w.transitions->transitionStates, TransitionState::NoTransition);
        // Walking where she faces at 50 degrees would carry her about 5.7 units sideways over the
        // 4.75 forward, so a steady x shows that her yaw does not steer the walk.
        EXPECT_NEAR(she().position().x, 100.0f, 1e-3f);
        EXPECT_EQ(w.attributes->cameraMode, game::CameraMode::TakeOff);
    }
}

}  // namespace
