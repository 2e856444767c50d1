#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/mat4.h"

namespace engine {

class Scene;
struct Material;
struct Mesh;

// One mesh renderer's draw this frame. The pointers are valid until the
// scene changes (the frame's render step).
struct MeshInstance {
    const std::shared_ptr<const Mesh>* mesh;
    const Material* material;  // never null: renderers without one get plain white
    Mat4 model;
    float normalMatrix[9];  // inverse transpose of the model's 3x3, column-major
    int layer;
    bool castsShadow;
};

// The instances sharing one mesh (and one material, for colour passes),
// drawn with one instanced call.
struct DrawBatch {
    const std::shared_ptr<const Mesh>* mesh;
    const Material* material;
    std::vector<int> instances;  // indices into the frame's MeshInstance list
};

// Every active, enabled MeshRenderer with a mesh in its MeshFilter.
std::vector<MeshInstance> GatherMeshInstances(const Scene& scene);

// Instances whose layer is in the mask, grouped by mesh and material (or by
// mesh alone), batches in order of first appearance so frames repeat exactly.
std::vector<DrawBatch> BuildBatches(const std::vector<MeshInstance>& instances, std::uint32_t layerMask,
                                    bool byMaterial);

}  // namespace engine
