#pragma once

#include <memory>

#include "engine/physics/collider.h"
#include "engine/render/mesh.h"

namespace engine {

// A collider made from a mesh: the explicit one, else the object's MeshFilter
// mesh. Convex, it is the hull of the mesh's vertices (computed once per mesh
// and shared). Not convex, it is the triangle mesh itself on static colliders,
// and the hull again on moving bodies.
class MeshCollider : public Collider {
public:
    bool Convex() const { return convex_; }
    void SetConvex(bool convex);
    std::shared_ptr<const Mesh> SharedMesh() const { return sharedMesh_; }
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh);

private:
    std::shared_ptr<const ColliderShape> BuildShape(Vec3 worldScale, bool dynamicBody) const override;
    std::shared_ptr<const Mesh> ColliderMesh() const;

    std::shared_ptr<const Mesh> sharedMesh_;
    bool convex_ = false;
};

}  // namespace engine
