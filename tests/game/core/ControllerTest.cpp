#include "game/core/Controller.h"

#include <gtest/gtest.h>

#include "CharacterFixture.h"
#include "game/core/Mathematics.h"

namespace {

using game::CameraMode;

// Runs each frame until `done` or the time is up; answers whether it got there.
template <class F>
bool StepUntil(fixture::CharacterWorld& w, float seconds, F done) {
    for (int i = 0; i < static_cast<int>(seconds * 30); ++i) {
        if (done()) return true;
        w.Step();
    }
    return done();
}

TEST(Controller, StickMovesHerInBothHubViews) {
    struct Case {
        CameraMode mode;
        engine::Vec2 stick;
        engine::Vec3 direction;  // where she should go, in the world
    };
    // In third person the camera looks along +z from behind her, so screen up is +z there too.
    const Case cases[] = {
        {CameraMode::TopDown, {50, 0}, {1, 0, 0}},
        {CameraMode::TopDown, {0, 50}, {0, 0, 1}},
        {CameraMode::ThirdPerson, {0, 50}, {0, 0, 1}},
        {CameraMode::ThirdPerson, {-50, 0}, {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        fixture::CharacterWorld w;
        w.Start();
        w.attributes->cameraMode = c.mode;
        w.camera->transform().SetPosition({99.5f, 4.5f, 84});
        w.camera->transform().SetEuler({10, 0, 0});
        w.Step();  // the reference object takes the camera's heading while the stick rests
        const engine::Vec3 start = w.Position();
        w.Hold(c.stick);
        w.Step(30);
        const engine::Vec3 moved = w.Position() - start;
        EXPECT_GT(glm::dot(moved, c.direction), 3.0f) << static_cast<int>(c.mode);
        EXPECT_NEAR(glm::length(moved - c.direction * glm::dot(moved, c.direction)), 0.0f, 0.05f);
    }
}

TEST(Controller, IntrospectionStickTurnsWithTheCameraReferencePoint) {
    struct Case {
        float pointYaw;
        engine::Vec2 stick;
        engine::Vec3 direction;
    };
    const Case cases[] = {
        {90, {0, 40}, {1, 0, 0}},   // screen up is where the reference point looks
        {90, {-40, 0}, {0, 0, 1}},  // screen left is a quarter turn back from it
        {180, {40, 0}, {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        fixture::CharacterWorld w;
        w.attributes->gameState = game::GameState::IntrospectionLevel;
        w.attributes->cameraMode = CameraMode::Introspection;
        w.referencePoint->transform().SetEuler({0, c.pointYaw, 0});
        w.Start();
        w.Step();
        const engine::Vec3 start = w.Position();
        w.Hold(c.stick);
        w.Step(15);
        const engine::Vec3 moved = w.Position() - start;
        EXPECT_GT(glm::dot(moved, c.direction), 1.5f) << c.pointYaw;
        EXPECT_NEAR(glm::length(moved - c.direction * glm::dot(moved, c.direction)), 0.0f, 0.01f);
    }
}

TEST(Controller, RunningSpeedRisesOnlyWhereTheViewAllowsIt) {
    fixture::CharacterWorld w;
    w.Start();
    auto& a = *w.attributes;
    a.characterRegularRunningSpeed = 3.75f;
    a.characterRunningSpeed = 3.75f;
    a.characterMaximumRunningSpeed = 4.0f;

    a.cameraMode = CameraMode::ThirdPerson;
    w.Hold({0, 40});
    w.Step(30);
    EXPECT_FLOAT_EQ(a.characterRunningSpeed, 3.75f);

    a.cameraMode = CameraMode::TopDown;
    w.Step(60);
    EXPECT_FLOAT_EQ(a.characterRunningSpeed, 4.0f);  // within 0.005 of the maximum it snaps there

    // Let go: it falls by 0.025 a frame back to the regular speed.
    w.Release();
    w.Step();
    EXPECT_NEAR(a.characterRunningSpeed, 3.975f, 1e-5f);
    w.Step(15);
    EXPECT_FLOAT_EQ(a.characterRunningSpeed, 3.75f);
}

TEST(Controller, StickDoesNothingDuringPadFlightOrWhileAMirrorIsChosen) {
    fixture::CharacterWorld w;
    w.Start();
    w.Step();
    w.teleport->SetEnabled(false);  // a flight is under way; only its flag matters here
    w.teleport->startTeleport = true;
    w.attributes->characterRunningSpeed = 3.9f;
    const engine::Vec3 start = w.Position();
    w.Hold({50, 0});
    w.Step(10);
    w.teleport->startTeleport = false;
    EXPECT_EQ(w.Position(), start);
    EXPECT_FLOAT_EQ(w.attributes->characterRunningSpeed, 3.9f);  // neither rises nor falls

    // The half second before a hub flight: a top-down drag moves nothing.
    w.attributes->selectedTeleportDestination = true;
    w.Step(10);
    EXPECT_EQ(w.Position(), start);
}

TEST(Controller, ArriveWalksBelowSevenUnitsAndFliesFromSeven) {
    fixture::CharacterWorld w;
    w.Start();
    w.Step();
    const engine::Vec3 here = w.Position();

    w.controller->Arrive(here + engine::Vec3{7, 0, 0});
    EXPECT_FALSE(w.controller->pathfindingProcessing);
    w.Step(16);  // the flight starts 0.5 s after the choice
    EXPECT_TRUE(w.attributes->characterTeleportingToTargetMirror);
    EXPECT_EQ(w.character->transform().localScale(), engine::Vec3(0));
}

TEST(Controller, WalkArrivesAndADragCancelsIt) {
    fixture::CharacterWorld w;
    w.Start();
    w.Step();
    const engine::Vec3 target = w.Position() + engine::Vec3{0, 0, 5};
    w.controller->Arrive(target);
    EXPECT_TRUE(w.controller->pathfindingProcessing);
    ASSERT_TRUE(StepUntil(w, 3, [&] { return !w.controller->pathfindingProcessing; }));
    EXPECT_LT(glm::distance(w.Position(), target), 1.0f);

    w.attributes->selectedTeleportDestination = true;
    w.controller->Arrive(w.Position() + engine::Vec3{5, 0, 0});
    w.Step(5);
    w.Hold({0, 30});
    w.Step();
    EXPECT_FALSE(w.controller->pathfindingProcessing);
    EXPECT_FALSE(w.attributes->selectedTeleportDestination);
    EXPECT_TRUE(w.agent->isStopped);
}

// Stands in for a hub mirror's reach: it takes the character in as the mirrors do, once she is within
// 2.25 of its front point and no trip is holding it back.
class StandInMirror final : public engine::Component {
    ENGINE_COMPONENT(StandInMirror)
  public:
    fixture::CharacterWorld* w = nullptr;
    int index = 0;
    bool fired = false;
    void Step() override {
        auto& a = *w->attributes;
        if (fired || a.characterTeleportingToTargetMirror || w->controller->pathfindingProcessing) return;
        engine::Transform& mirror = *w->registry->mirrors[index].transform;
        const engine::Vec3 front = mirror.position() - mirror.forward();
        if (game::Mathematics::SquareDistance(w->Position(), front) >= 5.0625f) return;
        fired = true;
        w->controller->destination = a.invisiblePosition;
        w->agent->SetEnabled(false);
        a.characterActionLocked = true;
        a.gameState = game::GameState::EnteringIntrospection;
    }
};

// A trip to an open mirror must end inside it, flown or walked, from either view's approach point.
TEST(Controller, TripToAnOpenMirrorEndsInsideIt) {
    struct Case {
        const char* what;
        engine::Vec3 start;
        bool thirdPersonTarget;
    };
    const Case cases[] = {
        {"flown, top-down target", {104.57f, 0, 75}, false},
        {"flown, third-person target", {95, 0, 80}, true},
        {"walked, top-down target", {104.57f, 0, 84.5f}, false},
        {"walked, third-person target", {102, 0, 86}, true},
    };
    for (const Case& c : cases) {
        fixture::CharacterWorld w;
        w.character->transform().SetPosition(c.start);
        auto& mirror = w.world.Create("StandIn").Add<StandInMirror>();
        mirror.w = &w;
        w.Start();
        w.Step();
        const engine::Vec3 m = fixture::kMirrorPositions[0];
        engine::Vec3 toCharacter = c.start - m;
        const engine::Vec3 target =
            c.thirdPersonTarget ? m + 0.95f * glm::normalize(toCharacter) : m - engine::Vec3{0, 0, 1};
        w.attributes->selectedTeleportDestination = true;
        w.controller->Arrive(target);
        EXPECT_TRUE(StepUntil(w, 12, [&] { return mirror.fired; })) << c.what;
        w.Step();
        EXPECT_FALSE(w.controller->walkingOnToMirror) << c.what;
    }
}

TEST(Controller, TripToALockedMirrorFreesThePlayerOnLanding) {
    fixture::CharacterWorld w;
    w.character->transform().SetPosition({104.57f, 0, 75});
    w.Start();
    w.Step();
    w.attributes->selectedTeleportDestination = true;
    w.attributes->targetMirrorLocked = true;
    w.attributes->characterActionLocked = true;
    w.controller->Arrive({104.57f, 1.7f, 89.53f});
    ASSERT_TRUE(StepUntil(w, 12, [&] { return !w.attributes->selectedTeleportDestination; }));
    EXPECT_FALSE(w.attributes->characterActionLocked);
    EXPECT_FALSE(w.controller->walkingOnToMirror);
    EXPECT_EQ(w.character->transform().localScale(), engine::Vec3(1));
}

TEST(Controller, TurnsTowardAChosenMirrorOnlyWhenAsked) {
    fixture::CharacterWorld w;
    w.Start();
    w.Step();
    const engine::Quat before = w.character->transform().rotation();
    w.controller->CalculateTargetRotation(1);  // the Introspection mirror, at +x and +z of her
    EXPECT_EQ(w.character->transform().rotation(), before);
    const engine::Vec3 facing = w.controller->targetRotation * engine::kForward;
    const engine::Vec3 m = fixture::kMirrorPositions[0];
    const engine::Vec3 want = glm::normalize(engine::Vec3{m.x, 0, m.z} - engine::Vec3{99.5f, 0, 89});
    EXPECT_NEAR(glm::dot(facing, want), 1.0f, 1e-4f);

    const engine::Quat chosen = w.controller->targetRotation;
    w.controller->CalculateTargetRotation(9);
    EXPECT_EQ(w.controller->targetRotation, chosen);

    w.controller->rotateCharacter = 1;
    w.Step(60);
    EXPECT_NEAR(glm::dot(w.character->transform().forward(), want), 1.0f, 1e-3f);
}

}  // namespace
