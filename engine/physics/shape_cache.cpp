/*
 * Turns meshes into collider shapes and shares the costly parts between colliders. Hulls are
 * cached per mesh, hull shapes per hull and scale, and triangle trees per mesh. Shapes and trees
 * are held weakly, so they live as long as some collider shape uses them, and keepAlive in the
 * returned shape owns what it was built from. The caches are static and take no lock, so calls
 * must not overlap.
 */
#include "engine/physics/shape_cache.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include <map>
#include <tuple>

#include "engine/log/log.h"
#include "engine/physics/hull_builder.h"

namespace engine {

namespace {

// Cache entries hold the mesh weakly: a freed mesh (or another mesh at its
// address) never finds a stale entry.
template <class Value>
struct MeshEntry {
    std::weak_ptr<const Mesh> mesh;
    Value value;
};

template <class Value>
bool SameMesh(const MeshEntry<Value>& entry, const std::shared_ptr<const Mesh>& mesh) {
    // When neither owner orders before the other, both pointers share one control block, a test
    // that works even after the mesh is freed.
    return !entry.mesh.owner_before(mesh) && !mesh.owner_before(entry.mesh) && !entry.mesh.expired();
}

template <class Map>
void DropExpired(Map& map) {
    // Runs only on a cache miss, so entries of freed meshes may linger until another mesh is
    // built.
    std::erase_if(map, [](const auto& item) { return item.second.mesh.expired(); });
}

std::shared_ptr<const MeshHull> HullOf(const std::shared_ptr<const Mesh>& mesh) {
    static std::map<const Mesh*, MeshEntry<std::shared_ptr<const MeshHull>>> hulls;
    // One hull serves every collider without a mesh, so at equal scale they share a shape too.
    static const auto noMesh = std::make_shared<const MeshHull>(SmallBoxHull());
    if (!mesh) return noMesh;
    auto it = hulls.find(mesh.get());
    if (it != hulls.end() && SameMesh(it->second, mesh)) return it->second.value;
    DropExpired(hulls);
    auto hull = std::make_shared<const MeshHull>(BuildMeshHull(*mesh));
    // Assignment also replaces a stale entry left by a freed mesh at this address.
    hulls[mesh.get()] = {mesh, hull};
    return hull;
}

// Triangle data Bullet reads in place, with the mesh it points into.
struct TriangleMesh {
    // Needs a mesh that passed HasTriangles, since it reads positions[0]. Six indices make two
    // triangles, with a stride of three indices each.
    explicit TriangleMesh(std::shared_ptr<const Mesh> m)
        : mesh(std::move(m)),
          array(static_cast<int>(mesh->indices.size() / 3),
                reinterpret_cast<int*>(const_cast<std::uint32_t*>(mesh->indices.data())),
                static_cast<int>(3 * sizeof(std::uint32_t)), static_cast<int>(mesh->positions.size()),
                const_cast<btScalar*>(&mesh->positions[0].x), static_cast<int>(sizeof(Vec3))),
          bvh(&array, true) {}
    // Keep this member order: array reads through mesh, and bvh is built from array. Destruction
    // then runs the other way, so the data outlives its users.
    std::shared_ptr<const Mesh> mesh;
    btTriangleIndexVertexArray array;
    btBvhTriangleMeshShape bvh;
};

bool HasTriangles(const Mesh& mesh) {
    // Seven indices fail, as they leave an incomplete triangle. A mesh that passes has at least
    // one vertex, because its indices all lie below the vertex count.
    if (mesh.indices.empty() || mesh.indices.size() % 3 != 0) return false;
    for (std::uint32_t i : mesh.indices)
        if (i >= mesh.positions.size()) return false;
    return true;
}

}  // namespace

std::shared_ptr<const ColliderShape> CachedHullShape(const std::shared_ptr<const Mesh>& mesh, Vec3 scale) {
    using Key = std::tuple<const MeshHull*, float, float, float>;
    static std::map<Key, std::weak_ptr<const ColliderShape>> shapes;
    std::shared_ptr<const MeshHull> hull = HullOf(mesh);
    Key key{hull.get(), scale.x, scale.y, scale.z};
    // An expired entry fails lock() and counts as a miss, so a new hull at a reused address never
    // gets an old shape.
    if (auto it = shapes.find(key); it != shapes.end())
        if (auto shape = it->second.lock()) return shape;
    std::erase_if(shapes, [](const auto& item) { return item.second.expired(); });
    std::shared_ptr<ColliderShape> shape = MakeHullShape(hull->points, scale);
    shape->keepAlive = hull;  // keeps the key's hull alive while the shape is
    shapes[key] = shape;
    return shape;
}

std::shared_ptr<const ColliderShape> CachedTriangleShape(const std::shared_ptr<const Mesh>& mesh, Vec3 scale) {
    static std::map<const Mesh*, MeshEntry<std::weak_ptr<TriangleMesh>>> meshes;
    if (!mesh || !HasTriangles(*mesh)) {
        if (mesh) Log::Warning("Mesh collider: mesh \"" + mesh->name + "\" has no usable triangles; using its hull");
        // A null mesh comes here without a warning from this function and gets the small box hull.
        return CachedHullShape(mesh, scale);
    }
    std::shared_ptr<TriangleMesh> triangles;
    if (auto it = meshes.find(mesh.get()); it != meshes.end() && SameMesh(it->second, mesh))
        triangles = it->second.value.lock();
    // The entry can match and still hold no tree, when the mesh lives on but the last shape using
    // its tree is gone.
    if (!triangles) {
        DropExpired(meshes);
        triangles = std::make_shared<TriangleMesh>(mesh);
        meshes[mesh.get()] = {mesh, triangles};
    }
    auto out = std::make_shared<ColliderShape>();
    // The scale sits in this light wrapper, so colliders at scales 1 and 2 share one tree built
    // from unscaled vertices.
    out->shape = std::make_unique<btScaledBvhTriangleMeshShape>(&triangles->bvh, btVector3(scale.x, scale.y, scale.z));
    out->keepAlive = triangles;
    out->concave = true;
    return out;
}

}  // namespace engine
