#include "content/figures/Girl.h"

#include <cmath>
#include <functional>

#include "engine/scene/Error.h"

namespace content {

using namespace engine;

// ---- the girl's skeleton ----

const RigSpec& GirlRig() {
    // Storybook proportions: a head about a fifth of her height, a short torso, long slim legs. The arms
    // rest kArmRest out from her sides, clear of the skirt, so that a mesh can be fitted around them.
    static const RigSpec rig{{
        {"Bip001", "", {0, 0.74f, 0}},
        {"Bip001 Pelvis", "Bip001", {0, 0, 0}},
        {"Bip001 Spine", "Bip001 Pelvis", {0, 0.06f, 0}},
        {"Bip001 Spine1", "Bip001 Spine", {0, 0.10f, 0}},
        {"Bip001 Spine2", "Bip001 Spine1", {0, 0.10f, 0}},
        {"Bip001 Neck", "Bip001 Spine2", {0, 0.10f, 0}},
        {"Bip001 Head", "Bip001 Neck", {0, 0.06f, 0}},
        {"Bip001 Hair1", "Bip001 Head", {0, 0.17f, -0.13f}},
        {"Bip001 Hair2", "Bip001 Hair1", {0, -0.17f, -0.02f}},
        {"Bip001 Hair3", "Bip001 Hair2", {0, -0.17f, -0.01f}},
        {"Bip001 L Clavicle", "Bip001 Spine2", {-0.02f, 0.07f, 0}},
        {"Bip001 L UpperArm", "Bip001 L Clavicle", {-0.12f, 0, 0}},
        {"Bip001 L Forearm", "Bip001 L UpperArm", {-0.072f, -0.197f, 0}},
        {"Bip001 L Hand", "Bip001 L Forearm", {-0.065f, -0.179f, 0}},
        {"Bip001 R Clavicle", "Bip001 Spine2", {0.02f, 0.07f, 0}},
        {"Bip001 R UpperArm", "Bip001 R Clavicle", {0.12f, 0, 0}},
        {"Bip001 R Forearm", "Bip001 R UpperArm", {0.072f, -0.197f, 0}},
        {"Bip001 R Hand", "Bip001 R Forearm", {0.065f, -0.179f, 0}},
        {"Bip001 L Thigh", "Bip001 Pelvis", {-0.075f, -0.04f, 0}},
        {"Bip001 L Calf", "Bip001 L Thigh", {0, -0.32f, 0}},
        {"Bip001 L Foot", "Bip001 L Calf", {0, -0.32f, 0}},
        {"Bip001 L Toe0", "Bip001 L Foot", {0, -0.04f, 0.08f}},
        {"Bip001 R Thigh", "Bip001 Pelvis", {0.075f, -0.04f, 0}},
        {"Bip001 R Calf", "Bip001 R Thigh", {0, -0.32f, 0}},
        {"Bip001 R Foot", "Bip001 R Calf", {0, -0.32f, 0}},
        {"Bip001 R Toe0", "Bip001 R Foot", {0, -0.04f, 0.08f}},
        {"Bip001 Skirt F", "Bip001 Pelvis", {0, 0.05f, 0.06f}},
        {"Bip001 Skirt B", "Bip001 Pelvis", {0, 0.05f, -0.06f}},
        {"Bip001 Skirt L", "Bip001 Pelvis", {-0.08f, 0.05f, 0}},
        {"Bip001 Skirt R", "Bip001 Pelvis", {0.08f, 0.05f, 0}},
    }};
    return rig;
}

// ---- authoring motions ----

namespace {

constexpr float kTwoPi = 2.0f * kPi;

/// An arm's roll for a wanted angle out from her side, measured from the resting spread.
float ArmOut(float sign, float degreesFromSide) {
    return sign * (degreesFromSide - kArmRest);
}

/// One whole wave per `1 / cycles` of the clip, shifted later by `lag` of a wave.
float Wave(float phase, float cycles, float lag = 0.0f) {
    return std::sin(kTwoPi * (cycles * phase - lag));
}

/// A smooth hump of height 1 centred on `centre` of the cycle, `halfWidth` wide on each side, 0 elsewhere.
float Bump(float phase, float centre, float halfWidth) {
    float d = phase - centre;
    d -= std::floor(d + 0.5f);  // the shorter way round the cycle
    if (std::fabs(d) >= halfWidth) return 0.0f;
    return 0.5f + 0.5f * std::cos(kPi * d / halfWidth);
}

/// Collects one moment of a motion as keys of the clip.
class PoseWriter {
  public:
    PoseWriter(AnimationClip& clip, float time) : clip_(clip), time_(time) {}

