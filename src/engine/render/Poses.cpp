#include "engine/render/Poses.h"

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

bool HasZero(Vec3 s) {
    return s.x == 0.0f || s.y == 0.0f || s.z == 0.0f;
}

// What the plain position-rotation-scale product misses of the true matrix (shear from a parent that is
// stretched and turned). Identity in the common case; taken from the newer pose.
Mat4 Residual(const Pose& p) {
    const Mat4 plain = ComposeTrs(p.position, p.rotation, p.scale);
    bool same = true;
    for (int c = 0; c < 4 && same; ++c)
        for (int r = 0; r < 4 && same; ++r) same = std::abs(plain[c][r] - p.matrix[c][r]) < 1e-5f;
    if (same || HasZero(p.scale)) return Mat4(1.0f);
    return glm::inverse(plain) * p.matrix;
}

}  // namespace

Pose Pose::Of(const Transform& t) {
    return {t.position(), t.rotation(), t.lossyScale(), t.worldMatrix()};
}

Mat4 Interpolate(const Pose& from, const Pose& to, float share) {
    if (share >= 1.0f || from.matrix == to.matrix) return to.matrix;
    if (share <= 0.0f) return from.matrix;
    const Mat4 between =
        ComposeTrs(glm::mix(from.position, to.position, share), Nlerp(from.rotation, to.rotation, share),
                   glm::mix(from.scale, to.scale, share));
    return between * Residual(to);
}

void PoseHistory::BeginStep() {
    // What is not seen in this step was hidden or destroyed: it is then no longer current, and snaps
    // when it comes back.
    Compact();
    capturedThisStep_ = 0;
    watched_.clear();
    previousFloor_ = floor_;
    floor_ = ++step_;
}

bool PoseHistory::CaptureAgain(const World& world) {
    if (step_ == 0) return false;
    previousFloor_ = floor_;
    ++step_;
    for (Watched& w : watched_) {
        if (world.StillSince(w.slot, w.version)) {
            // Still: the entry counts as captured without a write, unless it moved in the step before.
            if (!w.still) {
                const std::uint32_t place = entryOf_[w.slot];
                Entry& e = entries_[place];
                PosePair& p = poses_[place];
                p.pose[1 - e.latest] = p.pose[e.latest];
                e.snap = false;
                e.still = w.still = true;
            }
            continue;
        }
        const std::uint32_t place = entryOf_[w.slot];
        const std::uint64_t version = w.transform->worldVersion();
        Take(entries_[place], poses_[place], *w.transform, true, version);
        w.version = version;
        w.still = false;
    }
    return true;
}

void PoseHistory::Compact() {
    constexpr std::size_t kFewest = 64;
    if (entries_.size() < kFewest || capturedThisStep_ * 2 > entries_.size()) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (Current(e)) {
            entryOf_[e.index] = static_cast<std::uint32_t>(kept);
            if (kept != i) {
                entries_[kept] = e;
                poses_[kept] = poses_[i];
            }
            ++kept;
        } else {
            entryOf_[e.index] = kNoEntry;
        }
    }
    entries_.resize(kept);
    poses_.resize(kept);
}

void PoseHistory::Capture(ObjectId id, const Transform& t) {
    if (id.index >= entryOf_.size()) entryOf_.resize(std::size_t(id.index) + 1, kNoEntry);
    std::uint32_t& place = entryOf_[id.index];
    if (place == kNoEntry) {
        place = static_cast<std::uint32_t>(entries_.size());
        entries_.emplace_back();
        poses_.emplace_back();
        entries_.back().index = id.index;
    }
    Entry& e = entries_[place];
    const bool same = e.used && e.generation == id.generation;
    if (same && e.step == step_) return;  // captured already this step
    ++capturedThisStep_;
    const bool continuing = same && e.step >= previousFloor_;
    const std::uint64_t version = t.worldVersion();
    PosePair& p = poses_[place];
    if (continuing && version == e.version) {
        // Most drawn things stand still: the pose is the one already held, and reading it again from the
        // scene would only walk memory the frame has pushed out of the caches.
        if (!e.still) {
            p.pose[1 - e.latest] = p.pose[e.latest];
            e.snap = false;
            e.still = true;
        }
        e.step = step_;
    } else {
        Take(e, p, t, continuing, version);
        e.generation = id.generation;
    }
    watched_.push_back({&t, version, id.index, e.still});
}

void PoseHistory::Take(Entry& e, PosePair& p, const Transform& t, bool continuing, std::uint64_t version) {
    const Pose now = Pose::Of(t);
    const bool flat = HasZero(now.scale);
    const float snap2 = kSnapDistance * kSnapDistance;
    e.snap = !continuing || SquareDistance(e.latestPosition, now.position) > snap2 || e.latestFlat != flat;
    // Going on from the last step, the newer pose becomes the older; anything else snaps, and the older
    // pose is not read until the next step has made this one the older.
    if (continuing) e.latest = 1 - e.latest;
    p.pose[e.latest] = now;
    e.still = false;
    e.latestPosition = now.position;
    e.latestFlat = flat;
    e.used = true;
    e.step = step_;
    e.version = version;
}

const PoseHistory::Entry* PoseHistory::Current(ObjectId id) const {
    if (id.index >= entryOf_.size() || entryOf_[id.index] == kNoEntry) return nullptr;
    const Entry& e = entries_[entryOf_[id.index]];
    return e.generation == id.generation && Current(e) ? &e : nullptr;
}

Mat4 PoseHistory::At(ObjectId id, float alpha, const Mat4& current) const {
    const Entry* e = Current(id);
    if (!e) return current;
    const PosePair& p = poses_[entryOf_[id.index]];
    const Pose& latest = p.pose[e->latest];
    return e->snap ? latest.matrix : Interpolate(p.pose[1 - e->latest], latest, alpha);
}

bool PoseHistory::Has(ObjectId id) const {
    return Current(id) != nullptr;
}

}  // namespace engine
