// The shaders of materials on meshes: one vertex stage, shared fragment inputs, a body per material; the
// water has a vertex stage of its own.

#include <string>

#include "engine/render/gl/ShaderSourceSets.h"

namespace engine::gl {

namespace {

// Places a mesh vertex by the instance's matrix (a skinned mesh comes posed already, with the identity).
constexpr const char* kMeshVertex = R"(
in vec3 a_Position;
in vec3 a_Normal;
in vec2 a_Uv;
in vec4 a_Color;
in mat4 a_Model;
uniform vec4 _Color;
out vec3 v_World;
out vec3 v_Normal;
out vec2 v_Uv;
out vec4 v_Color;  // the vertex's colour times the material's
void main() {
    mat4 model = a_Model;
    vec4 world = model * vec4(a_Position, 1.0);
    // Dividing by the squared axis lengths keeps normals right under a stretch, without an inverse.
    vec3 stretch = vec3(dot(model[0].xyz, model[0].xyz), dot(model[1].xyz, model[1].xyz),
                        dot(model[2].xyz, model[2].xyz));
    v_Normal = mat3(model) * (a_Normal / max(stretch, vec3(1e-12)));
    v_World = world.xyz;
    v_Uv = a_Uv;
    v_Color = a_Color * _Color;
    gl_Position = u_ViewProjection * world;
}
)";

// Goes in front of the fragment bodies that Mesh joins, so the in names must match the outs of
// kMeshVertex and a body must not declare them again. Haze is 0 up to the start distance, 1 from
// the end distance and smooth between: with a start of 100 and an end of 300, a distance of 150
// gives about 0.16 and 200 gives 0.5. The start has to stay below the end, since smoothstep is
// undefined otherwise. ClipBelow keeps a point exactly on the plane, and is empty without
// CLIP_PLANE.
constexpr const char* kFragmentInputs = R"(
in vec3 v_World;
in vec3 v_Normal;
in vec2 v_Uv;
in vec4 v_Color;
out vec4 o_Color;
float Haze(float distance) { return smoothstep(u_SkyHorizon.w, u_GroundColor.w, distance); }
void ClipBelow() {
#ifdef CLIP_PLANE
    if (dot(vec4(v_World, 1.0), u_ClipPlane) < 0.0) discard;
#endif
}
)";

// The normal is normalised here because the vertex stage leaves its length free, and is turned
// round on back faces so that both sides of a thin sheet are lit. A surface whose normal has a dot
// product of 0.5 with the sun gets wrap 0.75 and light 0.9; at -0.5 it gets 0.25 and 0.1. A point
// light at half its range falls to 0.25, and lights must be packed from index 0, as a range of 0
// ends the loop. Emission is added before the haze, so glowing things fade into the distance too;
// alpha is left out of the haze.
constexpr const char* kLitFragment = R"(
uniform sampler2D _MainTexture;
uniform vec4 _EmissionColor;
uniform float _Rim;
uniform float _Ambient;
void main() {
    ClipBelow();
    vec4 albedo = texture(_MainTexture, v_Uv) * v_Color;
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
    // The lights in use come first; the loop ends at the first unused one, which a software renderer can
    // only do for a break that every pixel takes, never for a skipped turn.
    for (int i = 0; i < 4; ++i) {
        vec4 p = u_PointPosition[i];
        if (p.w <= 0.0) break;
        vec3 d = p.xyz - v_World;
        float l = max(length(d), 1e-4);
        float fall = clamp(1.0 - l / p.w, 0.0, 1.0);
        lit += u_PointColor[i].rgb * (fall * fall * (dot(n, d / l) * 0.5 + 0.5));
    }
    vec3 color = albedo.rgb * lit;
    float edge = 1.0 - max(dot(n, v), 0.0);
    float rim = edge * edge * edge * _Rim;  // products: a power costs a software renderer a log and an exp
    color += rim * u_SkyHorizon.rgb * (0.6 + 0.4 * wrap);
    color += _EmissionColor.rgb;
    color = mix(color, u_SkyHorizon.rgb, Haze(dist));
    o_Color = OutputColor(color, albedo.a);
}
)";

