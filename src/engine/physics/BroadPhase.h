#pragma once
/// A uniform grid over the ground plane (x and z) that answers "which boxes might touch this?".
///
/// Filled box by box and cleared as a whole; a box that no longer stands where it was filed is retired
/// (queries pass over it) until the next clear. Cells hash into a fixed table of buckets; boxes that would
/// cover too many cells (the cloud, long fences) sit in one list that every query sees. Results come back
/// in collider creation order, so nothing downstream depends on where a box fell in the table.

#include <cstdint>
#include <vector>

#include "engine/physics/Shapes.h"

namespace engine::physics {

class Collider;

class BroadPhase {
  public:
    BroadPhase();
    void Clear();
    /// Files a box; the number it returns names it to `Retire`.
    std::uint32_t Insert(Collider* collider, const Aabb& bounds);
    /// Queries no longer see the box filed as `index`.
    void Retire(std::uint32_t index);
    /// Every inserted collider whose bounds overlap `bounds`, in creation order, appended to `out`.
    void Query(const Aabb& bounds, std::vector<Collider*>& out);
    std::size_t size() const { return entries_.size(); }
    std::size_t retired() const { return retired_; }

  private:
    struct Entry {
        Collider* collider;
        Aabb bounds;
        std::uint32_t stamp;
        bool retired;
    };
    struct CellRange {
        int x0, z0, x1, z1;
        long long count() const { return (long long)(x1 - x0 + 1) * (z1 - z0 + 1); }
    };
    CellRange Cells(const Aabb& b) const;
    std::size_t Bucket(int x, int z) const;

    std::vector<Entry> entries_;
    std::vector<std::vector<std::uint32_t>> buckets_;
    std::vector<std::uint32_t> large_;
    std::vector<std::uint32_t> filled_;  // buckets that hold something, so Clear touches only them
    std::uint32_t queryStamp_ = 0;
    std::size_t retired_ = 0;
};

}  // namespace engine::physics
