// The built-in shaders. Every program gets the prelude of Shaders.cpp in front (version, variant
// switches, the frame's uniform block, OutputColor and Haze).

#include "engine/render/gl/Shaders.h"

namespace engine::gl {

namespace {

using Kind = Material::Kind;

// Places a mesh vertex: by the instance's matrix, or by its bones.
constexpr const char* kMeshVertex = R"(
in vec3 a_Position;
in vec3 a_Normal;
in vec2 a_Uv;
in vec4 a_Color;
in vec4 a_BoneIndices;
in vec4 a_BoneWeights;
in mat4 a_Model;
#ifdef SKINNED
uniform mat4 u_Bones[48];
#endif
out vec3 v_World;
out vec3 v_Normal;
out vec2 v_Uv;
out vec4 v_Color;
void main() {
    mat4 model = a_Model;
#ifdef SKINNED
    model = u_Bones[int(a_BoneIndices.x)] * a_BoneWeights.x + u_Bones[int(a_BoneIndices.y)] * a_BoneWeights.y +
            u_Bones[int(a_BoneIndices.z)] * a_BoneWeights.z + u_Bones[int(a_BoneIndices.w)] * a_BoneWeights.w;
#endif
    vec4 world = model * vec4(a_Position, 1.0);
    // Dividing by the squared axis lengths keeps normals right under a stretch, without an inverse.
    vec3 stretch = vec3(dot(model[0].xyz, model[0].xyz), dot(model[1].xyz, model[1].xyz),
                        dot(model[2].xyz, model[2].xyz));
    v_Normal = mat3(model) * (a_Normal / max(stretch, vec3(1e-12)));
    v_World = world.xyz;
    v_Uv = a_Uv;
    v_Color = a_Color;
    gl_Position = u_ViewProjection * world;
}
)";

constexpr const char* kFragmentInputs = R"(
in vec3 v_World;
in vec3 v_Normal;
in vec2 v_Uv;
in vec4 v_Color;
out vec4 o_Color;
void ClipBelow() {
#ifdef CLIP_PLANE
    if (dot(vec4(v_World, 1.0), u_ClipPlane) < 0.0) discard;
#endif
}
)";

constexpr const char* kLitFragment = R"(
uniform vec4 _Color;
uniform sampler2D _MainTexture;
uniform vec4 _EmissionColor;
uniform float _Rim;
uniform float _Ambient;
void main() {
    ClipBelow();
    vec4 albedo = texture(_MainTexture, v_Uv) * _Color * v_Color;
    vec3 n = normalize(v_Normal);
    if (!gl_FrontFacing) n = -n;
    vec3 toEye = u_CameraPosition.xyz - v_World;
    float dist = length(toEye);
    vec3 v = toEye / dist;

    // Two tones: a wrapped light pulled toward a soft step, so forms read as lit side and shade side.
    float wrap = dot(n, u_SunDirection.xyz) * 0.5 + 0.5;
    float light = mix(wrap, smoothstep(0.35, 0.65, wrap), 0.6);
    vec3 skyLight = mix(u_SkyHorizon.rgb, u_SkyZenith.rgb, max(n.y, 0.0));
    vec3 ambient = mix(u_GroundColor.rgb, skyLight, n.y * 0.5 + 0.5) * _Ambient;
    vec3 lit = ambient + u_SunColor.rgb * light;
    for (int i = 0; i < 4; ++i) {
        vec4 p = u_PointPosition[i];
        if (p.w <= 0.0) continue;
        vec3 d = p.xyz - v_World;
        float l = max(length(d), 1e-4);
        float fall = clamp(1.0 - l / p.w, 0.0, 1.0);
        lit += u_PointColor[i].rgb * (fall * fall * (dot(n, d / l) * 0.5 + 0.5));
    }
    vec3 color = albedo.rgb * lit;
    float rim = pow(1.0 - max(dot(n, v), 0.0), 3.0) * _Rim;
    color += rim * u_SkyHorizon.rgb * (0.6 + 0.4 * wrap);
    color += _EmissionColor.rgb;
    color = mix(color, u_SkyHorizon.rgb, Haze(dist));
    o_Color = OutputColor(color, albedo.a);
}
)";

