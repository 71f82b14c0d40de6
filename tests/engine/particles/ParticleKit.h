#pragma once
// Small helpers for the particle tests: stepping a world and an emitter that shows emission alone.

#include <vector>

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Scene.h"

namespace engine::particles_test {

inline void StepFor(World& world, int steps) {
    for (int i = 0; i < steps; ++i) world.Step();
}

/// An emitter whose particles outlive the test and stand still, so that counts show emission alone.
inline ParticleEmitter& StillEmitter(Object& o, float rate) {
    auto& e = o.Add<ParticleEmitter>();
    e.rateOverTime = rate;
    e.startLifetime = 100.0f;
    e.startSpeed = 0.0f;
    e.shape.kind = EmitterShapeKind::Point;
    return e;
}

inline std::vector<Vec3> Positions(const ParticleEmitter& e) {
    std::vector<Vec3> out;
    for (const Particle& p : e.particles()) out.push_back(p.position);
    return out;
}

}  // namespace engine::particles_test
