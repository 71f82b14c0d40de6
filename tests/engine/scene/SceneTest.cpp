/*
 * Drives worlds by hand, one Step at a time, and checks when components, delayed calls, scene
 * loads and removals take effect. Recorders on different objects write into one shared log, so the
 * order of its strings is the order of calls across the whole world. Tests usually run a first
 * Step to get starting over with and clear the log before the part they examine. Frame numbers in
 * the log count Steps: the first Step is frame 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace engine {
namespace {

/// Writes what happens to it into a shared log.
class Recorder final : public Component {
    ENGINE_COMPONENT(Recorder)
  public:
    // A clone keeps the id and the log of its source, so entries of the two look the same; clear
    // the log before cloning to tell them apart.
    explicit Recorder(std::vector<std::string>* log, std::string id) : log_(log), id_(std::move(id)) {}
    void Created() override { log_->push_back(id_ + ".created"); }
    void Enabled() override { log_->push_back(id_ + ".enabled"); }
    void Started() override { log_->push_back(id_ + ".started"); }
    void Step() override { log_->push_back(id_ + ".step"); }
    void Disabled() override { log_->push_back(id_ + ".disabled"); }
    void Destroyed() override { log_->push_back(id_ + ".destroyed"); }

    // The frame is read when the call runs, not when it was asked for, which is what shows the
    // delay.
    void Ping() { log_->push_back(id_ + ".ping@" + std::to_string(world().frame())); }
    void Pong() { log_->push_back(id_ + ".pong@" + std::to_string(world().frame())); }
    void ScheduleAtZero() { After(0.0f, &Recorder::Ping); }

  private:
    std::vector<std::string>* log_;
    std::string id_;
};

// Keeps the entries that do not end in the suffix, in their order. The length is tested first
// because the unsigned subtraction would wrap for an entry shorter than the suffix.
std::vector<std::string> Without(const std::vector<std::string>& log, const std::string& suffix) {
    std::vector<std::string> out;
    for (auto& s : log)
        if (s.size() < suffix.size() || s.compare(s.size() - suffix.size(), suffix.size(), suffix) != 0)
            out.push_back(s);
    return out;
}

TEST(LifeCycle, SceneRunsAllCreationsThenEnablesThenStartsThenSteps) {
    World world;
    std::vector<std::string> log;
    world.RegisterScene("Main", [&](World& w) {
        Object& a = w.Create("A");
        a.Add<Recorder>(&log, "a");
        Object& b = w.Create("B", &a);
        b.Add<Recorder>(&log, "b");
        Object& hidden = w.Create("Hidden");
        // Switched off before the component is added, so the Recorder never sees an active object
        // until the test shows it.
        hidden.SetActive(false);
        hidden.Add<Recorder>(&log, "h");
    });
    world.LoadScene("Main");
    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a.created", "b.created", "a.enabled", "b.enabled", "a.started",
                                             "b.started", "a.step", "b.step"}));
    log.clear();
    world.Find("Hidden").SetActive(true);  // placed inactive: starts when first shown
    world.Step();
    // The newcomer's created, enabled and started all come before anybody's step in this frame,
    // and its own first step follows those of a and b.
    EXPECT_EQ(
        log, (std::vector<std::string>{"h.created", "h.enabled", "h.started", "a.step", "b.step", "h.step"}));
}

TEST(LifeCycle, CloneStartsAfterItsMakerHasPlacedIt) {
    World world;
    std::vector<std::string> log;
    Object& source = world.Create("Source");
    source.Add<Recorder>(&log, "s");
    world.Step();
    log.clear();
    Object& copy = world.Clone(source);
    EXPECT_EQ(copy.name, "Source(Clone)");
    EXPECT_EQ(copy.parent(), nullptr);
    // No Step has run since Clone, so Created and Enabled were called inside it. Started waits for
    // the next Step, which leaves the caller time to position the copy.
    EXPECT_EQ(log, (std::vector<std::string>{"s.created", "s.enabled"}));
    world.Step();
    EXPECT_EQ(Without(log, ".step"), (std::vector<std::string>{"s.created", "s.enabled", "s.started"}));
}

TEST(LifeCycle, InactiveObjectsGetNoSteps) {
    World world;
    std::vector<std::string> log;
    Object& o = world.Create("O");
    o.Add<Recorder>(&log, "o");
    world.Step();
    o.SetActive(false);
    // Drops the entry that SetActive(false) logs at once; a Disabled put off until the Step would
    // make the check below fail.
    log.clear();
    world.Step();
    EXPECT_TRUE(log.empty());
}

TEST(DelayedCalls, StackRunInDueOrderAndNeverInTheSchedulingFrame) {
    World world;
    std::vector<std::string> log;
    auto& r = world.Create("R").Add<Recorder>(&log, "r");
    world.Step();
    log.clear();
    r.After(0.1f, &Recorder::Pong);
    r.After(0.0f, &Recorder::Ping);
    r.After(0.0f, &Recorder::Ping);  // stacked, not merged
    r.ScheduleAtZero();
    for (int i = 0; i < 5; ++i) world.Step();
    // All four are asked for in frame 1. The zero delays run in frame 2, once for each request.
    // Pong was asked for first but runs last: 0.1 seconds are reached three steps on, in frame 4.
    EXPECT_EQ(Without(log, ".step"),
              (std::vector<std::string>{"r.ping@2", "r.ping@2", "r.ping@2", "r.pong@4"}));
    // A call that has run its one time is no longer pending.
    EXPECT_FALSE(r.Pending(&Recorder::Ping));
}

TEST(DelayedCalls, RepeatAndCancelAndDieWithTheirObject) {
    World world;
    std::vector<std::string> log;
    Object& o = world.Create("R");
    auto& r = o.Add<Recorder>(&log, "r");
    world.Step();
    log.clear();
    // First due at once (so at the next step), then every two steps from when it was due.
    r.Every(0.0f, 2 * static_cast<float>(World::kStep), &Recorder::Ping);
    r.After(1.0f, &Recorder::Pong);
    for (int i = 0; i < 5; ++i) world.Step();
    // The due times are frames 1, 3 and 5. The first cannot run in the frame that scheduled it and
    // slips to 2, but the next is counted from when it was due, so it comes at 3 and not at 4.
    EXPECT_EQ(Without(log, ".step"), (std::vector<std::string>{"r.ping@2", "r.ping@3", "r.ping@5"}));
    r.Cancel(&Recorder::Ping);
    // Cancel takes away only the calls to the method it names.
    EXPECT_TRUE(r.Pending(&Recorder::Pong));
    world.Destroy(o);
    // Cleared after Destroy, so the two entries expected below were written by a later Step and
    // not by the Destroy call.
    log.clear();
    // Forty steps go well past the one second after which Pong was due, so its absence shows that
    // it went with its object.
    for (int i = 0; i < 40; ++i) world.Step();
    EXPECT_EQ(Without(log, ".step"), (std::vector<std::string>{"r.disabled", "r.destroyed"}));
}

TEST(DelayedCalls, RunWhileTheirObjectIsInactive) {
    World world;
    std::vector<std::string> log;
    Object& o = world.Create("R");
    auto& r = o.Add<Recorder>(&log, "r");
    world.Step();
    r.After(0.0f, &Recorder::Ping);
    o.SetActive(false);
    log.clear();
    world.Step();
    // The ping runs although the object is hidden, and no r.step stands beside it: hiding stops
    // steps, not delayed calls.
    EXPECT_EQ(log, (std::vector<std::string>{"r.ping@2"}));
}

TEST(Destruction, HandlesTestAbsentAndUseNamesTheObject) {
    World world;
    Object& parent = world.Create("Parent");
    Object& child = world.Create("Child", &parent);
    Ref<Object> childRef = child;
    Ref<Object> parentRef = parent;
    world.Destroy(parent);
    EXPECT_TRUE(childRef.alive());  // the subtree goes at the end of the step
    world.Step();
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(parentRef);
    try {
        // The arrow checks before it hands out the object. The error still names the child, so the
        // name has to be available after the object is gone.
        childRef->name = "x";
        FAIL() << "using a destroyed object must throw";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("Child"), std::string::npos);
    }
    // A new object in the reused slot is not mistaken for the old one.
    Object& fresh = world.Create("Fresh");
    EXPECT_FALSE(childRef.alive());
    EXPECT_TRUE(Ref<Object>(fresh).alive());
}

// Two callers removing the same component in one step: it is destroyed once, and nothing reads it after.
TEST(Destruction, AComponentRemovedTwiceInOneStepGoesOnce) {
    World world;
    std::vector<std::string> log;
    Object& o = world.Create("Holder");
    Recorder& r = o.Add<Recorder>(&log, "r");
    world.Step();
    world.Destroy(r);
    // The reference is still good here, since the first call only marked the component and no Step
    // has run in between.
    world.Destroy(r);
    world.Step();
    EXPECT_EQ(o.TryGet<Recorder>(), nullptr);
    EXPECT_EQ(std::count(log.begin(), log.end(), "r.destroyed"), 1);
}

TEST(Lookup, PathsMatchWholeSegmentsThroughInactiveObjects) {
    World world;
    Object& canvas = world.Create("Canvas");
    Object& layer = world.Create("Layer", &canvas);
    world.Create("Button", &layer);
    world.Create("ButtonTwo", &layer);
    layer.SetActive(false);
    // Layer is switched off, yet the path leads through it. Find returns a reference and throws
    // when nothing matches, while TryFind returns null.
    EXPECT_EQ(&world.Find("Canvas/Layer/Button"), layer.child(0));
    EXPECT_EQ(world.TryFind("Canvas/Lay"), nullptr);
    // "Butto" begins the names of both buttons and must match neither.
    EXPECT_EQ(world.TryFind("Canvas/Layer/Butto"), nullptr);
    try {
        world.Find("Canvas/Layer/Missing");
        FAIL();
    } catch (const Error& e) {
        // The message carries the whole path that was asked for, not just the missing segment.
        EXPECT_NE(std::string(e.what()).find("Canvas/Layer/Missing"), std::string::npos);
    }
}

TEST(Lookup, TreeWalkSkipsANodeByItsOwnFlagOnly) {
    World world;
    Object& root = world.Create("Root");
    Object& off = world.Create("Target", &root);
    off.SetActive(false);
    Object& below = world.Create("Target", &off);
    root.SetActive(false);  // an inactive ancestor does not hide anything from the walk
    // The node named off has the right name but is itself hidden, so it is passed over; its
    // children are still searched, and the one below is found.
    EXPECT_EQ(root.FindInTree("Target"), &below);
    EXPECT_EQ(root.FindInTree("Root"), nullptr);
}

// Has no behaviour of its own, so whatever it does to the scene version comes from being added,
// disabled or removed.
class Idle final : public Component {
    ENGINE_COMPONENT(Idle)
};

TEST(Scenes, VersionMovesOnEveryChangeAWalkOfTheSceneWouldSee) {
    World world;
    Object& a = world.Create("A");
    Object& b = world.Create("B");
    Component& part = a.Add<Idle>();
    // The rows run in order on one world and build on each other: b is hung under a before it is
    // reordered there, and marked for removal one row before the Step that removes it. Marking and
    // removing must each move the version.
    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"made", [&] { world.Create("C"); }},
        {"hidden", [&] { a.SetActive(false); }},
        {"shown", [&] { a.SetActive(true); }},
        {"re-hung", [&] { b.SetParent(&a); }},
        {"reordered", [&] { b.SetSiblingIndex(0); }},
        {"component added", [&] { b.Add<Idle>(); }},
        {"component disabled", [&] { part.SetEnabled(false); }},
        {"component removed",
         [&] {
             world.Destroy(part);
             world.Step();
         }},
        {"marked for removal", [&] { world.Destroy(b); }},
        {"removed", [&] { world.Step(); }},
    };
    for (const auto& change : changes) {
        const std::uint64_t before = world.sceneVersion();
        change.make();
        EXPECT_NE(world.sceneVersion(), before) << change.change;
    }
    // Read after the last pending removal has been carried out, so the Step below has only the
    // moved transform to deal with.
    const std::uint64_t still = world.sceneVersion();
    a.transform().SetLocalPosition({1, 2, 3});
    world.Step();
    EXPECT_EQ(world.sceneVersion(), still) << "a step that only moves things";
}

/// Hides an object when it steps: a change made in the middle of the walk over the components.
class Hider final : public Component {
    ENGINE_COMPONENT(Hider)
  public:
    Object* target = nullptr;
    void Step() override {
        if (target) target->SetActive(false);
        // Acts once; without this, each later step would hide the object again.
        target = nullptr;
    }
};

TEST(LifeCycle, LivenessFollowsEveryChangeUpTheChain) {
    World world;
    std::vector<std::string> log;
    Object& root = world.Create("Root");
    Object& middle = world.Create("Middle", &root);
    Object& leaf = world.Create("Leaf", &middle);
    Object& elsewhere = world.Create("Elsewhere");
    // Added before the leaf's Recorder and placed on the root, so it steps first and can hide the
    // middle object while the walk is still under way.
    Hider& hider = root.Add<Hider>();
    Recorder& part = leaf.Add<Recorder>(&log, "leaf");
    world.Step();
    ASSERT_TRUE(part.live());

    // A component earlier in the walk hides an ancestor: the leaf is not stepped in that same step.
    log.clear();
    hider.target = &middle;
    world.Step();
    EXPECT_FALSE(part.live());
    // A leaf.step would survive this filter, so an empty list means that the leaf was passed over
    // in the very step that hid its ancestor.
    EXPECT_EQ(Without(log, ".disabled"), std::vector<std::string>{});

    // Each row starts from the state the last one left. A component is live only if it is enabled,
    // its object and all its ancestors are active, and none of them is marked for removal. Hence
    // false when the leaf goes back under middle: middle is shown, but root has been hidden since
    // the second row.
    const struct {
        const char* change;
        std::function<void()> make;
        bool live;
    } changes[] = {
        {"ancestor shown", [&] { middle.SetActive(true); }, true},
        {"root hidden", [&] { root.SetActive(false); }, false},
        {"re-hung out of the hidden branch", [&] { leaf.SetParent(&elsewhere); }, true},
        {"new parent hidden", [&] { elsewhere.SetActive(false); }, false},
        {"re-hung under a shown one", [&] { leaf.SetParent(&middle); }, false},
        {"root shown again", [&] { root.SetActive(true); }, true},
        {"disabled", [&] { part.SetEnabled(false); }, false},
        {"enabled", [&] { part.SetEnabled(true); }, true},
        {"marked for removal", [&] { world.Destroy(middle); }, false},
    };
    // No Step runs between the rows, so live() must answer correctly straight after each change,
    // even for a subtree that is marked but not yet removed.
    for (const auto& change : changes) {
        change.make();
        EXPECT_EQ(part.live(), change.live) << change.change;
    }
}

// Logs what the world tells it between the components' own entries.
class PartLog final : public StepWatch {
  public:
    explicit PartLog(std::vector<std::string>* log) : log_(log) {}
    // Logs the part by its number, so a part that is skipped or out of order shows up in the log.
    void PartEnded(StepPart part) override { log_->push_back("part " + std::to_string(int(part))); }
    void ComponentStepped(const Component& c) override {
        log_->push_back(std::string("after ") + c.typeName());
    }

  private:
    std::vector<std::string>* log_;
};

TEST(Stepping, AWatchHearsEachPartEndInOrderAndEachComponentByItsType) {
    World world;
    std::vector<std::string> log;
    world.RegisterScene("Main", [&](World& w) {
        w.Create("A").Add<Recorder>(&log, "a");
        w.Create("B").Add<Recorder>(&log, "b");
    });
    world.LoadScene("Main");
    world.AddSystem(Phase::Late, [&] { log.push_back("late system"); });
    world.AddSystem(Phase::EndOfStep, [&] { log.push_back("end system"); });
    PartLog watch(&log);
    world.SetStepWatch(&watch);
    world.Step();
    // A part is reported after its work: the starts fall between the ends of parts 2 and 3, the
    // steps before the end of 4, the Late system before the end of 6 and the EndOfStep system
    // before the end of 8. Each component's report directly follows its own step.
    EXPECT_EQ(log,
              (std::vector<std::string>{
                  "a.created", "b.created",      "a.enabled", "b.enabled", "part 0",      "part 1",
                  "part 2",    "a.started",      "b.started", "part 3",    "a.step",      "after Recorder",
                  "b.step",    "after Recorder", "part 4",    "part 5",    "late system", "part 6",
                  "part 7",    "end system",     "part 8"}));
    log.clear();
    // Null ends the watching; the components and systems run on as before.
    world.SetStepWatch(nullptr);
    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a.step", "b.step", "late system", "end system"}));
}

class Counter final : public Service {
  public:
    explicit Counter(int v) : value(v) {}
    int value;
};

TEST(Services, EachWorldFindsItsOwnWhateverWasAskedBefore) {
    // Held by pointer so that this world can be destroyed in the middle of the test.
    auto first = std::make_unique<World>();
    World second;
    first->AddService<Counter>(1);
    EXPECT_EQ(first->Service<Counter>().value, 1);
    // Asked just after the first world answered for the same type: an answer remembered by type
    // alone would wrongly turn up here.
    EXPECT_EQ(second.TryService<Counter>(), nullptr);
    second.AddService<Counter>(2);
    // Switches between the worlds twice, so that each lookup follows one made in the other world.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(first->Service<Counter>().value, 1);
        EXPECT_EQ(second.Service<Counter>().value, 2);
    }
    // One put in place of another is the one found from then on.
    second.AdoptService(std::make_unique<Counter>(3));
    EXPECT_EQ(second.Service<Counter>().value, 3);
    // A world made after one has gone (often at its very address) starts with none.
    first.reset();
    auto third = std::make_unique<World>();
    EXPECT_EQ(third->TryService<Counter>(), nullptr);
    EXPECT_EQ(second.Service<Counter>().value, 3);
}

TEST(Resources, TemplatesAreHiddenAndClonedDeep) {
    World world;
    std::vector<std::string> log;
    // The builder receives the finished root and fills it in, making children through the root's
    // own world.
    world.resources().RegisterTemplate("Objects/Lamp", [&](Object& root) {
        root.tag = "Lamp";
        Object& bulb = root.world().Create("Bulb", &root);
        bulb.Add<Recorder>(&log, "bulb");
    });
    Object& tmpl = world.resources().Template("Objects/Lamp");
    EXPECT_EQ(world.TryFind("Lamp"), nullptr);  // resource paths are not scene paths
    world.Step();
    EXPECT_TRUE(log.empty());  // templates have no life cycle
    Object& lamp = world.Clone(tmpl);
    // The template's root takes its name from the last segment of the path, and the clone adds its
    // suffix to that.
    EXPECT_EQ(lamp.name, "Lamp(Clone)");
    EXPECT_EQ(lamp.tag, "Lamp");
    EXPECT_EQ(lamp.child(0)->name, "Bulb");
    // Unlike its template, the clone belongs to the scene and is found by path, children included.
    EXPECT_EQ(&world.Find("Lamp(Clone)/Bulb"), lamp.child(0));
    EXPECT_THROW(world.resources().Template("Objects/Nothing"), Error);
}

TEST(Scenes, AdditiveLoadCompletesInALaterStep) {
    World world;
    std::vector<std::string> log;
    world.RegisterScene("Hub", [&](World& w) { w.Create("HubRoot"); });
    world.RegisterScene("Level", [&](World& w) { w.Create("LevelRoot").Add<Recorder>(&log, "lv"); });
    world.LoadScene("Hub");
    auto load = world.LoadSceneAdditive("Level");
    // The call only queues the load. The caller keeps the returned handle and sees done turn true
    // after a Step.
    EXPECT_FALSE(load->done);
    EXPECT_EQ(world.TryFind("LevelRoot"), nullptr);
    world.Step();
    EXPECT_TRUE(load->done);
    // An additive load leaves the objects of the earlier scene in place.
    EXPECT_NE(world.TryFind("HubRoot"), nullptr);
    EXPECT_NE(world.TryFind("LevelRoot"), nullptr);
    EXPECT_EQ(log.front(), "lv.created");
    // An unregistered name fails at the call itself, not in the Step that would have loaded it.
    EXPECT_THROW(world.LoadSceneAdditive("Nowhere"), Error);
}

}  // namespace
}  // namespace engine
