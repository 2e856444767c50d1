#pragma once

// Internal: convex hulls of meshes and the shapes built from them.

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/math/vec.h"
#include "engine/physics/collider_shape.h"
#include "engine/render/mesh.h"

namespace engine {

// The hull of a mesh in the mesh's own frame: at most tuning::kMaxHullPoints
// of its vertices.
struct MeshHull {
    std::vector<btVector3> points;
};

// The hull of the mesh's vertices. A mesh with no vertices, or all of them on
// a plane or a line, gets a small box around them instead, with a warning.
MeshHull BuildMeshHull(const Mesh& mesh);

// The small box a collider with no mesh gets.
MeshHull SmallBoxHull();

// A shape of the hull at this scale, shrunk by the margin so its rounded
// surface lies on the points' hull; centred on the hull's box.
std::unique_ptr<ColliderShape> MakeHullShape(const std::vector<btVector3>& points, Vec3 scale);

// The hull shape built at some scale, at ratio times that scale (every
// component above zero) without hulling again: the core points are scaled
// while the margin stays, so the surface is off by the margin times
// (ratio - 1), under a centimetre for the scales items pass through. Null
// when the shape is not a hull.
std::unique_ptr<ColliderShape> RescaledHullShape(const ColliderShape& built, Vec3 ratio);

// A box of this size at this centre (object space, before scaling).
std::unique_ptr<ColliderShape> MakeBoxShape(Vec3 center, Vec3 size, Vec3 scale);

}  // namespace engine
