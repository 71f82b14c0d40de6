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

// Boxes that have stood a long while are filed apart from those that move: one that a script then moves,
// parks, switches off or gives a body must be found where it is now, and never where it stood.
TEST_F(Queries, BoxesLongAtRestAreFoundWhereverTheyAreMovedTo) {
    Object& door = Box("Door", {30, 1, 0}, {1, 2, 1});
    Object& crate = Box("Crate", {34, 1, 0}, {1, 2, 1});
    Object& gate = Box("Gate", {38, 1, 0}, {1, 2, 1});
    Steps(60);
    const auto at = [&](float x) { return Names(physics.OverlapSphere({x, 1, 0}, 0.2f)); };
    using Found = std::vector<std::string>;
    EXPECT_EQ(at(30), Found{"Door"});
    for (int round = 0; round < 2; ++round) {
        door.transform().SetLocalPosition({30, 1, 10.0f * (round + 1)});
        crate.transform().SetLocalPosition({34, -20, 0});
        world.Step();
        EXPECT_EQ(at(30), Found{});
        EXPECT_EQ(Names(physics.OverlapSphere({30, 1, 10.0f * (round + 1)}, 0.2f)), Found{"Door"});
        EXPECT_EQ(at(34), Found{});
        gate.SetActive(false);
        world.Step();
        EXPECT_EQ(at(38), Found{});
        // Back where they stood, and left there long enough to count as standing still again.
        door.transform().SetLocalPosition({30, 1, 0});
        crate.transform().SetLocalPosition({34, 1, 0});
        gate.SetActive(true);
        world.Step();
        EXPECT_EQ(at(30), Found{"Door"});
        EXPECT_EQ(at(34), Found{"Crate"});
        EXPECT_EQ(at(38), Found{"Gate"});
        Steps(60);
    }
    // A box at rest that a figure walks into still blocks it, and one given a body leaves the scenery.
    Object& walker = Figure("Walker", {34, 0, -2}, false);
    walker.Get<Walker>().velocity = {0, 0, kWalkSpeed};
    Steps(30);
    EXPECT_LT(At(walker).z, -0.5f - kFigureRadius + 0.02f);
    crate.Add<Body>().useGravity = false;
    world.Step();
    EXPECT_EQ(at(34), Found{"Crate"});
}

}  // namespace
}  // namespace engine::physics::test
