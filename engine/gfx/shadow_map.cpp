#include "engine/gfx/shadow_map.h"

#include <algorithm>
#include <limits>

#include "engine/gfx/gl_api.h"
#include "engine/gfx/gpu_mesh_cache.h"
#include "engine/gfx/mesh_lods.h"
#include "engine/gfx/render_stats.h"
#include "engine/gfx/shader_sources.h"

namespace engine {

namespace {

// Items are a few decimetres across: a centimetre of bias hides acne
// without lifting shadows visibly off their contact points.
constexpr float kBiasMetres = 0.01f;

// The box starts inside out, so the first point added sets both corners. With no points it stays
// inverted, and callers must handle that case.
struct BoxBuilder {
    Vec3 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec3 hi = -lo;
    void Add(Vec3 p) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
};

}  // namespace

// The low three bits of corner choose the signs: 5 is binary 101, giving +x, -y, +z. All eight
// corners are needed because rotation can make any of them the outermost; a unit-extent box turned
// 45 degrees about one axis grows to about 1.41 on the other two.
Bounds TransformBounds(const Mat4& model, const Bounds& local) {
    BoxBuilder box;
    for (int corner = 0; corner < 8; ++corner) {
        Vec3 c = local.center + Vec3{corner & 1 ? local.extents.x : -local.extents.x,
                                     corner & 2 ? local.extents.y : -local.extents.y,
                                     corner & 4 ? local.extents.z : -local.extents.z};
        box.Add(model.MultiplyPoint3x4(c));
    }
    return {(box.lo + box.hi) * 0.5f, (box.hi - box.lo) * 0.5f};
}

Mat4 FitLightViewProjection(Vec3 forward, const std::vector<Bounds>& worldBoxes) {
    Vec3 f = forward.Normalized();
    // Within about 8 degrees of vertical, f is nearly parallel to Up and their cross product
    // shrinks towards zero, so another reference axis is used.
    Vec3 up = std::abs(f.y) < 0.99f ? Vec3::Up() : Vec3::Forward();
    Vec3 right = Vec3::Cross(up, f).Normalized();
    up = Vec3::Cross(f, right);
    Mat4 view;
    const Vec3 axes[3] = {right, up, f};
    // m is indexed column first, so each axis fills one row and the product gives coordinates
    // along the light's axes. No translation is needed: the orthographic bounds below carry the
    // position.
    for (int row = 0; row < 3; ++row) {
        view.m[0][row] = axes[row].x;
        view.m[1][row] = axes[row].y;
        view.m[2][row] = axes[row].z;
    }
    BoxBuilder all;
    for (const Bounds& box : worldBoxes) {
        Bounds lightBox = TransformBounds(view, box);
        all.Add(lightBox.Min());
        all.Add(lightBox.Max());
    }
    // Without boxes the bounds would still be inverted at the float limits; collapsing them to the
    // origin leaves a small valid volume once padded.
    if (worldBoxes.empty()) all.lo = all.hi = {};
    const Vec3 lo = all.lo, hi = all.hi;
    // A little room on every side keeps the filter taps inside the map.
    const float pad = 0.05f;
    return Mat4::Ortho(lo.x - pad, hi.x + pad, lo.y - pad, hi.y + pad, lo.z - pad, hi.z + pad) * view;
}

ShadowMap::ShadowMap(int size, unsigned instanceBuffer) : size_(size), drawer_(instanceBuffer) {
    gl.GenTextures(1, &depth_);
    gl.BindTexture(GL_TEXTURE_2D, depth_);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size_, size_, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                  nullptr);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // With comparison on, a sampler2DShadow lookup returns how far the reference depth passes as
    // less than or equal to the stored one, not the depth itself.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    gl.GenFramebuffers(1, &framebuffer_);
    gl.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    // There is no colour attachment, so drawing and reading colour are turned off; desktop GL 3.3
    // could otherwise treat the framebuffer as incomplete.
    const GLenum none = GL_NONE;
    gl.DrawBuffers(1, &none);
    gl.ReadBuffer(GL_NONE);
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

ShadowMap::~ShadowMap() {
    gl.DeleteFramebuffers(1, &framebuffer_);
    gl.DeleteTextures(1, &depth_);
}

bool ShadowMap::Build(bool gles, std::string& error) {
    if (!program_.Build(gles, shaders::kShadowVertex, shaders::kShadowFragment, error)) return false;
    lightViewProjection_ = program_.Uniform("uLightViewProjection");
    return true;
}

void ShadowMap::Render(Vec3 lightForward, const std::vector<MeshInstance>& all, GpuMeshCache& meshes, MeshLods& lods,
                       RenderStats& stats) {
    std::vector<MeshInstance> instances;
    instances.reserve(all.size());
    for (const MeshInstance& instance : all)
        if (instance.castsShadow) instances.push_back(instance);
    // Items come to rest and stay still most of the time: while nothing that
    // casts has moved, the last map still holds.
    std::vector<CasterPose> poses;
    poses.reserve(instances.size());
    for (const MeshInstance& instance : instances) poses.push_back({instance.mesh->get(), instance.model});
    if (valid_ && poses == lastPoses_ && lightForward == lastForward_) {
        ++stats.shadowMapReuses;
        return;
    }
    lastPoses_ = std::move(poses);
    lastForward_ = lightForward;
    valid_ = true;

    std::vector<Bounds> boxes;
    boxes.reserve(instances.size());
    for (const MeshInstance& instance : instances)
        boxes.push_back(TransformBounds(instance.model, meshes.Get(*instance.mesh).bounds));
    const Mat4 shadowFit = FitLightViewProjection(lightForward, boxes);
    // The fit maps the casters' box onto the map's -1..1: its scale along x is texels per metre over two.
    const float texelsPerMetre = Vec3{shadowFit.m[0][0], shadowFit.m[1][0], shadowFit.m[2][0]}.Length() * 0.5f *
                                 static_cast<float>(size_);
    lods.UseLighter(instances, texelsPerMetre);
    std::vector<DrawBatch> batches = BuildBatches(instances, 0xFFFFFFFFu, false);
    shadowMatrix_ = Mat4::Translate({0.5f, 0.5f, 0.5f}) * Mat4::Scale({0.5f, 0.5f, 0.5f}) * shadowFit;
    // The depth row of the matrix has the length of the map's depth units per metre.
    const float depthPerMetre = Vec3{shadowMatrix_.m[0][2], shadowMatrix_.m[1][2], shadowMatrix_.m[2][2]}.Length();
    depthBias_ = kBiasMetres * depthPerMetre;

    gl.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    gl.Viewport(0, 0, size_, size_);
    gl.DepthMask(GL_TRUE);
    gl.Clear(GL_DEPTH_BUFFER_BIT);
    if (batches.empty()) return;
    gl.Enable(GL_DEPTH_TEST);
    // Back faces only: half the triangles, and the depth stored is that of
    // the far side, so lit faces do not shadow themselves.
    gl.Enable(GL_CULL_FACE);
    gl.FrontFace(GL_CW);
    gl.CullFace(GL_FRONT);
    gl.Enable(GL_POLYGON_OFFSET_FILL);
    gl.PolygonOffset(2.0f, 4.0f);
    program_.Use();
    gl.UniformMatrix4fv(lightViewProjection_, 1, GL_FALSE, shadowFit.Data());
    const BatchDrawer::Counts counts = drawer_.Draw(batches, instances, meshes, nullptr);
    stats.shadowDrawCalls += counts.drawCalls;
    stats.shadowTriangles += counts.triangles;
    gl.Disable(GL_POLYGON_OFFSET_FILL);
    gl.CullFace(GL_BACK);
}

}  // namespace engine
