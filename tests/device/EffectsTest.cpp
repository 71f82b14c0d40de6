// Draws a small evening scene of effects offscreen and checks the picture: a fountain of warm glowing
// sparks, a light beam's trail winding upward, and a few energy pieces as world sprites, mirrored in water.
// The picture is written to build/shots/effects-test.png for a person to look at.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "OffscreenGl.h"
#include "engine/particles/EffectTextures.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/Trail.h"
#include "engine/particles/WorldSprite.h"
#include "engine/render/gl/EffectsPass.h"
#include "engine/render/gl/Png.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

Vec4 Hex(unsigned rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

/// The evening sky and the water below the horizon, as one full-screen triangle; `water` tints only the
/// water, at a share, over whatever was drawn there.
class Backdrop {
  public:
    // Compiles and links at once, so a GL context must be current before a Backdrop is made. The
    // vertex shader builds its corners from gl_VertexID: 0, 1 and 2 give (-1, -1), (3, -1) and
    // (-1, 3), a triangle that covers the whole clip square. Within the visible part vScreen runs
    // from 0 to 1, with y upward.
    Backdrop() {
        const char* vs = R"(#version 300 es
        out vec2 vScreen;
        void main() {
            vec2 p = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
            vScreen = p * 0.5 + 0.5;
            gl_Position = vec4(p, 0.0, 1.0);
        })";
        // Heights are divided by uHorizon and by 1 - uHorizon, so the horizon must lie strictly
        // between 0 and 1. In the water-only mode the colour is already multiplied by its alpha of
        // 0.5, which the blend function in Draw relies on.
        const char* fs = R"(#version 300 es
        precision highp float;
        uniform float uHorizon;
        uniform float uWaterOnly;
        in vec2 vScreen;
        out vec4 fragColor;
        void main() {
            vec3 zenith = vec3(0.055, 0.10, 0.23);
            vec3 horizon = vec3(0.33, 0.47, 0.72);
            vec3 deep = vec3(0.03, 0.06, 0.14);
            float h = vScreen.y - uHorizon;
            vec3 sky = mix(horizon, zenith, pow(clamp(h / (1.0 - uHorizon), 0.0, 1.0), 0.6));
            sky += vec3(0.22, 0.2, 0.18) * exp(-h * h * 260.0);  // the last light along the horizon
            vec3 water = mix(horizon * 0.92, deep, pow(clamp(-h / uHorizon, 0.0, 1.0), 0.45));
            water += vec3(0.2, 0.19, 0.17) * exp(-h * h * 300.0);
            if (uWaterOnly > 0.5) {
                if (h > 0.0) discard;
                fragColor = vec4(water * 0.5, 0.5);
            } else {
                fragColor = vec4(h > 0.0 ? sky : water, 1.0);
            }
        })";
        program_ = glCreateProgram();
        for (auto [kind, src] : {std::pair{GL_VERTEX_SHADER, vs}, std::pair{GL_FRAGMENT_SHADER, fs}}) {
            GLuint s = glCreateShader(kind);
            glShaderSource(s, 1, &src, nullptr);
            glCompileShader(s);
            glAttachShader(program_, s);
            // A shader deleted while attached is only marked; GL frees it once the program that
            // holds it is gone.
            glDeleteShader(s);
        }
        glLinkProgram(program_);
        // No attributes are ever set up in this vertex array, since the positions come from the
        // vertex number alone.
        glGenVertexArrays(1, &vao_);
    }
    // Needs the context still current. In the test the backdrop is declared after `gl`, so it is
    // destroyed first.
    ~Backdrop() {
        glDeleteProgram(program_);
        glDeleteVertexArrays(1, &vao_);
    }
    // Takes the horizon as a share of the picture's height from the bottom. The first call must be
    // the opaque one, as the water-only call blends with what is already there.
    void Draw(float horizon, bool waterOnly) const {
        glUseProgram(program_);
        glUniform1f(glGetUniformLocation(program_, "uHorizon"), horizon);
        glUniform1f(glGetUniformLocation(program_, "uWaterOnly"), waterOnly ? 1.0f : 0.0f);
        // With the depth test off GL writes no depth either, so the backdrop leaves the depth
        // buffer as it was cleared. The test is not switched on again here.
        glDisable(GL_DEPTH_TEST);
        if (waterOnly) {
            glEnable(GL_BLEND);
            // The source colour is taken as it is because the shader has already multiplied it by
            // alpha. Each water pixel becomes water * 0.5 + what was there * 0.5; GL_SRC_ALPHA
            // here would halve the water a second time.
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
        glBindVertexArray(vao_);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBindVertexArray(0);
        glDisable(GL_BLEND);
    }

  private:
    // Both GL names are owned by this object and released in its destructor.
    GLuint program_ = 0;
    GLuint vao_ = 0;
};

