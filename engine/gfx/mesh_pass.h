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
// and material, front faces only, depth tested, each with its material's
// shading (lit, or flat for floors). A lit material's "sweep" floats
// (strength, width, period, phase) run a band of light over it. Whatever it
// reads from the camera, the light or a material also goes into
// KeptPictures' key, or a change to it would leave a kept picture stale.
class MeshPass {
public:
    explicit MeshPass(unsigned instanceBuffer) : drawer_(instanceBuffer) {}
    bool Build(bool gles, std::string& error);
    void Draw(const Camera& camera, const std::vector<MeshInstance>& instances, const FrameLighting& lighting,
              GpuMeshCache& meshes, GpuTextureCache& textures, RenderStats& stats);

private:
    // One shader of the pass and where its uniforms are (-1: it has none of that name).
    struct Program {
        ShaderProgram shader;
        int viewProjection, shadowMatrix, color, texture, gloss, toLight, lightColor, ambient, cameraPos, shadowMap,
            shadowStrength, shadowTexel, shadowBias, sweep;
        bool Build(bool gles, const char* vertex, const char* fragment, std::string& error);
        void SetFrame(const Camera& camera, const FrameLighting& lighting) const;
    };
    Program lit_, flat_;
    BatchDrawer drawer_;
};

}  // namespace engine
