/*
 * Replaces the meshes of instances that would appear small with simplified copies, editing the
 * instance list in place. Both UseLighter overloads supply a rule for size in pixels, and Swap
 * applies it to each instance, using bounds and copies that CopyOf makes once for each mesh.
 * Because the list is overwritten, each view needs to start from a list with the original meshes.
 */
#include "engine/gfx/mesh_lods.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/camera.h"
#include "engine/render/mesh_simplify.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

// Below this share of its triangles saved, a copy is not worth drawing.
constexpr float kWorthwhile = 0.9f;

// Where the instance is and half its largest side, in the world: the side
// the copy's grid is laid across.
struct Sphere {
    Vec3 centre;
    float radius;
};

// Takes the longest model axis, so uneven scaling can only overstate the size: extents of 3, 1, 1
// under a scale of 1, 2, 1 give a radius of 6.
Sphere WorldSphere(const Mat4& model, const Bounds& b) {
    float scale = 0;
    for (int c = 0; c < 3; ++c) scale = std::max(scale, Vec3{model.m[c][0], model.m[c][1], model.m[c][2]}.Length());
    return {model.MultiplyPoint3x4(b.center), std::max({b.extents.x, b.extents.y, b.extents.z}) * scale};
}

}  // namespace

const MeshLods::Copy& MeshLods::CopyOf(const std::shared_ptr<const Mesh>& mesh) {
    bool fresh = false;
    Copy& copy = copies_.Slot(mesh, [](Copy& c) { c.mesh.reset(); }, fresh);
    if (fresh) {
        Mesh lighter = SimplifiedMesh(*mesh, kLighterCells);
        Mesh measured;
        measured.positions = mesh->positions;
        measured.RecalculateBounds();
        copy.bounds = measured.bounds;
        // With 900 indices, a copy of 780 is kept and one of 840 is not. The null left behind is
        // remembered too, so simplification isn't tried again.
        if (static_cast<float>(lighter.indices.size()) <= kWorthwhile * static_cast<float>(mesh->indices.size()))
            copy.mesh = std::make_shared<const Mesh>(std::move(lighter));
    }
    return copy;
}

template <class PixelsAcross>
int MeshLods::Swap(std::vector<MeshInstance>& instances, PixelsAcross pixelsAcross) {
    int swapped = 0;
    for (MeshInstance& instance : instances) {
        if (!*instance.mesh) continue;
        const Copy& copy = CopyOf(*instance.mesh);
        if (!copy.mesh || pixelsAcross(WorldSphere(instance.model, copy.bounds)) > kLighterBelowPixels) continue;
        // Points into the cache slot, so the slot must stay in place until the instances are
        // drawn.
        instance.mesh = &copy.mesh;
        ++swapped;
    }
    return swapped;
}

int MeshLods::UseLighter(std::vector<MeshInstance>& instances, const Camera& camera, int targetHeight) {
    const float height = static_cast<float>(targetHeight);
    if (camera.orthographic) return UseLighter(instances, height / (2 * camera.orthographicSize));
    const Vec3 eye = camera.GetTransform().Position(), forward = camera.GetTransform().Forward();
    // Dividing by 360 gives half the angle in radians. At 60 degrees and 1080 pixels this is about
    // 935, so a radius of 0.5 at distance 20 spans about 47 pixels, under the limit of 48.
    const float perDistance = height / (2 * std::tan(camera.fieldOfView * std::numbers::pi_v<float> / 360));
    return Swap(instances, [&](const Sphere& s) {
        const float distance = Vec3::Dot(s.centre - eye, forward);
        // At or behind the eye, or within one radius of it, the division would fail or mislead;
        // twice the limit keeps the original mesh.
        return distance <= s.radius ? kLighterBelowPixels * 2 : 2 * s.radius * perDistance / distance;
    });
}

int MeshLods::UseLighter(std::vector<MeshInstance>& instances, float pixelsPerMetre) {
    return Swap(instances, [&](const Sphere& s) { return 2 * s.radius * pixelsPerMetre; });
}

void MeshLods::Collect() {
    copies_.Collect([](Copy& c) { c.mesh.reset(); });
}

}  // namespace engine
