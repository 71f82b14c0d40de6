/*
 * Keeps a mesh's derived data in step with its arrays: bounds, smooth normals, index ranges and
 * the checks on array lengths. `Append` ends in `MarkChanged`, but the other methods that alter
 * the mesh leave `version` alone, so a caller of `ComputeSmoothNormals` must still call
 * `MarkChanged` itself.
 */
#include "engine/render/Mesh.h"

#include "engine/scene/Error.h"

namespace engine {

Bounds Bounds::Transformed(const Mat4& m) const {
    if (empty()) return *this;
    // Arvo's method: the new half extents are |M| times the old ones.
    const Vec3 c = Vec3(m * Vec4(center(), 1.0f));
    const Vec3 e = extents();
    Vec3 out{0};
    // Taking absolute values adds up each axis's largest reach: a box with half extents of 1,
    // turned 45 degrees about z, gets about 0.707 + 0.707 = 1.414 in x and y.
    for (int col = 0; col < 3; ++col) out += glm::abs(Vec3(m[col])) * e[col];
    return {c - out, c + out};
}

SubMesh Mesh::subMesh(std::size_t i) const {
    if (subMeshes.empty()) return {0, static_cast<std::uint32_t>(indices.size())};
    // With two ranges, slot 5 gets range 1.
    return subMeshes[std::min(i, subMeshes.size() - 1)];
}

void Mesh::MarkChanged() {
    ComputeBounds();
    ++version;
}

void Mesh::ComputeBounds() {
    bounds = Bounds{};
    for (const Vec3& p : positions) bounds.Include(p);
}

void Mesh::ComputeSmoothNormals() {
    normals.assign(positions.size(), Vec3{0});
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // Left-handed and counter-clockwise from outside: (c - a) × (b - a) points out.
        const Vec3 n = glm::cross(positions[c] - positions[a], positions[b] - positions[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vec3& n : normals) n = SafeNormalize(n);
}

void Mesh::Validate() const {
    const std::size_t n = positions.size();
    auto check = [&](std::size_t size, const char* what) {
        if (size != 0 && size != n)
            throw Error("mesh '" + name + "' has " + std::to_string(size) + " " + what + " for " +
                        std::to_string(n) + " positions");
    };
    check(normals.size(), "normals");
    check(uvs.size(), "uvs");
    check(colors.size(), "colours");
    check(boneIndices.size(), "bone index sets");
    check(boneWeights.size(), "bone weight sets");
    // The checks above let an empty array pass, so only this one catches indices without weights
    // or the reverse.
    if (boneIndices.size() != boneWeights.size())
        throw Error("mesh '" + name + "' has bone indices and weights of different lengths");
    if (indices.size() % 3 != 0)
        throw Error("mesh '" + name + "' has an index count that is not whole triangles");
    for (std::uint32_t i : indices)
        if (i >= n) throw Error("mesh '" + name + "' has index " + std::to_string(i) + " past its vertices");
}

// Bone data and sub-mesh ranges are not carried over from `other`.
void Mesh::Append(const Mesh& other, const Mat4& transform, Vec4 color) {
    // Must be read before any position is added: with 4 vertices already here, index 2 of `other`
    // becomes 6.
    const auto base = static_cast<std::uint32_t>(positions.size());
    const bool hadColors = !colors.empty() || color != Vec4(1.0f);
    // Vertices already here are filled up with defaults first, so that the values pushed below
    // line up with their positions.
    if (hadColors && colors.size() < positions.size()) colors.resize(positions.size(), Vec4(1.0f));
    if (!other.uvs.empty() || !uvs.empty()) uvs.resize(positions.size(), Vec2{0});
    normals.resize(positions.size(), kUp);
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling; it
    // needs a transform that can be inverted.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (std::size_t i = 0; i < other.positions.size(); ++i) {
        positions.emplace_back(transform * Vec4(other.positions[i], 1.0f));
        normals.push_back(SafeNormalize(normalMatrix * (other.normals.empty() ? kUp : other.normals[i])));
        if (!uvs.empty()) uvs.push_back(other.uvs.empty() ? Vec2{0} : other.uvs[i]);
        if (hadColors) colors.push_back((other.colors.empty() ? Vec4(1.0f) : other.colors[i]) * color);
    }
    for (std::uint32_t i : other.indices) indices.push_back(base + i);
    MarkChanged();
}

}  // namespace engine
