// Falling bodies: ice cubes that wait, fall, slide down chutes and settle in stacks.
#include "PhysicsKit.h"

namespace engine::physics::test {
namespace {

struct IceCubes : PhysicsScene {
    Object& Cube(const std::string& name, Vec3 center, bool gravity = true) {
        Object& cube = Box(name, center, Vec3{2});
        cube.Add<Body>().useGravity = gravity;
        return cube;
    }
};

TEST_F(IceCubes, StackSettlesAndFallsAgainWhenTheOneBelowGoes) {
    enum class Melt { Destroyed, Deactivated };
    for (const Melt melt : {Melt::Destroyed, Melt::Deactivated}) {
        Stage s;
        s.Ground();
        // Made top first, so that the step cannot rely on meeting the lowest cube first.
        auto cube = [&](const char* name, float y) -> Object& {
            Object& c = s.Box(name, {4, y, 7}, Vec3{2});
            c.Add<Body>();
            return c;
        };
        Object& top = cube("Top", 7.5f);
        Object& middle = cube("Middle", 4.2f);
        Object& bottom = cube("Bottom", 1.0f);
        s.Steps(60);
        EXPECT_NEAR(At(bottom).y, 1, 0.012f);
        EXPECT_NEAR(At(middle).y, 3, 0.025f);
        EXPECT_NEAR(At(top).y, 5, 0.04f);
        EXPECT_EQ(At(top).x, 4);
        EXPECT_EQ(At(top).z, 7);
        ASSERT_TRUE(s.physics.Touching(top.Get<BoxCollider>(), middle.Get<BoxCollider>()));

        if (melt == Melt::Destroyed) {
            s.world.Destroy(bottom);
        } else {
            bottom.SetActive(false);
        }
        s.Steps(45);
        EXPECT_NEAR(At(middle).y, 1, 0.012f);
        EXPECT_NEAR(At(top).y, 3, 0.025f);
    }
}

TEST_F(IceCubes, WaitsInTheAirUntilToldToFall) {
    Ground();
    Object& cube = Cube("Cube", {0, 6, 0}, false);
    Steps(30);
    EXPECT_EQ(At(cube).y, 6);
    cube.Get<Body>().useGravity = true;
    Steps(45);
    EXPECT_NEAR(At(cube).y, 1, 0.012f);
}

TEST_F(IceCubes, SlidesDownA60DegreeChuteAndComesToRest) {
    Ground();
    // Rolled 60°: its top falls away toward −x and meets the ground near x 0.
    Box("Chute", {3.0f, 2.6f, 0}, {6, 0.5f, 4}, {0, 0, 60});
    Object& cube = Cube("Cube", {2.5f, 6, 0});
    float lowest = At(cube).y;
    for (int i = 0; i < 150; ++i) {
        world.Step();
        lowest = std::min(lowest, At(cube).y);
    }
    EXPECT_LT(At(cube).x, 0.5f);     // came down the chute and out past its foot
    EXPECT_NEAR(lowest, 1, 0.012f);  // never sank into the ground
    const Vec3 resting = At(cube);
    Steps(10);
    EXPECT_LT(glm::distance(At(cube), resting), 1e-3f);
    EXPECT_NEAR(At(cube).z, 0, 1e-4f);
}

TEST_F(IceCubes, FrozenAxesAreLeftAlone) {
    Ground();
    Object& cube = Cube("Cube", {0, 6, 0});
    cube.Get<Body>().freezePosition.y = true;
    Steps(30);
    EXPECT_EQ(At(cube).y, 6);
}

// What hangs below a falling body goes down with it within the step, so that the step's contacts and
// the queries after it find it where the body ended; so does what is hung there while it falls.
TEST_F(IceCubes, CollidersBelowAFallingBodyGoWithItInTheSameStep) {
    Ground();
    Object& cube = Cube("Cube", {0, 8, 0});
    Object& antenna = Box("Antenna", {0, 1.5f, 0}, Vec3{0.2f}, Vec3{0}, &cube);
    const auto where = [](Object& o) {
        const Aabb b = o.Get<BoxCollider>().bounds();
        return 0.5f * (b.min + b.max);
    };
    Steps(3);
    EXPECT_LT(At(cube).y, 8);
    EXPECT_NEAR(glm::distance(where(antenna), At(antenna)), 0, 1e-5f);
    Object& flag = Box("Flag", {0.5f, 0, 0}, Vec3{0.2f}, Vec3{0}, &antenna);
    for (int i = 0; i < 3; ++i) {
        const float before = At(cube).y;
        world.Step();
        ASSERT_LT(At(cube).y, before);
        EXPECT_NEAR(glm::distance(where(antenna), At(antenna)), 0, 1e-5f) << i;
        EXPECT_NEAR(glm::distance(where(flag), At(flag)), 0, 1e-5f) << i;
    }
}

}  // namespace
}  // namespace engine::physics::test
