// Smaller pictures that each show one behaviour of the renderer: failures, interpolation, effects,
// interface lists, blob shadows, extra passes, and a scene changed between frames.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostEffects.h"
#include "engine/render/Shapes.h"
#include "engine/render/Sky.h"
#include "engine/render/WaterSurface.h"
#include "engine/render/gl/Context.h"
#include "engine/render/gl/Png.h"
#include "engine/render/gl/Renderer.h"
#include "engine/render/gl/Shaders.h"

namespace engine {
namespace {

constexpr int kW = 320;
constexpr int kH = 180;

/// A camera at the origin looking along +z over a black background, and a renderer.
class Stage : public ::testing::Test {
  protected:
    gl::OffscreenContext context{kW, kH};
    World world;
    Camera& camera = world.Create("Camera").Add<Camera>();
    std::unique_ptr<gl::Renderer> renderer;

    void SetUp() override {
        camera.clear = ClearMode::Color;
        camera.clearColor = {0, 0, 0, 1};
        camera.fieldOfView = 60.0f;
    }
    gl::Renderer& R() {
        if (!renderer) renderer = std::make_unique<gl::Renderer>(world);
        return *renderer;
    }
    Object& Add(const char* name, std::shared_ptr<Mesh> mesh, const char* shader, Vec4 colour, Vec3 at) {
        Object& o = world.Create(name);
        o.transform().SetPosition(at);
        auto m = Material::Make(shader);
        m->SetColour("_Color", colour);
        o.Add<MeshRenderer>(std::move(mesh), m);
        return o;
    }
    /// Brightness (0..255) of a pixel counted from the bottom left.
    int Brightness(const std::vector<std::uint8_t>& px, int x, int y) const {
        const std::uint8_t* p = &px[(std::size_t(kH - 1 - y) * kW + x) * 4];
        return (p[0] + p[1] + p[2]) / 3;
    }
    std::vector<std::uint8_t> Frame(float alpha = 1.0f) {
        R().Draw(kW, kH, alpha);
        return R().ReadPixels(kW, kH);
    }
};

using Failures = Stage;

TEST_F(Failures, UnknownShaderOrOneThatDoesNotCompileIsAPlainError) {
    Add("Odd", shapes::Box(), "Marble", Vec4(1), {0, 0, 5});
    try {
        Frame();
        FAIL() << "an unknown shader must be refused";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("Marble"), std::string::npos) << e.what();
    }
    const gl::ShaderSource broken{
        "Broken", "void main() { gl_Position = vec4(0.0); }", "void main() { nonsense; }", {}};
    try {
        gl::Program program(broken, 0);
        FAIL() << "a shader that does not compile must be refused";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("Broken"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("does not compile"), std::string::npos) << e.what();
    }
}

using Interpolation = Stage;

TEST_F(Interpolation, FramesBetweenStepsSlideAndJumpsSnap) {
    Object& box = Add("Box", shapes::Box(), "Unlit", Vec4(1), {-2, 0, 10});
    R().CaptureStep();
    box.transform().SetPosition({2, 0, 10});
    R().CaptureStep();
    EXPECT_GT(Brightness(Frame(0.5f), kW / 2, kH / 2), 200)
        << "halfway between the steps it is at the centre";
    EXPECT_LT(Brightness(Frame(0.0f), kW / 2, kH / 2), 20) << "at the older step it is still on the left";

    box.transform().SetPosition({-6, 0, 10});
    R().CaptureStep();
    box.transform().SetPosition({6, 0, 10});
    R().CaptureStep();
    EXPECT_LT(Brightness(Frame(0.5f), kW / 2, kH / 2), 20)
        << "a jump is not drawn sliding through the middle";
}

using Effects = Stage;

TEST_F(Effects, BloomGlowsAroundBrightThingsAndCostsNothingWhenOff) {
    Add("Lamp", shapes::Sphere(1.0f), "Unlit", Vec4(1), {0, 0, 10});
    R().CaptureStep();
    const int beside = kW / 2 + 30;  // just outside the lamp's edge
    const auto plain = Frame();
    const int callsWithout = R().lastStats().drawCalls;

    auto& post = camera.object().Add<PostEffects>();
    const auto off = Frame();
    EXPECT_EQ(R().lastStats().drawCalls, callsWithout) << "switched off, the effects add no pass";
    EXPECT_EQ(Brightness(off, beside, kH / 2), Brightness(plain, beside, kH / 2));

    post.bloom = true;
    post.bloomIntensity = 1.0f;
    const auto glowing = Frame();
    EXPECT_GT(Brightness(glowing, beside, kH / 2), Brightness(plain, beside, kH / 2) + 15);
    EXPECT_GT(Brightness(glowing, kW / 2, kH / 2), 240) << "the lamp itself stays bright";
}

// Effects kept on a volume the camera names: its tint colours the glow around a white lamp, and once the
// volume is inactive there is no glow at all, whatever the camera's own object carries.
TEST_F(Effects, AVolumesBloomIsTintedAndGoesWithTheVolume) {
    Add("Lamp", shapes::Sphere(1.0f), "Unlit", Vec4(1), {0, 0, 10});
    R().CaptureStep();
    const int beside = kW / 2 + 22;  // in the glow, close to the lamp
    const auto plain = Frame();
    camera.object().Add<PostEffects>().bloom = true;
    Object& volume = world.Create("Volume");
    auto& post = volume.Add<PostEffects>();
    post.bloom = true;
    post.bloomIntensity = 1.0f;
    post.bloomTinted = true;
    post.bloomColor = {1.0f, 0.3f, 0.1f};
    camera.postEffects = &post;
    const auto tinted = Frame();
    const std::uint8_t* glow = &tinted[(std::size_t(kH - 1 - kH / 2) * kW + beside) * 4];
    EXPECT_GT(int(glow[0]) - int(glow[2]), 20) << "the white lamp's glow is warm";
    post.bloomTinted = false;
    const auto white = Frame();
    const std::uint8_t* neutral = &white[(std::size_t(kH - 1 - kH / 2) * kW + beside) * 4];
    EXPECT_LT(std::abs(int(neutral[0]) - int(neutral[2])), 4) << "untinted, it is as white as the lamp";
    EXPECT_GT(Brightness(white, beside, kH / 2), Brightness(plain, beside, kH / 2) + 15);

    volume.SetActive(false);
    EXPECT_EQ(Brightness(Frame(), beside, kH / 2), Brightness(plain, beside, kH / 2));
}

TEST_F(Effects, DepthOfFieldSoftensWhatIsOutOfFocusWithoutHaloingWhatIsIn) {
    Add("Far", shapes::Box({4, 4, 1}), "Unlit", Vec4(1), {0, 0, 60});  // its face is 59.5 away
    Add("Near", shapes::Box({0.5f, 0.5f, 0.5f}), "Unlit", Vec4(1), {-1.2f, 0, 4});
    R().CaptureStep();
    auto& post = camera.object().Add<PostEffects>();
    post.depthOfField = true;
    post.focusRange = 3.0f;
    const int edge = kW / 2 + 5;  // the far box's right edge
    auto steepest = [&](const std::vector<std::uint8_t>& px) {
        int most = 0;
        for (int x = edge - 10; x < edge + 10; ++x)
            most = std::max(most, std::abs(Brightness(px, x + 1, kH / 2) - Brightness(px, x, kH / 2)));
        return most;
    };
    post.focusDistance = 4.0f;
    const auto focusNear = Frame();
    post.focusDistance = 59.5f;
    const auto focusFar = Frame();
    EXPECT_GT(steepest(focusFar), 150) << "in focus, the far edge stays crisp";
    EXPECT_LT(steepest(focusNear), 80) << "out of focus, it is soft";
    EXPECT_LT(Brightness(focusFar, edge + 6, kH / 2), 50)
        << "what is sharp does not bleed into the blur around it";
}

/// Interface lists as the widget system would hand them over.
class FakeInterface final : public UiDrawSource {
  public:
    void CollectWorld(UiDrawList& out, float) override {
        const Vec3 c[4] = {{-1, -1, 8}, {1, -1, 8}, {1, 1, 8}, {-1, 1, 8}};
        out.AddQuad(nullptr, c, uvs, Vec4(0, 0, 1, 1));
    }
    void CollectScreen(UiDrawList& out, float) override {
        const Vec3 red[4] = {{10, 10, 0}, {110, 10, 0}, {110, 60, 0}, {10, 60, 0}};
        out.AddQuad(nullptr, red, uvs, Vec4(1, 0, 0, 1));
        const Vec3 green[4] = {{200, 10, 0}, {300, 10, 0}, {300, 60, 0}, {200, 60, 0}};
        const Vec4 clip{0, 0, 250, kH};
        out.AddQuad(nullptr, green, uvs, Vec4(0, 1, 0, 0.5f), &clip);
    }

