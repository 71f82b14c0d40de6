#include "content/hub/MirrorShapes.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Shapes.h"

namespace content::hub {

using namespace engine;

namespace {

constexpr float kTwoPi = 2.0f * kPi;

/// The length along the path up to each point.
std::vector<float> Arc(const Outline& path, bool closed) {
    std::vector<float> at(path.size() + 1, 0.0f);
    for (std::size_t i = 1; i <= path.size(); ++i) {
        if (i == path.size() && !closed) break;
        at[i] = at[i - 1] + glm::length(path[i % path.size()] - path[i - 1]);
    }
    return at;
}

/// The lighter pieces for the small pictures (the water's, the mirrors'): outlines of about this many
/// points, tubes and beads of this many sides at least.
constexpr std::size_t kCoarsePoints = 32;
constexpr int kCoarseSides = 5;

/// Every few points of an outline, keeping an open one's two ends.
Outline Thinned(const Outline& path, bool closed) {
    const std::size_t step = std::max<std::size_t>(1, (path.size() + kCoarsePoints / 2) / kCoarsePoints);
    Outline o;
    for (std::size_t i = 0; i < path.size(); i += step) o.push_back(path[i]);
    if (!closed && o.back() != path.back()) o.push_back(path.back());
    return o;
}

std::shared_ptr<Mesh> TubeMesh(const Outline& path, float radius, bool closed, int sides);

}  // namespace

Outline Ellipse(Vec2 radii, int points) {
    Outline o;
    for (int i = 0; i < points; ++i) {
        const float a = kTwoPi * float(i) / float(points);
        o.push_back({radii.x * std::cos(a), radii.y * std::sin(a)});
    }
    return o;
}

Outline Drop(float width, float height, int points) {
    // x = −sin t · sin(t/2) narrows to a point at t = 0 (the top) and rounds out below; the minus sign
    // runs it counter-clockwise. Its widest half-width is about 0.77, so it is scaled to `width`.
    Outline o;
    for (int i = 0; i < points; ++i) {
        const float t = kTwoPi * float(i) / float(points);
        o.push_back({-std::sin(t) * std::sin(t * 0.5f) * width / 1.54f, std::cos(t) * height * 0.5f});
    }
    return o;
}

Outline RoundedRect(Vec2 size, float cornerRadius, int cornerPoints) {
    const Vec2 inner = size * 0.5f - Vec2(cornerRadius);
    const Vec2 centers[4] = {
        {inner.x, inner.y}, {-inner.x, inner.y}, {-inner.x, -inner.y}, {inner.x, -inner.y}};
    Outline o;
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= cornerPoints; ++i) {
            const float a = kPi * 0.5f * (float(c) + float(i) / float(cornerPoints));
            o.push_back(centers[c] + cornerRadius * Vec2(std::cos(a), std::sin(a)));
        }
    return o;
}

Outline SpeechBubble(Vec2 radii, Vec2 tip, int points) {
    // The oval, with the stretch between two angles below-left replaced by the tail.
    constexpr float kTailFrom = 222.0f * kDegToRad, kTailTo = 250.0f * kDegToRad;
    Outline o;
    bool tailDone = false;
    for (int i = 0; i < points; ++i) {
        const float a = kTwoPi * float(i) / float(points);
        if (a > kTailFrom && a < kTailTo) {
            if (!tailDone) o.push_back(tip);
            tailDone = true;
            continue;
        }
        o.push_back({radii.x * std::cos(a), radii.y * std::sin(a)});
    }
    return o;
}

Outline Wing(float span, float height, int feathers) {
    Outline o;
    // Leading edge: from the root's top, rising in a curve to the tip.
    constexpr int kEdgePoints = 24;
    const Vec2 root{0.0f, height * 0.2f};
    const Vec2 tip{span, height * 0.62f};
    for (int i = 0; i <= kEdgePoints; ++i) {
        const float t = float(i) / float(kEdgePoints);
        const float x = root.x + (tip.x - root.x) * t;
        const float lift = std::sin(t * kPi * 0.85f) * height * 0.42f;
        o.push_back({x, root.y + (tip.y - root.y) * t * t + lift * (1.0f - t * 0.3f)});
    }
    // Trailing edge: feather tips from the wing tip back to the root, longer toward the middle.
    constexpr int kFeatherPoints = 6;
    for (int f = 0; f < feathers; ++f) {
        for (int i = 1; i <= kFeatherPoints; ++i) {
            const float t = (float(f) + float(i) / float(kFeatherPoints)) / float(feathers);  // 0 tip, 1 root
            const float x = span * (1.0f - t);
            const float base = tip.y - (tip.y + height * 0.38f) * std::sqrt(std::sin(t * kPi * 0.5f));
            const float scallop = std::sin(float(i) / float(kFeatherPoints) * kPi) * height * 0.09f;
            o.push_back({x, std::min(base + height * 0.45f * t * t, root.y) - scallop * (1.0f - t * 0.5f)});
        }
    }
    // Counter-clockwise: the leading edge runs root to tip along the top, so the order is reversed.
    std::reverse(o.begin(), o.end());
    return o;
}

