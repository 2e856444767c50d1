#include "engine/gfx/mesh_pass.h"

#include "engine/gfx/gl_api.h"
#include "engine/gfx/gpu_texture_cache.h"
#include "engine/gfx/render_stats.h"
#include "engine/gfx/shader_sources.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/transform.h"

namespace engine {

bool MeshPass::Build(bool gles, std::string& error) {
    if (!program_.Build(gles, shaders::kMeshVertex, shaders::kMeshFragment, error)) return false;
    const ShaderProgram& p = program_;
    u_ = {p.Uniform("uViewProjection"), p.Uniform("uShadowMatrix"), p.Uniform("uColor"), p.Uniform("uTexture"),
          p.Uniform("uGloss"), p.Uniform("uToLight"), p.Uniform("uLightColor"), p.Uniform("uAmbient"),
          p.Uniform("uCameraPos"), p.Uniform("uShadowMap"), p.Uniform("uShadowStrength"), p.Uniform("uShadowTexel"), p.Uniform("uShadowBias"), p.Uniform("uSweep")};
    return true;
}

void MeshPass::Draw(const Camera& camera, const std::vector<MeshInstance>& instances, const FrameLighting& lighting,
                    GpuMeshCache& meshes, GpuTextureCache& textures, RenderStats& stats) {
    std::vector<DrawBatch> batches = BuildBatches(instances, camera.cullingMask, true);
    if (batches.empty()) return;

    gl.Enable(GL_DEPTH_TEST);
    gl.DepthFunc(GL_LESS);
    gl.DepthMask(GL_TRUE);
    gl.Disable(GL_BLEND);
    // Meshes wind clockwise seen from the front, and the left-handed
    // projection keeps that order in window space.
    gl.Enable(GL_CULL_FACE);
    gl.FrontFace(GL_CW);
    gl.CullFace(GL_BACK);

    program_.Use();
    const Mat4 viewProjection = camera.ViewProjectionMatrix();
    const Vec3 eye = camera.GetTransform().Position();
    gl.UniformMatrix4fv(u_.viewProjection, 1, GL_FALSE, viewProjection.Data());
    gl.UniformMatrix4fv(u_.shadowMatrix, 1, GL_FALSE, lighting.shadowMatrix.Data());
    gl.Uniform3f(u_.toLight, lighting.toLight.x, lighting.toLight.y, lighting.toLight.z);
    gl.Uniform3f(u_.lightColor, lighting.light.r, lighting.light.g, lighting.light.b);
    gl.Uniform3f(u_.ambient, lighting.ambient.r, lighting.ambient.g, lighting.ambient.b);
    gl.Uniform3f(u_.cameraPos, eye.x, eye.y, eye.z);
    gl.Uniform1f(u_.shadowStrength, lighting.shadowTexture ? lighting.shadowStrength : 0.0f);
    gl.Uniform1f(u_.shadowTexel, lighting.shadowTexel);
    gl.Uniform1f(u_.shadowBias, lighting.shadowBias);
    gl.Uniform1i(u_.texture, 0);
    gl.Uniform1i(u_.shadowMap, 1);
    gl.ActiveTexture(GL_TEXTURE1);
    gl.BindTexture(GL_TEXTURE_2D, lighting.shadowTexture);
    gl.ActiveTexture(GL_TEXTURE0);

    BatchDrawer::Counts counts = drawer_.Draw(batches, instances, meshes, [&](const DrawBatch& batch) {
        const Material& m = *batch.material;
        gl.Uniform4f(u_.color, m.color.r, m.color.g, m.color.b, m.color.a);
        gl.Uniform1f(u_.gloss, m.GetFloat("gloss", 0.0f));
        gl.Uniform4f(u_.sweep, m.GetFloat("sweep"), m.GetFloat("sweepWidth", 0.1f), m.GetFloat("sweepPeriod", 1.0f),
                     m.GetFloat("sweepPhase"));
        gl.BindTexture(GL_TEXTURE_2D, textures.Sampled(m.texture));
    });
    stats.drawCalls += counts.drawCalls;
    stats.instances += counts.instances;
    stats.triangles += counts.triangles;
}

}  // namespace engine