// ---- the scene ----

void AddFountain(World& world) {
    // The jet and the crown are made as children of this object and inherit its turn, so their
    // local +z is also the world's up.
    Object& fountain = world.Create("Fountain");
    fountain.transform().SetLocalEuler({-90.0f, 0.0f, 0.0f});  // the cone's +z points up

    auto& sparks = fountain.Add<ParticleEmitter>();
    sparks.randomSeed = 11;
    sparks.space = SimulationSpace::World;
    sparks.rateOverTime = 90.0f;
    // At 90 sparks a second living 2 seconds at most, about 180 are alive at once, well under this
    // cap.
    sparks.maxParticles = 400;
    sparks.shape.radius = 0.06f;
    sparks.shape.angle = 17.0f;
    sparks.startSpeed = {4.0f, 4.9f};
    sparks.startLifetime = {1.5f, 2.0f};
    sparks.startSize = {0.12f, 0.24f};
    sparks.startColor = {Hex(0xFFC857), Hex(0xFFE6A0)};
    sparks.gravityModifier = 0.55f;
    sparks.speedOverLifetime = {{0.0f, 1.0f}, {1.0f, 0.8f}};
    // Alpha is 0 at both ends, so a spark neither pops into view nor vanishes abruptly. Green and
    // blue drop below red toward the end, which turns an ageing spark redder.
    sparks.colorOverLifetime = ColorGradient{{0.0f, Vec4{1, 1, 1, 0}},
                                             {0.08f, Vec4{1}},
                                             {0.6f, Vec4{1.0f, 0.85f, 0.7f, 0.8f}},
                                             {1.0f, Vec4{1.0f, 0.6f, 0.5f, 0.0f}}};
    sparks.sizeOverLifetime = {{0.0f, 0.6f}, {0.15f, 1.0f}, {1.0f, 0.4f}};
    sparks.look.glow = 0.3f;
    sparks.look.stretch = 0.05f;
    sparks.look.halo = 3.5f;
    sparks.look.haloOpacity = 0.13f;

    // The rising jet: a narrow stream of soft light that fades as it slows near the top.
    Object& jet = world.Create("Jet", &fountain);
    auto& stream = jet.Add<ParticleEmitter>();
    stream.randomSeed = 10;
    stream.space = SimulationSpace::World;
    stream.rateOverTime = 60.0f;
    stream.shape.radius = 0.03f;
    stream.shape.angle = 4.0f;
    stream.startSpeed = {4.3f, 4.7f};
    stream.startLifetime = {0.55f, 0.75f};
    stream.startSize = {0.35f, 0.5f};
    stream.startColor = Hex(0xFFE3A0, 0.35f);
    stream.gravityModifier = 0.55f;
    stream.colorOverLifetime = ColorGradient::Fade(Vec4{1}, 0.1f, 0.6f);
    stream.sizeOverLifetime = {{0.0f, 0.5f}, {1.0f, 1.0f}};
    stream.look.glow = 0.25f;

    // A few slow sparkles drifting off the crown of the fountain.
    Object& crown = world.Create("Crown", &fountain);
    // Local z is height here because of the fountain's turn: (0, 0, 2.3) lands at (0, 2.3, 0) in
    // the world.
    crown.transform().SetLocalPosition({0.0f, 0.0f, 2.3f});
    auto& glints = crown.Add<ParticleEmitter>();
    glints.randomSeed = 12;
    glints.space = SimulationSpace::World;
    glints.rateOverTime = 9.0f;
    glints.shape.kind = EmitterShapeKind::Sphere;
    glints.shape.radius = 0.7f;
    glints.startSpeed = {0.05f, 0.25f};
    glints.startLifetime = {1.2f, 2.2f};
    glints.startSize = {0.18f, 0.36f};
    glints.startRotation = {0.0f, 90.0f};
    glints.rotationOverLifetime = {-40.0f, 40.0f};
    glints.startColor = {Hex(0xFFF6DA), Hex(0xBFF6FF)};
    glints.colorOverLifetime = ColorGradient::Fade(Vec4{1}, 0.3f, 0.5f);
    glints.sizeOverLifetime = {{0.0f, 0.4f}, {0.4f, 1.0f}, {1.0f, 0.6f}};
    // A negative modifier reverses gravity, so the glints drift slightly upward instead of
    // falling.
    glints.gravityModifier = -0.02f;
    glints.look.sprite = EffectSprite(EffectTexture::Sparkle);
    glints.look.glow = 0.5f;
    glints.look.sortingOrder = 1;

    // Light pooled at the base.
    Object& pool = world.Create("Pool");
    // Stands on its own, not under the fountain, so these are world coordinates. Being 0.02 above
    // the plane y = 0 keeps it on the side that the mirrored view's clip plane lets through.
    pool.transform().SetPosition({0.0f, 0.02f, 0.0f});
    pool.transform().SetLocalEuler({90.0f, 0.0f, 0.0f});  // lying flat, its face up
    // The scale applies before the object is laid flat, so local y becomes depth: the pool is 2.6
    // across and 1.4 from front to back.
    pool.transform().SetLocalScale({2.6f, 1.4f, 1.0f});
    auto& glow = pool.Add<WorldSprite>(EffectSprite(EffectTexture::SoftGlow));
    glow.color = Hex(0xFFC857, 0.6f);
    glow.look.blend = EffectBlend::Additive;
}

