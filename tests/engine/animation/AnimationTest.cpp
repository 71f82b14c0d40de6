#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/animation/AnimationController.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

/// A one-bone clip that holds the bone turned `yaw` degrees, or turns it from 0 to `yaw` over one second.
std::shared_ptr<AnimationClip> YawClip(const char* name, float yaw, bool sweep = false) {
    auto clip = std::make_shared<AnimationClip>(name, 1.0f, !sweep);
    clip->AddRotation("Arm", 0.0f, FromEuler(0, sweep ? 0.0f : yaw, 0));
    if (sweep) clip->AddRotation("Arm", 1.0f, FromEuler(0, yaw, 0));
    return clip;
}

float YawOf(Quat q) {
    const Vec3 f = q * kForward;
    return std::atan2(f.x, f.z) * kRadToDeg;
}
float YawOf(const Object& o) {
    return YawOf(o.transform().localRotation());
}

/// Two held poses, A (yaw 0) and B (yaw 90), switched by "B" with a half-second fade.
std::shared_ptr<const AnimationGraph> TwoPoseGraph() {
    auto g = std::make_shared<AnimationGraph>();
    g->parameters = {{"B", false}};
    g->states = {{"A", YawClip("A", 0)}, {"B", YawClip("B", 90)}};
    g->transitions = {{.from = "A", .to = "B", .when = {{"B", true}}, .blend = 0.5f},
                      {.from = "B", .to = "A", .when = {{"B", false}}, .blend = 0.5f}};
    return g;
}

struct Figure {
    World world;
    Object& root = world.Create("Figure");
    Object& arm = world.Create("Arm", &root);
};

TEST(AnimationClip, SamplesBetweenKeysAndAroundTheLoop) {
    AnimationClip clip("Bob", 2.0f, true);
    clip.AddPosition("Bone", 0.5f, {0, 1, 0});
    clip.AddPosition("Bone", 1.5f, {0, 3, 0});
    struct Case {
        float time, y;
    } cases[] = {
        {0.5f, 1},  {1.0f, 2}, {1.5f, 3}, {2.0f, 2},  // halfway from the last key round to the first
        {0.0f, 2},                                    // the same moment at the start
        {-0.5f, 3},                                   // negative time wraps
        {5.0f, 2},                                    // and so do several loops
    };
    for (const Case& c : cases) {
        LocalPose pose;
        clip.Sample(clip.tracks[0], c.time, pose);
        EXPECT_NEAR(pose.position.y, c.y, 1e-5f) << "t=" << c.time;
        EXPECT_EQ(pose.rotation, Quat(1, 0, 0, 0)) << "a channel without keys is left alone";
    }
    clip.loop = false;
    LocalPose held;
    clip.Sample(clip.tracks[0], 1.9f, held);
    EXPECT_NEAR(held.position.y, 3, 1e-5f) << "a clip that does not loop holds its end";
}

TEST(AnimationClip, RotationsTakeTheShorterArc) {
    AnimationClip clip("Turn", 1.0f, false);
    clip.AddRotation("Bone", 0.0f, FromEuler(0, 170, 0));
    clip.AddRotation("Bone", 1.0f,
                     -FromEuler(0, -170, 0));  // the same turn as +190, written with a flipped sign
    LocalPose pose;
    clip.Sample(clip.tracks[0], 0.5f, pose);
    EXPECT_NEAR(std::fabs(ToEuler(pose.rotation).y - 180.0f), 0.0f, 0.01f);
}

TEST(ClipFrames, SampleAsTheTracksDoBitForBit) {
    // Three bones keyed at the same uneven times, one of them moved and stretched as well as turned.
    AnimationClip clip("Walk", 2.0f, true);
    const float times[] = {0.1f, 0.4f, 0.45f, 1.3f, 1.9f};
    for (int i = 0; i < 5; ++i) {
        const float t = times[i];
        const float a = static_cast<float>(i);
        clip.AddRotation("Hip", t, FromEuler(10 * a, -35 * a, 3));
        clip.AddRotation("Hip/Knee", t, FromEuler(-40 * a, 0, 170 * a));  // crosses the sign of the arc
        clip.AddPosition("Hip", t, {0.1f * a, -a, 2});
        clip.AddRotation("Tail", t, FromEuler(0, 90 * a, 0));
        clip.Track("Tail").scale.push_back({t, Vec3{1 + a, 1, 1 - 0.1f * a}});
    }
    const ClipFrames frames(clip);
    ASSERT_TRUE(frames.usable());
    const std::vector<int> trackBone = {2, 0, 1};  // the pose's bones in another order than the tracks
    for (bool loop : {true, false}) {
        clip.loop = loop;
        for (float t = -0.7f; t < 4.5f; t += 0.0625f) {
            std::vector<LocalPose> byTrack(3), byFrame(3);
            for (std::size_t k = 0; k < clip.tracks.size(); ++k)
                clip.Sample(clip.tracks[k], t, byTrack[static_cast<std::size_t>(trackBone[k])]);
            frames.Sample(clip, t, trackBone, byFrame);
            EXPECT_EQ(std::memcmp(byTrack.data(), byFrame.data(), 3 * sizeof(LocalPose)), 0)
                << "t=" << t << " loop=" << loop;
        }
    }

    // A channel keyed at other times, or no keys at all, and the clip is sampled track by track.
    clip.AddRotation("Tail", 0.2f, Quat(1, 0, 0, 0));
    EXPECT_FALSE(ClipFrames(clip).usable());
    EXPECT_FALSE(ClipFrames(AnimationClip("Empty", 1.0f, true)).usable());
}

