#pragma once
/// A skinned mesh as plain arrays: what a figure builder hands to the renderer.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// Positions are in the figure root's space at rest. Colours are sRGB in [0, 1]. A bone's skinning matrix
/// is `boneWorldMatrix × bindPoses[bone]`.
struct SkinnedMeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec4> colors;
    std::vector<std::uint32_t> indices;                    // three per triangle
    std::vector<std::array<std::uint8_t, 4>> boneIndices;  // into boneNames, four per vertex
    std::vector<Vec4> boneWeights;                         // matching boneIndices, summing to 1
    std::vector<std::string> boneNames;                    // the rig's bone names
    std::vector<std::string> bonePaths;                    // the same bones as paths below the figure root
    std::vector<Mat4> bindPoses;                           // figure space to each bone's space at rest
};

}  // namespace engine
