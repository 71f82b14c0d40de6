// Particle emitters: motion, drawing between steps, space and activity.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ParticleKit.h"

namespace engine {
namespace {

using particles_test::Positions;
using particles_test::StepFor;
using particles_test::StillEmitter;

// ---- motion ----

/// Births at one point, and the motion of a case (`MotionCase` or `DrawCase`): gravity, the speed curve,
/// the drift and its curve, and the spin.
template <class Case>
void BornAtAPointAndMovedBy(ParticleEmitter& e, const Case& c) {
    e.shape.kind = EmitterShapeKind::Box;
    e.shape.boxSize = Vec3{0.0f};
    e.gravityModifier = c.gravity;
    e.speedOverLifetime = c.speed;
    e.velocityOverLifetime = c.drift;
    e.velocityCurve = c.driftCurve;
    e.rotationOverLifetime = c.spin;
}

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
        BornAtAPointAndMovedBy(e, c);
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
        BornAtAPointAndMovedBy(e, c);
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
