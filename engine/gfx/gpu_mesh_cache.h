#pragma once

#include <memory>

#include "engine/gfx/resource_slots.h"
#include "engine/render/mesh.h"

namespace engine {

// A mesh in GL: its vertex array (which also reads the per-instance matrices
// from the instance buffer) and the triangle count.
struct GpuMesh {
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    int indexCount = 0;
    Bounds bounds;  // of the positions, whatever the Mesh's own bounds say
};

// GL copies of meshes, keyed by the Mesh they mirror. Meshes are taken as
// unchanging once drawn; entries whose Mesh is gone are dropped by Collect().
class GpuMeshCache {
public:
    explicit GpuMeshCache(unsigned instanceBuffer) : instanceBuffer_(instanceBuffer) {}
    ~GpuMeshCache();
    GpuMeshCache(const GpuMeshCache&) = delete;
    GpuMeshCache& operator=(const GpuMeshCache&) = delete;

    const GpuMesh& Get(const std::shared_ptr<const Mesh>& mesh);
    void Collect();
    std::size_t Size() const { return slots_.Size(); }

private:
    static GpuMesh Upload(const Mesh& mesh, unsigned instanceBuffer);
    static void Release(GpuMesh& gpu);

    unsigned instanceBuffer_;
    ResourceSlots<const Mesh, GpuMesh> slots_;
};

// Points the bound vertex array's instance matrices at byte offset first of
// the instance buffer (bound to GL_ARRAY_BUFFER by the caller).
void PointInstanceAttributes(std::size_t firstByte);

// Floats per instance in the instance buffer: the model matrix, then the normal matrix.
inline constexpr int kInstanceFloats = 16 + 9;

}  // namespace engine
