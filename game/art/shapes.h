#pragma once

#include <functional>
#include <vector>

#include "engine/math/vec.h"

namespace game::art {

// A shape as a signed distance in pixels: negative inside, positive outside.
// Coordinates are image pixels, x right and y down.
using Shape = std::function<float(engine::Vec2)>;

Shape Circle(engine::Vec2 centre, float radius);
Shape Ellipse(engine::Vec2 centre, engine::Vec2 radii);
// A box with rounded corners, given its centre and half size.
Shape RoundedBox(engine::Vec2 centre, engine::Vec2 halfSize, float radius);
// A thick line with round ends.
Shape Capsule(engine::Vec2 a, engine::Vec2 b, float radius);
Shape Polygon(std::vector<engine::Vec2> points);
// A band round a circle between two angles (degrees, clockwise on the image
// from +x), of the given half width.
Shape Arc(engine::Vec2 centre, float radius, float halfWidth, float fromDegrees, float toDegrees);
// Points of a star, clockwise from straight up.
std::vector<engine::Vec2> StarPoints(engine::Vec2 centre, float outer, float inner, int points);

Shape Union(Shape a, Shape b);
Shape Subtract(Shape from, Shape cut);
Shape Intersect(Shape a, Shape b);
// Grows (positive) or shrinks a shape; growing rounds its corners.
Shape Offset(Shape s, float by);
// The shape drawn `by` times its size, about the image's top left corner.
Shape Scaled(Shape s, float by);

}  // namespace game::art
