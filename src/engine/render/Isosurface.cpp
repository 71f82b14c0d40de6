/*
 * Samples the field at every grid point, then makes two passes over the samples. The first gives
 * each cell with corners on both sides of zero one vertex and records its number in `cellVertex`;
 * the second looks those numbers up to lay a quad across every grid edge whose ends differ in
 * sign. The second pass needs the first one finished, because a quad joins vertices of
 * neighbouring cells.
 */
#include "engine/render/Isosurface.h"

#include <array>
#include <cmath>

namespace engine {

namespace {

// Pulling a vertex onto the surface: a couple of gradient steps get it within a hair.
constexpr int kSurfaceSteps = 2;

// `nx`, `ny` and `nz` count sample points, so there is one cell fewer along each axis, and the two
// index functions use different strides. With nx = 4 and ny = 3, Point(1, 1, 1) is (1 * 3 + 1) * 4
// + 1 = 17, while Cell(1, 1, 1) is (1 * 2 + 1) * 3 + 1 = 10.
struct Grid {
    int nx, ny, nz;
    Vec3 lower;
    float cell;
    std::size_t Point(int i, int j, int k) const {
        return (static_cast<std::size_t>(k) * static_cast<std::size_t>(ny) + static_cast<std::size_t>(j)) *
                   static_cast<std::size_t>(nx) +
               static_cast<std::size_t>(i);
    }
    std::size_t Cell(int i, int j, int k) const {
        return (static_cast<std::size_t>(k) * static_cast<std::size_t>(ny - 1) +
                static_cast<std::size_t>(j)) *
                   static_cast<std::size_t>(nx - 1) +
               static_cast<std::size_t>(i);
    }
    Vec3 At(int i, int j, int k) const { return lower + Vec3(i, j, k) * cell; }
};

// Central differences: six calls to `f` for each gradient, which makes this the costly part when
// the field is slow.
Vec3 Gradient(const std::function<float(Vec3)>& f, Vec3 p, float eps) {
    return Vec3(f(p + Vec3(eps, 0, 0)) - f(p - Vec3(eps, 0, 0)),
                f(p + Vec3(0, eps, 0)) - f(p - Vec3(0, eps, 0)),
                f(p + Vec3(0, 0, eps)) - f(p - Vec3(0, 0, eps))) /
           (2.0f * eps);
}

/// The mean of the points where the surface crosses the cell's twelve edges.
bool CellVertex(const Grid& g, const std::vector<float>& field, int i, int j, int k, Vec3& out) {
    std::array<float, 8> v;
    std::array<Vec3, 8> p;
    int inside = 0;
    // The bits of a corner's number are its offsets: bit 0 is x, bit 1 is y, bit 2 is z, so corner
    // 5 is (1, 0, 1).
    for (int c = 0; c < 8; ++c) {
        const int di = c & 1, dj = (c >> 1) & 1, dk = (c >> 2) & 1;
        v[static_cast<std::size_t>(c)] = field[g.Point(i + di, j + dj, k + dk)];
        p[static_cast<std::size_t>(c)] = g.At(i + di, j + dj, k + dk);
        inside += v[static_cast<std::size_t>(c)] < 0.0f;
    }
    // With all corners on one side nothing crosses. Past this line at least one edge does, so
    // `crossings` cannot be zero in the division below. A value of exactly 0 counts as outside,
    // here and in the quad pass.
    if (inside == 0 || inside == 8) return false;
    Vec3 sum(0);
    int crossings = 0;
    for (int a = 0; a < 8; ++a) {
        for (int bit : {1, 2, 4}) {
            // Setting a clear bit steps to the neighbour along one axis, and skipping set bits
            // visits each edge once, from its lower end: corner 1 leads to 3 and 5.
            const int b = a | bit;
            if (b == a) continue;
            const float va = v[static_cast<std::size_t>(a)], vb = v[static_cast<std::size_t>(b)];
            if ((va < 0.0f) == (vb < 0.0f)) continue;
            // The zero point by linear interpolation: va = -1 and vb = 3 give -1 / -4 = 0.25 of
            // the way from a to b. The signs differ, so va - vb is not zero.
            sum += glm::mix(p[static_cast<std::size_t>(a)], p[static_cast<std::size_t>(b)], va / (va - vb));
            ++crossings;
        }
    }
    out = sum / static_cast<float>(crossings);
    return true;
}

void AddTriangle(TracedSurface& s, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 face = glm::cross(s.positions[b] - s.positions[a], s.positions[c] - s.positions[a]);
    const Vec3 along = s.normals[a] + s.normals[b] + s.normals[c];
    // The winding is settled here from the vertex normals, so callers may pass a ring in either
    // direction.
    if (glm::dot(face, along) < 0.0f) std::swap(b, c);
    s.indices.insert(s.indices.end(), {a, b, c});
}

/// Two triangles over four cell vertices in ring order, split along the shorter diagonal.
void AddQuad(TracedSurface& s, std::array<int, 4> q) {
    // A -1 means a cell off the grid. Inside the grid, all cells around a crossing edge have a
    // vertex, since both ends of the edge are among their corners.
    for (int v : q)
        if (v < 0) return;
    const auto u = [&](int n) { return static_cast<std::uint32_t>(q[static_cast<std::size_t>(n)]); };
    const auto& pos = s.positions;
    if (SquareDistance(pos[u(0)], pos[u(2)]) <= SquareDistance(pos[u(1)], pos[u(3)])) {
        AddTriangle(s, u(0), u(1), u(2));
        AddTriangle(s, u(0), u(2), u(3));
    } else {
        AddTriangle(s, u(0), u(1), u(3));
        AddTriangle(s, u(1), u(2), u(3));
    }
}

}  // namespace

TracedSurface TraceSurface(const std::function<float(Vec3)>& distance, Vec3 lower, Vec3 upper,
                           float cellSize) {
    const Vec3 span = (upper - lower) / cellSize;
    // One more point than cells, rounded up so that the last sample reaches `upper` or passes it:
    // a span of 2.5 cells gives 3 cells and 4 points.
    const Grid g{static_cast<int>(std::ceil(span.x)) + 1, static_cast<int>(std::ceil(span.y)) + 1,
                 static_cast<int>(std::ceil(span.z)) + 1, lower, cellSize};

    std::vector<float> field(static_cast<std::size_t>(g.nx) * static_cast<std::size_t>(g.ny) *
                             static_cast<std::size_t>(g.nz));
    for (int k = 0; k < g.nz; ++k)
        for (int j = 0; j < g.ny; ++j)
            for (int i = 0; i < g.nx; ++i) field[g.Point(i, j, k)] = distance(g.At(i, j, k));

    TracedSurface s;
    std::vector<int> cellVertex(static_cast<std::size_t>(g.nx - 1) * static_cast<std::size_t>(g.ny - 1) *
                                    static_cast<std::size_t>(g.nz - 1),
                                -1);
    const float eps = cellSize * 0.25f;
    for (int k = 0; k + 1 < g.nz; ++k) {
        for (int j = 0; j + 1 < g.ny; ++j) {
            for (int i = 0; i + 1 < g.nx; ++i) {
                Vec3 p;
                if (!CellVertex(g, field, i, j, k, p)) continue;
                const Vec3 start = p;
                for (int n = 0; n < kSurfaceSteps; ++n) {
                    const Vec3 grad = Gradient(distance, p, eps);
                    const float len2 = glm::dot(grad, grad);
                    // Where the field is almost flat the step below would divide by nearly zero,
                    // so the vertex stays where it is.
                    if (len2 < 1e-12f) break;
                    // A Newton step along the gradient, which also suits fields that are not true
                    // distances: a value of 0.4 with a gradient of length 2 moves the point by
                    // 0.2.
                    p -= grad * (distance(p) / len2);
                }
                // Never let a vertex wander out of its cell's neighbourhood, where thin parts meet.
                if (SquareDistance(p, start) > cellSize * cellSize) p = start;
                // Taken before the push, so the number is that of the vertex about to be added.
                cellVertex[g.Cell(i, j, k)] = static_cast<int>(s.positions.size());
                s.positions.push_back(p);
                s.normals.push_back(SafeNormalize(Gradient(distance, p, eps)));
            }
        }
    }

    // Cells beyond the border give -1 and their quads are dropped, so a surface that reaches the
    // edge of the box stays open there.
    const auto cellAt = [&](int i, int j, int k) {
        if (i < 0 || j < 0 || k < 0 || i >= g.nx - 1 || j >= g.ny - 1 || k >= g.nz - 1) return -1;
        return cellVertex[g.Cell(i, j, k)];
    };
    for (int k = 0; k < g.nz; ++k) {
        for (int j = 0; j < g.ny; ++j) {
            for (int i = 0; i < g.nx; ++i) {
                const bool in = field[g.Point(i, j, k)] < 0.0f;
                // An edge along x is shared by the four cells at j - 1 or j and k - 1 or k, listed
                // as a ring around it; the y and z edges below follow the same pattern.
                if (i + 1 < g.nx && in != (field[g.Point(i + 1, j, k)] < 0.0f))
                    AddQuad(s, {cellAt(i, j - 1, k - 1), cellAt(i, j, k - 1), cellAt(i, j, k),
                                cellAt(i, j - 1, k)});
                if (j + 1 < g.ny && in != (field[g.Point(i, j + 1, k)] < 0.0f))
                    AddQuad(s, {cellAt(i - 1, j, k - 1), cellAt(i, j, k - 1), cellAt(i, j, k),
                                cellAt(i - 1, j, k)});
                if (k + 1 < g.nz && in != (field[g.Point(i, j, k + 1)] < 0.0f))
                    AddQuad(s, {cellAt(i - 1, j - 1, k), cellAt(i, j - 1, k), cellAt(i, j, k),
                                cellAt(i - 1, j, k)});
            }
        }
    }
    return s;
}

}  // namespace engine