  private:
    const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
};

using Interface = Stage;

TEST_F(Interface, ScreenListInExactPixelsWithClipsAndBlendingWorldListInTheScene) {
    world.AddService<FakeInterface>();
    R().CaptureStep();
    const auto px = Frame();
    auto at = [&](int x, int y) { return &px[(std::size_t(kH - 1 - y) * kW + x) * 4]; };
    EXPECT_EQ(at(10, 10)[0], 255) << "the quad's first pixel is its corner";
    EXPECT_EQ(at(9, 10)[0], 0) << "and the pixel before it is untouched";
    EXPECT_EQ(at(109, 59)[0], 255);
    EXPECT_EQ(at(110, 30)[0], 0);
    EXPECT_NEAR(at(220, 30)[1], 128, 2) << "half-transparent green over black";
    EXPECT_EQ(at(260, 30)[1], 0) << "clipped away";
    EXPECT_GT(at(kW / 2, kH / 2)[2], 200) << "the world list is drawn in the scene";
}

// Plain quads left and right with a picture drawn between them: where the picture lies apart, the plain
// ones go in one call; where it lies under the right one, the order holds and the plain one is on top.
// The picture repeats, so it keeps a texture of its own rather than joining the plain ones on a page.
class ThreeQuads final : public UiDrawSource {
  public:
    float pictureAt = 120;
    std::shared_ptr<Image> blue = [] {
        auto image = Image::Make(1, 1, "blue");
        image->pixels = {0, 0, 255, 255};
        image->repeat = true;
        return image;
    }();
    void CollectWorld(UiDrawList&, float) override {}
    void CollectScreen(UiDrawList& out, float) override {
        const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        auto quad = [&](const std::shared_ptr<Image>& image, float x, Vec4 colour) {
            const Vec3 c[4] = {{x, 20, 0}, {x + 50, 20, 0}, {x + 50, 70, 0}, {x, 70, 0}};
            out.AddQuad(image, c, uv, colour);
        };
        quad(nullptr, 10, Vec4(1, 0, 0, 1));
        quad(blue, pictureAt, Vec4(1));
        if (hiddenAt >= 0) quad(blue, hiddenAt, Vec4(1, 1, 1, 0));
        quad(nullptr, 220, Vec4(0, 1, 0, 0.5f));
        if (extra) {
            const Vec3 c[4] = {{10, 80, 0}, {60, 80, 0}, {60, 130, 0}, {10, 130, 0}};
            out.AddQuad(extra, c, uv, Vec4(1));
        }
    }
    std::shared_ptr<Image> extra;
    float hiddenAt = -1;  // a wholly transparent copy of the picture there (none below 0)
};

TEST_F(Interface, AlikeQuadsJoinAcrossAPictureOnlyWhereItLiesApart) {
    auto& quads = world.AddService<ThreeQuads>();
    const auto calls = [&] { return R().lastStats().passCalls[std::size_t(gl::FramePass::ScreenUi)]; };
    auto px = Frame();
    EXPECT_EQ(calls(), 2);
    quads.pictureAt = 230;
    px = Frame();
    EXPECT_EQ(calls(), 3);
    const std::uint8_t* p = &px[(std::size_t(kH - 1 - 40) * kW + 240) * 4];
    EXPECT_NEAR(p[1], 128, 2) << "the half green lies over the picture";
    EXPECT_NEAR(p[2], 127, 2);
}

// A wholly transparent quad (a faded-out panel) is not drawn: it shows nothing, and under the half green one
// it would otherwise keep the two plain quads apart.
TEST_F(Interface, WhollyTransparentQuadsAreLeftOutAndKeepNothingApart) {
    auto& quads = world.AddService<ThreeQuads>();
    const auto calls = [&] { return R().lastStats().passCalls[std::size_t(gl::FramePass::ScreenUi)]; };
    const auto without = Frame();
    quads.hiddenAt = 230;
    EXPECT_EQ(Frame(), without);
    EXPECT_EQ(calls(), 2);
}

using Pictures = Stage;

// Pictures from files and the baked sky are held by the GPU alone once drawn; a renderer made later (as
// the playtest tool makes for its shots) has them read or baked again and draws the same. A picture
// made in code keeps its pixels: whoever made it may change them.
TEST_F(Pictures, ReadAndBakedPicturesLiveOnTheGpuAndComeBackForAnotherRenderer) {
    const std::string file =
        (std::filesystem::temp_directory_path() / ("picture-" + std::to_string(::getpid()) + ".png"))
            .string();
    const std::vector<std::uint8_t> blue{0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255};
    gl::SavePng(file, 2, 2, blue);
    auto& quads = world.AddService<ThreeQuads>();
    quads.pictureAt = 120;
    auto fromFile = LoadImageFile(file);
    EXPECT_EQ(fromFile->width, 2);
    EXPECT_TRUE(fromFile->pixels.empty()) << "nothing is decoded before it is drawn";
    quads.blue = fromFile;
    auto made = Image::Make(1, 1, "made");
    made->pixels = {255, 0, 0, 255};
    quads.extra = made;
    Sky& sky = world.Create("Sky").Add<Sky>();
    camera.clear = ClearMode::Sky;

    const auto first = Frame();
    const Vec2 blueAt{145, 45}, madeAt{25, 95};
    const auto at = [&](const std::vector<std::uint8_t>& px, Vec2 p) {
        return &px[(std::size_t(kH - 1 - int(p.y)) * kW + int(p.x)) * 4];
    };
    EXPECT_GT(at(first, blueAt)[2], 200);
    EXPECT_GT(at(first, madeAt)[0], 200);
    EXPECT_TRUE(fromFile->pixels.empty());
    EXPECT_TRUE(sky.Textures({0, 1, 0}).base->pixels.empty());
    EXPECT_TRUE(sky.Textures({0, 1, 0}).clouds->pixels.empty());
    EXPECT_EQ(made->pixels.size(), 4u);

    renderer.reset();
    const auto again = Frame();
    EXPECT_EQ(again, first) << "the second renderer read the file and baked the sky the same";
    std::filesystem::remove(file);
}

// Two small pictures and a plain quad, each over the one before: in their own textures that is three calls;
// on a shared page it is one, and each still shows as it would alone, its edges clamped to its own pixels.
class LayeredPictures final : public UiDrawSource {
  public:
    std::shared_ptr<Image> corners = [] {
        auto image = Image::Make(2, 2, "corners");
        image->pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
        return image;
    }();
    std::shared_ptr<Image> blue = [] {
        auto image = Image::Make(1, 1, "blue");
        image->pixels = {0, 0, 255, 255};
        return image;
    }();
    void CollectWorld(UiDrawList&, float) override {}
    void CollectScreen(UiDrawList& out, float) override {
        const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        auto quad = [&](const std::shared_ptr<Image>& image, float x, float y, Vec4 colour) {
            const Vec3 c[4] = {{x, y, 0}, {x + 40, y, 0}, {x + 40, y + 40, 0}, {x, y + 40, 0}};
            out.AddQuad(image, c, uv, colour);
        };
        quad(corners, 10, 100, Vec4(1));
        quad(blue, 50, 80, Vec4(1));
        quad(nullptr, 70, 60, Vec4(0, 1, 0, 0.5f));
    }
};

TEST_F(Interface, SmallPicturesAndPlainColourShareAPageAndDrawAsAlone) {
    world.AddService<LayeredPictures>();
    const auto px = Frame();
    EXPECT_EQ(R().lastStats().passCalls[std::size_t(gl::FramePass::ScreenUi)], 1);
    auto at = [&](int x, int y) {
        const std::uint8_t* p = &px[(std::size_t(kH - 1 - y) * kW + x) * 4];
        return Vec3(p[0], p[1], p[2]);
    };
    struct Spot {
        int x, y;
        Vec3 colour;
        const char* what;
    };
    const Spot spots[] = {
        {10, 139, {255, 0, 0}, "top left of the stretched picture: its own corner pixel"},
        {49, 100, {255, 255, 255}, "bottom right"},
        {10, 100, {0, 0, 255}, "bottom left"},
        {60, 90, {0, 0, 255}, "the second picture over the first"},
        {75, 85, {0, 128, 128}, "half green over the second picture"},
        {100, 70, {0, 128, 0}, "half green over black"},
    };
    for (const Spot& s : spots) {
        const Vec3 c = at(s.x, s.y);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(c[k], s.colour[k], 2) << s.what;
    }
}

using Skies = Stage;

// Water that fills the bottom of the picture leaves the sky out there only: every row above its far edge
// is as it is with no water at all, the sky's lowest rows, just over that edge, included.
TEST_F(Skies, WaterBelowLeavesEveryRowAboveItsFarEdgeToTheSky) {
    camera.clear = ClearMode::Sky;
    camera.transform().SetPosition({0, 3, 0});
    camera.transform().SetEuler({12, 0, 0});
    world.Create("Sky").Add<Sky>();
    const auto without = Frame();
    Object& water = world.Create("Water");
    water.transform().SetPosition({0, 0, 30});
    water.transform().SetLocalScale({300, 1, 30});  // wider than the picture, to 60 ahead
    water.Add<MeshRenderer>(shapes::Plane(2, 2), Material::Make("Water"));
    water.Add<WaterSurface>();
    const auto with = Frame();
    // The far edge lies 2.9 degrees under the horizon, which the camera looks 12 degrees above.
    const float edge = std::tan(glm::radians(12.0f - 2.86f)) / std::tan(glm::radians(30.0f));
    const int firstSkyRow = int(std::ceil((edge + 1.0f) * 0.5f * kH)) + 1;
    EXPECT_NE(Brightness(with, kW / 2, firstSkyRow - 4), Brightness(without, kW / 2, firstSkyRow - 4))
        << "the water shows under its far edge";
    int differing = 0;
    for (int y = firstSkyRow; y < kH; ++y)
        for (int x = 0; x < kW; x += 7) differing += Brightness(with, x, y) != Brightness(without, x, y);
    EXPECT_EQ(differing, 0);
}

using Shadows = Stage;

TEST_F(Shadows, BlobDarkensTheGroundUnderAFigure) {
    camera.transform().SetPosition({0, 6, 0});
    camera.transform().SetEuler({90, 0, 0});
    Add("Ground", shapes::Plane(40, 40), "Unlit", Vec4(1), {0, 0, 0});
    Object& figure = world.Create("Figure");
    figure.Add<BlobShadow>().strength = 0.6f;
    R().CaptureStep();
    const auto px = Frame();
    EXPECT_LT(Brightness(px, kW / 2, kH / 2), Brightness(px, kW / 2 + 60, kH / 2) - 60);
}

using Mirrors = Stage;

TEST_F(Mirrors, CamerasThatRefreshEveryFewFramesTakeTurns) {
    Add("Thing", shapes::Box(), "Unlit", Vec4(1), {0, 0, 5});
    R().CaptureStep();
    const int screenOnly = (Frame(), R().lastStats().drawCalls);
    for (int i = 0; i < 6; ++i) {  // each sees the thing: one draw each
        Camera& c = world.Create("Mirror Camera").Add<Camera>();
        c.target = RenderTexture::Make(32, 32);
        c.refreshInterval = 3;
        c.clear = ClearMode::Color;
    }
    EXPECT_EQ((Frame(), R().lastStats().drawCalls), screenOnly + 6)
        << "each mirror draws once to have a picture";
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ((Frame(), R().lastStats().drawCalls), screenOnly + 2)
            << "six mirrors at every third frame: two a frame";
}

/// Counts what the renderer asks of an extra pass.
class CountingPass final : public gl::RenderPass {
  public:
    int* initialized;
    int* captured;
    int* screens;
    int* reflections;
    CountingPass(int* i, int* c, int* s, int* r) : initialized(i), captured(c), screens(s), reflections(r) {}
    void Initialize() override { ++*initialized; }
    void CaptureStep() override { ++*captured; }
    void DrawTransparent(const Context& ctx) override { ++*(ctx.reflection ? reflections : screens); }
};

using Passes = Stage;

TEST_F(Passes, AreInitialisedOnceAndDrawnInTheSceneAndItsReflection) {
    camera.transform().SetPosition({0, 3, 0});
    camera.transform().SetEuler({20, 0, 0});
    Object& water = Add("Water", shapes::Plane(200, 200), "Water", Vec4(1), {0, 0, 0});
    water.Add<WaterSurface>().reflectionSize = 64;
    int initialized = 0, captured = 0, screens = 0, reflections = 0;
    R().AddPass(std::make_unique<CountingPass>(&initialized, &captured, &screens, &reflections));
    R().CaptureStep();
    Frame();
    Frame();
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(captured, 1);
    EXPECT_EQ(screens, 2);
    EXPECT_EQ(reflections, 2);
}

using Reflections = Stage;

// The reflection is drawn small and the water magnifies it: a slanted edge in it must run as a smooth line,
// not as a staircase of the small picture's pixels.
TEST_F(Reflections, SlantedEdgeRunsSmoothlyThroughTheMagnifiedPicture) {
    camera.transform().SetPosition({0, 2, 0});
    auto still = Material::Make("Water");  // no ripples, glints or crust: only the mirrored picture
    for (const char* calm : {"_WaveStrength", "_GlintStrength", "_Distortion"}) still->SetNumber(calm, 0.0f);
    still->SetNumber("_Reflectivity", 1.0f);
    still->SetNumber("_CrustFade", 0.001f);
    Object& water = world.Create("Water");
    water.Add<MeshRenderer>(shapes::Plane(400, 400), still);
    water.Add<WaterSurface>().reflectionSize = kH / 4;
    Object& card = Add("Card", shapes::Box({8, 8, 0.1f}), "Unlit", Vec4(0, 0, 0, 1), {-4, 7, 20});
    card.transform().SetEuler({0, 0, 27});
    R().CaptureStep();
    const auto px = Frame();

    // Along each row of the dark card's reflection, where its left edge crosses half the water's brightness,
    // to a fraction of a pixel; a straight edge gives a straight line of crossings.
    std::vector<Vec2> crossings;
    for (int y = 2; y < kH / 2 - 10; ++y) {
        const int half = Brightness(px, 2, y) / 2;
        for (int x = 3; x < kW * 3 / 4; ++x) {
            const int a = Brightness(px, x - 1, y), b = Brightness(px, x, y);
            if (a > half && b <= half) {
                crossings.emplace_back(float(x - 1) + float(a - half) / float(a - b), float(y));
                break;
            }
        }
    }
    ASSERT_GT(crossings.size(), 30u) << "the card's reflection shows below the horizon";
    // The middle half of them, clear of the corners.
    crossings =
        std::vector<Vec2>(crossings.begin() + crossings.size() / 4, crossings.end() - crossings.size() / 4);
    Vec2 mean(0.0f);
    for (Vec2 c : crossings) mean += c / float(crossings.size());
    float sxy = 0.0f, syy = 0.0f;
    for (Vec2 c : crossings) {
        sxy += (c.x - mean.x) * (c.y - mean.y);
        syy += (c.y - mean.y) * (c.y - mean.y);
    }
    float worst = 0.0f;
    for (Vec2 c : crossings) worst = std::max(worst, std::fabs(c.x - (mean.x + sxy / syy * (c.y - mean.y))));
    EXPECT_LT(worst, 0.6f)
        << "pixels off the edge's straight line (a staircase of the small picture's pixels)";
}

using Changes = Stage;

// The renderer walks the scene again only when it has changed: every kind of change must still show in
// the very next frame, after a frame that drew the scene as it was.
TEST_F(Changes, WhatIsShownHiddenMadeOrRemovedShowsInTheNextFrame) {
    Object& left = Add("Left", shapes::Box(), "Unlit", Vec4(1), {-1.5f, 0, 5});
    Object& right = Add("Right", shapes::Box(), "Unlit", Vec4(1), {1.5f, 0, 5});
    const auto lit = [&](int x) { return Brightness(Frame(), x, kH / 2) > 128; };
    const int l = kW / 2 - 55, r = kW / 2 + 55;
    ASSERT_TRUE(lit(l) && lit(r));
    const struct {
        const char* change;
        std::function<void()> make;
        bool left, right;
    } steps[] = {
        {"left hidden", [&] { left.SetActive(false); }, false, true},
        {"left shown", [&] { left.SetActive(true); }, true, true},
        {"right's renderer off", [&] { right.Get<MeshRenderer>().SetEnabled(false); }, true, false},
        {"right's renderer on", [&] { right.Get<MeshRenderer>().SetEnabled(true); }, true, true},
        {"left under a hidden parent",
         [&] {
             Object& hidden = world.Create("Hidden");
             hidden.SetActive(false);
             left.SetParent(&hidden);
         },
         false, true},
        {"left back at the root", [&] { left.SetParent(nullptr); }, true, true},
        {"right destroyed",
         [&] {
             world.Destroy(right);
             world.Step();
         },
         true, false},
        {"a new box on the right",
         [&] {
             Add("New", shapes::Box(), "Unlit", Vec4(1), {1.5f, 0, 5});
         },
         true, true},
    };
    for (const auto& step : steps) {
        step.make();
        R().CaptureStep();
        EXPECT_EQ(lit(l), step.left) << step.change;
        EXPECT_EQ(lit(r), step.right) << step.change;
    }
}

using Blending = Stage;

// Glass of one kind left and right, with other glass drawn between them: apart from both, the two go as
// one call; over the right one, the far-to-near order holds and the nearer glass lies on top.
TEST_F(Blending, AlikeGlassGoesInOneCallUnlessOtherGlassBetweenCoversIt) {
    auto box = shapes::Box();
    auto red = Material::Make("Transparent");
    red->SetColour("_Color", Vec4(1, 0, 0, 0.6f));
    for (Vec3 at : {Vec3(-3, 0, 12), Vec3(3, 0, 8)}) {
        Object& glass = world.Create("Red");
        glass.transform().SetPosition(at);
        glass.Add<MeshRenderer>(box, red);
    }
    Object& blue = Add("Blue", shapes::Box(), "Transparent", Vec4(0, 0, 1, 0.6f), {0, 2.5f, 10});
    Frame();
    const auto blendedCalls = [&] {
        return R().lastStats().passCalls[std::size_t(gl::FramePass::Transparent)];
    };
    EXPECT_EQ(blendedCalls(), 2);

    blue.transform().SetPosition({3.75f, 0, 10});  // right behind the near red one, on the same pixels
    R().CaptureStep();
    const auto covered = Frame();
    EXPECT_EQ(blendedCalls(), 3);
    const int x = kW / 2 + int(3.0f / 8.0f / std::tan(glm::radians(30.0f)) * kH / 2), y = kH / 2;
    const std::uint8_t* p = &covered[(std::size_t(kH - 1 - y) * kW + x) * 4];
    EXPECT_GT(p[0], p[2]) << "the near red glass lies over the blue";
    EXPECT_GT(p[2], 0) << "the blue shows through it";
}

}  // namespace
}  // namespace engine
