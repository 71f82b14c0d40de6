// Particle emitters: emission, playback, motion, space and activity.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

void StepFor(World& world, int steps) {
    for (int i = 0; i < steps; ++i) world.Step();
}

/// An emitter whose particles outlive the test and stand still, so that counts show emission alone.
ParticleEmitter& StillEmitter(Object& o, float rate) {
    auto& e = o.Add<ParticleEmitter>();
    e.rateOverTime = rate;
    e.startLifetime = 100.0f;
    e.startSpeed = 0.0f;
    e.shape.kind = EmitterShapeKind::Point;
    return e;
}

std::vector<Vec3> Positions(const ParticleEmitter& e) {
    std::vector<Vec3> out;
    for (const Particle& p : e.particles()) out.push_back(p.position);
    return out;
}

// ---- emission ----

struct EmissionCase {
    const char* name;
    float rate;
    std::vector<ParticleBurst> bursts;
    float duration;
    bool looping;
    float delay;
    int steps;
    int expected;
};

TEST(ParticleEmission, CountsFollowRateBurstsAndPlayback) {
    const std::vector<EmissionCase> cases = {
        {"rate for one second", 20.0f, {}, 5.0f, true, 0.0f, 30, 20},
        {"uneven rate", 7.0f, {}, 5.0f, true, 0.0f, 90, 21},
        {"one-shot stops after its duration", 30.0f, {}, 1.0f, false, 0.0f, 60, 30},
        {"delay holds the start", 30.0f, {}, 5.0f, true, 0.5f, 30, 15},
        {"burst at the start", 0.0f, {{.time = 0.0f, .count = 12.0f}}, 5.0f, true, 0.0f, 1, 12},
        {"burst cycles",
         0.0f,
         {{.time = 0.1f, .count = 4.0f, .cycles = 3, .interval = 0.2f}},
         5.0f,
         true,
         0.0f,
         30,
         12},
        {"bursts again each loop", 0.0f, {{.time = 0.0f, .count = 5.0f}}, 1.0f, true, 0.0f, 90, 15},
        {"burst after a one-shot's end never fires",
         0.0f,
         {{.time = 2.0f, .count = 5.0f}},
         1.0f,
         false,
         0.0f,
         90,
         0},
    };
    for (const EmissionCase& c : cases) {
        World world;
        auto& e = StillEmitter(world.Create("Emitter"), c.rate);
        e.bursts = c.bursts;
        e.duration = c.duration;
        e.looping = c.looping;
        e.startDelay = c.delay;
        StepFor(world, c.steps);
        EXPECT_EQ(e.particleCount(), c.expected) << c.name;
    }
}

TEST(ParticleEmission, SameSeedGivesTheSameParticlesAndAnotherSeedDoesNot) {
    const auto simulate = [](std::uint64_t seed) {
        World world;
        auto& e = world.Create("Fountain").Add<ParticleEmitter>();
        e.randomSeed = seed;
        e.rateOverTime = 40.0f;
        e.bursts = {{.time = 0.0f, .count = {5.0f, 25.0f}}};
        e.startSpeed = {2.0f, 4.0f};
        e.startLifetime = {1.0f, 2.0f};
        e.gravityModifier = 0.5f;
        StepFor(world, 45);
        return Positions(e);
    };
    const auto first = simulate(7);
    EXPECT_GT(first.size(), 30u);
    EXPECT_EQ(first, simulate(7));
    EXPECT_NE(first, simulate(8));
}

