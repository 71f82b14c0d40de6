#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

constexpr float kGravity = 9.81f;
// A particle whose age is within this of its lifetime has lived it: steps of 1/30 s do not sum exactly.
constexpr float kAgeSlack = 1e-4f;
// The end of a loop, within rounding of summed steps.
constexpr float kLoopSlack = 1e-5f;
// Owed particles within this of a whole number are due: 30 a second over 1/30 s must make one.
constexpr float kOwedSlack = 1e-4f;
// A loop shorter than this would spin forever within one step.
constexpr float kShortestDuration = 1e-3f;

}  // namespace

// ---- control ----

void ParticleEmitter::Play() {
    autoPlayPending_ = false;
    // A paused emitter carries on where it stood; one that had stopped before the pause starts afresh.
    const bool resuming = paused_ && playing_;
    paused_ = false;
    if (resuming || (playing_ && emitting_)) return;
    playing_ = true;
    emitting_ = true;
    restartPending_ = true;
}

void ParticleEmitter::Pause() {
    autoPlayPending_ = false;
    paused_ = true;
}

void ParticleEmitter::Stop() {
    autoPlayPending_ = false;
    paused_ = false;
    playing_ = false;
    emitting_ = false;
    restartPending_ = false;
}

void ParticleEmitter::Clear() {
    particles_.clear();
    looks_.clear();
    freeLooks_.clear();
    bornFrom_ = 0;
}

void ParticleEmitter::Enabled() {
    EffectsRegistry::Of(world()).Join(*this);
    pose_.Reset(object().id().index);
    parkedVersion_ = 0;
    autoPlayPending_ = true;
}

void ParticleEmitter::Disabled() {
    // Hidden particles would come back stale on the next showing: a disabled emitter keeps none.
    EffectsRegistry::Of(world()).Leave(*this);
    Stop();
    Clear();
}

// ---- the step ----

void ParticleEmitter::Advance(float dt, const World& world) {
    // Nobody sees a parked emitter: its cloud waits as it was, neither ageing nor growing, and comes back
    // with it. Levels park dozens of pieces that glow, so this is much of the step's effects; one that has
    // not moved since it was found parked is known to be so from the world's table of versions, and so is
    // one that stands still anywhere: neither has its transform read.
    if (parkedVersion_ != 0 && world.StillSince(pose_.slot, parkedVersion_)) return;
    const Transform& t = transform();
    if (!pose_.StillIn(world)) {
        // Moved, or never captured: its version is a new one.
        const std::uint64_t version = t.worldVersion();
        if (t.worldMatrix()[3].y < EffectsRegistry::kParkedBelow) {
            parkedVersion_ = version;
            return;
        }
    }
    parkedVersion_ = 0;  // no version is 0: out of the pool
    pose_.Capture(world, t);
    if (!seeded_) {
        random_.Seed(randomSeed);
        seeded_ = true;
    }
    if (autoPlayPending_ && playOnEnable) Play();
    autoPlayPending_ = false;
    if (paused_) {
        Hold();
        return;
    }
    if (restartPending_) Restart();

    MoveParticles(dt);
    RunEmission(dt);
    UpdatePlayingFlag();
}

void ParticleEmitter::PrefetchStep(const World& world) const {
    const bool still =
        (parkedVersion_ != 0 && world.StillSince(pose_.slot, parkedVersion_)) || pose_.StillIn(world);
    if (!still) PrefetchPose(object().transform());
    // A parked emitter's cloud waits untouched: no need to fetch it.
    if (parkedVersion_ == 0) PrefetchLines(particles_.data(), 2);
}

void ParticleEmitter::Restart() {
    restartPending_ = false;
    playTime_ = 0.0f;
    loopTime_ = 0.0f;
    rateDebt_ = 0.0f;
    burstsFired_.assign(bursts.size(), 0);
    delay_ = startDelay.Pick(random_);
}

void ParticleEmitter::Hold() {
    // Nothing moved and nobody was born: drawing finds every particle where it stands.
    lastMove_ = 0.0f;
    bornFrom_ = static_cast<std::uint32_t>(particles_.size());
}

