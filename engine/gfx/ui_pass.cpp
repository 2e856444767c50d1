/*
 * Uploads the UI's vertices and indices and draws its commands in list order, which alone decides
 * what ends up on top because depth testing is off. Build must succeed before Draw, since it
 * supplies the program and uniform locations. Draw targets whatever framebuffer and viewport are
 * bound. It turns blending and scissoring off at the end but leaves depth testing and culling
 * disabled, so a later pass that needs them must enable them.
 */
#include "engine/gfx/ui_pass.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/gl_api.h"
#include "engine/gfx/gpu_texture_cache.h"
#include "engine/gfx/render_stats.h"
#include "engine/gfx/shader_sources.h"
#include "engine/render/ui_draw_list.h"

namespace engine {

namespace {

// With an element buffer bound, GL reads the pointer argument of DrawElements as a byte offset
// into that buffer.
const void* ByteOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// The rectangles are compared only when both commands clip; an unclipped command's clip value has
// no effect and must not split a run.
bool SameState(const UiDrawCommand& a, const UiDrawCommand& b) {
    return a.texture == b.texture && a.clipped == b.clipped && (!a.clipped || a.clip == b.clip);
}

}  // namespace

UiPass::UiPass() {
    gl.GenVertexArrays(1, &vertexArray_);
    gl.GenBuffers(1, &vertexBuffer_);
    gl.GenBuffers(1, &indexBuffer_);
    gl.BindVertexArray(vertexArray_);
    gl.BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // The vertex array remembers this binding, so Draw gets the index buffer back with the array.
    // The GL_ARRAY_BUFFER binding is not remembered, which is why Draw binds the vertex buffer
    // again before uploading.
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    constexpr GLsizei stride = sizeof(UiVertex);
    VertexAttribute(shaders::kUiPosition, 2, GL_FLOAT, false, stride, offsetof(UiVertex, position));
    VertexAttribute(shaders::kUiUv, 2, GL_FLOAT, false, stride, offsetof(UiVertex, uv));
    // Colour bytes are normalized, so 255 reaches the shader as 1.0.
    VertexAttribute(shaders::kUiColor, 4, GL_UNSIGNED_BYTE, true, stride, offsetof(UiVertex, color));
    gl.BindVertexArray(0);
}

UiPass::~UiPass() {
    gl.DeleteVertexArrays(1, &vertexArray_);
    gl.DeleteBuffers(1, &vertexBuffer_);
    gl.DeleteBuffers(1, &indexBuffer_);
}

bool UiPass::Build(bool gles, std::string& error) {
    if (!program_.Build(gles, shaders::kUiVertex, shaders::kUiFragment, error)) return false;
    screenSize_ = program_.Uniform("uScreenSize");
    texture_ = program_.Uniform("uTexture");
    return true;
}

void UiPass::Draw(const UiDrawList& list, int screenWidth, int screenHeight, GpuTextureCache& textures,
                  RenderStats& stats) {
    if (list.commands.empty() || list.vertices.empty() || list.indices.empty()) return;
    gl.Disable(GL_DEPTH_TEST);
    gl.Disable(GL_CULL_FACE);
    gl.Enable(GL_BLEND);
    // Straight alpha for colour; destination alpha accumulates coverage.
    gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    program_.Use();
    gl.Uniform2f(screenSize_, static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    gl.Uniform1i(texture_, 0);
    gl.ActiveTexture(GL_TEXTURE0);
    gl.BindVertexArray(vertexArray_);
    gl.BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(UiVertex)),
                  list.vertices.data(), GL_STREAM_DRAW);
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(std::uint32_t)),
                  list.indices.data(), GL_STREAM_DRAW);

    const std::size_t indexTotal = list.indices.size();
    std::size_t i = 0;
    while (i < list.commands.size()) {
        // Neighbouring commands with the same texture and clip over adjacent
        // index runs go out as one draw.
        UiDrawCommand run = list.commands[i++];
        // Commands covering indices 0..5 and 6..17 become one draw of 18; a next one starting at
        // 30 leaves a gap and begins a new run. Only neighbours merge, since reordering would
        // change what covers what.
        while (i < list.commands.size() && SameState(run, list.commands[i]) &&
               list.commands[i].firstIndex == run.firstIndex + run.indexCount)
            run.indexCount += list.commands[i++].indexCount;
        // Also keeps the subtraction below from wrapping around. A run that starts inside the
        // buffer but passes its end is shortened: with 100 indices, 30 from index 90 become 10.
        if (run.firstIndex >= indexTotal || run.indexCount == 0) continue;
        const std::size_t count = std::min<std::size_t>(run.indexCount, indexTotal - run.firstIndex);

        gl.BindTexture(GL_TEXTURE_2D, textures.Sampled(run.texture));
        if (run.clipped) {
            gl.Enable(GL_SCISSOR_TEST);
            // Rounds outwards to whole pixels so that partly covered edges stay visible: 10.4 to
            // 20.2 becomes 10 to 21, a width of 11. GL rejects negative sizes, so an inverted clip
            // becomes an empty one that hides the run.
            const int x0 = static_cast<int>(std::floor(run.clip.XMin())), y0 = static_cast<int>(std::floor(run.clip.YMin()));
            const int x1 = static_cast<int>(std::ceil(run.clip.XMax())), y1 = static_cast<int>(std::ceil(run.clip.YMax()));
            gl.Scissor(x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
        } else {
            gl.Disable(GL_SCISSOR_TEST);
        }
        gl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                        ByteOffset(run.firstIndex * sizeof(std::uint32_t)));
        ++stats.uiDrawCalls;
    }
    // Scissoring left on would also limit later draws and clears.
    gl.Disable(GL_SCISSOR_TEST);
    gl.Disable(GL_BLEND);
    gl.BindVertexArray(0);
}

}  // namespace engine
