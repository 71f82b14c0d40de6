// Interface lists drawn by the renderer: exact pixels, clips, the joining of alike quads into one call,
// shared pages of small pictures, and pictures held by the GPU once drawn.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RenderStage.h"
#include "engine/render/DrawList.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Sky.h"
#include "engine/render/gl/Png.h"
#include "engine/render/gl/UiAtlas.h"

namespace engine {
namespace {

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

// Text pages hold one byte of coverage a pixel: drawn, they read as white with that alpha, as an RGBA
// page would, so that the text's colour comes from its quads alone.
TEST_F(Interface, ACoveragePictureDrawsAsWhiteWithItsAlpha) {
    auto& quads = world.AddService<ThreeQuads>();
    quads.extra = std::make_shared<Image>();
    quads.extra->width = quads.extra->height = 1;
    quads.extra->coverage = true;
    quads.extra->pixels = {128};
    const auto px = Frame();
    const std::uint8_t* at = &px[(std::size_t(kH - 1 - 105) * kW + 35) * 4];
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(at[c], 128, 2) << "channel " << c;
}

// The world list joins alike quads by where they land on the screen: a picture near the eye that lies
// apart from a far plain quad in the world's own x and y may still cover it in the picture, and then the
// order holds.
class WorldQuads final : public UiDrawSource {
  public:
    bool pictureInFront = false;
    std::shared_ptr<Image> blue = [] {
        auto image = Image::Make(1, 1, "blue");
        image->pixels = {0, 0, 255, 255};
        image->repeat = true;
        return image;
    }();
    void CollectWorld(UiDrawList& out, float) override {
        const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        auto quad = [&](const std::shared_ptr<Image>& image, float x0, float x1, float half, float z,
                        Vec4 colour) {
            const Vec3 c[4] = {{x0, -half, z}, {x1, -half, z}, {x1, half, z}, {x0, half, z}};
            out.AddQuad(image, c, uv, colour);
        };
        quad(nullptr, -16, -14, 1, 20, Vec4(1, 0, 0, 1));
        // Near: a tenth of the way out, so that in front it covers the green quad exactly.
        if (pictureInFront)
            quad(blue, 0.4f, 0.6f, 0.1f, 2, Vec4(1));
        else
            quad(blue, -1.0f, -0.9f, 0.1f, 2, Vec4(1));
        quad(nullptr, 4, 6, 1, 20, Vec4(0, 1, 0, 0.5f));
    }
    void CollectScreen(UiDrawList&, float) override {}
};

TEST_F(Interface, WorldQuadsJoinWhereTheyLieApartOnTheScreen) {
    auto& quads = world.AddService<WorldQuads>();
    R().CaptureStep();
    const auto calls = [&] { return R().lastStats().passCalls[std::size_t(gl::FramePass::WorldUi)]; };
    Frame();
    EXPECT_EQ(calls(), 2) << "red and green in one call, the picture in its own";
    quads.pictureInFront = true;
    const auto px = Frame();
    EXPECT_EQ(calls(), 3);
    const std::uint8_t* p = &px[(std::size_t(kH - 1 - kH / 2) * kW + 199) * 4];
    EXPECT_NEAR(p[1], 128, 2) << "the half green still lies over the picture in front of it";
    EXPECT_NEAR(p[2], 127, 2);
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

// Three rows of three of the largest pictures leave a strip at the right of each row, and small pictures
// that come after them fill those strips before a row of their own: all of it fits one page, one call.
class FullPage final : public UiDrawSource {
  public:
    std::vector<std::shared_ptr<Image>> pictures = [] {
        std::vector<std::shared_ptr<Image>> out;
        for (int i = 0; i < 31; ++i) {
            const int side = i < 9 ? gl::UiAtlas::kLargest : 50;
            out.push_back(Image::Make(side, side, "picture " + std::to_string(i)));
        }
        return out;
    }();
    void CollectWorld(UiDrawList&, float) override {}
    void CollectScreen(UiDrawList& out, float) override {
        const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            const float x = float(i % 10) * 20, y = float(i / 10) * 20;
            const Vec3 c[4] = {{x, y, 0}, {x + 10, y, 0}, {x + 10, y + 10, 0}, {x, y + 10, 0}};
            out.AddQuad(pictures[i], c, uv, Vec4(1));
        }
    }
};

TEST_F(Interface, SmallPicturesFillTheRowsThatLargerOnesLeftOpen) {
    world.AddService<FullPage>();
    Frame();
    EXPECT_EQ(R().lastStats().passCalls[std::size_t(gl::FramePass::ScreenUi)], 1);
}

}  // namespace
}  // namespace engine