/// Flies its object up a widening spiral, as a light beam might curl around a pad.
class Spiral final : public Component {
    ENGINE_COMPONENT(Spiral)
  public:
    Vec3 centre{-3.0f, 0.3f, 0.4f};
    // Works the position out afresh from the world's time and adds nothing up, so no error builds
    // up over the steps. At t = 1.5 the angle is 9 radians, the radius 0.45 + 0.33 = 0.78 and the
    // rise 0.93; one full turn takes about 1.05 units of time.
    void Step() override {
        const float t = static_cast<float>(world().time());
        const float angle = t * 6.0f;
        const float radius = 0.45f + 0.22f * t;
        transform().SetPosition(centre + Vec3{radius * std::cos(angle), 0.62f * t, radius * std::sin(angle)});
    }
};

// Trail and head glow sit on the one object that Spiral moves, so the ribbon and its bright tip
// follow the same path.
void AddBeam(World& world) {
    Object& beam = world.Create("Beam");
    beam.Add<Spiral>();
    auto& trail = beam.Add<Trail>();
    trail.time = 1.5f;
    trail.width = 0.16f;
    // The end that narrows to nothing here is also the end whose colour reaches alpha 0 in the
    // gradient below, so the ribbon has no hard edge there.
    trail.widthCurve = {{0.0f, 1.0f}, {0.3f, 0.8f}, {1.0f, 0.0f}};
    trail.colorGradient = {{0.0f, Hex(0xF2FEFF)},
                           {0.15f, Hex(0x8FF0FF)},
                           {0.7f, Hex(0x5AA8FF, 0.5f)},
                           {1.0f, Hex(0x3F86D8, 0.0f)}};
    trail.look.glow = 0.4f;
    auto& head = beam.Add<WorldSprite>(EffectSprite(EffectTexture::SoftGlow));
    head.billboard = true;
    head.color = Hex(0xBFF8FF);
    head.look.blend = EffectBlend::Additive;
    head.look.glow = 0.9f;
    beam.transform().SetLocalScale(Vec3{0.7f});
}

