/*
 * Draws particles as camera-facing quads from one instanced vertex array. Draw picks the systems
 * this camera can see, sorts them so that equal looks are adjacent, packs their particles into one
 * buffer in that order, then walks the runs with one draw for each. Run lengths serve as offsets
 * into the buffer, so sorting, packing and walking must agree on the order. Build has to succeed
 * before Draw, and the target must already hold the depth the particles are tested against.
 */
#include "engine/gfx/particle_pass.h"

#include <algorithm>

#include "engine/gfx/gl_api.h"
#include "engine/gfx/gpu_texture_cache.h"
#include "engine/gfx/render_stats.h"
#include "engine/gfx/shader_sources.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

// These numbers must equal the layout locations in the vertex shader below, since nothing looks
// them up by name.
enum ParticleAttribute : unsigned { kCorner = 0, kCenterSize = 1, kRotation = 2, kTint = 3 };

// The corner is turned by the rotation, scaled by the size in w, then laid along the camera's
// right and up. With rotation 0 and size 2, corner (-0.5, -0.5) lands one unit left and one down
// from the centre and takes the uv rectangle's xy.
const char* const kParticleVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCenterSize;
layout(location = 2) in float aRotation;
layout(location = 3) in vec4 aTint;

uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec4 uUvRect;

// The UI's fragment shader draws them: texture times colour.
out vec2 vUv;
out vec4 vColor;

void main() {
    float c = cos(aRotation), s = sin(aRotation);
    vec2 p = vec2(aCorner.x * c - aCorner.y * s, aCorner.x * s + aCorner.y * c) * aCenterSize.w;
    vec3 world = aCenterSize.xyz + uRight * p.x + uUp * p.y;
    vUv = uUvRect.xy + (aCorner + 0.5) * uUvRect.zw;
    vColor = aTint;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";



// Must compare the fields that the sort in Draw orders by, or systems of one look would end up in
// separate runs.
bool SameLook(const ParticleSystem& a, const ParticleSystem& b) { return a.sprite == b.sprite && a.additive == b.additive; }

}  // namespace

ParticlePass::ParticlePass() {
    gl.GenVertexArrays(1, &vertexArray_);
    gl.GenBuffers(1, &cornerBuffer_);
    gl.GenBuffers(1, &instanceBuffer_);
    gl.BindVertexArray(vertexArray_);
    const float corners[8] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};  // a strip
    gl.BindBuffer(GL_ARRAY_BUFFER, cornerBuffer_);
    gl.BufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    VertexAttribute(kCorner, 2, GL_FLOAT, false, 2 * sizeof(float), 0);
    gl.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    constexpr int stride = sizeof(Instance);
    // Four floats starting at center take in size too, so size must stay right behind it in
    // Instance.
    VertexAttribute(kCenterSize, 4, GL_FLOAT, false, stride, offsetof(Instance, center));
    VertexAttribute(kRotation, 1, GL_FLOAT, false, stride, offsetof(Instance, rotation));
    VertexAttribute(kTint, 4, GL_UNSIGNED_BYTE, true, stride, offsetof(Instance, color));
    // Divisor 1 advances these once per particle, while the corner still advances once per vertex.
    for (unsigned a : {kCenterSize, kRotation, kTint}) gl.VertexAttribDivisor(a, 1);
    gl.BindVertexArray(0);
}

ParticlePass::~ParticlePass() {
    gl.DeleteVertexArrays(1, &vertexArray_);
    gl.DeleteBuffers(1, &cornerBuffer_);
    gl.DeleteBuffers(1, &instanceBuffer_);
}

bool ParticlePass::Build(bool gles, std::string& error) {
    if (!program_.Build(gles, kParticleVertex, shaders::kUiFragment, error)) return false;
    viewProjection_ = program_.Uniform("uViewProjection");
    right_ = program_.Uniform("uRight");
    up_ = program_.Uniform("uUp");
    uvRect_ = program_.Uniform("uUvRect");
    texture_ = program_.Uniform("uTexture");
    return true;
}

