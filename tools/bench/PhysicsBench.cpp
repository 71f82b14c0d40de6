// How long a physics step takes in a scene the size of a busy level: a few thousand boxes, most of
// them still, some under moving parents, with a walking figure, falling ice cubes and flying beams.
#include <benchmark/benchmark.h>

#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;
using namespace engine::physics;

class Mover final : public Component {
    ENGINE_COMPONENT(Mover)  // NOLINT(clang-diagnostic-unused-const-variable): no lookup names it
  public:
    Vec3 velocity{0};
    void Step() override { transform().Translate(velocity * world().dt()); }
};

struct Level {
    World world;
    PhysicsWorld& physics = Install(world);

    explicit Level(int boxes) {
        world.Create("Ground").Add<GroundPlane>();
        // Walls and floors in groups of 20 under a parent, on a 200 × 200 field.
        Object* group = nullptr;
        for (int i = 0; i < boxes; ++i) {
            if (i % 20 == 0) {
                const int column = i / 20 % 12, row = i / 240;
                group = &world.Create("Group");
                group->transform().SetLocalPosition({float(column) * 16, 0, float(row) * 16});
                if (i % 100 == 0) group->Add<Mover>().velocity = {0.5f, 0, 0};
            }
            Object& box = world.Create("Box", group);
            box.transform().SetLocalPosition({float(i % 5) * 3, float(i % 3) * 0.7f, float(i % 4) * 3});
            box.transform().SetLocalEuler({0, float(i % 7) * 15, 0});
            box.Add<BoxCollider>(Vec3{2, 0.5f + float(i % 3), 0.1f});
        }
        Object& figure = world.Create("Figure");
        figure.transform().SetLocalPosition({1, 0, 1});
        figure.Add<CapsuleCollider>(0.35f, 1.4f, Vec3{0, 0.7f, 0});
        figure.Add<Body>();
        figure.Add<Mover>().velocity = {3.75f, 0, 2};
        for (int i = 0; i < 10; ++i) {
            Object& cube = world.Create("Ice");
            cube.transform().SetLocalPosition({40 + float(i % 3) * 0.5f, 1.0f + 2.2f * float(i), 40});
            cube.Add<BoxCollider>(Vec3{2});
            cube.Add<Body>();
        }
        for (int i = 0; i < 5; ++i) {
            Object& beam = world.Create("Beam");
            beam.transform().SetLocalPosition({float(i) * 10, 1.5f, 0});
            beam.Add<CapsuleCollider>(0.25f, 0.5f, Vec3{0}, true);
            beam.Add<Mover>().velocity = {0, 0, 8};
        }
        world.Step();
    }
};

void StepLevel(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    for (auto _ : state) level.world.Step();  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
    state.SetLabel(std::to_string(level.physics.colliders().size()) + " colliders");
}
BENCHMARK(StepLevel)->Arg(500)->Arg(3000)->Unit(benchmark::kMicrosecond);

void RaycastLevel(benchmark::State& state) {
    Level level(3000);
    float x = 0;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        RayHit hit;
        benchmark::DoNotOptimize(level.physics.Raycast({x, 1, -5}, {0.2f, 0, 1}, 60, &hit));
        x = x > 150 ? 0 : x + 1.3f;
    }
}
BENCHMARK(RaycastLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
