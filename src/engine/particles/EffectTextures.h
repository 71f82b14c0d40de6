#pragma once
/// Pictures for effects, drawn in code: usable by content before any art exists, and sharp at any size
/// because they are pure gradients.
///
/// All are white with the shape in the alpha channel, so the colour comes from the particle, trail or
/// sprite that shows them. Sprites made from them are one unit across at scale 1.

#include <memory>

#include "engine/render/Image.h"

namespace engine {

enum class EffectTexture : int {
    SoftGlow = 0,  // a round glow with a dense core and a long soft fall-off
    Sparkle = 1,   // a four-pointed star with faint diagonal rays
    Ring = 2,      // a soft circle line
    Streak = 3,    // a feather-like stroke along x: a bright shaft in soft vanes, tapered at both ends
    Ribbon = 4,    // a soft line across v, even along u: the profile of a trail
};

/// A new picture of the kind, `size` pixels square (the ribbon is a narrow strip `size` high).
std::shared_ptr<Image> MakeEffectImage(EffectTexture kind, int size = 128);

/// The shared sprite of the kind, made once at 128 pixels and then handed out again.
std::shared_ptr<Sprite> EffectSprite(EffectTexture kind);

}  // namespace engine
