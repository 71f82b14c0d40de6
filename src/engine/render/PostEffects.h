#pragma once
/// Full-screen effects for the camera whose object carries this: bloom and depth of field.
///
/// Each is switched on its own; with both off the camera draws straight to the screen and the effects
/// cost nothing.

#include "engine/scene/Object.h"

namespace engine {

class PostEffects final : public Component {
    ENGINE_COMPONENT(PostEffects)
public:
    bool bloom = false;
    float bloomThreshold = 0.8f;  // brightness (0..1 of the picture) where glow starts
    float bloomIntensity = 0.6f;

    bool depthOfField = false;
    float focusDistance = 10.0f;  // world units ahead of the camera
    float focusRange = 6.0f;      // how far either side stays sharp before the blur is full
    float maxBlur = 1.0f;         // 0..1 share of the blurred picture at full blur

    bool active() const { return bloom || depthOfField; }
};

}  // namespace engine
