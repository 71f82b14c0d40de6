/*
 * Keeps keyed bone motion and turns a time into poses, by two routes. Keys added through
 * AddRotation and AddPosition stay sorted by time within their channel, and the binary search
 * behind both routes depends on that order. AnimationClip::Sample brings the time into the clip
 * and then searches anew for each channel of one track that has keys. ClipFrames copies a clip
 * whose channels share the same key times into flat arrays, frame after frame, so that one search
 * serves the whole pose. That copy is taken at construction, so keys added to the clip later do
 * not reach it.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// The two keys around `t` and how far `t` lies from the first toward the second.
struct Segment {
    // Equal indices mean the pose is held on one key and the share is ignored. On the way round a
    // loop `from` is the last key and `to` is key 0, so `from` can be the larger.
    std::size_t from;
    std::size_t to;
    float share;
};

/// The segment around `t` among `count` key times in order, read through `timeAt(i)`.
template <class TimeAt>
Segment FindSegment(std::size_t count, const TimeAt& timeAt, float t, float length, bool loop) {
    // There must be at least one key: with a count of 0 this unsigned subtraction wraps round.
    const std::size_t last = count - 1;
    const float first = timeAt(0);
    if (t <= first) {
        if (!loop || last == 0) return {0, 0, 0.0f};
        // Before the first key of a loop: still on the way from the last key round to the first.
        const float gap = first + (length - timeAt(last));
        // With length 1 and keys at 0.2 and 0.8 the gap is 0.4, so t = 0.1 lies (0.1 + 1 - 0.8) /
        // 0.4 = 0.75 of the way to key 0. Keys at 0 and at the full length leave no gap, and key 0
        // is taken.
        return {last, 0, gap > 0.0f ? (t + length - timeAt(last)) / gap : 1.0f};
    }
    if (t >= timeAt(last)) {
        if (!loop || last == 0) return {last, last, 0.0f};
        const float gap = first + (length - timeAt(last));
        // In the same loop t = 0.9 gives 0.1 / 0.4 = 0.25, so the motion runs on evenly across the
        // seam.
        return {last, 0, gap > 0.0f ? (t - timeAt(last)) / gap : 1.0f};
    }
    // The first key later than t: past key 0 and no later than the last, by the tests above.
    std::size_t lo = 1, hi = last;
    // The answer stays within lo..hi. For keys at 0, 0.5 and 1, t = 0.5 ends at lo = 2: a time
    // exactly on a key starts the segment that leaves it, with share 0.
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (t < timeAt(mid))
            hi = mid;
        else
            lo = mid + 1;
    }
    const std::size_t from = lo - 1;
    const float gap = timeAt(lo) - timeAt(from);
    return {from, lo, gap > 0.0f ? (t - timeAt(from)) / gap : 1.0f};
}

template <class Key>
Segment FindSegment(const std::vector<Key>& keys, float t, float length, bool loop) {
    return FindSegment(
        keys.size(), [&keys](std::size_t i) { return keys[i].time; }, t, length, loop);
}

Quat Between(Quat from, Quat to, const Segment& s) {
    return s.from == s.to ? from : Nlerp(from, to, s.share);
}

Vec3 Between(Vec3 from, Vec3 to, const Segment& s) {
    return s.from == s.to ? from : glm::mix(from, to, glm::clamp(s.share, 0.0f, 1.0f));
}

template <class Key, class Value>
void InsertKey(std::vector<Key>& keys, float time, Value value) {
    // Finds the first key not earlier than `time`, which is also where a new key keeps the order.
    // A key at exactly this time has its value replaced, so adding twice leaves no duplicate.
    auto at =
        std::lower_bound(keys.begin(), keys.end(), time, [](const Key& k, float v) { return k.time < v; });
    if (at != keys.end() && at->time == time) {
        at->value = value;
    } else {
        keys.insert(at, Key{time, value});
    }
}

}  // namespace

LocalPose Blend(const LocalPose& from, const LocalPose& to, float share) {
    share = glm::clamp(share, 0.0f, 1.0f);
    return {glm::mix(from.position, to.position, share), Nlerp(from.rotation, to.rotation, share),
            glm::mix(from.scale, to.scale, share)};
}

// Finds the track by a linear search and adds an empty one for an unknown path, so merely asking
// for a path can grow the clip.
BoneTrack& AnimationClip::Track(const std::string& path) {
    for (BoneTrack& t : tracks)
        if (t.path == path) return t;
    tracks.push_back(BoneTrack{path, {}, {}, {}});
    return tracks.back();
}

void AnimationClip::AddRotation(const std::string& path, float time, Quat value) {
    InsertKey(Track(path).rotation, time, glm::normalize(value));
}

void AnimationClip::AddPosition(const std::string& path, float time, Vec3 value) {
    InsertKey(Track(path).position, time, value);
}

// Brings any time into the clip: a loop wraps it into 0 up to but not including length, other
// clips hold their ends. A clip without length has the single time 0, which also keeps fmod from
// dividing by zero.
float AnimationClip::LocalTime(float time) const {
    if (length <= 0.0f) return 0.0f;
    if (!loop) return glm::clamp(time, 0.0f, length);
    float t = std::fmod(time, length);
    // fmod keeps the sign of the time: for length 1, -0.25 stays -0.25 and becomes 0.75 here.
    if (t < 0.0f) t += length;
    return t >= length ? 0.0f : t;  // fmod of a value a rounding error below a multiple of length
}

// A channel without keys leaves its part of `pose` as it was, so the caller fills in the rest pose
// beforehand.
void AnimationClip::Sample(const BoneTrack& track, float time, LocalPose& pose) const {
    const float t = LocalTime(time);
    if (!track.rotation.empty()) pose.rotation = SampleRotation(track.rotation, t);
    if (!track.position.empty()) pose.position = SampleVector(track.position, t);
    if (!track.scale.empty()) pose.scale = SampleVector(track.scale, t);
}

Quat AnimationClip::SampleRotation(const std::vector<RotationKey>& keys, float t) const {
    const Segment s = FindSegment(keys, t, length, loop);
    return Between(keys[s.from].value, keys[s.to].value, s);
}

Vec3 AnimationClip::SampleVector(const std::vector<VectorKey>& keys, float t) const {
    const Segment s = FindSegment(keys, t, length, loop);
    return Between(keys[s.from].value, keys[s.to].value, s);
}

// ---- frames ----

namespace {

template <class Key>
bool SameTimes(const std::vector<Key>& keys, const std::vector<float>& times) {
    if (keys.size() != times.size()) return false;
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i].time != times[i]) return false;
    return true;
}

}  // namespace

ClipFrames::ClipFrames(const AnimationClip& clip) {
    std::vector<float> times;
    // The first channel with keys sets the times, and the others must match them exactly. Empty
    // channels agree with anything, as they take no column.
    auto agree = [&times](const auto& keys) {
        if (keys.empty()) return true;
        if (times.empty())
            for (const auto& k : keys) times.push_back(k.time);
        return SameTimes(keys, times);
    };
    for (const BoneTrack& track : clip.tracks)
        if (!agree(track.rotation) || !agree(track.position) || !agree(track.scale)) return;
    if (times.empty() || clip.tracks.size() > UINT16_MAX) return;

    std::vector<Channel> channels;
    for (std::size_t k = 0; k < clip.tracks.size(); ++k) {
        const BoneTrack& track = clip.tracks[k];
        const auto t = static_cast<std::uint16_t>(k);
        if (!track.rotation.empty())
            channels.push_back({t, Part::Rotation, static_cast<std::uint16_t>(rotationsPerFrame_++)});
        if (!track.position.empty())
            channels.push_back({t, Part::Position, static_cast<std::uint16_t>(vectorsPerFrame_++)});
        if (!track.scale.empty())
            channels.push_back({t, Part::Scale, static_cast<std::uint16_t>(vectorsPerFrame_++)});
    }
    // The track limit alone does not bound the vector columns, since position and scale take one
    // each: 40000 tracks with both need 80000.
    if (rotationsPerFrame_ > UINT16_MAX || vectorsPerFrame_ > UINT16_MAX) return;
    rotations_.reserve(times.size() * rotationsPerFrame_);
    vectors_.reserve(times.size() * vectorsPerFrame_);
    // Values are pushed in the order the columns were numbered, so column c of frame f lies at f *
    // columns per frame + c; with 3 rotations per frame, column 1 of frame 2 is at index 7.
    for (std::size_t f = 0; f < times.size(); ++f) {
        for (const Channel& c : channels) {
            const BoneTrack& track = clip.tracks[c.track];
            if (c.part == Part::Rotation)
                rotations_.push_back(track.rotation[f].value);
            else
                vectors_.push_back(c.part == Part::Position ? track.position[f].value : track.scale[f].value);
        }
    }
    // Filled in last, so every early return above leaves the channels and times empty.
    channels_ = std::move(channels);
    times_ = std::move(times);
}

// Needs frames that were filled, the clip they were made from, and a valid index into `pose` in
// `trackBone` for each track with keys; none of this is checked here.
void ClipFrames::Sample(const AnimationClip& clip, float time, const std::vector<int>& trackBone,
                        std::vector<LocalPose>& pose) const {
    const float t = clip.LocalTime(time);
    const Segment s = FindSegment(
        times_.size(), [this](std::size_t i) { return times_[i]; }, t, clip.length, clip.loop);
    const Quat* rotationsFrom = rotations_.data() + s.from * rotationsPerFrame_;
    const Quat* rotationsTo = rotations_.data() + s.to * rotationsPerFrame_;
    const Vec3* vectorsFrom = vectors_.data() + s.from * vectorsPerFrame_;
    const Vec3* vectorsTo = vectors_.data() + s.to * vectorsPerFrame_;
    for (const Channel& c : channels_) {
        LocalPose& target = pose[static_cast<std::size_t>(trackBone[c.track])];
        switch (c.part) {
            case Part::Rotation:
                target.rotation = Between(rotationsFrom[c.column], rotationsTo[c.column], s);
                break;
            case Part::Position:
                target.position = Between(vectorsFrom[c.column], vectorsTo[c.column], s);
                break;
            case Part::Scale:
                target.scale = Between(vectorsFrom[c.column], vectorsTo[c.column], s);
                break;
        }
    }
}

}  // namespace engine
