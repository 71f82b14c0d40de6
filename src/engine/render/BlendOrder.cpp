/*
 * Reorders blended draws so that like ones sit together for one call. `ScreenArea` gives the
 * rectangle a draw may touch, and `BlendGrouping::Order` uses it to decide whether a draw may move
 * back past later groups. A rectangle larger than needed can only prevent a merge.
 */
#include "engine/render/BlendOrder.h"

#include <limits>

namespace engine {

namespace {

constexpr float kNearW = 1e-4f;  // a corner this close to the eye's plane may land anywhere

bool Meet(Vec4 a, Vec4 b) {
    // Edges that only touch count as meeting.
    return a.x <= b.z && b.x <= a.z && a.y <= b.w && b.y <= a.w;
}

Vec4 Union(Vec4 a, Vec4 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w)};
}

constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

}  // namespace

Vec4 ScreenArea(const Bounds& box, const Mat4& viewProjection) {
    constexpr float kAll = std::numeric_limits<float>::max();
    Vec2 lo{kAll}, hi{-kAll};
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the corner: 5 takes max.x, min.y and max.z.
        const Vec3 corner{i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y,
                          i & 4 ? box.max.z : box.min.z};
        const Vec4 clip = viewProjection * Vec4(corner, 1.0f);
        // Dividing by a w near or below zero would fling the corner far off or mirror it.
        if (clip.w < kNearW) return {-kAll, -kAll, kAll, kAll};
        const Vec2 p = Vec2(clip) / clip.w;
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x, hi.y};
}

const std::vector<std::size_t>& BlendGrouping::Order(const std::vector<BlendedDraw>& draws,
                                                     std::size_t largestGroup, std::size_t reach) {
    // Each group is a list threaded through `next_`, so that the groups need no room of their own.
    groups_.clear();
    next_.assign(draws.size(), kNone);
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const BlendedDraw& d = draws[i];
        Group* join = nullptr;
        if (d.kind >= 0) {
            // With 60 groups and a reach of 48, groups 59 down to 12 are tried.
            const std::size_t stop = groups_.size() > reach ? groups_.size() - reach : 0;
            for (std::size_t g = groups_.size(); g-- > stop;) {
                Group& other = groups_[g];
                // A full group of the same kind cannot be joined and is then tested as an obstacle
                // like the rest.
                if (other.kind == d.kind && other.count < largestGroup) {
                    join = &other;
                    break;
                }
                // Drawn between the two: it must not share a pixel with this one, unless both add.
                if (Meet(other.area, d.area) && !(other.adds && d.adds)) break;
            }
        }
        if (join) {
            next_[join->last] = i;
            join->last = i;
            ++join->count;
            // The area covers every member, so one test against the group stands for all.
            join->area = Union(join->area, d.area);
            join->adds = join->adds && d.adds;
        } else {
            groups_.push_back({d.kind, d.area, d.adds, i, i, 1});
        }
    }
    // Kinds 1, 2, 1 come out as 0, 2, 1 when the third draw misses the second.
    order_.clear();
    for (const Group& g : groups_)
        for (std::size_t i = g.first; i != kNone; i = next_[i]) order_.push_back(i);
    return order_;
}

std::vector<std::size_t> GroupBlended(const std::vector<BlendedDraw>& draws, std::size_t largestGroup,
                                      std::size_t reach) {
    BlendGrouping grouping;
    // Returned by value, so the order is copied before `grouping` is destroyed.
    return grouping.Order(draws, largestGroup, reach);
}

}  // namespace engine
