// The flight controller: flapping, the flying space, the battery display, the wind push, the wing sets'
// choice and unlocks, and the skills.

#include <gtest/gtest.h>

#include "FlyingFixture.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/widgets/TextWidget.h"
#include "game/flying/WingSkillButton.h"

namespace {

using engine::Vec3;
using fixture::FlyingWorld;

// Reads the yaw straight from the pivot's Euler angles, so an angle below zero may come back as
// its 360-degree equivalent; callers that compare angles must fold it first.
float RightYaw(FlyingWorld& w) {
    return w.registry->characterRightWingPivotTransform->localEuler().y;
}

// The bounds 320 and 60 describe one arc through zero, from -40 up to 60, so the lower bound is
// numerically the larger. An animation that compared raw angles would turn at the wrong place or
// never turn.
TEST(Flight, WingsThatFlapThroughZeroSweepTheirWholeRangeAndTurnAtBothBounds) {
    FlyingWorld w;
    w.flight->startFlying = true;
    w.flight->characterWingAngleLowerBound = 320;
    w.flight->characterWingAngleUpperBound = 60;
    w.flight->characterWingSpeed = w.flight->characterRegualrWingSpeed = 320;
    float lowest = 360, highest = -360;
    int turnsDown = 0, turnsUp = 0;
    float lastDirection = w.flight->characterWingsDirection;
    for (int frame = 0; frame < 200; ++frame) {
        w.flight->CharacterWingsAnimation();
        float yaw = RightYaw(w);
        // Folds the upper half of the circle to negative values, so 320 becomes -40. Without this,
        // crossing zero would record extremes near 0 and 360 instead of the ends of the arc.
        if (yaw > 180) yaw -= 360;
        lowest = std::min(lowest, yaw);
        highest = std::max(highest, yaw);
        // A change of sign marks a turn at a bound: a direction that has just become negative was
        // reversed at the upper end, and a positive one at the lower end.
        if (w.flight->characterWingsDirection != lastDirection) {
            (w.flight->characterWingsDirection < 0 ? turnsDown : turnsUp)++;
            lastDirection = w.flight->characterWingsDirection;
        }
        // The left wing mirrors the right one.
        EXPECT_NEAR(std::remainder(w.registry->characterLeftWingPivotTransform->localEuler().y + yaw, 360.0f),
                    0, 1e-2f);
    }
    // The tolerance leaves room for one frame of travel, since a bound may be noticed a step late
    // or early: 320 / 30 is about 10.7 degrees.
    EXPECT_NEAR(highest, 60, 11);
    EXPECT_NEAR(lowest, -40, 11);
    EXPECT_GE(turnsDown, 5);
    EXPECT_GE(turnsUp, 5);
}

TEST(Flight, TheReferencePointIsKeptInsideTheFlyingSpace) {
    FlyingWorld w;
    // Both axes start outside, x below its minimum of 95 and y above its maximum of 508, so each
    // is clamped to its nearest edge. The z of 7 must pass through untouched, because only x and y
    // are bounded.
    w.reference->transform().SetLocalPosition({90, 512, 7});
    w.flight->FlyingBoundaryConstraint();
    EXPECT_EQ(w.reference->transform().localPosition(), Vec3(95, 508, 7));
}

TEST(Flight, TheBatteryDrainsByEditionAndItsBarShowsTheBand) {
    FlyingWorld w;
    engine::Object& bar =
        w.world.Find("CharacterCanvas/CharacterCanvasTotalLayer/NoneOpeningLayer/EnergyBarLayer");
    engine::Object& battery = w.world.Create("BatteryBar", &bar);
    engine::Object& text = w.world.Create("BatteryText", &battery);
    auto& label = text.Add<engine::TextWidget>();
    engine::Object& well = w.world.Create("BatteryWell", &battery);
    engine::Object& clip = w.world.Create("BatteryClip", &well);
    engine::Object* bars[] = {&w.world.Create("BatteryHigh", &clip), &w.world.Create("BatteryMedium", &clip),
                              &w.world.Create("BatteryLow", &clip)};
    // Runs after the battery hierarchy is built, so that the lookup has the new label and bars to
    // find.
    w.flight->FindHud();
    struct Case {
        float charge;
        int shown;  // 0 high, 1 medium, 2 low
        const char* text;
    };
    // Each charge starts just above a round value and one update takes it just below: 600.4 -
    // 14/30 is about 599.93. The label then reads 59% and not 60%, which pins that the percentage
    // is cut off, not rounded.
    for (const Case c : {Case{600.4f, 0, "59%"}, Case{300.4f, 1, "29%"}, Case{100.4f, 2, "9%"}}) {
        w.flight->wingsBattery = c.charge;
        w.flight->UpdateBattery();
        EXPECT_NEAR(w.flight->wingsBattery, c.charge - 14 * w.world.dt(), 1e-4f);
        EXPECT_EQ(label.text(), c.text);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(bars[k]->transform().localScale().x, k == c.shown ? 1 : 0);
    }
    // This edition drains 10 a second where the fixture's default one drains 14.
    w.attributes->platformMode = 2;
    w.flight->wingsBattery = 500;
    w.flight->UpdateBattery();
    EXPECT_NEAR(w.flight->wingsBattery, 500 - 10 * w.world.dt(), 1e-4f);
    w.flight->ResetBattery();
    EXPECT_EQ(w.flight->wingsBattery, w.flight->batteryCapacity);
    // No update runs after the reset, so ResetBattery must refresh the label itself.
    EXPECT_EQ(label.text(), "100%");
}

TEST(Flight, TheWindPushesAlongItsDirectionLessWhatTheWingsResistButNeverOutOfTheSpace) {
    FlyingWorld w;
    w.flight->startFlying = true;
    w.wind->windState = game::RandomWindSystem::kGust;
    w.wind->windForce = 10;
    w.wind->windForceDirection = glm::normalize(Vec3{1, 1, 3});
    w.flight->windForceResistanceValue = 0.45f;
    w.flight->WindForceOffset();
    // The z part of the direction is dropped and the rest brought back to unit length, so x and y
    // each get 1/sqrt(2), not the 1/sqrt(11) they have in the full vector. With resistance 0.45 a
    // step moves each by 1.6 * 0.55 / 30 / 1.414, about 0.0207.
    const float s = 1.6f * (1 - 0.45f) * w.world.dt() / std::sqrt(2.0f);
    EXPECT_NEAR(w.reference->transform().localPosition().x, 100 + s, 1e-4f);
    EXPECT_NEAR(w.reference->transform().localPosition().y, 505 + s, 1e-4f);
    // At the right edge, with the flyer right of the centre, only the outward x push is dropped.
    w.reference->transform().SetLocalPosition({104.995f, 505, 50});
    w.character->transform().SetLocalPosition({104.9f, 505, 50});
    // The full push would take x to about 105.016, past the edge at 105, so x holds still while y
    // keeps its share.
    w.flight->WindForceOffset();
    EXPECT_FLOAT_EQ(w.reference->transform().localPosition().x, 104.995f);
    EXPECT_NEAR(w.reference->transform().localPosition().y, 505 + s, 1e-4f);
}

TEST(Flight, ChoosingASetAppliesItsFlightAndAFullBattery) {
    FlyingWorld w;
    w.flight->wingSetIndex = 4;
    // A nearly flat battery shows that choosing a set refills it to that set's own capacity, 1300
    // here.
    w.flight->wingsBattery = 12;
    w.flight->SelectWings();
    EXPECT_EQ(w.flight->characterRegualrWingSpeed, 200);
    EXPECT_EQ(w.flight->characterWingAngleLowerBound, 330);
    EXPECT_FLOAT_EQ(w.flight->characterMovementSpeed, 5.8f);
    EXPECT_FLOAT_EQ(w.flight->windForceResistanceValue, 0.7f);
    EXPECT_EQ(w.flight->wingsBattery, 1300);
    EXPECT_EQ(w.flight->wingSkillDuration, 2);
    EXPECT_FLOAT_EQ(w.flight->minimalUseableSkillPercentage, 0.025f);
    EXPECT_EQ(w.attributes->cameraMode, game::CameraMode::WingsChosen);
    // The wyvern keeps the duration it had.
    w.flight->wingSetIndex = 3;
    // The duration of 2 was left by set 4 above, so this second choice has to be made on the same
    // flight object.
    w.flight->SelectWings();
    EXPECT_EQ(w.flight->wingSkillDuration, 2);
}

TEST(Flight, CharacterLevelsUnlockSetsByEditionAndTheUnlockIsStored) {
    struct Case {
        int edition, level;
        int unlocked[5];
    };
    // Rows sit on both sides of several thresholds: edition 1 has nothing at level 3 and its first
    // set at level 4. The last row shows that edition 0 unlocks nothing even at level 12.
    const Case cases[] = {{1, 3, {0, 0, 0, 0, 0}},  {1, 4, {1, 0, 0, 0, 0}},  {1, 6, {1, 1, 0, 0, 0}},
                          {1, 11, {1, 1, 1, 1, 0}}, {1, 12, {1, 1, 1, 1, 1}}, {2, 6, {1, 1, 0, 0, 0}},
                          {2, 7, {1, 1, 1, 0, 0}},  {2, 11, {1, 1, 1, 1, 1}}, {3, 2, {0, 0, 0, 0, 0}},
                          {3, 3, {1, 0, 0, 0, 0}},  {3, 9, {1, 1, 1, 1, 0}},  {3, 11, {1, 1, 1, 1, 1}},
                          {0, 12, {0, 0, 0, 0, 0}}};
    for (const Case& c : cases) {
        // Unlocks are held in the flight and also stored, so each row gets its own world and
        // cannot inherit sets from the row before.
        FlyingWorld w;
        w.attributes->platformMode = c.edition;
        w.attributes->characterLevel = c.level;
        w.flight->UpdateWingStates();
        const int got[] = {w.flight->wingsOfPeaceState, w.flight->wingsOfAgilityState,
                           w.flight->wingsOfPowerfulnessState, w.flight->wingsOfEternalityState,
                           w.flight->wingsOfDivinityState};
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(got[k], c.unlocked[k]) << c.edition << " " << c.level << " " << k;
        auto& stored = w.world.Service<engine::Platform>().preferences();
        // The default of 0 means a locked set passes whether or not its key was written; only the
        // unlocked rows prove the store.
        EXPECT_EQ(stored.GetInt("WingsOfAgilityState", 0), c.unlocked[1]);
    }
}

// ---- skills ----

TEST(Flight, FiveDodgesPerLevelEachLandingInsideTheSpaceAndProtectingForFourSeconds) {
    FlyingWorld w;
    w.flight->startFlying = true;
    w.flight->wingSetIndex = 0;
    w.flight->wingSkillDuration = 4;
    w.flight->ResetWingSkills();
    // The sixth try finds no dodge left, so it must give no protection.
    for (int dodge = 0; dodge < 6; ++dodge) {
        w.flight->UseWingSkill();
        const Vec3 p = w.reference->transform().localPosition();
        EXPECT_GE(p.x, 95);
        EXPECT_LE(p.x, 105);
        EXPECT_GE(p.y, 502);
        EXPECT_LE(p.y, 508);
        EXPECT_EQ(w.flight->survivalState, dodge < 5);
        // This is 122 steps, just over the 4 seconds of protection, so each dodge has lapsed
        // before the next is tried.
        w.Fly(4 * 30 + 2);
        EXPECT_FALSE(w.flight->survivalState);
    }
    // Despite its name the counter holds the uses that remain; it stops at 0 and the refused sixth
    // try does not take it to -1.
    EXPECT_EQ(w.flight->skillUsedTimes, 0);
}

TEST(Flight, ResettingTheSkillsDuringAGlideLeavesTheSpeedTheCourseHadBeforeIt) {
    FlyingWorld w;
    w.flight->startFlying = true;
    w.flight->wingSetIndex = 2;
    w.flight->flyingSpeed = w.flight->targetFlyingSpeed = 12;
    // Setting the state by hand starts the test at the peak of a glide, without flying the climb.
    w.flight->isGliding = true;
    w.flight->reachedPeak = true;
    w.flight->wingSkillState = 2;
    w.Fly(30);  // the glide speeds the course up toward 16
    ASSERT_GT(w.flight->flyingSpeed, 14);
    w.flight->ResetWingSkills();
    EXPECT_EQ(w.flight->flyingSpeed, 12);
    EXPECT_FALSE(w.flight->isGliding);
    EXPECT_EQ(w.flight->skillUsedTimes, 5);
}

TEST(Flight, AGlideHeldFromEmptyClimbsDivesAndEndsAfterItsGaugeFills) {
    FlyingWorld w;
    w.flight->startFlying = true;
    w.flight->wingSetIndex = 2;
    w.flight->wingSkillDuration = 2.5f;
    w.flight->minimalUseableSkillPercentage = 0.1f;
    w.flight->ResetWingSkills();
    game::WingSkillButton button;
    w.flight->wingSkillButton = &button;
    button.pressed = true;
    bool peaked = false;
    int frames = 0;
    // The button stays held throughout, and the cap of 1000 frames ends the loop if the gauge
    // never fills.
    while (!w.flight->extendGliding && frames < 1000) {
        w.Fly();
        ++frames;
        // Latches the peak, since the flag may already be cleared again by the time the loop ends.
        peaked = peaked || w.flight->reachedPeak;
    }
    EXPECT_TRUE(peaked);
    // About 600 steps is 20 seconds of held glide.
    EXPECT_NEAR(frames, 600, 20);
    EXPECT_NEAR(w.reference->transform().localPosition().y, 504.25f, 0.06f);
    EXPECT_GT(w.flight->flyingSpeed, 13);
    // Just over a second and a half later the extension must have run out, with the speed back
    // exactly on its target.
    w.Fly(46);
    EXPECT_FALSE(w.flight->isGliding);
    EXPECT_EQ(w.flight->flyingSpeed, w.flight->targetFlyingSpeed);
}

// The wall's particle and the clouds stand still through the pause and carry on after it, rather than
// starting over; the wall itself lasts the pause longer.
TEST(Flight, APauseDuringThePeacefulWallFreezesItsEffectsAndLengthensItByThePause) {
    FlyingWorld w;
    engine::Object& root = w.world.Find("FlyingSystemRoot");
    engine::ParticleEmitter* effects[2];
    for (int k = 0; k < 2; ++k) {
        engine::Object& o = w.world.Create(k == 0 ? "PeacefulStateParticle" : "CloudParticle", &root);
        effects[k] = &o.Add<engine::ParticleEmitter>();
        // Nothing may start by itself: the test starts the clouds, and the wall's effect has to be
        // started by the skill.
        effects[k]->playOnEnable = false;
        effects[k]->rateOverTime = 20;
        // Longer than the whole test, which runs under 15 seconds, so no particle dies and a
        // changed count can only come from emission.
        effects[k]->startLifetime = 60;
    }
    w.registry->peacefulStateParticleTransform = &effects[0]->transform();
    w.registry->peacefulStateParticle = effects[0];
    w.registry->cloudParticle = effects[1];
    effects[1]->Play();
    w.flight->startFlying = true;
    w.flight->wingSetIndex = 1;
    w.flight->wingSkillDuration = 10;
    w.flight->ResetWingSkills();
    w.flight->UseWingSkill();
    w.Fly(46);  // the wall rises 1.5 s after the press
    ASSERT_TRUE(w.flight->peacefulState);
    w.flight->PauseScene();
    float played[2];
    int counts[2];
    for (int k = 0; k < 2; ++k) {
        played[k] = effects[k]->playbackTime();
        counts[k] = effects[k]->particleCount();
        // Without live particles, the unchanged counts checked after the pause would prove
        // nothing.
        ASSERT_GT(counts[k], 0);
    }
    w.Fly(90);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(effects[k]->playbackTime(), played[k]) << k;
        EXPECT_EQ(effects[k]->particleCount(), counts[k]) << k;
    }
    w.flight->ResumeScene();
    w.Fly(1);
    for (int k = 0; k < 2; ++k) {
        EXPECT_TRUE(effects[k]->isPlaying()) << k;
        // One step after resuming, playback is exactly one step further on. A restart would read
        // about one step in total, and counting the pause would add 3 seconds.
        EXPECT_NEAR(effects[k]->playbackTime(), played[k] + w.world.dt(), 1e-4f) << k;
    }
    // With the step already flown, this makes 9 seconds since the resume, and the wall stood only
    // about a step before the pause. It is therefore still inside its 10 seconds, although with
    // the 3-second pause counted it would have fallen.
    w.Fly(9 * 30 - 1);
    EXPECT_TRUE(w.flight->peacefulState);
    // These 32 steps bring the unpaused time to just over 10 seconds, so the wall must now be down
    // and the skill state back at -1.
    w.Fly(30 + 2);
    EXPECT_FALSE(w.flight->peacefulState);
    EXPECT_EQ(w.flight->wingSkillState, -1);
}

}  // namespace
