/*
 * Steps a small World holding one animated figure and checks the state its controller picks and
 * the bone rotations that result. The tests set the Run and Fly switches, call Step a fixed number
 * of times, then read the knee's local rotation. They cover state choice, the run cycle,
 * independence of a clone, repeatability and drawing between steps. Progress is counted in steps,
 * so the step counts are part of what each test checks.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "content/figures/Girl.h"
#include "engine/animation/AnimationController.h"
#include "engine/scene/Scene.h"

namespace content {
namespace {

using namespace engine;

// Both pointers lead into the World given to MakeGirl, so that World must outlive this struct.
struct Girl {
    Object* root;
    AnimationController* anim;
};

Girl MakeGirl(World& world) {
    Object& root = world.Create("Girl");
    BuildBones(root, GirlRig());
    return {&root, &root.Add<AnimationController>(GirlAnimationGraph())};
}

const char* const kKnee = "Bip001/Bip001 Pelvis/Bip001 L Thigh/Bip001 L Calf";
const char* const kHead =
    "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2/Bip001 Neck/Bip001 Head";

TEST(GirlAnimation, SwitchesChooseTheState) {
    World world;
    Girl girl = MakeGirl(world);
    world.Step();
    // Order matters: each case starts from the state the previous one left. Run and Fly together
    // must give Fly, and dropping Fly alone must fall back to Run.
    struct Case {
        bool run, fly;
        const char* state;
    } cases[] = {
        {false, false, "Idle"}, {true, false, "Run"}, {false, false, "Idle"}, {true, true, "Fly"},
        {true, false, "Run"},   {false, true, "Fly"}, {false, false, "Idle"},
    };
    for (const Case& c : cases) {
        girl.anim->SetBool("Run", c.run);
        girl.anim->SetBool("Fly", c.fly);
        // Fifteen steps must be enough for the cross-fade to end, as the blending check below
        // demands.
        for (int i = 0; i < 15; ++i) world.Step();
        EXPECT_EQ(girl.anim->currentState(), c.state) << "Run " << c.run << ", Fly " << c.fly;
        EXPECT_FALSE(girl.anim->blending());
    }
}

TEST(GirlAnimation, RunCycleMovesKneesAndLoopsSeamlessly) {
    World world;
    Girl girl = MakeGirl(world);
    world.Step();
    girl.anim->SetBool("Run", true);
    for (int i = 0; i < 30; ++i) world.Step();
    Object& knee = girl.root->Find(kKnee);
    // Starting at the opposite extremes lets the first sample replace both values.
    float least = 180, most = 0;
    for (int i = 0; i < 40; ++i) {
        world.Step();
        // Measures how far the calf's up axis tilts; a twist about that axis would not count.
        const float bend = AngleBetween(knee.transform().localRotation() * kUp, kUp);
        least = std::min(least, bend);
        most = std::max(most, bend);
    }
    EXPECT_LT(least, 20);
    EXPECT_GT(most, 80);

    // The stride closes on itself: the pose just before the end leads smoothly into the first.
    auto run = MakeGirlRun();
    // One cycle must cover 2.4 units of ground, so length and speed have to change together.
    EXPECT_NEAR(run->length * kGirlRunSpeed, 2.4f, 0.01f);
    for (const BoneTrack& track : run->tracks) {
        LocalPose end, start;
        run->Sample(track, run->length - 1e-4f, end);
        run->Sample(track, 0.0f, start);
        EXPECT_LT(AngleBetween(end.rotation * kUp, start.rotation * kUp), 0.1f) << track.path;
    }
}

TEST(GirlAnimation, CloneAnimatesItsOwnBones) {
    World world;
    Girl girl = MakeGirl(world);
    world.Step();
    world.Step();
    Object& twin = world.Clone(*girl.root);
    auto& twinAnim = twin.Get<AnimationController>();
    twinAnim.SetBool("Run", true);

    World solo;  // what the source should look like, untouched by its twin
    Girl reference = MakeGirl(solo);
    // The same two steps as before the cloning, then twenty alongside: the exact comparison at the
    // end needs equal step counts.
    solo.Step();
    solo.Step();
    for (int i = 0; i < 20; ++i) {
        world.Step();
        solo.Step();
    }
    EXPECT_EQ(twinAnim.currentState(), "Run");
    EXPECT_EQ(girl.anim->currentState(), "Idle");
    const Quat twinKnee = twin.Find(kKnee).transform().localRotation();
    const Quat sourceKnee = girl.root->Find(kKnee).transform().localRotation();
    EXPECT_GT(AngleBetween(twinKnee * kUp, sourceKnee * kUp), 5);
    EXPECT_EQ(sourceKnee, reference.root->Find(kKnee).transform().localRotation());
}

TEST(GirlAnimation, IdenticalRunsGiveIdenticalBones) {
    auto run = [] {
        World world;
        Girl girl = MakeGirl(world);
        std::vector<Quat> out;
        for (int i = 0; i < 200; ++i) {
            // Run flips every 23 steps: off for 0 to 22, on for 23 to 45. Fly joins from step 151.
            girl.anim->SetBool("Run", (i / 23) % 2 == 1);
            girl.anim->SetBool("Fly", i > 150);
            world.Step();
            if (i == 77) girl.anim->speed = 1.3f;
        }
        for (Transform* t : {&girl.root->Find(kKnee).transform(), &girl.root->Find(kHead).transform()})
            out.push_back(t->localRotation());
        return out;
    };
    const auto a = run();
    const auto b = run();
    ASSERT_EQ(a.size(), b.size());
    // Compares bits, so even a last-digit rounding difference fails.
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(Quat)), 0);
}

TEST(GirlAnimation, DrawingBetweenStepsLeavesTheStepPose) {
    World world;
    Girl girl = MakeGirl(world);
    girl.anim->SetBool("Run", true);
    for (int i = 0; i < 10; ++i) world.Step();
    Transform& knee = girl.root->Find(kKnee).transform();
    const Quat now = knee.localRotation();
    girl.anim->ShowBetweenSteps(0.0f);
    const Quat before = knee.localRotation();
    girl.anim->ShowBetweenSteps(0.5f);
    const Quat between = knee.localRotation();
    // The knee must really have moved, or the checks below would prove nothing.
    EXPECT_NE(before, now);
    // The two partial angles add up to the whole only if the pose lies on the arc between, as 3
    // and 5 make 8; a detour would exceed it.
    EXPECT_NEAR(AngleBetween(between * kUp, before * kUp) + AngleBetween(between * kUp, now * kUp),
                AngleBetween(before * kUp, now * kUp), 0.05f);
    girl.anim->ShowStepPose();
    EXPECT_EQ(knee.localRotation(), now);
}

}  // namespace
}  // namespace content
