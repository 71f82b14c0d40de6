// The rules a flight plays by, on the real game from the hub: what a negative energy does to her with each
// pair of wings, how the stick moves her across the flying space, which wind sign the HUD shows for a
// force, and how often each kind of gust comes in each wind phase.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "Driver.h"
#include "FlyingFixture.h"
#include "HalvaneSetup.h"
#include "engine/scene/World.h"
#include "game/core/Attributes.h"
#include "game/core/GameObjectManager.h"
#include "game/flying/FlyingSystem.h"
#include "game/flying/RandomWindSystem.h"
#include "game/hub/EnergyManager.h"

namespace {

using engine::Vec3;
using game::EnergyId;
using game::EnergyPoolKind;

constexpr int kButterfly = 0, kPigeon = 1, kEagle = 2;

/// The first flight, flown on wing set `set`, just after take-off (every set is open at level 12).
struct Flying {
    std::ostringstream out;
    playtest::Driver driver{playtest::Options{}, std::make_unique<playtest::HalvaneSetup>()};

    explicit Flying(int set) {
        driver.SetOutput(out);
        for (const char* line :
             {"pref FirstTimePlay 0", "pref MirrorOfFreedomState 1",
              "pref MirrorOfFreedomTutorialProgressId 11", "pref CharacterLevel 12", "hub"})
            driver.Execute(line);
        driver.Execute("enter freedom 1 " + std::to_string(set));
    }
    engine::Object& scripts() { return driver.world().Find("Scripts"); }
    game::FlyingSystem& flight() { return scripts().Get<game::FlyingSystem>(); }
    game::EnergyManager& energy() { return scripts().Get<game::EnergyManager>(); }
    game::RandomWindSystem& wind() { return scripts().Get<game::RandomWindSystem>(); }
    game::GameObjectManager& objects() { return scripts().Get<game::GameObjectManager>(); }
    Vec3 her() { return objects().characterTransform->position(); }

