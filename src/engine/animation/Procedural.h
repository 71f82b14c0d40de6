#pragma once
/// Skeletons and motions made in code rather than loaded: a rig described as a table of bones, the object
/// tree built from it, and the storybook girl's skeleton and motions (idle, run, fly) with the graph that
/// switches between them on the "Run" and "Fly" switches.
///
/// Every bone of the girl rests with no rotation, so a clip's rotations read as turns from the standing
/// pose: +x pitch swings a hanging limb backward, −x pitch forward; +z roll swings it toward +x. She faces
/// +z with her left side toward −x, her pivot at her feet, and stands about 1.45 high.

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationController.h"

namespace engine {

struct BoneSpec {
    std::string name;
    std::string parent;  // empty: directly under the figure's root
    Vec3 offset;         // rest position in the parent's space
};

/// A skeleton as rows, each bone after its parent.
struct RigSpec {
    std::vector<BoneSpec> bones;

    /// The bone's row. Throws an `Error` naming a bone that is not there.
    const BoneSpec& Bone(const std::string& name) const;
    /// The path from the figure's root to the bone ("Bip001/Bip001 Pelvis").
    std::string PathOf(const std::string& name) const;
    /// The bone's rest position in the figure root's space.
    Vec3 RestPosition(const std::string& name) const;
    int IndexOf(const std::string& name) const;  // −1 when absent
};

/// Creates the bone objects under `root`, posed at rest, and returns them in the rig's order.
std::vector<Object*> BuildBones(Object& root, const RigSpec& rig);

// ---- the storybook girl ----

/// Running speed the run cycle's stride is measured for, units per second.
inline constexpr float kGirlRunSpeed = 3.75f;
/// How far the girl's arms rest out from her sides, degrees (the rig's standing pose).
inline constexpr float kArmRest = 20.0f;

/// The girl's skeleton: the chain "Bip001" → Pelvis → Spine → Spine1 → Spine2 → Neck → Head, arms from
/// the clavicles, legs from the pelvis, a three-bone lock of hair down her back and four skirt panels.
const RigSpec& GirlRig();

std::shared_ptr<AnimationClip> MakeGirlIdle();  // breathing, a slow sway of weight, hair settling
std::shared_ptr<AnimationClip> MakeGirlRun();   // one stride at kGirlRunSpeed: arms, knees, hair, hem
std::shared_ptr<AnimationClip> MakeGirlFly();   // arms out, legs trailing, a gentle bob

/// Idle, Run and Fly on the switches "Run" and "Fly" (Fly wins), with short cross-fades. Built once and
/// shared.
std::shared_ptr<const AnimationGraph> GirlAnimationGraph();

}  // namespace engine
