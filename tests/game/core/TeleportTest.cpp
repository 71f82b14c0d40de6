/*
 * Flies the character and her twin through pad and hub flights one frame at a time, and checks
 * where each flight ends and what it restores. A Prepare call starts the flight, then the world is
 * stepped until the component lowers its own flag, so the tests never steer along the way. Thirty
 * steps make one second of game time, which is how the frame counts are to be read. The later
 * tests cover what stands around the flights: bobbing pads, their rings, smoke puffs and the goal
 * marker.
 */
#include "game/core/Teleport.h"

#include <gtest/gtest.h>

#include <sstream>

#include "CharacterFixture.h"
#include "Driver.h"
#include "HalvaneSetup.h"

namespace {

// The world has already run one frame when a test begins. Fly moves her own figure because the
// fourth argument is true; TwinPadFlight passes false there to move the twin.
struct PadFlight : ::testing::Test {
    fixture::CharacterWorld w;
    void SetUp() override {
        w.Start();
        w.Step();
    }
    void Fly(engine::Vec3 target, float speed = 0.125f) {
        w.teleport->PrepareTeleport({0, 0, 1}, target, speed, true, false);
    }
};

// PrepareTeleport shrinks her to nothing at once, before any frame runs, and the landing has to
// give back size and control together. The remembered target must return to zero too, or the next
// flight to the same pad would count as a repeat.
TEST_F(PadFlight, LocksControlShrinksHerAndLandsOnTheTarget) {
    const engine::Vec3 target{99.5f, 0, 95};
    Fly(target);
    EXPECT_TRUE(w.teleport->startTeleport);
    EXPECT_TRUE(w.attributes->characterActionLocked);
    EXPECT_EQ(w.rig->motionBlurEffectState, 1);
    EXPECT_EQ(w.character->transform().localScale(), engine::Vec3(0));
    // The cap of 200 lies beyond the time-out at 120 frames, so a flight that never ends fails the
    // checks below instead of hanging the test.
    int frames = 0;
    while (w.teleport->startTeleport && frames < 200) {
        w.Step();
        ++frames;
    }
    EXPECT_LT(frames, 120);  // lands by distance, well before the time-out
    EXPECT_LT(glm::distance(w.Position(), target), 0.1f);
    EXPECT_FALSE(w.attributes->characterActionLocked);
    EXPECT_EQ(w.rig->motionBlurEffectState, 2);
    EXPECT_EQ(w.teleport->previousTargetDestination, engine::Vec3(0));
    EXPECT_EQ(w.character->transform().localScale(), engine::Vec3(1));
}

TEST(PadFlightTargets, SameTargetWithinOneUnitIsTheSameFlight) {
    struct Case {
        engine::Vec3 second;
        bool restarts;
    };
    // The tolerance is taken per axis, not as a distance: the first case is 1.27 away in a
    // straight line (0.9 in both x and z) and still counts as the same flight.
    const Case cases[] = {
        {{100.4f, 0, 95.9f}, false},  // 0.9 off in x and z
        {{100.6f, 0, 95}, true},      // 1.1 off in x
    };
    for (const Case& c : cases) {
        fixture::CharacterWorld w;
        w.Start();
        w.Step();
        w.teleport->PrepareTeleport({0, 0, 1}, {99.5f, 0, 95}, 0.125f, true, false);
        // countingTime stays put during a flight and changes only when one is started. The three
        // frames that follow move the clock on, so a restart shows up as a different value.
        const float startedAt = w.teleport->countingTime;
        w.Step(3);
        w.teleport->PrepareTeleport({0, 0, 1}, c.second, 0.125f, true, false);
        EXPECT_EQ(w.teleport->targetDestination == c.second, c.restarts);
        EXPECT_EQ(w.teleport->countingTime != startedAt, c.restarts);
    }
}

// Both 0.5 offsets are within the one-unit tolerance, and the height of 3 does not count in the
// comparison.
TEST_F(PadFlight, AtRestATargetNearTheOriginIsIgnored) {
    // The remembered target rests at the origin, so a pad target near (0, y, 0) reads as already flown.
    Fly({0.5f, 3, -0.5f});
    EXPECT_FALSE(w.teleport->startTeleport);
}

TEST_F(PadFlight, EndsAtTheTargetAfterFourSeconds) {
    const engine::Vec3 target{99.5f, 0, 200};
    Fly(target, 0.0001f);  // far too slow to get there by itself
    // Four seconds are 120 frames, and two more leave room for the frame that ends the flight. The
    // time-out puts her exactly on the target, hence the equality on z, where a landing by
    // distance is only good to 0.1.
    w.Step(30 * 4 + 2);
    EXPECT_FALSE(w.teleport->startTeleport);
    EXPECT_EQ(w.Position().z, target.z);
}

TEST(TwinPadFlight, FliesTheTwinAndNeverReaimsTheCamera) {
    fixture::CharacterWorld w;
    auto& twin = w.world.Create("TransparentCharacter");
    twin.transform().SetPosition({105, 0, 89});
    w.registry->transparentCharacterTransform = &twin.transform();
    w.Start();
    w.Step();
    // 0.5 differs from the 0.03 a re-aiming flight sets, so an untouched threshold can be told
    // from a written one.
    w.controller->cameraRotationThreshold = 0.5f;
    const engine::Vec3 she = w.Position();
    // The pad points away from where the camera looks (camera behind her looking +z, pad facing -z).
    w.teleport->PrepareTeleport({0, 0, -1}, {105, 0, 95}, 0.125f, false, false);
    EXPECT_FLOAT_EQ(w.controller->cameraRotationThreshold, 0.5f);
    EXPECT_EQ(twin.transform().localScale(), engine::Vec3(0));
    while (w.teleport->startTeleport) w.Step();
    EXPECT_LT(glm::distance(twin.transform().position(), engine::Vec3{105, 0, 95}), 0.1f);
    EXPECT_EQ(w.Position(), she);
    EXPECT_EQ(twin.transform().localScale(), engine::Vec3(1));

    // The same backward direction with her own figure does change the threshold, which proves that
    // the twin's flight left it alone because of who was flying, not because of the angle.
    w.teleport->PrepareTeleport({0, 0, -1}, {99.5f, 0, 80}, 0.125f, true, false);
    EXPECT_FLOAT_EQ(w.controller->cameraRotationThreshold, 0.03f);
}

TEST(HubFlight, LandsWithinReachOfTheTarget) {
    fixture::CharacterWorld w;
    w.Start();
    w.Step();
    w.attributes->selectedTeleportDestination = true;
    w.attributes->targetMirrorLocked = true;
    const engine::Vec3 target{99.5f, 0, 120};
    w.teleport->PrepareTeleportingToTargetMirror(target);
    // 14 frames are 0.47 s, just short of the wait, and the two after them reach 0.53 s, just past
    // it.
    w.Step(14);
    EXPECT_FALSE(w.attributes->characterTeleportingToTargetMirror);  // still the half-second wait
    w.Step(2);
    EXPECT_TRUE(w.attributes->characterTeleportingToTargetMirror);
    EXPECT_FALSE(w.registry->characterShadowProjector->activeSelf());
    float before = 1e9f, landed = 1e9f;  // squared distances in the last two frames of the flight
    // The distance is read before each step, so on exit landed belongs to the start of the frame
    // that ended the flight and before to the frame ahead of it.
    while (w.attributes->characterTeleportingToTargetMirror) {
        before = landed;
        landed = engine::SquareDistance(w.Position(), target);
        w.Step();
    }
    // 5.0625 is 2.25 squared: the flight ends in the first frame that finds her within 2.25 units
    // of the target.
    EXPECT_LE(landed, 5.0625f);
    EXPECT_GT(before, 5.0625f);
    EXPECT_TRUE(w.registry->characterShadowProjector->activeSelf());
    EXPECT_FALSE(w.attributes->selectedTeleportDestination);
}

}  // namespace

