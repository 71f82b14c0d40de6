/*
 * Turns a named pair of shader texts and a set of variant bits into a linked GL program, and keeps
 * it for later requests. ShaderLibrary::Get looks in its map first; on a miss it finds the source
 * and constructs a Program, which puts the prelude in front, compiles both stages, links them and
 * sorts the active uniforms into material properties and samplers. A Program holds a pointer to
 * its source, so the source must outlive it. Building one needs a current GL context and leaves
 * the new program in use.
 */
#include "engine/render/gl/Shaders.h"

#include <vector>

#include "engine/scene/Error.h"

namespace engine::gl {

namespace {

// Put in front of every shader: the version, precision, the variant switches, and the frame's block.
constexpr const char* kPrelude = R"(#version 300 es
precision highp float;
precision highp int;
precision highp sampler2D;
layout(std140) uniform Frame {
    mat4 u_ViewProjection;
    vec4 u_CameraPosition;   // xyz; w: seconds
    vec4 u_SunDirection;     // toward the sun; w: 1 when there is a sun
    vec4 u_SunColor;         // linear, times intensity
    vec4 u_SkyZenith;        // linear
    vec4 u_SkyHorizon;       // linear; w: haze start distance
    vec4 u_GroundColor;      // linear light bounced up from the flat; w: haze end distance
    vec4 u_ClipPlane;
    vec4 u_Viewport;         // 1/width, 1/height, width, height
    vec4 u_PointPosition[4]; // xyz; w: range (0: off)
    vec4 u_PointColor[4];
};
// Display encoding (the 1/2.2 power) as a blend of three square roots, fitted to it within about one step
// of 255: a software renderer takes a square root in one instruction, a power as a log and an exp per
// channel, on every pixel drawn to the screen.
vec4 OutputColor(vec3 linear, float alpha) {
#ifdef LINEAR_OUT
    return vec4(linear, alpha);
#else
    vec3 r2 = sqrt(max(linear, vec3(0.0)));
    vec3 r4 = sqrt(r2);
    vec3 r8 = sqrt(r4);
    return vec4(r2 * 0.8051885 + r4 * 0.2707408 - r8 * 0.0741174, alpha);
#endif
}
)";

std::string Defines(std::uint32_t variant) {
    // Each switch needs its own line, as the preprocessor reads by line. Variant 6, for example,
    // is kClipPlane with kLinearOut and gives two.
    std::string d;
    if (variant & kClipPlane) d += "#define CLIP_PLANE 1\n";
    if (variant & kLinearOut) d += "#define LINEAR_OUT 1\n";
    if (variant & kNoReflection) d += "#define NO_REFLECTION 1\n";
    if (variant & kBloom) d += "#define BLOOM 1\n";
    if (variant & kDepthOfField) d += "#define DEPTH_OF_FIELD 1\n";
    if (variant & kEdgeSmoothing) d += "#define SMOOTH_EDGES 1\n";
    if (variant & kEdgeMask) d += "#define EDGE_MASK 1\n";
    return d;
}

GLuint Compile(GLenum stage, const std::string& text, const std::string& name) {
    const GLuint shader = glCreateShader(stage);
    const char* src = text.c_str();
    glShaderSource(shader, 1, &src, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        std::string log(std::size_t(std::max(length, 1)), '\0');
        GLsizei written = 0;
        glGetShaderInfoLog(shader, length, &written, log.data());
        // The queried length counts the closing null but the written one does not, so this trims
        // it from the message.
        log.resize(std::size_t(written));
        glDeleteShader(shader);
        throw Error("shader '" + name + "' (" + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                    ") does not compile: " + log);
    }
    return shader;
}

// A sampler of another type would get no texture unit from the constructor until it is added here.
bool IsSampler(GLenum type) {
    return type == GL_SAMPLER_2D;
}

}  // namespace

Program::Program(const ShaderSource& source, std::uint32_t variant) : name_(source.name), source_(&source) {
    // The version line must stay first in the text, so the switches go in right after its 16
    // characters, ahead of the code that tests them.
    const std::string head =
        std::string(kPrelude).insert(std::string("#version 300 es\n").size(), Defines(variant));
    const GLuint vs = Compile(GL_VERTEX_SHADER, head + source.vertex, name_);
    GLuint fs = 0;
    // The vertex shader is a bare GL name with no owner, so it has to be deleted by hand if the
    // fragment stage throws.
    try {
        fs = Compile(GL_FRAGMENT_SHADER, head + source.fragment, name_);
    } catch (...) {
        glDeleteShader(vs);
        throw;
    }
    handle_ = ProgramHandle(glCreateProgram());
    const GLuint id = handle_.get();
    glAttachShader(id, vs);
    glAttachShader(id, fs);
    // Locations bound by name take effect only at the next link, so these come before it. Names a
    // shader does not use are ignored. The matrix takes four locations, 8 to 11.
    glBindAttribLocation(id, kPosition, "a_Position");
    glBindAttribLocation(id, kNormal, "a_Normal");
    glBindAttribLocation(id, kUv, "a_Uv");
    glBindAttribLocation(id, kColor, "a_Color");
    glBindAttribLocation(id, kInstanceMatrix, "a_Model");
    glLinkProgram(id);
    // Attached shaders are only marked for deletion and go when the program does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(id, sizeof log, nullptr, log);
        throw Error("shader '" + name_ + "' does not link: " + log);
    }
    const GLuint block = glGetUniformBlockIndex(id, "Frame");
    if (block != GL_INVALID_INDEX) glUniformBlockBinding(id, block, kFrameBlockBinding);

    // glUniform1i below writes to the program in use, so it must be this one.
    glUseProgram(id);
    GLint count = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    int unit = 0;
    for (GLint i = 0; i < count; ++i) {
        char buffer[128];
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(id, GLuint(i), sizeof buffer, nullptr, &size, &type, buffer);
        std::string uniformName = buffer;
        // GL reports an array as "name[0]"; the map is keyed by the bare name.
        if (auto bracket = uniformName.find('['); bracket != std::string::npos) uniformName.resize(bracket);
        const GLint location = glGetUniformLocation(id, uniformName.c_str());
        if (location < 0) continue;  // inside the block
        locations_[uniformName] = location;
        if (IsSampler(type)) {
            // The unit stays stored in the program, so a draw only has to bind textures to the
            // units listed in samplers_.
            glUniform1i(location, unit);
            samplers_.push_back({uniformName, location, unit++});
        } else if (uniformName[0] == '_') {
            properties_.push_back({uniformName, location, type});
        }
    }
}

GLint Program::Location(const char* uniform) const {
    // A uniform that the variant compiled out is absent too; GL silently ignores a write to
    // location -1.
    auto it = locations_.find(uniform);
    return it == locations_.end() ? -1 : it->second;
}

const Material::Property* Program::Default(const std::string& key) const {
    for (const auto& [name, value] : source_->defaults)
        if (name == key) return &value;
    return nullptr;
}

Program& ShaderLibrary::Get(const std::string& name, std::uint32_t variant) {
    // The same name with other switches is a separate program.
    auto key = std::make_pair(name, variant);
    auto it = programs_.find(key);
    if (it != programs_.end()) return *it->second;
    const ShaderSource* source = FindShaderSource(name);
    if (!source) throw Error("there is no shader named '" + name + "'");
    // Built before it is stored, so a failed build leaves no entry and the next call tries again.
    auto program = std::make_unique<Program>(*source, variant);
    // The program lives on the heap, so the reference stays good when the pointer moves into the
    // map.
    Program& ref = *program;
    programs_.emplace(key, std::move(program));
    return ref;
}

}  // namespace engine::gl