void ParticlePass::Draw(const Scene& scene, const Camera& camera, GpuTextureCache& textures, RenderStats& stats) {
    drawn_.clear();
    for (const ParticleSystem* system : ParticleSystem::Enabled()) {
        const SceneObject& object = system->GetObject();
        // Masking the layer keeps the shift within 0 to 31; layer 3 passes when bit 3 of
        // cullingMask is set.
        if (system->space != ParticleSpace::World || system->Particles().empty() || &object.GetScene() != &scene ||
            !object.ActiveInHierarchy() || ((camera.cullingMask >> (object.Layer() & 31)) & 1u) == 0)
            continue;
        drawn_.push_back(system);
    }
    if (drawn_.empty()) return;
    // Systems of one look side by side, in a stable order so frames repeat.
    std::stable_sort(drawn_.begin(), drawn_.end(), [](const ParticleSystem* a, const ParticleSystem* b) {
        // Sprites are ordered by address, which serves only to group them; within a sprite, false
        // sorts before true, so blended systems precede additive ones.
        if (a->sprite != b->sprite) return a->sprite.get() < b->sprite.get();
        return a->additive < b->additive;
    });
    instances_.clear();
    for (const ParticleSystem* system : drawn_)
        for (const Particle& p : system->Particles())
            instances_.push_back({{p.position.x, p.position.y, p.position.z}, system->SizeOf(p), p.rotation,
                                  Color32(system->ColorOf(p))});

    gl.Enable(GL_DEPTH_TEST);
    gl.DepthFunc(GL_LEQUAL);
    // With depth writes on, the transparent parts of a quad would hide particles drawn behind it
    // later.
    gl.DepthMask(GL_FALSE);
    gl.Disable(GL_CULL_FACE);
    gl.Enable(GL_BLEND);
    program_.Use();
    const Mat4 view = camera.ViewMatrix();
    const Mat4 viewProjection = camera.ViewProjectionMatrix();
    // The camera's right and up in the world: the rows of its view's rotation.
    gl.Uniform3f(right_, view.m[0][0], view.m[1][0], view.m[2][0]);
    gl.Uniform3f(up_, view.m[0][1], view.m[1][1], view.m[2][1]);
    gl.UniformMatrix4fv(viewProjection_, 1, GL_FALSE, viewProjection.Data());
    gl.Uniform1i(texture_, 0);
    gl.ActiveTexture(GL_TEXTURE0);
    gl.BindVertexArray(vertexArray_);
    gl.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)), instances_.data(),
                  GL_STREAM_DRAW);

    // Here first counts particles and system counts systems. Systems of 30 and 20 particles with
    // one look, then one of 10 with another, give a draw of 50 from 0 and a draw of 10 from 50.
    std::size_t first = 0, system = 0;
    while (system < drawn_.size()) {
        const ParticleSystem& look = *drawn_[system];
        std::size_t count = 0;
        while (system < drawn_.size() && SameLook(*drawn_[system], look)) count += drawn_[system++]->Particles().size();
        const Rect uv = look.sprite ? look.sprite->UvRect() : Rect{0, 0, 1, 1};
        gl.Uniform4f(uvRect_, uv.x, uv.y, uv.width, uv.height);
        gl.BindTexture(GL_TEXTURE_2D, textures.Sampled(look.sprite ? look.sprite->texture : nullptr));
        // Additive particles leave the target's alpha as it was. Blended ones accumulate coverage:
        // alpha 0.5 over 0.5 gives 0.5 + 0.5 × 0.5 = 0.75.
        if (look.additive)
            gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        else
            gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        const std::size_t stride = sizeof(Instance);
        // GL 3.3 and ES 3.0 have no draw call with a base instance, so the attributes are pointed
        // at the run's first particle instead. This relies on instanceBuffer_ still being bound.
        VertexAttribute(kCenterSize, 4, GL_FLOAT, false, stride, first * stride + offsetof(Instance, center));
        VertexAttribute(kRotation, 1, GL_FLOAT, false, stride, first * stride + offsetof(Instance, rotation));
        VertexAttribute(kTint, 4, GL_UNSIGNED_BYTE, true, stride, first * stride + offsetof(Instance, color));
        gl.DrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(count));
        ++stats.particleDrawCalls;
        stats.particles += static_cast<int>(count);
        first += count;
    }
    gl.BindVertexArray(0);
    gl.Disable(GL_BLEND);
    // A depth clear obeys this mask, so leaving it off would make later clears of depth do
    // nothing.
    gl.DepthMask(GL_TRUE);
}

}  // namespace engine