constexpr const char* kUnlitFragment = R"(
uniform vec4 _Color;
uniform sampler2D _MainTexture;
uniform float _Intensity;
void main() {
    ClipBelow();
    vec4 c = texture(_MainTexture, v_Uv) * _Color * v_Color;
    vec3 color = mix(c.rgb * _Intensity, u_SkyHorizon.rgb, Haze(length(u_CameraPosition.xyz - v_World)));
    o_Color = OutputColor(color, c.a);
}
)";

constexpr const char* kAdditiveFragment = R"(
uniform vec4 _Color;
uniform sampler2D _MainTexture;
uniform float _AdditiveIntensity;
void main() {
    ClipBelow();
    vec4 c = texture(_MainTexture, v_Uv) * _Color * v_Color;
    float fade = 1.0 - Haze(length(u_CameraPosition.xyz - v_World));
    o_Color = OutputColor(c.rgb * (c.a * _AdditiveIntensity * fade), 1.0);
}
)";

// A sea of clouds seen from above: a tiling density texture, drifting at (_WaveSpeedX, _WaveSpeedY) while
// _CloudMoving is 1, lit white on its crests and shaded in its hollows, dissolving into the horizon far
// away (its own distances: the sea lies far below whoever looks at it).
constexpr const char* kCloudsFragment = R"(
uniform sampler2D _MainTexture;
uniform vec4 _Color;
uniform vec4 _ShadeColor;
uniform float _WaveSpeedX;
uniform float _WaveSpeedY;
uniform float _CloudMoving;
uniform float _CloudScale;
uniform float _FadeStart;
uniform float _FadeEnd;
void main() {
    ClipBelow();
    vec2 p = v_World.xz * _CloudScale;
    vec2 drift = vec2(_WaveSpeedX, _WaveSpeedY) * (u_CameraPosition.w * 0.004 * _CloudMoving);
    float a = texture(_MainTexture, p + drift).r;
    float b = texture(_MainTexture, p * 2.7 + drift * 1.6 + vec2(0.37, 0.61)).r;
    float density = clamp(a * 0.72 + b * 0.28, 0.0, 1.0);
    vec3 color = mix(_ShadeColor.rgb, _Color.rgb, smoothstep(0.3, 0.8, density));
    float dist = length(u_CameraPosition.xyz - v_World);
    color = mix(color, u_SkyHorizon.rgb, smoothstep(_FadeStart, _FadeEnd, dist));
    o_Color = OutputColor(color, 1.0);
}
)";

