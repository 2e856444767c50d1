#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/math/vec.h"
#include "engine/render/mesh.h"

namespace engine {

// Procedural meshes for stand-in floors and walls, tests and benchmarks,
// wound clockwise seen from outside like every engine mesh.
namespace primitives {

// A box with flat faces, centred on the origin.
std::shared_ptr<Mesh> Box(Vec3 size, Color color = Color::White());

// A square of side size in the XZ plane, facing +Y (up).
std::shared_ptr<Mesh> Plane(float size, Color color = Color::White());

// A superellipsoid of the given half sizes: exponents 1, 1 give an
// ellipsoid, small ones a rounded box, 2 an octahedron-like shape. About
// 2 × rings × segments triangles, smooth normals.
std::shared_ptr<Mesh> Superellipsoid(Vec3 halfSize, float verticalExponent, float aroundExponent, int rings,
                                     int segments, Color color = Color::White());

// A ring around Y: ringRadius to the tube's centre, tubeRadius across it.
std::shared_ptr<Mesh> Torus(float ringRadius, float tubeRadius, int ringSegments, int tubeSegments,
                            Color color = Color::White());

}  // namespace primitives
}  // namespace engine
