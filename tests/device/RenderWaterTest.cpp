// Sky, water and mirrors: the sky above the water's far edge, mirror cameras taking turns, and the
// smoothness of the magnified reflection.

#include <algorithm>
#include <cmath>
#include <vector>

#include "RenderStage.h"
#include "engine/render/Sky.h"
#include "engine/render/WaterSurface.h"

namespace engine {
namespace {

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

// Panes and glows taking turns from far to near cost a call each on the screen, where a glow behind a pane
// must be dimmed by it; in the water's reflection the glows go over the panes, a call for each kind.
TEST_F(Reflections, GlowsBetweenPanesGoTogetherInTheReflection) {
    camera.transform().SetPosition({0, 2, 0});
    Object& water = world.Create("Water");
    water.Add<MeshRenderer>(shapes::Plane(400, 400), Material::Make("Water"));
    water.Add<WaterSurface>();
    R().CaptureStep();
    const gl::FrameStats bare = (Frame(), R().lastStats());

    auto pane = Material::Make("Transparent", "pane");
    pane->SetColour("_Color", Vec4(0.2f, 0.4f, 1.0f, 0.5f));
    auto glow = Material::Make("Additive", "glow");
    glow->SetColour("_Color", Vec4(1.0f, 0.8f, 0.3f, 1.0f));
    auto box = shapes::Box({2, 2, 0.2f});
    for (int i = 0; i < 3; ++i) {
        for (const bool glowing : {false, true}) {
            Object& o = world.Create(glowing ? "Glow" : "Pane");
            o.transform().SetPosition({0, 3, 10.0f + 4.0f * float(i) + (glowing ? 2.0f : 0.0f)});
            o.Add<MeshRenderer>(box, glowing ? glow : pane);
        }
    }
    R().CaptureStep();
    const gl::FrameStats full = (Frame(), R().lastStats());
    const auto calls = [](const gl::FrameStats& s, gl::FramePass p) { return s.passCalls[std::size_t(p)]; };
    EXPECT_EQ(calls(full, gl::FramePass::Transparent) - calls(bare, gl::FramePass::Transparent), 6)
        << "on the screen each pane and glow in turn";
    EXPECT_EQ(calls(full, gl::FramePass::Reflection) - calls(bare, gl::FramePass::Reflection), 2)
        << "in the reflection the panes, then the glows";
}

}  // namespace
}  // namespace engine