void ParticleEmitter::UpdatePlayingFlag() {
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

namespace {

/// What moves an emitter's particles, read once a step.
struct Motion {
    float dt;
    Vec3 gravityStep;  // velocity gained a step
    float flatSpeed;
    Vec3 flatDrift;
    const FloatCurve* speedCurve;     // null when it is flat
    const FloatCurve* velocityCurve;  // null when it is flat
    Vec3 velocityOverLifetime;
};

// One pass: age, drop the spent, move the rest, keeping their order (the renderer sorts see-through
// particles by distance, and equal distances keep this order). The features an emitter does not use are
// left out of its loop altogether: most effects neither fall nor curve. What a particle was a step ago is
// not written: drawing works it out from what the step did (`StepMove`).
template <bool Pulled, bool Curved, bool Scaled>
std::size_t MoveAll(ParticleList& particles, std::vector<std::uint32_t>& freed, const Motion& m) {
    std::size_t kept = 0;
    const std::size_t count = particles.size();
    for (std::size_t i = 0; i < count; ++i) {
        Particle& p = particles[i];
        p.age += m.dt;
        if (p.age + kAgeSlack >= p.lifetime) {
            freed.push_back(p.look);
            continue;
        }
        if constexpr (Pulled) p.velocity += m.gravityStep;
        if constexpr (Curved) {
            const float t = p.age / p.lifetime;
            const float speed = m.speedCurve ? m.speedCurve->Evaluate(t) : m.flatSpeed;
            const Vec3 drift =
                m.velocityCurve ? m.velocityOverLifetime * m.velocityCurve->Evaluate(t) : m.flatDrift;
            p.position += (p.velocity * speed + drift) * m.dt;
        } else if constexpr (Scaled) {
            p.position += (p.velocity * m.flatSpeed + m.flatDrift) * m.dt;
        } else {
            p.position += p.velocity * m.dt;
        }
        if (kept != i) particles[kept] = p;
        ++kept;
    }
    return kept;
}

using MoveLoop = std::size_t (*)(ParticleList&, std::vector<std::uint32_t>&, const Motion&);

// clang-format off
constexpr MoveLoop kMoveLoops[8] = {
    MoveAll<false, false, false>, MoveAll<false, false, true>,
    MoveAll<false, true, false>,  MoveAll<false, true, true>,
    MoveAll<true, false, false>,  MoveAll<true, false, true>,
    MoveAll<true, true, false>,   MoveAll<true, true, true>,
};
// clang-format on

}  // namespace

void ParticleEmitter::MoveParticles(float dt) {
    lastMove_ = dt;
    bornFrom_ = 0;
    if (particles_.empty()) return;
    Vec3 gravity{0.0f, -kGravity * gravityModifier, 0.0f};
    // Most effects feel no gravity: no need to find out which way is down in their frame.
    if (space == SimulationSpace::Local && gravityModifier != 0.0f)
        gravity = glm::inverse(transform().rotation()) * gravity;
    // Curves of one key (or none) are the same all life long: read them once instead of per particle.
    Motion m;
    m.dt = dt;
    m.gravityStep = gravity * dt;
    m.flatSpeed = speedOverLifetime.Evaluate(0.0f);
    m.flatDrift = velocityOverLifetime * velocityCurve.Evaluate(0.0f);
    m.speedCurve = speedOverLifetime.flat() ? nullptr : &speedOverLifetime;
    m.velocityCurve = velocityCurve.flat() ? nullptr : &velocityCurve;
    m.velocityOverLifetime = velocityOverLifetime;
    const bool pulled = gravityModifier != 0.0f;
    const bool curved = m.speedCurve || m.velocityCurve;
    const bool scaled = m.flatSpeed != 1.0f || m.flatDrift != Vec3{0.0f};
    const int loop = (pulled ? 4 : 0) | (curved ? 2 : 0) | (scaled ? 1 : 0);
    particles_.resize(kMoveLoops[loop](particles_, freeLooks_, m));
    bornFrom_ = static_cast<std::uint32_t>(particles_.size());
}

void ParticleEmitter::RunEmission(float dt) {
    if (!emitting_) return;
    float remaining = dt;
    float stepPosition = 0.0f;  // seconds into this step
    playTime_ += dt;

    const float waited = playTime_ - dt;
    if (waited < delay_) {
        const float wait = std::min(delay_ - waited, remaining);
        stepPosition += wait;
        remaining -= wait;
    }
    const float loop = std::max(duration, kShortestDuration);
    while (remaining > kLoopSlack) {
        const float span = std::min(remaining, loop - loopTime_);
        EmitSpan(loopTime_, loopTime_ + span, stepPosition, dt);
        loopTime_ += span;
        stepPosition += span;
        remaining -= span;
        if (loop - loopTime_ > kLoopSlack) continue;
        if (!looping) {
            emitting_ = false;
            return;
        }
        loopTime_ = 0.0f;
        burstsFired_.assign(bursts.size(), 0);
    }
}

void ParticleEmitter::EmitSpan(float from, float to, float stepStart, float dt) {
    // The rate's k-th particle falls where the owed amount crosses k, so particles are evenly spaced in time
    // whatever the step, and a moving emitter leaves an even line instead of clumps.
    if (rateOverTime > 0.0f) {
        const float owed = rateDebt_ + rateOverTime * (to - from);
        const int count = static_cast<int>(std::floor(owed + kOwedSlack));
        for (int k = 1; k <= count; ++k) {
            const float at = (static_cast<float>(k) - rateDebt_) / rateOverTime;
            Spawn((stepStart + std::min(at, to - from)) / dt, dt);
        }
        rateDebt_ = std::max(owed - static_cast<float>(count), 0.0f);
    }
    EmitBursts(from, to, stepStart, dt);
}

void ParticleEmitter::EmitBursts(float from, float to, float stepStart, float dt) {
    // Most emitters have no bursts: their count of fired ones is not read at all.
    if (bursts.empty()) return;
    burstsFired_.resize(bursts.size(), 0);
    for (std::size_t i = 0; i < bursts.size(); ++i) {
        const ParticleBurst& burst = bursts[i];
        while (burstsFired_[i] < burst.cycles) {
            const float at = burst.time + static_cast<float>(burstsFired_[i]) * burst.interval;
            if (at >= to) break;
            const int count = static_cast<int>(std::lround(burst.count.Pick(random_)));
            const float share = (stepStart + std::max(at - from, 0.0f)) / dt;
            for (int k = 0; k < count; ++k) Spawn(share, dt);
            ++burstsFired_[i];
        }
    }
}

float ParticleEmitter::ScaleFactor() const {
    const Vec3 s = glm::abs(transform().lossyScale());
    return std::max({s.x, s.y, s.z});
}

void ParticleEmitter::Spawn(float birthShare, float dt) {
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    birthShare = std::clamp(birthShare, 0.0f, 1.0f);

    Vec3 position;
    Vec3 direction;
    SampleShape(position, direction);
    Particle p;
    ParticleLook look;
    p.lifetime = std::max(startLifetime.Pick(random_), kAgeSlack * 2.0f);
    const float speed = startSpeed.Pick(random_);
    look.size = startSize.Pick(random_);
    look.rotation = startRotation.Pick(random_);
    look.spin = rotationOverLifetime.Pick(random_);
    look.color = startColor.Pick(random_);
    // The look takes the entry of one that died, if any: entries stay where they are, so that the step
    // moves the particles up over the dead without touching the looks.
    if (freeLooks_.empty()) {
        p.look = static_cast<std::uint32_t>(looks_.size());
        looks_.push_back(look);
    } else {
        p.look = freeLooks_.back();
        freeLooks_.pop_back();
        looks_[p.look] = look;
    }

    if (space == SimulationSpace::World) {
        // Born where the emitter was at that moment of the step, not where it ended up.
        p.position = Vec3(pose_.At(birthShare) * Vec4(position, 1.0f));
        p.velocity = transform().rotation() * direction * speed;
    } else {
        p.position = position;
        p.velocity = direction * speed;
    }

    // Move it on by the part of the step it has already lived.
    const float lived = (1.0f - birthShare) * dt;
    if (lived > 0.0f) {
        p.position += p.velocity * lived;
        p.age = lived;
    }
    particles_.push_back(p);
}

// ---- drawing ----

Vec3 ParticleEmitter::StepMove(const Particle& p, std::size_t index) const {
    // One born in the last step has moved at its start velocity for the part of it that it lived; the others
    // moved the whole step as the move loop moved them (a flat curve reads the same at any t).
    if (index >= bornFrom_) return p.velocity * p.age;
    const float t = p.age / p.lifetime;
    return (p.velocity * speedOverLifetime.Evaluate(t) + velocityOverLifetime * velocityCurve.Evaluate(t)) *
           lastMove_;
}

void ParticleEmitter::Collect(float alpha, std::vector<ParticleView>& out) const {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    const float scale = ScaleFactor();
    const bool local = space == SimulationSpace::Local;
    const Mat4 frame = pose_.At(alpha);
    const glm::mat3 axes{frame};
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        const Particle& p = particles_[i];
        const ParticleLook& look = looks_[p.look];
        const float previousAge = i >= bornFrom_ ? 0.0f : p.age - lastMove_;
        const float age = glm::mix(previousAge, p.age, alpha);
        const float t = std::clamp(age / p.lifetime, 0.0f, 1.0f);
        ParticleView v;
        v.position = glm::mix(p.position - StepMove(p, i), p.position, alpha);
        v.velocity =
            p.velocity * speedOverLifetime.Evaluate(t) + velocityOverLifetime * velocityCurve.Evaluate(t);
        if (local) {
            v.position = Vec3(frame * Vec4(v.position, 1.0f));
            v.velocity = axes * v.velocity;
        }
        v.size = look.size * sizeOverLifetime.Evaluate(t) * scale;
        v.rotation = look.rotation + look.spin * age;
        v.color = look.color * colorOverLifetime.Evaluate(t);
        if (v.size <= 0.0f || v.color.w <= 0.0f) continue;
        out.push_back(v);
    }
}

}  // namespace engine
