#pragma once
/// Triangle meshes as the renderer reads them, and the boxes that bound them.
///
/// A `Mesh` is shared data: many renderers may show one mesh. Whoever changes its arrays calls
/// `MarkChanged`, which recomputes the bounds and bumps `version` so that the GPU copy is refreshed.
/// Normals, uvs and colours may be left empty (up, zero and white are used); bone indices and weights
/// are present only on meshes drawn by a `SkinnedMeshRenderer`.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// An axis-aligned box. An empty box (no point yet) has min > max.
struct Bounds {
    Vec3 min{1e30f};
    Vec3 max{-1e30f};

    static Bounds FromCenterExtents(Vec3 center, Vec3 extents) {
        return {center - extents, center + extents};
    }
    bool empty() const { return min.x > max.x; }
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 extents() const { return (max - min) * 0.5f; }
    void Include(Vec3 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    void Include(const Bounds& b) {
        if (b.empty()) return;
        Include(b.min);
        Include(b.max);
    }
    /// The box around this box after `m` (exact for the corners, so it may grow under rotation).
    Bounds Transformed(const Mat4& m) const;
};

/// A range of the index list drawn with one material.
struct SubMesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

class Mesh {
  public:
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;     // (0, 0) is the texture's top left, as for images
    std::vector<Vec4> colors;  // linear RGBA multiplier
    std::vector<std::uint32_t>
        indices;  // triangles, counter-clockwise seen from outside in our left-handed space
    std::vector<glm::ivec4> boneIndices;
    std::vector<Vec4> boneWeights;
    /// Index ranges drawn by material 0, 1, ... Empty: the whole list is one range.
    std::vector<SubMesh> subMeshes;

    Bounds bounds;
    std::uint64_t version = 1;
    /// A lighter stand-in, drawn instead in the small pictures: the water's mirrored one and those drawn
    /// into textures. It must take the same materials and, when skinned, the same bones.
    std::shared_ptr<Mesh> coarse;

    static std::shared_ptr<Mesh> Make(std::string name) {
        auto m = std::make_shared<Mesh>();
        m->name = std::move(name);
        return m;
    }

    std::size_t vertexCount() const { return positions.size(); }
    std::size_t triangleCount() const { return indices.size() / 3; }
    bool skinned() const { return !boneWeights.empty(); }
    /// The index range of material slot `i` (the last range repeats for extra slots).
    SubMesh subMesh(std::size_t i) const;

    /// After changing the arrays: recomputes the bounds and asks for a fresh upload.
    void MarkChanged();
    void ComputeBounds();
    /// Smooth normals from the triangles (area-weighted).
    void ComputeSmoothNormals();
    /// Throws an `Error` naming the mesh when the arrays disagree in length or an index is out of range.
    void Validate() const;
    /// Adds another mesh's triangles, moved by `transform`: how many static pieces become one draw.
    void Append(const Mesh& other, const Mat4& transform = Mat4(1.0f), Vec4 color = Vec4(1.0f));
};

}  // namespace engine
