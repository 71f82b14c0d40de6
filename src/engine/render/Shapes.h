#pragma once
/// Meshes made from numbers: the building blocks of the scenery, the mirrors and the figure.
///
/// All are centred on the origin unless said otherwise, with smooth normals where the surface is round,
/// hard edges where it is not, and uvs running 0..1 over each face or once round a round shape.

#include <memory>

#include "engine/render/Mesh.h"

namespace engine::shapes {

/// A box of the given full size.
std::shared_ptr<Mesh> Box(Vec3 size = Vec3(1.0f));
std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
/// Upright along y, with flat caps.
std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 24);
/// Upright along y; `height` is the full height, caps included.
std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 20, int capRings = 6);
/// Flat in x-z, facing up, `subdivisions` quads a side.
std::shared_ptr<Mesh> Plane(float width = 2.0f, float depth = 2.0f, int subdivisions = 1);
/// A ring round the z axis in the x-y plane (a mirror's frame).
std::shared_ptr<Mesh> Torus(float radius = 1.0f, float tubeRadius = 0.1f, int segments = 48,
                            int tubeSegments = 12);
/// A slab in x-y with rounded corners, `thickness` deep along z; its face looks along −z.
std::shared_ptr<Mesh> RoundedPanel(float width = 1.0f, float height = 1.0f, float cornerRadius = 0.1f,
                                   float thickness = 0.05f, int cornerSegments = 6);
/// A single face in x-y looking along −z (a mirror's glass, a sign).
std::shared_ptr<Mesh> Quad(float width = 1.0f, float height = 1.0f);

}  // namespace engine::shapes
