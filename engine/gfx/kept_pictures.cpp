/*
 * Decides which cameras have to draw this frame by comparing what each would draw with what it
 * drew last. ToDraw builds a Key for each camera that renders to a texture, compares it with the
 * one in last_, and collects the textures whose picture changed. It then returns the screen
 * cameras and the cameras on those textures, in their given order. New keys are stored before
 * anything is drawn, so the caller must draw every camera returned, or a stale picture will pass
 * for a current one.
 */
#include "engine/gfx/kept_pictures.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/picture_changes.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

// Compares control blocks, so a new object at a freed object's address is not mistaken for the old
// one. Empty or expired pointers never match, which is why a default Key differs from any real
// one.
template <class T>
bool SameOwner(const std::weak_ptr<T>& a, const std::weak_ptr<T>& b) {
    return !a.owner_before(b) && !b.owner_before(a) && !a.expired();
}

bool SameMatrix(const Mat4& a, const Mat4& b) { return std::equal(a.Data(), a.Data() + 16, b.Data()); }

bool SameLighting(const FrameLighting& a, const FrameLighting& b) {
    return a.toLight == b.toLight && a.light == b.light && a.ambient == b.ambient &&
           SameMatrix(a.shadowMatrix, b.shadowMatrix) && a.shadowTexture == b.shadowTexture &&
           a.shadowStrength == b.shadowStrength && a.shadowTexel == b.shadowTexel && a.shadowBias == b.shadowBias;
}

}  // namespace

// The camera must have a target texture; ToDraw checks that first. The key holds weak pointers, so
// remembering a picture does not keep its meshes or textures alive.
KeptPictures::Key KeptPictures::MakeKey(const Camera& camera, const std::vector<MeshInstance>& instances,
                                        const FrameLighting& lighting) {
    Key key;
    key.target = camera.targetTexture;
    key.width = camera.targetTexture->RenderWidth();
    key.height = camera.targetTexture->RenderHeight();
    // Other samples rebuild the target, and what it held is gone.
    key.samples = camera.targetTexture->antiAliasing;
    key.viewProjection = camera.ViewProjectionMatrix();
    key.eye = camera.GetTransform().Position();
    key.clear = static_cast<int>(camera.clearFlags);
    key.background = camera.backgroundColor;
    key.lighting = lighting;
    key.changes = PictureChangeCounter();
    for (const MeshInstance& instance : instances) {
        // The mask with 31 keeps the shift within 32 bits. Layer 3 is tested against bit value 8;
        // an instance on a layer this camera doesn't show stays out of the key, so its movement
        // causes no redraw.
        if (((camera.cullingMask >> (instance.layer & 31)) & 1u) == 0) continue;
        const Material& m = *instance.material;
        // These are the material values MeshPass::Draw sends to the shader, with the same names
        // and defaults. A value added there must be added here and in Same, or changing it would
        // not redraw the picture.
        key.instances.push_back({*instance.mesh, instance.model, m.color, static_cast<int>(m.shading),
                                 m.GetFloat("gloss", 0.0f),
                                 {m.GetFloat("sweep"), m.GetFloat("sweepWidth", 0.1f), m.GetFloat("sweepPeriod", 1.0f),
                                  m.GetFloat("sweepPhase")},
                                 m.texture, m.texture ? m.texture->Version() : 0});
    }
    return key;
}

// Values are compared exactly, and instances position by position, so the same instances in
// another order count as a change. That costs a redraw but never keeps a wrong picture.
bool KeptPictures::Same(const Key& a, const Key& b) {
    if (!SameOwner(a.target, b.target) || a.width != b.width || a.height != b.height || a.samples != b.samples ||
        a.clear != b.clear ||
        !(a.background == b.background) || a.eye != b.eye || a.changes != b.changes ||
        !SameMatrix(a.viewProjection, b.viewProjection) || !SameLighting(a.lighting, b.lighting) ||
        a.instances.size() != b.instances.size())
        return false;
    for (std::size_t i = 0; i < a.instances.size(); ++i) {
        const InstanceKey& x = a.instances[i];
        const InstanceKey& y = b.instances[i];
        // SameOwner rejects empty pointers, so two untextured instances are matched by both being
        // expired, and owners are compared only when a texture exists.
        if (!SameOwner(x.mesh, y.mesh) || !SameMatrix(x.model, y.model) || !(x.color == y.color) ||
            x.shading != y.shading || x.gloss != y.gloss || x.sweep != y.sweep || x.textureVersion != y.textureVersion ||
            (x.texture.expired() != y.texture.expired()) || (!x.texture.expired() && !SameOwner(x.texture, y.texture)))
            return false;
    }
    return true;
}

std::vector<const Camera*> KeptPictures::ToDraw(const std::vector<const Camera*>& cameras,
                                                const std::vector<MeshInstance>& instances,
                                                const FrameLighting& lighting) {
    // A camera switched off for a while keeps its key: its texture was left alone.
    std::erase_if(last_, [](const auto& entry) { return entry.second.target.expired(); });
    std::vector<const Texture*> redrawnTargets;
    for (const Camera* camera : cameras) {
        if (!camera->targetTexture || !camera->targetTexture->IsRenderTarget()) continue;
        Key key = MakeKey(*camera, instances, lighting);
        // A camera seen for the first time gets a default Key here, whose empty target makes Same
        // fail, so its first picture is drawn.
        Key& last = last_[camera];
        if (!Same(last, key)) redrawnTargets.push_back(camera->targetTexture.get());
        // Must follow the comparison, since last refers to the stored key.
        last = std::move(key);
    }
    // A camera switched off now loses its key when its texture is drawn over.
    std::erase_if(last_, [&](const auto& entry) {
        // If A is off while B redraws their shared texture, A's picture is gone; without its key,
        // A draws again when it returns.
        return std::find(cameras.begin(), cameras.end(), entry.first) == cameras.end() &&
               std::find(redrawnTargets.begin(), redrawnTargets.end(), entry.second.target.lock().get()) !=
                   redrawnTargets.end();
    });
    std::vector<const Camera*> draw;
    // This needs a second pass because a later camera can mark a texture that an earlier one
    // shares: if A and B draw into one texture and only B changed, both are returned.
    for (const Camera* camera : cameras) {
        const bool toTexture = camera->targetTexture && camera->targetTexture->IsRenderTarget();
        if (!toTexture || std::find(redrawnTargets.begin(), redrawnTargets.end(), camera->targetTexture.get()) !=
                              redrawnTargets.end())
            draw.push_back(camera);
    }
    return draw;
}

}  // namespace engine
