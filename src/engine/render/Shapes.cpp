/*
 * Builds meshes from a few dimensions: each public function fills its own `Builder` with vertices,
 * joins them by index into triangles and returns the mesh from `Done`. `Sphere`, `Cylinder` and
 * `Capsule` only describe a half outline, which `Revolve` sweeps round the y axis; the other
 * shapes lay out their vertices themselves. A vertex must be added with its final normal before a
 * triangle uses it, because `Triangle` reads the normals to choose the winding. Where shading or
 * uvs have to break, the same point is stored more than once.
 */
#include "engine/render/Shapes.h"

#include <cmath>
#include <vector>

namespace engine::shapes {

namespace {

/// Collects vertices and triangles, turning each triangle to face along its vertices' normals so that
/// the generators need not care about winding.
struct Builder {
    std::shared_ptr<Mesh> mesh;
    explicit Builder(const char* name) : mesh(Mesh::Make(name)) {}

    // The three arrays grow together, so the index returned is good for position, normal and uv
    // alike.
    std::uint32_t Vertex(Vec3 p, Vec3 n, Vec2 uv) {
        mesh->positions.push_back(p);
        mesh->normals.push_back(n);
        mesh->uvs.push_back(uv);
        return static_cast<std::uint32_t>(mesh->positions.size() - 1);
    }
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const auto& p = mesh->positions;
        // The sum is not normalized, since only the sign of the dot product counts. A triangle
        // without area gives 0 and keeps the order it came in.
        const Vec3 facing = mesh->normals[a] + mesh->normals[b] + mesh->normals[c];
        // Outward in our left-handed space is (c − a) × (b − a): see Mesh::ComputeSmoothNormals.
        if (glm::dot(glm::cross(p[c] - p[a], p[b] - p[a]), facing) < 0.0f) std::swap(b, c);
        mesh->indices.insert(mesh->indices.end(), {a, b, c});
    }
    // The corners must go round the face in order, in either direction; the quad is split along
    // a–c.
    void QuadFace(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    std::shared_ptr<Mesh> Done() {
        mesh->MarkChanged();
        return mesh;
    }
};

// One point of a half outline. Two points in the same place with different normals make a hard
// edge when revolved.
struct ProfilePoint {
    float radius;
    float y;
    Vec2 normal;  // (out, up)
};

/// Turns a profile (top first) round the y axis.
void Revolve(Builder& b, const std::vector<ProfilePoint>& profile, int segments) {
    // Indices count from here, so a profile can be added to a builder that already holds vertices.
    const auto base = static_cast<std::uint32_t>(b.mesh->positions.size());
    const int rows = static_cast<int>(profile.size());
    for (int r = 0; r < rows; ++r) {
        const ProfilePoint& pp = profile[r];
        // The first column is repeated at the end so that u can reach 1 at the seam: 24 segments
        // make 25 columns. At least one segment and two profile points are needed, or the uv
        // divisions are by zero.
        for (int s = 0; s <= segments; ++s) {
            const float a = 2.0f * kPi * float(s) / float(segments);
            const Vec3 out{std::sin(a), 0.0f, std::cos(a)};
            b.Vertex(out * pp.radius + Vec3{0, pp.y, 0}, SafeNormalize(out * pp.normal.x + kUp * pp.normal.y),
                     {float(s) / float(segments), float(r) / float(rows - 1)});
        }
    }
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    for (int r = 0; r + 1 < rows; ++r) {
        if (profile[r].radius == profile[r + 1].radius && profile[r].y == profile[r + 1].y)
            continue;  // hard edge
        for (int s = 0; s < segments; ++s) {
            const std::uint32_t i0 = base + std::uint32_t(r) * stride + std::uint32_t(s);
            const std::uint32_t i1 = i0 + stride;
            // Where a row has radius 0 its columns all meet in one point, and half of each quad
            // would have no area. Below a top pole only the second triangle is added, above a
            // bottom pole only the first. A cylinder of 24 segments thus gets 24 triangles for
            // each cap and 48 for the wall.
            if (profile[r].radius > 0.0f) b.Triangle(i0, i0 + 1, i1 + 1);
            if (profile[r + 1].radius > 0.0f || profile[r].radius == 0.0f) b.Triangle(i0, i1 + 1, i1);
        }
    }
}

// Adds `steps` + 1 points, both ends included. 0 degrees points outward and 90 straight up, so
// going from 90 down to -90 gives the top-first order that `Revolve` expects.
void Arc(std::vector<ProfilePoint>& out, Vec2 center, float radius, float fromDeg, float toDeg, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float a = glm::mix(fromDeg, toDeg, float(i) / float(steps)) * kDegToRad;
        const Vec2 n{std::cos(a), std::sin(a)};
        // Near 90 degrees the cosine can round to just below 0; the clamp keeps the radius from
        // going negative.
        out.push_back({std::max(0.0f, center.x + n.x * radius), center.y + n.y * radius, n});
    }
}

}  // namespace

