// Flying a course: the window that fills and parks formations and slots, the wind phases, the HUD stars,
// the flat battery and the finish.

#include <gtest/gtest.h>

#include "FlyingFixture.h"

namespace {

using engine::Vec3;
using fixture::FlyingWorld;

TEST(FlyingLoop, FormationsAreFilledThreeAtATimeAndParkedOnlyOnceFivePastTheFlyer) {
    FlyingWorld w;
    w.Build(1);
    w.TakeOff();
    w.Fly();
    auto& list = w.course->negativeEnergyAIObjectList;
    // One frame fills the whole window of three, and the fourth formation has to wait for one to
    // be parked.
    EXPECT_TRUE(list[0].filled && list[1].filled && list[2].filled);
    EXPECT_FALSE(list[3].filled);
    // Put the course so that the first formation lies 4.9, then 5.1, behind the flyer.
    auto& partition = *w.manager->partitionTransform[0];
    const float first = list[0].transform->localPosition().z;
    // The flyer is at z 50, and a formation's z is the partition's plus its own. One frame of
    // scrolling is added in advance because Fly moves the course, so after it the formation lies
    // at 45.1, just 4.9 behind.
    partition.SetLocalPosition({0, 0, 50 - 4.9f - first + w.flight->flyingSpeed * w.world.dt()});
    w.Fly();
    EXPECT_EQ(w.course->energyAIProgress, 0);
    w.Fly(2);
    // Two more frames carry it beyond 5, and the progress index moves on to the next formation.
    EXPECT_EQ(w.course->energyAIProgress, 1);
    EXPECT_TRUE(list[0].recycled);
    // Parked far below the world (the course has scrolled on by a frame since).
    EXPECT_NEAR(glm::distance(list[0].transform->position(), Vec3(-25000)), 0, 1);
    // The window has moved by one, so this frame reaches index 3.
    w.Fly();
    EXPECT_TRUE(list[3].filled);
}

TEST(FlyingLoop, ASlotBehindTheStartBeforeItWasFilledIsFilledAndParkedInOneFrame) {
    FlyingWorld w;
    w.Build(3);
    w.TakeOff();
    // Far enough back that the first slots are already behind the flyer before any frame has
    // filled them.
    w.manager->partitionTransform[0]->SetLocalPosition({0, 0, -1000});
    w.Fly();
    // Both flags must be set after the single frame: a slot is filled before it is parked, even
    // when it is already out of reach.
    EXPECT_TRUE(w.course->batteryObjectFilled[0]);
    EXPECT_TRUE(w.course->batteryObjectRecycled[0]);
    EXPECT_TRUE(w.course->positiveEnergyRecycled[0]);
    // Level 3 has seven batteries, so stopping at 4 comes from the window and not from the end of
    // the list.
    EXPECT_EQ(w.course->batteryProgress, 4);  // the window is four wide
}

TEST(FlyingLoop, WindPhasesComeWithTheFormationsPassedAndSetTheSpeed) {
    struct Case {
        int level, second, third;
    };
    for (const Case c : {Case{1, 10, 16}, Case{10, 4, 12}}) {
        FlyingWorld w;
        w.Build(c.level);
        w.TakeOff();
        // The logic is called directly and the progress set by hand, so the phases are tested
        // without flying past formations.
        w.loop->FlyingSystemLogic();
        EXPECT_EQ(w.course->flyingSystemLogicProgress, 1);
        EXPECT_FLOAT_EQ(w.wind->weakWindProbabilityUpperBound, 0.55f);
        EXPECT_EQ(w.flight->flyingSpeed, 10);
        // One formation short of the bound must keep the first phase: on level 1, 9 passed changes
        // nothing, 10 gives speed 12 and 16 gives 13.
        w.course->energyAIProgress = c.second - 1;
        w.loop->FlyingSystemLogic();
        EXPECT_EQ(w.course->flyingSystemLogicProgress, 1);
        w.course->energyAIProgress = c.second;
        w.loop->FlyingSystemLogic();
        EXPECT_EQ(w.flight->flyingSpeed, 12);
        EXPECT_EQ(w.flight->targetFlyingSpeed, 12);
        w.course->energyAIProgress = c.third;
        w.loop->FlyingSystemLogic();
        EXPECT_EQ(w.flight->flyingSpeed, 13);
        EXPECT_FLOAT_EQ(w.wind->mediumWindProbabilityUpperBound, 0.6f);
    }
}

TEST(FlyingLoop, StarsFollowTheCountAcrossTheThresholdsButNotOntoThem) {
    FlyingWorld w;
    w.Build(3);  // thresholds 4, 6, 10
    struct Case {
        int collected;
        std::vector<int> animations;
    };
    // Level 3 compares with 4, 6 and 10, strictly in both directions. A count of 4 shows nothing
    // and 5 shows star 1. With all stars up, 10 leaves the third alone, 9 hides it (6), and 3
    // hides all three.
    const Case cases[] = {{4, {}}, {5, {1}}, {11, {1, 2, 3}}, {10, {}}, {9, {6}}, {3, {4, 5, 6}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.collected);
        // The scale is what the HUD shows before the call: 0 for a hidden star, 1 for a visible
        // one. Case 11 starts from hidden stars, so it asks for the first one again.
        for (int k = 0; k < 3; ++k)
            w.hudStars[k]->transform().SetLocalScale(Vec3(k < 3 && c.collected == 10 ? 1 : 0));
        if (c.collected == 9 || c.collected == 3)
            for (auto* star : w.hudStars) star->transform().SetLocalScale(Vec3(1));
        auto& b = *w.backend;
        // The order gives the animation numbers: index 0 to 2 shows stars as 1 to 3, and index 3
        // to 5 hides them as 4 to 6.
        bool* flags[] = {&b.showFirstStar, &b.showSecondStar, &b.showThirdStar,
                         &b.hideFirstStar, &b.hideSecondStar, &b.hideThirdStar};
        // Requests from the previous case would otherwise be counted again.
        for (bool* f : flags) *f = false;
        b.collectedEnergyInThisLevel = c.collected;
        w.loop->LevelEvaluation();
        std::vector<int> asked;
        for (int k = 0; k < 6; ++k)
            if (*flags[k]) asked.push_back(k + 1);
        EXPECT_EQ(asked, c.animations);
    }
}

TEST(FlyingLoop, AFlatBatteryEndsTheAttemptOnceAsIfListWasChosen) {
    FlyingWorld w;
    w.Build(2);
    w.TakeOff();
    // Low enough to count as flat, so the next frame ends the attempt.
    w.flight->wingsBattery = 2.9f;
    w.Fly();
    EXPECT_TRUE(w.flight->noBattery);
    EXPECT_TRUE(w.attributes->timePaused);
    EXPECT_EQ(w.backend->pausePanelButtonId, game::PauseButton::List);
    EXPECT_EQ(w.backend->pauseAnimationState, 2);
    // Once per attempt: the panel's closing step has taken it over.
    w.backend->pauseAnimationState = 0;
    // Undoes the pause but leaves the battery flat and noBattery set, so a second trigger would be
    // seen in the animation state.
    w.attributes->timePaused = false;
    w.Fly();
    EXPECT_EQ(w.backend->pauseAnimationState, 0);
}

TEST(FlyingLoop, TheFinishComesWhenTheLastFormationIsPassedThenThePauseAndThePanel) {
    FlyingWorld w;
    w.Build(2);
    w.TakeOff();
    // Index 24 is the last of the 25 formations. The earlier ones are marked parked to match, as
    // if they had been flown past.
    w.course->energyAIProgress = 24;
    for (int i = 0; i < 24; ++i) w.course->negativeEnergyAIObjectList[i].recycled = true;
    auto& last = *w.course->negativeEnergyAIObjectList[24].transform;
    // Puts the last formation at z 40, which is 10 behind the flyer at 50 and so already past the
    // limit of 5.
    w.manager->partitionTransform[0]->SetLocalPosition({0, 0, 40 - last.localPosition().z});
    int frames = 0;
    // The frame limit keeps a finish that never comes from hanging the test.
    while (w.backend->levelStarted && frames < 100) {
        w.Fly();
        ++frames;
    }
    EXPECT_FALSE(w.backend->levelStarted);
    EXPECT_EQ(w.attributes->cameraMode, game::CameraMode::FlyingFinish);
    EXPECT_TRUE(w.attributes->characterActionLocked);
    // The course still scrolls under the finish shot for 4 s, then the scene pauses (and the finish panel
    // follows 1.25 s later, through the run controller).
    EXPECT_FALSE(w.attributes->timePaused);
    const float z = w.manager->partitionTransform[0]->localPosition().z;
    // At 30 frames a second, 4 s is 120 frames. After 118 the scene must still run, and the 3
    // frames below bring the total to 121, just past the pause.
    w.Fly(4 * 30 - 2);
    EXPECT_FALSE(w.attributes->timePaused);
    EXPECT_LT(w.manager->partitionTransform[0]->localPosition().z, z - 30);
    w.Fly(3);
    EXPECT_TRUE(w.attributes->timePaused);
}

TEST(FlyingLoop, ABatteryWithinThreeOfTheFlyerChargesTheWingsUpToTheirCapacity) {
    FlyingWorld w;
    // The manager's step needs the run state for the started flag and the flight for the wing
    // charge, so both are linked here.
    w.manager->levelBackend = w.backend;
    w.manager->flyingSystem = w.flight;
    w.Build(2);
    auto& battery = *w.manager->batteryPool.entries[0];
    const Vec3 flyer = w.character->transform().position();
    struct Case {
        bool started;
        float charge, distance, after;
    };
    // A battery adds 90: 500 becomes 590, but 950 stops at 1000 instead of 1040. At distance 3.1,
    // or before the level has started, the charge stays the same.
    for (const Case c : {Case{true, 500, 2.9f, 590}, Case{true, 950, 1, 1000}, Case{true, 500, 3.1f, 500},
                         Case{false, 500, 1, 500}}) {
        w.backend->levelStarted = c.started;
        w.flight->wingsBattery = c.charge;
        // Placed anew for each case, because a collected battery has been moved away. Stepping the
        // manager alone keeps the course from scrolling and changing the distance.
        battery.SetPosition(flyer + Vec3{0, 0, c.distance});
        w.manager->Step();
        EXPECT_FLOAT_EQ(w.flight->wingsBattery, c.after);
        // The battery is parked exactly when the charge changed, so one that wasn't collected
        // stays where it was put.
        EXPECT_EQ(battery.position() == w.attributes->invisiblePosition, c.after != c.charge);
    }
}

}  // namespace
