/*
 * Turns the scene's mesh renderers into a flat list of instances, then groups indices into that
 * list into batches for instanced drawing. Batches refer to instances by position and both hold
 * raw pointers into the scene, so the list must stay unchanged and the scene unedited while
 * batches are in use.
 */
#include "engine/gfx/mesh_instances.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

// One shared object, so renderers without a material have the same material pointer and can fall
// into one batch.
const Material& PlainWhite() {
    static const Material white = [] {
        Material m;
        m.name = "Default";
        return m;
    }();
    return white;
}

}  // namespace

std::vector<MeshInstance> GatherMeshInstances(const Scene& scene) {
    std::vector<MeshInstance> out;
    for (MeshRenderer* renderer : scene.FindObjectsOfType<MeshRenderer>()) {
        if (!renderer->Enabled()) continue;
        const MeshFilter* filter = renderer->GetComponent<MeshFilter>();
        if (!filter || !filter->mesh || filter->mesh->indices.empty()) continue;
        // Only the first material counts; further ones in the list are not drawn.
        const Material* material = renderer->materials.empty() || !renderer->materials.front()
                                       ? &PlainWhite()
                                       : renderer->materials.front().get();
        MeshInstance instance{&filter->mesh, material, renderer->GetTransform().LocalToWorldMatrix(), {},
                              renderer->GetObject().Layer(), renderer->castShadows};
        // The inverse transpose keeps normals perpendicular under uneven scale: scaling x by 2
        // scales a normal's x by 0.5. Translation does not affect the upper 3x3 copied below.
        const Mat4 normal = instance.model.Inverse().Transposed();
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r) instance.normalMatrix[c * 3 + r] = normal.m[c][r];
        out.push_back(instance);
    }
    return out;
}

std::vector<DrawBatch> BuildBatches(const std::vector<MeshInstance>& instances, std::uint32_t layerMask,
                                    bool byMaterial) {
    std::vector<DrawBatch> batches;
    for (int i = 0; i < static_cast<int>(instances.size()); ++i) {
        const MeshInstance& instance = instances[i];
        // The & 31 keeps the shift within the mask's 32 bits, so layer 33 tests bit 1.
        if (((layerMask >> (instance.layer & 31)) & 1u) == 0) continue;
        const Mesh* mesh = instance.mesh->get();
        const Material* material = byMaterial ? instance.material : nullptr;
        DrawBatch* batch = nullptr;
        // A frame has a few dozen batches at most: a scan beats hashing.
        for (DrawBatch& b : batches)
            if (b.mesh->get() == mesh && b.material == material) batch = &b;
        // The pointer is used only within this iteration, because a later emplace_back may move
        // the batches.
        if (!batch) batch = &batches.emplace_back(DrawBatch{instance.mesh, material, {}});
        batch->instances.push_back(i);
    }
    return batches;
}

}  // namespace engine
