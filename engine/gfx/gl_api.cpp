/*
 * Holds the one table of GL function pointers; they start out null, so LoadGl must succeed before
 * VertexAttribute or other code calls through it.
 */
#include "engine/gfx/gl_api.h"

namespace engine {

GlApi gl;

void VertexAttribute(unsigned index, int components, GLenum type, bool normalized, int stride, std::size_t offset) {
    gl.EnableVertexAttribArray(index);
    gl.VertexAttribPointer(index, components, type, normalized ? GL_TRUE : GL_FALSE, stride,
                           reinterpret_cast<const void*>(offset));
}

bool LoadGl(GlProcLoader loader, void* context, std::string& missing) {
    missing.clear();
    // Filled aside and copied only when complete, so a failed load leaves gl as it was.
    GlApi loaded;
#define PM_GL_LOAD(type, name)                                                    \
    loaded.name = reinterpret_cast<type>(loader("gl" #name, context));           \
    if (!loaded.name) missing += (missing.empty() ? "gl" : " gl") + std::string(#name);
    PM_GL_FUNCTIONS(PM_GL_LOAD)
#undef PM_GL_LOAD
    if (!missing.empty()) return false;
    gl = loaded;
    return true;
}

}  // namespace engine
