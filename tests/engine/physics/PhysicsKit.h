#pragma once
// Small scenes for the physics tests: a world with physics, boxes, figures and a hook recorder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"

namespace engine::physics::test {

/// Standard figure: pivot at the feet, 1.4 high, radius 0.35.
constexpr float kFigureRadius = 0.35f;
constexpr float kFigureHeight = 1.4f;
constexpr float kWalkSpeed = 3.75f;

/// Moves its object by transform writes, as the game moves its figures.
class Walker final : public Component {
    ENGINE_COMPONENT(Walker)
  public:
    Vec3 velocity{0};
    void Step() override { transform().Translate(velocity * world().dt()); }
};

/// Writes every contact hook into one log as "<object>.<hook>:<other object>".
class HookLog final : public Component {
    ENGINE_COMPONENT(HookLog)
  public:
    explicit HookLog(std::vector<std::string>* log) : log_(log) {}
    void ContactBegan(const Contact& c) override { Write("began", c); }
    void ContactStays(const Contact& c) override { Write("stays", c); }
    void ContactEnded(const Contact& c) override { Write("ended", c); }
    void TriggerEntered(const Contact& c) override { Write("entered", c); }
    void TriggerStays(const Contact& c) override { Write("in", c); }
    void TriggerExited(const Contact& c) override { Write("exited", c); }

  private:
    void Write(const char* what, const Contact& c) {
        log_->push_back(object().name + "." + what + ":" + c.other->name);
    }
    std::vector<std::string>* log_;
};

/// A world with physics and builders for what the tests put in it.
struct Stage {
    World world;
    PhysicsWorld& physics = Install(world);

    Object& Ground(Vec3 scale = Vec3{1}) {
        Object& g = world.Create("Ground");
        g.tag = "Ground";
        g.transform().SetLocalScale(scale);
        g.Add<GroundPlane>();
        return g;
    }

    Object& Box(const std::string& name, Vec3 position, Vec3 size, Vec3 euler = Vec3{0},
                Object* parent = nullptr) {
        Object& o = world.Create(name, parent);
        o.transform().SetLocalPosition(position);
        o.transform().SetLocalEuler(euler);
        o.Add<BoxCollider>(size);
        return o;
    }

    /// A figure with a body; it falls only when `gravity` is on.
    Object& Figure(const std::string& name, Vec3 feet, bool gravity = true) {
        Object& o = world.Create(name);
        o.transform().SetLocalPosition(feet);
        o.Add<CapsuleCollider>(kFigureRadius, kFigureHeight, Vec3{0, kFigureHeight / 2, 0});
        o.Add<Body>().useGravity = gravity;
        o.Add<Walker>();
        return o;
    }

    void Steps(int n) {
        for (int i = 0; i < n; ++i) world.Step();
    }
    static Vec3 At(Object& o) { return o.transform().position(); }
};

struct PhysicsScene : ::testing::Test, Stage {};

}  // namespace engine::physics::test
