#pragma once
/// Keyframed motion of a skeleton: one track per bone, each holding keys for the bone's local rotation
/// and, when it moves or stretches, its local position and scale.
///
/// A bone is named by its path below the animated root ("Bip001/Bip001 Pelvis"), so one clip serves every
/// figure built on the same rig, clones included. Keys hold absolute local values, not offsets from rest.
/// Between keys positions and scales move linearly and rotations by a normalised lerp on the shorter arc.
/// A looping clip runs from its last key back into its first at `length`, so a cycle closes without a
/// duplicated key; a clip that does not loop holds its end values.

#include <cstdint>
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

/// A clip whose channels all have their keys at the same times, laid out frame by frame: sampling every
/// track at one time then finds the two frames around it once and reads them as two short runs, where the
/// tracks kept one by one scatter a step's reads over the whole clip (a search through each channel's keys
/// and a record per track). The values are exactly those `AnimationClip::Sample` gives, track by track.
class ClipFrames {
  public:
    ClipFrames() = default;
    /// Leaves `usable()` false when the clip's channels do not all share one list of key times.
    explicit ClipFrames(const AnimationClip& clip);

    bool usable() const { return !times_.empty(); }

    /// As `clip.Sample(clip.tracks[k], time, pose[trackBone[k]])` for every track in order; `clip` is the one
    /// the frames were made from (its length and looping are read from it).
    void Sample(const AnimationClip& clip, float time, const std::vector<int>& trackBone,
                std::vector<LocalPose>& pose) const;

  private:
    enum class Part : std::uint8_t { Rotation, Position, Scale };
    struct Channel {
        std::uint16_t track;
        Part part;
        std::uint16_t column;  // among the frame's rotations, or among its positions and scales
    };

    std::vector<float> times_;
    std::vector<Channel> channels_;  // in track order, and within a track as `Sample` writes them
    std::size_t rotationsPerFrame_ = 0;
    std::size_t vectorsPerFrame_ = 0;
    std::vector<Quat> rotations_;  // frame after frame
    std::vector<Vec3> vectors_;
};

}  // namespace engine
