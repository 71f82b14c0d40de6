#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// The two keys around `t` and how far `t` lies from the first toward the second.
struct Segment {
    std::size_t from;
    std::size_t to;
    float share;
};

template <class Key>
Segment FindSegment(const std::vector<Key>& keys, float t, float length, bool loop) {
    const std::size_t last = keys.size() - 1;
    if (t <= keys.front().time) {
        if (!loop || last == 0) return {0, 0, 0.0f};
        // Before the first key of a loop: still on the way from the last key round to the first.
        const float gap = keys.front().time + (length - keys[last].time);
        return {last, 0, gap > 0.0f ? (t + length - keys[last].time) / gap : 1.0f};
    }
    if (t >= keys[last].time) {
        if (!loop || last == 0) return {last, last, 0.0f};
        const float gap = keys.front().time + (length - keys[last].time);
        return {last, 0, gap > 0.0f ? (t - keys[last].time) / gap : 1.0f};
    }
    auto after =
        std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
    const std::size_t to = static_cast<std::size_t>(after - keys.begin());
    const std::size_t from = to - 1;
    const float gap = keys[to].time - keys[from].time;
    return {from, to, gap > 0.0f ? (t - keys[from].time) / gap : 1.0f};
}

template <class Key, class Value>
void InsertKey(std::vector<Key>& keys, float time, Value value) {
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

float AnimationClip::LocalTime(float time) const {
    if (length <= 0.0f) return 0.0f;
    if (!loop) return glm::clamp(time, 0.0f, length);
    float t = std::fmod(time, length);
    if (t < 0.0f) t += length;
    return t >= length ? 0.0f : t;  // fmod of a value a rounding error below a multiple of length
}

void AnimationClip::Sample(const BoneTrack& track, float time, LocalPose& pose) const {
    const float t = LocalTime(time);
    if (!track.rotation.empty()) pose.rotation = SampleRotation(track.rotation, t);
    if (!track.position.empty()) pose.position = SampleVector(track.position, t);
    if (!track.scale.empty()) pose.scale = SampleVector(track.scale, t);
}

Quat AnimationClip::SampleRotation(const std::vector<RotationKey>& keys, float t) const {
    const Segment s = FindSegment(keys, t, length, loop);
    if (s.from == s.to) return keys[s.from].value;
    return Nlerp(keys[s.from].value, keys[s.to].value, s.share);
}

Vec3 AnimationClip::SampleVector(const std::vector<VectorKey>& keys, float t) const {
    const Segment s = FindSegment(keys, t, length, loop);
    if (s.from == s.to) return keys[s.from].value;
    return glm::mix(keys[s.from].value, keys[s.to].value, glm::clamp(s.share, 0.0f, 1.0f));
}

}  // namespace engine
