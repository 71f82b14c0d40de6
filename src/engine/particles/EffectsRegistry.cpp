#include "engine/particles/EffectsRegistry.h"

#include <algorithm>

#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/Trail.h"
#include "engine/particles/WorldSprite.h"
#include "engine/scene/Transform.h"

namespace engine {

EffectsRegistry& EffectsRegistry::Of(World& world) {
    if (auto* existing = world.TryService<EffectsRegistry>()) return *existing;
    auto& registry = world.AddService<EffectsRegistry>();
    world.AddSystem(Phase::EndOfStep, [&registry, &world] { registry.EndOfStep(world); });
    return registry;
}

namespace {

// The step's effects wait on memory far more than they compute: drawing has just emptied the caches, and
// each effect is a few lines of its own plus its object's transform, all over the heap. So the walk asks
// for them ahead of itself, in two stages: an effect's own lines `2 * kAhead` places ahead, and what they
// point to (read from those lines once they have come in) `kAhead` places ahead.
constexpr std::size_t kAhead = 4;

template <class Effect, class Use>
void WalkAhead(const std::vector<Effect*>& list, const World& world, Use use) {
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 2 * kAhead < count) PrefetchLines(list[i + 2 * kAhead], Effect::kStepLines);
        if (i + kAhead < count) list[i + kAhead]->PrefetchStep(world);
        use(*list[i]);
    }
}

}  // namespace

void EffectsRegistry::EndOfStep(const World& world) {
    const float dt = world.dt();
    // Copies: an effect may not join or leave from inside these calls, but a copy keeps the walk safe if
    // one ever does. They go into storage kept from step to step, so a steady step allocates nothing.
    walkEmitters_.assign(emitters_.begin(), emitters_.end());
    WalkAhead(walkEmitters_, world, [dt, &world](ParticleEmitter& e) { e.Advance(dt, world); });
    walkTrails_.assign(trails_.begin(), trails_.end());
    for (Trail* t : walkTrails_) t->Record();
    CaptureSprites(world);
}

void EffectsRegistry::Join(WorldSprite& s) {
    if (std::find(sprites_.begin(), sprites_.end(), &s) != sprites_.end()) return;
    sprites_.push_back(&s);
    spriteStandings_.emplace_back();  // not settled: its first step captures it
}

void EffectsRegistry::Leave(WorldSprite& s) {
    const auto at = std::find(sprites_.begin(), sprites_.end(), &s);
    if (at == sprites_.end()) return;
    spriteStandings_.erase(spriteStandings_.begin() + (at - sprites_.begin()));
    sprites_.erase(at);
}

void EffectsRegistry::CaptureSprites(const World& world) {
    // Most sprites stand still on objects that stood still: the packed list and the world's table of
    // versions say which, and only the others are captured (and fetched ahead of the walk).
    walkSprites_.clear();
    walkSpriteIndices_.clear();
    for (std::size_t i = 0; i < spriteStandings_.size(); ++i) {
        const SpriteStanding& standing = spriteStandings_[i];
        if (standing.settled && world.StillSince(standing.slot, standing.version)) continue;
        walkSprites_.push_back(sprites_[i]);
        walkSpriteIndices_.push_back(static_cast<std::uint32_t>(i));
    }
    WalkAhead(walkSprites_, world, [&world](WorldSprite& s) { s.Capture(world); });
    for (std::size_t k = 0; k < walkSprites_.size(); ++k) {
        const EffectPose& pose = walkSprites_[k]->pose();
        spriteStandings_[walkSpriteIndices_[k]] = {pose.version, pose.slot, pose.valid && pose.still};
    }
}

void PrefetchPose(const Transform& t) {
    // The transform's flags and version lie within its first two lines.
    PrefetchLines(&t, 2);
}

void EffectPose::Capture(const Mat4& world) {
    const Vec3 now{world[3]};
    const bool jumped =
        SquareDistance(at, now) > EffectsRegistry::kJumpDistance * EffectsRegistry::kJumpDistance;
    // A first pose or a jump is the pose at both steps; otherwise the newer one becomes the step before's.
    still = !valid || jumped;
    if (!still) newer ^= 1;
    poses[newer] = world;
    at = now;
    valid = true;
    version = 0;
}

void EffectPose::Capture(const Transform& t) {
    const std::uint64_t now = t.worldVersion();
    if (valid && now == version) {
        // The same matrix as last step: the step before's pose is now this one.
        still = true;
        return;
    }
    Capture(t.worldMatrix());
    version = now;
}

void EffectPose::Capture(const World& world, const Transform& t) {
    if (StillIn(world)) {
        still = true;
        return;
    }
    Capture(t);
}

Mat4 EffectPose::At(float alpha) const {
    const Mat4& to = current();
    if (alpha >= 1.0f) return to;
    const Mat4& from = previous();
    if (alpha <= 0.0f) return from;
    // Lerping the columns blends axes and scale together; for the small turns of one step this is
    // indistinguishable from a proper rotation blend, and it keeps a flattened (scale 0) pose exact.
    Mat4 m;
    for (int c = 0; c < 4; ++c) m[c] = glm::mix(from[c], to[c], alpha);
    return m;
}

}  // namespace engine
