#pragma once

// Internal: shapes shared between colliders. A mesh is hulled once; bodies of
// one mesh at one scale share one Bullet shape.

#include <memory>

#include "engine/math/vec.h"
#include "engine/physics/collider_shape.h"
#include "engine/render/mesh.h"

namespace engine {

// The mesh's convex hull at this scale (a small box for a null or flat mesh).
std::shared_ptr<const ColliderShape> CachedHullShape(const std::shared_ptr<const Mesh>& mesh, Vec3 scale);

// The mesh's triangles at this scale, for static colliders; the hull when the
// mesh has no usable triangles.
std::shared_ptr<const ColliderShape> CachedTriangleShape(const std::shared_ptr<const Mesh>& mesh, Vec3 scale);

}  // namespace engine