constexpr const char* kWaterFragment = R"(
uniform sampler2D _ReflectionTexture;
uniform sampler2D _NormalTexture;
uniform sampler2D _CrustTexture;
uniform vec4 _Color;
uniform vec4 _CrustColor;
uniform float _WaveSpeedX;
uniform float _WaveSpeedY;
uniform float _WaveScale;
uniform float _WaveStrength;
uniform float _Distortion;
uniform float _CrustScale;
uniform float _CrustFade;
uniform float _Reflectivity;
uniform float _GlintStrength;
void main() {
    vec2 p = v_World.xz;
    vec2 drift = vec2(_WaveSpeedX, _WaveSpeedY) * u_CameraPosition.w;
    vec3 wave1 = texture(_NormalTexture, p * _WaveScale + drift).rgb;
    vec3 wave2 = texture(_NormalTexture, p * (_WaveScale * 2.3) + vec2(-drift.y, drift.x) * 1.7).rgb;
    vec3 toEye = u_CameraPosition.xyz - v_World;
    float dist = length(toEye);
    vec3 v = toEye / dist;
    // Ripples calm down with distance, where they would only shimmer.
    vec2 slope = (wave1.rg + wave2.rg - 1.0) * (_WaveStrength / (1.0 + dist * 0.03));
    vec3 n = normalize(vec3(slope.x, 1.0, slope.y));

    vec4 crust = texture(_CrustTexture, p * _CrustScale);
    float near = exp(-dist / _CrustFade);
    float fresnel = pow(1.0 - max(dot(n, v), 0.0), 5.0);
    // The ridges of the salt polygons break the surface near the camera; broad patches are a little
    // drier (duller) or wetter (glossier).
    float reflectivity = mix(_Reflectivity, 1.0, fresnel) * (1.0 - crust.r * near * 0.35);
    reflectivity *= mix(0.9, 1.04, crust.a);

#ifdef NO_REFLECTION
    vec3 r = reflect(-v, n);
    vec3 reflection = mix(u_SkyHorizon.rgb, u_SkyZenith.rgb, pow(clamp(r.y, 0.0, 1.0), 0.45));
#else
    vec2 screen = gl_FragCoord.xy * u_Viewport.xy + slope * _Distortion;
    vec3 reflection = texture(_ReflectionTexture, screen).rgb;
#endif

    vec3 salt = _CrustColor.rgb * (0.86 + 0.14 * crust.g) * (0.94 + 0.06 * crust.b);
    salt *= mix(0.9, 1.1, crust.r * near);
    vec3 bedLight = u_SunColor.rgb * max(u_SunDirection.y, 0.0) + mix(u_SkyHorizon.rgb, u_SkyZenith.rgb, 0.5) * 0.7;
    vec3 bed = salt * bedLight * _Color.rgb;
    vec3 color = mix(bed, reflection, reflectivity);

    // Sun glints: a tight highlight, broken up by the ripples' crests.
    vec3 h = normalize(v + u_SunDirection.xyz);
    float glint = pow(max(dot(n, h), 0.0), 900.0) * smoothstep(0.35, 0.7, wave1.b + wave2.b - 0.5);
    color += u_SunColor.rgb * (glint * _GlintStrength * u_SunDirection.w);

    color = mix(color, u_SkyHorizon.rgb, Haze(dist));
    o_Color = OutputColor(color, 1.0);
}
)";

constexpr const char* kSkyVertex = R"(
in vec3 a_Position;
in vec2 a_Uv;
uniform float _CloudMoving;
out vec2 v_Uv;
out vec2 v_CloudUv;
void main() {
    v_Uv = a_Uv;
    v_CloudUv = a_Uv + vec2(u_CameraPosition.w * _CloudMoving / 360.0, 0.0);
    // Always at the far end of the depth range, centred on the eye.
    gl_Position = (u_ViewProjection * vec4(u_CameraPosition.xyz + a_Position * 10.0, 1.0)).xyww;
}
)";

constexpr const char* kSkyFragment = R"(
in vec2 v_Uv;
in vec2 v_CloudUv;
uniform sampler2D _SkyTexture;
uniform sampler2D _CloudTexture;
uniform float _Exposure;
uniform vec4 _Tint;
out vec4 o_Color;
void main() {
    vec4 base = texture(_SkyTexture, v_Uv);
    vec4 cloud = texture(_CloudTexture, v_CloudUv);
    vec3 color = mix(base.rgb, cloud.rgb, cloud.a * (1.0 - base.a));
    o_Color = OutputColor(color * _Tint.rgb * _Exposure, 1.0);
}
)";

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

// One triangle that covers the screen; uv 0..1 over it.
constexpr const char* kFullScreenVertex = R"(
out vec2 v_Uv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_Uv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// How much a pixel at a depth is blurred (0 sharp .. most), from the focus settings.
constexpr const char* kFocus = R"(
uniform vec4 u_Focus;   // distance, range, most blur, 0
uniform vec2 u_Clip;    // near, far
float BlurAt(float depth) {
    float z = depth * 2.0 - 1.0;
    float distance = 2.0 * u_Clip.x * u_Clip.y / (u_Clip.y + u_Clip.x - z * (u_Clip.y - u_Clip.x));
    return clamp(abs(distance - u_Focus.x) / u_Focus.y, 0.0, 1.0) * u_Focus.z;
}
)";

