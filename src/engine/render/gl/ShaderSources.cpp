// The built-in shaders by name, from the sets in ShaderSources*.cpp.

#include "engine/render/gl/ShaderSourceSets.h"

namespace engine::gl {

namespace {

const std::vector<ShaderSource>& Sources() {
    static const std::vector<ShaderSource> sources = [] {
        std::vector<ShaderSource> all = MeshShaderSources();
        for (auto set : {PassShaderSources(), PostShaderSources()})
            for (ShaderSource& s : set) all.push_back(std::move(s));
        return all;
    }();
    return sources;
}

}  // namespace

const ShaderSource* FindShaderSource(const std::string& name) {
    for (const ShaderSource& s : Sources())
        if (name == s.name) return &s;
    return nullptr;
}

}  // namespace engine::gl
