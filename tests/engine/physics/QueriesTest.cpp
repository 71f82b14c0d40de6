// Queries levels make: rays against boxes and the ground, and what overlaps a box or a sphere.
#include "PhysicsKit.h"

namespace engine::physics::test {
namespace {

struct Queries : PhysicsScene {
    Object& ground = Ground();
    Object& nearWall = Box("Near", {0, 1, 5}, {4, 2, 0.0005f});
    Object& farWall = Box("Far", {0, 1, 8}, {4, 2, 1});
    Object& zone = Box("Zone", {0, 1, 3}, {4, 2, 1});
    Object& figure = Figure("Figure", {6, 0, 0}, false);

    Queries() {
        zone.Get<BoxCollider>().isTrigger = true;
        farWall.layer = 3;
        world.Step();
    }
    static std::vector<std::string> Names(const std::vector<Collider*>& found) {
        std::vector<std::string> names;
        for (Collider* c : found) names.push_back(c->object().name);
        return names;
    }
};

TEST_F(Queries, RayStopsAtTheNearestBoxAndReportsWhereAndHow) {
    RayHit hit;
    ASSERT_TRUE(physics.Raycast({0, 1, 0}, {0, 0, 2}, 20, &hit, {.includeTriggers = false}));
    EXPECT_EQ(hit.object, &nearWall);
    EXPECT_NEAR(hit.distance, 5 - 0.00025f, 1e-4f);
    EXPECT_NEAR(glm::distance(hit.point, Vec3(0, 1, 5 - 0.00025f)), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(hit.normal, Vec3(0, 0, -1)), 0, 1e-5f);

    ASSERT_TRUE(physics.Raycast({0, 1, 0}, {0, 0, 1}, 20, &hit));
    EXPECT_EQ(hit.object, &zone);  // triggers are seen unless left out
    EXPECT_FALSE(physics.Raycast({0, 1, 0}, {0, 0, 1}, 2.4f, &hit));
    nearWall.SetActive(false);
    ASSERT_TRUE(physics.Raycast({0, 1, 0}, {0, 0, 1}, 20, &hit, {.includeTriggers = false}));
    EXPECT_EQ(hit.object, &farWall);
    EXPECT_FALSE(
        physics.Raycast({0, 1, 0}, {0, 0, 1}, 20, &hit, {.includeTriggers = false, .layerMask = ~(1u << 3)}));

    ASSERT_TRUE(physics.Raycast({2, 5, 20}, {0, -1, 0}, 10, &hit));
    EXPECT_EQ(hit.object, &ground);
    EXPECT_NEAR(hit.distance, 5, 1e-5f);
}

TEST_F(Queries, OverlapsListWhatTheyTouchInCreationOrder) {
    EXPECT_EQ(Names(physics.OverlapSphere({0, 1.2f, 4.2f}, 1)), (std::vector<std::string>{"Near", "Zone"}));
    EXPECT_EQ(Names(physics.OverlapSphere({0, 1.2f, 4.2f}, 1, {.includeTriggers = false})),
              (std::vector<std::string>{"Near"}));
    EXPECT_EQ(Names(physics.OverlapSphere({6, 0.05f, 0}, 0.1f)),
              (std::vector<std::string>{"Ground", "Figure"}));
    // A thin box turned 45° reaches the far wall only by its corner.
    const Quat turn = FromEuler(0, 45, 0);
    EXPECT_EQ(Names(physics.OverlapBox({0, 1, 6.9f}, {1, 0.5f, 0.01f}, turn)),
              (std::vector<std::string>{"Far"}));
    EXPECT_TRUE(physics.OverlapBox({0, 1, 6.9f}, {0.5f, 0.5f, 0.01f}, turn).empty());
}

// Shapes are kept between steps while their transforms stand: a new size, centre or radius, or a move of
// the parent alone, must still reach them.
TEST_F(Queries, ShapesFollowTheirOwnMeasuresAndWhatTheyHangFrom) {
    Object& holder = world.Create("Holder");
    Object& post = Box("Post", {20, 1, 0}, {1, 2, 1}, Vec3{0}, &holder);
    world.Step();
    const auto face = [&] {
        RayHit hit;
        return physics.Raycast({20, 1, -10}, {0, 0, 1}, 30, &hit) ? hit.point.z : 99.0f;
    };
    EXPECT_NEAR(face(), -0.5f, 1e-4f);
    post.Get<BoxCollider>().size = {1, 2, 3};
    world.Step();
    EXPECT_NEAR(face(), -1.5f, 1e-4f);
    post.Get<BoxCollider>().center = {0, 0, 1};
    world.Step();
    EXPECT_NEAR(face(), -0.5f, 1e-4f);
    holder.transform().SetLocalPosition({0, 0, 2});
    world.Step();
    EXPECT_NEAR(face(), 1.5f, 1e-4f);

    const Vec3 beside{6.6f, 0.7f, 0};
    EXPECT_TRUE(physics.OverlapSphere(beside, 0.1f).empty());
    figure.Get<CapsuleCollider>().radius = 0.6f;
    world.Step();
    EXPECT_EQ(Names(physics.OverlapSphere(beside, 0.1f)), (std::vector<std::string>{"Figure"}));
}

}  // namespace
}  // namespace engine::physics::test
