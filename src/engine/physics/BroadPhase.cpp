/*
 * Files boxes by the x-z cells they cover and gathers the candidates for a query from those cells
 * plus the list of large boxes. Buckets and lists hold positions in `entries_`, so an index from
 * `Insert` is good only until `Clear`. `Query` marks entries as it goes, so queries on one
 * instance must not overlap in time.
 */
#include "engine/physics/BroadPhase.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Colliders.h"

namespace engine::physics {

namespace {
// Cells a little larger than a figure's stride over a few steps and than an ice cube.
constexpr float kCellSize = 8.0f;
constexpr std::size_t kBucketCount = 4096;
// A box over more cells than this is cheaper to test with every query than to file cell by cell.
constexpr long long kMaxCellsPerBox = 64;
// Beyond this the coordinates are not worth gridding (and would overflow the cell index).
constexpr float kGridReach = 1.0e6f;

// Rounds down, not toward zero: -3 falls in cell -1 and 3 in cell 0. The clamp limits cells to
// ±125000.
int CellOf(float v) {
    return static_cast<int>(std::floor(std::clamp(v, -kGridReach, kGridReach) / kCellSize));
}
}  // namespace

BroadPhase::BroadPhase() : buckets_(kBucketCount) {}

void BroadPhase::Clear() {
    entries_.clear();
    retired_ = 0;
    large_.clear();
    for (std::uint32_t b : filled_) buckets_[b].clear();
    filled_.clear();
}

// Height is left out here; the overlap test in `Query` settles it.
BroadPhase::CellRange BroadPhase::Cells(const Aabb& b) const {
    return {CellOf(b.min.x), CellOf(b.min.z), CellOf(b.max.x), CellOf(b.max.z)};
}

// Different cells may share a bucket, which only adds candidates. The unsigned casts let negative
// cells wrap predictably.
std::size_t BroadPhase::Bucket(int x, int z) const {
    const auto h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(z) * 19349663u;
    return h % kBucketCount;
}

std::uint32_t BroadPhase::Insert(Collider* collider, const Aabb& bounds) {
    const auto index = static_cast<std::uint32_t>(entries_.size());
    entries_.push_back({collider, bounds, 0, false});
    const CellRange r = Cells(bounds);
    // 8 by 8 cells still go in the grid; 9 by 8 make the box large.
    if (r.count() > kMaxCellsPerBox) {
        large_.push_back(index);
        return index;
    }
    for (int x = r.x0; x <= r.x1; ++x)
        for (int z = r.z0; z <= r.z1; ++z) {
            const std::size_t b = Bucket(x, z);
            if (buckets_[b].empty()) filled_.push_back(static_cast<std::uint32_t>(b));
            buckets_[b].push_back(index);
        }
    return index;
}

// The index stays in its buckets; the flag makes queries skip it, and a second call does not count
// twice.
void BroadPhase::Retire(std::uint32_t index) {
    Entry& e = entries_[index];
    if (e.retired) return;
    e.retired = true;
    ++retired_;
}

void BroadPhase::Query(const Aabb& bounds, std::vector<Collider*>& out) {
    ++queryStamp_;
    // New entries carry stamp 0, so after the counter wraps, 0 would make them look already
    // visited.
    if (queryStamp_ == 0) {
        for (auto& e : entries_) e.stamp = 0;
        queryStamp_ = 1;
    }
    const std::size_t first = out.size();
    auto consider = [&](std::uint32_t index) {
        Entry& e = entries_[index];
        // Stamped before the overlap test, so a box found through several cells is tested and
        // reported once.
        if (e.stamp == queryStamp_ || e.retired) return;
        e.stamp = queryStamp_;
        if (e.bounds.Overlaps(bounds)) out.push_back(e.collider);
    };
    for (std::uint32_t i : large_) consider(i);
    const CellRange r = Cells(bounds);
    // For a wide query one pass over the entries replaces the cell walk; large boxes are already
    // stamped.
    if (r.count() > kMaxCellsPerBox) {
        for (std::uint32_t i = 0; i < entries_.size(); ++i) consider(i);
    } else {
        for (int x = r.x0; x <= r.x1; ++x)
            for (int z = r.z0; z <= r.z1; ++z)
                for (std::uint32_t i : buckets_[Bucket(x, z)]) consider(i);
    }
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
              [](const Collider* a, const Collider* b) { return a->serial() < b->serial(); });
}

}  // namespace engine::physics