    /// Euler degrees: x pitch, y yaw, z roll.
    void Turn(const std::string& bone, float pitch, float yaw = 0.0f, float roll = 0.0f) {
        clip_.AddRotation(GirlRig().PathOf(bone), time_, FromEuler(pitch, yaw, roll));
    }
    /// Moves the bone by `delta` from its rest position.
    void Shift(const std::string& bone, Vec3 delta) {
        clip_.AddPosition(GirlRig().PathOf(bone), time_, GirlRig().Bone(bone).offset + delta);
    }

  private:
    AnimationClip& clip_;
    float time_;
};

using Motion = std::function<void(float phase, PoseWriter&)>;

/// A looping clip sampled from a motion `keysPerLoop` times; the loop closes back into the first key.
std::shared_ptr<AnimationClip> SampleMotion(const std::string& name, float length, int keysPerLoop,
                                            const Motion& motion) {
    auto clip = std::make_shared<AnimationClip>(name, length, true);
    for (int i = 0; i < keysPerLoop; ++i) {
        const float phase = static_cast<float>(i) / static_cast<float>(keysPerLoop);
        PoseWriter writer(*clip, phase * length);
        motion(phase, writer);
    }
    return clip;
}

/// The two sides of a mirrored limb: its bone prefix and the sign that turns roll and yaw outward.
struct Side {
    const char* prefix;
    const char* skirt;
    float out;  // −1 on the left (−x), +1 on the right
};
constexpr Side kLeft{"Bip001 L ", "Bip001 Skirt L", -1.0f};
constexpr Side kRight{"Bip001 R ", "Bip001 Skirt R", 1.0f};

std::string Bone(const Side& side, const char* part) {
    return std::string(side.prefix) + part;
}

}  // namespace

// ---- idle ----

namespace {

constexpr float kIdleLength = 8.0f;  // two breaths and one slow shift of weight
constexpr int kIdleKeys = 64;

void IdlePose(float p, PoseWriter& w) {
    const float breath = Wave(p, 2);
    const float sway = Wave(p, 1);
    const float look = Wave(p, 1, 0.1f);

    w.Shift("Bip001", {0.008f * sway, -0.002f * breath, 0});
    w.Turn("Bip001 Pelvis", 0, 1.0f * Wave(p, 1, 0.25f), 1.6f * sway);
    w.Turn("Bip001 Spine", 0.4f * breath, 0, -1.0f * sway);
    w.Turn("Bip001 Spine1", -0.8f * breath);
    w.Turn("Bip001 Spine2", -0.9f * breath, 0, -0.5f * sway);
    w.Turn("Bip001 Neck", 0.6f * breath);
    w.Turn("Bip001 Head", 2.0f + 1.2f * Wave(p, 2, 0.3f), 5.0f * look, -0.8f * sway);

    for (const Side& s : {kLeft, kRight}) {
        const float weight = s.out * sway;  // > 0 while her weight is on this side
        w.Turn(Bone(s, "Clavicle"), 0, 0, -s.out * 1.2f * breath);
        w.Turn(Bone(s, "UpperArm"), -3.0f + 1.5f * Wave(p, 1, 0.4f + 0.2f * s.out), 0,
               ArmOut(s.out, 8.0f + 1.0f * breath));
        w.Turn(Bone(s, "Forearm"), -10.0f - 2.0f * Wave(p, 2, 0.35f));
        w.Turn(Bone(s, "Hand"), -4.0f, 0, s.out * 3.0f);
        // The hips roll over the feet; the thighs roll back so the feet stay planted.
        w.Turn(Bone(s, "Thigh"), -1.0f, 0, -1.6f * sway);
        w.Turn(Bone(s, "Calf"), 2.0f + 4.0f * std::max(0.0f, -weight));
        w.Turn(Bone(s, "Foot"), -1.0f - 2.0f * std::max(0.0f, -weight));
    }

    // Hair and hem settle a moment behind the body.
    w.Turn("Bip001 Hair1", 5.0f + 1.5f * Wave(p, 2, 0.15f), 0, 1.5f * Wave(p, 1, 0.2f));
    w.Turn("Bip001 Hair2", -3.0f + 1.2f * Wave(p, 2, 0.25f), 0, 1.0f * Wave(p, 1, 0.3f));
    w.Turn("Bip001 Hair3", -1.0f + 1.0f * Wave(p, 2, 0.35f), 0, 0.8f * Wave(p, 1, 0.4f));
    const float hem = Wave(p, 1, 0.15f);
    w.Turn("Bip001 Skirt F", 0.8f * Wave(p, 2, 0.3f));
    w.Turn("Bip001 Skirt B", -0.8f * Wave(p, 2, 0.3f));
    w.Turn("Bip001 Skirt L", 0, 0, -2.0f - 1.2f * hem);
    w.Turn("Bip001 Skirt R", 0, 0, 2.0f - 1.2f * hem);
}

}  // namespace

std::shared_ptr<AnimationClip> MakeGirlIdle() {
    return SampleMotion("Idle", kIdleLength, kIdleKeys, IdlePose);
}

// ---- run ----

namespace {

constexpr float kRunStride = 2.4f;  // two steps, units: at 3.75 units/s a cycle of 0.64 s
constexpr float kRunLength = kRunStride / kGirlRunSpeed;
constexpr int kRunKeys = 32;

/// A leg at phase `q` of its own cycle: 0 passing under the body forward, 0.25 reaching out front,
/// 0.5 at mid-stance, 0.75 pushing off behind.
void RunLeg(const Side& s, float q, PoseWriter& w) {
    const float reach = Wave(q, 1);  // +1 thigh forward, −1 back
    w.Turn(Bone(s, "Thigh"), -(10.0f + 40.0f * reach), 0, s.out * 2.0f);
    const float knee = 10.0f + 14.0f * Bump(q, 0.5f, 0.25f) + 92.0f * Bump(q, 0.96f, 0.28f);
    w.Turn(Bone(s, "Calf"), knee);
    const float foot = 6.0f + 28.0f * Bump(q, 0.8f, 0.18f) - 16.0f * Bump(q, 0.2f, 0.15f);
    w.Turn(Bone(s, "Foot"), foot);
    w.Turn(Bone(s, "Toe0"), -12.0f * Bump(q, 0.7f, 0.12f));
}

/// The arm swings against the leg on its own side.
void RunArm(const Side& s, float q, PoseWriter& w) {
    const float back = Wave(q, 1);  // +1 while this side's leg is forward and the arm behind
    w.Turn(Bone(s, "Clavicle"), 0, -4.0f * s.out * back, 0);
    w.Turn(Bone(s, "UpperArm"), -7.0f + 42.0f * back, -s.out * 6.0f, ArmOut(s.out, 14.0f + 3.0f * back));
    w.Turn(Bone(s, "Forearm"), -(82.0f - 18.0f * back), s.out * 10.0f);
    w.Turn(Bone(s, "Hand"), -10.0f, 0, s.out * 6.0f);
}

void RunPose(float p, PoseWriter& w) {
    const float left = p;
    const float right = p + 0.5f;
    const float reach = Wave(left, 1);
    const float bounce = std::cos(2.0f * kTwoPi * left);  // lowest at each mid-stance

    w.Shift("Bip001", {0.012f * std::cos(kTwoPi * left), -0.045f - 0.03f * bounce, 0});
    w.Turn("Bip001 Pelvis", 2.0f, 8.0f * reach, 3.0f * std::cos(kTwoPi * left));
    w.Turn("Bip001 Spine", 8.0f + 1.5f * bounce, -3.0f * reach);
    w.Turn("Bip001 Spine1", 3.0f, -3.0f * reach);
    w.Turn("Bip001 Spine2", 2.0f - 1.0f * bounce, -5.0f * reach, -1.5f * std::cos(kTwoPi * left));
    w.Turn("Bip001 Neck", -4.0f);
    // The head keeps looking where she runs, steadied against the bounce.
    w.Turn("Bip001 Head", -6.0f - 2.0f * bounce, 3.0f * reach);

    RunLeg(kLeft, left, w);
    RunLeg(kRight, right, w);
    RunArm(kLeft, left, w);
    RunArm(kRight, right, w);

    // Hair streams back and bounces a little after the body does.
    w.Turn("Bip001 Hair1", 16.0f + 5.0f * Wave(left, 2, 0.3f), 0, 4.0f * Wave(left, 1, 0.2f));
    w.Turn("Bip001 Hair2", 13.0f + 7.0f * Wave(left, 2, 0.42f), 0, 5.0f * Wave(left, 1, 0.3f));
    w.Turn("Bip001 Hair3", 12.0f + 9.0f * Wave(left, 2, 0.54f), 0, 4.0f * Wave(left, 1, 0.4f));

    // The hem: the leading thigh pushes the front out, the air and the trailing leg sweep the back.
    const float lagged = Wave(left, 1, 0.05f);
    const float flutter = Wave(left, 2, 0.45f);
    w.Turn("Bip001 Skirt F", -(4.0f + 16.0f * std::fabs(lagged)) + 2.0f * flutter);
    w.Turn("Bip001 Skirt B", 14.0f + 8.0f * std::fabs(lagged) + 2.0f * flutter);
    for (const Side& s : {kLeft, kRight}) {
        const float thigh = -(10.0f + 40.0f * Wave(s.out < 0 ? left : right, 1, 0.05f));
        w.Turn(s.skirt, 0.45f * thigh, 0, s.out * (5.0f + 3.0f * flutter));
    }
}

}  // namespace

std::shared_ptr<AnimationClip> MakeGirlRun() {
    return SampleMotion("Run", kRunLength, kRunKeys, RunPose);
}

// ---- fly ----

namespace {

constexpr float kFlyLength = 2.4f;
constexpr int kFlyKeys = 48;

void FlyPose(float p, PoseWriter& w) {
    const float bob = Wave(p, 1);
    const float flutter = Wave(p, 3, 0.2f);

    w.Shift("Bip001", {0, 0.05f * bob, 0});
    w.Turn("Bip001", 16.0f + 2.0f * Wave(p, 1, 0.2f), 0, 1.5f * Wave(p, 1, 0.35f));
    w.Turn("Bip001 Spine", -6.0f);
    w.Turn("Bip001 Spine1", -3.0f);
    w.Turn("Bip001 Spine2", -3.0f + 1.0f * bob);
    w.Turn("Bip001 Head", -12.0f - 1.5f * bob);

    for (const Side& s : {kLeft, kRight}) {
        // Arms spread and swept a little back, riding the air, the tips a beat behind the shoulders: a
        // gliding bird's bend rather than a stiff cross.
        const float glide = Wave(p, 1, 0.15f);
        w.Turn(Bone(s, "Clavicle"), 0, 0, s.out * 3.0f * glide);
        w.Turn(Bone(s, "UpperArm"), 34.0f, 0, ArmOut(s.out, 62.0f + 5.0f * glide));
        w.Turn(Bone(s, "Forearm"), -20.0f, 0, s.out * 5.0f * Wave(p, 1, 0.25f));
        w.Turn(Bone(s, "Hand"), 0, 0, s.out * 8.0f * Wave(p, 1, 0.35f));
        // Legs close together, the hips bent a little so that they hang below the line of her body, the
        // knees softly bent and the toes pointed; one knee bends a little more, and they drift apart and
        // together. Trailed straight back they rose toward the chasing camera, which then saw them end on
        // as two stubs with the shoes at their ends; hanging, they show their length below the hem.
        const float drift = s.out * Wave(p, 1, 0.1f);
        w.Turn(Bone(s, "Thigh"), -26.0f + 4.0f * drift, 0, s.out * 1.0f);
        w.Turn(Bone(s, "Calf"), (s.out < 0 ? 18.0f : 10.0f) + 5.0f * Wave(p, 1, 0.3f + 0.25f * s.out));
        w.Turn(Bone(s, "Foot"), 34.0f);
    }

    // The air streams down her back from her head, so the hair lies along it, lifted just clear of it
    // (the raised head would otherwise press it into her back) and fluttering toward its tips. Lifted
    // further, its outside turns down, away from the camera chasing her from above, which then sees it
    // edge on, washed grey by the rim light.
    w.Turn("Bip001 Hair1", 10.0f + 4.0f * Wave(p, 1, 0.3f), 0, 3.0f * Wave(p, 1, 0.45f));
    w.Turn("Bip001 Hair2", 8.0f + 4.0f * Wave(p, 1, 0.45f) + 2.0f * flutter);
    w.Turn("Bip001 Hair3", 6.0f + 5.0f * Wave(p, 1, 0.6f) + 3.0f * flutter);
    // The air presses the skirt along her legs: the front panel lies on her thighs, the back one follows
    // them down and the sides wrap in, so that the chasing camera, which looks along her body from behind
    // and below her feet, sees the skirt's outside and her legs below it, not up into an open bell.
    w.Turn("Bip001 Skirt F", -18.0f + 3.0f * flutter);
    w.Turn("Bip001 Skirt B", -26.0f + 3.0f * flutter);
    w.Turn("Bip001 Skirt L", -18.0f, 0, 14.0f - 2.0f * flutter);
    w.Turn("Bip001 Skirt R", -18.0f, 0, -(14.0f - 2.0f * flutter));
}

}  // namespace

std::shared_ptr<AnimationClip> MakeGirlFly() {
    return SampleMotion("Fly", kFlyLength, kFlyKeys, FlyPose);
}

// ---- the graph ----

std::shared_ptr<const AnimationGraph> GirlAnimationGraph() {
    static const std::shared_ptr<const AnimationGraph> graph = [] {
        auto g = std::make_shared<AnimationGraph>();
        g->parameters = {{"Run", false}, {"Fly", false}};
        g->states = {{"Idle", MakeGirlIdle()}, {"Run", MakeGirlRun()}, {"Fly", MakeGirlFly()}};
        g->transitions = {
            {.from = "", .to = "Fly", .when = {{"Fly", true}}, .blend = 0.3f},
            {.from = "Fly", .to = "Run", .when = {{"Fly", false}, {"Run", true}}, .blend = 0.3f},
            {.from = "Fly", .to = "Idle", .when = {{"Fly", false}, {"Run", false}}, .blend = 0.35f},
            {.from = "Idle", .to = "Run", .when = {{"Run", true}}, .blend = 0.15f},
            {.from = "Run", .to = "Idle", .when = {{"Run", false}}, .blend = 0.2f},
        };
        return g;
    }();
    return graph;
}

}  // namespace content
