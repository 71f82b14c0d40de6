#pragma once
/// The sky over the flat: a soft gradient from zenith to horizon, tall shaded cumulus and faint far
/// mountains, baked once into two textures and drawn behind everything (and again in the water).
///
/// Put one `Sky` on any object of the scene. Its material (shader "Sky") takes "_Exposure" (brightness,
/// default 1), "_Tint" (multiplier, sRGB) and "_CloudMoving" (cloud drift in degrees of azimuth per second).
/// The look is baked the first time the sky is drawn, toward the sun of the scene's directional light.

#include <cstdint>
#include <memory>

#include "engine/math/Math.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/scene/Object.h"

namespace engine {

struct SkyLook {
    Vec4 zenith = HexColor("#3F86D8");
    Vec4 horizon = HexColor("#DDEEFA");
    Vec4 cloud = HexColor("#FFFFFF");
    Vec4 cloudShade = HexColor("#B9C9E6");
    Vec4 mountain = HexColor("#A9BEDD");
    int cloudCount = 14;
    float mountainOpacity = 0.35f;
    std::uint32_t seed = 7;
};

/// The baked pictures. Rows run from the zenith (top) down to a little below the horizon; columns go once
/// round the azimuth from +z toward +x. `base` holds the gradient and mountains (alpha: mountain cover),
/// `clouds` the clouds (straight alpha), so that the clouds can drift behind still mountains.
struct SkyTextures {
    std::shared_ptr<Image> base;
    std::shared_ptr<Image> clouds;
};

/// Elevation in degrees of texture row share `v` (0 top, 1 bottom), and back.
float SkyElevationOfRow(float v);
float SkyRowOfElevation(float degrees);
inline constexpr float kSkyLowestElevation = -8.0f;

SkyTextures BakeSky(const SkyLook& look, Vec3 towardSun, int width = 2048, int height = 512);

class Sky final : public Component {
    ENGINE_COMPONENT(Sky)
  public:
    Sky();

    std::shared_ptr<Material> material;
    SkyLook look;
    /// Distances over which far things, the water included, fade into the horizon's colour.
    float hazeStart = 220.0f;
    float hazeEnd = 900.0f;
    /// Light thrown back up by the salt onto the undersides of things (sRGB, times `groundLightShare`).
    Vec4 groundLight = HexColor("#F4F1EA");
    float groundLightShare = 0.45f;

    /// Baked on first use (the renderer passes its sun), then held by the GPU alone.
    const SkyTextures& Textures(Vec3 towardSun);

  private:
    SkyTextures textures_;
};

}  // namespace engine
