/*
 * Chooses the mesh and the kind of shape for a collider, then takes the shape from the shared
 * cache.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/log/log.h"
#include "engine/physics/shape_cache.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace engine {

void MeshCollider::SetConvex(bool convex) {
    if (convex_ == convex) return;
    convex_ = convex;
    ShapeChanged();
}

void MeshCollider::SetSharedMesh(std::shared_ptr<const Mesh> mesh) {
    sharedMesh_ = std::move(mesh);
    ShapeChanged();
}

std::shared_ptr<const Mesh> MeshCollider::ColliderMesh() const {
    if (sharedMesh_) return sharedMesh_;
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->mesh : nullptr;
}

std::shared_ptr<const ColliderShape> MeshCollider::BuildShape(Vec3 worldScale, bool dynamicBody) const {
    std::shared_ptr<const Mesh> mesh = ColliderMesh();
    if (!mesh) Log::Warning("Mesh collider on \"" + Name() + "\" has no mesh; using a small box");
    // A dynamic body gets the hull even when convex_ is off, since Bullet's triangle mesh shape is
    // meant for bodies that do not move. A null mesh may be passed on: both calls then end at the
    // small box.
    if (convex_ || dynamicBody) return CachedHullShape(mesh, worldScale);
    return CachedTriangleShape(mesh, worldScale);
}

}  // namespace engine