// Serves both Unlit and Transparent. The sun, the ambient light and the point lights are not read,
// so the texture, the vertex colour and the material decide the picture up to the haze. _Intensity
// scales the colour but not the alpha: a channel of 0.3 at intensity 2 becomes 0.6, and a haze of
// 0.5 toward a horizon of 0.8 makes it 0.7, while coverage stays the same.
constexpr const char* kUnlitFragment = R"(
uniform sampler2D _MainTexture;
uniform float _Intensity;
void main() {
    ClipBelow();
    vec4 c = texture(_MainTexture, v_Uv) * v_Color;
    vec3 color = mix(c.rgb * _Intensity, u_SkyHorizon.rgb, Haze(length(u_CameraPosition.xyz - v_World)));
    o_Color = OutputColor(color, c.a);
}
)";

// Alpha is multiplied into the colour and 1.0 written in its place, so the strength of the light
// is already in the rgb. Distance fades it to black instead of to the horizon's colour, because
// black adds nothing when summed onto the picture, while the horizon's colour would brighten it. A
// channel of 0.8 with alpha 0.5, intensity 1 and haze 0.25 leaves 0.3 before OutputColor.
constexpr const char* kAdditiveFragment = R"(
uniform sampler2D _MainTexture;
uniform float _AdditiveIntensity;
void main() {
    ClipBelow();
    vec4 c = texture(_MainTexture, v_Uv) * v_Color;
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

// The water's own vertex stage: what is linear over the plane (the ripples' and the crust's texture
// coordinates, the way to the eye) is worked out once a vertex and interpolated.
constexpr const char* kWaterVertex = R"(
in vec3 a_Position;
in mat4 a_Model;
uniform float _WaveSpeedX;
uniform float _WaveSpeedY;
uniform float _WaveScale;
uniform float _CrustScale;
out vec3 v_ToEye;
out vec4 v_Waves;  // the two ripple layers' texture coordinates
out vec2 v_CrustUv;
void main() {
    vec4 world = a_Model * vec4(a_Position, 1.0);
    vec2 p = world.xz;
    vec2 drift = vec2(_WaveSpeedX, _WaveSpeedY) * u_CameraPosition.w;
    v_Waves = vec4(p * _WaveScale + drift, p * (_WaveScale * 2.3) + vec2(-drift.y, drift.x) * 1.7);
    v_CrustUv = p * _CrustScale;
    v_ToEye = u_CameraPosition.xyz - world.xyz;
    gl_Position = u_ViewProjection * world;
}
)";