TEST(AnimationController, CrossFadesOverTheBlendTime) {
    Figure f;
    auto& anim = f.root.Add<AnimationController>(TwoPoseGraph());
    f.world.Step();
    EXPECT_NEAR(YawOf(f.arm), 0, 1e-4f);
    anim.advanceEachStep = false;
    anim.SetBool("B", true);
    float last = 0;
    for (int i = 1; i <= 5; ++i) {
        anim.Advance(0.1f);
        EXPECT_TRUE(i == 5 || anim.blending()) << i;
        EXPECT_EQ(anim.currentState(), "B");
        // nlerp is not linear in angle, but it is monotonic and exact at the ends.
        EXPECT_GT(YawOf(f.arm), last + 5) << i;
        last = YawOf(f.arm);
    }
    EXPECT_NEAR(last, 90, 1e-3f);
    EXPECT_FALSE(anim.blending());

    // Changing its mind halfway back fades from the mixture, never jumping to either end.
    anim.SetBool("B", false);
    anim.Advance(0.25f);
    const float halfway = YawOf(f.arm);
    EXPECT_NEAR(halfway, 45, 5);
    anim.SetBool("B", true);
    anim.Advance(0.05f);
    EXPECT_NEAR(YawOf(f.arm), halfway, 10);
    EXPECT_GT(YawOf(f.arm), halfway);
    for (int i = 0; i < 9; ++i) anim.Advance(0.05f);
    EXPECT_NEAR(YawOf(f.arm), 90, 1e-3f);
    EXPECT_FALSE(anim.blending());
}

TEST(AnimationController, BonesAStateLeavesAloneGoBackToRest) {
    auto g = std::make_shared<AnimationGraph>();
    g->parameters = {{"B", false}};
    auto legOnly = std::make_shared<AnimationClip>("B", 1.0f, true);
    legOnly->AddRotation("Leg", 0.0f, FromEuler(0, 60, 0));
    g->states = {{"A", YawClip("A", 90)}, {"B", legOnly}};
    g->transitions = {{.from = "A", .to = "B", .when = {{"B", true}}, .blend = 0.2f}};
    Figure f;
    Object& leg = f.world.Create("Leg", &f.root);
    f.arm.transform().SetLocalEuler({0, -30, 0});  // the rest pose the arm returns to
    auto& anim = f.root.Add<AnimationController>(g);
    anim.advanceEachStep = false;
    anim.Advance(0.1f);
    EXPECT_NEAR(YawOf(f.arm), 90, 1e-3f);
    EXPECT_NEAR(YawOf(leg), 0, 1e-3f);
    anim.SetBool("B", true);
    anim.Advance(0.1f);  // halfway through the fade
    EXPECT_GT(YawOf(f.arm), -30 + 5);
    EXPECT_LT(YawOf(f.arm), 90 - 5);
    for (int i = 0; i < 3; ++i) anim.Advance(0.1f);
    EXPECT_NEAR(YawOf(f.arm), -30, 1e-3f);
    EXPECT_NEAR(YawOf(leg), 60, 1e-3f);
}

TEST(AnimationController, SpeedScalesTime) {
    auto g = std::make_shared<AnimationGraph>();
    g->states = {{"Sweep", YawClip("Sweep", 80, true), 0.5f}};
    Figure f;
    auto& anim = f.root.Add<AnimationController>(g);
    anim.advanceEachStep = false;
    anim.speed = 3.0f;
    anim.Advance(0.2f);  // 0.2 × 3 × the state's 0.5 = 0.3 s into the clip
    EXPECT_NEAR(anim.stateTime(), 0.3f, 1e-6f);
    const float expected = YawOf(Nlerp(Quat(1, 0, 0, 0), FromEuler(0, 80, 0), 0.3f));
    EXPECT_NEAR(YawOf(f.arm), expected, 1e-3f);
    anim.speed = 0.0f;
    anim.Advance(1.0f);
    EXPECT_NEAR(YawOf(f.arm), expected, 1e-3f);
}

TEST(AnimationController, UnknownSwitchesAndMissingBones) {
    Figure f;
    auto& anim = f.root.Add<AnimationController>(TwoPoseGraph());
    f.world.Step();
    EXPECT_NO_THROW(anim.SetBool("Jump", true));
    EXPECT_FALSE(anim.GetBool("Jump"));
    f.world.Step();
    EXPECT_EQ(anim.currentState(), "A");
    EXPECT_THROW(anim.Play("Swim"), Error);

    World other;
    Object& bare = other.Create("Bare");  // no "Arm" below it
    auto& lost = bare.Add<AnimationController>(TwoPoseGraph());
    try {
        lost.Advance(0.1f);
        FAIL() << "a missing bone must be named";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("Arm"), std::string::npos) << e.what();
    }
}

// ---- the girl ----

}  // namespace
}  // namespace engine
