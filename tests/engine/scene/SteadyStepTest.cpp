// A steady step allocates nothing: every list the world, the physics, the effects and the widgets work
// through in a step is kept from one step to the next. Allocations are counted by replacing the global
// operator new for this test program; the count is only read around the steps.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/WorldSprite.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Widgets.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// Out of line, so that the compiler never pairs an inlined malloc with an inlined free.
[[gnu::noinline]] void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace engine {
namespace {

/// Walks back and forth along x, as the game moves its figures, by transform writes.
class Pacer final : public Component {
    ENGINE_COMPONENT(Pacer)
  public:
    float speed = 2.0f;
    void Step() override {
        const Vec3 at = transform().position();
        if (at.x > 3.0f || at.x < -3.0f) speed = -speed;
        transform().SetPosition(at + Vec3{speed * world().dt(), 0, 0});
    }
};

/// Counts the trigger overlaps it is told about, and a delayed call that comes every step.
class Counter final : public Component {
    ENGINE_COMPONENT(Counter)
  public:
    int overlaps = 0;
    int ticks = 0;
    void Started() override { Every(0.0f, 0.0f, &Counter::Tick); }
    void TriggerStays(const Contact&) override { ++overlaps; }
    void Tick() { ++ticks; }
};

TEST(SteadyStep, AllocatesNothingOnceEverythingIsMoving) {
    World world;
    world.AddService<Input>(world);
    auto& widgets = world.AddService<WidgetSystem>(world, Vec2{1280, 720});
    physics::PhysicsWorld& physics = physics::Install(world);

    // Physics: ground, boxes standing still, a box that paces (the moving grid), a cube resting on the
    // ground (a body pushed out every step), a figure pacing through a trigger.
    world.Create("Ground").Add<physics::GroundPlane>();
    for (int i = 0; i < 8; ++i) {
        Object& wall = world.Create("Wall");
        wall.transform().SetLocalPosition({float(i) * 2.0f - 8.0f, 0.5f, 6.0f});
        wall.Add<physics::BoxCollider>(Vec3{1.0f});
    }
    Object& slider = world.Create("Slider");
    slider.transform().SetLocalPosition({0, 0.5f, 3.0f});
    slider.Add<physics::BoxCollider>(Vec3{1.0f});
    slider.Add<Pacer>();
    Object& cube = world.Create("Cube");
    cube.transform().SetLocalPosition({4.0f, 0.5f, -3.0f});
    cube.Add<physics::BoxCollider>(Vec3{1.0f});
    cube.Add<physics::Body>();
    Object& figure = world.Create("Figure");
    figure.Add<physics::CapsuleCollider>(0.35f, 1.4f, Vec3{0, 0.7f, 0});
    figure.Add<physics::Body>().useGravity = false;
    figure.Add<Pacer>();
    Object& zone = world.Create("Zone");
    zone.transform().SetLocalPosition({0, 0.5f, 0});
    zone.Add<physics::BoxCollider>(Vec3{4.0f, 1.0f, 1.0f}, Vec3{0}, true);
    Counter& counter = zone.Add<Counter>();

    // Effects: a cloud that moves with the figure, a trail of sparks left behind it, a sprite.
    auto& glow = figure.Add<ParticleEmitter>();
    glow.rateOverTime = 40.0f;
    glow.startLifetime = FloatRange{0.3f, 0.8f};
    glow.rotationOverLifetime = FloatRange{-90.0f, 90.0f};
    auto& sparks = slider.Add<ParticleEmitter>();
    sparks.space = SimulationSpace::World;
    sparks.gravityModifier = 0.5f;
    sparks.startLifetime = 0.5f;
    sparks.bursts = {{.time = 0.0f, .count = 4.0f, .cycles = 50, .interval = 0.1f}};
    figure.Add<WorldSprite>();

    // Widgets: a list of items and a badge that slides.
    Object& list = CreateWidget(widgets.CreateCanvas("Screen"), "List", RectSpec{.size = {300, 400}});
    list.Add<ListLayout>(ListAxis::Vertical, 4.0f);
    for (int i = 0; i < 5; ++i) CreateWidget(list, "Item", RectSpec{.size = {300, 40}}).Add<ImageWidget>();
    Object& badge = CreateWidget(list, "Badge", RectSpec{.size = {20, 20}});
    badge.Add<LayoutElement>().ignoreLayout = true;
    badge.Add<Pacer>();

    // A whole loop of emission: long enough for every cloud to fill and every list to reach its size.
    for (int i = 0; i < 180; ++i) world.Step();
    ASSERT_GT(glow.particleCount(), 0);
    ASSERT_GT(sparks.particleCount(), 0);
    ASSERT_GT(counter.overlaps, 0);
    ASSERT_FALSE(physics.colliders().empty());

    const int ticksBefore = counter.ticks;
    const long before = allocations.load();
    for (int i = 0; i < 60; ++i) world.Step();
    const long made = allocations.load() - before;
    EXPECT_EQ(made, 0) << "allocations in 60 steady steps";
    EXPECT_EQ(counter.ticks - ticksBefore, 60);  // the delayed call ran in each of them
}

}  // namespace
}  // namespace engine