void AddEnergyPieces(World& world) {
    // A positive piece: warm glow with a white core, a ring and a glint.
    Object& positive = world.Create("Positive");
    positive.transform().SetPosition({2.9f, 1.9f, 0.0f});
    auto& body = positive.Add<WorldSprite>(EffectSprite(EffectTexture::SoftGlow));
    body.color = Hex(0xFFD66B);
    body.look.blend = EffectBlend::Additive;
    body.look.glow = 0.5f;
    positive.transform().SetLocalScale(Vec3{1.2f});
    Object& ring = world.Create("Ring", &positive);
    ring.transform().SetLocalScale(Vec3{0.75f});
    auto& ringSprite = ring.Add<WorldSprite>(EffectSprite(EffectTexture::Ring));
    ringSprite.color = Hex(0xFFD66B, 0.45f);
    ringSprite.look.blend = EffectBlend::Additive;
    Object& glint = world.Create("Glint", &positive);
    // The eye is on the -z side, so a slightly negative z puts the glint just in front of the glow
    // instead of in the same plane. The core of the negative piece does the same.
    glint.transform().SetLocalPosition({0.18f, 0.16f, -0.01f});
    glint.transform().SetLocalScale(Vec3{0.55f});
    glint.transform().SetLocalEuler({0.0f, 0.0f, 12.0f});
    auto& glintSprite = glint.Add<WorldSprite>(EffectSprite(EffectTexture::Sparkle));
    glintSprite.look.blend = EffectBlend::Additive;
    glintSprite.color = Hex(0xFFF6DA, 0.9f);

    // A negative piece: dark and spiky, a violet rim of thorns around a dark core, drawn over the sky rather
    // than added to it.
    Object& negative = world.Create("Negative");
    negative.transform().SetPosition({2.2f, 0.8f, 0.8f});
    negative.transform().SetLocalScale(Vec3{1.25f});
    auto& aura = negative.Add<WorldSprite>(EffectSprite(EffectTexture::SoftGlow));
    aura.color = Hex(0xB44CFF, 0.55f);
    aura.look.blend = EffectBlend::Additive;
    Object& thorns = world.Create("Thorns", &negative);
    thorns.transform().SetLocalScale(Vec3{0.8f});
    thorns.transform().SetLocalEuler({0.0f, 0.0f, 45.0f});
    auto& thornSprite = thorns.Add<WorldSprite>(EffectSprite(EffectTexture::Sparkle));
    thornSprite.color = Hex(0xC77DFF, 0.9f);
    thornSprite.look.blend = EffectBlend::Additive;
    Object& core = world.Create("Core", &negative);
    core.transform().SetLocalScale(Vec3{0.42f});
    core.transform().SetLocalPosition({0.0f, 0.0f, -0.01f});
    auto& coreSprite = core.Add<WorldSprite>(EffectSprite(EffectTexture::SoftGlow));
    // Adding light can only brighten, so this dark violet would hardly show if added. It is the
    // one sprite among the pieces whose blend is not set to additive.
    coreSprite.color = Hex(0x2B1745);
    coreSprite.look.sortingOrder = 2;

    // A streak crossing the sky, as a stretched feather of light.
    Object& comet = world.Create("Comet");
    auto& streak = comet.Add<ParticleEmitter>();
    comet.transform().SetPosition({1.2f, 3.4f, 2.0f});
    // Turns the emitter's +z to the world's +x, which is to the right in this view.
    comet.transform().SetLocalEuler({0.0f, 90.0f, 0.0f});
    streak.randomSeed = 13;
    streak.space = SimulationSpace::World;
    streak.rateOverTime = 2.0f;
    streak.shape.kind = EmitterShapeKind::Box;
    // Zero depth makes the box a flat sheet. After the turn its side of 1.5 lies along the world's
    // z, so the streaks start at different distances from the eye.
    streak.shape.boxSize = {1.5f, 0.3f, 0.0f};
    streak.startSpeed = {1.2f, 1.8f};
    streak.startLifetime = 2.0f;
    streak.startSize = {0.25f, 0.35f};
    streak.startColor = Hex(0xDDEEFA, 0.7f);
    streak.colorOverLifetime = ColorGradient::Fade(Vec4{1}, 0.3f, 0.5f);
    streak.look.sprite = EffectSprite(EffectTexture::Streak);
    streak.look.stretch = 0.6f;
}

