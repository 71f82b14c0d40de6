#pragma once
// The built-in shaders in sets by what they draw; ShaderSources.cpp joins the sets for lookup by name.
// Every program gets the prelude of Shaders.cpp in front (version, variant switches, the frame's uniform
// block and OutputColor).

#include <vector>

#include "engine/render/gl/Shaders.h"

namespace engine::gl {

/// The materials drawn on meshes: lit, unlit, transparent, additive, water and the sea of clouds.
std::vector<ShaderSource> MeshShaderSources();
/// The sky, the blob shadows and the interface, each drawn by its own pass.
std::vector<ShaderSource> PassShaderSources();
/// The full-screen passes after the scene: halving, blur, the composite and the reflection's smoothing.
std::vector<ShaderSource> PostShaderSources();

/// Shader defaults of material properties.
inline Material::Property Col(float r, float g, float b, float a = 1.0f) {
    return {Material::Kind::Color, {r, g, b, a}};
}
inline Material::Property Num(float v) {
    return {Material::Kind::Float, {v, 0, 0, 0}};
}

}  // namespace engine::gl
