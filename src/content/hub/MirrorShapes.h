#pragma once
/// The outlines the hub mirrors are drawn from, and the two ways a mirror is built from an outline: a
/// round tube that follows it (the frame) and a flat face that fills it (the glass).
///
/// Outlines lie in the x-y plane, run counter-clockwise seen from the front (−z) when they are closed, and
/// are centred where the mirror's pivot is. Glass faces look along −z; their uvs map the outline's box onto
/// the picture mirrored left to right, so a camera behind the glass looking back out reads as a reflection.

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

namespace content::hub {

using Outline = std::vector<engine::Vec2>;

Outline Ellipse(engine::Vec2 radii, int points = 64);
/// A water drop, pointed at the top: `height` from tip to bottom, `width` at its widest.
Outline Drop(float width, float height, int points = 64);
/// A rectangle with round corners.
Outline RoundedRect(engine::Vec2 size, float cornerRadius, int cornerPoints = 8);
/// An oval speech bubble with its tail pointing down and to the left, to `tip`.
Outline SpeechBubble(engine::Vec2 radii, engine::Vec2 tip, int points = 64);
/// A wing spread to the right of its root: a curved leading edge above, feather tips scalloped below.
Outline Wing(float span, float height, int feathers);
/// The same outline seen in a mirror (x negated), still counter-clockwise.
Outline MirroredX(const Outline& o);
/// An open spiral from the centre out, `turns` times round.
Outline Spiral(float innerRadius, float outerRadius, float turns, int points = 80);
Outline Translated(Outline o, engine::Vec2 by);

/// A tube of `radius` along the outline (closed: back to its start; open: with round ends), smooth all
/// round. `sides` is the number of facets round the tube.
std::shared_ptr<engine::Mesh> Tube(const Outline& path, float radius, bool closed, int sides = 10);
/// A flat face filling a closed outline that every point of which can be seen from its centre.
std::shared_ptr<engine::Mesh> Glass(const Outline& outline);
/// Small balls set along the outline at equal steps (beads, the milled edge of a coin).
std::shared_ptr<engine::Mesh> Beads(const Outline& path, int count, float radius);

}  // namespace content::hub