// Halves the picture, keeping what is brighter than the threshold.
// For depth of field the first halving weighs each pixel by its own blur (kept in alpha), so that what is
// in focus does not bleed into the blurred picture around it.
constexpr const char* kDownFragment = R"(
in vec2 v_Uv;
uniform sampler2D u_Source;
uniform sampler2D u_Depth;
uniform float u_Threshold;
uniform int u_WeighByBlur;
out vec4 o_Color;
vec4 Tap(vec2 uv) {
    vec4 c = texture(u_Source, uv);
    if (u_WeighByBlur != 0) {
        float w = BlurAt(texture(u_Depth, uv).r);
        return vec4(c.rgb * w, w);
    }
    return c;
}
void main() {
    // At the corner shared by four source pixels, one filtered tap is their average.
    vec4 c = Tap(v_Uv);
    float bright = max(c.r, max(c.g, c.b));
    // The glow grows with how far a pixel lies between the threshold and white, so a pale sky and floor
    // that only just pass the threshold add a little of their colour, and white things glow in full.
    float over = clamp((bright - u_Threshold) / max(1.0 - u_Threshold, 0.05), 0.0, 1.0);
    float keep = u_Threshold > 0.0 ? smoothstep(u_Threshold, u_Threshold + 0.25, bright) * over * over : 1.0;
    o_Color = vec4(c.rgb * keep, c.a);
}
)";

// A nine-tap Gaussian along one axis in five bilinear fetches.
constexpr const char* kBlurFragment = R"(
in vec2 v_Uv;
uniform sampler2D u_Source;
uniform vec2 u_Step;
out vec4 o_Color;
void main() {
    vec4 c = texture(u_Source, v_Uv) * 0.2270270;
    c += texture(u_Source, v_Uv + u_Step * 1.3846154) * 0.3162162;
    c += texture(u_Source, v_Uv - u_Step * 1.3846154) * 0.3162162;
    c += texture(u_Source, v_Uv + u_Step * 3.2307692) * 0.0702703;
    c += texture(u_Source, v_Uv - u_Step * 3.2307692) * 0.0702703;
    o_Color = c;
}
)";

// Edge smoothing: where the four half-pixel corners disagree in brightness, blend a few taps along the
// edge's direction; flat areas keep the one tap they started with.
constexpr const char* kSmoothEdges = R"(
uniform sampler2D u_Scene;
uniform vec2 u_Texel;

float Luma(vec3 c) { return sqrt(dot(c, vec3(0.299, 0.587, 0.114))); }

// The pixel itself and its four half-pixel corners, each the mean of the four pixels around it: what a
// filtered fetch there would give, from the nine pixels read once each (the picture is as large as the
// target, so the fragment's own pixel is the picture's; the edges are clamped as a filtered fetch clamps).
void Corners(out vec3 centre, out vec3 nw, out vec3 ne, out vec3 sw, out vec3 se) {
    ivec2 at = ivec2(gl_FragCoord.xy);
    ivec2 last = textureSize(u_Scene, 0) - 1;
    ivec2 lo = max(at - 1, ivec2(0));
    ivec2 hi = min(at + 1, last);
    vec3 a = texelFetch(u_Scene, ivec2(lo.x, hi.y), 0).rgb;
    vec3 b = texelFetch(u_Scene, ivec2(at.x, hi.y), 0).rgb;
    vec3 c = texelFetch(u_Scene, hi, 0).rgb;
    vec3 d = texelFetch(u_Scene, ivec2(lo.x, at.y), 0).rgb;
    centre = texelFetch(u_Scene, at, 0).rgb;
    vec3 f = texelFetch(u_Scene, ivec2(hi.x, at.y), 0).rgb;
    vec3 g = texelFetch(u_Scene, lo, 0).rgb;
    vec3 h = texelFetch(u_Scene, ivec2(at.x, lo.y), 0).rgb;
    vec3 i = texelFetch(u_Scene, ivec2(hi.x, lo.y), 0).rgb;
    nw = (a + b + d + centre) * 0.25;
    ne = (b + c + centre + f) * 0.25;
    sw = (d + centre + g + h) * 0.25;
    se = (centre + f + h + i) * 0.25;
}