TEST(ParticleEmission, RandomRangesStayWithinTheirEndsAndFillThemEvenly) {
    EffectRandom a(42), b(42), neighbour(43);
    int tenths[10] = {};
    int differ = 0;
    constexpr int kDraws = 5000;
    for (int i = 0; i < kDraws; ++i) {
        const float v = a.Range(-1.5f, 2.0f);
        ASSERT_GE(v, -1.5f);
        ASSERT_LE(v, 2.0f);
        ASSERT_EQ(v, b.Range(-1.5f, 2.0f));
        differ += v != neighbour.Range(-1.5f, 2.0f);
        ++tenths[std::min(static_cast<int>((v + 1.5f) / 3.5f * 10.0f), 9)];
        const float reversed = a.Range(1.0f, -1.0f);
        ASSERT_GE(reversed, -1.0f);
        ASSERT_LE(reversed, 1.0f);
        b.Range(1.0f, -1.0f);
        neighbour.Range(1.0f, -1.0f);
    }
    // Seeds one apart give sequences of their own, and every tenth of the span gets about a tenth.
    EXPECT_GT(differ, kDraws * 99 / 100);
    for (int n : tenths) {
        EXPECT_GT(n, kDraws / 10 * 8 / 10);
        EXPECT_LT(n, kDraws / 10 * 12 / 10);
    }
    EXPECT_EQ(a.Range(3.0f, 3.0f), 3.0f);
}

TEST(ParticleEmission, MaxParticlesCapsTheCount) {
    World world;
    auto& e = StillEmitter(world.Create("Emitter"), 100.0f);
    e.maxParticles = 25;
    StepFor(world, 30);
    EXPECT_EQ(e.particleCount(), 25);
}

TEST(ParticleEmission, PlayOnEnableIsReadAtTheFirstStepSoItMayBeSetAfterAdding) {
    World world;
    auto& e = StillEmitter(world.Create("Emitter"), 30.0f);
    e.playOnEnable = false;
    StepFor(world, 10);
    EXPECT_FALSE(e.isPlaying());
    EXPECT_EQ(e.particleCount(), 0);
    e.Play();
    StepFor(world, 10);
    EXPECT_EQ(e.particleCount(), 10);
}

// ---- stop and clear ----

TEST(ParticlePlayback, StopLetsParticlesFinishAndClearRemovesThem) {
    World world;
    auto& e = world.Create("Emitter").Add<ParticleEmitter>();
    e.rateOverTime = 30.0f;
    e.startLifetime = 1.0f;
    StepFor(world, 15);
    ASSERT_EQ(e.particleCount(), 15);
    e.Stop();
    EXPECT_FALSE(e.isPlaying());
    StepFor(world, 1);
    EXPECT_EQ(e.particleCount(), 15);  // none new, none gone yet
    StepFor(world, 20);
    EXPECT_GT(e.particleCount(), 0);
    EXPECT_LT(e.particleCount(), 15);  // the oldest have finished their second
    StepFor(world, 10);
    EXPECT_EQ(e.particleCount(), 0);

    e.Play();
    StepFor(world, 10);
    ASSERT_GT(e.particleCount(), 0);
    e.Clear();
    EXPECT_EQ(e.particleCount(), 0);
    EXPECT_TRUE(e.isPlaying());
}

TEST(ParticlePlayback, OneShotPlaysUntilItsLastParticleHasDied) {
    World world;
    auto& e = world.Create("Emitter").Add<ParticleEmitter>();
    e.looping = false;
    e.duration = 0.5f;
    e.rateOverTime = 0.0f;
    e.bursts = {{.time = 0.0f, .count = 8.0f}};
    e.startLifetime = 1.0f;
    StepFor(world, 20);
    EXPECT_FALSE(e.isEmitting());
    EXPECT_TRUE(e.isPlaying());
    StepFor(world, 15);
    EXPECT_EQ(e.particleCount(), 0);
    EXPECT_FALSE(e.isPlaying());
}

