/*
 * Keeps a material's values and pictures in two maps by name, and holds the colour conversions.
 * Every setter replaces what the key held and raises the version, while lookups leave the material
 * unchanged and report a missing key by a fallback or null.
 */
#include "engine/render/Material.h"

#include <cmath>

#include "engine/scene/Error.h"

namespace engine {

namespace {

BlendMode BlendOfShader(const std::string& shader) {
    if (shader == "Transparent") return BlendMode::Alpha;
    if (shader == "Additive") return BlendMode::Additive;
    return BlendMode::Opaque;
}

float ToLinear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
float ToSrgb(float c) {
    c = glm::clamp(c, 0.0f, 1.0f);
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

}  // namespace

// `blend` reads the member `shader`, as the parameter has been moved from by then; this relies on
// `shader` being declared before `blend`. Assigning `shader` later does not change `blend`.
Material::Material(std::string shaderName, std::string materialName)
    : shader(std::move(shaderName)), name(std::move(materialName)), blend(BlendOfShader(shader)) {}

Material& Material::Set(const std::string& key, Kind kind, Vec4 v) {
    properties_[key] = {kind, v};
    ++version_;
    return *this;
}

Material& Material::SetPicture(const std::string& key, std::shared_ptr<Image> image) {
    textures_[key] = std::move(image);
    ++version_;
    return *this;
}

Material& Material::SetPicture(const std::string& key, std::shared_ptr<RenderTexture> target) {
    textures_[key] = std::move(target);
    ++version_;
    return *this;
}

// The kind is not checked: asked for a key that holds a colour, this returns its red channel.
float Material::Number(const std::string& key, float fallback) const {
    auto it = properties_.find(key);
    return it == properties_.end() ? fallback : it->second.value.x;
}

Vec4 Material::Colour(const std::string& key, Vec4 fallback) const {
    auto it = properties_.find(key);
    return it == properties_.end() ? fallback : it->second.value;
}

// The pointer leads into the map, so it must not outlive the material, and setting the same key
// again changes what it points to.
const TextureSource* Material::Picture(const std::string& key) const {
    auto it = textures_.find(key);
    return it == textures_.end() ? nullptr : &it->second;
}

Vec4 HexColor(const std::string& hex) {
    // Checking length and digits first means `stoi` below sees only pairs of hex digits.
    const bool shapeOk = !hex.empty() && hex[0] == '#' && (hex.size() == 7 || hex.size() == 9);
    if (!shapeOk || hex.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        throw Error("'" + hex + "' is not a colour");
    // `at` counts from the '#': in "#3F86D8", byte(1) reads "3F", which is 63 / 255, about 0.247.
    auto byte = [&](std::size_t at) { return float(std::stoi(hex.substr(at, 2), nullptr, 16)) / 255.0f; };
    return {byte(1), byte(3), byte(5), hex.size() == 9 ? byte(7) : 1.0f};
}

Vec3 SrgbToLinear(Vec3 c) {
    return {ToLinear(c.x), ToLinear(c.y), ToLinear(c.z)};
}
Vec3 LinearToSrgb(Vec3 c) {
    return {ToSrgb(c.x), ToSrgb(c.y), ToSrgb(c.z)};
}

}  // namespace engine
