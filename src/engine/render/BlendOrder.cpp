#include "engine/render/BlendOrder.h"

#include <limits>

namespace engine {

namespace {

constexpr float kNearW = 1e-4f;  // a corner this close to the eye's plane may land anywhere

bool Meet(Vec4 a, Vec4 b) {
    return a.x <= b.z && b.x <= a.z && a.y <= b.w && b.y <= a.w;
}

Vec4 Union(Vec4 a, Vec4 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w)};
}

struct Group {
    int kind;
    Vec4 area;
    bool adds;
    std::vector<std::size_t> members;
};

}  // namespace

Vec4 ScreenArea(const Bounds& box, const Mat4& viewProjection) {
    constexpr float kAll = std::numeric_limits<float>::max();
    Vec2 lo{kAll}, hi{-kAll};
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner{i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y,
                          i & 4 ? box.max.z : box.min.z};
        const Vec4 clip = viewProjection * Vec4(corner, 1.0f);
        if (clip.w < kNearW) return {-kAll, -kAll, kAll, kAll};
        const Vec2 p = Vec2(clip) / clip.w;
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x, hi.y};
}

std::vector<std::size_t> GroupBlended(const std::vector<BlendedDraw>& draws, std::size_t largestGroup,
                                      std::size_t reach) {
    std::vector<Group> groups;
    groups.reserve(draws.size());
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const BlendedDraw& d = draws[i];
        Group* join = nullptr;
        if (d.kind >= 0) {
            const std::size_t stop = groups.size() > reach ? groups.size() - reach : 0;
            for (std::size_t g = groups.size(); g-- > stop;) {
                Group& other = groups[g];
                if (other.kind == d.kind && other.members.size() < largestGroup) {
                    join = &other;
                    break;
                }
                // Drawn between the two: it must not share a pixel with this one, unless both add.
                if (Meet(other.area, d.area) && !(other.adds && d.adds)) break;
            }
        }
        if (join) {
            join->members.push_back(i);
            join->area = Union(join->area, d.area);
            join->adds = join->adds && d.adds;
        } else {
            groups.push_back({d.kind, d.area, d.adds, {i}});
        }
    }
    std::vector<std::size_t> order;
    order.reserve(draws.size());
    for (const Group& g : groups) order.insert(order.end(), g.members.begin(), g.members.end());
    return order;
}

}  // namespace engine