// A pause in the middle of a one-shot: nothing moves, ages or is born while it lasts, and the next Play
// carries on the same playback (the later burst comes on time, the first one does not come again).
TEST(ParticlePlayback, PauseHoldsEverythingAndPlayCarriesOn) {
    World world;
    auto& e = world.Create("Emitter").Add<ParticleEmitter>();
    e.looping = false;
    e.duration = 2.0f;
    e.rateOverTime = 0.0f;
    e.bursts = {{.time = 0.0f, .count = 5.0f}, {.time = 0.5f, .count = 3.0f}};
    e.startLifetime = 1.5f;
    e.startSpeed = 2.0f;
    StepFor(world, 9);
    ASSERT_EQ(e.particleCount(), 5);
    const std::vector<Vec3> held = Positions(e);
    const float played = e.playbackTime();

    e.Pause();
    StepFor(world, 60);
    EXPECT_TRUE(e.isPaused());
    EXPECT_EQ(Positions(e), held);
    EXPECT_EQ(e.particleCount(), 5);
    EXPECT_EQ(e.playbackTime(), played);
    std::vector<ParticleView> drawn;
    e.Collect(0.5f, drawn);
    ASSERT_EQ(drawn.size(), held.size());
    for (std::size_t i = 0; i < held.size(); ++i) EXPECT_EQ(drawn[i].position, held[i]);

    e.Play();
    EXPECT_FALSE(e.isPaused());
    StepFor(world, 4);
    EXPECT_EQ(e.particleCount(), 5);  // not started over: no second burst at the start
    StepFor(world, 3);
    EXPECT_EQ(e.particleCount(), 8);  // the later burst, 0.5 s of playback in
    EXPECT_NE(Positions(e)[0], held[0]);
}

// ---- motion ----

struct MotionCase {
    const char* name;
    float gravity;
    FloatCurve speed;
    Vec3 drift;
    FloatCurve driftCurve;
    float spin;
    Vec3 expectedPosition;
    float expectedRotation;
};

// One particle sets off along +z at 2 units a second and is followed for one second (its birth step
// moves it at its plain start velocity, the 29 after it under the emitter's motion). Each feature is
// tried alone and together, with flat curves and with curves of two keys, which must agree.
TEST(ParticleMotion, GravityCurvesDriftAndSpinMoveAParticle) {
    constexpr float kFell = -9.81f * 435.0f / 900.0f;  // 1 + 2 + ... + 29 steps of gravity, each 1/30 s
    constexpr float kHalfSpeed = 31.0f / 30.0f;        // the birth step at full speed, then 29 at half
    constexpr float kDrifted = 29.0f / 30.0f;
    const std::vector<MotionCase> cases = {
        {"plain", 0.0f, 1.0f, Vec3{0.0f}, 1.0f, 0.0f, {0.0f, 0.0f, 2.0f}, 0.0f},
        {"gravity", 1.0f, 1.0f, Vec3{0.0f}, 1.0f, 0.0f, {0.0f, kFell, 2.0f}, 0.0f},
        {"flat speed", 0.0f, 0.5f, Vec3{0.0f}, 1.0f, 0.0f, {0.0f, 0.0f, kHalfSpeed}, 0.0f},
        {"speed curve",
         0.0f,
         {{0.0f, 0.5f}, {1.0f, 0.5f}},
         Vec3{0.0f},
         1.0f,
         0.0f,
         {0.0f, 0.0f, kHalfSpeed},
         0.0f},
        {"flat drift", 0.0f, 1.0f, {1.0f, 0.0f, 0.0f}, 1.0f, 0.0f, {kDrifted, 0.0f, 2.0f}, 0.0f},
        {"drift curve",
         0.0f,
         1.0f,
         {1.0f, 0.0f, 0.0f},
         {{0.0f, 1.0f}, {1.0f, 1.0f}},
         0.0f,
         {kDrifted, 0.0f, 2.0f},
         0.0f},
        {"spin", 0.0f, 1.0f, Vec3{0.0f}, 1.0f, 90.0f, {0.0f, 0.0f, 2.0f}, 90.0f},
        {"everything",
         1.0f,
         {{0.0f, 0.5f}, {1.0f, 0.5f}},
         {1.0f, 0.0f, 0.0f},
         1.0f,
         90.0f,
         {kDrifted, kFell * 0.5f, kHalfSpeed},
         90.0f},
    };
    for (const MotionCase& c : cases) {
        World world;
        auto& e = world.Create("Emitter").Add<ParticleEmitter>();
        e.rateOverTime = 0.0f;
        e.bursts = {{.time = 0.0f, .count = 1.0f}};
        e.startLifetime = 100.0f;
        e.startSpeed = 2.0f;
        e.shape.kind = EmitterShapeKind::Box;
        e.shape.boxSize = Vec3{0.0f};
        e.gravityModifier = c.gravity;
        e.speedOverLifetime = c.speed;
        e.velocityOverLifetime = c.drift;
        e.velocityCurve = c.driftCurve;
        e.rotationOverLifetime = c.spin;
        StepFor(world, 30);
        ASSERT_EQ(e.particleCount(), 1) << c.name;
        const Particle& p = e.particles().front();
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(p.position[k], c.expectedPosition[k], 1e-3f) << c.name << " axis " << k;
        std::vector<ParticleView> drawn;
        e.Collect(1.0f, drawn);
        ASSERT_EQ(drawn.size(), 1u) << c.name;
        EXPECT_NEAR(drawn[0].rotation, c.expectedRotation, 1e-3f) << c.name;
    }
}

