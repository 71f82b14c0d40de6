/*
 * Checks where a camera puts world points on the screen and which boxes and points its view volume
 * keeps. Both tests place a camera at the origin looking along +z; the second combines its view
 * matrix with a projection into a frustum, then adds a clip plane to a copy.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr Vec2 kScreen{1366, 768};

struct CameraAt {
    // Declared before the camera because members are initialised in this order and the camera is
    // created inside the world. The reference is good for as long as this struct lives.
    World world;
    Camera& camera;
    explicit CameraAt(Vec3 position, Vec3 euler = Vec3(0)) : camera(world.Create("Camera").Add<Camera>()) {
        camera.transform().SetPosition(position);
        camera.transform().SetEuler(euler);
        camera.fieldOfView = 75.0f;
    }
};

TEST(Camera, WorldToScreenFollowsOurLeftHandedAxes) {
    CameraAt c({0, 0, 0});
    const Vec3 ahead = c.camera.WorldToScreen({0, 0, 10}, kScreen);
    EXPECT_NEAR(ahead.x, kScreen.x / 2, 1e-3f);
    EXPECT_NEAR(ahead.y, kScreen.y / 2, 1e-3f);
    // The z of the result is the distance ahead in world units, not a 0 to 1 depth.
    EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
    EXPECT_GT(c.camera.WorldToScreen({1, 0, 10}, kScreen).x, kScreen.x / 2) << "+x is to the right";
    EXPECT_GT(c.camera.WorldToScreen({0, 1, 10}, kScreen).y, kScreen.y / 2)
        << "+y is up, pixels from the bottom";
    EXPECT_LT(c.camera.WorldToScreen({0, 0, -10}, kScreen).z, 0.0f) << "behind the camera";
    // The top edge of the picture is half the field of view above the axis.
    const float top = std::tan(37.5f * kDegToRad) * 10.0f;
    // tan 37.5° is about 0.767, so top is about 7.67, and that point must land at y = 768. This
    // pins fieldOfView as the full vertical angle.
    EXPECT_NEAR(c.camera.WorldToScreen({0, top, 10}, kScreen).y, kScreen.y, 0.05f);
}

TEST(Frustum, KeepsWhatTheCameraCanSeeAndDropsTheRest) {
    CameraAt c({0, 0, 0});
    c.camera.farClip = 100.0f;
    // At distance 10 the half width is about 7.67 × 1366 / 768, or 13.65, so the straddling box
    // below, with x from 12.5 to 14.5, lies across the side plane.
    const Frustum frustum(Camera::Perspective(75, kScreen.x / kScreen.y, 0.3f, 100.0f) *
                          c.camera.ViewMatrix());
    struct Case {
        const char* what;
        Vec3 center;
        float half;
        bool seen;
        bool enclosed;  // wholly inside: so is everything it holds
    };
    const Case cases[] = {
        {"ahead", {0, 0, 10}, 0.5f, true, true},
        {"behind", {0, 0, -10}, 0.5f, false, false},
        {"far off to the side", {100, 0, 10}, 0.5f, false, false},
        {"past the far clip", {0, 0, 150}, 0.5f, false, false},
        {"straddling the side plane", {13.5f, 0, 10}, 1.0f, true, false},
        {"around the camera", {0, 0, 0}, 2.0f, true, false},
    };
    for (const Case& k : cases) {
        const Bounds box = Bounds::FromCenterExtents(k.center, Vec3(k.half));
        EXPECT_EQ(frustum.Intersects(box), k.seen) << k.what;
        EXPECT_EQ(frustum.Encloses(box), k.enclosed) << k.what;
    }
    EXPECT_FALSE(frustum.Intersects(Bounds{})) << "an empty box is never seen";
    EXPECT_FALSE(frustum.Encloses(Bounds{}));

    // A mirrored picture cuts away what lies under its water: a clip plane leaves out what is wholly below.
    Frustum clipped = frustum;
    // Inside means 2y - 2 >= 0: a point at y 0.9 gives -0.2 and is out, one at 1.1 gives 0.2 and
    // is in. A box centred at 0.8 reaches from 0.3 to 1.3 and crosses the plane.
    clipped.AddPlane({0, 2, 0, -2});  // y >= 1, not of unit length
    EXPECT_FALSE(clipped.Intersects(Bounds::FromCenterExtents({0, 0, 10}, Vec3(0.5f)))) << "wholly below";
    EXPECT_TRUE(clipped.Intersects(Bounds::FromCenterExtents({0, 0.8f, 10}, Vec3(0.5f))))
        << "across the plane";
    EXPECT_FALSE(clipped.Encloses(Bounds::FromCenterExtents({0, 0.8f, 10}, Vec3(0.5f))))
        << "across the plane";
    EXPECT_FALSE(clipped.Contains({0, 0.9f, 10}));
    EXPECT_TRUE(clipped.Contains({0, 1.1f, 10}));
}

}  // namespace
}  // namespace engine