namespace {

// A pad on a partition, the way the level builder places it.
struct Pads : ::testing::Test {
    fixture::CharacterWorld w;
    engine::Object* partition = nullptr;
    void SetUp() override {
        partition = &w.world.Create("Partition");
        w.Start();
    }
    // The signs and rings exist before the component is added. The test never assigns the ring
    // transforms, so the component has to obtain them itself. A null parent gives a pad that is on
    // no partition.
    game::TeleportParticle& Pad(float height, engine::Object* parent) {
        auto& pad = w.world.Create("Teleport", parent);
        w.world.Create("TeleportSign", &pad);
        w.world.Create("TeleportRingOne", &pad);
        w.world.Create("TeleportRingTwo", &pad);
        pad.transform().SetLocalPosition({0, height, 0});
        auto& particle = pad.Add<game::TeleportParticle>();
        particle.gameObjectManager = w.registry;
        return particle;
    }
};

TEST_F(Pads, RaisedPadsBobBetweenTheirHeightAndThreeQuartersAbove) {
    struct Case {
        float height;
        bool onPartition;
        bool bobs;
    };
    // Bobbing needs both a partition as parent and a height above zero; each of the last three
    // cases breaks one of these.
    const Case cases[] = {
        {0.5f, true, true}, {0.0f, true, false}, {0.5f, false, false}, {-20.0f, true, false}};
    for (const Case& c : cases) {
        auto& pad = Pad(c.height, c.onPartition ? partition : nullptr);
        float low = 1e9f, high = -1e9f;
        for (int i = 0; i < 400; ++i) {
            w.Step();
            const float y = pad.transform().localPosition().y;
            low = std::min(low, y);
            high = std::max(high, y);
        }
        if (c.bobs) {
            // Positions are sampled once a frame and can miss the exact turning points, hence the
            // 0.02. A pad at 0.5 swings between 0.5 and 1.25.
            EXPECT_NEAR(low, c.height, 0.02f);
            EXPECT_NEAR(high, c.height + 0.75f, 0.02f);
        } else {
            EXPECT_EQ(high - low, 0.0f) << c.height;
        }
        w.world.Destroy(pad.object());
    }
}

TEST_F(Pads, RingsFollowTheReferencePointsYaw) {
    auto& pad = Pad(0.5f, partition);
    w.referencePoint->transform().SetEuler({0, 30, 0});
    w.Step();
    // The rings stand 45 degrees further round than the reference point: 30 + 45 = 75.
    EXPECT_NEAR(pad.teleportRingOneTransform->euler().y, 75.0f, 1e-3f);
    EXPECT_EQ(pad.teleportRingTwoTransform->rotation(), pad.teleportRingOneTransform->rotation());
}

TEST(Smoke, OnlyARedBeamsPuffGoesAfterTwoSeconds) {
    fixture::CharacterWorld w;
    w.Start();
    auto& red = w.world.Create("Puff");
    red.tag = "RedLightBeam";
    red.Add<game::Smoke>();
    auto& other = w.world.Create("Puff");
    other.Add<game::Smoke>();
    // The plain references would dangle once a puff is destroyed; a Ref turns false instead and
    // can still be tested.
    const engine::Ref<engine::Object> redRef(&red), otherRef(&other);
    // 59 frames are 1.97 s and the three after them make 2.07 s, so the two checks enclose the
    // two-second mark.
    w.Step(59);
    EXPECT_TRUE(redRef);
    w.Step(3);
    EXPECT_FALSE(redRef);
    EXPECT_TRUE(otherRef);
}

// The goal marker the level scene builds turns to face the camera across the flat in a walking level.
TEST(GoalMarker, FacesTheCameraInAWalkingLevel) {
    std::ostringstream out, errors;
    playtest::Driver driver(playtest::Options{}, std::make_unique<playtest::HalvaneSetup>());
    driver.SetOutput(out);
    std::istringstream script(
        "pref FirstTimePlay 0\npref VaveroRoZavizadedovozTutorialProgressId 26\nhub\nenter introspection 1\n"
        "step 3");
    ASSERT_EQ(driver.RunScript(script, errors), 0) << errors.str();
    engine::Object& goal = driver.world().Find("OtherLevelObjects/Destination");
    ASSERT_NE(goal.TryGet<game::Destination>(), nullptr);
    const auto& manager = driver.world().Find("Scripts").Get<game::GameObjectManager>();
    engine::Vec3 toCamera = manager.characterCameraTransform->position() - goal.transform().position();
    // Only the heading is compared, so the height difference is dropped before normalizing. A dot
    // product above 0.999 allows about 2.5 degrees of error.
    toCamera.y = 0;
    EXPECT_GT(glm::dot(goal.transform().forward(), glm::normalize(toCamera)), 0.999f);
}

}  // namespace
