/*
 * Mirrors engine textures in GL, both images and render targets, with one Entry for each Texture.
 * Sampled serves shaders: it uploads an image when its version differs from the entry's, and sends
 * render targets through Target. Target, which Framebuffer and Resolve also use, rebuilds the
 * entry when size or sample count no longer match. A rebuild replaces the GL names, so callers
 * should ask again for each use rather than keep a name. A GL context must be current from
 * construction to destruction.
 */
#include "engine/gfx/gpu_texture_cache.h"

#include <algorithm>
#include <vector>

#include "engine/gfx/gl_api.h"
#include "engine/gfx/pixel_image.h"
#include "engine/render/texture.h"

namespace engine {

namespace {

// Leaves the new texture bound on the active unit. A null rgba allocates storage with undefined
// contents, which is why BuildTarget clears afterwards. The linear minifying filter is required:
// GL's default expects mipmaps, and with only level 0 the texture would be incomplete.
unsigned NewTexture(int width, int height, const void* rgba) {
    unsigned id = 0;
    gl.GenTextures(1, &id);
    gl.BindTexture(GL_TEXTURE_2D, id);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return id;
}

// Shown before its camera first draws, a new target is clear, not garbage.
// Passes set their scissor after fetching textures, so it can be dropped here.
void ClearBound() {
    // A clear obeys the scissor and the write masks, so leftovers from an earlier pass would leave
    // part of the target uncleared. None of this state is put back.
    gl.Disable(GL_SCISSOR_TEST);
    gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl.DepthMask(GL_TRUE);
    gl.ClearColor(0, 0, 0, 0);
    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

GpuTextureCache::GpuTextureCache() {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    white_ = NewTexture(1, 1, white);
    GLint maxSamples = 1;
    gl.GetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Kept at 1 or more because std::clamp in BuildTarget needs an upper bound no lower than its
    // lower bound of 1.
    maxSamples_ = maxSamples > 1 ? maxSamples : 1;
}

GpuTextureCache::~GpuTextureCache() {
    slots_.ReleaseAll(Release);
    // The white texture lives outside the slots, so ReleaseAll does not reach it.
    gl.DeleteTextures(1, &white_);
}

void GpuTextureCache::Release(Entry& entry) {
    if (entry.framebuffer) gl.DeleteFramebuffers(1, &entry.framebuffer);
    if (entry.resolved) gl.DeleteFramebuffers(1, &entry.resolved);
    if (entry.resolvedDepth) gl.DeleteRenderbuffers(1, &entry.resolvedDepth);
    if (entry.depth) gl.DeleteRenderbuffers(1, &entry.depth);
    if (entry.samples) gl.DeleteRenderbuffers(1, &entry.samples);
    if (entry.texture) gl.DeleteTextures(1, &entry.texture);
    // Resetting the names and sizes makes the next Sampled or Target call build the entry anew.
    entry = {};
}

void GpuTextureCache::Upload(Entry& entry, const Texture& texture) {
    const int w = texture.Width(), h = texture.Height();
    const auto& pixels = texture.Pixels();
    // The cast comes first so that the product is computed in size_t; a 2 by 2 image needs 16
    // bytes. On this early return the version stays as it was, so Sampled tries again at its next
    // call and meanwhile gives the previous picture, or white if there was none.
    if (w <= 0 || h <= 0 || pixels.size() < static_cast<std::size_t>(w) * h * 4) return;
    // GL's first row is the bottom one, so texture coordinates run from the
    // lower left for images and render targets alike.
    const std::vector<std::uint8_t> flipped = FlippedRows(pixels.data(), w, h);
    // At an unchanged size the GL name survives and only its contents are replaced.
    if (entry.texture && entry.width == w && entry.height == h) {
        gl.BindTexture(GL_TEXTURE_2D, entry.texture);
        gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    } else {
        if (entry.texture) gl.DeleteTextures(1, &entry.texture);
        entry.texture = NewTexture(w, h, flipped.data());
    }
    entry.width = w;
    entry.height = h;
    entry.version = texture.Version();
    ++uploads_;
}

void GpuTextureCache::BuildTarget(Entry& entry, const Texture& texture) {
    const int w = texture.RenderWidth(), h = texture.RenderHeight();
    // The request is limited to what the driver offers: 8 with a maximum of 4 gives 4, and 0 gives
    // 1, which takes the plain path below.
    const int samples = std::clamp(texture.antiAliasing, 1, maxSamples_);
    GLint previous = 0;
    // Sampled can get here in the middle of a pass that is drawing into another framebuffer, so
    // the binding is saved now and restored at the end.
    gl.GetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    Release(entry);
    entry.texture = NewTexture(w, h, nullptr);
    gl.GenRenderbuffers(1, &entry.depth);
    gl.BindRenderbuffer(GL_RENDERBUFFER, entry.depth);
    gl.GenFramebuffers(1, &entry.framebuffer);
    gl.BindFramebuffer(GL_FRAMEBUFFER, entry.framebuffer);
    if (samples > 1) {
        // Storage goes to the bound renderbuffer, still entry.depth here, so this has to precede
        // the binding of the colour samples. Both need the same sample count for the framebuffer
        // to be complete.
        gl.RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, w, h);
        gl.GenRenderbuffers(1, &entry.samples);
        gl.BindRenderbuffer(GL_RENDERBUFFER, entry.samples);
        gl.RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
        gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, entry.samples);
        ClearBound();
        gl.GenRenderbuffers(1, &entry.resolvedDepth);
        gl.BindRenderbuffer(GL_RENDERBUFFER, entry.resolvedDepth);
        gl.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
        gl.GenFramebuffers(1, &entry.resolved);
        // The second framebuffer wraps the texture itself, with single-sample depth; Resolve
        // copies into it.
        gl.BindFramebuffer(GL_FRAMEBUFFER, entry.resolved);
        gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, entry.texture, 0);
        gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, entry.resolvedDepth);
        ClearBound();
        gl.BindRenderbuffer(GL_RENDERBUFFER, entry.depth);
        // The depth attachment and final clear below are shared by both paths and act on the bound
        // framebuffer, so the drawing one must be bound again.
        gl.BindFramebuffer(GL_FRAMEBUFFER, entry.framebuffer);
    } else {
        gl.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
        gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, entry.texture, 0);
    }
    gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, entry.depth);
    ClearBound();
    gl.BindFramebuffer(GL_FRAMEBUFFER, static_cast<unsigned>(previous));
    // Stores the request, not the clamped count, because Target compares it with antiAliasing.
    // Storing 4 for a request of 8 would rebuild and clear the target at each call.
    entry.sampleCount = texture.antiAliasing;
    entry.width = w;
    entry.height = h;
    entry.version = texture.Version();
}

