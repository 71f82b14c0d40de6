#pragma once
/// Traces the surface where a distance field crosses zero into a triangle mesh.
///
/// The field is sampled on a regular grid; every cell the surface passes through gets one vertex, placed
/// at the mean of its edge crossings and then pulled onto the surface, and every grid edge that crosses
/// gets a quad between the four cells around it. The result is closed wherever the field is, with a
/// smooth normal per vertex from the field's gradient.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

struct TracedSurface {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<std::uint32_t> indices;  // (b − a) × (c − a) points along the normals, out of the solid
};

/// `distance` is negative inside, positive outside, and roughly a distance near the surface.
TracedSurface TraceSurface(const std::function<float(Vec3)>& distance, Vec3 lower, Vec3 upper,
                           float cellSize);

}  // namespace engine