std::shared_ptr<Mesh> Box(Vec3 size) {
    Builder b("box");
    const Vec3 h = size * 0.5f;
    const Vec3 axes[3] = {kRight, kUp, kForward};
    // Each of the six faces has four vertices of its own, 24 in all, which keeps the edges hard.
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f}) {
            const Vec3 n = axes[axis] * sign;
            const Vec3 u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
            std::uint32_t idx[4];
            const Vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
            for (int i = 0; i < 4; ++i) {
                // The sum is a corner of a cube reaching from -1 to 1, and `h` scales it per axis:
                // size (2, 4, 6) turns (1, -1, -1) into (1, -2, -3).
                const Vec3 p = (n + u * corners[i].x + v * corners[i].y) * h;
                idx[i] = b.Vertex(p, n, {corners[i].x * 0.5f + 0.5f, 0.5f - corners[i].y * 0.5f});
            }
            b.QuadFace(idx[0], idx[1], idx[2], idx[3]);
        }
    return b.Done();
}

std::shared_ptr<Mesh> Sphere(float radius, int segments, int rings) {
    Builder b("sphere");
    std::vector<ProfilePoint> profile;
    Arc(profile, {0, 0}, radius, 90.0f, -90.0f, rings);
    Revolve(b, profile, segments);
    return b.Done();
}

std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments) {
    Builder b("cylinder");
    const float h = height * 0.5f;
    // The rim points appear twice, once with the cap's normal and once with the wall's; `Revolve`
    // leaves out the empty band between them.
    Revolve(b,
            {{0, h, {0, 1}},
             {radius, h, {0, 1}},
             {radius, h, {1, 0}},
             {radius, -h, {1, 0}},
             {radius, -h, {0, -1}},
             {0, -h, {0, -1}}},
            segments);
    return b.Done();
}

std::shared_ptr<Mesh> Capsule(float radius, float height, int segments, int capRings) {
    Builder b("capsule");
    // Half the length of the straight wall: height 2 and radius 0.5 give 0.5. A height under twice
    // the radius gives 0, and the shape becomes a sphere of that radius, taller than asked for.
    const float half = std::max(0.0f, height * 0.5f - radius);
    std::vector<ProfilePoint> profile;
    // Each arc ends in a ring at 0 degrees, and the band between the two rings is the wall. At
    // `half` 0 they coincide and `Revolve` skips that band.
    Arc(profile, {0, half}, radius, 90.0f, 0.0f, capRings);
    Arc(profile, {0, -half}, radius, 0.0f, -90.0f, capRings);
    Revolve(b, profile, segments);
    return b.Done();
}

std::shared_ptr<Mesh> Plane(float width, float depth, int subdivisions) {
    Builder b("plane");
    // At least one quad a side, as `n` divides below.
    const int n = std::max(1, subdivisions);
    for (int z = 0; z <= n; ++z)
        for (int x = 0; x <= n; ++x) {
            const float u = float(x) / float(n), v = float(z) / float(n);
            b.Vertex({(u - 0.5f) * width, 0.0f, (v - 0.5f) * depth}, kUp, {u, 1.0f - v});
        }
    const auto stride = static_cast<std::uint32_t>(n + 1);
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            const std::uint32_t i = std::uint32_t(z) * stride + std::uint32_t(x);
            b.QuadFace(i, i + 1, i + stride + 1, i + stride);
        }
    return b.Done();
}

std::shared_ptr<Mesh> Torus(float radius, float tubeRadius, int segments, int tubeSegments) {
    Builder b("torus");
    for (int s = 0; s <= segments; ++s) {
        const float a = 2.0f * kPi * float(s) / float(segments);
        const Vec3 out{std::cos(a), std::sin(a), 0.0f};
        for (int t = 0; t <= tubeSegments; ++t) {
            const float c = 2.0f * kPi * float(t) / float(tubeSegments);
            // Points from the middle of the tube to its surface, in the plane of `out` and z, so
            // it serves as both the offset and the normal.
            const Vec3 n = out * std::cos(c) + kForward * std::sin(c);
            b.Vertex(out * radius + n * tubeRadius, n,
                     {float(s) / float(segments), float(t) / float(tubeSegments)});
        }
    }
    const auto stride = static_cast<std::uint32_t>(tubeSegments + 1);
    for (int s = 0; s < segments; ++s)
        for (int t = 0; t < tubeSegments; ++t) {
            const std::uint32_t i = std::uint32_t(s) * stride + std::uint32_t(t);
            b.QuadFace(i, i + 1, i + stride + 1, i + stride);
        }
    return b.Done();
}

