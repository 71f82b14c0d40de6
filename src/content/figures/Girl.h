#pragma once
/// The storybook girl's skeleton and motions (idle, run, fly), and the graph that switches between them on
/// the "Run" and "Fly" switches.
///
/// Every bone rests with no rotation, so a clip's rotations read as turns from the standing pose: +x pitch
/// swings a hanging limb backward, −x pitch forward; +z roll swings it toward +x. She faces +z with her left
/// side toward −x, her pivot at her feet, and stands about 1.45 high.

#include <memory>

#include "engine/animation/AnimationController.h"
#include "engine/animation/Rig.h"

namespace content {

using engine::AnimationClip;
using engine::AnimationGraph;
using engine::RigSpec;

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

}  // namespace content
