// The shaders of the full-screen passes: focus, halving, blur, edge smoothing and the composite.

#include <string>

#include "engine/render/gl/ShaderSourceSets.h"

namespace engine::gl {

namespace {

// One triangle that covers the screen; uv 0..1 over it. The effects' settings go on to the pixels flat,
// worked out once for the three vertices. A pass that reads none of them leaves them out.
constexpr const char* kFullScreenVertex = R"(
uniform vec4 u_Focus;   // distance, range, most blur, 0
uniform vec2 u_Clip;    // near, far
uniform float u_BloomIntensity;
uniform vec3 u_BloomTint;
out vec2 v_Uv;
flat out vec4 v_Focus;
flat out vec2 v_Clip;
flat out vec3 v_Glow;  // what the glow is multiplied by
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_Uv = p;
    v_Focus = u_Focus;
    v_Clip = u_Clip;
    v_Glow = u_BloomTint * u_BloomIntensity;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// How much a pixel at a depth is blurred (0 sharp .. most), from the focus settings.
constexpr const char* kFocus = R"(
flat in vec4 v_Focus;
flat in vec2 v_Clip;
float BlurAt(float depth) {
    float z = depth * 2.0 - 1.0;
    float distance = 2.0 * v_Clip.x * v_Clip.y / (v_Clip.y + v_Clip.x - z * (v_Clip.y - v_Clip.x));
    return clamp(abs(distance - v_Focus.x) / v_Focus.y, 0.0, 1.0) * v_Focus.z;
}
)";

// Halves the picture, keeping what is brighter than the threshold.
// For depth of field the first halving weighs each pixel by its own blur (kept in alpha), so that what is
// in focus does not bleed into the blurred picture around it. That halving is a variant of its own: a
// software renderer runs both sides of a branch, so a switch in a uniform would cost every halving the
// depth fetch.
constexpr const char* kDownFragment = R"(
in vec2 v_Uv;
uniform sampler2D u_Source;
uniform sampler2D u_Depth;
uniform float u_Threshold;
out vec4 o_Color;
vec4 Tap(vec2 uv) {
    vec4 c = texture(u_Source, uv);
#ifdef DEPTH_OF_FIELD
    float w = BlurAt(texture(u_Depth, uv).r);
    return vec4(c.rgb * w, w);
#else
    return c;
#endif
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

// The brightness of a pixel and of its four corners, and their range.
struct Lumas {
    float m, nw, ne, sw, se, lo, hi;
};
Lumas LumasOf(vec3 centre, vec3 cnw, vec3 cne, vec3 csw, vec3 cse) {
    Lumas l;
    l.m = Luma(centre);
    l.nw = Luma(cnw);
    l.ne = Luma(cne);
    l.sw = Luma(csw);
    l.se = Luma(cse);
    l.lo = min(l.m, min(min(l.nw, l.ne), min(l.sw, l.se)));
    l.hi = max(l.m, max(max(l.nw, l.ne), max(l.sw, l.se)));
    return l;
}
bool OnEdge(Lumas l) { return l.hi - l.lo >= max(0.05, l.hi * 0.125); }

vec3 SmoothEdgesFrom(vec3 centre, vec3 cnw, vec3 cne, vec3 csw, vec3 cse) {
    Lumas l = LumasOf(centre, cnw, cne, csw, cse);
    if (!OnEdge(l)) return centre;
    float nw = l.nw, ne = l.ne, sw = l.sw, se = l.se;
    vec2 dir = vec2((sw + se) - (nw + ne), (nw + sw) - (ne + se));
    float reduce = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
    // The texel's size from the picture's own.
    dir = clamp(dir / (min(abs(dir.x), abs(dir.y)) + reduce), -8.0, 8.0) / vec2(textureSize(u_Scene, 0));
    vec3 inner = 0.5 * (texture(u_Scene, v_Uv - dir * (1.0 / 6.0)).rgb + texture(u_Scene, v_Uv + dir * (1.0 / 6.0)).rgb);
    vec3 outer = 0.5 * inner + 0.25 * (texture(u_Scene, v_Uv - dir * 0.5).rgb + texture(u_Scene, v_Uv + dir * 0.5).rgb);
    float outerLuma = Luma(outer);
    return (outerLuma < l.lo || outerLuma > l.hi) ? inner : outer;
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
flat in vec3 v_Glow;
out vec4 o_Color;
)";

// The effects in use are compiled in, the others left out: a software renderer would run every one of them
// on every pixel, switched off or not.
constexpr const char* kCompositeMain = R"(
void main() {
#ifdef SMOOTH_EDGES
    vec3 c = SmoothEdges();
#elif defined(EDGE_MASK)
    // Pixels on an edge are marked far away: the smoothing pass, drawn at middle depth, redoes just them.
    vec3 c, nw, ne, sw, se;
    Corners(c, nw, ne, sw, se);
    gl_FragDepth = OnEdge(LumasOf(c, nw, ne, sw, se)) ? 1.0 : 0.0;
#else
    vec3 c = texture(u_Scene, v_Uv).rgb;
#endif
#ifdef DEPTH_OF_FIELD
    float blur = BlurAt(texture(u_Depth, v_Uv).r);
    vec4 b = texture(u_Blurred, v_Uv);
    // Where the blurred picture holds little (all around was sharp), keep the sharp one.
    c = mix(c, b.rgb / max(b.a, 1e-3), blur * smoothstep(0.0, 0.2, b.a));
#endif
    // The glow lightens the way light does on a print, screened over the picture: a bright sky grows
    // brighter and hazier but never flattens into white, and on dark ground it adds as it is.
#ifdef BLOOM
    vec3 glow = clamp(texture(u_Bloom, v_Uv).rgb * v_Glow, 0.0, 1.0);
    c = 1.0 - (1.0 - c) * (1.0 - glow);
#endif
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

}  // namespace

std::vector<ShaderSource> PostShaderSources() {
    return {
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
}

}  // namespace engine::gl