// ---- drawing ----

std::vector<ParticleView> Drawn(const ParticleEmitter& e, float alpha) {
    std::vector<ParticleView> out;
    e.Collect(alpha, out);
    return out;
}

struct DrawCase {
    const char* name;
    float gravity;
    FloatCurve speed;
    Vec3 drift;
    FloatCurve driftCurve;
    FloatRange spin;
};

// A step drawn at its start must show each particle exactly as the step before was drawn at its end, and
// one just born where it was born, whatever moves it; a paused step in the middle moves nothing.
TEST(ParticleDrawing, EachStepStartsWhereTheLastOneEnded) {
    const std::vector<DrawCase> cases = {
        {"plain", 0.0f, 1.0f, Vec3{0.0f}, 1.0f, 0.0f},
        {"gravity", 0.7f, 1.0f, Vec3{0.0f}, 1.0f, 0.0f},
        {"flat speed and drift", 0.0f, 0.5f, {0.3f, 0.0f, 0.0f}, 1.0f, 0.0f},
        {"curves",
         0.0f,
         {{0.0f, 1.0f}, {1.0f, 0.2f}},
         {0.0f, 1.0f, 0.0f},
         {{0.0f, 0.0f}, {1.0f, 2.0f}},
         0.0f},
        {"spin", 0.0f, 1.0f, Vec3{0.0f}, 1.0f, {-90.0f, 120.0f}},
        {"everything", 1.0f, {{0.0f, 1.0f}, {1.0f, 0.2f}}, {0.3f, 0.0f, 0.0f}, 1.0f, {30.0f, 60.0f}},
    };
    constexpr float kStartRotation = 30.0f;
    for (const DrawCase& c : cases) {
        World world;
        auto& e = world.Create("Emitter").Add<ParticleEmitter>();
        e.rateOverTime = 45.0f;  // one or two a step, born at different moments of it
        e.startLifetime = {2.0f, 3.0f};
        e.startSpeed = {1.0f, 3.0f};
        e.startSize = {0.5f, 1.0f};
        e.startRotation = kStartRotation;
        e.shape.kind = EmitterShapeKind::Box;
        e.shape.boxSize = Vec3{0.0f};
        e.gravityModifier = c.gravity;
        e.speedOverLifetime = c.speed;
        e.velocityOverLifetime = c.drift;
        e.velocityCurve = c.driftCurve;
        e.rotationOverLifetime = c.spin;
        e.sizeOverLifetime = FloatCurve{{0.0f, 0.5f}, {1.0f, 1.5f}};
        e.colorOverLifetime =
            ColorGradient{{0.0f, Vec4{1.0f, 1.0f, 1.0f, 0.5f}}, {1.0f, Vec4{1.0f, 0.0f, 0.0f, 1.0f}}};
        std::vector<ParticleView> before;
        for (int step = 0; step < 40; ++step) {
            if (step == 20) e.Pause();
            if (step == 22) e.Play();
            world.Step();
            const std::vector<ParticleView> start = Drawn(e, 0.0f);
            ASSERT_GE(start.size(), before.size()) << c.name;
            for (std::size_t i = 0; i < start.size(); ++i) {
                const ParticleView& now = start[i];
                const std::string where = std::string(c.name) + ", step " + std::to_string(step);
                if (i >= before.size()) {
                    EXPECT_NEAR(glm::length(now.position), 0.0f, 1e-6f) << where;
                    EXPECT_NEAR(now.rotation, kStartRotation, 1e-4f) << where;
                    EXPECT_NEAR(now.color.w, 0.5f, 1e-6f) << where;
                    continue;
                }
                const ParticleView& was = before[i];
                EXPECT_NEAR(glm::distance(now.position, was.position), 0.0f, 1e-5f) << where << ", " << i;
                EXPECT_NEAR(now.rotation, was.rotation, 1e-3f) << where << ", " << i;
                EXPECT_NEAR(now.size, was.size, 1e-5f) << where << ", " << i;
                EXPECT_NEAR(glm::distance(now.color, was.color), 0.0f, 1e-5f) << where << ", " << i;
            }
            before = Drawn(e, 1.0f);
        }
        EXPECT_GT(before.size(), 50u) << c.name;
    }
}

