#pragma once

#include <vector>

#include "engine/math/vec.h"

namespace game::content {

using Outline = std::vector<engine::Vec2>;

// Closed 2D outlines (XY plane, +Y up) for Extrude(), and open polylines for
// Stroke(). Sizes are in the caller's units.

// Points on an ellipse from angle `fromDeg` to `toDeg` (counter-clockwise when
// toDeg > fromDeg), both ends included.
std::vector<engine::Vec2> Arc(engine::Vec2 centre, float rx, float ry, float fromDeg, float toDeg, int steps);
Outline Circle(float radius, int segments, engine::Vec2 centre = {});
Outline Star(int points, float outer, float inner);
// About 2 wide and 2 high, the dip at the top.
Outline Heart(int segments = 40);
Outline Gear(int teeth, float outer, float inner);
// Pointed at both ends along Y, about 2 long and 2 × halfWidth wide.
Outline Leaf(float halfWidth, int segments = 14);
// An oak leaf along Y, about 2 long, with round lobes down both sides.
Outline OakLeaf(int lobes = 4);
// A moon a little under 2 high, its back towards +X.
Outline Crescent(int segments = 14);
// A zigzag bolt about 1 wide and 2 high.
Outline Bolt();
// Radius 1 with `petals` round lobes.
Outline Flower(int petals, float depth, int segments = 60);
// A key's shaft from y -1 to 0.2 with two bits to the right.
Outline KeyShape();
// An open-ended spanner head with a handle along -Y.
Outline WrenchShape();
// A wedge of a circle: tip at the origin, opening `spanDeg` around +Y.
Outline Wedge(float radius, float spanDeg, int steps = 10);
Outline RoundedRect(float width, float height, float radius, int cornerSteps = 4);

}  // namespace game::content
