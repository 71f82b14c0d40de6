#include "engine/math/Math.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectVec(Vec3 got, Vec3 want, float tol = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tol) << "x";
    EXPECT_NEAR(got.y, want.y, tol) << "y";
    EXPECT_NEAR(got.z, want.z, tol) << "z";
}

TEST(Euler, AxesFollowTheLeftHandedConvention) {
    ExpectVec(FromEuler(0, 90, 0) * kForward, kRight);  // +yaw turns +z to +x
    ExpectVec(FromEuler(90, 0, 0) * kForward, -kUp);    // +pitch looks down
    ExpectVec(FromEuler(0, 0, 90) * kRight, kUp);       // +roll turns +x to +y
    // Ry·Rx·Rz: roll first, then pitch, then yaw.
    const Quat q = FromEuler(30, 40, 50);
    const Quat composed = FromEuler(0, 40, 0) * FromEuler(30, 0, 0) * FromEuler(0, 0, 50);
    ExpectVec(q * Vec3(1, 2, 3), composed * Vec3(1, 2, 3));
}

TEST(Euler, ReadBackIsExactAndWrapped) {
    struct Case {
        Vec3 in, out;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{0, 180, 0}, {0, 180, 0}},
        {{-30, 0, 0}, {330, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{0, -0.00001f, 0}, {0, 0, 0}},  // a rounding error below zero is
                                         // zero, not 359.99
        {{89.5f, 45, 0}, {89.5f, 45, 0}},
        {{0, 360, 0}, {0, 0, 0}},
        {{0, 725, -10}, {0, 5, 350}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
        ExpectVec(ToEuler(FromEuler(c.in)), c.out, 2e-3f);
    }
}

TEST(Euler, PitchAtNinetyStaysFinite) {
    const Vec3 e = ToEuler(FromEuler(90, 30, 0));
    EXPECT_NEAR(e.x, 90, 1e-2);
    EXPECT_TRUE(std::isfinite(e.y) && std::isfinite(e.z));
    // Whatever split of yaw and roll it picks, it names the same rotation.
    ExpectVec(FromEuler(e) * Vec3(1, 2, 3), FromEuler(90, 30, 0) * Vec3(1, 2, 3), 1e-3f);
    const Vec3 down = ToEuler(FromEuler(-90, 0, 0));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(std::isfinite(down[i]));
}

TEST(Rotation, DegenerateInputsGiveNoNaN) {
    ExpectVec(SafeNormalize(Vec3{0}), Vec3{0});
    for (Vec3 dir : {Vec3{0}, Vec3{0, 1, 0}, Vec3{0, -3, 0}}) {
        const Quat q = LookRotation(dir);
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(std::isfinite(q[i]));
    }
    ExpectVec(LookRotation({1, 0, 0}) * kForward, kRight);
}

TEST(Rotation, NlerpTakesTheShorterArcAndClamps) {
    const Quat a = FromEuler(0, 350, 0);
    const Quat b = FromEuler(0, 10, 0);
    EXPECT_NEAR(ToEuler(Nlerp(a, b, 0.5f)).y, 0, 1e-2);
    EXPECT_NEAR(ToEuler(Nlerp(a, b, 7.0f)).y, 10, 1e-2);
    // The hourglass's exact half turn goes by way of 90 when it passes through it in steps.
    const Quat mid = Nlerp(FromEuler(0, 0, 0), FromEuler(0, 0, 90), 1.0f);
    const Quat end = Nlerp(mid, FromEuler(0, 0, 180), 1.0f);
    EXPECT_NEAR(ToEuler(end).z, 180, 1e-2);
}

TEST(Numbers, PrintAsTheShortestTextThatReadsBack) {
    EXPECT_EQ(FormatNumber(4.9f), "4.9");
    EXPECT_EQ(FormatNumber(8.0f), "8");
    EXPECT_EQ(FormatNumber(-0.25f), "-0.25");
}

}  // namespace
}  // namespace engine