vec3 SmoothEdgesFrom(vec3 centre, vec3 cnw, vec3 cne, vec3 csw, vec3 cse) {
    float m = Luma(centre);
    float nw = Luma(cnw);
    float ne = Luma(cne);
    float sw = Luma(csw);
    float se = Luma(cse);
    float lo = min(m, min(min(nw, ne), min(sw, se)));
    float hi = max(m, max(max(nw, ne), max(sw, se)));
    if (hi - lo < max(0.05, hi * 0.125)) return centre;
    vec2 dir = vec2((sw + se) - (nw + ne), (nw + sw) - (ne + se));
    float reduce = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
    dir = clamp(dir / (min(abs(dir.x), abs(dir.y)) + reduce), -8.0, 8.0) * u_Texel;
    vec3 inner = 0.5 * (texture(u_Scene, v_Uv - dir * (1.0 / 6.0)).rgb + texture(u_Scene, v_Uv + dir * (1.0 / 6.0)).rgb);
    vec3 outer = 0.5 * inner + 0.25 * (texture(u_Scene, v_Uv - dir * 0.5).rgb + texture(u_Scene, v_Uv + dir * 0.5).rgb);
    float l = Luma(outer);
    return (l < lo || l > hi) ? inner : outer;
}

vec3 SmoothEdges() {
    vec3 centre, nw, ne, sw, se;
    Corners(centre, nw, ne, sw, se);
    return SmoothEdgesFrom(centre, nw, ne, sw, se);
}
)";

constexpr const char* kCompositeFragment = R"(
in vec2 v_Uv;
uniform sampler2D u_Bloom;
uniform sampler2D u_Blurred;
uniform sampler2D u_Depth;
uniform float u_BloomIntensity;
uniform vec3 u_BloomTint;
uniform int u_Effects;  // 1 bloom, 2 depth of field, 4 edge smoothing
out vec4 o_Color;
)";

constexpr const char* kCompositeMain = R"(
void main() {
    vec3 c = (u_Effects & 4) != 0 ? SmoothEdges() : texture(u_Scene, v_Uv).rgb;
    if ((u_Effects & 2) != 0) {
        float blur = BlurAt(texture(u_Depth, v_Uv).r);
        vec4 b = texture(u_Blurred, v_Uv);
        // Where the blurred picture holds little (all around was sharp), keep the sharp one.
        c = mix(c, b.rgb / max(b.a, 1e-3), blur * smoothstep(0.0, 0.2, b.a));
    }
    // The glow lightens the way light does on a print, screened over the picture: a bright sky grows
    // brighter and hazier but never flattens into white, and on dark ground it adds as it is.
    if ((u_Effects & 1) != 0) {
        vec3 glow = clamp(texture(u_Bloom, v_Uv).rgb * u_BloomTint * u_BloomIntensity, 0.0, 1.0);
        c = 1.0 - (1.0 - c) * (1.0 - glow);
    }
    o_Color = OutputColor(c, 1.0);
}
)";

// The water's reflection is drawn small and without multisampling; its edges are smoothed once there, on
// few pixels, and it is softened by half a texel, as still water softens what it mirrors, rather than
// showing as steps where the water magnifies it.
constexpr const char* kReflectionSmoothFragment = R"(
in vec2 v_Uv;
out vec4 o_Color;
)";

