#pragma once
/// How a surface looks: a shader by name and its named properties.
///
/// Property names are the shader's own ("_Color", "_MainTexture", "_Exposure", "_WaveSpeedX"...). Colours are
/// given as a designer picks them (sRGB, 0..1) and are made linear by the renderer; floats and vectors pass
/// as they are. A texture is an `Image` or a camera's `RenderTexture`. Materials are shared by pointer:
/// changing one changes every renderer that shows it, unless that renderer took its own copy.
///
/// Built-in shaders: "Lit" (soft two-tone light with a rim), "Unlit", "Transparent" (unlit, blended),
/// "Additive" (glow), "Water" (the mirror flat; see WaterSurface.h) and "Sky" (see Sky.h).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/math/Math.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"

namespace engine {

enum class BlendMode { Opaque = 0, Alpha = 1, Additive = 2 };

using TextureSource = std::variant<std::shared_ptr<Image>, std::shared_ptr<RenderTexture>>;

class Material {
  public:
    enum class Kind { Float, Color };
    struct Property {
        Kind kind;
        Vec4 value;  // a float lives in x
    };

    /// The blend follows the shader ("Transparent" blends, "Additive" adds, the rest are opaque).
    explicit Material(std::string shader, std::string name = {});
    static std::shared_ptr<Material> Make(std::string shader, std::string name = {}) {
        return std::make_shared<Material>(std::move(shader), std::move(name));
    }
    /// A private copy with the same properties (textures stay shared).
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    std::string shader;
    std::string name;
    BlendMode blend = BlendMode::Opaque;
    bool doubleSided = false;
    /// Transparent things draw by queue first (higher later), then from far to near.
    int queue = 0;

    Material& SetNumber(const std::string& key, float v) { return Set(key, Kind::Float, Vec4{v, 0, 0, 0}); }
    Material& SetColour(const std::string& key, Vec4 srgb) { return Set(key, Kind::Color, srgb); }
    Material& SetColour(const std::string& key, Vec3 srgb) { return SetColour(key, Vec4(srgb, 1.0f)); }
    Material& SetPicture(const std::string& key, std::shared_ptr<Image> image);
    Material& SetPicture(const std::string& key, std::shared_ptr<RenderTexture> target);

    float Number(const std::string& key, float fallback = 0.0f) const;
    Vec4 Colour(const std::string& key, Vec4 fallback = Vec4(1.0f)) const;
    const TextureSource* Picture(const std::string& key) const;
    bool Has(const std::string& key) const { return properties_.contains(key) || textures_.contains(key); }

    const std::map<std::string, Property>& properties() const { return properties_; }
    const std::map<std::string, TextureSource>& textures() const { return textures_; }
    /// Bumped by every change, so that the renderer can tell when to upload the values again.
    std::uint64_t version() const { return version_; }

  private:
    Material& Set(const std::string& key, Kind kind, Vec4 v);
    std::map<std::string, Property> properties_;
    std::map<std::string, TextureSource> textures_;
    std::uint64_t version_ = 1;
};

/// "#3F86D8" or "#3F86D8FF" as sRGB 0..1; throws an `Error` naming the text when it is not a colour.
Vec4 HexColor(const std::string& hex);
/// sRGB to linear and back, per channel (alpha untouched).
Vec3 SrgbToLinear(Vec3 c);
Vec3 LinearToSrgb(Vec3 c);

}  // namespace engine
