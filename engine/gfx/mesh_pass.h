#pragma once

#include <string>
#include <vector>

#include "engine/gfx/batch_drawer.h"
#include "engine/gfx/mesh_instances.h"
#include "engine/gfx/shader_program.h"
#include "engine/math/color.h"
#include "engine/math/mat4.h"
#include "engine/math/vec.h"

namespace engine {

class Camera;
class GpuMeshCache;
class GpuTextureCache;
struct RenderStats;

// The light of the frame as the mesh shader takes it.
struct FrameLighting {
    Vec3 toLight{0, 1, 0};  // unit vector towards the light
    Color light = Color::White();  // colour × intensity
    Color ambient{0.45f, 0.45f, 0.5f, 1.0f};
    Mat4 shadowMatrix;
    unsigned shadowTexture = 0;
    float shadowStrength = 0;  // 0: no shadows
    float shadowTexel = 0;
    float shadowBias = 0;  // in shadow-map depth units
};

// Draws a camera's view of the mesh instances: one instanced draw per mesh
// and material, front faces only, depth tested. A material's "sweep" floats
// (strength, width, period, phase) run a band of light over it.
class MeshPass {
public:
    explicit MeshPass(unsigned instanceBuffer) : drawer_(instanceBuffer) {}
    bool Build(bool gles, std::string& error);
    void Draw(const Camera& camera, const std::vector<MeshInstance>& instances, const FrameLighting& lighting,
              GpuMeshCache& meshes, GpuTextureCache& textures, RenderStats& stats);

private:
    ShaderProgram program_;
    BatchDrawer drawer_;
    struct Uniforms {
        int viewProjection, shadowMatrix, color, texture, gloss, toLight, lightColor, ambient, cameraPos, shadowMap,
            shadowStrength, shadowTexel, shadowBias, sweep;
    } u_{};
};

}  // namespace engine
