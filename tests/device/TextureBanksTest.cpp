// The effects' picture banks: each layer's smaller levels are the means of the level above, and a picture
// placed later in a bank leaves the levels of the pictures already there as they were.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/gl/Context.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/TextureBanks.h"

namespace engine::gl {
namespace {

/// A picture of 8 by 4 whose left half is one colour and right half another.
std::shared_ptr<Image> Halves(std::uint8_t left, std::uint8_t right) {
    auto image = Image::Make(8, 4, "halves");
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            std::uint8_t* p = image->at(x, y);
            p[0] = x < 4 ? left : right;
            p[1] = std::uint8_t(x * 30);
            p[2] = std::uint8_t(y * 60);
            p[3] = 255;
        }
    return image;
}

/// The RGBA bytes of one level of one layer of an array texture, read through a framebuffer.
std::vector<std::uint8_t> ReadLevel(GLuint texture, int layer, int level, int w, int h) {
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, texture, level, layer);
    std::vector<std::uint8_t> pixels(std::size_t(w) * std::size_t(h) * 4);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &fbo);
    return pixels;
}

TEST(TextureBanks, HalvedPixelsAreMeansOfTwoByTwoAndKeepOnePixelAtLeast) {
    // 3 by 1: the odd column and the missing second row repeat the edge, as clamped reads do.
    const std::vector<std::uint8_t> row = {0, 10, 20, 255, 3, 10, 21, 255, 200, 200, 200, 200};
    EXPECT_EQ(HalvedPixels(row, 3, 1), (std::vector<std::uint8_t>{2, 10, 21, 255}));
    const std::vector<std::uint8_t> one = {9, 8, 7, 6};
    EXPECT_EQ(HalvedPixels(one, 1, 1), one);
}

TEST(TextureBanks, EachLayerCarriesItsOwnMipmapsAndANewPictureLeavesTheOthersAlone) {
    OffscreenContext context(16, 16);
    TextureBanks banks;
    auto first = Halves(0, 200);
    const BankSlot a = banks.Place(first);
    auto second = Halves(100, 40);
    const BankSlot b = banks.Place(second);
    ASSERT_NE(a.texture, 0u);
    ASSERT_EQ(a.texture, b.texture) << "pictures of one size share a bank";
    ASSERT_NE(a.layer, b.layer);

    // Level 1 is 4 by 2, level 3 is 1 by 1 (of 8 by 4: four levels).
    const auto firstHalf = ReadLevel(a.texture, int(a.layer), 1, 4, 2);
    EXPECT_EQ(firstHalf[0], 0);
    EXPECT_EQ(firstHalf[3 * 4], 200);
    EXPECT_EQ(firstHalf[1 * 4 + 1], 75) << "green of columns 2 and 3: (60 + 90) / 2";
    const auto firstLast = ReadLevel(a.texture, int(a.layer), 3, 1, 1);
    EXPECT_EQ(firstLast[0], 100);
    EXPECT_EQ(firstLast[3], 255);
    const auto secondLast = ReadLevel(b.texture, int(b.layer), 3, 1, 1);
    EXPECT_EQ(secondLast[0], 70);

    // A changed picture goes up again with its levels; its neighbour's stay.
    first->pixels.assign(first->pixels.size(), 250);
    ++first->version;
    banks.Place(first);
    EXPECT_EQ(ReadLevel(a.texture, int(a.layer), 3, 1, 1)[0], 250);
    EXPECT_EQ(ReadLevel(b.texture, int(b.layer), 3, 1, 1)[0], 70);
    EXPECT_EQ(ReadLevel(b.texture, int(b.layer), 1, 4, 2)[0], 100);
}

}  // namespace
}  // namespace engine::gl