// The step moves particles up over the dead ones while their looks stay where they are: a look must stay
// with its particle through deaths out of birth order, the reuse of the dead ones' looks, and a clear.
TEST(ParticleDrawing, LooksStayWithTheirParticles) {
    World world;
    auto& e = world.Create("Emitter").Add<ParticleEmitter>();
    e.rateOverTime = 30.0f;  // one a step
    e.shape.kind = EmitterShapeKind::Box;
    e.shape.boxSize = Vec3{0.0f};
    constexpr float kLives[] = {0.3f, 2.0f, 0.1f, 1.0f, 0.5f, 0.2f, 1.5f};
    std::size_t mostAlive = 0;  // since the clear
    for (int step = 1; step <= 120; ++step) {
        // Each particle's speed (kept with its motion) and its size and colour (kept with its look) tell
        // which step made it.
        const float id = static_cast<float>(step);
        e.startSpeed = id;
        e.startSize = id;
        e.startColor = Vec4{1.0f, 1.0f, 1.0f, id / 200.0f};
        e.startLifetime = kLives[step % 7];
        if (step == 70) e.Clear();
        world.Step();
        if (step >= 70) mostAlive = std::max(mostAlive, e.particles().size());
        const std::vector<ParticleView> drawn = Drawn(e, 1.0f);
        ASSERT_EQ(drawn.size(), e.particles().size()) << step;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_FLOAT_EQ(drawn[i].size, drawn[i].velocity.z) << "step " << step << ", " << i;
            EXPECT_FLOAT_EQ(drawn[i].color.w * 200.0f, drawn[i].velocity.z) << "step " << step << ", " << i;
            if (i > 0) {
                EXPECT_GT(drawn[i].velocity.z, drawn[i - 1].velocity.z) << "oldest first, step " << step;
            }
        }
    }
    // The dead ones' looks are taken over: no more are kept than were ever alive at once.
    EXPECT_EQ(e.looks().size(), mostAlive);
}

// ---- space ----

