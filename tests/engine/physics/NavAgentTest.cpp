// The walking agent: straight over open ground, facing its way, held at y 0 while enabled.
#include "PhysicsKit.h"

namespace engine::physics::test {
namespace {

/// Jumps its object somewhere off the ground during the component steps, as a hub teleport does.
class Teleporter final : public Component {
    ENGINE_COMPONENT(Teleporter)
  public:
    void Step() override { transform().SetLocalPosition({50, 3, 50}); }
};

struct Walking : PhysicsScene {
    Object& walker = world.Create("Walker");
    NavAgent& agent = walker.Add<NavAgent>();
};

TEST_F(Walking, WalksStraightFacingItsWayAndStopsShort) {
    walker.transform().SetLocalPosition({10, 0, 10});
    agent.stoppingDistance = 0.5f;
    agent.SetDestination({13, 0, 14});  // 5 away along (0.6, 0, 0.8)
    Steps(30);
    const Vec3 way{0.6f, 0, 0.8f};
    EXPECT_NEAR(glm::distance(At(walker), Vec3(10, 0, 10) + way * kWalkSpeed), 0, 1e-3f);
    EXPECT_NEAR(glm::dot(walker.transform().forward(), way), 1, 1e-5f);
    EXPECT_NEAR(agent.remainingDistance(), 5 - kWalkSpeed, 1e-3f);
    EXPECT_FALSE(agent.arrived());
    Steps(30);
    EXPECT_TRUE(agent.arrived());
    EXPECT_NEAR(agent.remainingDistance(), 0.5f, 1e-3f);
    const Vec3 stopped = At(walker);
    Steps(5);
    EXPECT_EQ(At(walker), stopped);
}

TEST_F(Walking, HoldsItsObjectOnTheGroundOnlyWhileEnabled) {
    walker.transform().SetLocalPosition({0, 2, 0});
    world.Step();
    EXPECT_EQ(At(walker).y, 0);
    // Teleported during the step: still on the ground when the step ends.
    Teleporter& teleporter = walker.Add<Teleporter>();
    world.Step();
    EXPECT_EQ(At(walker), Vec3(50, 0, 50));
    teleporter.SetEnabled(false);

    agent.SetDestination({60, 0, 50});
    agent.SetEnabled(false);
    walker.transform().SetLocalPosition({50, 3, 50});
    Steps(10);
    EXPECT_EQ(At(walker), Vec3(50, 3, 50));
    agent.isStopped = true;
    agent.SetEnabled(true);
    Steps(10);
    EXPECT_EQ(At(walker), Vec3(50, 0, 50));  // stopped: held down, but not walking
}

}  // namespace
}  // namespace engine::physics::test
