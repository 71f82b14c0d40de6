#pragma once
/// Lights and the soft shadows under figures.
///
/// A directional light shines along its object's +z; a point light from its position, fading out at
/// `range`. Shading uses the first enabled directional light and up to four point lights nearest the
/// camera. There are no shadow maps: a `BlobShadow` lays a soft dark disc on the ground under a figure,
/// paler and wider as the figure rises.

#include "engine/math/Math.h"
#include "engine/scene/Object.h"

namespace engine {

enum class LightType { Directional = 0, Point = 1 };

class Light final : public Component {
    ENGINE_COMPONENT(Light)
  public:
    LightType type = LightType::Directional;
    Vec4 color{1.0f, 0.97f, 0.92f, 1.0f};  // sRGB
    float intensity = 1.0f;
    float range = 10.0f;  // point lights only
};

class BlobShadow final : public Component {
    ENGINE_COMPONENT(BlobShadow)
  public:
    float radius = 0.45f;
    float strength = 0.35f;  // darkness at the centre, 0..1
    float groundHeight = 0.0f;
    /// Above this height over the ground the disc has faded away.
    float fadeHeight = 4.0f;
};

}  // namespace engine