constexpr const char* kReflectionSmoothMain = R"(
void main() {
    vec3 centre, nw, ne, sw, se;
    Corners(centre, nw, ne, sw, se);
    vec3 c = SmoothEdgesFrom(centre, nw, ne, sw, se);
    o_Color = vec4(mix(c, (nw + ne + sw + se) * 0.25, 0.5), 1.0);
}
)";

// A mesh fragment shader: the shared inputs and clipping, then its own body.
std::string Mesh(const char* body) {
    return std::string(kFragmentInputs) + body;
}

Material::Property Col(float r, float g, float b, float a = 1.0f) {
    return {Kind::Color, {r, g, b, a}};
}
Material::Property Num(float v) {
    return {Kind::Float, {v, 0, 0, 0}};
}

const std::vector<ShaderSource>& Sources() {
    static const std::vector<ShaderSource> sources = {
        {"Lit",
         kMeshVertex,
         Mesh(kLitFragment),
         {{"_Color", Col(1, 1, 1)},
          {"_EmissionColor", Col(0, 0, 0)},
          {"_Rim", Num(0.35f)},
          {"_Ambient", Num(0.75f)}}},
        {"Unlit", kMeshVertex, Mesh(kUnlitFragment), {{"_Color", Col(1, 1, 1)}, {"_Intensity", Num(1.0f)}}},
        {"Transparent",
         kMeshVertex,
         Mesh(kUnlitFragment),
         {{"_Color", Col(1, 1, 1)}, {"_Intensity", Num(1.0f)}}},
        {"Additive",
         kMeshVertex,
         Mesh(kAdditiveFragment),
         {{"_Color", Col(1, 1, 1)}, {"_AdditiveIntensity", Num(1.0f)}}},
        {"Water",
         kMeshVertex,
         Mesh(kWaterFragment),
         {{"_Color", Col(0.81f, 0.90f, 0.96f)},
          {"_CrustColor", Col(0.957f, 0.945f, 0.918f)},
          {"_WaveSpeedX", Num(0.012f)},
          {"_WaveSpeedY", Num(0.008f)},
          {"_WaveScale", Num(0.06f)},
          {"_WaveStrength", Num(0.35f)},
          {"_Distortion", Num(0.025f)},
          {"_CrustScale", Num(0.09f)},
          {"_CrustFade", Num(28.0f)},
          {"_Reflectivity", Num(0.65f)},
          {"_GlintStrength", Num(1.5f)}}},
        {"Clouds",
         kMeshVertex,
         Mesh(kCloudsFragment),
         {{"_Color", Col(1, 1, 1)},
          {"_ShadeColor", Col(0.49f, 0.58f, 0.79f)},
          {"_WaveSpeedX", Num(1.0f)},
          {"_WaveSpeedY", Num(1.0f)},
          {"_CloudMoving", Num(1.0f)},
          {"_CloudScale", Num(0.002f)},
          {"_FadeStart", Num(900.0f)},
          {"_FadeEnd", Num(4000.0f)}}},
        {"Sky",
         kSkyVertex,
         kSkyFragment,
         {{"_Exposure", Num(1.0f)}, {"_Tint", Col(1, 1, 1)}, {"_CloudMoving", Num(0.0f)}}},
        {"BlobShadow", kBlobVertex, kBlobFragment, {}},
        {"Ui", kUiVertex, kUiFragment, {}},
        {"PostDown", kFullScreenVertex, std::string(kFocus) + kDownFragment, {}},
        {"PostBlur", kFullScreenVertex, kBlurFragment, {}},
        {"PostComposite",
         kFullScreenVertex,
         std::string(kFocus) + kCompositeFragment + kSmoothEdges + kCompositeMain,
         {}},
        {"ReflectionSmooth",
         kFullScreenVertex,
         std::string(kReflectionSmoothFragment) + kSmoothEdges + kReflectionSmoothMain,
         {}},
    };
    return sources;
}

}  // namespace

const ShaderSource* FindShaderSource(const std::string& name) {
    for (const ShaderSource& s : Sources())
        if (name == s.name) return &s;
    return nullptr;
}

}  // namespace engine::gl