    /// A pooled negative piece put right where she is.
    engine::Transform& NegativeOnHer(EnergyPoolKind kind) {
        const int i = kind == EnergyPoolKind::LargeNegative ? energy().GetOneLargeNegativeEnergy()
                                                            : energy().GetOneSmallNegativeEnergy();
        engine::Transform& piece = *energy().pool(kind).entries[i];
        piece.SetPosition(her());
        return piece;
    }
    int Queued(EnergyId id) {
        const auto& q = energy().energyQueue;
        return static_cast<int>(std::count(q.begin(), q.end(), static_cast<int>(id)));
    }
    bool Parked(const engine::Transform& piece) { return piece.position().y < -10; }
};

TEST(FlightRules, ANegativeThatReachesHerHitsUnlessHerWingsTurnItAside) {
    {  // Eagle wings have no defence: a small piece costs one, a large one five, and both are gone.
        Flying f(kEagle);
        engine::Transform& small = f.NegativeOnHer(EnergyPoolKind::SmallNegative);
        f.driver.Step();
        EXPECT_TRUE(f.Parked(small));
        EXPECT_EQ(f.Queued(EnergyId::SmallNegative), 1);
        engine::Transform& large = f.NegativeOnHer(EnergyPoolKind::LargeNegative);
        f.driver.Step();
        EXPECT_TRUE(f.Parked(large));
        EXPECT_EQ(f.Queued(EnergyId::LargeNegative), 1);
    }
    {  // The butterfly slips away: a dodge is spent, nothing is lost, and the piece stays where it was.
        Flying f(kButterfly);
        const int dodges = f.flight().skillUsedTimes;
        engine::Transform& piece = f.NegativeOnHer(EnergyPoolKind::SmallNegative);
        f.driver.Step();
        EXPECT_EQ(f.flight().skillUsedTimes, dodges - 1);
        EXPECT_TRUE(f.flight().survivalState);
        EXPECT_FALSE(f.Parked(piece));
        EXPECT_EQ(f.Queued(EnergyId::SmallNegative), 0);
    }
    {  // The pigeon's grace dissolves a piece kept on her sooner or later, and it never costs anything.
        Flying f(kPigeon);
        engine::Transform& piece = f.NegativeOnHer(EnergyPoolKind::LargeNegative);
        int steps = 0;
        for (; steps < 90 && !f.Parked(piece); ++steps) {
            piece.SetPosition(f.her());
            f.driver.Step();
        }
        EXPECT_TRUE(f.Parked(piece));
        EXPECT_EQ(f.Queued(EnergyId::LargeNegative), 0);
    }
    {  // Gliding at the top of the climb she is out of reach of both kinds.
        Flying f(kEagle);
        f.flight().isGliding = f.flight().reachedPeak = true;
        engine::Transform& small = f.NegativeOnHer(EnergyPoolKind::SmallNegative);
        engine::Transform& large = f.NegativeOnHer(EnergyPoolKind::LargeNegative);
        f.energy().CheckDistance();
        EXPECT_FALSE(f.Parked(small));
        EXPECT_FALSE(f.Parked(large));
        EXPECT_EQ(f.Queued(EnergyId::SmallNegative) + f.Queued(EnergyId::LargeNegative), 0);
    }
}

TEST(FlightRules, TheWyvernsTornadoAndThePhoenixsFlameClearOnlyWhatTheyReach) {
    constexpr int kWyvern = 3, kPhoenix = 4, kTornadoBlowing = 3, kFlameBurning = 4;
    {
        Flying f(kWyvern);
        f.flight().wingSkillState = kTornadoBlowing;
        engine::Transform& tornado = *f.objects().tornadoParticleTransform;
        tornado.SetPosition(f.her() + Vec3{0, 0, 30});
        engine::Transform& inside = f.NegativeOnHer(EnergyPoolKind::SmallNegative);
        inside.SetPosition(tornado.position() + Vec3{5.5f, 40, 0});  // height does not matter
        engine::Transform& outside = f.NegativeOnHer(EnergyPoolKind::SmallNegative);
        outside.SetPosition(tornado.position() + Vec3{6.5f, 0, 0});
        // While the tornado blows, even a piece on her does not hit.
        engine::Transform& onHer = f.NegativeOnHer(EnergyPoolKind::LargeNegative);
        f.energy().CheckDistance();
        EXPECT_TRUE(f.Parked(inside));
        EXPECT_FALSE(f.Parked(outside));
        EXPECT_FALSE(f.Parked(onHer));
        EXPECT_EQ(f.Queued(EnergyId::LargeNegative), 0);
    }
    {
        Flying f(kPhoenix);
        f.flight().wingSkillState = kFlameBurning;
        const engine::Transform& reference = *f.objects().characterFlyingReferenceTransform;
        const Vec3 ahead = reference.forward();
        engine::Transform& burnt = f.NegativeOnHer(EnergyPoolKind::SmallNegative);
        burnt.SetPosition(reference.position() + ahead * 20.0f);
        engine::Transform& tooFar = f.NegativeOnHer(EnergyPoolKind::SmallNegative);
        tooFar.SetPosition(reference.position() + ahead * 23.0f);
        engine::Transform& aside = f.NegativeOnHer(EnergyPoolKind::SmallNegative);
        aside.SetPosition(reference.position() + ahead * 10.0f + reference.right() * 7.0f);  // 35 degrees off
        f.energy().CheckDistance();
        EXPECT_TRUE(f.Parked(burnt));
        EXPECT_FALSE(f.Parked(tooFar));
        EXPECT_FALSE(f.Parked(aside));
    }
}

TEST(FlightRules, TheStickMovesHerReferencePointAcrossTheFlyingSpace) {
    Flying f(kEagle);
    f.wind().windState = game::RandomWindSystem::kNoWind;  // no push to tell apart from the stick's
    const engine::Transform& reference = *f.objects().characterFlyingReferenceTransform;
    const float speed = f.flight().characterMovementSpeed;
    const Vec3 start = reference.localPosition();
    f.driver.Execute("stick 1 0");
    f.driver.Step(14);  // under half a second: well inside the space
    f.driver.Execute("stick off");
    const Vec3 right = reference.localPosition() - start;
    EXPECT_GT(right.x, speed * 0.3f);
    EXPECT_NEAR(right.y, 0, 0.05f);
    f.driver.Execute("stick 0 1");
    f.driver.Step(150);
    f.driver.Execute("stick off");
    // Held up for five seconds she rises to the top of the space and no further.
    EXPECT_NEAR(reference.localPosition().y, f.flight().flyingCenter.y + 3, 0.01f);
    EXPECT_GT(f.her().y, f.objects().flyingSystemRootTransform->position().y + f.flight().flyingCenter.y + 2);
}

TEST(FlightRules, TheWindSignShowsHowHardItBlows) {
    Flying f(kEagle);
    game::RandomWindSystem& wind = f.wind();
    const auto& hud = f.flight().hud;
    struct Row {
        float force;
        int shown;  // 0 weak, 1 medium, 2 strong
    };
    for (const Row row :
         {Row{0.5f, 0}, Row{3.9f, 0}, Row{4.0f, 2}, Row{4.1f, 1}, Row{6.9f, 1}, Row{7.0f, 2}, Row{10, 2}}) {
        wind.windState = game::RandomWindSystem::kGust;
        wind.windForceDurationBackupTime = static_cast<float>(f.driver.world().time());
        wind.windForceDuration = 100;
        wind.windForce = wind.nextWindForce = row.force;
        f.driver.Step();
        const float scales[] = {hud.weakWindSign->localScale().x, hud.mediumWindSign->localScale().x,
                                hud.strongWindSign->localScale().x};
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(scales[k], k == row.shown ? 1.0f : 0.0f) << "force " << row.force;
    }
    // The signs are pictures of the HUD's wind sign, and turn with it.
    EXPECT_EQ(hud.strongWindSign->parent(), hud.windSign.get());
}

TEST(FlightRules, EachWindPhaseBringsItsShareOfCalmWeakMediumAndStrongGusts) {
    struct Phase {
        float weakLow, weakHigh, mediumLow, mediumHigh;
        float shares[4];  // calm, weak, medium, strong
    };
    const Phase phases[] = {{0.1f, 0.4f, 0.4f, 0.7f, {0.1f, 0.3f, 0.3f, 0.3f}},
                            {0.1f, 0.55f, 0.55f, 0.9f, {0.1f, 0.45f, 0.35f, 0.1f}},
                            {0.1f, 0.3f, 0.3f, 0.6f, {0.1f, 0.2f, 0.3f, 0.4f}}};
    fixture::FlyingWorld w;
    engine::Object& cloud = w.world.Create("CloudParticle", &w.world.Find("FlyingSystemRoot"));
    w.registry->cloudParticleTransform = &cloud.transform();
    constexpr int kDraws = 4000;
    for (const Phase& p : phases) {
        game::RandomWindSystem& wind = *w.wind;
        wind.weakWindProbabilityLowerBound = p.weakLow;
        wind.weakWindProbabilityUpperBound = p.weakHigh;
        wind.mediumWindProbabilityLowerBound = p.mediumLow;
        wind.mediumWindProbabilityUpperBound = p.mediumHigh;
        int counts[4] = {};
        for (int i = 0; i < kDraws; ++i) {
            wind.windState = game::RandomWindSystem::kBetweenGusts;
            wind.windForceChangingBackupTime = -1e6f;
            wind.Step();
            const float f = wind.nextWindForce;
            const int kind = wind.windState == game::RandomWindSystem::kBetweenGusts ? 0
                             : f <= 3                                                ? 1
                             : f <= 6                                                ? 2
                                                                                     : 3;
            if (kind == 0) {
                EXPECT_LE(f, 1.0f);
            }
            ++counts[kind];
        }
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(counts[k] / static_cast<float>(kDraws), p.shares[k], 0.025f)
                << "bands " << p.weakHigh << "/" << p.mediumHigh << ", kind " << k;
    }
}

}  // namespace

namespace {

TEST(FlightRules, AFormationThatAsksForItTurnsItsSmallNegativesToTheCamera) {
    Flying f(kEagle);
    engine::Transform& piece = f.NegativeOnHer(EnergyPoolKind::SmallNegative);
    piece.SetPosition(f.her() + Vec3{3, 0, 40});
    piece.SetEuler({0, 45, 0});
    f.driver.Step();
    EXPECT_NEAR(piece.euler().y, 45, 0.01f);  // left alone while no formation asks
    f.energy().enableEnergyAlignment = true;
    f.driver.Step();
    const Vec3 camera = f.objects().characterCameraTransform->euler();
    EXPECT_NEAR(glm::distance(piece.euler(), camera), 0, 0.05f);
}

}  // namespace