std::shared_ptr<Mesh> RoundedPanel(float width, float height, float cornerRadius, float thickness,
                                   int cornerSegments) {
    Builder b("rounded panel");
    // A radius over half the shorter side would make the corners overlap: 0.4 on a 1 by 0.5 panel
    // becomes 0.25, and the short sides turn into half circles.
    const float r = glm::clamp(cornerRadius, 0.0f, std::min(width, height) * 0.5f);
    const Vec2 inner{width * 0.5f - r, height * 0.5f - r};
    // The outline, counter-clockwise from the top right corner's start.
    std::vector<Vec2> outline, outward;
    // With no radius each corner is a single point, and its outward normal runs from the panel's
    // middle through that corner. Otherwise a corner has `steps` + 1 points, 28 for the whole
    // outline at 6 steps.
    const int steps = r > 0.0f ? std::max(1, cornerSegments) : 0;
    const Vec2 centers[4] = {
        {inner.x, inner.y}, {-inner.x, inner.y}, {-inner.x, -inner.y}, {inner.x, -inner.y}};
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= steps; ++i) {
            const float a =
                (90.0f * float(corner) + (steps ? 90.0f * float(i) / float(steps) : 45.0f)) * kDegToRad;
            const Vec2 d{std::cos(a), std::sin(a)};
            outline.push_back(centers[corner] + d * r);
            outward.push_back(steps ? d : SafeNormalize(centers[corner]));
        }
    const float zFront = -thickness * 0.5f, zBack = thickness * 0.5f;
    auto uvOf = [&](Vec2 p) { return Vec2{p.x / width + 0.5f, 0.5f - p.y / height}; };
    // A panel of no thickness is a single face, looking along −z.
    for (int face = 0; face < (thickness > 0.0f ? 2 : 1); ++face) {
        const float z = face == 0 ? zFront : zBack;
        const Vec3 n = face == 0 ? -kForward : kForward;
        const std::uint32_t center = b.Vertex({0, 0, z}, n, {0.5f, 0.5f});
        const auto first = static_cast<std::uint32_t>(b.mesh->positions.size());
        for (Vec2 p : outline) b.Vertex({p, z}, n, uvOf(p));
        const auto count = static_cast<std::uint32_t>(outline.size());
        // A fan from the middle covers the face because the outline is convex; the modulo joins
        // the last point to the first. Both faces use the same order, and `Triangle` turns each to
        // its own normal.
        for (std::uint32_t i = 0; i < count; ++i) b.Triangle(center, first + i, first + (i + 1) % count);
    }
    if (thickness > 0.0f) {
        // The rim needs its own vertices, as its normals point sideways and those of the faces
        // along z. They go in pairs: for outline point i the front one is at 2 * i and the back
        // one at 2 * i + 1.
        const auto first = static_cast<std::uint32_t>(b.mesh->positions.size());
        const auto count = static_cast<std::uint32_t>(outline.size());
        for (std::uint32_t i = 0; i < count; ++i) {
            b.Vertex({outline[i], zFront}, Vec3(outward[i], 0.0f), uvOf(outline[i]));
            b.Vertex({outline[i], zBack}, Vec3(outward[i], 0.0f), uvOf(outline[i]));
        }
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint32_t j = (i + 1) % count;
            b.QuadFace(first + 2 * i, first + 2 * j, first + 2 * j + 1, first + 2 * i + 1);
        }
    }
    return b.Done();
}

std::shared_ptr<Mesh> Quad(float width, float height) {
    Builder b("quad");
    const float w = width * 0.5f, h = height * 0.5f;
    // v runs downward, 1 at the lower edge and 0 at the upper, as on the front of `RoundedPanel`.
    const std::uint32_t a = b.Vertex({-w, -h, 0}, -kForward, {0, 1});
    const std::uint32_t c = b.Vertex({w, -h, 0}, -kForward, {1, 1});
    const std::uint32_t d = b.Vertex({w, h, 0}, -kForward, {1, 0});
    const std::uint32_t e = b.Vertex({-w, h, 0}, -kForward, {0, 0});
    b.QuadFace(a, c, d, e);
    return b.Done();
}

}  // namespace engine::shapes
