#pragma once

#include <functional>
#include <vector>

#include "engine/gfx/mesh_instances.h"

namespace engine {

class GpuMeshCache;

// Draws batches with one instanced call each: uploads every batch's instance
// matrices into the instance buffer, then per batch calls before(batch) (to
// set its uniforms and textures) and draws. The program must be in use.
class BatchDrawer {
public:
    explicit BatchDrawer(unsigned instanceBuffer) : instanceBuffer_(instanceBuffer) {}

    struct Counts {
        int drawCalls = 0;
        int instances = 0;
        int triangles = 0;
    };
    Counts Draw(const std::vector<DrawBatch>& batches, const std::vector<MeshInstance>& instances,
                GpuMeshCache& meshes, const std::function<void(const DrawBatch&)>& before);

private:
    unsigned instanceBuffer_;
    std::vector<float> data_;
};

}  // namespace engine