// With multisampling this leaves different framebuffers bound for reading and drawing, so the
// caller has to bind the one it wants next.
unsigned GpuTextureCache::Resolve(const std::shared_ptr<Texture>& target) {
    Entry& entry = Target(target);
    if (!entry.resolved) return entry.framebuffer;
    const int w = target->RenderWidth(), h = target->RenderHeight();
    gl.BindFramebuffer(GL_READ_FRAMEBUFFER, entry.framebuffer);
    gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, entry.resolved);
    // Depth can only be blitted with GL_NEAREST, and a multisampled source needs equal rectangles.
    // The colour samples are still combined into one value for each pixel.
    gl.BlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    return entry.resolved;
}

unsigned GpuTextureCache::Sampled(const std::shared_ptr<Texture>& texture) {
    if (!texture) return white_;
    // A render target sampled before its camera drew into it is still a valid texture.
    if (texture->IsRenderTarget()) return Target(texture).texture;
    bool fresh = false;
    Entry& entry = slots_.Slot(texture, Release, fresh);
    // The texture test comes first because a new entry has version 0, which could equal the
    // Texture's own version before anything was uploaded.
    if (!entry.texture || entry.version != texture->Version()) Upload(entry, *texture);
    return entry.texture ? entry.texture : white_;
}

// An entry without a framebuffer is either new or held an image until now; BuildTarget releases
// what it had before building.
GpuTextureCache::Entry& GpuTextureCache::Target(const std::shared_ptr<Texture>& target) {
    bool fresh = false;
    Entry& entry = slots_.Slot(target, Release, fresh);
    if (!entry.framebuffer || entry.width != target->RenderWidth() || entry.height != target->RenderHeight() ||
        entry.sampleCount != target->antiAliasing)
        BuildTarget(entry, *target);
    return entry;
}

unsigned GpuTextureCache::Framebuffer(const std::shared_ptr<Texture>& target) { return Target(target).framebuffer; }

void GpuTextureCache::Collect() { slots_.Collect(Release); }

}  // namespace engine
