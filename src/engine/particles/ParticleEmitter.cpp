#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"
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
}

void ParticleEmitter::Emit(int count) {
    pendingEmits_ += std::max(count, 0);
}

void ParticleEmitter::Enabled() {
    EffectsRegistry::Of(world()).Join(*this);
    pose_.valid = false;
    autoPlayPending_ = true;
}

void ParticleEmitter::Disabled() {
    // Hidden particles would come back stale on the next showing: a disabled emitter keeps none.
    EffectsRegistry::Of(world()).Leave(*this);
    Stop();
    Clear();
    pendingEmits_ = 0;
}

// ---- the step ----

void ParticleEmitter::Advance(float dt) {
    const Mat4 world = transform().worldMatrix();
    // Nobody sees a parked emitter: its cloud waits as it was, neither ageing nor growing, and comes back
    // with it. Levels park dozens of pieces that glow, so this is much of the step's effects.
    if (world[3].y < EffectsRegistry::kParkedBelow) return;
    if (pose_.valid) {
        pose_.Capture(world);
    } else {
        pose_.Snap(world);
    }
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
    for (; pendingEmits_ > 0; --pendingEmits_) Spawn(1.0f, dt);
    UpdatePlayingFlag();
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
    for (Particle& p : particles_) {
        p.previousPosition = p.position;
        p.previousAge = p.age;
        p.previousRotation = p.rotation;
    }
}

void ParticleEmitter::UpdatePlayingFlag() {
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleEmitter::MoveParticles(float dt) {
    Vec3 gravity{0.0f, -kGravity * gravityModifier, 0.0f};
    // Most effects feel no gravity: no need to find out which way is down in their frame.
    if (space == SimulationSpace::Local && gravityModifier != 0.0f)
        gravity = glm::inverse(transform().rotation()) * gravity;
    // Curves of one key (or none) are the same all life long: read them once instead of per particle.
    const bool speedFlat = speedOverLifetime.keys.size() <= 1;
    const bool velocityFlat = velocityCurve.keys.size() <= 1;
    const float flatSpeed = speedOverLifetime.Evaluate(0.0f);
    const Vec3 flatVelocity = velocityOverLifetime * velocityCurve.Evaluate(0.0f);

    // One pass: age, drop the spent, move the rest, keeping their order.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        Particle& p = particles_[i];
        p.previousPosition = p.position;
        p.previousAge = p.age;
        p.previousRotation = p.rotation;
        p.age += dt;
        if (p.age + kAgeSlack >= p.lifetime) continue;
        const float t = p.age / p.lifetime;
        p.velocity += gravity * dt;
        const float speed = speedFlat ? flatSpeed : speedOverLifetime.Evaluate(t);
        const Vec3 drift = velocityFlat ? flatVelocity : velocityOverLifetime * velocityCurve.Evaluate(t);
        p.position += (p.velocity * speed + drift) * dt;
        p.rotation += p.spin * dt;
        if (kept != i) particles_[kept] = p;
        ++kept;
    }
    particles_.resize(kept);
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
    p.lifetime = std::max(startLifetime.Pick(random_), kAgeSlack * 2.0f);
    const float speed = startSpeed.Pick(random_);
    p.size = startSize.Pick(random_);
    p.rotation = startRotation.Pick(random_);
    p.spin = rotationOverLifetime.Pick(random_);
    p.color = startColor.Pick(random_);

    if (space == SimulationSpace::World) {
        // Born where the emitter was at that moment of the step, not where it ended up.
        p.position = Vec3(pose_.At(birthShare) * Vec4(position, 1.0f));
        p.velocity = transform().rotation() * direction * speed;
    } else {
        p.position = position;
        p.velocity = direction * speed;
    }
    p.previousPosition = p.position;
    p.previousRotation = p.rotation;

    // Move it on by the part of the step it has already lived.
    const float lived = (1.0f - birthShare) * dt;
    if (lived > 0.0f) {
        p.position += p.velocity * lived;
        p.rotation += p.spin * lived;
        p.age = lived;
    }
    particles_.push_back(p);
}

// ---- drawing ----

void ParticleEmitter::Collect(float alpha, std::vector<ParticleView>& out) const {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    const float scale = ScaleFactor();
    const bool local = space == SimulationSpace::Local;
    const Mat4 frame = pose_.At(alpha);
    const glm::mat3 axes{frame};
    for (const Particle& p : particles_) {
        const float age = glm::mix(p.previousAge, p.age, alpha);
        const float t = std::clamp(age / p.lifetime, 0.0f, 1.0f);
        ParticleView v;
        v.position = glm::mix(p.previousPosition, p.position, alpha);
        v.velocity =
            p.velocity * speedOverLifetime.Evaluate(t) + velocityOverLifetime * velocityCurve.Evaluate(t);
        if (local) {
            v.position = Vec3(frame * Vec4(v.position, 1.0f));
            v.velocity = axes * v.velocity;
        }
        v.size = p.size * sizeOverLifetime.Evaluate(t) * scale;
        v.rotation = glm::mix(p.previousRotation, p.rotation, alpha);
        v.color = p.color * colorOverLifetime.Evaluate(t);
        if (v.size <= 0.0f || v.color.w <= 0.0f) continue;
        out.push_back(v);
    }
}

}  // namespace engine
