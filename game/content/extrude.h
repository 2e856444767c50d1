#pragma once

#include <vector>

#include "engine/math/vec.h"
#include "game/content/shape.h"

namespace game::content {

using Outline = std::vector<engine::Vec2>;

// Triangles (index triples into the outline) covering a simple polygon, by ear
// clipping; counter-clockwise triangles for a counter-clockwise outline.
std::vector<std::uint32_t> Triangulate(const Outline& outline);

// The outline in the XY plane pushed out along Z to a slab `depth` thick,
// front face towards -Z. `bevel` chamfers both faces' edges (0: sharp).
Shape Extrude(Outline outline, float depth, float bevel = 0);

// A thick line through the points, as drawn with a round pen `width` wide,
// `depth` thick, front towards -Z; `closed` joins the last point to the first.
Shape Stroke(const std::vector<engine::Vec2>& points, float width, float depth, bool closed = false);

}  // namespace game::content
