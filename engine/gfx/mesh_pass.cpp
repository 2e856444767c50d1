/*
 * Draws a camera's meshes in colour, lit or flat, with instancing. Build compiles both programs
 * once; Draw then groups the visible instances by mesh and material, sets the frame's uniforms on
 * both programs, and lets the batch drawer call back before each batch to choose the program and
 * set its material. Texture unit 0 holds the material's texture and unit 1 the shadow map for the
 * whole pass. The target framebuffer is not bound here, so the caller does that first.
 */
#include "engine/gfx/mesh_pass.h"

#include <string>
#include <utility>

#include "engine/gfx/gl_api.h"
#include "engine/gfx/gpu_texture_cache.h"
#include "engine/gfx/render_stats.h"
#include "engine/gfx/shader_sources.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/transform.h"

namespace engine {

// The shared attribute declarations are put before the vertex source, so both programs read the
// same vertex layout. Each table row pairs a member with its uniform name; a new uniform needs a
// field and a row.
bool MeshPass::Program::Build(bool gles, const char* vertex, const char* fragment, std::string& error) {
    if (!shader.Build(gles, std::string(shaders::kMeshAttributes) + vertex, fragment, error)) return false;
    static constexpr std::pair<int Program::*, const char*> kUniforms[] = {
        {&Program::viewProjection, "uViewProjection"}, {&Program::shadowMatrix, "uShadowMatrix"},
        {&Program::color, "uColor"},                   {&Program::texture, "uTexture"},
        {&Program::gloss, "uGloss"},                   {&Program::toLight, "uToLight"},
        {&Program::lightColor, "uLightColor"},         {&Program::ambient, "uAmbient"},
        {&Program::cameraPos, "uCameraPos"},           {&Program::shadowMap, "uShadowMap"},
        {&Program::shadowStrength, "uShadowStrength"}, {&Program::shadowTexel, "uShadowTexel"},
        {&Program::shadowBias, "uShadowBias"},         {&Program::sweep, "uSweep"}};
    for (const auto& [field, name] : kUniforms) this->*field = shader.Uniform(name);
    return true;
}

void MeshPass::Program::SetFrame(const Camera& camera, const FrameLighting& lighting) const {
    // Uniform calls act on the program in use, so this has to come first.
    shader.Use();
    const Mat4 vp = camera.ViewProjectionMatrix();
    const Vec3 eye = camera.GetTransform().Position();
    gl.UniformMatrix4fv(viewProjection, 1, GL_FALSE, vp.Data());
    gl.UniformMatrix4fv(shadowMatrix, 1, GL_FALSE, lighting.shadowMatrix.Data());
    gl.Uniform3f(toLight, lighting.toLight.x, lighting.toLight.y, lighting.toLight.z);
    gl.Uniform3f(lightColor, lighting.light.r, lighting.light.g, lighting.light.b);
    gl.Uniform3f(ambient, lighting.ambient.r, lighting.ambient.g, lighting.ambient.b);
    gl.Uniform3f(cameraPos, eye.x, eye.y, eye.z);
    // Without a shadow texture the strength is forced to 0, whatever the lighting says.
    gl.Uniform1f(shadowStrength, lighting.shadowTexture ? lighting.shadowStrength : 0.0f);
    gl.Uniform1f(shadowTexel, lighting.shadowTexel);
    gl.Uniform1f(shadowBias, lighting.shadowBias);
    gl.Uniform1i(texture, 0);
    gl.Uniform1i(shadowMap, 1);
}

bool MeshPass::Build(bool gles, std::string& error) {
    // If the lit program fails, the flat one is not attempted, and error describes the first
    // failure.
    return lit_.Build(gles, shaders::kMeshVertex, shaders::kMeshFragment, error) &&
           flat_.Build(gles, shaders::kFlatVertex, shaders::kFlatFragment, error);
}

void MeshPass::Draw(const Camera& camera, const std::vector<MeshInstance>& instances, const FrameLighting& lighting,
                    GpuMeshCache& meshes, GpuTextureCache& textures, RenderStats& stats) {
    std::vector<DrawBatch> batches = BuildBatches(instances, camera.cullingMask, true);
    // Returns before touching any GL state, so later code can't count on this pass having set
    // depth or culling.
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

    gl.ActiveTexture(GL_TEXTURE1);
    gl.BindTexture(GL_TEXTURE_2D, lighting.shadowTexture);
    // Unit 0 must be active from here on: Sampled may bind textures while uploading, and on unit 1
    // that would replace the shadow map.
    gl.ActiveTexture(GL_TEXTURE0);
    flat_.SetFrame(camera, lighting);
    // The lit program goes last because SetFrame leaves its program in use, which is what current
    // assumes on the next line.
    lit_.SetFrame(camera, lighting);
    const Program* current = &lit_;

    BatchDrawer::Counts counts = drawer_.Draw(batches, instances, meshes, [&](const DrawBatch& batch) {
        const Material& m = *batch.material;
        const Program* wanted = m.shading == Material::Shading::Flat ? &flat_ : &lit_;
        // Switches only when the shading differs from the previous batch. The frame uniforms need
        // no resending, since each program keeps its own.
        if (wanted != current) {
            current = wanted;
            current->shader.Use();
        }
        // Locations belong to one program, so they are read through current, after any switch.
        gl.Uniform4f(current->color, m.color.r, m.color.g, m.color.b, m.color.a);
        gl.Uniform1f(current->gloss, m.GetFloat("gloss", 0.0f));
        gl.Uniform4f(current->sweep, m.GetFloat("sweep"), m.GetFloat("sweepWidth", 0.1f),
                     m.GetFloat("sweepPeriod", 1.0f), m.GetFloat("sweepPhase"));
        // Sampled returns the white texture when the material has none, so the shader can sample
        // in every case.
        gl.BindTexture(GL_TEXTURE_2D, textures.Sampled(m.texture));
    });
    // Added rather than assigned, so the totals build up over several cameras.
    stats.drawCalls += counts.drawCalls;
    stats.instances += counts.instances;
    stats.triangles += counts.triangles;
}

}  // namespace engine
