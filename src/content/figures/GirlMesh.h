#pragma once
/// The storybook girl's body as one smooth skinned surface, fitted to `GirlRig()`.
///
/// She is modelled as soft solids (head, torso, limbs, hair, a bell skirt open at the hem) melted
/// together and traced into one closed surface, so joints and the hairline blend instead of showing seams.
/// Each vertex follows up to four bones, weighted by how near it lies to each part and where along its limb.
///
/// Positions are in the figure root's space at rest: pivot at the feet, facing +z, about 1.45 high.
/// Triangles wind so that (b − a) × (c − a) points out of the body. Colours are sRGB in [0, 1] with
/// alpha 1, as painted (coral dress, dark hair, warm skin, a simple face); convert to linear to light them.
/// A bone's skinning matrix is `boneWorldMatrix × bindPoses[bone]`.

#include "engine/animation/SkinnedMeshData.h"

namespace content {

using engine::SkinnedMeshData;

/// Builds the girl's mesh. `cellSize` is the tracing grid's spacing: smaller is finer and heavier
/// (0.017 gives about 14,000 vertices and 27,000 triangles, in a fifth of a second).
SkinnedMeshData BuildGirlMesh(float cellSize = 0.017f);

}  // namespace content
