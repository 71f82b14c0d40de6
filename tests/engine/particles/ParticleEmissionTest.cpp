// Particle emitters: emission and playback.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ParticleKit.h"

namespace engine {
namespace {

using particles_test::Positions;
using particles_test::StepFor;
using particles_test::StillEmitter;

// ---- emission ----

struct EmissionCase {
    const char* name;
    float rate;
    std::vector<ParticleBurst> bursts;
    float duration;
    bool looping;
    float delay;
    // World steps of 1/30 s, so 30 steps make one second.
    int steps;
    int expected;
};

TEST(ParticleEmission, CountsFollowRateBurstsAndPlayback) {
    // The less obvious totals: 7 a second for 3 s is 21, which needs the fraction of a particle
    // left by each step to be carried over. A 0.5 s delay leaves 15 of 30 steps to emit in. Burst
    // cycles fall at 0.1, 0.3 and 0.5 s, 4 each. A one-second loop run for 90 steps starts three
    // times, 5 each.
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
        // These particles do not die during the case, so the live count below equals the number
        // born.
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
    // Each run has a world of its own, so the seed is the only thing that differs between them.
    const auto simulate = [](std::uint64_t seed) {
        World world;
        auto& e = world.Create("Fountain").Add<ParticleEmitter>();
        e.randomSeed = seed;
        e.rateOverTime = 40.0f;
        // The burst size is a range too, so the seed can change how many particles there are as
        // well as where they go.
        e.bursts = {{.time = 0.0f, .count = {5.0f, 25.0f}}};
        e.startSpeed = {2.0f, 4.0f};
        e.startLifetime = {1.0f, 2.0f};
        e.gravityModifier = 0.5f;
        StepFor(world, 45);
        return Positions(e);
    };
    const auto first = simulate(7);
    // Keeps the comparisons from passing on empty or tiny lists. Lifetimes are at least a second,
    // so the last second's births at 40 a second are still alive after 45 steps.
    EXPECT_GT(first.size(), 30u);
    // Exact equality, with no tolerance: the same seed must repeat every position to the bit.
    EXPECT_EQ(first, simulate(7));
    EXPECT_NE(first, simulate(8));
}

TEST(ParticleEmission, RandomRangesStayWithinTheirEndsAndFillThemEvenly) {
    // `a` and `b` share a seed and must agree draw for draw; `neighbour` shows that adjacent seeds
    // do not give related sequences.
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
        // Maps the span of 3.5 onto ten bins: 0.25 gives 1.75 / 3.5 * 10 = 5. The upper end 2.0
        // gives 10, which the min puts in the last bin.
        ++tenths[std::min(static_cast<int>((v + 1.5f) / 3.5f * 10.0f), 9)];
        // Ends given in the wrong order must still bound the result.
        const float reversed = a.Range(1.0f, -1.0f);
        ASSERT_GE(reversed, -1.0f);
        ASSERT_LE(reversed, 1.0f);
        // The other two make the same draws as `a`, results unused, so that all three stay at the
        // same place in their sequences.
        b.Range(1.0f, -1.0f);
        neighbour.Range(1.0f, -1.0f);
    }
    // Seeds one apart give sequences of their own, and every tenth of the span gets about a tenth.
    EXPECT_GT(differ, kDraws * 99 / 100);
    for (int n : tenths) {
        // With 5000 draws a bin should hold about 500; from 401 to 599 passes.
        EXPECT_GT(n, kDraws / 10 * 8 / 10);
        EXPECT_LT(n, kDraws / 10 * 12 / 10);
    }
    EXPECT_EQ(a.Range(3.0f, 3.0f), 3.0f);
}

TEST(ParticleEmission, MaxParticlesCapsTheCount) {
    World world;
    auto& e = StillEmitter(world.Create("Emitter"), 100.0f);
    // Uncapped, 100 a second for one second would make 100, and none die to make room.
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
    // One particle a step at 30 a second, counted from Play and not from the idle steps before it.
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
    // Now 36 steps in: the first births are over 30 steps old and gone, while the last, from step
    // 15, are not.
    StepFor(world, 20);
    EXPECT_GT(e.particleCount(), 0);
    EXPECT_LT(e.particleCount(), 15);  // the oldest have finished their second
    StepFor(world, 10);
    EXPECT_EQ(e.particleCount(), 0);

    e.Play();
    StepFor(world, 10);
    ASSERT_GT(e.particleCount(), 0);
    // Clear removes the particles but leaves playback running, the reverse of Stop.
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
    // At about 0.67 s the half-second of emission is over, but the burst lives for a full second,
    // so the emitter is still playing.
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
    // 0.3 s in: the first burst is out and the one at 0.5 s is still to come.
    StepFor(world, 9);
    ASSERT_EQ(e.particleCount(), 5);
    const std::vector<Vec3> held = Positions(e);
    const float played = e.playbackTime();

    e.Pause();
    // Two seconds, longer than the particles' lifetime and the rest of the playback, so any time
    // leaking through the pause would show.
    StepFor(world, 60);
    EXPECT_TRUE(e.isPaused());
    EXPECT_EQ(Positions(e), held);
    EXPECT_EQ(e.particleCount(), 5);
    EXPECT_EQ(e.playbackTime(), played);
    std::vector<ParticleView> drawn;
    // Halfway between steps, a paused particle must be drawn exactly where it is held, not moved
    // along by its velocity.
    e.Collect(0.5f, drawn);
    ASSERT_EQ(drawn.size(), held.size());
    for (std::size_t i = 0; i < held.size(); ++i) EXPECT_EQ(drawn[i].position, held[i]);

    e.Play();
    EXPECT_FALSE(e.isPaused());
    // Paused steps do not count: this reaches step 13, about 0.43 s, and the three after it reach
    // step 16, about 0.53 s, past the second burst.
    StepFor(world, 4);
    EXPECT_EQ(e.particleCount(), 5);  // not started over: no second burst at the start
    StepFor(world, 3);
    EXPECT_EQ(e.particleCount(), 8);  // the later burst, 0.5 s of playback in
    EXPECT_NE(Positions(e)[0], held[0]);
}

}  // namespace
}  // namespace engine
