#pragma once

// The GL functions the renderer calls, loaded at run time from the window's
// context. Internal to engine/gfx: only its .cpp files include this.

// Desktop GL's core header where there is one; the browser build has only
// GL ES 3.0's, whose names and types are the same for every function below.
#if __has_include(<GL/glcorearb.h>)
#include <GL/glcorearb.h>
#else
#include <GLES3/gl3.h>
#endif

#include <cstddef>
#include <string>

namespace engine {

// Every function is available in both desktop GL 3.3 core and GL ES 3.0, so
// the same renderer serves a WebGL2 build.
#define PM_GL_FUNCTIONS(X)                                          \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                        \
    X(PFNGLATTACHSHADERPROC, AttachShader)                          \
    X(PFNGLBINDBUFFERPROC, BindBuffer)                              \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                    \
    X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer)                  \
    X(PFNGLBINDTEXTUREPROC, BindTexture)                            \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                    \
    X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate)                \
    X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer)                    \
    X(PFNGLBUFFERDATAPROC, BufferData)                              \
    X(PFNGLBUFFERSUBDATAPROC, BufferSubData)                        \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)      \
    X(PFNGLCLEARPROC, Clear)                                        \
    X(PFNGLCLEARCOLORPROC, ClearColor)                              \
    X(PFNGLCOLORMASKPROC, ColorMask)                                \
    X(PFNGLCOMPILESHADERPROC, CompileShader)                        \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram)                        \
    X(PFNGLCREATESHADERPROC, CreateShader)                          \
    X(PFNGLCULLFACEPROC, CullFace)                                  \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                        \
    X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)              \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                        \
    X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers)            \
    X(PFNGLDELETESHADERPROC, DeleteShader)                          \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures)                      \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)              \
    X(PFNGLDEPTHFUNCPROC, DepthFunc)                                \
    X(PFNGLDEPTHMASKPROC, DepthMask)                                \
    X(PFNGLDISABLEPROC, Disable)                                    \
    X(PFNGLDRAWARRAYSINSTANCEDPROC, DrawArraysInstanced)            \
    X(PFNGLDRAWBUFFERSPROC, DrawBuffers)                            \
    X(PFNGLDRAWELEMENTSPROC, DrawElements)                          \
    X(PFNGLDRAWELEMENTSINSTANCEDPROC, DrawElementsInstanced)        \
    X(PFNGLENABLEPROC, Enable)                                      \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)    \
    X(PFNGLFINISHPROC, Finish)                                      \
    X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer)    \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D)          \
    X(PFNGLFRONTFACEPROC, FrontFace)                                \
    X(PFNGLGENBUFFERSPROC, GenBuffers)                              \
    X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                    \
    X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers)                  \
    X(PFNGLGENTEXTURESPROC, GenTextures)                            \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                    \
    X(PFNGLGETERRORPROC, GetError)                                  \
    X(PFNGLGETINTEGERVPROC, GetIntegerv)                            \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)                \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                          \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                  \
    X(PFNGLGETSHADERIVPROC, GetShaderiv)                            \
    X(PFNGLGETSTRINGPROC, GetString)                                \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)              \
    X(PFNGLLINKPROGRAMPROC, LinkProgram)                            \
    X(PFNGLPIXELSTOREIPROC, PixelStorei)                            \
    X(PFNGLPOLYGONOFFSETPROC, PolygonOffset)                        \
    X(PFNGLREADBUFFERPROC, ReadBuffer)                              \
    X(PFNGLREADPIXELSPROC, ReadPixels)                              \
    X(PFNGLRENDERBUFFERSTORAGEPROC, RenderbufferStorage)            \
    X(PFNGLRENDERBUFFERSTORAGEMULTISAMPLEPROC, RenderbufferStorageMultisample) \
    X(PFNGLSCISSORPROC, Scissor)                                    \
    X(PFNGLSHADERSOURCEPROC, ShaderSource)                          \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D)                              \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri)                        \
    X(PFNGLUNIFORM1FPROC, Uniform1f)                                \
    X(PFNGLUNIFORM1IPROC, Uniform1i)                                \
    X(PFNGLUNIFORM2FPROC, Uniform2f)                                \
    X(PFNGLUNIFORM3FPROC, Uniform3f)                                \
    X(PFNGLUNIFORM4FPROC, Uniform4f)                                \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)                  \
    X(PFNGLUSEPROGRAMPROC, UseProgram)                              \
    X(PFNGLVERTEXATTRIBDIVISORPROC, VertexAttribDivisor)            \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)            \
    X(PFNGLVIEWPORTPROC, Viewport)

struct GlApi {
#define PM_GL_MEMBER(type, name) type name = nullptr;
    PM_GL_FUNCTIONS(PM_GL_MEMBER)
#undef PM_GL_MEMBER
};

// The functions of the current context; filled by LoadGl.
extern GlApi gl;

// Enables vertex attribute index of the bound vertex array and points it at
// offset bytes into the buffer bound to GL_ARRAY_BUFFER.
void VertexAttribute(unsigned index, int components, GLenum type, bool normalized, int stride, std::size_t offset);

using GlProcLoader = void* (*)(const char* name, void* context);
// Fills gl; false with the names of the missing functions in missing.
bool LoadGl(GlProcLoader loader, void* context, std::string& missing);

}  // namespace engine
