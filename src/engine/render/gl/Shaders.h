#pragma once
/// Compiled shader programs by name and variant, and what each expects of a material.
///
/// A program knows its active uniforms. Those named like material properties ("_Color") are filled from
/// the material, or from the shader's defaults when the material does not set them; samplers are bound
/// from the material's textures, or from the frame's own textures (the reflection, the sky, the crust).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/render/gl/Gl.h"

namespace engine::gl {

/// Variant switches compiled into a program.
enum Variant : std::uint32_t {
    kClipPlane = 1u << 1,     // drops what lies below the frame's clip plane (the mirrored picture)
    kLinearOut = 1u << 2,     // the target stores sRGB itself: write linear colour
    kNoReflection = 1u << 3,  // water seen by a mirror camera: reflect the sky's gradient only
    // The last full-screen pass's effects, each compiled in only while it is on.
    kBloom = 1u << 4,
    kDepthOfField = 1u << 5,
    kEdgeSmoothing = 1u << 6,
    kEdgeMask = 1u << 7,  // composes without smoothing and marks in depth the pixels that need it
};

/// Attribute locations shared by every mesh program.
enum Attribute : GLuint {
    kPosition = 0,
    kNormal = 1,
    kUv = 2,
    kColor = 3,
    kInstanceMatrix = 8,  // 8..11
};

/// The binding point of the per-frame uniform block.
inline constexpr GLuint kFrameBlockBinding = 0;

struct ShaderSource {
    std::string name;
    std::string vertex;
    std::string fragment;
    /// Defaults for the material properties the shader reads, as "name", kind, value.
    std::vector<std::pair<std::string, Material::Property>> defaults;
};
/// The built-in shaders; null when there is none of that name.
const ShaderSource* FindShaderSource(const std::string& name);

class Program {
  public:
    struct Uniform {
        std::string name;
        GLint location;
        GLenum type;
    };
    struct Sampler {
        std::string name;
        GLint location;
        int unit;
    };

    Program(const ShaderSource& source, std::uint32_t variant);
    GLuint id() const { return handle_.get(); }
    const std::string& name() const { return name_; }
    GLint Location(const char* uniform) const;
    /// Material-named uniforms (starting with '_') that are not samplers.
    const std::vector<Uniform>& properties() const { return properties_; }
    const std::vector<Sampler>& samplers() const { return samplers_; }
    const Material::Property* Default(const std::string& key) const;

  private:
    std::string name_;
    ProgramHandle handle_;
    std::map<std::string, GLint> locations_;
    std::vector<Uniform> properties_;
    std::vector<Sampler> samplers_;
    const ShaderSource* source_;
};

class ShaderLibrary {
  public:
    /// Compiles on first use; throws an `engine::Error` naming the shader when it is unknown or does not
    /// build.
    Program& Get(const std::string& name, std::uint32_t variant = 0);

  private:
    std::map<std::pair<std::string, std::uint32_t>, std::unique_ptr<Program>> programs_;
};

}  // namespace engine::gl
