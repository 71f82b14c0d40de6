#pragma once
/// The six pairs of wings the girl can wear in the flying world: butterfly, pigeon, eagle, wyvern,
/// phoenix and angel. Each wing is a flat, two-sided figure in its local x–y plane, centred on its
/// origin, the right wing reaching toward +x from its root at the left end (the left wing is its mirror
/// image). Colours are in the vertex colours (linear), to be drawn with a white material.

#include <memory>

#include "engine/render/Mesh.h"

namespace content {

enum class WingKind { Butterfly, Pigeon, Eagle, Wyvern, Phoenix, Angel };
inline constexpr int kWingKinds = 6;

/// Half the span of one wing of the kind, world units.
float WingHalfSpan(WingKind kind);
/// One wing; `left` mirrors it across its root.
std::shared_ptr<engine::Mesh> WingMesh(WingKind kind, bool left);
/// The phoenix glows from within; the others are lit.
bool WingGlows(WingKind kind);

}  // namespace content
