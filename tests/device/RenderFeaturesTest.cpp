// Smaller pictures that each show one behaviour of the renderer: failures, interpolation, blob shadows,
// extra passes, a scene changed between frames, the order of solid things and the order of glass.

#include <cmath>
#include <functional>
#include <string>

#include "RenderStage.h"
#include "engine/render/Lighting.h"
#include "engine/render/WaterSurface.h"
#include "engine/render/gl/Shaders.h"

namespace engine {
namespace {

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

using Order = Stage;

// Two boxes in one place show whichever is drawn last, and that must follow the scene rather than where
// their materials happen to lie in memory, or the picture could change from run to run. Each side has
// the box made second in green, once with the lower material address and once with the higher.
TEST_F(Order, SolidThingsAtOneDepthDrawInTheSceneOrderWhereverTheirMaterialsLie) {
    auto box = shapes::Box();
    for (float x : {-1.5f, 1.5f}) {
        auto a = Material::Make("Unlit");
        auto b = Material::Make("Unlit");
        if ((std::less<const Material*>{}(a.get(), b.get())) == (x < 0.0f)) std::swap(a, b);
        a->SetColour("_Color", Vec4(1, 0, 0, 1));
        b->SetColour("_Color", Vec4(0, 1, 0, 1));
        for (const auto& material : {a, b}) {
            Object& o = world.Create("Box");
            o.transform().SetPosition({x, 0, 5});
            o.Add<MeshRenderer>(box, material);
        }
    }
    const auto px = Frame();
    for (int x : {kW / 2 - 55, kW / 2 + 55}) {
        const std::uint8_t* p = &px[(std::size_t(kH / 2) * kW + std::size_t(x)) * 4];
        EXPECT_GT(p[1], p[0]) << "the box made second shows, at x " << x;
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
