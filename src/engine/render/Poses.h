#pragma once
/// The world poses of drawn things at the last two steps, and the pose in between for a frame.
///
/// The simulation steps at 30 a second and the screen may show 60 or more: `Capture` after every step
/// keeps the poses of the last two steps, and `At(id, alpha)` gives the pose `alpha` of the way from the
/// older to the newer one (positions and scales lerp, rotations take the shorter arc). A pose that jumped
/// further than `kSnapDistance` in one step, that grew from or shrank to scale 0, or whose object has
/// just appeared, snaps to the newer pose instead of sliding across the screen.

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace engine {

class Transform;
class World;

struct Pose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    /// The full world matrix as the scene computes it (which a parent's stretch may have sheared).
    Mat4 matrix{1.0f};

    static Pose Of(const Transform& t);
};

/// The pose `share` of the way from `from` to `to`. At 1 it is exactly `to`'s matrix, at 0 `from`'s.
Mat4 Interpolate(const Pose& from, const Pose& to, float share);

class PoseHistory {
  public:
    static constexpr float kSnapDistance = 4.0f;

    /// Starts a new step: what is not captured again before the next `BeginStep` is forgotten.
    void BeginStep();
    void Capture(ObjectId id, const Transform& t);
    /// A whole step's captures in one, for a step whose `Capture` calls would be those of the last step,
    /// with the same transforms in the same order: `world`'s table of versions tells which were written
    /// since, and only those are read. False, having done nothing, when no step has been captured yet.
    bool CaptureAgain(const World& world);
    /// The interpolated world matrix, or `current` for an object never captured.
    Mat4 At(ObjectId id, float alpha, const Mat4& current) const;
    bool Has(ObjectId id) const;

  private:
    // An entry not captured in the last step counts as absent, so nothing has to be swept out as objects
    // come and go. Entries lie in the order they were first captured, which is the order the renderer
    // captures in every step, so a step walks them front to back; what it reads of each is kept apart
    // from the poses, and the two poses of an entry take turns as the newer one: a step writes the pose it
    // takes and reads none (they are cold by then, a frame has been drawn in between).
    struct Entry {
        bool used = false;
        // Both poses are the same: the object stood still over the last step.
        bool still = false;
        bool snap = true;
        std::uint8_t latest = 0;  // which of the entry's two poses is the newer
        // What the jump test needs of the newer pose.
        bool latestFlat = false;
        std::uint32_t generation = 0;
        std::uint32_t index = 0;  // the object's slot
        std::uint64_t step = 0;
        // The transform's world version when the newer pose was taken: while it holds, so does the pose.
        std::uint64_t version = 0;
        Vec3 latestPosition{0};
    };
    struct PosePair {
        Pose pose[2];
    };
    /// One capture of the last step, in a dense list that a repeated step goes down: a transform that
    /// still holds the world version noted here has not been written, so its entry is not read either.
    struct Watched {
        const Transform* transform;
        std::uint64_t version;
        std::uint32_t slot;
        bool still;  // the entry's `still`, so that passing one at rest reads nothing else
    };
    static constexpr std::uint32_t kNoEntry = ~0u;
    const Entry* Current(ObjectId id) const;
    bool Current(const Entry& e) const { return e.used && e.step >= floor_; }
    /// Takes the pose of `t` into an entry; `continuing` when the entry was captured in the step before.
    void Take(Entry& e, PosePair& p, const Transform& t, bool continuing, std::uint64_t version);
    /// Drops the entries that were not captured in the step just ended, once they are most of them.
    void Compact();
    std::vector<std::uint32_t> entryOf_;  // by object slot: its entry, or kNoEntry
    std::vector<Entry> entries_;
    std::vector<PosePair> poses_;   // beside `entries_`
    std::vector<Watched> watched_;  // the captures of the last step begun, in their order
    std::size_t capturedThisStep_ = 0;
    std::uint64_t step_ = 0;
    // An entry taken at `floor_` or later was captured in the latest step: a repeated step captures every
    // entry of the step it repeats, but writes only those that moved. `previousFloor_` is that of the step
    // before.
    std::uint64_t floor_ = 0;
    std::uint64_t previousFloor_ = 0;
};

}  // namespace engine