Outline MirroredX(const Outline& o) {
    Outline m(o.rbegin(), o.rend());
    for (Vec2& p : m) p.x = -p.x;
    return m;
}

Outline Spiral(float innerRadius, float outerRadius, float turns, int points) {
    Outline o;
    for (int i = 0; i <= points; ++i) {
        const float t = float(i) / float(points);
        const float a = kTwoPi * turns * t;
        const float r = innerRadius + (outerRadius - innerRadius) * t;
        o.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return o;
}

Outline Translated(Outline o, Vec2 by) {
    for (Vec2& p : o) p += by;
    return o;
}

std::shared_ptr<Mesh> Tube(const Outline& path, float radius, bool closed, int sides) {
    auto mesh = TubeMesh(path, radius, closed, sides);
    mesh->coarse = TubeMesh(Thinned(path, closed), radius, closed, std::max(kCoarseSides, sides / 2));
    return mesh;
}

namespace {

std::shared_ptr<Mesh> TubeMesh(const Outline& path, float radius, bool closed, int sides) {
    auto mesh = Mesh::Make("tube");
    const std::size_t n = path.size();
    const std::vector<float> arc = Arc(path, closed);
    const std::size_t rings = closed ? n + 1 : n;
    for (std::size_t r = 0; r < rings; ++r) {
        const std::size_t i = r % n;
        const Vec2 before = path[closed ? (i + n - 1) % n : (i == 0 ? 0 : i - 1)];
        const Vec2 after = path[closed ? (i + 1) % n : std::min(i + 1, n - 1)];
        const Vec2 t = SafeNormalize(after - before);
        const Vec3 out{t.y, -t.x, 0.0f};
        for (int s = 0; s <= sides; ++s) {
            const float c = kTwoPi * float(s) / float(sides);
            const Vec3 normal = out * std::cos(c) + kForward * std::sin(c);
            mesh->positions.push_back(Vec3(path[i], 0.0f) + normal * radius);
            mesh->normals.push_back(normal);
            mesh->uvs.emplace_back(arc[r] / std::max(arc.back(), 1e-4f), float(s) / float(sides));
        }
    }
    const auto stride = static_cast<std::uint32_t>(sides + 1);
    for (std::uint32_t r = 0; r + 1 < rings; ++r)
        for (std::uint32_t s = 0; s < std::uint32_t(sides); ++s) {
            const std::uint32_t i = r * stride + s;
            mesh->indices.insert(mesh->indices.end(),
                                 {i, i + 1, i + stride + 1, i, i + stride + 1, i + stride});
        }
    if (!closed) {
        // Round ends, so an open spiral does not show a hollow cut.
        auto cap = shapes::Sphere(radius, sides, sides / 2 + 2);
        mesh->Append(*cap, glm::translate(Mat4(1.0f), Vec3(path.front(), 0.0f)));
        mesh->Append(*cap, glm::translate(Mat4(1.0f), Vec3(path.back(), 0.0f)));
    }
    mesh->MarkChanged();
    return mesh;
}

}  // namespace

std::shared_ptr<Mesh> Glass(const Outline& outline) {
    auto mesh = Mesh::Make("glass");
    Vec2 lo{1e9f}, hi{-1e9f}, centre{0.0f};
    for (Vec2 p : outline) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
        centre += p;
    }
    centre /= float(outline.size());
    const Vec2 span = glm::max(hi - lo, Vec2(1e-4f));
    auto vertex = [&](Vec2 p) {
        mesh->positions.emplace_back(p, 0.0f);
        mesh->normals.push_back(-kForward);
        // Mirrored left to right: the camera behind the glass sees the viewer's right on its left.
        mesh->uvs.emplace_back((hi.x - p.x) / span.x, (hi.y - p.y) / span.y);
    };
    vertex(centre);
    for (Vec2 p : outline) vertex(p);
    const auto n = static_cast<std::uint32_t>(outline.size());
    for (std::uint32_t i = 0; i < n; ++i)
        mesh->indices.insert(mesh->indices.end(), {0, 1 + i, 1 + (i + 1) % n});
    mesh->MarkChanged();
    return mesh;
}

std::shared_ptr<Mesh> Beads(const Outline& path, int count, float radius) {
    auto mesh = Mesh::Make("beads");
    const std::vector<float> arc = Arc(path, true);
    mesh->coarse = Mesh::Make("beads");
    auto bead = shapes::Sphere(radius, 10, 6);
    auto coarseBead = shapes::Sphere(radius, kCoarseSides, 3);
    std::size_t seg = 0;
    for (int k = 0; k < count; ++k) {
        const float want = arc.back() * float(k) / float(count);
        while (seg + 1 < path.size() && arc[seg + 1] < want) ++seg;
        const Vec2 a = path[seg], b = path[(seg + 1) % path.size()];
        const float share = (want - arc[seg]) / std::max(arc[seg + 1] - arc[seg], 1e-6f);
        const Mat4 at = glm::translate(Mat4(1.0f), Vec3(glm::mix(a, b, share), 0.0f));
        mesh->Append(*bead, at);
        mesh->coarse->Append(*coarseBead, at);
    }
    mesh->MarkChanged();
    mesh->coarse->MarkChanged();
    return mesh;
}

}  // namespace content::hub
