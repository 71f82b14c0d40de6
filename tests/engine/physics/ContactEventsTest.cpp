// Contact reports: their order within a step, both sides, and the ends that leaving sends.
#include "PhysicsKit.h"

#include <functional>

namespace engine::physics::test {
namespace {

/// A weightless figure with three unit boxes around it: one touching its side, one above its head, one
/// out of reach. Everything logs its hooks.
struct ContactStage : Stage {
    std::vector<std::string> log;
    Object& figure = Logged(Figure("F", {0, 0, 0}, false));
    Object& side = Logged(Box("X", {kFigureRadius + 0.5f, 0.7f, 0}, Vec3{1}));
    Object& above = Logged(Box("Z", {0, kFigureHeight + 0.5f, 0}, Vec3{1}));
    Object& away = Logged(Box("Y", {-3, 0.7f, 0}, Vec3{1}));

    Object& Logged(Object& o) {
        o.Add<HookLog>(&log);
        return o;
    }
    std::vector<std::string> StepLog() {
        log.clear();
        world.Step();
        return log;
    }
};

struct Contacts : ::testing::Test, ContactStage {};
using Log = std::vector<std::string>;

TEST_F(Contacts, EndsThenBeginsThenStaysToBothSides) {
    EXPECT_EQ(StepLog(), (Log{"F.began:X", "X.began:F", "F.began:Z", "Z.began:F"}));
    EXPECT_EQ(StepLog(), (Log{"F.stays:X", "X.stays:F", "F.stays:Z", "Z.stays:F"}));
    side.transform().SetLocalPosition({3, 0.7f, 0});
    away.transform().SetLocalPosition({-kFigureRadius - 0.5f, 0.7f, 0});
    EXPECT_EQ(StepLog(), (Log{"F.ended:X", "X.ended:F", "F.began:Y", "Y.began:F", "F.stays:Z", "Z.stays:F"}));
    // Resting or pressing stays a contact, step after step.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(StepLog(), (Log{"F.stays:Z", "Z.stays:F", "F.stays:Y", "Y.stays:F"}));
}

TEST_F(Contacts, LeavingEndsTheContact) {
    struct Case {
        const char* how;
        std::function<void(ContactStage&)> leave;
        Log expected;
    };
    const Case cases[] = {
        {"deactivated", [](ContactStage& s) { s.side.SetActive(false); }, {"F.ended:X", "X.ended:F"}},
        {"collider disabled",
         [](ContactStage& s) { s.side.Get<BoxCollider>().SetEnabled(false); },
         {"F.ended:X", "X.ended:F"}},
        {"destroyed", [](ContactStage& s) { s.world.Destroy(s.side); }, {"F.ended:X", "X.ended:F"}},
        {"parked",
         [](ContactStage& s) {
             s.side.transform().SetLocalPosition({0.85f, -20, 0});
         },
         {"F.ended:X", "X.ended:F"}},
        {"scaled to 0",
         [](ContactStage& s) { s.side.transform().SetLocalScale(Vec3{0}); },
         {"F.ended:X", "X.ended:F"}},
        // Both jump together and still touch: a teleport ends the contact and begins it afresh.
        {"teleported",
         [](ContactStage& s) {
             s.figure.transform().Translate({10, 0, 0});
             s.side.transform().Translate({10, 0, 0});
         },
         {"F.ended:X", "X.ended:F", "F.began:X", "X.began:F"}},
    };
    for (const Case& c : cases) {
        ContactStage s;
        s.above.transform().SetLocalPosition({0, 10, 0});  // only the side box touches
        s.StepLog();
        ASSERT_EQ(s.StepLog(), (Log{"F.stays:X", "X.stays:F"})) << c.how;
        s.log.clear();
        c.leave(s);
        s.world.Step();
        EXPECT_EQ(s.log, c.expected) << c.how;
        const Log after = c.how == std::string("teleported") ? Log{"F.stays:X", "X.stays:F"} : Log{};
        EXPECT_EQ(s.StepLog(), after) << c.how;
    }
}

TEST_F(Contacts, SolidsWithoutABodyDoNotReportToEachOther) {
    away.transform().SetLocalPosition({kFigureRadius + 1, 0.7f, 0});  // overlaps the side box, not the figure
    EXPECT_EQ(StepLog(), (Log{"F.began:X", "X.began:F", "F.began:Z", "Z.began:F"}));
}

TEST_F(Contacts, StillCollidersFollowWhatChangesWithoutMoving) {
    // Nothing moves here: what changes is what the contact test reads besides the shapes.
    struct Case {
        const char* how;
        std::function<void(ContactStage&)> change;
        Log expected;
    };
    const Case cases[] = {
        {"made a trigger",
         [](ContactStage& s) { s.side.Get<BoxCollider>().isTrigger = true; },
         {"F.ended:X", "X.ended:F", "X.entered:Y", "Y.entered:X"}},
        // The figure only grazes the side box, and a trigger has no skin. The box out of reach, moved to
        // overlap the side box, is seen by a trigger; two solids report nothing until one has a body.
        {"given a body",
         [](ContactStage& s) { s.away.Add<Body>().useGravity = false; },
         {"X.began:Y", "Y.began:X", "F.stays:X", "X.stays:F"}},
    };
    for (const Case& c : cases) {
        ContactStage s;
        s.above.transform().SetLocalPosition({0, 10, 0});
        s.away.transform().SetLocalPosition({kFigureRadius + 1.2f, 0.7f, 0});
        s.StepLog();
        ASSERT_EQ(s.StepLog(), (Log{"F.stays:X", "X.stays:F"})) << c.how;
        c.change(s);
        EXPECT_EQ(s.StepLog(), c.expected) << c.how;
    }
    // And back: a trigger made solid again, a body taken away.
    ContactStage s;
    s.above.transform().SetLocalPosition({0, 10, 0});
    s.away.transform().SetLocalPosition({kFigureRadius + 1.2f, 0.7f, 0});
    Body& body = s.away.Add<Body>();
    body.useGravity = false;
    s.side.Get<BoxCollider>().isTrigger = true;
    s.StepLog();
    s.side.Get<BoxCollider>().isTrigger = false;
    body.SetEnabled(false);
    EXPECT_EQ(s.StepLog(), (Log{"X.exited:Y", "Y.exited:X", "F.began:X", "X.began:F"}));
    EXPECT_EQ(s.StepLog(), (Log{"F.stays:X", "X.stays:F"}));
}

/// A beam: a small trigger sphere moved by its transform, that changes its tag on its first hit.
class Beam final : public Component {
    ENGINE_COMPONENT(Beam)
  public:
    void TriggerEntered(const Contact&) override { object().tag = "SpentBeam"; }
};

/// A door that remembers the tags of what entered it.
class Door final : public Component {
    ENGINE_COMPONENT(Door)
  public:
    std::vector<std::string> seen;
    void TriggerEntered(const Contact& c) override { seen.push_back(c.other->tag); }
};

TEST_F(Contacts, TriggersReportEveryStepWithoutBodies) {
    Object& door = Box("Door", {0, 1.5f, 5}, {10, 10, 0.1f});
    door.Get<BoxCollider>().isTrigger = true;
    Door& doorHook = door.Add<Door>();
    Logged(door);
    Object& beam = world.Create("Beam");
    beam.tag = "LightBeam";
    beam.transform().SetLocalPosition({0, 1.5f, 4});
    beam.Add<CapsuleCollider>(0.25f, 0.5f, Vec3{0}, true);
    beam.Add<Beam>();
    Logged(beam);
    figure.transform().SetLocalPosition({0, 0, -20});
    std::vector<Log> steps;
    for (int i = 0; i < 6;
         ++i) {  // 0.25 a step: it reaches the door at the third and is clear after the fifth
        beam.transform().Translate({0, 0, 0.25f});
        steps.push_back(StepLog());
    }
    EXPECT_EQ(steps, (std::vector<Log>{{},
                                       {},
                                       {"Door.entered:Beam", "Beam.entered:Door"},
                                       {"Door.in:Beam", "Beam.in:Door"},
                                       {"Door.in:Beam", "Beam.in:Door"},
                                       {"Door.exited:Beam", "Beam.exited:Door"}}));
    // The older side hears first: the door sees the beam's tag before the beam's own hook changes it.
    EXPECT_EQ(doorHook.seen, (Log{"LightBeam"}));
}

}  // namespace
}  // namespace engine::physics::test
