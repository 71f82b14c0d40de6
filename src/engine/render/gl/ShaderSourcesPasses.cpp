// The shaders of the sky, blob shadow and interface passes.

#include <string>

#include "engine/render/gl/ShaderSourceSets.h"

namespace engine::gl {

namespace {

// The xyww swizzle makes depth exactly 1 after the divide, so a depth test of strictly less
// against a buffer cleared to 1 would reject the sky. With _CloudMoving at 1 the clouds go once
// round the texture in 360 seconds.
constexpr const char* kSkyVertex = R"(
in vec3 a_Position;
in vec2 a_Uv;
uniform float _CloudMoving;
uniform float _Exposure;
uniform vec4 _Tint;
out vec2 v_Uv;
out vec2 v_CloudUv;
flat out vec3 v_Tint;  // the sky's colour times its exposure, worked out once a vertex
void main() {
    v_Uv = a_Uv;
    v_Tint = _Tint.rgb * _Exposure;
    v_CloudUv = a_Uv + vec2(u_CameraPosition.w * _CloudMoving / 360.0, 0.0);
    // Always at the far end of the depth range, centred on the eye.
    gl_Position = (u_ViewProjection * vec4(u_CameraPosition.xyz + a_Position * 10.0, 1.0)).xyww;
}
)";

constexpr const char* kSkyFragment = R"(
in vec2 v_Uv;
in vec2 v_CloudUv;
flat in vec3 v_Tint;
uniform sampler2D _SkyTexture;
uniform sampler2D _CloudTexture;
out vec4 o_Color;
void main() {
    vec4 base = texture(_SkyTexture, v_Uv);
    vec4 cloud = texture(_CloudTexture, v_CloudUv);
    vec3 color = mix(base.rgb, cloud.rgb, cloud.a * (1.0 - base.a));
    o_Color = OutputColor(color * v_Tint, 1.0);
}
)";

// Positions arrive in world space, so there is no a_Model here.
constexpr const char* kBlobVertex = R"(
in vec3 a_Position;
in vec2 a_Uv;
in vec4 a_Color;
out vec2 v_Uv;
out float v_Strength;
void main() {
    v_Uv = a_Uv;
    v_Strength = a_Color.a;
    gl_Position = u_ViewProjection * vec4(a_Position, 1.0);
}
)";

// Expects uv centred on zero: full strength within 0.15, half at 0.575, nothing from 1 outward.
// Black is the same in linear and display encoding, so OutputColor is not needed.
constexpr const char* kBlobFragment = R"(
in vec2 v_Uv;
in float v_Strength;
out vec4 o_Color;
void main() {
    float r = length(v_Uv);
    float a = v_Strength * (1.0 - smoothstep(0.15, 1.0, r));
    o_Color = vec4(0.0, 0.0, 0.0, a);
}
)";

constexpr const char* kUiVertex = R"(
in vec3 a_Position;
in vec2 a_Uv;
in vec4 a_Color;
uniform mat4 u_Matrix;
out vec2 v_Uv;
out vec4 v_Color;
void main() {
    v_Uv = a_Uv;
    v_Color = a_Color;
    gl_Position = u_Matrix * vec4(a_Position, 1.0);
}
)";

// Colours are blended as display values; a target that encodes by itself needs them made linear
// first, so 0.5 goes out as about 0.22.
constexpr const char* kUiFragment = R"(
in vec2 v_Uv;
in vec4 v_Color;
uniform sampler2D u_Texture;
out vec4 o_Color;
void main() {
    vec4 c = texture(u_Texture, v_Uv) * v_Color;
#ifdef LINEAR_OUT
    c.rgb = pow(c.rgb, vec3(2.2));
#endif
    o_Color = c;
}
)";

}  // namespace

std::vector<ShaderSource> PassShaderSources() {
    return {
        {"Sky",
         kSkyVertex,
         kSkyFragment,
         {{"_Exposure", Num(1.0f)}, {"_Tint", Col(1, 1, 1)}, {"_CloudMoving", Num(0.0f)}}},
        {"BlobShadow", kBlobVertex, kBlobFragment, {}},
        {"Ui", kUiVertex, kUiFragment, {}},
    };
}

}  // namespace engine::gl
