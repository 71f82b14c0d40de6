#pragma once
/// The flooded salt flat: a planar mirror at its object's height.
///
/// Put a `WaterSurface` beside the `MeshRenderer` that shows the water plane, whose material uses the
/// "Water" shader. Each frame the renderer draws the world mirrored in that plane into a texture of
/// `reflectionSize` pixels (small: 128 or 256 is plenty once ripples blur it) and the water shows it.
/// Near the camera the salt crust's polygon ridges show through the shallow water; with distance the
/// reflection takes over and the horizon dissolves into haze.
///
/// Water material properties (defaults in brackets): "_Color" water tint (#CFE6F5), "_CrustColor" salt
/// (#F4F1EA), "_WaveSpeedX" and "_WaveSpeedY" ripple drift in normal-map tiles a second (0.012, 0.008),
/// "_WaveScale" tiles a world unit (0.06), "_WaveStrength" (0.35), "_Distortion" of the reflection (0.025),
/// "_CrustScale" crust tiles a world unit (0.09), "_CrustFade" distance where the crust has faded (28),
/// "_Reflectivity" at a steep look (0.65), "_GlintStrength" sun glints (1.5).

#include <cstdint>
#include <memory>

#include "engine/render/Image.h"
#include "engine/scene/Object.h"

namespace engine {

/// Baked once and shared by every water: the crust (R ridges, G cell shade, B grain, A broad wet and dry
/// patches) and the ripple
/// normals (RG the slope's x and z, mapped to 0..1; B height). Both tile.
struct WaterTextures {
    std::shared_ptr<Image> crust;
    std::shared_ptr<Image> normals;
};
WaterTextures BakeWaterTextures(int size = 256, std::uint32_t seed = 3);
/// The shared bake at the default size, made on first call.
const WaterTextures& SharedWaterTextures();

class WaterSurface final : public Component {
    ENGINE_COMPONENT(WaterSurface)
  public:
    /// The reflection picture's height in pixels; its width follows the camera's shape.
    int reflectionSize = 256;
    /// Layers that appear in the reflection.
    std::uint32_t reflectionMask = 0xFFFFFFFFu;
    /// Objects further than this from the camera are left out of the reflection.
    float reflectionDistance = 400.0f;
};

}  // namespace engine