// Steps the scene to a fixed point, draws it mirrored and then upright into one picture, and
// judges that picture by loose thresholds rather than against a stored image. Without a suitable
// context the test is skipped, not failed.
TEST(EffectsDrawing, FountainTrailAndSpritesMakeAGlowingPicture) {
    OffscreenGl gl;
    if (!gl.Open()) GTEST_SKIP() << "no offscreen GL ES 3.0 context: " << gl.error;

    World world;
    AddFountain(world);
    AddBeam(world);
    AddEnergyPieces(world);
    // The local variable `gl` does not get in the way: a name before :: is looked up only among
    // namespaces and types.
    auto pass = gl::MakeEffectsPass(world);
    pass->Initialize();
    for (int i = 0; i < 80; ++i) world.Step();

    const Vec3 eye{0.2f, 3.0f, -7.0f};
    const Mat4 view = glm::lookAtLH(eye, Vec3{0.0f, 1.0f, 0.0f}, kUp);
    const Mat4 projection = glm::perspectiveLH_NO(glm::radians(50.0f), float(kWidth) / kHeight, 0.1f, 200.0f);
    // A point on the water plane 1000 units out stands in for infinity. After the divide by w its
    // height is about 0.61 in clip units, so the horizon sits near 0.80 of the picture's height,
    // inside the range the backdrop needs.
    const Vec4 farAhead = projection * view * Vec4{0.0f, 0.0f, 1000.0f, 1.0f};
    const float horizon = (farAhead.y / farAhead.w) * 0.5f + 0.5f;

    gl::FrameStats stats;
    // Counted apart, so the mirrored draws do not use up the draw call limit checked at the end.
    gl::FrameStats mirroredStats;
    gl::RenderPass::Context context{view, projection, eye, 0.5f, false, Vec4{0.0f}, &stats};
    // The water's picture: the world mirrored in the plane y = 0, keeping only what is above it.
    const Mat4 mirror = glm::scale(Mat4{1.0f}, Vec3{1.0f, -1.0f, 1.0f});
    // The world is flipped first and then viewed, so the piece at y = 1.9 appears at y = -1.9, and
    // the eye goes to (0.2, -3, -7) to match. The plane (0, 1, 0, 0) gives a point's own height y,
    // which is what separates above the water from below.
    gl::RenderPass::Context reflected{view * mirror, projection, mirror * Vec4(eye, 1.0f),
                                      0.5f,          true,       Vec4{0.0f, 1.0f, 0.0f, 0.0f},
                                      &mirroredStats};

    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClearDepthf(1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Backdrop backdrop;
    // The order of the four draws matters: opaque backdrop, mirrored effects, half-clear water
    // over them, then the upright effects. Drawn any later, the water would also dim the upright
    // effects below the horizon.
    backdrop.Draw(horizon, false);
    pass->DrawTransparent(reflected);
    backdrop.Draw(horizon, true);
    // Waits for the work queued so far, so the timer does not count it. The second glFinish makes
    // the measured span include the drawing itself and not just the issuing of commands.
    glFinish();
    const auto start = std::chrono::steady_clock::now();
    pass->DrawTransparent(context);
    glFinish();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Also catches a backdrop whose program did not link, since glUseProgram records an error for
    // such a program.
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    const auto pixels = gl.Read();
    const std::filesystem::path dir = std::filesystem::path(HALVANE_BINARY_DIR) / "shots";
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "effects-test.png").string();
    // Saved before the checks on brightness, so a picture that fails them can still be looked at.
    gl::SavePng(file, kWidth, kHeight, pixels);

    // Not blank: a good share of the picture is lit well above the evening sky, and the brightest light
    // burns to near white.
    int lit = 0;
    int brightest = 0;
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        const int sum = pixels[i] + pixels[i + 1] + pixels[i + 2];
        brightest = std::max(brightest, sum);
        // The backdrop cannot count as lit: its red peaks at the horizon with 0.33 + 0.22 = 0.55,
        // about 140 of 255, below the 150 asked for.
        if (pixels[i] > 150 && pixels[i + 1] > 120) ++lit;
    }
    const double litShare = double(lit) / (kWidth * kHeight);
    EXPECT_GT(litShare, 0.01);
    // The sum of three channels must pass 705 of 765, so a pure yellow at 510 would not do; blue
    // has to be high as well.
    EXPECT_GT(brightest, 3 * 235);
    // Batched: a draw call per run of one texture, not one per emitter or particle.
    EXPECT_LT(stats.drawCalls, 16);
    // The time is reported but not checked, as it depends on the machine.
    RecordProperty("draw_ms", std::to_string(ms));
    std::printf(
        "effects: %d draw calls, %d triangles (mirrored view: %d, %d), lit share %.3f, %.2f ms -> %s\n",
        stats.drawCalls, stats.triangles, mirroredStats.drawCalls, mirroredStats.triangles, litShare, ms,
        file.c_str());
}

}  // namespace
}  // namespace engine
