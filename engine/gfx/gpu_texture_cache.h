#pragma once

#include <cstdint>
#include <memory>

#include "engine/gfx/resource_slots.h"

namespace engine {

class Texture;

// GL copies of the engine's textures, keyed by the Texture they mirror.
// Images are uploaded on first use and again when their Version() moves on;
// render targets get a framebuffer with colour and depth, rebuilt when their
// size or samples change; a multisampled one draws into renderbuffers that
// Resolve() then averages into the texture (its depth too, into a depth
// buffer of the texture's own). Entries whose Texture is gone are dropped by
// Collect().
class GpuTextureCache {
public:
    GpuTextureCache();
    ~GpuTextureCache();
    GpuTextureCache(const GpuTextureCache&) = delete;
    GpuTextureCache& operator=(const GpuTextureCache&) = delete;

    // The GL texture to sample; a plain white one for null.
    unsigned Sampled(const std::shared_ptr<Texture>& texture);
    // The framebuffer a camera draws a render target in, sized to it.
    unsigned Framebuffer(const std::shared_ptr<Texture>& target);
    // After a camera's meshes: a multisampled target's samples into its
    // texture. Returns the framebuffer that draws on the texture itself, at
    // one sample a pixel, with the meshes' depth (the same framebuffer for a
    // target without samples).
    unsigned Resolve(const std::shared_ptr<Texture>& target);
    void Collect();

    int UploadsThisFrame() const { return uploads_; }
    void BeginFrame() { uploads_ = 0; }

private:
    struct Entry {
        unsigned texture = 0;
        unsigned framebuffer = 0;  // what cameras draw in
        unsigned depth = 0;
        unsigned samples = 0;        // multisampled colour, or 0
        unsigned resolved = 0;       // the texture's own framebuffer when multisampled
        unsigned resolvedDepth = 0;  // and its depth
        int sampleCount = 1;         // as asked for
        std::uint64_t version = 0;
        int width = 0, height = 0;
    };
    Entry& Target(const std::shared_ptr<Texture>& target);
    void Upload(Entry& entry, const Texture& texture);
    void BuildTarget(Entry& entry, const Texture& texture);
    static void Release(Entry& entry);

    ResourceSlots<Texture, Entry> slots_;
    unsigned white_ = 0;
    int uploads_ = 0;
    int maxSamples_ = 1;
};

}  // namespace engine
