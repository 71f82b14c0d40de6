#pragma once
/// Keyframed motion of a skeleton: one track per bone, each holding keys for the bone's local rotation
/// and, when it moves or stretches, its local position and scale.
///
/// A bone is named by its path below the animated root ("Bip001/Bip001 Pelvis"), so one clip serves every
/// figure built on the same rig, clones included. Keys hold absolute local values, not offsets from rest.
/// Between keys positions and scales move linearly and rotations by a normalised lerp on the shorter arc.
/// A looping clip runs from its last key back into its first at `length`, so a cycle closes without a
/// duplicated key; a clip that does not loop holds its end values.

#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// A bone's parent-relative pose.
struct LocalPose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
};

/// `from` toward `to` by `share` in [0, 1]: linear for position and scale, shorter-arc nlerp for rotation.
LocalPose Blend(const LocalPose& from, const LocalPose& to, float share);

struct RotationKey {
    float time;
    Quat value;
};

struct VectorKey {
    float time;
    Vec3 value;
};

struct BoneTrack {
    std::string path;
    // Keys in time order; an empty channel leaves that part of the bone's pose alone.
    std::vector<RotationKey> rotation;
    std::vector<VectorKey> position;
    std::vector<VectorKey> scale;
};

class AnimationClip {
  public:
    AnimationClip() = default;
    AnimationClip(std::string name, float length, bool loop)
        : name(std::move(name)), length(length), loop(loop) {}

    std::string name;
    float length = 1.0f;
    bool loop = true;
    std::vector<BoneTrack> tracks;

    /// The track for `path`, added when the clip has none yet.
    BoneTrack& Track(const std::string& path);

    // Keys are inserted in time order; a key at a time already present replaces it.
    void AddRotation(const std::string& path, float time, Quat value);
    void AddPosition(const std::string& path, float time, Vec3 value);

    /// Where `time` falls in the clip: wrapped into [0, length) when looping, else held within [0, length].
    float LocalTime(float time) const;

    /// Writes the channels that `track` has keys for into `pose`, at clip time `time` (any value; it is
    /// wrapped or held as `LocalTime` says).
    void Sample(const BoneTrack& track, float time, LocalPose& pose) const;

  private:
    Quat SampleRotation(const std::vector<RotationKey>& keys, float t) const;
    Vec3 SampleVector(const std::vector<VectorKey>& keys, float t) const;
};

}  // namespace engine