TEST(ParticleSpace, LocalParticlesRideTheParentAndWorldOnesStayBehind) {
    World world;
    Object& carrier = world.Create("Carrier");
    auto& local = StillEmitter(world.Create("Local", &carrier), 0.0f);
    auto& left = StillEmitter(world.Create("World", &carrier), 0.0f);
    left.space = SimulationSpace::World;
    local.bursts = left.bursts = {{.time = 0.0f, .count = 1.0f}};
    StepFor(world, 1);
    for (int i = 1; i <= 10; ++i) {
        carrier.transform().SetPosition({0.1f * static_cast<float>(i), 0.0f, 0.0f});
        world.Step();
    }
    std::vector<ParticleView> views;
    local.Collect(1.0f, views);
    left.Collect(1.0f, views);
    ASSERT_EQ(views.size(), 2u);
    EXPECT_NEAR(views[0].position.x, 1.0f, 1e-5f);
    EXPECT_NEAR(views[1].position.x, 0.0f, 1e-5f);

    // Drawn between steps, the riding particle is between the carrier's last two places.
    views.clear();
    local.Collect(0.5f, views);
    EXPECT_NEAR(views[0].position.x, 0.95f, 1e-5f);
}

TEST(ParticleSpace, AMovingWorldSpaceEmitterLeavesAnEvenLine) {
    // Particles are born where the emitter was at their moment of the step: no clumps at step positions.
    World world;
    Object& o = world.Create("Mover");
    auto& e = StillEmitter(o, 90.0f);  // three a step
    e.space = SimulationSpace::World;
    world.Step();  // the first step has no earlier pose: its three are born together
    for (int i = 1; i <= 10; ++i) {
        o.transform().SetPosition({0.3f * static_cast<float>(i), 0.0f, 0.0f});
        world.Step();
    }
    const auto positions = Positions(e);
    ASSERT_EQ(positions.size(), 33u);
    for (std::size_t i = 3; i < positions.size(); ++i)
        EXPECT_NEAR(positions[i].x - positions[i - 1].x, 0.1f, 1e-4f) << i;
}

// ---- activity ----

TEST(ParticleActivity, InactiveObjectsEmitNothingAndHidingClearsParticles) {
    World world;
    Object& parent = world.Create("Parent");
    Object& child = world.Create("Child", &parent);
    parent.SetActive(false);
    auto& e = StillEmitter(child, 30.0f);
    StepFor(world, 30);
    EXPECT_EQ(e.particleCount(), 0);
    EXPECT_TRUE(EffectsRegistry::Of(world).emitters().empty());

    parent.SetActive(true);
    StepFor(world, 10);
    EXPECT_EQ(e.particleCount(), 10);
    parent.SetActive(false);
    EXPECT_EQ(e.particleCount(), 0);
    StepFor(world, 10);
    EXPECT_EQ(e.particleCount(), 0);

    e.SetEnabled(false);
    parent.SetActive(true);
    StepFor(world, 10);
    EXPECT_EQ(e.particleCount(), 0);
}

TEST(ParticleActivity, AParkedEmitterWaitsWithItsCloudAndGoesOnWhenItComesBack) {
    // Parked by moving the piece itself, or the pool it hangs under.
    for (const bool byParent : {false, true}) {
        World world;
        Object& pool = world.Create("Pool");
        Object& o = world.Create("Piece", &pool);
        Object& moved = byParent ? pool : o;
        auto& e = StillEmitter(o, 30.0f);
        e.startLifetime = 0.5f;
        StepFor(world, 10);
        ASSERT_EQ(e.particleCount(), 10);
        const std::vector<Vec3> before = Positions(e);
        moved.transform().SetPosition({0, EffectsRegistry::kParkedBelow - 1, 0});
        StepFor(world, 60);
        EXPECT_EQ(e.particleCount(), 10)
            << "neither ageing out nor growing while parked, by parent " << byParent;
        EXPECT_EQ(Positions(e), before);
        moved.transform().SetPosition({0, 0, 0});
        StepFor(world, 30);
        EXPECT_EQ(e.particleCount(), 15) << "half a second of life at 30 a second, as before it left";
    }
}

}  // namespace
}  // namespace engine
