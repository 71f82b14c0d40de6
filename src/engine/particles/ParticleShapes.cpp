// Where a particle is born and which way it sets off, for each emitter shape.

#include <cmath>

#include "engine/particles/ParticleEmitter.h"

namespace engine {

namespace {

/// A direction spread evenly over the sphere.
Vec3 RandomDirection(EffectRandom& random) {
    const float z = random.Range(-1.0f, 1.0f);
    const float around = random.Range(0.0f, 2.0f * kPi);
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(around), r * std::sin(around), z};
}

/// A distance from the centre of a disc, even over its area, within its outer `thickness` share.
float DiscRadius(EffectRandom& random, float radius, float thickness) {
    const float inner = 1.0f - std::clamp(thickness, 0.0f, 1.0f);
    return radius * std::sqrt(random.Range(inner * inner, 1.0f));
}

}  // namespace

void ParticleEmitter::SampleShape(Vec3& position, Vec3& direction) {
    const EmitterShape& s = shape;
    switch (s.kind) {
        case EmitterShapeKind::Point:
            position = Vec3{0.0f};
            direction = RandomDirection(random_);
            break;
        case EmitterShapeKind::Sphere: {
            direction = RandomDirection(random_);
            const float inner = 1.0f - std::clamp(s.radiusThickness, 0.0f, 1.0f);
            const float r = s.radius * std::cbrt(random_.Range(inner * inner * inner, 1.0f));
            position = direction * r;
            break;
        }
        case EmitterShapeKind::Cone: {
            // Particles from the rim leave at the full cone angle, those from the centre straight ahead;
            // a cone of radius 0 spreads evenly within its angle instead.
            const float around = random_.Range(0.0f, 2.0f * kPi);
            const float r = DiscRadius(random_, s.radius, s.radiusThickness);
            const float spread = s.radius > 0.0f ? r / s.radius : std::sqrt(random_.Value());
            const float tilt = s.angle * kDegToRad * spread;
            position = {r * std::cos(around), r * std::sin(around), 0.0f};
            direction = {std::sin(tilt) * std::cos(around), std::sin(tilt) * std::sin(around),
                         std::cos(tilt)};
            break;
        }
        case EmitterShapeKind::Circle: {
            const float around = random_.Range(0.0f, s.arc) * kDegToRad;
            const float r = DiscRadius(random_, s.radius, s.radiusThickness);
            direction = {std::cos(around), std::sin(around), 0.0f};
            position = direction * r;
            break;
        }
        case EmitterShapeKind::Box:
            position = {random_.Range(-0.5f, 0.5f) * s.boxSize.x, random_.Range(-0.5f, 0.5f) * s.boxSize.y,
                        random_.Range(-0.5f, 0.5f) * s.boxSize.z};
            direction = kForward;
            break;
    }
    if (s.randomizeDirection > 0.0f)
        direction = SafeNormalize(
            glm::mix(direction, RandomDirection(random_), std::min(s.randomizeDirection, 1.0f)));
    if (s.euler != Vec3{0.0f}) {
        const Quat turn = FromEuler(s.euler);
        position = turn * position;
        direction = turn * direction;
    }
    position += s.position;
}

}  // namespace engine
