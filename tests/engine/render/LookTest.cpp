/*
 * Checks colour conversions and the textures baked for sky and water by reading their pixels back.
 * The baked images are tested for broad properties, such as colours near the look's own, cloud and
 * ridge counts and edges that meet when tiled, so the tolerances leave room for noise in the
 * pattern.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Sky.h"
#include "engine/render/WaterSurface.h"

namespace engine {
namespace {

Vec3 PixelColour(const Image& img, int x, int y) {
    // The cast is needed to call at() on a const image; the pixel is just read.
    const std::uint8_t* p = const_cast<Image&>(img).at(x, y);
    return Vec3{p[0], p[1], p[2]} / 255.0f;
}

TEST(Colours, HexAndSrgbConversions) {
    // 3F, 86 and D8 are 63, 134 and 216; without alpha digits the colour is opaque.
    EXPECT_EQ(HexColor("#3F86D8"), Vec4(63, 134, 216, 255) / 255.0f);
    EXPECT_NEAR(HexColor("#FFFFFF80").w, 128.0f / 255.0f, 1e-6f);
    for (const char* bad : {"3F86D8", "#3F86D", "#GG0000", ""}) EXPECT_THROW(HexColor(bad), Error) << bad;
    for (float v : {0.0f, 0.02f, 0.5f, 1.0f}) EXPECT_NEAR(LinearToSrgb(SrgbToLinear(Vec3(v))).x, v, 1e-5f);
    // A fixed value is needed as well, since the round trip above would also pass if both
    // functions returned their input unchanged.
    EXPECT_NEAR(SrgbToLinear(Vec3(0.5f)).x, 0.214f, 1e-3f);
}

TEST(Sky, BakeRunsFromZenithToHorizonWithCloudsLowAndTilesRoundTheAzimuth) {
    const SkyLook look;
    const SkyTextures sky = BakeSky(look, glm::normalize(Vec3{0.3f, 0.5f, 0.8f}), 256, 128);
    // Far from the sun, so its glow does not tint the reading.
    const int awayFromSun = 160;
    const Vec3 top = PixelColour(*sky.base, awayFromSun, 0);
    EXPECT_NEAR(glm::length(top - Vec3(look.zenith)), 0.0f, 0.06f);
    // Just under the horizon, below the foot of the mountains: the horizon colour itself.
    const int horizonRow = int(SkyRowOfElevation(-4.0f) * 128.0f);
    // SkyRowOfElevation gives a fraction of the picture's height, so multiplying by 128 made it a
    // pixel row.
    EXPECT_NEAR(glm::length(PixelColour(*sky.base, awayFromSun, horizonRow) - Vec3(look.horizon)), 0.0f,
                0.08f);

    int cloudyLow = 0, cloudyHigh = 0;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 256; ++x) {
            // Counts dense cloud, with alpha above 200 of 255, so faint edges do not matter.
            const bool cloud = sky.clouds->at(x, y)[3] > 200;
            // The added half samples the middle of the row.
            const float elevation = SkyElevationOfRow((float(y) + 0.5f) / 128.0f);
            (elevation > 60.0f ? cloudyHigh : cloudyLow) += cloud ? 1 : 0;
        }
    EXPECT_GT(cloudyLow, 200) << "cumulus stand on the horizon";
    EXPECT_EQ(cloudyHigh, 0) << "the zenith stays clear";
    // Columns 0 and 255 become neighbours when the texture wraps, so they must nearly match.
    for (int y = 0; y < 128; y += 8)
        EXPECT_NEAR(glm::length(PixelColour(*sky.base, 0, y) - PixelColour(*sky.base, 255, y)), 0.0f, 0.05f);
}

TEST(Sky, RowMappingRoundTrips) {
    for (float e : {-8.0f, -2.0f, 0.0f, 5.0f, 30.0f, 90.0f})
        EXPECT_NEAR(SkyElevationOfRow(SkyRowOfElevation(e)), e, 1e-3f);
    EXPECT_LT(SkyRowOfElevation(45.0f), SkyRowOfElevation(10.0f)) << "the zenith is the top row";
}

TEST(Water, BakedTexturesTileAndRidgesAreThinLines) {
    const WaterTextures w = BakeWaterTextures(64, 3);
    int ridgePixels = 0;
    float seam = 0.0f, inside = 0.0f;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) ridgePixels += w.crust->at(x, y)[0] > 128 ? 1 : 0;
        // Across the wrap, neighbours differ no more than neighbours inside the tile do.
        seam += std::abs(float(w.normals->at(0, y)[2]) - float(w.normals->at(63, y)[2]));
        // Two columns in the middle of the tile give the yardstick for an ordinary difference.
        inside += std::abs(float(w.normals->at(31, y)[2]) - float(w.normals->at(32, y)[2]));
    }
    // Of 4096 pixels, more than 81 and fewer than 1365 may be ridge: present, but thin.
    EXPECT_GT(ridgePixels, 64 * 64 / 50);
    EXPECT_LT(ridgePixels, 64 * 64 / 3);
    // The extra 64 is one level per row, which keeps a very smooth tile from failing on rounding.
    EXPECT_LT(seam, inside * 2.0f + 64.0f);
    EXPECT_TRUE(w.crust->linearData && w.normals->repeat);
}

}  // namespace
}  // namespace engine
