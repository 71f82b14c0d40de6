#pragma once
/// Full-screen effects for a screen camera: bloom and depth of field. The settings sit on the camera's
/// own object, or on another object the camera names (`Camera::postEffects`), a volume that a game
/// switches on and off as a whole.
///
/// Each is switched on its own; with both off the camera draws straight to the screen and the effects
/// cost nothing.

#include "engine/math/Math.h"
#include "engine/scene/Object.h"

namespace engine {

class PostEffects final : public Component {
    ENGINE_COMPONENT(PostEffects)
  public:
    bool bloom = false;
    float bloomThreshold = 0.8f;  // brightness (0..1 of the picture) where glow starts
    float bloomIntensity = 0.6f;
    /// While on, the glow is tinted: multiplied by `bloomColor`. Off, it has the colours of what shines.
    bool bloomTinted = false;
    Vec3 bloomColor{1.0f};

    bool depthOfField = false;
    float focusDistance = 10.0f;  // world units ahead of the camera
    float focusRange = 6.0f;      // how far either side stays sharp before the blur is full
    float maxBlur = 1.0f;         // 0..1 share of the blurred picture at full blur

    bool active() const { return bloom || depthOfField; }
    /// What the glow is multiplied by.
    Vec3 bloomTint() const { return bloomTinted ? bloomColor : Vec3{1.0f}; }
};

}  // namespace engine
