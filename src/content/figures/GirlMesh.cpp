/*
 * Turns the melted distance field of a Body into a skinned mesh ready for a rig. The field is
 * traced into triangles first, then those on the face are split, and only then is each vertex
 * given its colour and bones. That order lets the vertices added by splitting take their own paint
 * from the body instead of an average of their neighbours'. Bone indices count in the rig's order
 * throughout, so names, paths and bind poses are appended in that same order.
 */
#include "content/figures/GirlMesh.h"

#include <algorithm>
#include <array>
#include <map>

#include "content/figures/GirlBody.h"
#include "engine/render/Isosurface.h"

namespace content {

using namespace engine;
using girl::Body;
using girl::Weights;

namespace {

// Face triangles are split this many times so that eyes and mouth stay round at the grid's coarseness.
constexpr int kFaceSplits = 2;

/// Splits each face triangle into four, keeping new vertices on the old edges so no crack opens where a
/// split triangle meets an unsplit one.
void SplitFace(TracedSurface& s, const Body& body) {
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> middles;
    const auto middle = [&](std::uint32_t a, std::uint32_t b) {
        // Ordering the pair makes both triangles on an edge find the same entry, though they walk
        // it in opposite directions, so they share one new vertex.
        const auto key = std::minmax(a, b);
        if (auto it = middles.find(key); it != middles.end()) return it->second;
        const auto m = static_cast<std::uint32_t>(s.positions.size());
        s.positions.push_back((s.positions[a] + s.positions[b]) * 0.5f);
        s.normals.push_back(SafeNormalize(s.normals[a] + s.normals[b]));
        middles.emplace(key, m);
        return m;
    };
    std::vector<std::uint32_t> out;
    out.reserve(s.indices.size());
    for (std::size_t t = 0; t < s.indices.size(); t += 3) {
        const std::uint32_t a = s.indices[t], b = s.indices[t + 1], c = s.indices[t + 2];
        // The centre decides for the whole triangle, and it is tested afresh in each round, so a
        // triangle that stays on the face through two rounds becomes 16.
        if (!body.OnFace((s.positions[a] + s.positions[b] + s.positions[c]) / 3.0f)) {
            out.insert(out.end(), {a, b, c});
            continue;
        }
        const std::uint32_t ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
        // Three corner triangles and the middle one, all wound like the original so that they keep
        // facing outward.
        out.insert(out.end(), {a, ab, ca, ab, b, bc, ca, bc, c, ab, bc, ca});
    }
    s.indices = std::move(out);
}

/// The four largest weights, summing to one.
void KeepFour(const Weights& all, std::array<std::uint8_t, 4>& index, Vec4& weight) {
    std::array<std::pair<float, int>, 4> top{};
    for (auto& t : top) t = {0.0f, 0};
    for (std::size_t b = 0; b < all.size(); ++b) {
        // The list stays sorted, so slot 3 is the one to beat. Zero weights never enter, and on a
        // tie with it the earlier bone stays.
        if (all[b] <= top[3].first) continue;
        top[3] = {all[b], static_cast<int>(b)};
        std::sort(top.begin(), top.end(), [](auto& x, auto& y) { return x.first > y.first; });
    }
    const float sum = top[0].first + top[1].first + top[2].first + top[3].first;
    for (int i = 0; i < 4; ++i) {
        index[static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(top[static_cast<std::size_t>(i)].second);
        // Dividing by the kept sum makes up for dropped bones: 0.5 out of a kept 0.95 becomes
        // about 0.53. With no weight at all, the vertex follows bone 0 fully.
        weight[i] = sum > 0.0f ? top[static_cast<std::size_t>(i)].first / sum : (i == 0 ? 1.0f : 0.0f);
    }
}

}  // namespace

SkinnedMeshData BuildGirlMesh(float cellSize) {
    const Body body(cellSize);
    TracedSurface surface = TraceSurface([&](Vec3 p) { return body.Distance(p); }, {-0.45f, -0.02f, -0.3f},
                                         {0.45f, 1.5f, 0.3f}, cellSize);
    for (int i = 0; i < kFaceSplits; ++i) SplitFace(surface, body);

    SkinnedMeshData mesh;
    mesh.positions = std::move(surface.positions);
    mesh.normals = std::move(surface.normals);
    mesh.indices = std::move(surface.indices);
    const std::size_t n = mesh.positions.size();
    mesh.colors.resize(n);
    mesh.boneIndices.resize(n);
    mesh.boneWeights.resize(n);
    // One buffer serves all vertices, since Describe clears it each time; its size must match the
    // rig's bone count.
    Weights weights(body.rig.bones.size());
    for (std::size_t v = 0; v < n; ++v) {
        Vec3 color;
        body.Describe(mesh.positions[v], color, weights);
        mesh.colors[v] = Vec4(color, 1.0f);
        KeepFour(weights, mesh.boneIndices[v], mesh.boneWeights[v]);
    }
    for (const BoneSpec& bone : body.rig.bones) {
        mesh.boneNames.push_back(bone.name);
        mesh.bonePaths.push_back(body.rig.PathOf(bone.name));
        // Every bone of the rig rests unturned, so its bind pose only undoes its rest position.
        const Vec3 rest = body.rig.RestPosition(bone.name);
        Mat4 bind(1.0f);
        // Column 3 of a glm matrix is its translation.
        bind[3] = Vec4(-rest, 1.0f);
        mesh.bindPoses.push_back(bind);
    }
    return mesh;
}

}  // namespace content
