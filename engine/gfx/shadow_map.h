#pragma once

#include <algorithm>
#include <vector>

#include "engine/gfx/batch_drawer.h"
#include "engine/gfx/mesh_instances.h"
#include "engine/gfx/shader_program.h"
#include "engine/math/mat4.h"
#include "engine/math/vec.h"
#include "engine/render/mesh.h"

namespace engine {

class GpuMeshCache;
class MeshLods;
struct RenderStats;

// A depth map seen from the directional light, fitted each frame around
// everything drawn, so items cast soft shadows on the floor and each other.
class ShadowMap {
public:
    ShadowMap(int size, unsigned instanceBuffer);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    bool Build(bool gles, std::string& error);
    // Renders the casters, the small ones in the map with their lighter
    // meshes; lightForward is the direction the light shines.
    void Render(Vec3 lightForward, const std::vector<MeshInstance>& instances, GpuMeshCache& meshes, MeshLods& lods,
                RenderStats& stats);

    // World position to shadow-map coordinates (x, y, depth in 0..1).
    const Mat4& ShadowMatrix() const { return shadowMatrix_; }
    unsigned DepthTexture() const { return depth_; }
    float Texel() const { return 1.0f / static_cast<float>(size_); }
    // What a receiver's depth is lowered by before the test, against acne.
    float DepthBias() const { return depthBias_; }

private:
    int size_;
    BatchDrawer drawer_;
    unsigned depth_ = 0;
    unsigned framebuffer_ = 0;
    ShaderProgram program_;
    int lightViewProjection_ = -1;
    Mat4 shadowMatrix_;
    float depthBias_ = 0;
    struct CasterPose {
        const Mesh* mesh;
        Mat4 model;
        bool operator==(const CasterPose& o) const {
            return mesh == o.mesh && std::equal(model.Data(), model.Data() + 16, o.model.Data());
        }
    };
    std::vector<CasterPose> lastPoses_;
    Vec3 lastForward_;
    bool valid_ = false;
};

// The light's view-projection that holds the boxes, looking along forward.
Mat4 FitLightViewProjection(Vec3 forward, const std::vector<Bounds>& worldBoxes);

// Model-space box to the world box around it.
Bounds TransformBounds(const Mat4& model, const Bounds& local);

}  // namespace engine
