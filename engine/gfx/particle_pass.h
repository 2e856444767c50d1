#pragma once

#include <string>
#include <vector>

#include "engine/gfx/shader_program.h"
#include "engine/math/color.h"

namespace engine {

class Camera;
class GpuTextureCache;
class ParticleSystem;
class Scene;
struct RenderStats;

// Draws a camera's view of the world-space particle systems after its
// meshes: every particle a square of its system's sprite facing the camera,
// depth tested against the meshes but not writing depth, blended over them
// (or added, for additive systems). One instanced draw per look (sprite and
// blending) however many systems share it.
class ParticlePass {
public:
    ParticlePass();
    ~ParticlePass();
    ParticlePass(const ParticlePass&) = delete;
    ParticlePass& operator=(const ParticlePass&) = delete;

    bool Build(bool gles, std::string& error);
    void Draw(const Scene& scene, const Camera& camera, GpuTextureCache& textures, RenderStats& stats);

private:
    struct Instance {
        float center[3];
        float size;
        float rotation;
        Color32 color;
    };
    ShaderProgram program_;
    unsigned vertexArray_ = 0, cornerBuffer_ = 0, instanceBuffer_ = 0;
    int viewProjection_ = -1, right_ = -1, up_ = -1, uvRect_ = -1, texture_ = -1;
    std::vector<const ParticleSystem*> drawn_;  // kept from frame to frame: no allocation
    std::vector<Instance> instances_;
};

}  // namespace engine
