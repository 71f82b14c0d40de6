// The mirror world's walls and the surfaces the figures ride on them, on the real layouts: pads that put
// both figures onto mirrored wall points and take them off, a pad that waits for its wall to appear,
// rockers, a platform that tips under her, a turntable carrying the wall point down the course with its
// twin across the mirror, and gates that open one after another.

#include <gtest/gtest.h>

#include "MirrorScriptFixture.h"
#include "engine/math/Math.h"
#include "game/levels/framework/LevelBackend.h"
#include "game/levels/framework/Switches.h"

namespace {

using namespace game::behaviours;

// Runs the pad, mover and reaction rows of the wall levels one kind at a time, so a test decides
// what steps and in which order. Unlike Tick, these helpers step neither the pad flight nor the
// world: a started flight stays started, and a figure stays where the test put it unless a row
// moves it. A test calls Play first, then sets switches and flags by hand in place of the play
// that would set them.
struct IllusionWalls : ::testing::Test, fixture::MirrorScriptWorld {
    game::LevelBackend* backend = nullptr;
    engine::Object* rightPoint = nullptr;

    // The base fixture is built first, so `scripts`, `attributes` and `registry` exist here. It
    // makes only the left wall point; the right one is added to the registry beside it.
    IllusionWalls() {
        backend = &scripts->Add<game::LevelBackend>();
        backend->attributes = attributes;
        backend->gameObjectManager = registry;
        rightPoint = &world.Create("VerticalWallRightReferencePoint");
        registry->verticalWallRightReferencePointTransform = &rightPoint->transform();
    }
    // The fixture's frame with this struct's backend put in; Pads, Movers and React all run on it.
    game::behaviours::Frame WallFrame() {
        game::behaviours::Frame f = Frame();
        f.backend = backend;
        return f;
    }
    void Pads() { RunPads(WallFrame(), Script().pads); }
    void Movers(int frames = 1) {
        for (int i = 0; i < frames; ++i) RunMovers(WallFrame(), Script().movers);
    }
    void React(int frames = 1) {
        for (int i = 0; i < frames; ++i) RunReactions(WallFrame(), Script().reactions);
    }
    engine::Transform& Carrier(int i) { return Listed(manager->dynamicObjectTransfrom, i); }
    engine::Vec3 Pad(int i) { return Listed(manager->teleportTransfrom, i).position(); }
    void SetFlag(int i, bool on) {
        manager->dynamicObjectBooleanAttribute.at(static_cast<std::size_t>(i)) = on;
    }
    // A quaternion and its negative are the same rotation, hence the absolute value. 0.9999 is the
    // cosine of half the angle, so about 1.6 degrees of difference pass.
    static void ExpectTurn(const engine::Transform& t, engine::Vec3 euler) {
        EXPECT_GT(std::fabs(glm::dot(t.rotation(), engine::FromEuler(euler))), 0.9999f) << t.object().name;
    }
    static void ExpectAt(const engine::Transform& t, engine::Vec3 at) {
        EXPECT_LT(glm::distance(t.position(), at), 1e-3f) << t.object().name;
    }
};

TEST_F(IllusionWalls, AWallPadPutsBothPointsOnMirroredWallsAndAnExitPadTakesThemOff) {
    Play(21);
    Put(Pad(0));
    Pads();
    EXPECT_TRUE(teleport->startTeleport);
    EXPECT_TRUE(teleport->realCharacterTeleport);
    EXPECT_TRUE(attributes->verticalWallState);
    // The two points mirror each other about x 100: 92.5 and 107.5 add up to 200, and their rolls
    // are opposite.
    ExpectAt(wallPoint->transform(), {92.5f, 5, 45});
    ExpectAt(rightPoint->transform(), {107.5f, 5, 45});
    ExpectTurn(wallPoint->transform(), {0, 0, -90});
    ExpectTurn(rightPoint->transform(), {0, 0, 90});

    // The twin's pad onto the panels writes the panel's flag before the flight.
    Layout().BuildPartition(2);
    attributes->verticalWallReferenceReady = false;
    Put({95, 0, 20});
    twin->transform().SetPosition(Pad(2));
    Pads();
    EXPECT_TRUE(manager->dynamicObjectBooleanAttribute.at(0));
    // The first flight left this true, so false shows that the twin's pad wrote it anew.
    EXPECT_FALSE(teleport->realCharacterTeleport);
    ExpectAt(wallPoint->transform(), {93.1f, 6, 126});

    Put(Pad(3));
    Pads();
    EXPECT_FALSE(attributes->verticalWallState);
}

TEST_F(IllusionWalls, APadWaitsForTheWallThatASwitchBringsOut) {
    Play(24);
    Put({95, 0, 20});
    twin->transform().SetPosition(Pad(1));
    Pads();
    EXPECT_FALSE(teleport->startTeleport) << "its wall is still hidden";
    manager->simpleSwitchScript.at(0)->switchState = true;
    // Neither figure moves between the two Pads calls, so the wall coming out is all that can let
    // the flight start.
    React();
    EXPECT_TRUE(Carrier(3).object().activeSelf());
    Pads();
    EXPECT_TRUE(teleport->startTeleport);
}

TEST_F(IllusionWalls, RockersSwingBetweenTheirPitchesKeepingTheirRoll) {
    Play(24);
    Layout().BuildPartition(2);
    const auto pitch = [&](int i) {
        return engine::WrapDegrees(engine::ToEuler(Carrier(i).localRotation()).x);
    };
    // Turns 0 to 360 into -180 to 180, so that 345 reads as -15 and the lowest and highest pitch
    // can be compared.
    const auto signedPitch = [&](int i) { return pitch(i) > 180 ? pitch(i) - 360 : pitch(i); };
    float lowest = 0, highest = 0;
    for (int f = 0; f < 30 * 12; ++f) {
        Movers();
        const float p = signedPitch(5);
        lowest = std::min(lowest, p), highest = std::max(highest, p);
        // The carrier lies rolled by 270 degrees; a rocker that wrote its pitch alone would lose
        // that.
        EXPECT_NEAR(engine::WrapDegrees(engine::ToEuler(Carrier(5).localRotation()).z), 270, 0.05f);
        EXPECT_LE(signedPitch(4), 10.11f);
        EXPECT_GE(signedPitch(4), -10.11f);
    }
    EXPECT_NEAR(highest, 15, 0.15f);
    EXPECT_NEAR(lowest, -15, 0.15f);
}

TEST_F(IllusionWalls, APlatformTipsUnderHerOnlyWhileSheStandsOnItFullSize) {
    Play(26);
    auto& body = *character->TryGet<engine::physics::Body>();
    // Off at the start, so that finding it on later shows the platform row switched it on.
    body.useGravity = false;
    const auto pitch = [&] {
        const float p = engine::WrapDegrees(engine::ToEuler(Carrier(1).rotation()).x);
        return p > 180 ? p - 360 : p;
    };
    Put({95, 8.5f, 54.25f});  // 4.75 short of its centre: a tilt of 10 degrees toward her
    Movers(60);
    EXPECT_NEAR(pitch(), 0, 1e-3f) << "not before its pad has put her on it";
    // Stands for the pad that lands her on the platform; scale 0 on the next line stands for her
    // still being in flight.
    SetFlag(0, true);
    character->transform().SetLocalScale(engine::Vec3{0});
    Movers(60);
    EXPECT_NEAR(pitch(), 0, 1e-3f) << "not while she flies";
    character->transform().SetLocalScale(engine::Vec3{1});
    // Ten seconds for the tilt to settle. The world is not stepped, so gravity coming on does not
    // pull her from the spot the 10 degrees depend on.
    Movers(300);
    EXPECT_NEAR(pitch(), -10, 0.1f);
    EXPECT_TRUE(body.useGravity);
    ExpectTurn(wallPoint->transform(), engine::ToEuler(Carrier(1).rotation()));
    Put({95, 8.5f, 45});  // off its end: it keeps its last tilt
    Movers(60);
    EXPECT_NEAR(pitch(), -10, 0.2f);
}

TEST_F(IllusionWalls, TheTurntableCarriesTheWallPointDownTheCourseWithItsTwinAcrossTheMirror) {
    Play(28);
    manager->simpleSwitchScript.at(0)->switchState = true;
    React(30);
    Movers();
    ExpectAt(Listed(manager->dynamicObjectTransfrom, 1), {105, 7.5f, 53});  // its twin waits for the pad
    SetFlag(0, true);
    const float start = Carrier(0).position().z;
    // React turns and moves the table, Movers then copies its pose to the twin surface and the
    // wall point. The other way round both would be a step behind, about 0.07 at 2 a second, far
    // more than ExpectAt allows.
    React(30);
    Movers();
    EXPECT_NEAR(Carrier(0).position().z - start, 2, 0.02f) << "2 a second before z 120";
    const engine::Vec3 at = Carrier(0).position();
    ExpectAt(Listed(manager->dynamicObjectTransfrom, 1), {200 - at.x, at.y, at.z});
    ExpectAt(wallPoint->transform(), at);
    ExpectTurn(wallPoint->transform(), engine::ToEuler(Carrier(0).rotation()));
    // Two minutes of reactions alone, enough to reach the end at z 250, where the table has to
    // stand level again.
    for (int f = 0; f < 30 * 120; ++f) React();
    EXPECT_NEAR(Carrier(0).position().z, 250, 0.05f);
    EXPECT_NEAR(Carrier(0).position().y, 7.5f, 1e-3f);
    ExpectTurn(Carrier(0), {0, 0, 0});
}

// Carrier 5 slides down to x 92 and lets carrier 7 go once it is below 93; carrier 9 waits until
// carrier 7 is below 103 as well.
TEST_F(IllusionWalls, EachGateOpensOnlyOnceTheOneBeforeIsFarEnoughOpen) {
    Play(30);
    Layout().BuildPartition(2);
    manager->simpleSwitchScript.at(1)->switchState = true;
    const auto x = [&](int i) { return Carrier(i).localPosition().x; };
    const float secondStart = x(7), thirdStart = x(9);
    bool secondWaited = false, thirdWaited = false;
    for (int f = 0; f < 30 * 8; ++f) {
        React();
        // Asks only that the second gate was seen at its start at some point while the first was
        // not open far enough.
        if (x(5) >= 93) secondWaited |= x(7) == secondStart;
        // The third gate is held to its start in every frame in which either gate before it is not
        // far enough open; thirdWaited shows that there were such frames.
        if (x(5) >= 93 || x(7) >= 103) {
            EXPECT_FLOAT_EQ(x(9), thirdStart) << "frame " << f;
            thirdWaited = true;
        }
    }
    EXPECT_TRUE(secondWaited && thirdWaited);
    EXPECT_NEAR(x(5), 92, 0.01f);
    EXPECT_NEAR(x(8), 108, 0.01f);
    EXPECT_NEAR(x(10), 98, 0.01f);
}

}  // namespace
