/*
 * Attaches a new emitter to the object with seed, colours and look preset, and returns it for the
 * caller to finish.
 */
#include "content/hub/HubParts.h"
#include "engine/particles/EffectTextures.h"

namespace content::hub {

using namespace engine;

ParticleEmitter& AddSparks(Object& object, std::uint64_t seed, Vec4 tint, float glow, float fadeIn,
                           float fadeOut) {
    auto& e = object.Add<ParticleEmitter>();
    e.randomSeed = seed;
    // Only a default: the small fountain later replaces this range with gold to amber, and the
    // sprite and blend too.
    e.startColor = ColorRange{Vec4{1, 1, 1, 1}, tint};
    e.colorOverLifetime = ColorGradient::Fade(Vec4(1.0f), fadeIn, fadeOut);
    e.look.sprite = EffectSprite(EffectTexture::Sparkle);
    e.look.blend = EffectBlend::Additive;
    e.look.glow = glow;
    return e;
}

}  // namespace content::hub
