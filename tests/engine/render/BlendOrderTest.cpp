/*
 * Checks how blended draws may be reordered so that alike ones sit together without changing the
 * picture, and the screen rectangles that decide whether two draws meet. A grouping case lists
 * draws as kind, rectangle and whether they add light, and expects the draws' indices in their new
 * order. The last test projects boxes through a camera at the origin to check such rectangles.
 */
#include <gtest/gtest.h>

#include "engine/render/BlendOrder.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

// Screen rectangles in clip units: two apart on the left and right, and one in the middle that meets both.
constexpr Vec4 kLeft{-0.9f, -0.2f, -0.5f, 0.2f};
constexpr Vec4 kRight{0.5f, -0.2f, 0.9f, 0.2f};
// Spans x from -0.6 to 0.6, so it overlaps kLeft, which ends at -0.5, and kRight, which starts at
// 0.5.
constexpr Vec4 kMiddle{-0.6f, -0.2f, 0.6f, 0.2f};
constexpr Vec4 kTop{-0.2f, 0.5f, 0.2f, 0.9f};

TEST(BlendOrder, AlikeDrawsGoTogetherOnlyWhereNothingBetweenSharesTheirPixels) {
    struct Case {
        const char* what;
        std::vector<BlendedDraw> draws;
        // Indices into draws: {0, 2, 1} means the third draw moved up to follow the first.
        std::vector<std::size_t> order;
    };
    const Case cases[] = {
        {"one between, apart from both: the second joins the first",
         {{0, kLeft, false}, {1, kTop, false}, {0, kRight, false}},
         {0, 2, 1}},
        {"one between that covers the second: the order stays",
         {{0, kLeft, false}, {1, kMiddle, false}, {0, kRight, false}},
         {0, 1, 2}},
        {"one between that covers it, but both add light: it joins",
         {{0, kLeft, true}, {1, kMiddle, true}, {0, kRight, true}},
         {0, 2, 1}},
        {"only the one between adds: the order stays",
         {{0, kLeft, false}, {1, kMiddle, true}, {0, kRight, false}},
         {0, 1, 2}},
        {"each draw is held back only by what it covers",
         {{0, kLeft, false}, {1, kRight, false}, {0, kRight, false}, {1, kLeft, false}},
         {0, 1, 3, 2}},
        {"a draw of no kind never joins, and still guards what it covers",
         {{-1, kLeft, false},
          {-1, kLeft, false},
          {0, kRight, false},
          {-1, kRight, false},
          {0, kRight, false}},
         {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) EXPECT_EQ(GroupBlended(c.draws, 16), c.order) << c.what;
}

TEST(BlendOrder, AGroupIsCappedAndTheSearchReachesOnlySoFarBack) {
    const std::vector<BlendedDraw> four(4, BlendedDraw{0, kLeft, true});
    EXPECT_EQ(GroupBlended(four, 3), (std::vector<std::size_t>{0, 1, 2, 3}));
    // Group 0, then two others apart from everything, then kind 0 again: two groups back is not enough.
    const std::vector<BlendedDraw> spread{
        {0, kLeft, false}, {1, kTop, false}, {2, kRight, false}, {0, kLeft, false}};
    // Going back from the last draw, the groups are kinds 2, 1 and 0, so kind 0 is the third one
    // reached: a limit of 2 stops short and a limit of 3 finds it.
    EXPECT_EQ(GroupBlended(spread, 16, 2), (std::vector<std::size_t>{0, 1, 2, 3}));
    EXPECT_EQ(GroupBlended(spread, 16, 3), (std::vector<std::size_t>{0, 3, 1, 2}));
}

TEST(BlendOrder, ScreenAreaOfABoxAheadAndOfOneAroundTheEye) {
    const Mat4 viewProjection =
        Camera::Perspective(90, 1.0f, 0.3f, 100.0f) * Camera::ViewMatrix(Vec3(0), Quat(1, 0, 0, 0));
    // The box spans x 4 to 6 and z 9 to 11. At 90 degrees and a square picture, clip x is x / z,
    // so it runs from 4/11, about 0.36, to 6/9, about 0.67.
    const Vec4 ahead = ScreenArea(Bounds::FromCenterExtents({5, 0, 10}, Vec3(1)), viewProjection);
    EXPECT_GT(ahead.x, 0.3f);
    EXPECT_LT(ahead.z, 0.7f);
    EXPECT_LT(ahead.y, 0.0f);
    EXPECT_GT(ahead.w, 0.0f);
    // A corner behind the eye may project anywhere: the box may cover the whole screen.
    const Vec4 around = ScreenArea(Bounds::FromCenterExtents({0, 0, 0}, Vec3(1)), viewProjection);
    // The result is not clamped to the -1 to 1 screen; practically unbounded, it meets whatever
    // rectangle it is compared with.
    EXPECT_LT(around.x, -1e30f);
    EXPECT_GT(around.w, 1e30f);
}

}  // namespace
}  // namespace engine