// Used without Mesh, since its inputs come from kWaterVertex. Two texels of 0.5 cancel to a zero
// slope, and at distance 100 the ripples keep a quarter of their strength. The normal is built
// round the y axis and takes no rotation from a_Model, so the surface is shaded as level water.
// Multiplying gl_FragCoord by u_Viewport.xy gives 0..1 over the target, so still water reads the
// reflection at its own place on screen and ripples only shift that lookup. _CrustFade is a
// divisor and must be above zero; at that distance the ridges keep about 37 percent. Glints vanish
// when u_SunDirection.w is 0.
constexpr const char* kWaterFragment = R"(
uniform sampler2D _ReflectionTexture;
uniform sampler2D _NormalTexture;
uniform sampler2D _CrustTexture;
uniform vec4 _Color;
uniform vec4 _CrustColor;
uniform float _WaveStrength;
uniform float _Distortion;
uniform float _CrustFade;
uniform float _Reflectivity;
uniform float _GlintStrength;
in vec3 v_ToEye;
in vec4 v_Waves;
in vec2 v_CrustUv;
out vec4 o_Color;
void main() {
    vec3 wave1 = texture(_NormalTexture, v_Waves.xy).rgb;
    vec3 wave2 = texture(_NormalTexture, v_Waves.zw).rgb;
    float dist = length(v_ToEye);
    vec3 v = v_ToEye / dist;
    // Ripples calm down with distance, where they would only shimmer.
    vec2 slope = (wave1.rg + wave2.rg - 1.0) * (_WaveStrength / (1.0 + dist * 0.03));
    vec3 n = normalize(vec3(slope.x, 1.0, slope.y));

    vec4 crust = texture(_CrustTexture, v_CrustUv);
    float near = exp(-dist / _CrustFade);
    float grazing = 1.0 - max(dot(n, v), 0.0);
    float grazing2 = grazing * grazing;
    float fresnel = grazing2 * grazing2 * grazing;  // the fifth power as products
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

    float salt = (0.86 + 0.14 * crust.g) * (0.94 + 0.06 * crust.b) * mix(0.9, 1.1, crust.r * near);
    // The salt under the water as the sun and the sky light it, tinted by the water.
    vec3 bedLight =
        u_SunColor.rgb * max(u_SunDirection.y, 0.0) + mix(u_SkyHorizon.rgb, u_SkyZenith.rgb, 0.5) * 0.7;
    vec3 color = mix(_CrustColor.rgb * bedLight * _Color.rgb * salt, reflection, reflectivity);

    // Sun glints: a tight highlight on the highest crests only, so that the sun breaks into small flecks
    // instead of lying on the long waves as broad white patches.
    // The 6000th power by squaring (4096 + 1024 + 512 + 256 + 64 + 32 + 16): eighteen products, where a
    // software renderer takes a power as a log and an exp on every pixel of the floor.
    vec3 h = normalize(v + u_SunDirection.xyz);
    float g = max(dot(n, h), 0.0);
    float g16 = g * g;
    g16 *= g16;
    g16 *= g16;
    g16 *= g16;
    float g32 = g16 * g16;
    float g64 = g32 * g32;
    float g256 = g64 * g64;
    g256 *= g256;
    float g512 = g256 * g256;
    float g1024 = g512 * g512;
    float g4096 = g1024 * g1024;
    g4096 *= g4096;
    float crest = smoothstep(0.63, 0.8, wave1.b + wave2.b - 0.5);
    float glint = g4096 * g1024 * g512 * g256 * g64 * g32 * g16 * crest;
    // Half of it in the fleck and a faint sheen of the 1024th power round it, so that a fleck fades at its
    // edges instead of standing on the water as a cut-out white scrap.
    float sheen = g1024 * crest;
    color += u_SunColor.rgb * (_GlintStrength * u_SunDirection.w * (glint * 0.5 + sheen * 0.08));

    color = mix(color, u_SkyHorizon.rgb, smoothstep(u_SkyHorizon.w, u_GroundColor.w, dist));
    o_Color = OutputColor(color, 1.0);
}
)";

// A mesh fragment shader: the shared inputs and clipping, then its own body.
std::string Mesh(const char* body) {
    // The inputs have to come first, because GLSL wants Haze and ClipBelow declared before a body
    // calls them. The result still lacks a version line and the frame's block, which Program adds
    // in front of it. The std::string is needed because two character pointers cannot be added.
    return std::string(kFragmentInputs) + body;
}

}  // namespace

// Builds fresh copies at each call; Sources keeps the one lasting set that programs point into. A
// name has to be unique over all the sets, since FindShaderSource returns the first match and a
// later entry of the same name would never be found.
std::vector<ShaderSource> MeshShaderSources() {
    // Default compares these keys exactly, so they must be spelled as the uniforms are; textures
    // have no entry. Scales are texture repeats per world unit: 0.002 makes a cloud tile 500 units
    // wide, and 0.06 a ripple tile about 17. The wave speeds differ in unit: Clouds multiplies by
    // 0.004, so a speed of 1 takes 250 seconds to drift one tile, while Water uses 0.012 as it is,
    // about 83 seconds. Do not carry a value from one to the other.
    return {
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
         kWaterVertex,
         kWaterFragment,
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
    };
}

}  // namespace engine::gl
