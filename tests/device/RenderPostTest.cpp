// The renderer's effects after the scene: edge smoothing, bloom, bloom from an effects volume, and depth of
// field.

#include "RenderStage.h"
#include "engine/render/PostEffects.h"

namespace engine {
namespace {

using Effects = Stage;

// Without multisampling the last pass smooths edges: a slanted white square on black gets steps between
// the two along its sides, while its inside and the ground around it keep what was drawn.
TEST_F(Effects, SlantedEdgesAreSmoothedAndFlatPixelsKeepWhatWasDrawn) {
    Object& square = Add("Square", shapes::Box({3, 3, 0.1f}), "Unlit", Vec4(1), {0, 0, 10});
    square.transform().SetEuler({0, 0, 20});
    R().CaptureStep();
    const auto px = Frame();
    int between = 0;
    for (int y = kH / 2 - 20; y < kH / 2 + 20; ++y)
        for (int x = 0; x < kW; ++x) {
            const int b = Brightness(px, x, y);
            between += b > 20 && b < 235;
        }
    EXPECT_GT(between, 40) << "the square's sides are smoothed";
    EXPECT_EQ(Brightness(px, kW / 2, kH / 2), 255) << "inside, the square is as drawn";
    for (int x : {2, 40, kW - 40, kW - 2})
        for (int y : {2, kH / 2, kH - 2})
            EXPECT_EQ(Brightness(px, x, y), 0) << "the ground at " << x << "," << y;
}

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

}  // namespace
}  // namespace engine
