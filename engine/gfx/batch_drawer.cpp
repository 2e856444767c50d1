/*
 * Draws batches of mesh instances with one instanced call each. Draw packs the matrices of all
 * batches into one array, uploads it once, then walks the batches again and points the attributes
 * at each one's slice. Both walks must keep the same order, or meshes would get each other's
 * matrices.
 */
#include "engine/gfx/batch_drawer.h"

#include "engine/gfx/gl_api.h"
#include "engine/gfx/gpu_mesh_cache.h"

namespace engine {

BatchDrawer::Counts BatchDrawer::Draw(const std::vector<DrawBatch>& batches, const std::vector<MeshInstance>& instances,
                                      GpuMeshCache& meshes, const std::function<void(const DrawBatch&)>& before) {
    Counts counts;
    data_.clear();
    for (const DrawBatch& batch : batches)
        for (int i : batch.instances) {
            const MeshInstance& instance = instances[i];
            // An instance takes 16 + 9 = 25 floats, which kInstanceFloats must match: a batch that
            // follows 3 instances then starts at byte 300.
            data_.insert(data_.end(), instance.model.Data(), instance.model.Data() + 16);
            data_.insert(data_.end(), instance.normalMatrix, instance.normalMatrix + 9);
        }
    if (data_.empty()) return counts;
    gl.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // A fresh store each pass: the driver need not wait for the last pass's draws.
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data_.size() * sizeof(float)), data_.data(), GL_STREAM_DRAW);
    std::size_t first = 0;
    for (const DrawBatch& batch : batches) {
        const GpuMesh& gpu = meshes.Get(*batch.mesh);
        const auto count = static_cast<GLsizei>(batch.instances.size());
        // Called before the vertex array is bound, so a callback that binds another cannot affect
        // this draw.
        if (before) before(batch);
        gl.BindVertexArray(gpu.vertexArray);
        PointInstanceAttributes(first * kInstanceFloats * sizeof(float));
        gl.DrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, count);
        first += batch.instances.size();
        ++counts.drawCalls;
        counts.instances += count;
        counts.triangles += gpu.indexCount / 3 * count;
    }
    gl.BindVertexArray(0);
    return counts;
}

}  // namespace engine
